// The current operator, the deferred start, the configuration wizard and closing.
#include "main_window.h"
#include "ui_mainwindow.h"

#include "administration/config_wizard.h"
#include "administration/manage_users_dialog.h"
#include "administration/select_user_dialog.h"
#include "backup/backup_manager.h"
#include "backup/closedown_error_dialog.h"
#include "home_screen_form.h"
#include "patients/add_patient_form.h"
#include "patients/supplements_form.h"
#include "settings/settings_writer.h"
#include "testing/testing_form.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSettings>

namespace {
// The author recorded for the default operator, since no operator exists yet to be credited.
const char *const DefaultOperatorAuthor = "System";
// Set only when the wizard is accepted; slot_DeferredStart reads it to decide whether to run the
// wizard.
const char *const FirstTimeConfigKey = "firstTimeConfigPerformed";
} // namespace

// An empty name means no operator and disables the operator-only actions. The name is also
// remembered as previousOperatorName, which writeSettings stores for the next run.
void MainWindow::setCurrentOperator(const QString &aName)
{
    currentOperatorName = aName;
    previousOperatorName = aName;
    if (backupManager)
        backupManager->setCurrentOperatorName(aName);
    if (addPatientPage)
        addPatientPage->setCurrentOperatorName(aName);
    updateActionStates();
    emit signal_OperatorChanged(aName);
}

// Unlike setCurrentOperator, this also updates the home screen, the testing screen and the
// supplements forms, and it emits the status bar text, using "No Operator" when the name is empty.
// It does not emit signal_OperatorChanged.
void MainWindow::slot_OperatorChanged(const QString &newOperatorName)
{
    currentOperatorName = newOperatorName;
    // The configuration wizard's operator page reaches only this slot: the name must also
    // become the author of backups and patient changes, and be remembered for the next run.
    previousOperatorName = newOperatorName;
    if (backupManager)
        backupManager->setCurrentOperatorName(newOperatorName);
    if (addPatientPage)
        addPatientPage->setCurrentOperatorName(newOperatorName);
    updateActionStates();

    homeScreen->setOperatorName(newOperatorName);
    testingScreen->operatorName = newOperatorName;
    // The supplements forms of the pages write dosages at once: credit them to the new operator.
    for (SupplementsForm *lForm : findChildren<SupplementsForm *>())
        lForm->setOperatorName(newOperatorName);
    emit signal_NameTextEdited(newOperatorName.isEmpty() ? tr("No Operator") : newOperatorName);
}

// A rename is followed only when the renamed operator is the current one.
void MainWindow::slot_CurrentOperatorNameChanged(const QString &oldName, const QString &newName)
{
    if (currentOperatorName == oldName)
        setCurrentOperator(newName);
}

bool MainWindow::containsActiveOperator(const std::vector<Veskar::Operator> &aOperators, const QString &aName)
{
    // The comparison is exact, on UTF-8 bytes; inactive operators never match.
    const std::string lName = aName.toUtf8().toStdString();
    for (const Veskar::Operator &lOperator : aOperators)
        if (lOperator.active() && lOperator.name() == lName)
            return true;
    return false;
}

// Returns 1 with the new operator current, or -3 when the model refuses to store it, in which case
// nobody is made current.
int MainWindow::createDefaultOperator()
{
    const QString lName = tr("Default Operator");
    Veskar::Operator lOperator(lName.toUtf8().toStdString(), true);
    if (model->addThisOperator(lOperator, DefaultOperatorAuthor) != 0)
        return -3;
    setCurrentOperator(lName);
    return 1;
}

// A negative result means no operator was made current: -4 when the operators can't be read, -3
// from createDefaultOperator, and -5 when none is chosen. The order is: an empty list makes the
// default operator; no active operator opens management; a single active operator is taken; then
// the remembered operator; and only then a choice from a list.
int MainWindow::selectOperatorAtStart()
{
    std::vector<Veskar::Operator> lOperators;
    if (model->getAll(lOperators) != 0)
        return -4;
    if (lOperators.empty())
        return createDefaultOperator();

    std::vector<Veskar::Operator> lActive;
    for (const Veskar::Operator &lOperator : lOperators)
        if (lOperator.active())
            lActive.push_back(lOperator);

    if (lActive.empty()) {
        // With only inactive operators, the management dialog is offered; its outcome is not used
        // by this method.
        manageOperators();
        return -5;
    }
    // A single active operator is taken without asking, even when the remembered one is another.
    if (lActive.size() == 1) {
        const QString lName = QString::fromUtf8(lActive.front().name().c_str());
        setCurrentOperator(lName);
        Veskar::Logging::log(5, QStringLiteral("Selecting operator %1").arg(lName).toUtf8().toStdString());
        return 2;
    }
    // Example: three active operators, the option on, and the remembered "Ann" still active makes
    // Ann current without a dialog. If Ann has been deactivated, the list dialog opens instead.
    if (usePreviousOperator && containsActiveOperator(lActive, previousOperatorName)) {
        setCurrentOperator(previousOperatorName);
        return 3;
    }
    if (selectOperatorFromList(lActive))
        return 2;
    Veskar::Logging::log(5, "The operator didn't specify a current operator");
    return -5;
}

bool MainWindow::selectOperatorFromList(const std::vector<Veskar::Operator> &aOperators)
{
    // The dialog preselects the operator it is given: the one of the previous run, since at
    // start no operator is current yet.
    SelectUserDialog lDialog(aOperators, previousOperatorName, usePreviousOperator, this);
    if (lDialog.exec() != QDialog::Accepted)
        return false;
    setCurrentOperator(lDialog.selectedOperatorName());
    usePreviousOperator = lDialog.usePreviousOperator();
    // The dialog's option is written to the settings at once, not only in writeSettings.
    SettingsWriter::setValue(QStringLiteral("useprevioususer"), usePreviousOperator);
    return true;
}

bool MainWindow::manageOperators()
{
    ManageUsersDialog lDialog(currentOperatorName, adminPassword(), this);
    connect(&lDialog, SIGNAL(signal_DatabaseChanged()), this, SLOT(slot_DatabaseChanged()));
    connect(&lDialog, SIGNAL(signal_CurrentOperatorNameChanged(QString, QString)), this,
            SLOT(slot_CurrentOperatorNameChanged(QString, QString)));
    if (lDialog.exec() != QDialog::Accepted)
        return false;
    setCurrentOperator(lDialog.currentOperatorName());
    return true;
}

bool MainWindow::runConfigWizard()
{
    if (backupManager)
        backupManager->pauseScheduledBackupCheck(true);
    bool lAccepted = false;
    {
        // The block ends the wizard's life before the flag is written and the backup check
        // resumes.
        ConfigWizard lWizard(backupManager, currentOperatorName, currentLanguage, adminPassword(), this);
        lAccepted = lWizard.exec() == QDialog::Accepted;
    }
    if (lAccepted)
        SettingsWriter::setValue(QLatin1String(FirstTimeConfigKey), true);
    if (backupManager)
        backupManager->pauseScheduledBackupCheck(false);
    return lAccepted;
}

void MainWindow::on_actionConfigurationWizard_triggered()
{
    runConfigWizard();
}

void MainWindow::slot_DeferredStart()
{
    // Read before any operator is chosen or any wizard runs.
    const bool lConfigured = QSettings().value(QLatin1String(FirstTimeConfigKey), false).toBool();
    // Any negative outcome leaves the window with no operator rather than with a partly chosen
    // one.
    if (selectOperatorAtStart() < 0)
        setCurrentOperator(QString());
    // Scheduled backups start only once the operator question is settled, and on a first run they
    // start before the wizard opens.
    backupManager->startScheduler();
    if (!lConfigured)
        runConfigWizard();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // An interactive close asks the testing screen and then the patient page; either refusal keeps
    // the window open.
    if (!unattendedClose) {
        if (!testingScreen->confirmLeave()) {
            event->ignore();
            return;
        }
        if (addPatientPage->isCloseRefused()) {
            event->ignore();
            return;
        }
    }
    // The close-down backup also runs for an unattended close. When it fails, closing goes on only
    // if the error dialog is accepted.
    if (backupManager && backupManager->schedule.backupOnClosedown) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const int lStatus = backupManager->backupDatabase(BackupManager::BackupOnClosedown);
        QApplication::restoreOverrideCursor();
        if (lStatus != 0 && !showClosedownBackupError(lStatus)) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // The model's test is aborted only after the close has been accepted.
    model->abortMPTest();
}

bool MainWindow::closeUnattended()
{
    // The flag is set only for the length of close(), which runs closeEvent before it returns.
    // close() returns true when the event was accepted.
    unattendedClose = true;
    const bool lClosed = close();
    unattendedClose = false;
    return lClosed;
}

bool MainWindow::showClosedownBackupError(int aStatus)
{
    // Without a backup manager there is nothing to report, so closing may continue.
    if (!backupManager)
        return true;
    backupManager->pauseScheduledBackupCheck(true);
    bool lAccepted = false;
    {
        ClosedownErrorDialog lDialog(backupManager, aStatus, this);
        // The dialog can open the backup settings through on_actionManage_Backups_triggered while
        // it stays open. Accepting it lets the close continue.
        connect(&lDialog, SIGNAL(signal_RequestBackupSettingsDialog()), this,
                SLOT(on_actionManage_Backups_triggered()));
        lAccepted = lDialog.exec() == QDialog::Accepted;
    }
    backupManager->pauseScheduledBackupCheck(false);
    return lAccepted;
}
