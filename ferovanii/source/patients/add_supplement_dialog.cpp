/*
 * Collects one supplement dosage. The OK button stays disabled until a description is entered and
 * the intake per day is not zero, and it is rechecked on every edit of the three boxes. dosage()
 * reads the boxes into a Veskar::Dosage when the caller asks.
 */
#include "add_supplement_dialog.h"
#include "ui_addsupplementdialog.h"

#include "nul_free_validator.h"

#include <QEvent>
#include <QPushButton>

AddSupplementDialog::AddSupplementDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AddSupplementDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->descLineEdit->setValidator(new NulFreeValidator(this));
    // Focus and selection go to the amount, so typing replaces its starting value at once.
    ui->valueSpinBox->setFocus();
    ui->valueSpinBox->selectAll();
    // Sets the OK button for the starting values, before any change signal has fired.
    updateOkButton();
}

AddSupplementDialog::~AddSupplementDialog()
{
    delete ui;
}

Veskar::Dosage AddSupplementDialog::dosage() const
{
    Veskar::Dosage lDosage;
    lDosage.setDosage(static_cast<double>(ui->valueSpinBox->value()));
    lDosage.setTimesPerDay(static_cast<uint16_t>(ui->intakeSpinBox->value()));
    lDosage.setDescription(ui->descLineEdit->text().toUtf8().toStdString());
    return lDosage;
}

void AddSupplementDialog::updateOkButton()
{
    // A dosage of 0 is allowed: it reads "Not specified".
    ui->okButton->setEnabled(!ui->descLineEdit->text().isEmpty() && ui->intakeSpinBox->value() != 0);
}

void AddSupplementDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(aEvent);
}

void AddSupplementDialog::on_valueSpinBox_valueChanged(int)
{
    updateOkButton();
}

void AddSupplementDialog::on_intakeSpinBox_valueChanged(int)
{
    updateOkButton();
}

void AddSupplementDialog::on_descLineEdit_textChanged(const QString &)
{
    updateOkButton();
}
