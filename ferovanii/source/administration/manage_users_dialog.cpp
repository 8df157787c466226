#include "manage_users_dialog.h"

#include "model/model.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

ManageUsersDialog::ManageUsersDialog(const QString &aCurrentOperatorName, const QString &aAdminPassword,
                                     QWidget *parent)
    : QDialog(parent)
{
    Q_UNUSED(aAdminPassword);
    setWindowTitle(tr("Manage Operators"));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addWidget(new QLabel(tr("Current operator:"), this));
    mOperators = new QComboBox(this);
    mOperators->setObjectName(QStringLiteral("operatorCombo"));
    std::vector<Veskar::Operator> lOperators;
    if (Veskar::Model::instance()->getAll(lOperators) == 0) {
        for (const Veskar::Operator &lOperator : lOperators)
            if (lOperator.active())
                mOperators->addItem(QString::fromStdString(lOperator.name()));
    }
    mOperators->setCurrentIndex(mOperators->findText(aCurrentOperatorName));
    lLayout->addWidget(mOperators);
    auto *lButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(lButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(lButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lLayout->addWidget(lButtons);
}

QString ManageUsersDialog::currentOperatorName() const
{
    return mOperators->currentText();
}
