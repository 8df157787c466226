/*
 * Runs the administration screens inside a real MainWindow. Each ModalBoxAnswerer::then queues a
 * handler that handles the next modal dialog to open, in order. Handlers can open further dialogs,
 * which later handlers in the queue answer. After each flow the tests check the window's operator,
 * language and backup settings, QSettings, and the practice and audit rows in the database.
 */
#include "admin_test_support.h"
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "administration/audit_list_model.h"
#include "administration/audit_viewer_dialog.h"
#include "administration/config_wizard.h"
#include "backup/backup_manager.h"
#include "patients/add_patient_form.h"
#include "testing/testing_form.h"

#include "model/model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>

namespace {

// Returns null when no button has that object name.
QPushButton *button(QWidget *aParent, const char *aName)
{
    return aParent->findChild<QPushButton *>(QLatin1String(aName));
}

// The program's German files in languages/ of the working directory, where it loads them.
void installGermanFiles()
{
    // Each file is removed before copying, because QFile::copy does not overwrite an existing
    // file.
    const QDir lTarget(FvShellTest::workDir() + QStringLiteral("/languages"));
    QDir().mkpath(lTarget.path());
    const QDir lBuilt(QStringLiteral(FV_LANGUAGES_DIR));
    for (const QString &lFile : lBuilt.entryList(QStringList{QStringLiteral("*_de.qm")}, QDir::Files)) {
        QFile::remove(lTarget.filePath(lFile));
        QVERIFY(QFile::copy(lBuilt.filePath(lFile), lTarget.filePath(lFile)));
    }
}

// The view's row of that operator name.
QModelIndex rowOf(QTableView *aTable, const QString &aName)
{
    // Operator names are read from column 3. An invalid index is returned when the name is absent.
    for (int lRow = 0; lRow < aTable->model()->rowCount(); ++lRow)
        if (aTable->model()->index(lRow, 3).data().toString() == aName)
            return aTable->model()->index(lRow, 3);
    return QModelIndex();
}

} // namespace

// The administration screens as the main window runs them: the first-time wizard on a fresh
// database, and the configuration menu's dialogs behind the administrator password.
class TstAdministrationInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Clears the stored settings before each test.
    void init() { FvShellTest::clearSettings(); }

    void theFirstRunWalksTheWizardAndTheWindowFollows()
    {
        ModelFixture lFixture(QStringLiteral("first_run"));
        QVERIFY(lFixture.isReady());
        installGermanFiles();
        const QString lAdmin = FvShellTest::deliveredAdministratorPassword();

        QTemporaryDir lBackupFolder;
        ModalBoxAnswerer lAnswerer;
        int lPagesSeen = 0;
        // The first handler answers the wizard that the window opens on a fresh database.
        lAnswerer.then([&](QWidget *aDialog) {
            auto *lWizard = static_cast<QWizard *>(aDialog);
            auto *lLanguages = lWizard->currentPage()->findChild<QComboBox *>(QStringLiteral("languageComboBox"));
            const int lGerman = lLanguages->findData(QStringLiteral("de"));
            lLanguages->setCurrentIndex(lGerman);
            // setCurrentIndex does not emit activated, so the signal is emitted here as a user's
            // choice would.
            emit lLanguages->activated(lGerman);
            lWizard->next();
            FvAdminTest::submitPassword(lWizard->currentPage(), lAdmin);
            // An early return leaves lPagesSeen short, and the count check after the run then
            // fails.
            if (lWizard->currentId() != ConfigWizard::ManageUsersPageId)
                return;
            ++lPagesSeen;
            // The click opens the add-operator dialog, and the second handler answers it before
            // the click returns.
            button(lWizard->currentPage(), "addUserButton")->click(); // answered below
            lWizard->next();
            if (lWizard->currentId() != ConfigWizard::PracticeDetailsPageId)
                return;
            ++lPagesSeen;
            // The German layout has no county.
            lWizard->currentPage()->findChild<QLineEdit *>(QStringLiteral("practiceEditor4"))->setText(QStringLiteral("Augenpraxis"));
            lWizard->currentPage()->findChild<QLineEdit *>(QStringLiteral("cityEditor4"))->setText(QStringLiteral("Bern"));
            lWizard->next();
            if (lWizard->currentId() != ConfigWizard::BackupManagerPageId)
                return;
            ++lPagesSeen;
            FvAdminTest::typeInto(lWizard->currentPage(), "backupLocation", lBackupFolder.path());
            lWizard->button(QWizard::FinishButton)->click();
        });
        lAnswerer.then([](QWidget *aDialog) {
            FvAdminTest::typeInto(aDialog, "usernameEdit", QStringLiteral("Dan"));
            aDialog->findChild<QCheckBox *>(QStringLiteral("currentCheckBox"))->setChecked(true);
            button(aDialog, "okButton")->click();
        });

        {
            MainWindow lWindow;
            lWindow.show();
            // Waits until both queued handlers have run.
            QTRY_COMPARE(lAnswerer.pending(), 0);
            QTRY_VERIFY(QSettings().value(QStringLiteral("firstTimeConfigPerformed")).toBool());
            QCOMPARE(lAnswerer.seen().size(), 2);
            QCOMPARE(lAnswerer.unexpected(), 0);
            QCOMPARE(lPagesSeen, 3);
            QCOMPARE(QDir(lWindow.backups()->backupDirectory), QDir(lBackupFolder.path()));
            QCOMPARE(lWindow.language(), QStringLiteral("de"));
            QCOMPARE(lWindow.currentOperator(), QStringLiteral("Dan"));
            QCOMPARE(Probe::labelText(lWindow, "operatorNameLabel"), QStringLiteral("Dan"));
            QCOMPARE(lWindow.backups()->operatorName, QStringLiteral("Dan"));
            QCOMPARE(Probe::page<AddPatientForm>(lWindow, 2)->currentOperatorName(), QStringLiteral("Dan"));
            QCOMPARE(Probe::page<TestingForm>(lWindow, 3)->operatorName, QStringLiteral("Dan"));
        }
        // Read after the window is destroyed, to check what was saved to the settings.
        QCOMPARE(QSettings().value(QStringLiteral("lastsessionuser")).toString(), QStringLiteral("Dan"));
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
        Veskar::Practice lPractice;
        QCOMPARE(Veskar::Model::instance()->getEntry(lPractice), 0);
        QCOMPARE(lPractice.name(), std::string("Augenpraxis"));
        QCOMPARE(lPractice.address().city(), std::string("Bern"));
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("en_gb"));
    }

    // In the wizard Bob is chosen and passed on, then the wizard goes back and Ann, the
    // operator it started with, is chosen again: the program and the practice follow Ann.
    void theWizardPassesOnAReturnToTheOperatorItStartedWith()
    {
        std::unique_ptr<ModelFixture> lFixture = Probe::configuredPractice(QStringLiteral("wizard_back"));
        QVERIFY(lFixture);
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Bob"), true));
        // With these settings the window starts with Ann as operator, as the check below confirms.
        QSettings().setValue(QStringLiteral("useprevioususer"), true);
        QSettings().setValue(QStringLiteral("lastsessionuser"), QStringLiteral("Ann"));
        std::unique_ptr<MainWindow> lWindow = Probe::openWindow();
        QCOMPARE(lWindow->currentOperator(), QStringLiteral("Ann"));

        QStringList lOperatorsSeen; // by the main window, after each step forward
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([&](QWidget *aDialog) {
            auto *lWizard = static_cast<QWizard *>(aDialog);
            lWizard->next();
            FvAdminTest::submitPassword(lWizard->currentPage(), FvShellTest::deliveredAdministratorPassword());
            if (lWizard->currentId() != ConfigWizard::ManageUsersPageId)
                return;
            auto *lTable = lWizard->currentPage()->findChild<QTableView *>(QStringLiteral("tableView"));
            // Choosing Bob and moving on passes Bob to the window. back() then returns to the
            // table, where Ann is chosen and passed on.
            for (const QString &lName : {QStringLiteral("Bob"), QStringLiteral("Ann")}) {
                lTable->setCurrentIndex(rowOf(lTable, lName));
                lWizard->next();
                // Records the window's operator after each step forward, to check the order Bob,
                // then Ann.
                lOperatorsSeen << lWindow->currentOperator();
                if (lName == QLatin1String("Bob"))
                    lWizard->back();
            }
            if (lWizard->currentId() != ConfigWizard::PracticeDetailsPageId)
                return;
            FvAdminTest::typeInto(lWizard->currentPage(), "practiceEditor1", QStringLiteral("Eye Care"));
            // The practice page is passed before the wizard is cancelled. The audit row checked
            // below shows the practice was still written under Ann.
            lWizard->next();
            lWizard->reject();
        });
        Probe::action(*lWindow, "actionConfigurationWizard")->trigger();
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(lOperatorsSeen, (QStringList{"Bob", "Ann"}));
        QCOMPARE(lWindow->currentOperator(), QStringLiteral("Ann"));
        QCOMPARE(lWindow->backups()->operatorName, QStringLiteral("Ann"));
        QSqlQuery lQuery(lFixture->database().connection());
        QVERIFY(lQuery.exec(QStringLiteral("SELECT operator_name FROM audit_log WHERE value = 'Add practice Eye Care'")));
        QVERIFY(lQuery.next());
        QCOMPARE(lQuery.value(0).toString(), QStringLiteral("Ann"));
    }

    // Manage Operators behind the password: a rename of the current operator, then Close,
    // and the whole program follows.
    void theMenusDialogsWorkBehindThePassword()
    {
        std::unique_ptr<ModelFixture> lFixture = Probe::configuredPractice(QStringLiteral("menus"));
        QVERIFY(lFixture);
        std::unique_ptr<MainWindow> lWindow = Probe::openWindow();
        const QString lAdmin = FvShellTest::deliveredAdministratorPassword();

        ModalBoxAnswerer lAnswerer;
        // The unlock and edit clicks each open a modal dialog. Those dialogs take the next two
        // handlers in the queue before Close is clicked.
        lAnswerer.then([&](QWidget *aDialog) {
            button(aDialog, "unlockButton")->click(); // the password prompt, below
            auto *lTable = aDialog->findChild<QTableView *>(QStringLiteral("tableView"));
            lTable->setCurrentIndex(rowOf(lTable, QStringLiteral("Ann")));
            button(aDialog, "editUserButton")->click(); // the edit dialog, below
            button(aDialog, "closeButton")->click();
        });
        lAnswerer.then([&](QWidget *aPrompt) { FvAdminTest::submitPassword(aPrompt, lAdmin); });
        lAnswerer.then([](QWidget *aDialog) {
            FvAdminTest::typeInto(aDialog, "usernameEdit", QStringLiteral("Annie"));
            button(aDialog, "okButton")->click();
        });
        Probe::action(*lWindow, "actionManageUsers")->trigger();
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(lWindow->currentOperator(), QStringLiteral("Annie"));
        QCOMPARE(lWindow->backups()->operatorName, QStringLiteral("Annie"));
        QCOMPARE(Probe::labelText(*lWindow, "operatorNameLabel"), QStringLiteral("Annie"));

        // Practice details: locked until the password, then saved.
        lAnswerer.then([&](QWidget *aDialog) {
            // A failed QVERIFY inside the handler returns only from the lambda.
            QVERIFY(!button(aDialog, "okButton")->isEnabled());
            button(aDialog, "unlockButton")->click();
            aDialog->findChild<QLineEdit *>(QStringLiteral("practiceEditor1"))->setText(QStringLiteral("Eye Care"));
            button(aDialog, "okButton")->click();
        });
        lAnswerer.then([&](QWidget *aPrompt) { FvAdminTest::submitPassword(aPrompt, lAdmin); });
        // The action runs the whole practice flow: unlock, the password prompt and saving.
        Probe::action(*lWindow, "actionEditPractice")->trigger();
        QCOMPARE(lAnswerer.pending(), 0);
        Veskar::Practice lPractice;
        QCOMPARE(Veskar::Model::instance()->getEntry(lPractice), 0);
        QCOMPARE(lPractice.name(), std::string("Eye Care"));

        // The audit log: one viewer, kept, showing the changes just made, newest first.
        Probe::action(*lWindow, "actionView_Audit_Log")->trigger();
        auto *lViewer = lWindow->findChild<AuditViewerDialog *>();
        QVERIFY(lViewer);
        QVERIFY(lViewer->isVisible());
        QCOMPARE(lViewer->windowModality(), Qt::WindowModal);
        // Rows may arrive after the viewer opens, hence the wait. Row 0 is the newest change.
        QTRY_VERIFY(lViewer->sourceModel()->rowCount() >= 3);
        QCOMPARE(lViewer->sourceModel()->index(0, 1).data().toString(), QStringLiteral("Add practice Eye Care"));
        QCOMPARE(lViewer->sourceModel()->index(0, 3).data().toString(), QStringLiteral("Annie"));
        lViewer->close();
        Probe::action(*lWindow, "actionView_Audit_Log")->trigger();
        // A second trigger reuses the same viewer, so the window still has exactly one.
        QCOMPARE(lWindow->findChildren<AuditViewerDialog *>().size(), 1);
        lViewer->close();
    }
};

// The test's main comes from the shell test support macro.
FV_SHELL_TEST_MAIN(TstAdministrationInMainWindow)
#include "tst_administration_in_main_window.moc"
