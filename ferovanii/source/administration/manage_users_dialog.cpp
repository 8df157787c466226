/*
 * Hosts a ManageUsersForm, created read-only, inside a plain dialog and forwards the form's three
 * signals under the dialog's own names. The administrator password lifts the read-only state. The
 * form's current operator is read back through currentOperatorName() once the dialog has closed.
 */
#include "manage_users_dialog.h"
#include "ui_manageusersdialog.h"

#include "display/display_helpers.h"
#include "manage_users_form.h"
#include "password_dialog.h"

#include <QEvent>
#include <QHBoxLayout>

ManageUsersDialog::ManageUsersDialog(const QString &aCurrentOperatorName, const QString &aAdminPassword,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , adminPassword(aAdminPassword)
    , ui(new Ui::ManageUsersDialog)
{
    ui->setupUi(this);
    // The layout goes on the placeholder widget from the .ui file, so the form fills it with a
    // 2-pixel margin.
    auto *lLayout = new QHBoxLayout(ui->widget);
    lLayout->setContentsMargins(2, 2, 2, 2);
    form = new ManageUsersForm(aCurrentOperatorName, true, ui->widget);
    form->setObjectName(QStringLiteral("manageUsersForm"));
    lLayout->addWidget(form);
    connect(form, &ManageUsersForm::signal_ContentsChanged, this, &ManageUsersDialog::signal_DatabaseChanged);
    connect(form, &ManageUsersForm::signal_OperatorChanged, this, &ManageUsersDialog::signal_OperatorChanged);
    connect(form, &ManageUsersForm::signal_CurrentOperatorNameChanged, this,
            &ManageUsersDialog::signal_CurrentOperatorNameChanged);
}

ManageUsersDialog::~ManageUsersDialog()
{
    delete ui;
}

QString ManageUsersDialog::currentOperatorName() const
{
    return form ? form->currentOperator() : QString();
}

void ManageUsersDialog::on_unlockButton_clicked()
{
    // A cancelled prompt or a wrong password returns false, which leaves the form read-only and
    // the button enabled for another try.
    if (!PasswordDialog::confirm(UserTypeAdministrator, adminPassword, this))
        return;
    form->setReadOnly(false);
    // Unlocking is one-way: the button stays disabled and nothing here makes the form read-only
    // again.
    ui->unlockButton->setEnabled(false);
}

void ManageUsersDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(aEvent);
}
