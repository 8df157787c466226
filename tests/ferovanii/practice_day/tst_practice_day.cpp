// A day at the practice: the program as main() builds it, on an empty database and the
// simulated instrument, worked through its screens as the practice's staff would, from the
// first start to the close-down backup. Each step checks what the user sees.
#include "day_screens.h"
#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "shell_test_support.h"

#include "backup/backup_environment.h"
#include "main_window.h"
#include "plot.h"
#include "test_database.h"

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QWizard>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

#include <memory>

using namespace PracticeDay;

namespace {

// How long the walk waits for what follows an action at most: the sanitizer build on a busy
// machine may take seconds where a developer's build takes milliseconds.
constexpr int Bound = 30000;

// The people of the day.
const QString FirstOperator = QStringLiteral("Ann Baker");
// Ben is added in step 4 through Manage Operators and made current there. From then on, the audit
// trail expects every save of Grace's results under his name.
const QString SecondOperator = QStringLiteral("Ben Carter");

// Ada is enrolled in step 2 with every tab filled in, then entered a second time as a copy that
// must be refused. Steps 3 and 3a test her. The fields are taken in declaration order: title,
// given name, family name, birth date, a flag, then the three address lines.
const Person Ada{QStringLiteral("Mrs"), QStringLiteral("Ada"), QStringLiteral("Lovelace"), QDate(1955, 12, 10),
                 false, QStringLiteral("12 St James's Square"), QStringLiteral("London"), QStringLiteral("SW1Y 4JH")};
// Alan is enrolled in step 6 only after the backup is made. The restore of that backup must
// therefore remove him, and the later check that his family name is gone relies on this order.
const Person Alan{QStringLiteral("Mr"), QStringLiteral("Alan"), QStringLiteral("Turing"), QDate(1952, 6, 23),
                  true, QStringLiteral("43 Adlington Road"), QStringLiteral("Wilmslow"), QStringLiteral("SK9 2BJ")};
// Grace has an empty title. The second operator tests her in standard mode. The patient list is
// expected to show her family name before Ada's.
const Person Grace{QString(), QStringLiteral("Grace"), QStringLiteral("Hopper"), QDate(1946, 12, 9),
                   false, QStringLiteral("1 Navy Yard"), QStringLiteral("Arlington"), QStringLiteral("22202")};
// A name that wraps on the reports (typed key by key, so without accents).
const Person Maria{QStringLiteral("Mrs"), QStringLiteral("Maria del Carmen Fernandez-Villanueva"),
                   QStringLiteral("Rodriguez de la Santisima Trinidad y Ortega-Montenegro"), QDate(1961, 3, 14),
                   false, QStringLiteral("7 Harbour Road"), QStringLiteral("Dun Laoghaire"), QStringLiteral("A96 K2X8")};

// The backups' clock during the walk: today at 09:00 when the walk starts, running on from
// there. The daily backup of a new practice falls due at 16:00; on the real clock, a walk
// crossing it would get a scheduled backup of its own before Backup Now.
class WalkClock : public BackupEnvironment
{
public:
    // The start is taken once, at construction. The clock is a member of the test object, so it is
    // built and installed before initTestCase runs and before any window exists. It stays in force
    // for every step.
    WalkClock()
        : mStart(QDate::currentDate(), QTime(9, 0))
    {
        // The elapsed timer runs from here. Each later now() is therefore the start time plus the
        // real time the walk has taken so far.
        mRunning.start();
        // Installed at construction, as the other walk's desk clock is, so that the backups read
        // now() from this object rather than from the system clock.
        install();
    }
    // The result is today at 09:00 plus the elapsed milliseconds. For example, 90 000 ms into the
    // walk gives 09:01:30. The walk would have to run for seven hours to reach the 16:00 daily
    // backup.
    QDateTime now() const override { return mStart.addMSecs(mRunning.elapsed()); }

private:
    // Today's date at 09:00, fixed when the walk starts.
    QDateTime mStart;
    // Measures real time since construction; only its elapsed() is read.
    QElapsedTimer mRunning;
};

// Answers the next save dialog with that path, after a picture of it.
void answerSaveDialog(ModalBoxAnswerer &aAnswerer, const QString &aPath, const QString &aPicture)
{
    // Queued with then(), the action runs later, when the next modal dialog appears. The path and
    // the picture name are therefore captured by value. If typing fails because the editor is
    // missing, hidden or disabled, no Return is pressed and the dialog stays up for the watchdog
    // to close.
    aAnswerer.then([aPath, aPicture](QWidget *aDialog) {
        Camera::snap(aPicture, aDialog);
        // The whole path typed into the file name, as an operator may.
        if (type(aDialog, QStringLiteral("fileNameEdit"), aPath))
            QTest::keyClick(find<QWidget>(aDialog, QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
}

// Hands what the model has sent so far to the screens.
void deliver()
{
    // The test driver is waited on first, so that what the model has sent is queued before the
    // event loop runs.
    Veskar::MPTestDriver::waitForEvents();
    // The event loop is run twice. Events posted while the first pass is handled are then also
    // handled before the walk reads the screens.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Starts a test with its button and lets the simulated observer answer it to the end, with a
// picture half way through for the tour; true when it ran and ended.
bool runTest(QWidget *aTesting, const QString &aButton, const QString &aPicture = QString())
{
    // A missing, hidden or disabled button ends the run here, before the driver is consulted.
    if (!click(aTesting, aButton))
        return false;
    // The click's effects reach the testing screen first. Only then can the driver be asked
    // whether a test started.
    deliver();
    // Nothing running after the click means the button did not start a test.
    if (!Veskar::MPTestDriver::isRunning())
        return false;
    // step() advances the simulated observer by one answer and returns false once nothing is left.
    // The count starts at 1, so the picture is taken after the twentieth answer. A test with fewer
    // answers gets no picture, and none is taken when the picture name is empty.
    for (int lStep = 1; Veskar::MPTestDriver::step(); ++lStep) {
        deliver();
        if (lStep == 20 && !aPicture.isEmpty())
            Camera::snap(aPicture, aTesting);
    }
    // The last answer's results are delivered before the driver's state is read.
    deliver();
    // True only when the test has ended. A driver still running after its last step counts as a
    // failed run.
    return !Veskar::MPTestDriver::isRunning();
}

// An MP value as the result table shows one.
// Written with the decimal sign of the language the day is worked in.
bool isMpValue(const QString &aText)
{
    // The locale name comes from translating the string "en_GB" in the Global context, so each
    // language names the locale whose decimal sign its screens use. The sign is escaped because
    // "." is a regular-expression wildcard. In en_gb the pattern is one digit, ".", two digits:
    // "0.45" matches, but "10.45" and "0.4" do not.
    const QString lPoint = QLocale(ui("Global", "en_GB", "Locale of the numbers shown")).decimalPoint();
    return QRegularExpression(QStringLiteral("^\\d%1\\d\\d$").arg(QRegularExpression::escape(lPoint))).match(aText).hasMatch()
           || aText == ui("Global", "> 0.9");
}

// The confidence label the testing screen shows for an accepted test, in the language in force.
QString accept()
{
    // The comment is passed along with the source because translations are looked up by context,
    // source and comment together.
    return ui("Global", "Accept", "Confidence Level String for accepted results (Imperative Mood Verb)");
}

// Every testing-screen text the walk compares comes from the TestingForm context.
QString testingText(const char *aSource, const char *aComment)
{
    // The comment must match the one the program's own text uses, or the lookup falls back to the
    // untranslated source.
    return ui("TestingForm", aSource, aComment);
}

// The backups in a folder, oldest first.
QStringList backupFiles(const QString &aFolder)
{
    // Sorted by name, which puts the files in time order because the names carry year, month, day,
    // hour, minute and second in that order. Files not matching the prefix and extension are
    // ignored, so the count in step 7 covers backups only.
    return QDir(aFolder).entryList({QStringLiteral("FerovanII_*.backup")}, QDir::Files, QDir::Name);
}

// Unlocks a locked dialog of the administrator with the password.
void unlockWithPassword(ModalBoxAnswerer &aAnswerer, QWidget *aDialog, const QString &aPicture)
{
    // The prompt's answer is queued before the unlock click. The prompt opens as a modal dialog
    // inside that click, and the answerer takes the next queued action for it.
    aAnswerer.then([aPicture](QWidget *aPrompt) {
        // The picture is taken before typing, so the tour shows the empty prompt.
        Camera::snap(aPicture, aPrompt);
        // The delivered administrator password is the one the wizard asked for in step 1.
        type(aPrompt, QStringLiteral("passwordEditor"), FvShellTest::deliveredAdministratorPassword());
        QTest::keyClick(find<QWidget>(aPrompt, QStringLiteral("passwordEditor")), Qt::Key_Return);
    });
    // The click's result is not checked here. Callers see success through the unlocked state or
    // the dialogs that follow.
    click(aDialog, QStringLiteral("unlockButton"));
}

// Presses the message box's button of that text, after a picture of the box.
ModalBoxAnswerer::Action pressAfterPicture(const QString &aPicture, const QString &aButton)
{
    // The action is returned rather than run. Callers pass it to then(), or call it at once inside
    // another action, as the restore question does.
    return [aPicture, aButton](QWidget *aBox) {
        Camera::snap(aPicture, aBox);
        ModalBoxAnswerer::clickButtonWithText(aBox, aButton);
    };
}

// The source has a %n plural, so the count is passed for the translation to choose its plural
// form. For 2, English gives the plural form.
QString matchingCount(int aCount)
{
    return ui("PatientSearchForm", "%n Matching Patient(s)",
              "Displayed below the Patient List - please supply the different plural forms", aCount);
}

QString statusText(QWidget *aWindow, const char *aLabel)
{
    // "<missing>" comes back when the label is absent, so a comparison with the expected text
    // fails and names nothing more.
    return text(aWindow, QLatin1String(aLabel));
}

} // namespace

// QtTest runs the private slots in declaration order. Each step starts from the window, counters
// and files the earlier steps left, so steps cannot be run alone or reordered.
class TstPracticeDay : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and reset in cleanupTestCase, after the window.
    std::unique_ptr<FvTest::TestDatabase> mDatabase;
    // A member so that the walk's clock lives as long as the test object does.
    WalkClock mClock;
    // Built in step 1. In step 7 it is replaced by a new window that stands for the next morning.
    std::unique_ptr<MainWindow> mWindow;
    // Where the reports are saved, and what the desktop was asked to open.
    QTemporaryDir mReports;
    // Filled by openUrl through the file URL handler. Cleared before each report, so a comparison
    // sees only that report's opening.
    QList<QUrl> mOpened;
    // The results stored so far, by patient.
    int mAdaResults = 0;
    // Grace's saved results, all under the second operator.
    int mGraceResults = 0;
    // Ada's estimated MP values as the testing screen showed them (right, left).
    QStringList mAdaEstimates;
    // Inside the reports folder, so the temporary folder removes it at the end. It is typed into
    // the wizard and then compared with what Manage Backups shows.
    QString mBackupFolder;

    // What the configuration wizard showed on its way, read while it was open.
    struct WizardSeen
    {
        // Each default differs from what step 1 expects. A wizard page that is never reached
        // therefore fails its check instead of passing by default: for example, Next counts as
        // enabled and the page ids count as -1 until they are read.
        QStringList languages;
        QString title;
        bool nextBeforePassword = true;
        // The page id current after the password; step 1 expects 2.
        int pageAfterPassword = -1;
        int operatorRows = -1;
        QStringList operators;
        // The text of the active-operators label, compared with the translated "%n active" for 2.
        QString activeCount;
        bool finishBeforePracticeName = true;
        // The id of the backup page; step 1 expects 4.
        int pageOfBackups = -1;
        QString backupWarning;
        bool finishBeforeFolder = true;
        // Set only once a folder is typed. False means the wizard could not be finished with a
        // folder.
        bool finishWithFolder = false;
        // The result of ticking the close-down box. Step 7's close-down backup depends on this
        // tick.
        bool closedownBackup = false;
    };

    // Returns early when an expected widget is missing. The fields not yet read keep their
    // defaults, and step 1's checks then fail on them.
    void runWizard(QWizard *aWizard, ModalBoxAnswerer &aAnswerer, WizardSeen &aSeen);
    // Finds the patient by surname on the patient search page and opens the testing screen
    // for a new test.
    bool openForTest(const Person &aPerson);

public slots:
    // Stands in for the desktop's PDF viewer.
    void openUrl(const QUrl &aUrl) { mOpened << aUrl; }

private slots:
    // Fails early when the build made no translations, when the database is not ready, or when the
    // instrument is not in the state the walk expects.
    void initTestCase();
    void cleanupTestCase();

    // Steps in their running order; the numbers follow the day.
    void step1_firstStartSetsUpThePractice();
    void step2_twoPatientsEnrolledAndADuplicateRefused();
    void step3_adaTestedOnBothEyesAndReported();
    void step3a_adasStoredResultStaysAndARetestStartsAfresh();
    void step4_secondOperatorTestsTheSecondPatient();
    void step5_theReportsShowTheDay();
    void step6_backupRestoreAndTheAuditLog();
    void step6b_aLongNameOnThePatientTimeline();
    void step7_closedWithABackup();
};

// Runs once, before step 1, after the application and the walk's clock already exist.
void TstPracticeDay::initTestCase()
{
    // The wizard offers only the languages found in the working folder, and step 1 checks that
    // English and German are among them.
    QVERIFY2(installBesideProgram(), "the translations and the licence were not built beside the program");
    // The database is built empty under this name, so the wizard meets the program's default
    // operator alone.
    mDatabase.reset(new FvTest::TestDatabase(QStringLiteral("practice_day")));
    QVERIFY2(mDatabase->isReady(), qPrintable(mDatabase->error()));
    // With no settings, the first show of the window is a first start and brings the configuration
    // wizard.
    FvShellTest::clearSettings();
    // The flicker tests move only when the walk steps them.
    Veskar::MPTestDriver::setManual(true);
    // The simulated instrument's state is compared with the value the walk expects before any
    // window reads it.
    QCOMPARE(Veskar::Instrument::instance()->state(), 2);
    QVERIFY(mReports.isValid());
    // The backup folder lies under the reports folder and is made now, so it exists when the
    // wizard is given its path.
    mBackupFolder = mReports.filePath(QStringLiteral("backups"));
    QVERIFY(QDir().mkpath(mBackupFolder));
    // The desktop's file handling is routed to this object's openUrl. The method must be a slot,
    // named here as a string, which is why openUrl is declared under public slots.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

void TstPracticeDay::cleanupTestCase()
{
    // Undone first, so that nothing later hands a file to an object that is being destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The window goes before the database it was working on.
    mWindow.reset();
    mDatabase.reset();
}

void TstPracticeDay::runWizard(QWizard *aWizard, ModalBoxAnswerer &aAnswerer, WizardSeen &aSeen)
{
    // The first dialog of a first start is expected to be the wizard. Anything else casts to null
    // and leaves every finding at its default.
    if (!aWizard)
        return;
    // A missing combo box only warns through find(). The loop then records no languages.
    QComboBox *lLanguages = find<QComboBox>(aWizard, QStringLiteral("languageComboBox"));
    // The texts are recorded as shown, before any language is chosen, so they are still in
    // English.
    for (int i = 0; lLanguages && i < lLanguages->count(); ++i)
        aSeen.languages << lLanguages->itemText(i);
    Camera::snap(QStringLiteral("1-01-wizard-language"), aWizard);
    // dayLanguage() is a code such as "en_gb", not an item's text, so choose() finds it through
    // the item data.
    if (!choose(aWizard, QStringLiteral("languageComboBox"), dayLanguage()))
        return;
    // The screens follow the language on their next turn of the event loop.
    const QString lTitle = ui("ConfigWizard", "Configuration Wizard", "Title of Configuration Wizard");
    // A title that never follows is caught with the other findings once the wizard is done.
    if (!QTest::qWaitFor([&]() { return aWizard->windowTitle() == lTitle; }, Bound))
        qWarning("the wizard's title did not follow the language chosen");
    // Recorded even when the wait timed out. Step 1 then compares it with the translated title and
    // reports the difference.
    aSeen.title = aWizard->windowTitle();
    Camera::snap(QStringLiteral("1-02-wizard-language-chosen"), aWizard);

    // The mouse click on Next leads to the password page. Next is read there before any password
    // is typed, and step 1 expects it to be disabled.
    QTest::mouseClick(aWizard->button(QWizard::NextButton), Qt::LeftButton);
    aSeen.nextBeforePassword = aWizard->button(QWizard::NextButton)->isEnabled();
    Camera::snap(QStringLiteral("1-03-wizard-password"), aWizard);
    // The current page is taken after Next, so the password editor is looked for on the login
    // page.
    QWidget *lLogin = aWizard->currentPage();
    if (!type(lLogin, QStringLiteral("passwordEditor"), FvShellTest::deliveredAdministratorPassword()))
        return;
    // Return, not a button, submits the password, as an operator at the keyboard would.
    QTest::keyClick(find<QWidget>(lLogin, QStringLiteral("passwordEditor")), Qt::Key_Return);
    // The page the wizard moved to after the password; step 1 expects id 2.
    aSeen.pageAfterPassword = aWizard->currentId();

    // The first operator, made current as they are added.
    QWidget *lOperators = aWizard->currentPage();
    // Queued before the Add click, because the add-operator dialog opens modally inside that
    // click.
    aAnswerer.then([](QWidget *aDialog) {
        Camera::snap(QStringLiteral("1-04-wizard-add-operator"), aDialog);
        type(aDialog, QStringLiteral("usernameEdit"), FirstOperator);
        // Ticking current makes this operator the one the home screen names after the wizard.
        check(aDialog, QStringLiteral("currentCheckBox"));
        Camera::snap(QStringLiteral("1-05-wizard-add-operator-filled"), aDialog);
        click(aDialog, QStringLiteral("okButton"));
    });
    // The operators table is read only after the click returns, that is, once the add-operator
    // dialog has closed.
    if (!click(lOperators, QStringLiteral("addUserButton")))
        return;
    // The table already holds the program's default operator, so one added operator gives two
    // rows.
    aSeen.operatorRows = rowCount(lOperators, QStringLiteral("tableView"));
    aSeen.operators = cells(lOperators, QStringLiteral("tableView"));
    aSeen.activeCount = text(lOperators, QStringLiteral("totalOperatorsLabel"));
    Camera::snap(QStringLiteral("1-06-wizard-operators"), aWizard);
    QTest::mouseClick(aWizard->button(QWizard::NextButton), Qt::LeftButton);

    // The practice, in the address layout of the language chosen.
    QWidget *lPractice = find<QWidget>(aWizard->currentPage(), QStringLiteral("practiceDetailsForm"));
    if (!lPractice)
        return;
    aSeen.finishBeforePracticeName = aWizard->button(QWizard::FinishButton)->isEnabled();
    // layoutEditor() finds the editor for a field of the form's address layout, so the same field
    // names work whatever layout the chosen language uses.
    type(lPractice, layoutEditor(lPractice, QStringLiteral("addressLine1")), QStringLiteral("4 Harley Street"));
    // Read again once an address line is in but the name is still empty: this is the state step 1
    // expects to refuse Finish.
    aSeen.finishBeforePracticeName = aWizard->button(QWizard::FinishButton)->isEnabled();
    type(lPractice, layoutEditor(lPractice, QStringLiteral("practice")), QStringLiteral("Baker Eye Care"));
    type(lPractice, layoutEditor(lPractice, QStringLiteral("city")), QStringLiteral("London"));
    type(lPractice, layoutEditor(lPractice, QStringLiteral("postcode")), QStringLiteral("W1G 9PF"));
    type(lPractice, layoutEditor(lPractice, QStringLiteral("phone")), QStringLiteral("020 7946 0000"));
    type(lPractice, layoutEditor(lPractice, QStringLiteral("email")), QStringLiteral("desk@bakereyecare.example"));
    Camera::snap(QStringLiteral("1-07-wizard-practice"), aWizard);
    QTest::mouseClick(aWizard->button(QWizard::NextButton), Qt::LeftButton);

    // The backups: a new settings store has no folder, and the wizard waits for one.
    QWidget *lBackups = aWizard->currentPage();
    // The id of the page reached by Next from the practice page; step 1 expects 4.
    aSeen.pageOfBackups = aWizard->currentId();
    // The warning shown before any folder is given.
    aSeen.backupWarning = text(lBackups, QStringLiteral("warningError"));
    // Finish is read with the folder still empty, then again right after the folder is typed.
    aSeen.finishBeforeFolder = aWizard->button(QWizard::FinishButton)->isEnabled();
    // The walk's own folder, so step 6 can find the backups there.
    type(lBackups, QStringLiteral("backupLocation"), mBackupFolder);
    aSeen.finishWithFolder = aWizard->button(QWizard::FinishButton)->isEnabled();
    // check() returns false when the box is missing or disabled, so the finding records whether
    // the tick could be made.
    aSeen.closedownBackup = check(lBackups, QStringLiteral("onClosedownCheckBox"));
    Camera::snap(QStringLiteral("1-08-wizard-backups"), aWizard);
    // Finish closes the wizard and returns control to the window's first show.
    QTest::mouseClick(aWizard->button(QWizard::FinishButton), Qt::LeftButton);
}

// The first start: the window opens the wizard by itself, and the wizard is worked through with
// runWizard before the home screen is checked.
void TstPracticeDay::step1_firstStartSetsUpThePractice()
{
    // Any dialog the step leaves open past the watchdog's limit is rejected and named in closed().
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;
    WizardSeen lSeen;
    // The wizard is the first modal dialog the show brings, so it takes this first queued action.
    // runWizard queues the add-operator action itself, from inside this one.
    lAnswerer.then([&](QWidget *aDialog) { runWizard(qobject_cast<QWizard *>(aDialog), lAnswerer, lSeen); });

    // Built only now, after the settings were cleared and the folders made, so the window meets a
    // first start.
    mWindow.reset(new MainWindow);
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
    QCOMPARE(mWindow->size(), QSize(990, 759));
    // answered() is checked before the findings, so a wizard that never came fails here.
    QVERIFY(answered(lAnswerer));
    // The add-operator dialog and the wizard are the only dialogs queued for. Anything else counts
    // as unexpected.
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));

    // The wizard came by itself in English, offered the translations beside the program, and
    // worked in the language chosen from then on.
    QCOMPARE(lAnswerer.seenTitles().value(0), QStringLiteral("Configuration Wizard"));
    // English and German must both be offered. Only translations copied beside the program can
    // appear in the list.
    QVERIFY(lSeen.languages.contains(QStringLiteral("English (UK)")));
    QVERIFY(lSeen.languages.contains(QStringLiteral("Deutsch")));
    QCOMPARE(lSeen.title, ui("ConfigWizard", "Configuration Wizard", "Title of Configuration Wizard"));
    // Only for German is the title also checked to differ from the English source. In other
    // languages the translation may equal it.
    if (dayLanguage() == QLatin1String("de"))
        QVERIFY(lSeen.title != QLatin1String("Configuration Wizard"));
    QVERIFY(!lSeen.nextBeforePassword);
    QCOMPARE(lSeen.pageAfterPassword, 2);
    // The program's own default operator of an empty database, and the one added.
    QCOMPARE(lSeen.operatorRows, 2);
    QVERIFY(lSeen.operators.contains(FirstOperator));
    QVERIFY(lSeen.operators.contains(QStringLiteral("Default Operator")));
    // The translated plural for 2.
    QCOMPARE(lSeen.activeCount, ui("ManageUsersForm", "%n active", "Count of active operators on Manage Operators form", 2));
    // A practice with an address but no name is not valid.
    QVERIFY(!lSeen.finishBeforePracticeName);
    // No backup folder yet: the wizard cannot finish until one is given; backups at
    // close-down are switched on.
    QCOMPARE(lSeen.pageOfBackups, 4);
    QCOMPARE(lSeen.backupWarning, ui("BackupManagerForm", "The backup location cannot be empty. Please specify a directory.",
                                     "Appears on Backup Manager form"));
    QVERIFY(!lSeen.finishBeforeFolder);
    QVERIFY(lSeen.finishWithFolder);
    QVERIFY(lSeen.closedownBackup);

    // The home screen, in the chosen language, for the operator made current.
    QCOMPARE(currentPage(mWindow.get()), int(MainWindow::HomePage));
    QCOMPARE(mWindow->windowTitle(), ui("MainWindow", "Corlith Ferovan II", "Application title"));
    QCOMPARE(statusText(mWindow.get(), "operatorNameLabel"), FirstOperator);
    QCOMPARE(statusText(mWindow.get(), "instrumentStateLabel"), ui("MainWindow", "Ready"));
    QVERIFY(isEnabled(mWindow.get(), QStringLiteral("enrolPatientButton")));
    QVERIFY(!isEnabled(mWindow.get(), QStringLiteral("existingPatientButton")));
    QVERIFY(isEnabled(mWindow.get(), QStringLiteral("viewReportsButton")));
    QVERIFY(find<QAction>(mWindow.get(), QStringLiteral("actionReports"))->isEnabled());
    // The settings hold the language code chosen in the wizard.
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), dayLanguage());
    QCOMPARE(QSettings().value(QStringLiteral("firstTimeConfigPerformed")).toBool(), true);
    // Only the text before "%1" is compared, because the time varies. "Next Backup: %1" gives
    // "Next Backup: ".
    QVERIFY(statusText(mWindow.get(), "lastBackupStatusText")
                .startsWith(ui("MainWindow", "Next Backup: %1").section(QStringLiteral("%1"), 0, 0)));
    Camera::snap(QStringLiteral("1-09-home"), mWindow.get());

    // The practice as the locked practice dialog shows it.
    QString lPracticeName;
    // The practice dialog is read, pictured and cancelled, so the practice is left as the wizard
    // stored it.
    lAnswerer.then([&](QWidget *aDialog) {
        QWidget *lForm = find<QWidget>(aDialog, QStringLiteral("practiceDetailsForm"));
        // The name is read through the layout editor, as the wizard typed it.
        lPracticeName = text(lForm, layoutEditor(lForm, QStringLiteral("practice")));
        Camera::snap(QStringLiteral("1-10-practice-details"), aDialog);
        click(aDialog, QStringLiteral("cancelButton"));
    });
    // The action's dialog opens modally inside trigger(), where the queued action answers it.
    find<QAction>(mWindow.get(), QStringLiteral("actionEditPractice"))->trigger();
    QVERIFY(answered(lAnswerer));
    // The name typed in the wizard was stored, not only shown there.
    QCOMPARE(lPracticeName, QStringLiteral("Baker Eye Care"));
}

// Enrols Ada fully and Grace briefly, then shows that a copy of Ada is refused and that refusing
// it leaves the practice's patients unchanged.
void TstPracticeDay::step2_twoPatientsEnrolledAndADuplicateRefused()
{
    QVERIFY(mWindow);
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;
    // The same add-patient page serves every enrolment of the step, so it is fetched once.
    QWidget *lPage = page(mWindow.get(), MainWindow::AddPatientPage);

    // Ada, with every tab filled in.
    QVERIFY(click(mWindow.get(), QStringLiteral("enrolPatientButton")));
    QCOMPARE(currentPage(mWindow.get()), int(MainWindow::AddPatientPage));
    QCOMPARE(text(lPage, QStringLiteral("addNewPatientGroupBox")), ui("AddPatientForm", "Adding New Patient"));
    // Testing needs a patient with personal details, so its button starts disabled.
    QVERIFY(!isEnabled(lPage, QStringLiteral("testPatientButton")));
    QVERIFY(enterPersonalDetails(lPage, Ada));
    QVERIFY(type(lPage, QStringLiteral("medicalReferenceEditor"), QStringLiteral("MR-1815")));
    QVERIFY(check(lPage, QStringLiteral("diabetesNo")));
    QVERIFY(isEnabled(lPage, QStringLiteral("testPatientButton")));
    // The age shown must equal the age the helper computes from Ada's birth date today.
    QCOMPARE(text(lPage, QStringLiteral("ageValue")), QString::number(ageToday(Ada.birth)));
    Camera::snap(QStringLiteral("2-01-add-patient-personal"), mWindow.get());

    // Tab 1 holds the risk factors; tab 2 the notes; tab 3 the supplements.
    QVERIFY(chooseTab(lPage, QStringLiteral("tabWidget"), 1));
    QVERIFY(check(lPage, QStringLiteral("weightKnown")));
    QVERIFY(setValue(lPage, QStringLiteral("weightKilosSpinBox"), 58.0));
    QVERIFY(check(lPage, QStringLiteral("heightKnown")));
    QVERIFY(setValue(lPage, QStringLiteral("heightMetresSpinBox"), 1.65));
    QVERIFY(check(lPage, QStringLiteral("smokerNo")));
    QVERIFY(check(lPage, QStringLiteral("alcoholYes")));
    QVERIFY(setValue(lPage, QStringLiteral("unitsSpinBox"), 4));
    QVERIFY(check(lPage, QStringLiteral("vegetableYes")));
    QVERIFY(setValue(lPage, QStringLiteral("vegetablesSpinBox"), 3));
    QVERIFY(check(lPage, QStringLiteral("AMDNo")));
    // The eye colour is chosen by index, so the walk does not depend on the colour names in the
    // language in force.
    QVERIFY(choose(lPage, QStringLiteral("eyeColourComboBox"), 2));
    Camera::snap(QStringLiteral("2-02-add-patient-risk-factors"), mWindow.get());

    QVERIFY(chooseTab(lPage, QStringLiteral("tabWidget"), 2));
    QVERIFY(type(lPage, QStringLiteral("textEdit"), QStringLiteral("Prefers morning appointments.")));
    Camera::snap(QStringLiteral("2-03-add-patient-notes"), mWindow.get());

    // Supplements are kept for stored patients only: saved first.
    QVERIFY(chooseTab(lPage, QStringLiteral("tabWidget"), 3));
    // Before Ada is stored, the supplements tab offers no Add.
    QVERIFY(!isEnabled(lPage, QStringLiteral("addSupplementButton")));
    // Saving turns the page into the editing of a stored patient; Save stays disabled until
    // something changes.
    QVERIFY(click(lPage, QStringLiteral("saveButton")));
    QCOMPARE(text(lPage, QStringLiteral("addNewPatientGroupBox")), ui("AddPatientForm", "Editing Existing Patient"));
    // The editing name follows the save asynchronously, so it is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(text(lPage, QStringLiteral("editingName")), QStringLiteral("Ada Lovelace"), Bound);
    QVERIFY(!isEnabled(lPage, QStringLiteral("saveButton")));
    QVERIFY(chooseTab(lPage, QStringLiteral("tabWidget"), 3));
    QTRY_VERIFY_WITH_TIMEOUT(isEnabled(lPage, QStringLiteral("addSupplementButton")), Bound);
    // Queued before the Add click, because the supplement dialog opens modally inside it.
    lAnswerer.then([](QWidget *aDialog) {
        Camera::snap(QStringLiteral("2-04-add-supplement"), aDialog);
        setValue(aDialog, QStringLiteral("valueSpinBox"), 10);
        setValue(aDialog, QStringLiteral("intakeSpinBox"), 1);
        type(aDialog, QStringLiteral("descLineEdit"), QStringLiteral("Lutein 10 mg"));
        Camera::snap(QStringLiteral("2-05-add-supplement-filled"), aDialog);
        click(aDialog, QStringLiteral("okButton"));
    });
    QVERIFY(click(lPage, QStringLiteral("addSupplementButton")));
    QVERIFY(answered(lAnswerer));
    // The supplement reaches the table asynchronously; one row is expected.
    QTRY_COMPARE_WITH_TIMEOUT(rowCount(lPage, QStringLiteral("supplementTable")), 1, Bound);
    QVERIFY(rowTexts(lPage, QStringLiteral("supplementTable"), 0).contains(QStringLiteral("Lutein 10 mg")));
    Camera::snap(QStringLiteral("2-06-add-patient-supplements"), mWindow.get());

    // Home again: there are patients now.
    QVERIFY(click(lPage, QStringLiteral("backToHomeButton")));
    QCOMPARE(currentPage(mWindow.get()), int(MainWindow::HomePage));
    // With one patient stored, the home screen enables the search for existing patients.
    QVERIFY(isEnabled(mWindow.get(), QStringLiteral("existingPatientButton")));

    // Grace.
    QVERIFY(click(mWindow.get(), QStringLiteral("enrolPatientButton")));
    QVERIFY(enterPersonalDetails(lPage, Grace));
    QVERIFY(click(lPage, QStringLiteral("saveButton")));
    QTRY_COMPARE_WITH_TIMEOUT(text(lPage, QStringLiteral("editingName")), QStringLiteral("Grace Hopper"), Bound);
    QVERIFY(click(lPage, QStringLiteral("backToHomeButton")));

    // Ada once more, as a second desk might enter her: the page points at her before saving
    // and refuses the copy; the operator then discards it on the way home.
    QVERIFY(click(mWindow.get(), QStringLiteral("enrolPatientButton")));
    QVERIFY(enterPersonalDetails(lPage, Ada));
    QVERIFY(isShown(lPage, QStringLiteral("errorContainer")));
    QCOMPARE(text(lPage, QStringLiteral("nameClashButton")), ui("AddPatientForm", "Matching Patients"));
    Camera::snap(QStringLiteral("2-07-add-patient-matching"), mWindow.get());
    // The refusal comes as a message box during the save click; only Ok is pressed.
    lAnswerer.then([](QWidget *aBox) {
        Camera::snap(QStringLiteral("2-08-duplicate-refused"), aBox);
        qobject_cast<QMessageBox *>(aBox)->button(QMessageBox::Ok)->click();
    });
    QVERIFY(click(lPage, QStringLiteral("saveButton")));
    QVERIFY(answered(lAnswerer));
    QCOMPARE(lAnswerer.seen().last().title, ui("AddPatientForm", "Duplicate patient"));
    QCOMPARE(lAnswerer.seen().last().text,
             ui("AddPatientForm", "You cannot add a new patient with the same name, address and date of birth as an "
                                  "existing patient."));
    QCOMPARE(lAnswerer.seen().last().icon, QMessageBox::Critical);
    // The group box still reads "Adding New Patient", so the copy was not stored.
    QCOMPARE(text(lPage, QStringLiteral("addNewPatientGroupBox")), ui("AddPatientForm", "Adding New Patient"));

    // Leaving with unsaved details asks first; Discard is pressed by its translated text.
    lAnswerer.then([](QWidget *aBox) {
        Camera::snap(QStringLiteral("2-09-unsaved-patient"), aBox);
        ModalBoxAnswerer::clickButtonWithText(aBox, ui("AddPatientForm", "Discard"));
    });
    QVERIFY(click(lPage, QStringLiteral("backToHomeButton")));
    QVERIFY(answered(lAnswerer));
    QCOMPARE(lAnswerer.seen().last().title, ui("AddPatientForm", "Patient Data Not Saved"));
    QCOMPARE(currentPage(mWindow.get()), int(MainWindow::HomePage));

    // The practice's patients: two, the refused copy not among them.
    QWidget *lSearch = page(mWindow.get(), MainWindow::PatientSearchPage);
    QVERIFY(click(mWindow.get(), QStringLiteral("existingPatientButton")));
    QCOMPARE(currentPage(mWindow.get()), int(MainWindow::PatientSearchPage));
    // Two patients means the refused copy was never added.
    QTRY_COMPARE_WITH_TIMEOUT(text(lSearch, QStringLiteral("matchingPatientsLabel")), matchingCount(2), Bound);
    // Column 1 holds the family names; Grace's is expected first.
    QCOMPARE(columnTexts(lSearch, QStringLiteral("patientList"), 1), (QStringList{Grace.family, Ada.family}));
    Camera::snap(QStringLiteral("2-10-patient-search"), mWindow.get());
    QVERIFY(click(lSearch, QStringLiteral("backToMainScreenButton")));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
}

// Returns false when a click or the typing fails, when the search does not narrow to exactly one
// row within the bound, or when the page shown afterwards is not the testing screen.
bool TstPracticeDay::openForTest(const Person &aPerson)
{
    QWidget *lSearch = page(mWindow.get(), MainWindow::PatientSearchPage);
    // The surname filters the list. A second patient with the same surname would leave two rows,
    // and the wait would time out.
    if (!click(mWindow.get(), QStringLiteral("existingPatientButton")) || !type(lSearch, QStringLiteral("secondNameEdit"), aPerson.family)
        || !QTest::qWaitFor([&]() { return rowCount(lSearch, QStringLiteral("patientList")) == 1; }, Bound))
        return false;
    auto *lList = find<QTableView>(lSearch, QStringLiteral("patientList"));
    // The click lands in the middle of row 0, column 1, in the viewport's coordinates, which
    // selects the patient as a mouse click would.
    QTest::mouseClick(lList->viewport(), Qt::LeftButton, Qt::NoModifier, lList->visualRect(lList->model()->index(0, 1)).center());
    // The details show the given and family names joined by a space; a different patient means the
    // wrong row was selected.
    if (!text(lSearch, QStringLiteral("nameValue")).contains(aPerson.given + QLatin1Char(' ') + aPerson.family))
        return false;
    // The page is read before deliver(), right after the click.
    const bool lOpened = click(lSearch, QStringLiteral("usePatientButton")) && currentPage(mWindow.get()) == MainWindow::TestingPage;
    // The model's answers for the opened patient reach the testing screen before the caller reads
    // it.
    deliver();
    return lOpened;
}

// Ada is tested on both eyes in detailed mode, one graph is adjusted, and the result is saved and
// reported as PDF. The estimates are kept for step 5.
void TstPracticeDay::step3_adaTestedOnBothEyesAndReported()
{
    QVERIFY(mWindow);
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;
    QWidget *lTesting = page(mWindow.get(), MainWindow::TestingPage);

    // Ada is found by her surname and taken to the testing screen, in standard mode.
    QVERIFY(openForTest(Ada));
    QCOMPARE(text(lTesting, QStringLiteral("patientNameValue")), QStringLiteral("Ada Lovelace"));
    QCOMPARE(text(lTesting, QStringLiteral("testStatusGroupBox")),
             testingText("Test Status - Right Eye", "Group box title on Testing Form"));
    QCOMPARE(text(lTesting, QStringLiteral("graphWarningMessage")),
             testingText("Ready for Right Eye Test", "Status line on the Testing form"));
    // The testing screen opens in standard mode, where the peripheral test is hidden, and there is
    // nothing to save yet.
    QVERIFY(!isShown(lTesting, QStringLiteral("testPeripheralButton")));
    QVERIFY(!isEnabled(lTesting, QStringLiteral("saveDataButton")));
    Camera::snap(QStringLiteral("3-01-testing-ready"), mWindow.get());

    // Detailed mode: a central and a peripheral test of each eye.
    QVERIFY(click(lTesting, QStringLiteral("switchTestModeButton")));
    deliver();
    QVERIFY(isShown(lTesting, QStringLiteral("testPeripheralButton")));
    // Only the first run has a picture name, so the tour shows one test in progress.
    QVERIFY(runTest(lTesting, QStringLiteral("testCentralButton"), QStringLiteral("3-02-right-central-running")));
    QCOMPARE(text(lTesting, QStringLiteral("confidenceRightEyeLabel")), accept());
    QVERIFY(runTest(lTesting, QStringLiteral("testPeripheralButton")));
    QCOMPARE(text(lTesting, QStringLiteral("peripheralConfidenceRightEyeLabel")), accept());
    QCOMPARE(text(lTesting, QStringLiteral("graphWarningMessage")),
             testingText("Right Eye Test Successful", "Status line on the Testing form"));
    // Both the estimated and the absolute value must be shown in the locale's number format.
    QVERIFY(isMpValue(text(lTesting, QStringLiteral("estimatedMpRightEyeValue"))));
    QVERIFY(isMpValue(text(lTesting, QStringLiteral("absoluteMpRightEyeValue"))));
    QVERIFY(isEnabled(lTesting, QStringLiteral("saveDataButton")));
    Camera::snap(QStringLiteral("3-03-right-eye-tested"), mWindow.get());

    // After both tests on the right eye, the screen switches to the left eye, which then gets its
    // own central and peripheral test.
    QVERIFY(click(lTesting, QStringLiteral("switchEyeButton")));
    deliver();
    QCOMPARE(text(lTesting, QStringLiteral("testStatusGroupBox")),
             testingText("Test Status - Left Eye", "Group box title on Testing Form"));
    QVERIFY(runTest(lTesting, QStringLiteral("testCentralButton")));
    QVERIFY(runTest(lTesting, QStringLiteral("testPeripheralButton")));
    QCOMPARE(text(lTesting, QStringLiteral("graphWarningMessage")),
             testingText("Left Eye Test Successful", "Status line on the Testing form"));
    QCOMPARE(text(lTesting, QStringLiteral("confidenceLeftEyeLabel")), accept());
    QVERIFY(isMpValue(text(lTesting, QStringLiteral("estimatedMpLeftEyeValue"))));

    // A graph adjustment: the operator picks the point of the left eye's central curve just
    // beside the calculated minimum.
    auto *lPlot = find<Plot>(lTesting, QStringLiteral("graphContainer"));
    // The smoothed central curve and its isoluminance marker must both exist before the graph can
    // be adjusted.
    QVERIFY(lPlot && lPlot->curve(Plot::CentreSmoothed) && lPlot->isoluminanceMarker(Plot::CentreSmoothed));
    const QwtPlotCurve *lCurve = lPlot->curve(Plot::CentreSmoothed);
    // The marker's x is the calculated minimum.
    const double lMinimum = lPlot->isoluminanceMarker(Plot::CentreSmoothed)->xValue();
    // The first sample to the right of the minimum is sought. With samples at x 10, 12 and 14 and
    // a minimum at 12, the loop stops at index 2, at x 14.
    size_t lBeside = 0;
    while (lBeside < lCurve->dataSize() && lCurve->sample(lBeside).x() <= lMinimum)
        ++lBeside;
    // The chosen sample must not be the last, so there is another point beyond it.
    QVERIFY(lBeside + 1 < lCurve->dataSize());
    const QPointF lSample = lCurve->sample(lBeside);
    // Plot values are turned into canvas pixels through the two axes the curve uses.
    const QPoint lPixel(int(lPlot->transform(QwtPlot::xBottom, lSample.x())),
                        int(lPlot->transform(QwtPlot::yLeft, lSample.y())));
    // There is no graph-adjusted value before the click.
    QCOMPARE(text(lTesting, QStringLiteral("graphMpLeftEyeValue")), ui("Global", "-"));
    // The pointer is moved there first, then clicked, as a mouse would.
    QTest::mouseMove(lPlot->canvas(), lPixel);
    QTest::mouseClick(lPlot->canvas(), Qt::LeftButton, Qt::NoModifier, lPixel);
    deliver();
    // The left eye's graph value now holds the adjusted reading. The report's second "Right Eye /
    // Left Eye" line must show it.
    const QString lAdjusted = text(lTesting, QStringLiteral("graphMpLeftEyeValue"));
    QVERIFY2(isMpValue(lAdjusted), qPrintable(lAdjusted));
    Camera::snap(QStringLiteral("3-04-graph-adjusted"), mWindow.get());

    // A note, then the result saved: it becomes the first of Ada's stored results.
    QVERIFY(chooseTab(lTesting, QStringLiteral("resultsNotesSupplementTab"), 1));
    QVERIFY(type(lTesting, QStringLiteral("resultNotes"), QStringLiteral("Steady fixation on both eyes.")));
    Camera::snap(QStringLiteral("3-05-note"), mWindow.get());
    QVERIFY(chooseTab(lTesting, QStringLiteral("resultsNotesSupplementTab"), 0));
    // Read just before saving, both for the report and for step 5.
    const QString lRightEstimate = text(lTesting, QStringLiteral("estimatedMpRightEyeValue"));
    const QString lLeftEstimate = text(lTesting, QStringLiteral("estimatedMpLeftEyeValue"));
    mAdaEstimates = QStringList{lRightEstimate, lLeftEstimate};
    QVERIFY(click(lTesting, QStringLiteral("saveDataButton")));
    deliver();
    // Counted only after the save was clicked; the checks below confirm that it was stored.
    ++mAdaResults;
    // The screen then shows the stored result: the history counts it, and the graph names it.
    QVERIFY(text(lTesting, QStringLiteral("graphGroupBox"))
                .startsWith(testingText("Graph - Left Eye Result from %1 %2", "Title of the graph on the Testing form")
                                .section(QStringLiteral("%1"), 0, 0)));
    // The stored result is the first and only one in Ada's history.
    QCOMPARE(text(lTesting, QStringLiteral("oneOfNText")),
             testingText("%1 of %2", "Position of the shown result in the result history on the Testing form").arg(1).arg(1));
    QCOMPARE(text(lTesting, QStringLiteral("rightTestsPerformed")), QStringLiteral("1"));
    QCOMPARE(text(lTesting, QStringLiteral("leftTestsPerformed")), QStringLiteral("1"));
    // A stored result cannot be saved again.
    QVERIFY(!isEnabled(lTesting, QStringLiteral("saveDataButton")));
    Camera::snap(QStringLiteral("3-06-saved"), mWindow.get());

    // The test report, written as PDF and opened.
    const QString lPdf = mReports.filePath(QStringLiteral("ada-test-report.pdf"));
    // Cleared so that the comparison below sees only this report's opening.
    mOpened.clear();
    // The save dialog opens inside the Report click, so its answer is queued first.
    answerSaveDialog(lAnswerer, lPdf, QStringLiteral("3-07-save-test-report"));
    QVERIFY(click(lTesting, QStringLiteral("reportButton")));
    QVERIFY(answered(lAnswerer));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    // The program opened exactly the written file, through the handler set in initTestCase.
    QCOMPARE(mOpened, QList<QUrl>{QUrl::fromLocalFile(lPdf)});
    QCOMPARE(FvPdf::pageCount(lPdf), 1);
    // simplified() collapses runs of white space, including line breaks, so expected lines match
    // however the PDF breaks them.
    const QString lReport = FvPdf::text(lPdf).simplified();
    // The second "Right Eye / Left Eye" line holds the graph values: "-" for the unadjusted right
    // eye and the adjusted left value.
    const QStringList lExpected{ui("ResultPrinter", "Patient Test Report"), QStringLiteral("Baker Eye Care"),
                                QStringLiteral("Ada Lovelace"),
                                ui("ResultPrinter", "Right Eye: %1 / Left Eye: %2").arg(lRightEstimate, lLeftEstimate),
                                ui("ResultPrinter", "Right Eye: %1 / Left Eye: %2").arg(ui("Global", "-"), lAdjusted),
                                QStringLiteral("Steady fixation on both eyes."),
                                ui("ResultPrinter", "Operator Name: ").trimmed() + QLatin1Char(' ') + FirstOperator};
    for (const QString &lLine : lExpected)
        QVERIFY2(lReport.contains(lLine), qPrintable(lLine + QStringLiteral(" not in: ") + lReport));
    // The year of birth in full, in whatever order the system's locale writes dates.
    const int lBirthFrom = lReport.indexOf(ui("ResultPrinter", "Date of Birth: ").trimmed());
    const int lBirthTo = lReport.indexOf(ui("ResultPrinter", "IOL Fitted (R/L Eye): ").trimmed(), lBirthFrom);
    // The next label must come after the first, or the slice between them would be meaningless.
    QVERIFY2(lBirthFrom >= 0 && lBirthTo > lBirthFrom
                 && lReport.mid(lBirthFrom, lBirthTo - lBirthFrom).contains(QString::number(Ada.birth.year())),
             qPrintable(lReport));
    // The report is kept beside the tour's pictures when the camera is on.
    Camera::keep(QStringLiteral("3-test-report.pdf"), lPdf);

    QVERIFY(click(lTesting, QStringLiteral("backToHomeButton")));
    QCOMPARE(currentPage(mWindow.get()), int(MainWindow::HomePage));
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
}

// Ada's stored result is read-only: a click on its graph is answered, not swallowed. Then her
// right eye is tested twice: the operator discards the first test, and the second starts
// without the first one's values. Neither test is kept.
void TstPracticeDay::step3a_adasStoredResultStaysAndARetestStartsAfresh()
{
    // The step starts from the home screen that step 3 left.
    QVERIFY(mWindow);
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;
    QWidget *lTesting = page(mWindow.get(), MainWindow::TestingPage);
    // The "-" that empty result cells show.
    const QString lNone = ui("Global", "-");
    const QString lDiscard = ui("Global", "Discard", "Window button text (imperative) - Used throughout app");

    // The stored result, shown again, and a click on its right eye's central curve.
    QVERIFY(openForTest(Ada));
    // The previous entry button brings back the stored result, which the history again counts as 1
    // of 1.
    QVERIFY(click(lTesting, QStringLiteral("previousEntryButton")));
    deliver();
    QCOMPARE(text(lTesting, QStringLiteral("oneOfNText")),
             testingText("%1 of %2", "Position of the shown result in the result history on the Testing form").arg(1).arg(1));
    auto *lPlot = find<Plot>(lTesting, QStringLiteral("graphContainer"));
    QVERIFY(lPlot && lPlot->curve(Plot::CentreSmoothed));
    const QwtPlotCurve *lCurve = lPlot->curve(Plot::CentreSmoothed);
    QVERIFY(lCurve->dataSize() > 2);
    // A sample from the middle of the curve; any click on a stored result must be refused.
    const QPointF lSample = lCurve->sample(lCurve->dataSize() / 2);
    const QPoint lPixel(int(lPlot->transform(QwtPlot::xBottom, lSample.x())),
                        int(lPlot->transform(QwtPlot::yLeft, lSample.y())));
    // The value before the click; it must still be shown afterwards.
    const QString lAdjusted = text(lTesting, QStringLiteral("graphMpRightEyeValue"));
    QTest::mouseMove(lPlot->canvas(), lPixel);
    QTest::mouseClick(lPlot->canvas(), Qt::LeftButton, Qt::NoModifier, lPixel);
    deliver();
    // The click is answered on the status line rather than ignored.
    QCOMPARE(text(lTesting, QStringLiteral("graphWarningMessage")),
             testingText("A saved result cannot be graph adjusted", "Status line on the Testing form"));
    QCOMPARE(text(lTesting, QStringLiteral("graphMpRightEyeValue")), lAdjusted);
    Camera::snap(QStringLiteral("3a-01-stored-result-not-adjusted"), mWindow.get());

    // A new test of the right eye, then another over it: the first is discarded, and the
    // second shows no values until it has its own.
    QVERIFY(click(lTesting, QStringLiteral("newtestButton")));
    deliver();
    QVERIFY(runTest(lTesting, QStringLiteral("testCentralButton")));
    QVERIFY(isMpValue(text(lTesting, QStringLiteral("estimatedMpRightEyeValue"))));
    // A second central test over a finished one asks what to do with the first; Discard is
    // pressed.
    lAnswerer.then(pressAfterPicture(QStringLiteral("3a-02-discard-the-test"), lDiscard));
    QVERIFY(click(lTesting, QStringLiteral("testCentralButton")));
    QVERIFY(answered(lAnswerer));
    deliver();
    // After the discard, the second test has started.
    QVERIFY(Veskar::MPTestDriver::isRunning());
    // Only ten answers are given, so the new test is still running when the cells are read.
    for (int lStep = 0; lStep < 10 && Veskar::MPTestDriver::step(); ++lStep)
        deliver();
    // Each of these cells must show "-" while the retest runs; a value would be left over from the
    // discarded test.
    for (const char *lCell : {"estimatedMpRightEyeValue", "confidenceRightEyeLabel", "centralRightMinimaValue"})
        QCOMPARE(text(lTesting, QLatin1String(lCell)), lNone);
    Camera::snap(QStringLiteral("3a-03-retest-running"), mWindow.get());
    // The rest of the retest is run to its end, with the last answers delivered.
    while (Veskar::MPTestDriver::step())
        deliver();
    deliver();
    QVERIFY(isMpValue(text(lTesting, QStringLiteral("estimatedMpRightEyeValue"))));

    // Home again, the retest not kept.
    lAnswerer.then(pressAfterPicture(QStringLiteral("3a-04-retest-not-saved"), lDiscard));
    QVERIFY(click(lTesting, QStringLiteral("backToHomeButton")));
    QVERIFY(answered(lAnswerer));
    QCOMPARE(currentPage(mWindow.get()), int(MainWindow::HomePage));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
}

// The second operator joins through the locked operators dialog and tests Grace in standard mode.
void TstPracticeDay::step4_secondOperatorTestsTheSecondPatient()
{
    QVERIFY(mWindow);
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;

    // Ben joins: the operators are unlocked with the administrator password, he is added and
    // made current.
    bool lLockedAtFirst = false;
    bool lUnlocked = false;
    int lRows = -1;
    QString lActive;
    // The operators dialog opens inside the Change Operator click. Its action queues the password
    // prompt's answer before the unlock click and the add dialog's answer before the add click, in
    // the order those dialogs appear.
    lAnswerer.then([&](QWidget *aDialog) {
        Camera::snap(QStringLiteral("4-01-manage-operators"), aDialog);
        // The operators dialog opens locked: Add is disabled until the administrator password is
        // given.
        lLockedAtFirst = !isEnabled(aDialog, QStringLiteral("addUserButton"));
        lAnswerer.then([](QWidget *aPrompt) {
            Camera::snap(QStringLiteral("4-02-administrator-password"), aPrompt);
            type(aPrompt, QStringLiteral("passwordEditor"), FvShellTest::deliveredAdministratorPassword());
            QTest::keyClick(find<QWidget>(aPrompt, QStringLiteral("passwordEditor")), Qt::Key_Return);
        });
        click(aDialog, QStringLiteral("unlockButton"));
        // Once unlocked, the unlock button is disabled and Add is enabled.
        lUnlocked = !isEnabled(aDialog, QStringLiteral("unlockButton")) && isEnabled(aDialog, QStringLiteral("addUserButton"));
        lAnswerer.then([](QWidget *aAdd) {
            type(aAdd, QStringLiteral("usernameEdit"), SecondOperator);
            check(aAdd, QStringLiteral("currentCheckBox"));
            Camera::snap(QStringLiteral("4-03-add-operator"), aAdd);
            click(aAdd, QStringLiteral("okButton"));
        });
        click(aDialog, QStringLiteral("addUserButton"));
        // The default operator, the first operator and Ben make three rows.
        lRows = rowCount(aDialog, QStringLiteral("tableView"));
        lActive = text(aDialog, QStringLiteral("totalOperatorsLabel"));
        Camera::snap(QStringLiteral("4-04-operators"), aDialog);
        click(aDialog, QStringLiteral("closeButton"));
    });
    // The operators dialog opens modally inside this click.
    QVERIFY(click(mWindow.get(), QStringLiteral("changeOperatorButton")));
    QVERIFY(answered(lAnswerer));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    QVERIFY(lLockedAtFirst);
    QVERIFY(lUnlocked);
    QCOMPARE(lRows, 3);
    QCOMPARE(lActive, ui("ManageUsersForm", "%n active", "Count of active operators on Manage Operators form", 3));
    // Ben was made current when he was added, so the home screen names him.
    QCOMPARE(statusText(mWindow.get(), "operatorNameLabel"), SecondOperator);
    Camera::snap(QStringLiteral("4-05-home-second-operator"), mWindow.get());

    // Ben tests Grace in standard mode, one test of each eye, and saves.
    QWidget *lTesting = page(mWindow.get(), MainWindow::TestingPage);
    QVERIFY(openForTest(Grace));
    QCOMPARE(text(lTesting, QStringLiteral("patientNameValue")), QStringLiteral("Grace Hopper"));
    // Grace's testing screen opens in standard mode; step 3's detailed mode is not carried over.
    QVERIFY(!isShown(lTesting, QStringLiteral("testPeripheralButton")));
    QVERIFY(runTest(lTesting, QStringLiteral("testCentralButton")));
    QCOMPARE(text(lTesting, QStringLiteral("graphWarningMessage")),
             testingText("Right Eye Test Successful", "Status line on the Testing form"));
    QVERIFY(click(lTesting, QStringLiteral("switchEyeButton")));
    deliver();
    QVERIFY(runTest(lTesting, QStringLiteral("testCentralButton")));
    QVERIFY(isMpValue(text(lTesting, QStringLiteral("estimatedMpLeftEyeValue"))));
    Camera::snap(QStringLiteral("4-06-grace-tested"), mWindow.get());
    QVERIFY(click(lTesting, QStringLiteral("saveDataButton")));
    deliver();
    // Counted after the save; "1 of 1" below confirms it was stored.
    ++mGraceResults;
    QCOMPARE(text(lTesting, QStringLiteral("oneOfNText")),
             testingText("%1 of %2", "Position of the shown result in the result history on the Testing form").arg(1).arg(1));
    QVERIFY(click(lTesting, QStringLiteral("backToHomeButton")));
    QCOMPARE(currentPage(mWindow.get()), int(MainWindow::HomePage));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
}

// The reports dialog is read inside its action. The findings are checked after the dialog closes,
// because a QVERIFY inside the action would return only from the action.
void TstPracticeDay::step5_theReportsShowTheDay()
{
    QVERIFY(mWindow);
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;
    const QString lPdf = mReports.filePath(QStringLiteral("practice-timeline.pdf"));
    mOpened.clear();

    struct
    {
        int practiceRows = -1;
        QString practiceDetails;
        bool patientListed = false;
        int rightRows = -1;
        int leftRows = -1;
        QStringList estimates;
        QString patientDetails;
    } lSeen;
    // Tab 0 (the practice timeline) shows first, then tab 1 (Ada's timeline). The walk returns to
    // tab 0 for the export.
    lAnswerer.then([&](QWidget *aDialog) {
        // The practice timeline of all operators over the last year.
        lSeen.practiceRows = rowCount(aDialog, QStringLiteral("operatorTableView"));
        lSeen.practiceDetails = text(aDialog, QStringLiteral("detailsLabel"));
        Camera::snap(QStringLiteral("5-01-reports-practice-timeline"), aDialog);

        // Ada's timeline.
        chooseTab(aDialog, QStringLiteral("tabWidget"), 1);
        auto *lPatients = find<QComboBox>(aDialog, QStringLiteral("patientComboBox"));
        // The entry whose text contains Ada's name followed by two spaces and a bracket is chosen
        // by its index.
        for (int i = 0; lPatients && i < lPatients->count(); ++i)
            if (lPatients->itemText(i).contains(QStringLiteral("Ada Lovelace  [")))
                lSeen.patientListed = choose(aDialog, QStringLiteral("patientComboBox"), i);
        lSeen.rightRows = rowCount(aDialog, QStringLiteral("tableView"));
        lSeen.leftRows = rowCount(aDialog, QStringLiteral("lEyeTableView"));
        // Column 3 of each eye's first row is the estimate that step 3 kept.
        lSeen.estimates = QStringList{rowTexts(aDialog, QStringLiteral("tableView"), 0).value(3),
                                      rowTexts(aDialog, QStringLiteral("lEyeTableView"), 0).value(3)};
        lSeen.patientDetails = text(aDialog, QStringLiteral("detailsLabel"));
        Camera::snap(QStringLiteral("5-02-reports-patient-timeline"), aDialog);

        // The practice timeline saved as PDF.
        chooseTab(aDialog, QStringLiteral("tabWidget"), 0);
        // The save dialog opens inside the Export click, so its answer is queued first.
        answerSaveDialog(lAnswerer, lPdf, QStringLiteral("5-03-save-practice-report"));
        click(aDialog, QStringLiteral("exportButton"));
        // Escape closes the reports dialog once the export is done.
        QTest::keyClick(aDialog, Qt::Key_Escape);
    });
    QVERIFY(click(mWindow.get(), QStringLiteral("viewReportsButton")));
    QVERIFY(answered(lAnswerer));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));

    // One row per stored result across both patients: here 1 + 1 = 2.
    QCOMPARE(lSeen.practiceRows, mAdaResults + mGraceResults);
    QVERIFY(lSeen.practiceDetails.contains(QString::number(mAdaResults + mGraceResults)));
    QVERIFY(lSeen.patientListed);
    QCOMPARE(lSeen.rightRows, mAdaResults);
    QCOMPARE(lSeen.leftRows, mAdaResults);
    QVERIFY2(lSeen.patientDetails.contains(QStringLiteral("Ada Lovelace")), qPrintable(lSeen.patientDetails));
    // The timeline shows the estimates in the order right, then left, as step 3 read them.
    QCOMPARE(lSeen.estimates, mAdaEstimates);

    // The PDF, as its reader sees it.
    QCOMPARE(mOpened, QList<QUrl>{QUrl::fromLocalFile(lPdf)});
    QCOMPARE(FvPdf::pageCount(lPdf), 1);
    const QString lText = FvPdf::text(lPdf);
    // Only the heading before ":" is compared, because the dates follow it.
    QVERIFY2(lText.contains(ui("OperatorReportForm", "Report for All Operators: %1 to %2").section(QLatin1Char(':'), 0, 0)),
             qPrintable(lText));
    QVERIFY(lText.contains(QStringLiteral("Baker Eye Care")));
    // The label, then white space, then the count, then a word boundary. With 2 results, "Number
    // of Records: 2" matches but "Number of Records: 20" does not.
    QVERIFY2(lText.contains(QRegularExpression(QRegularExpression::escape(ui("OperatorReportForm", "Number of Records: ").trimmed())
                                               + QStringLiteral("\\s+") + QString::number(mAdaResults + mGraceResults) + QStringLiteral("\\b"))),
             qPrintable(lText));
    Camera::keep(QStringLiteral("5-practice-timeline.pdf"), lPdf);
}

// A manual backup is made; Alan is enrolled after it; the backup is restored. The audit trail then
// shows the day as the backup held it, plus the restore.
void TstPracticeDay::step6_backupRestoreAndTheAuditLog()
{
    QVERIFY(mWindow);
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;
    QWidget *lSearch = page(mWindow.get(), MainWindow::PatientSearchPage);
    QAction *lManageBackups = find<QAction>(mWindow.get(), QStringLiteral("actionManage_Backups"));
    const QString lOk = QStringLiteral("OK");

    // Backup Now works while the settings are locked.
    struct
    {
        QString location;
        bool restoreLocked = false;
        QString lastBefore;
        QString lastAfter;
    } lSeen;
    // The dialog opens locked, yet Backup Now still works. Restore stays disabled until the
    // password is given.
    lAnswerer.then([&](QWidget *aDialog) {
        Camera::snap(QStringLiteral("6-01-manage-backups"), aDialog);
        lSeen.location = text(aDialog, QStringLiteral("backupLocation"));
        lSeen.restoreLocked = !isEnabled(aDialog, QStringLiteral("restoreButton"));
        lSeen.lastBefore = text(aDialog, QStringLiteral("lastBackupDate"));
        // The success box opens inside the Backup Now click, so its answer is queued first.
        lAnswerer.then(pressAfterPicture(QStringLiteral("6-02-backed-up"), lOk));
        click(aDialog, QStringLiteral("backupNowButton"));
        // The last-backup text is read again after the backup, in the same dialog.
        lSeen.lastAfter = text(aDialog, QStringLiteral("lastBackupDate"));
        click(aDialog, QStringLiteral("cancelButton"));
    });
    lManageBackups->trigger();
    QVERIFY(answered(lAnswerer));
    // The second dialog seen is the success box; the first is Manage Backups itself.
    QCOMPARE(lAnswerer.seen().value(1).title, ui("BackupManager", "Database Backed Up Successfully"));
    QCOMPARE(lAnswerer.seen().value(1).icon, QMessageBox::Information);
    QVERIFY(lSeen.restoreLocked);
    QCOMPARE(lSeen.lastBefore, ui("BackupManagerForm", "There have been no backups.", "Appears on Backup Manager form"));
    // The last-backup text ends with the translated type in brackets, here "(Manual)".
    QVERIFY2(lSeen.lastAfter.endsWith(QLatin1Char('(') + ui("BackupManager", "Manual", "Type of the last backup on Backup Manager form")
                                      + QLatin1Char(')')),
             qPrintable(lSeen.lastAfter));
    // Native separators are turned into "/" so the path can be compared with the folder typed in
    // the wizard.
    const QString lFolder = QDir::fromNativeSeparators(lSeen.location);
    const QStringList lBackups = backupFiles(lFolder);
    QCOMPARE(lFolder, mBackupFolder);
    // Exactly one backup so far; it becomes the file restored below.
    QCOMPARE(lBackups.size(), 1);
    // The status line now tells of the last backup.
    QVERIFY(statusText(mWindow.get(), "lastBackupStatusText")
                .startsWith(ui("MainWindow", "Last Backup: %1").section(QStringLiteral("%1"), 0, 0)));

    // Alan is enrolled after the backup; the status bar says a backup is due again.
    QVERIFY(enrol(mWindow.get(), Alan));
    // From the add-patient page, the patient search is reached directly.
    QVERIFY(click(page(mWindow.get(), MainWindow::AddPatientPage), QStringLiteral("selectPatient")));
    // The surname left in the filter by openForTest is cleared, so all patients are counted.
    QVERIFY(type(lSearch, QStringLiteral("secondNameEdit"), QString()));
    // Three patients, Alan among them, before the restore.
    QTRY_COMPARE_WITH_TIMEOUT(text(lSearch, QStringLiteral("matchingPatientsLabel")), matchingCount(3), Bound);
    QVERIFY(click(lSearch, QStringLiteral("backToMainScreenButton")));
    // The status follows the model's notice of the new patient, which comes on its own thread.
    QTRY_VERIFY2_WITH_TIMEOUT(statusText(mWindow.get(), "lastBackupStatusText")
                                  .startsWith(ui("MainWindow", "Next Backup: %1").section(QStringLiteral("%1"), 0, 0)),
                              qPrintable(statusText(mWindow.get(), "lastBackupStatusText")), Bound);

    // The backup is restored: unlocked with the administrator password, without another
    // backup first.
    QString lQuestion;
    // Four dialogs follow one another inside this one: the password prompt, the restore question,
    // the file dialog and the success box. Their answers are queued in that order, each before the
    // click that opens it.
    lAnswerer.then([&](QWidget *aDialog) {
        unlockWithPassword(lAnswerer, aDialog, QStringLiteral("6-03-administrator-password"));
        Camera::snap(QStringLiteral("6-04-manage-backups-unlocked"), aDialog);
        lAnswerer.then([&](QWidget *aBox) {
            // The question's text is kept so it can be checked after the dialogs close.
            lQuestion = qobject_cast<QMessageBox *>(aBox)->text();
            pressAfterPicture(QStringLiteral("6-05-restore-question"),
                              ui("BackupManagerForm", "No, just restore", "Restore question"))(aBox);
        });
        lAnswerer.then([&](QWidget *aFiles) {
            Camera::snap(QStringLiteral("6-06-restore-file"), aFiles);
            // The whole path of the only backup is typed into the file name, then Return confirms
            // it.
            if (type(aFiles, QStringLiteral("fileNameEdit"), lFolder + QLatin1Char('/') + lBackups.first()))
                QTest::keyClick(find<QWidget>(aFiles, QStringLiteral("fileNameEdit")), Qt::Key_Return);
        });
        lAnswerer.then(pressAfterPicture(QStringLiteral("6-07-restored"), lOk));
        click(aDialog, QStringLiteral("restoreButton"));
        // Cancel closes Manage Backups once the restore is done.
        click(aDialog, QStringLiteral("cancelButton"));
    });
    lManageBackups->trigger();
    QVERIFY(answered(lAnswerer));
    QCOMPARE(lQuestion, ui("BackupManagerForm", "Warning: Data entered since the last backup will be lost.", "Restore question"));
    QCOMPARE(lAnswerer.seen().last().title, ui("BackupManagerForm", "Database Restored Successfully", "Restore question"));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());

    // Alan is gone; the operator of the restored day is still at the desk.
    QCOMPARE(statusText(mWindow.get(), "operatorNameLabel"), SecondOperator);
    QVERIFY(click(mWindow.get(), QStringLiteral("existingPatientButton")));
    QTRY_COMPARE_WITH_TIMEOUT(text(lSearch, QStringLiteral("matchingPatientsLabel")), matchingCount(2), Bound);
    // Alan was enrolled after the backup, so the restored day does not have him.
    QVERIFY(!columnTexts(lSearch, QStringLiteral("patientList"), 1).contains(Alan.family));
    Camera::snap(QStringLiteral("6-08-patients-after-restore"), mWindow.get());
    QVERIFY(click(lSearch, QStringLiteral("backToMainScreenButton")));

    // The audit log: the day's writes, newest first, each under the operator who made it. The
    // viewer is window-modal but does not block: it is read once it is up, then closed.
    QStringList lTrail;
    // The viewer's rows come asynchronously. If none arrive within the bound, nothing is read, and
    // the trail comparison fails.
    lAnswerer.then([&](QWidget *aViewer) {
        if (!QTest::qWaitFor([&]() { return rowCount(aViewer, QStringLiteral("tableView")) > 0; }, Bound))
            return;
        Camera::snap(QStringLiteral("6-09-audit-log"), aViewer);
        // The rows are read from last to first, so the trail runs from the oldest write to the
        // newest.
        for (int i = rowCount(aViewer, QStringLiteral("tableView")) - 1; i >= 0; --i) {
            const QStringList lRow = rowTexts(aViewer, QStringLiteral("tableView"), i);
            // The first two words of column 1 and the whole of column 3: an action named "Add
            // operator" followed by more words gives "Add operator | " and the operator's name.
            lTrail << lRow.value(1).section(QLatin1Char(' '), 0, 1) + QStringLiteral(" | ") + lRow.value(3);
        }
        // The viewer's only button closes it.
        click(aViewer, QStringLiteral("pushButton"));
    });
    find<QAction>(mWindow.get(), QStringLiteral("actionView_Audit_Log"))->trigger();
    QVERIFY(answered(lAnswerer));
    QCOMPARE(lAnswerer.seen().last().title, ui("AuditViewerDialog", "Audit Log", "Title of Audit Log Viewer"));
    // The day in the order it happened: the program's own operators, the practice, Ada with her
    // supplement, and Grace.
    QStringList lExpected{QStringLiteral("Add operator | System"), QStringLiteral("Add operator | Default Operator"),
                          QStringLiteral("Add practice | ") + FirstOperator, QStringLiteral("Add patient | ") + FirstOperator,
                          QStringLiteral("Add dosage | ") + FirstOperator, QStringLiteral("Add patient | ") + FirstOperator};
    // One entry per result of Ada's that was saved; the discarded retest left none.
    for (int i = 0; i < mAdaResults; ++i)
        lExpected << QStringLiteral("Save result | ") + FirstOperator;
    // Ben's addition comes after Ada's results and before Grace's.
    lExpected << QStringLiteral("Add operator | ") + FirstOperator;
    for (int i = 0; i < mGraceResults; ++i)
        lExpected << QStringLiteral("Save result | ") + SecondOperator;
    // The backup holds the trail as it was when it was made, so the trail goes on from there
    // with the restore.
    lExpected << QStringLiteral("Restore from | ") + SecondOperator;
    // Alan's enrolment is absent, because it came after the backup.
    QCOMPARE(lTrail, lExpected);
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
}

// After the audit log, so that its trail stays the day's: a patient whose name takes two
// lines on the reports is tested on both eyes, and her timeline is shown and saved.
void TstPracticeDay::step6b_aLongNameOnThePatientTimeline()
{
    // This step runs after the audit log, so its writes stay out of that comparison.
    QVERIFY(mWindow);
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;
    // The full name as the reports print it: given names, a space, then family names.
    const QString lName = Maria.given + QLatin1Char(' ') + Maria.family;
    // Enrolled and taken straight to the testing screen (the pages show her name cut short).
    QWidget *lAdd = page(mWindow.get(), MainWindow::AddPatientPage);
    QVERIFY(click(mWindow.get(), QStringLiteral("enrolPatientButton")));
    QVERIFY(enterPersonalDetails(lAdd, Maria));
    // Test Patient stores her and opens the testing screen. The page changes asynchronously, so it
    // is waited for.
    QVERIFY(click(lAdd, QStringLiteral("testPatientButton")));
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(mWindow.get()), int(MainWindow::TestingPage), Bound);
    deliver();
    QWidget *lTesting = page(mWindow.get(), MainWindow::TestingPage);
    // One central test per eye in standard mode, then saved; no counter tracks her results.
    QVERIFY(runTest(lTesting, QStringLiteral("testCentralButton")));
    QVERIFY(click(lTesting, QStringLiteral("switchEyeButton")));
    deliver();
    QVERIFY(runTest(lTesting, QStringLiteral("testCentralButton")));
    Camera::snap(QStringLiteral("6b-01-long-name-tested"), mWindow.get());
    QVERIFY(click(lTesting, QStringLiteral("saveDataButton")));
    deliver();
    QVERIFY(click(lTesting, QStringLiteral("backToHomeButton")));

    const QString lPdf = mReports.filePath(QStringLiteral("long-name-timeline.pdf"));
    mOpened.clear();
    bool lListed = false;
    int lRows = -1;
    QString lDetails;
    lAnswerer.then([&](QWidget *aDialog) {
        chooseTab(aDialog, QStringLiteral("tabWidget"), 1);
        auto *lPatients = find<QComboBox>(aDialog, QStringLiteral("patientComboBox"));
        // The first entry containing her family name is chosen; the combo box may show the name
        // cut short.
        for (int i = 0; lPatients && i < lPatients->count(); ++i)
            if (lPatients->itemText(i).contains(Maria.family))
                lListed = choose(aDialog, QStringLiteral("patientComboBox"), i);
        lRows = rowCount(aDialog, QStringLiteral("tableView"));
        lDetails = text(aDialog, QStringLiteral("detailsLabel"));
        Camera::snap(QStringLiteral("6b-02-reports-long-name-timeline"), aDialog);
        answerSaveDialog(lAnswerer, lPdf, QStringLiteral("6b-03-save-long-name-timeline"));
        click(aDialog, QStringLiteral("exportButton"));
        QTest::keyClick(aDialog, Qt::Key_Escape);
    });
    QVERIFY(click(mWindow.get(), QStringLiteral("viewReportsButton")));
    QVERIFY(answered(lAnswerer));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    QVERIFY(lListed);
    // Her single saved result gives one row on the right eye's table.
    QCOMPARE(lRows, 1);
    // The label holds HTML, so the name is compared in its escaped form.
    QVERIFY2(lDetails.contains(lName.toHtmlEscaped()), qPrintable(lDetails));

    // The summary's rules run between its texts: the name, over two lines, below the rule
    // under the heading and above the one under the counts.
    QCOMPARE(mOpened, QList<QUrl>{QUrl::fromLocalFile(lPdf)});
    // value(0) gives an empty page when the PDF has none, and the name check below then fails.
    const FvPdf::Page lPage = FvPdf::pages(lPdf).value(0);
    QStringList lWords;
    for (const FvPdf::Word &lWord : lPage.words)
        lWords << lWord.text;
    QVERIFY2(lWords.join(QLatin1Char(' ')).contains(lName), qPrintable(lWords.join(QLatin1Char(' '))));
    // Page 1 must carry exactly two horizontal rules: under the heading and under the counts.
    const QList<double> lRules = FvPdf::horizontalRules(lPdf, 1);
    QCOMPARE(lRules.size(), 2);
    // No word may be crossed by a rule, allowing 0.5 in the PDF's units.
    const QStringList lCrossed = FvPdf::crossedByRules(lPage, lRules, 0.5);
    QVERIFY2(lCrossed.isEmpty(), qPrintable(lCrossed.join(QStringLiteral(", "))));
    // Each word of the name must lie wholly between the two rules. Here, y grows downward, so rule
    // 0 is the upper one.
    for (const FvPdf::Word &lWord : lPage.words)
        if (lName.split(QLatin1Char(' ')).contains(lWord.text))
            QVERIFY2(lWord.box.top() > lRules.at(0) && lWord.box.bottom() < lRules.at(1), qPrintable(lWord.text));
    Camera::keep(QStringLiteral("6b-long-name-timeline.pdf"), lPdf);
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
}

// File > Exit makes only the close-down backup that the wizard switched on. A new window then
// stands for the next morning.
void TstPracticeDay::step7_closedWithABackup()
{
    QVERIFY(mWindow);
    DialogWatchdog lWatchdog;
    ModalBoxAnswerer lAnswerer;
    // The count before exit, so one more file can be expected.
    const int lBackupsBefore = backupFiles(mBackupFolder).size();

    // File > Exit: nothing is left unsaved, so the program only makes its close-down backup.
    find<QAction>(mWindow.get(), QStringLiteral("actionExit"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!mWindow->isVisible(), Bound);
    QCOMPARE(lAnswerer.seen().size(), 0);
    // Exactly one file more: the close-down backup.
    QCOMPARE(backupFiles(mBackupFolder).size(), lBackupsBefore + 1);
    // The closed window is destroyed before the next one is built.
    mWindow.reset();

    // The next morning: the desk asks who is working, and Manage Backups names last night's
    // backup as the close-down backup.
    QString lLastBackup;
    // On a later start the program asks which operator is working. If the choice or the button box
    // fails, the dialog is rejected so the start does not hang, and the checks below then fail.
    lAnswerer.then([](QWidget *aDialog) {
        Camera::snap(QStringLiteral("7-01-next-morning-operator"), aDialog);
        if (!choose(aDialog, QStringLiteral("comboBox"), FirstOperator)
            || !pressButtonBox(aDialog, QStringLiteral("buttonBox"), QDialogButtonBox::Ok))
            qobject_cast<QDialog *>(aDialog)->reject();
    });
    // The settings say the first configuration was made, so this start skips the wizard.
    mWindow.reset(new MainWindow);
    mWindow->show();
    QVERIFY(answered(lAnswerer));
    // The first dialog of this start must be the operator choice.
    QCOMPARE(lAnswerer.seen().value(0).className, QStringLiteral("SelectUserDialog"));
    QCOMPARE(statusText(mWindow.get(), "operatorNameLabel"), FirstOperator);
    lAnswerer.then([&](QWidget *aDialog) {
        lLastBackup = text(aDialog, QStringLiteral("lastBackupDate"));
        Camera::snap(QStringLiteral("7-02-last-backup-on-closedown"), aDialog);
        click(aDialog, QStringLiteral("cancelButton"));
    });
    find<QAction>(mWindow.get(), QStringLiteral("actionManage_Backups"))->trigger();
    QVERIFY(answered(lAnswerer));
    // The last backup is typed as the close-down one, in brackets after its date.
    QVERIFY2(lLastBackup.endsWith(QLatin1Char('(') + ui("BackupManager", "On Closedown", "Type of the last backup on Backup Manager form")
                                  + QLatin1Char(')')),
             qPrintable(lLastBackup));
    QVERIFY2(lAnswerer.unexpected() == 0, seenDialogs(lAnswerer).constData());
    QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
}

int main(int argc, char *argv[])
{
    // The walk runs in the program's own set-up, and finishApplication() takes it down after the
    // last step.
    return PracticeDay::exec<TstPracticeDay>(argc, argv);
}

#include "tst_practice_day.moc"
