/*
 * Puts a PracticeDetailsForm inside a fixed-size dialog that opens read-only. The form is built
 * locked and OK stays disabled until on_unlockButton_clicked gets the administrator password
 * confirmed. accept() hands the save to the form and closes the dialog only when commitPractice
 * succeeds. The form's signal_DatabaseChanged is passed on unchanged.
 */
#include "practice_details_dialog.h"
#include "ui_practicedetailsdialog.h"

#include "display/display_helpers.h"
#include "password_dialog.h"
#include "practice_details_form.h"

#include <QEvent>
#include <QVBoxLayout>

PracticeDetailsDialog::PracticeDetailsDialog(const QString &aCurrentOperator, const QString &aAdminPassword,
                                             const QString &aLanguage, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , adminPassword(aAdminPassword)
    , ui(new Ui::PracticeDetailsDialog)
{
    ui->setupUi(this);
    auto *lLayout = new QVBoxLayout(ui->centralWidget);
    lLayout->setObjectName(QStringLiteral("layout"));
    lLayout->setSpacing(0);
    lLayout->setContentsMargins(0, 0, 0, 0);
    // Built with aReadOnly true, so every editor starts disabled, and the language picks the
    // address layout.
    form = new PracticeDetailsForm(aCurrentOperator, true, aLanguage, ui->centralWidget);
    form->setObjectName(QStringLiteral("practiceDetailsForm"));
    // Managed by the layout, so that the dialog is sized to the whole form in every language.
    lLayout->addWidget(form);
    // Nothing can be saved before the password is confirmed.
    ui->okButton->setEnabled(false);
    connect(form, &PracticeDetailsForm::signal_DatabaseChanged, this, &PracticeDetailsDialog::signal_DatabaseChanged);
}

PracticeDetailsDialog::~PracticeDetailsDialog()
{
    delete ui;
}

void PracticeDetailsDialog::showEvent(QShowEvent *aEvent)
{
    QDialog::showEvent(aEvent);
    // Fixed at the size the laid-out form asks for once shown, so the user cannot resize it.
    setFixedSize(sizeHint());
}

void PracticeDetailsDialog::accept()
{
    // A false result, from invalid details or a refused save, keeps the dialog open with the
    // entries as typed.
    if (form->commitPractice())
        QDialog::accept();
}

void PracticeDetailsDialog::on_unlockButton_clicked()
{
    // A cancelled or wrong password leaves the form locked and OK disabled.
    if (!PasswordDialog::confirm(UserTypeAdministrator, adminPassword, this))
        return;
    form->setEditMode(false);
    // Unlocking lasts for the dialog's life, so the button is not offered again.
    ui->unlockButton->setEnabled(false);
    ui->okButton->setEnabled(true);
}

void PracticeDetailsDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(aEvent);
}
