// Writes a picture of every administration screen, in English and German, into the folder
// given on the command line, so that a person can check that nothing is clipped or left
// untranslated. Run it with the tests' database environment (PGHOST, PGPORT, PGUSER).
#include "admin_test_support.h"
#include "model_fixture.h"
#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include "administration/add_user_dialog.h"
#include "administration/audit_viewer_dialog.h"
#include "administration/config_wizard.h"
#include "administration/manage_users_dialog.h"
#include "administration/password_dialog.h"
#include "administration/practice_details_dialog.h"
#include "administration/practice_details_form.h"
#include "administration/select_user_dialog.h"
#include "application_resources.h"
#include "backup/backup_manager.h"
#include "built_in_passwords.h"
#include "style_sheet.h"

#include "model/model.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// The main window's slots that the wizard connects to.
class ScreensMainWindow : public QWidget
{
    Q_OBJECT
public slots:
    // These slots do nothing. They only give the wizard's connections a receiver, so language or
    // operator choices made in the pictures change nothing else.
    void slot_LoadLanguage(const QString &) {}
    void slot_OperatorChanged(const QString &) {}
    void slot_CurrentOperatorNameChanged(const QString &, const QString &) {}
    void slot_DatabaseChanged() {}
};

namespace {

// Set once in main from the first argument, before any picture is taken.
QString gFolder;

// Shows the widget if needed and waits 60 ms so layout and painting finish. It then saves the grab
// as <name>_<language>.png.
void save(QWidget &aWidget, const QString &aName, const QString &aLanguage)
{
    if (!aWidget.isVisible())
        aWidget.show();
    QTest::qWait(60);
    aWidget.grab().save(gFolder + QLatin1Char('/') + aName + QLatin1Char('_') + aLanguage + QStringLiteral(".png"));
}

void allScreens(const QString &aLanguage, const QString &aCode)
{
    // The plain password is typed into prompts, while the hash is what the dialogs are built with.
    const QString lAdmin = FvShellTest::deliveredAdministratorPassword();
    const QString lAdminHash = BuiltInPasswords::administratorPasswordHash();
    {
        // A wrong password is submitted first so the picture shows the dialog after a failed
        // entry.
        PasswordDialog lDialog(0, QStringLiteral("x"));
        lDialog.show();
        FvAdminTest::submitPassword(&lDialog, QStringLiteral("wrong"));
        save(lDialog, QStringLiteral("password_admin"), aLanguage);
    }
    {
        PasswordDialog lDialog(2, QStringLiteral("x"));
        save(lDialog, QStringLiteral("password_export"), aLanguage);
    }
    {
        ScreensMainWindow lMain;
        BackupManager lBackups;
        ConfigWizard lWizard(&lBackups, QStringLiteral("Ann"), aCode, lAdminHash, &lMain);
        save(lWizard, QStringLiteral("wizard_0_language"), aLanguage);
        // The login page moves on only after the administrator password is submitted, not by
        // next().
        lWizard.next();
        save(lWizard, QStringLiteral("wizard_1_login"), aLanguage);
        FvAdminTest::submitPassword(lWizard.currentPage(), lAdmin);
        save(lWizard, QStringLiteral("wizard_2_operators"), aLanguage);
        lWizard.next();
        save(lWizard, QStringLiteral("wizard_3_practice"), aLanguage);
        lWizard.next();
        save(lWizard, QStringLiteral("wizard_4_backup"), aLanguage);
    }
    {
        ManageUsersDialog lDialog(QStringLiteral("Ann"), lAdminHash);
        save(lDialog, QStringLiteral("manage_operators_locked"), aLanguage);
    }
    {
        // Typing "bob" while "Bob" exists captures the dialog's duplicate-name state.
        AddUserDialog lDialog(QStringList{"Ann", "Bob"}, true);
        lDialog.show();
        FvAdminTest::typeInto(&lDialog, "usernameEdit", QStringLiteral("bob"));
        save(lDialog, QStringLiteral("add_operator_duplicate"), aLanguage);
    }
    {
        AddUserDialog lDialog(QStringList{"Ann", "Bob"}, QStringLiteral("Bob"), true, false, true);
        save(lDialog, QStringLiteral("edit_operator"), aLanguage);
    }
    {
        std::vector<Veskar::Operator> lOperators;
        // Reads the three operators that main stored, so the list shows the long name too.
        Veskar::Model::instance()->getAll(lOperators);
        SelectUserDialog lDialog(lOperators, QStringLiteral("Bob"), true);
        save(lDialog, QStringLiteral("select_operator"), aLanguage);
    }
    {
        PracticeDetailsDialog lDialog(QStringLiteral("Ann"), lAdminHash, aCode);
        save(lDialog, QStringLiteral("practice_details_locked"), aLanguage);
        // The answer must be registered before the click, because the unlock button opens a modal
        // password prompt.
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([lAdmin](QWidget *aPrompt) { FvAdminTest::submitPassword(aPrompt, lAdmin); });
        lDialog.findChild<QPushButton *>(QStringLiteral("unlockButton"))->click();
        // All practice editors are emptied so the unlocked dialog is captured with its
        // invalid-input state.
        for (QLineEdit *lEditor : lDialog.findChildren<QLineEdit *>())
            if (lEditor->objectName().startsWith(QLatin1String("practiceEditor")))
                lEditor->clear();
        save(lDialog, QStringLiteral("practice_details_unlocked_invalid"), aLanguage);
    }
    {
        // The viewer is given 100 ms to fill before it is resized and grabbed, and it is hidden
        // afterwards.
        AuditViewerDialog lViewer;
        lViewer.show();
        QTest::qWait(100);
        lViewer.resize(900, 500);
        save(lViewer, QStringLiteral("audit_log"), aLanguage);
        lViewer.hide();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The environment is prepared before QApplication exists.
    FvShellTest::prepareEnvironment();
    QApplication lApp(argc, argv);
    initialiseApplicationResources();
    FvShellTest::prepareApplication();
    // Exits with 1 when no output folder is given and with 2 when the test database cannot be
    // prepared.
    if (argc < 2)
        return 1;
    gFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(gFolder);
    lApp.setStyleSheet(StyleSheet::read());

    ModelFixture lFixture(QStringLiteral("screens"));
    if (!lFixture.isReady())
        return 2;
    ModelFixture::addOperator(QStringLiteral("Ann"), true);
    ModelFixture::addOperator(QStringLiteral("Bob"), true);
    // A long operator name, to show whether tables and labels clip it.
    ModelFixture::addOperator(QStringLiteral("Cid Longname-Example"), false);
    Veskar::Practice lPractice;
    lPractice.setName("Augenpraxis am See");
    Veskar::Address lAddress;
    lAddress.setAddressLine1("Seestrasse 12");
    lAddress.setCity("Zürich");
    lAddress.setProvince("ZH");
    lAddress.setZip("8001");
    lAddress.setCountry("Schweiz");
    lAddress.setTelephone("+41 44 000 00 00");
    lAddress.setEmail("praxis@example.org");
    lPractice.setAddress(lAddress);
    // The practice is stored under Ann, so the practice dialogs have details to show.
    Veskar::Model::instance()->addThePractice(lPractice, "Ann");

    // English runs first, before any translator is installed.
    allScreens(QStringLiteral("en"), QStringLiteral("en_gb"));
    // The toolkit's own texts (the wizard's Back button, message-box buttons) as the program
    // loads them.
    QTranslator lQtGerman;
    // If the toolkit's German file is missing, the German pass still runs, with the toolkit's own
    // texts untranslated.
    if (lQtGerman.load(QStringLiteral("qt_de"), QStringLiteral(FV_LANGUAGES_DIR)))
        QCoreApplication::installTranslator(&lQtGerman);
    // The program's German stays installed until main returns, which covers the whole second pass.
    FvAdminTest::German lGerman;
    allScreens(QStringLiteral("de"), QStringLiteral("de"));
    return 0;
}

#include "admin_screens.moc"
