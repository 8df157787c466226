/*
 * Tests the configuration wizard against a stub main window that records every slot the wizard
 * calls, so each test can compare one list with what language choices, operator edits, the
 * practice save, Cancel and Finish passed on. Before each test, init clears the settings, returns
 * to the starting working directory and builds a fresh model fixture holding one operator, Ann.
 * Tests that need translations first call useLanguages, which plants chosen files in a temporary
 * working directory. Dialogs opened from the operators page are answered by ModalBoxAnswerer
 * callbacks registered before the click that opens them. The password page is passed with
 * submitPassword, and styling is checked by grey levels in grabbed button images.
 */
#include "admin_test_support.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "administration/config_wizard.h"
#include "administration/language_page.h"
#include "administration/manage_users_form.h"
#include "administration/practice_details_form.h"
#include "backup/backup_manager.h"
#include "built_in_passwords.h"
#include "style_sheet.h"

#include "model/model.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Stands in for the main window: the slots the wizard connects by signature, recorded.
class MainWindowStub : public QWidget
{
    Q_OBJECT
public:
    // Each slot appends one line, such as "language de", "operator Dan", "renamed Ann>Anne" or
    // "database". Tests compare the whole list, so the order and any repeats count.
    QStringList calls;

public slots:
    void slot_LoadLanguage(const QString &aLanguage) { calls << QStringLiteral("language ") + aLanguage; }
    void slot_OperatorChanged(const QString &aName) { calls << QStringLiteral("operator ") + aName; }
    void slot_CurrentOperatorNameChanged(const QString &aOld, const QString &aNew)
    {
        calls << QStringLiteral("renamed ") + aOld + QLatin1Char('>') + aNew;
    }
    void slot_DatabaseChanged() { calls << QStringLiteral("database"); }
};

namespace {

// Looks the box up by object name on the language page, so it is found on whichever page the
// wizard is showing.
QComboBox *languageBox(QWizard &aWizard)
{
    return aWizard.page(ConfigWizard::LanguagePageId)->findChild<QComboBox *>(QStringLiteral("languageComboBox"));
}

void submitPassword(QWizard &aWizard, const QString &aPassword)
{
    // Hands the login page to the shared helper, so the password goes to that page whatever page
    // is current.
    FvAdminTest::submitPassword(aWizard.page(ConfigWizard::LoginPageId), aPassword);
}

// The darkest grey value drawn in the widget: its text, on a button.
int darkestGrey(QWidget *aWidget)
{
    // grab paints the widget in its current state. The minimum starts at 255 (white) and each
    // pixel's qGray can only lower it; for example, one pixel of rgb(64, 64, 64) anywhere gives
    // 64.
    const QImage lImage = aWidget->grab().toImage();
    int lDarkest = 255;
    for (int y = 0; y < lImage.height(); ++y)
        for (int x = 0; x < lImage.width(); ++x)
            lDarkest = qMin(lDarkest, qGray(lImage.pixel(x, y)));
    return lDarkest;
}

// Shows each item as "text/data", for example "Deutsch/de", so one comparison checks the shown
// names, their codes and their order.
QStringList entries(QComboBox *aBox)
{
    QStringList lEntries;
    for (int i = 0; i < aBox->count(); ++i)
        lEntries << aBox->itemText(i) + QLatin1Char('/') + aBox->itemData(i).toString();
    return lEntries;
}

// A user's choice in the language list (the activated signal fires on every choice).
void chooseLanguage(QWizard &aWizard, const QString &aCode)
{
    QComboBox *lBox = languageBox(aWizard);
    // findData gives -1 for a code the box does not hold, which would clear the selection, so
    // callers pass only listed codes.
    const int lIndex = lBox->findData(aCode);
    lBox->setCurrentIndex(lIndex);
    // setCurrentIndex emits no activated, and nothing at all when the index is unchanged. Emitting
    // activated by hand mimics a user's pick even of the entry already chosen, which is why
    // picking "de" twice in walkingThroughThePages records "language de" twice.
    emit lBox->activated(lIndex);
}

} // namespace

// The configuration wizard: its language list, the page flow with the password gate, what the
// pages pass on to the main window, Cancel and Finish.
class TstConfigWizard : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in every init and released in cleanup, so each test gets its own database state.
    std::unique_ptr<ModelFixture> mFixture;
    // init returns here before each test, because useLanguages moves the process into a temporary
    // directory.
    QString mWorkDir;

    // A "languages" folder in a working directory of its own, with these translation files
    // (name in the folder <- built file).
    void useLanguages(const QList<QPair<QString, QString>> &aFiles)
    {
        // The directory must outlive this call, since the process keeps working inside it. Each
        // call deletes the previous one, which removes its folder, before creating the next.
        static QTemporaryDir *sDir = nullptr;
        delete sDir;
        sDir = new QTemporaryDir;
        QDir().mkpath(sDir->path() + QStringLiteral("/languages"));
        // A copy may be stored under another name; for example, the built en_us file becomes
        // FerovanII_en_gb.qm. This lets a test plant names the list must accept or reject. A
        // failed copy records the failure and returns from this helper before the directory is
        // switched.
        for (const auto &lFile : aFiles)
            QVERIFY(QFile::copy(QStringLiteral(FV_TEST_LANGUAGES "/") + lFile.second,
                                sDir->path() + QStringLiteral("/languages/") + lFile.first));
        // From here on, the relative "languages" folder resolves inside this directory until init
        // switches back.
        QDir::setCurrent(sDir->path());
    }

private slots:
    void initTestCase() { mWorkDir = QDir::currentPath(); }
    void init()
    {
        // Cleared first, so a language or other value stored by an earlier test cannot shape this
        // one.
        FvShellTest::clearSettings();
        QDir::setCurrent(mWorkDir);
        mFixture.reset(new ModelFixture(QStringLiteral("wizard")));
        QVERIFY(mFixture->isReady());
        // Ann is the operator each wizard starts with. She is also the one renamed through row 0
        // of the operators table.
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
    }
    void cleanup() { mFixture.reset(); }

    // Six files give three entries. The file named en_gb repeats the built-in English, "x" is a
    // one-letter code, and the lowercase and .txt names are not loadable. The stored "de" selects
    // Deutsch, and the page is both complete and final, so setup may finish on it.
    void theLanguagesBesideTheProgramAreListed()
    {
        useLanguages({{"FerovanII_fr.qm", "FerovanII_fr.qm"},
                      {"FerovanII_de.qm", "FerovanII_de.qm"},
                      {"FerovanII_en_gb.qm", "FerovanII_en_us.qm"},
                      {"FerovanII_x.qm", "FerovanII_fr.qm"},
                      {"ferovanii_it.qm", "FerovanII_fr.qm"},
                      {"FerovanII_en_us.txt", "FerovanII_fr.qm"}});
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("de"));
        LanguagePage lPage;
        auto *lBox = lPage.findChild<QComboBox *>(QStringLiteral("languageComboBox"));
        // English first, then by file name; no second English, no one-letter code, and no file
        // whose name the program could not load.
        QCOMPARE(entries(lBox), (QStringList{"English (UK)/en_gb", "Deutsch/de", QString::fromUtf8("Fran\xc3\xa7" "ais/fr")}));
        QCOMPARE(lBox->currentData().toString(), QStringLiteral("de"));
        QVERIFY(lPage.isComplete());
        QVERIFY(lPage.isFinalPage());
    }

    void withoutTranslationsOnlyEnglishIsOffered()
    {
        // useLanguages is not called here, so the list comes from the starting directory. The
        // stored "fr" has no file there, and English alone is listed.
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("fr"));
        LanguagePage lPage;
        QCOMPARE(entries(lPage.findChild<QComboBox *>(QStringLiteral("languageComboBox"))),
                 QStringList{"English (UK)/en_gb"});
    }

    void walkingThroughThePages()
    {
        useLanguages({{"FerovanII_de.qm", "FerovanII_de.qm"}});
        MainWindowStub lMain;
        BackupManager lBackups;
        ConfigWizard lWizard(&lBackups, QStringLiteral("Ann"), QStringLiteral("en_gb"),
                             BuiltInPasswords::administratorPasswordHash(), &lMain);
        lWizard.show();
        // The options are compared as one number, so any change to the wizard's options fails this
        // check.
        QCOMPARE(lWizard.size(), QSize(760, 600));
        QCOMPARE(lWizard.wizardStyle(), QWizard::ClassicStyle);
        QCOMPARE(int(lWizard.options()), 0x1194);
        QVERIFY(!lWizard.pixmap(QWizard::WatermarkPixmap).isNull());
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::LanguagePageId));
        // On the first page Back is hidden while Next and Finish are both enabled.
        QVERIFY(!lWizard.button(QWizard::BackButton)->isVisible());
        QVERIFY(lWizard.button(QWizard::NextButton)->isEnabled());
        QVERIFY(lWizard.button(QWizard::FinishButton)->isEnabled());

        // A language takes effect at once; choosing it again tells the main window again; the
        // practice's address layout follows.
        chooseLanguage(lWizard, QStringLiteral("de"));
        chooseLanguage(lWizard, QStringLiteral("de"));
        QCOMPARE(lMain.calls, (QStringList{"language de", "language de"}));
        auto *lPractice = lWizard.page(ConfigWizard::PracticeDetailsPageId)->findChild<PracticeDetailsForm *>();
        QCOMPARE(lPractice->currentLayout(), int(PracticeDetailsForm::LayoutGerman));
        // Cleared, so the later checks see only calls made after the language choice.
        lMain.calls.clear();

        // The password gate, also on the way back.
        lWizard.next();
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::LoginPageId));
        QVERIFY(!lWizard.button(QWizard::NextButton)->isEnabled());
        QVERIFY(!lWizard.button(QWizard::FinishButton)->isEnabled());
        // A wrong password keeps the wizard on the login page. The right one moves straight to the
        // operators page without pressing Next.
        submitPassword(lWizard, QStringLiteral("wrong"));
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::LoginPageId));
        submitPassword(lWizard, FvShellTest::deliveredAdministratorPassword());
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::ManageUsersPageId));
        // Going back locks Next again, so the password has to be entered once more.
        lWizard.back();
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::LoginPageId));
        QVERIFY(!lWizard.button(QWizard::NextButton)->isEnabled());
        submitPassword(lWizard, FvShellTest::deliveredAdministratorPassword());
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::ManageUsersPageId));

        // An operator added and made current reaches the main window when the wizard moves on;
        // each change of the operators at once.
        ModalBoxAnswerer lAnswerer;
        // The answer is registered before the click, because the add dialog is modal and the click
        // returns only once the dialog is answered. pending() being 0 shows the callback ran.
        lAnswerer.then([](QWidget *aDialog) {
            FvAdminTest::typeInto(aDialog, "usernameEdit", QStringLiteral("Dan"));
            aDialog->findChild<QCheckBox *>(QStringLiteral("currentCheckBox"))->setChecked(true);
            aDialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        });
        lWizard.page(ConfigWizard::ManageUsersPageId)->findChild<QPushButton *>(QStringLiteral("addUserButton"))->click();
        QCOMPARE(lAnswerer.pending(), 0);
        // The add is reported at once as "database", but the new current operator reaches the main
        // window only when the wizard moves on.
        QCOMPARE(lMain.calls, QStringList{"database"});
        lWizard.next();
        QCOMPARE(lMain.calls, (QStringList{"database", "operator Dan"}));
        lMain.calls.clear();

        // The practice page is complete while valid; moving on saves it.
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::PracticeDetailsPageId));
        // With only the city filled in, Finish stays disabled. Filling in the practice name makes
        // the page valid.
        lPractice->findChild<QLineEdit *>(QStringLiteral("cityEditor4"))->setText(QStringLiteral("Bern"));
        QVERIFY(!lWizard.button(QWizard::FinishButton)->isEnabled());
        lPractice->findChild<QLineEdit *>(QStringLiteral("practiceEditor4"))->setText(QStringLiteral("Augenpraxis"));
        QVERIFY(lWizard.button(QWizard::FinishButton)->isEnabled());
        // Moving on saves the practice and reports "database". getEntry returning 0 with the
        // stored name confirms the save reached the database.
        lWizard.next();
        QCOMPARE(lMain.calls, QStringList{"database"});
        Veskar::Practice lStored;
        QCOMPARE(Veskar::Model::instance()->getEntry(lStored), 0);
        QCOMPARE(lStored.name(), std::string("Augenpraxis"));

        // The backup page moves on only with a folder that can take backups.
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::BackupManagerPageId));
        // The whole backup form is on screen above the wizard's buttons, or the page scrolls
        // to all of it where its texts need more than the page (here, without the program's
        // style sheet, in German).
        auto *lBackupForm = lWizard.currentPage()->findChild<QWidget *>(QStringLiteral("centralWidget"));
        auto *lBackupArea = lWizard.currentPage()->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(lBackupForm && lBackupArea);
        // The first check keeps the scroll area's bottom at or above the top of Cancel. The second
        // passes if the form fits its viewport, or if the scroll range covers the overflow; for
        // example, a 700 px form in a 500 px viewport needs a maximum of at least 200.
        QTRY_VERIFY(lBackupArea->mapTo(&lWizard, QPoint(0, lBackupArea->height())).y()
                    <= lWizard.button(QWizard::CancelButton)->mapTo(&lWizard, QPoint(0, 0)).y());
        QTRY_VERIFY(lBackupForm->height() <= lBackupArea->viewport()->height()
                    || lBackupArea->verticalScrollBar()->maximum() >= lBackupForm->height() - lBackupArea->viewport()->height());
        QTemporaryDir lFolder;
        // A path that does not exist inside the temporary folder keeps Finish disabled.
        FvAdminTest::typeInto(lWizard.currentPage(), "backupLocation", lFolder.path() + QStringLiteral("/missing"));
        QVERIFY(!lWizard.button(QWizard::FinishButton)->isEnabled());
        FvAdminTest::typeInto(lWizard.currentPage(), "backupLocation", lFolder.path());
        QVERIFY(lWizard.button(QWizard::FinishButton)->isEnabled());
        lWizard.button(QWizard::FinishButton)->click();
        QCOMPARE(lWizard.result(), int(QDialog::Accepted));
        // QDir equality compares the paths as directories, so a difference in spelling of the same
        // folder does not fail the check.
        QCOMPARE(QDir(lBackups.backupDirectory), QDir(lFolder.path()));
    }

    // A rename of the current operator is followed at once, even if the wizard is cancelled
    // afterwards: the program never keeps a name the database no longer has.
    void aRenameOfTheCurrentOperatorIsPassedOnAtOnce()
    {
        MainWindowStub lMain;
        BackupManager lBackups;
        ConfigWizard lWizard(&lBackups, QStringLiteral("Ann"), QString(), BuiltInPasswords::administratorPasswordHash(), &lMain);
        lWizard.show();
        lWizard.next();
        submitPassword(lWizard, FvShellTest::deliveredAdministratorPassword());
        auto *lForm = lWizard.page(ConfigWizard::ManageUsersPageId)->findChild<ManageUsersForm *>();
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([](QWidget *aDialog) {
            FvAdminTest::typeInto(aDialog, "usernameEdit", QStringLiteral("Anne"));
            aDialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        });
        auto *lTable = lForm->findChild<QTableView *>(QStringLiteral("tableView"));
        // Row 0 is Ann, the only operator. The edit is started from column 3 of that row.
        lForm->editOperator(lTable->model()->index(0, 3));
        QCOMPARE(lAnswerer.pending(), 0);
        // The rename reaches the main window before the "database" notice of the same edit.
        QCOMPARE(lMain.calls, (QStringList{"renamed Ann>Anne", "database"}));
        lWizard.back();
        // The wizard was given no start language, yet rejecting reports en_gb as the language to
        // return to.
        lWizard.reject();
        QCOMPARE(lMain.calls.last(), QStringLiteral("language en_gb"));
        // The rename was passed on as a rename, so Cancel reports no operator change for Anne.
        QVERIFY(!lMain.calls.contains(QStringLiteral("operator Anne")));
    }

    // The practice page saves under the operator current when it saves: the one the operators
    // page has just made current, or the current one's new name.
    void thePracticeIsCreditedToTheOperatorCurrentWhenItIsSaved_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("author");
        QTest::newRow("operator added and made current") << false << QStringLiteral("Dan");
        QTest::newRow("current operator renamed") << true << QStringLiteral("Anne");
    }
    // In one row Dan is added and made current; in the other Ann is renamed Anne. Either way, the
    // practice saved next must be credited to that name.
    void thePracticeIsCreditedToTheOperatorCurrentWhenItIsSaved()
    {
        QFETCH(bool, rename);
        QFETCH(QString, author);
        MainWindowStub lMain;
        BackupManager lBackups;
        ConfigWizard lWizard(&lBackups, QStringLiteral("Ann"), QStringLiteral("en_gb"),
                             BuiltInPasswords::administratorPasswordHash(), &lMain);
        lWizard.show();
        lWizard.next();
        submitPassword(lWizard, FvShellTest::deliveredAdministratorPassword());
        auto *lForm = lWizard.page(ConfigWizard::ManageUsersPageId)->findChild<ManageUsersForm *>();
        ModalBoxAnswerer lAnswerer;
        // rename is captured by value, because the callback runs later, when the dialog opens.
        lAnswerer.then([rename](QWidget *aDialog) {
            FvAdminTest::typeInto(aDialog, "usernameEdit", rename ? QStringLiteral("Anne") : QStringLiteral("Dan"));
            if (!rename)
                aDialog->findChild<QCheckBox *>(QStringLiteral("currentCheckBox"))->setChecked(true);
            aDialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        });
        if (rename)
            lForm->editOperator(lForm->findChild<QTableView *>(QStringLiteral("tableView"))->model()->index(0, 3));
        else
            lForm->findChild<QPushButton *>(QStringLiteral("addUserButton"))->click();
        QCOMPARE(lAnswerer.pending(), 0);
        lWizard.next();
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::PracticeDetailsPageId));
        auto *lPractice = lWizard.page(ConfigWizard::PracticeDetailsPageId)->findChild<PracticeDetailsForm *>();
        FvAdminTest::typeInto(lPractice, "practiceEditor1", QStringLiteral("Eye Care"));
        lWizard.next();
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::BackupManagerPageId));

        // The practice save writes an audit entry, and its operator_name is read through the
        // fixture's own connection.
        QSqlQuery lQuery(mFixture->database().connection());
        QVERIFY(lQuery.exec(QStringLiteral("SELECT operator_name FROM audit_log WHERE value = 'Add practice Eye Care'")));
        QVERIFY(lQuery.next());
        QCOMPARE(lQuery.value(0).toString(), author);
    }

    void cancelBringsBackTheStartLanguage()
    {
        useLanguages({{"FerovanII_de.qm", "FerovanII_de.qm"}, {"FerovanII_fr.qm", "FerovanII_fr.qm"}});
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("fr"));
        MainWindowStub lMain;
        BackupManager lBackups;
        ConfigWizard lWizard(&lBackups, QStringLiteral("Ann"), QStringLiteral("fr"),
                             BuiltInPasswords::administratorPasswordHash(), &lMain);
        // The start language "fr" sets the French address layout before the wizard is even shown.
        QCOMPARE(lWizard.page(ConfigWizard::PracticeDetailsPageId)->findChild<PracticeDetailsForm *>()->currentLayout(),
                 int(PracticeDetailsForm::LayoutFrench));
        lWizard.show();
        chooseLanguage(lWizard, QStringLiteral("de"));
        lWizard.button(QWizard::CancelButton)->click();
        QCOMPARE(lWizard.result(), int(QDialog::Rejected));
        // The first call comes from choosing German. The second is the start language restored by
        // Cancel, which also brings the French layout back.
        QCOMPARE(lMain.calls, (QStringList{"language de", "language fr"}));
        QCOMPARE(lWizard.page(ConfigWizard::PracticeDetailsPageId)->findChild<PracticeDetailsForm *>()->currentLayout(),
                 int(PracticeDetailsForm::LayoutFrench));
    }

    void finishOnTheFirstPageAccepts()
    {
        MainWindowStub lMain;
        BackupManager lBackups;
        ConfigWizard lWizard(&lBackups, QStringLiteral("Ann"), QString(), BuiltInPasswords::administratorPasswordHash(), &lMain);
        lWizard.show();
        lWizard.button(QWizard::FinishButton)->click();
        QCOMPARE(lWizard.result(), int(QDialog::Accepted));
        // Finishing without a choice or an edit passes nothing to the main window.
        QVERIFY(lMain.calls.isEmpty());
    }

    // Under the program's style sheet, the buttons that the password page disables are drawn
    // with grey text, the others with the dark text of every enabled button.
    void aDisabledButtonLooksDisabled()
    {
        // The style sheet is set for the whole application. The guard removes it even when a check
        // returns early, so later tests draw unstyled.
        qApp->setStyleSheet(StyleSheet::read());
        const auto lUnstyled = qScopeGuard([]() { qApp->setStyleSheet(QString()); });
        MainWindowStub lMain;
        BackupManager lBackups;
        ConfigWizard lWizard(&lBackups, QStringLiteral("Ann"), QString(), BuiltInPasswords::administratorPasswordHash(), &lMain);
        lWizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWizard));
        lWizard.next();
        QCOMPARE(lWizard.currentId(), int(ConfigWizard::LoginPageId));
        for (QWizard::WizardButton lButton : {QWizard::NextButton, QWizard::FinishButton}) {
            QVERIFY(!lWizard.button(lButton)->isEnabled());
            const int lGrey = darkestGrey(lWizard.button(lButton));
            // For a disabled button, even the darkest pixel must be no darker than 0x80. An
            // enabled button needs at least one pixel of 0x40 or darker.
            QVERIFY2(lGrey >= 0x80, qPrintable(lWizard.buttonText(lButton) + QStringLiteral(": %1").arg(lGrey)));
        }
        for (QWizard::WizardButton lButton : {QWizard::BackButton, QWizard::CancelButton}) {
            QVERIFY(lWizard.button(lButton)->isEnabled());
            const int lGrey = darkestGrey(lWizard.button(lButton));
            QVERIFY2(lGrey <= 0x40, qPrintable(lWizard.buttonText(lButton) + QStringLiteral(": %1").arg(lGrey)));
        }
        // Back on the language page, Next leads on and looks so.
        lWizard.back();
        QVERIFY(lWizard.button(QWizard::NextButton)->isEnabled());
        QVERIFY(darkestGrey(lWizard.button(QWizard::NextButton)) <= 0x40);
    }

    void theButtonsFollowTheLanguage()
    {
        MainWindowStub lMain;
        BackupManager lBackups;
        ConfigWizard lWizard(&lBackups, QStringLiteral("Ann"), QString(), BuiltInPasswords::administratorPasswordHash(), &lMain);
        // German is installed after the wizard is built, so these checks pass only if the wizard
        // translates its texts again when the language changes.
        FvAdminTest::German lGerman;
        QVERIFY(lGerman.isInstalled());
        QCOMPARE(lWizard.windowTitle(), QStringLiteral("Konfigurationsassistent"));
        QCOMPARE(lWizard.buttonText(QWizard::NextButton), QStringLiteral("&Weiter >"));
        QCOMPARE(lWizard.buttonText(QWizard::FinishButton), QStringLiteral("&Fertigstellen"));
        QCOMPARE(lWizard.buttonText(QWizard::CancelButton), QStringLiteral("Abbrechen"));
    }
};

FV_SHELL_TEST_MAIN(TstConfigWizard)
#include "tst_config_wizard.moc"
