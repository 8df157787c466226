/*
 * Fills a combo box with the active operators, each carrying its id as item data, and preselects
 * the previous operator by name. Callers read the chosen name and the checkbox state from the
 * accessors.
 */
#include "select_user_dialog.h"
#include "ui_selectuserdialog.h"

#include <QEvent>
#include <QIcon>

SelectUserDialog::SelectUserDialog(const std::vector<Veskar::Operator> &aOperators,
                                   const QString &aPreviousOperatorName, bool aUsePrevious, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::SelectUserDialog)
{
    ui->setupUi(this);
    ui->usePreviousOperator->setChecked(aUsePrevious);

    const std::string lPrevious = aPreviousOperatorName.toUtf8().toStdString();
    // Stays 0 when the previous operator is absent or inactive, so the first active operator is
    // chosen.
    int lPreselected = 0;
    for (const Veskar::Operator &lOperator : aOperators) {
        if (!lOperator.active())
            continue;
        if (lOperator.name() == lPrevious)
            lPreselected = ui->comboBox->count();
        ui->comboBox->addItem(QIcon(), QString::fromUtf8(lOperator.name().c_str()),
                              QVariant::fromValue<qlonglong>(lOperator.pId()));
    }
    // With no active operator the combo stays empty, and selectedOperatorName returns an empty
    // text.
    if (ui->comboBox->count() > 0)
        ui->comboBox->setCurrentIndex(lPreselected);
    // The wrapped lines need more height in some languages than the form's first size.
    adjustSize();
}

SelectUserDialog::~SelectUserDialog()
{
    delete ui;
}

QString SelectUserDialog::selectedOperatorName() const
{
    return ui->comboBox->currentText();
}

bool SelectUserDialog::usePreviousOperator() const
{
    return ui->usePreviousOperator->isChecked();
}

void SelectUserDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(aEvent);
}
