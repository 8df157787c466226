#include "select_user_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

SelectUserDialog::SelectUserDialog(const std::vector<Veskar::Operator> &aOperators, const QString &aOperatorName,
                                   bool aUsePreviousOperator, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Select Operator"));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addWidget(new QLabel(tr("Select the current operator:"), this));
    mOperators = new QComboBox(this);
    mOperators->setObjectName(QStringLiteral("operatorCombo"));
    for (const Veskar::Operator &lOperator : aOperators)
        mOperators->addItem(QString::fromStdString(lOperator.name()));
    const int lPrevious = mOperators->findText(aOperatorName);
    if (lPrevious >= 0)
        mOperators->setCurrentIndex(lPrevious);
    lLayout->addWidget(mOperators);
    mUsePrevious = new QCheckBox(tr("Use this operator next time without asking"), this);
    mUsePrevious->setObjectName(QStringLiteral("usePreviousCheckBox"));
    mUsePrevious->setChecked(aUsePreviousOperator);
    lLayout->addWidget(mUsePrevious);
    auto *lButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(lButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(lButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lLayout->addWidget(lButtons);
}

QString SelectUserDialog::selectedOperatorName() const
{
    return mOperators->currentText();
}

bool SelectUserDialog::usePreviousOperator() const
{
    return mUsePrevious->isChecked();
}
