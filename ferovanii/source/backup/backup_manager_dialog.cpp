/*
 * Wraps a backup manager form in a dialog that opens it read-only. Unlock asks for the
 * administrator's password through PasswordDialog and, once it is confirmed, makes the form
 * editable and enables OK. OK makes the form hand its settings to the manager before the dialog
 * closes. The dialog watches the form's layout requests and resizes so the form's minimum height
 * follows the lines its wrapped texts need, and it centres itself on the primary screen each time
 * it is shown.
 */
#include "backup_manager_dialog.h"
#include "ui_backupmanagerdialog.h"

#include "backup_manager_form.h"
#include "display/display_helpers.h"
#include "administration/password_dialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

BackupManagerDialog::BackupManagerDialog(BackupManager *aBackupManager, const QString &aAdminPassword, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , adminPassword(aAdminPassword)
    , ui(new Ui::BackupManagerDialog)
{
    ui->setupUi(this);
    // The true starts the form read-only, which is why Unlock is enabled and OK disabled below.
    mForm = new BackupManagerForm(aBackupManager, true, this);
    mForm->setObjectName(QStringLiteral("centralWidget"));
    QSizePolicy lPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    lPolicy.setVerticalStretch(1);
    mForm->setSizePolicy(lPolicy);
    ui->verticalLayout->insertWidget(0, mForm);
    ui->unlockButton->setEnabled(true);
    ui->okButton->setEnabled(false);
    mForm->installEventFilter(this);
}

bool BackupManagerDialog::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    // A text of the form that changes (a backup's outcome, the language) may take more or fewer
    // lines; the dialog grows with the form's minimum.
    if (aWatched == mForm && (aEvent->type() == QEvent::LayoutRequest || aEvent->type() == QEvent::Resize))
        mForm->fitHeightToWidth();
    return QDialog::eventFilter(aWatched, aEvent);
}

BackupManagerDialog::~BackupManagerDialog()
{
    delete ui;
}

void BackupManagerDialog::accept()
{
    mForm->applySettings();
    QDialog::accept();
}

void BackupManagerDialog::on_unlockButton_clicked()
{
    if (!PasswordDialog::confirm(UserTypeAdministrator, adminPassword, this))
        return;
    mForm->setReadOnly(false);
    ui->unlockButton->setEnabled(false);
    ui->okButton->setEnabled(true);
}

void BackupManagerDialog::showEvent(QShowEvent *aEvent)
{
    if (const QScreen *lScreen = QGuiApplication::primaryScreen()) {
        const QRect lArea = lScreen->availableGeometry();
        // Centres within the screen's available area, e.g. an area at 0,0 of 1920x1040 and a
        // 600x400 dialog give a move to 660,320.
        move(lArea.x() + (lArea.width() - width()) / 2, lArea.y() + (lArea.height() - height()) / 2);
    }
    QDialog::showEvent(aEvent);
}

void BackupManagerDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(aEvent);
}
