/*
 * Drives the backup settings form, the configuration wizard's backup page and the Manage Backups
 * dialog through their widgets, found by object name, and checks texts, error looks, enabled
 * states and what reaches the BackupManager. init gives each test fresh settings, a model fixture,
 * a temporary backup folder and an environment object whose clock stands at 10:00 and whose fields
 * set dump, restore, change and disk results; cleanup drops them in reverse. A ModalBoxAnswerer is
 * armed before each click that opens message boxes or file dialogs, answers them in the queued
 * order and records their titles, texts and icons. ProgramLook, squeezedLabels and PaintCounter
 * serve the layout, language and painting tests.
 */
#include "fake_backup_environment.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "application_resources.h"
#include "shell_test_support.h"
#include "style_sheet.h"
#include "table_lock.h"

#include "administration/config_wizard.h"
#include "backup/backup_manager.h"
#include "backup/backup_manager_dialog.h"
#include "backup/backup_manager_form.h"
#include "backup/backup_manager_page.h"
#include "display/display_helpers.h"
#include "display/file_dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QTranslator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeEdit>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace {

// Password the dialogs are built from, mostly through PasswordHash::hash; tests type it in plain
// to unlock, and a copy differing only in case must not unlock.
const char *const AdminPassword = "letmein";

// Builds a time in one fixed month and year, so a test varies only day, hour and minute; at(7, 10,
// 0) is the clock init sets, and every expected next-backup text is worked out from it.
QDateTime at(int aDay, int aHour, int aMinute)
{
    return QDateTime(QDate(2025, 3, aDay), QTime(aHour, aMinute));
}

// Finds a descendant by object name; findChild returns null when no child of type T has that name,
// and the helpers below use the result unchecked, so every name passed must exist with that type.
template <class T = QWidget>
T *child(QWidget *aParent, const char *aName)
{
    return aParent->findChild<T *>(QLatin1String(aName));
}

// The named child must be a QLabel: findChild<QLabel *> casts with qobject_cast and gives null for
// any other widget type.
QString text(QWidget *aParent, const char *aName)
{
    return child<QLabel>(aParent, aName)->text();
}

// Reads the dynamic "inerror" property the form sets on widgets it shows as errors; a widget never
// given it reads an invalid QVariant, whose toBool() is false, so it counts as not in error.
bool inError(QWidget *aParent, const char *aName)
{
    return child(aParent, aName)->property("inerror").toBool();
}

// The program's look for as long as it lives: its style sheet and, for "de", its own and the
// toolkit's German.
class ProgramLook
{
public:
    // Only "de" loads and installs translators; mReady is true only if both files load, and the &&
    // skips the toolkit file once the program's file fails. Other languages install nothing and
    // stay ready.
    explicit ProgramLook(const QString &aLanguage)
    {
        if (aLanguage == QLatin1String("de")) {
            mReady = mProgram.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES))
                     && mToolkit.load(QStringLiteral("qtbase_de"), QStringLiteral(FV_LANGUAGES));
            QCoreApplication::installTranslator(&mProgram);
            QCoreApplication::installTranslator(&mToolkit);
        }
        // The style sheet is set for every language, so layout tests measure the widgets as the
        // program styles them, until the destructor clears it.
        qApp->setStyleSheet(StyleSheet::read());
    }
    // Undoes the constructor in reverse order; removing a translator that was never installed, as
    // for English, makes removeTranslator return false and change nothing.
    ~ProgramLook()
    {
        qApp->setStyleSheet(QString());
        QCoreApplication::removeTranslator(&mToolkit);
        QCoreApplication::removeTranslator(&mProgram);
    }
    // Not copyable: each destructor clears the application's style sheet and removes translators,
    // which must happen once, when the single owner ends.
    ProgramLook(const ProgramLook &) = delete;
    ProgramLook &operator=(const ProgramLook &) = delete;

    // False when German was asked for and a translation file failed to load; tests check it first,
    // so a German layout is never measured in English by accident.
    bool isReady() const { return mReady; }

private:
    QTranslator mProgram;
    QTranslator mToolkit;
    // Starts true so a language that loads no files counts as ready.
    bool mReady = true;
};

// The word-wrapped labels shown below the height their text takes at their width: lines lost.
QStringList squeezedLabels(QWidget *aWindow)
{
    QStringList lNames;
    // heightForWidth gives the height the wrapped text needs at the label's current width; a
    // visible wrapping label lower than that cuts lines, and its object name goes into the list so
    // a failure names it.
    for (QLabel *lLabel : aWindow->findChildren<QLabel *>()) {
        if (lLabel->wordWrap() && lLabel->isVisible() && lLabel->height() < lLabel->heightForWidth(lLabel->width()))
            lNames << lLabel->objectName();
    }
    return lNames;
}

// Chooses a file or folder in a file dialog; an empty path cancels it.
ModalBoxAnswerer::Action choose(const QString &aPath)
{
    // The action gets the open dialog as a QWidget and treats it as a QFileDialog; the path is
    // captured by value so it outlives the call to choose.
    return [aPath](QWidget *aDialog) {
        auto *lDialog = static_cast<QFileDialog *>(aDialog);
        if (aPath.isEmpty()) {
            lDialog->reject();
            return;
        }
        // Typed in full, as a user may: the dialog's view of the folder loads later.
        auto *lName = lDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Without that field the dialog is rejected, so the test sees a cancel instead of using a
        // null pointer.
        if (lName == nullptr) {
            lDialog->reject();
            return;
        }
        lName->setText(aPath);
        static_cast<QDialog *>(lDialog)->accept();

    };
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    // Installs itself as the widget's event filter, so every event for the widget passes
    // eventFilter first; the int it counts into belongs to the caller and must outlive the
    // counter.
    PaintCounter(QWidget *aWidget, int &aCount)
        : mCount(aCount)
    {
        aWidget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *aEvent) override
    {
        if (aEvent->type() == QEvent::Paint)
            ++mCount;
        // Always false, so the paint still reaches the widget; the counter only observes.
        return false;
    }

private:
    // The caller's own int, read by the busy test's timer to see whether a repaint it asked for
    // has arrived.
    int &mCount;
};

} // namespace

// The backup settings form, the wizard page and the Manage Backups dialog.
class TstBackupManagerForm : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init for every test function and data row, and reset in cleanup in the opposite
    // order.
    std::unique_ptr<ModelFixture> mFixture;
    std::unique_ptr<QTemporaryDir> mFolder;
    // Tests set its fields before or after building the manager, and read back the files it
    // records as backed up or restored.
    std::unique_ptr<FakeBackupEnvironment> mEnvironment;

    // Each manager works in the test's temporary folder with an operator name set. Tests declare
    // it before the forms built on it, so locals, destroyed in reverse, end the forms first.
    std::unique_ptr<BackupManager> manager()
    {
        std::unique_ptr<BackupManager> lManager(new BackupManager);
        lManager->backupDirectory = mFolder->path();
        lManager->setCurrentOperatorName("Ann");
        return lManager;
    }

private slots:
    void init()
    {
        // Settings are cleared first, so everything starts from defaults unless a test writes
        // QSettings before calling manager(), as theStoredScheduleIsShown does.
        FvShellTest::clearSettings();
        mFixture.reset(new ModelFixture(QStringLiteral("backupform")));
        // A failure in init stops the test function before it runs.
        QVERIFY(mFixture->isReady());
        mFolder.reset(new QTemporaryDir);
        mEnvironment.reset(new FakeBackupEnvironment);
        // 10:00 is before the default 16:00 backup time, so a daily schedule's next backup falls
        // later the same day, as statusTexts and scheduleControls expect.
        mEnvironment->clock = at(7, 10, 0);
    }

    void cleanup()
    {
        mEnvironment.reset();
        mFolder.reset();
        mFixture.reset();
        // Catches a form that set an override cursor for a backup or restore and never took it
        // back.
        QVERIFY(!QApplication::overrideCursor());
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("resultInError");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("lastInError");
        // The date the form shows for at(7, 9, 30), half an hour before the clock; type -1 marks
        // rows that set no date, so the form reports no backups.
        const QString lWhen = "Fri 07/03/2025 09:30";
        QTest::newRow("never") << 0 << -1 << "" << false << "There have been no backups." << true;
        QTest::newRow("succeeded, manual") << 0 << 1 << "The last backup was successful." << false << lWhen + " (Manual)" << false;
        QTest::newRow("succeeded, scheduled") << 0 << 2 << "The last backup was successful." << false << lWhen + " (Scheduled)" << false;
        QTest::newRow("succeeded, close-down") << 0 << 3 << "The last backup was successful." << false << lWhen + " (On Closedown)" << false;
        // Types 1 to 3 name a kind of backup; any other type shows "(None)".
        QTest::newRow("succeeded, other type") << 0 << 9 << "The last backup was successful." << false << lWhen + " (None)" << false;
        QTest::newRow("folder missing") << 1 << 1
                                        << "The last backup failed. The backup location did not exist.\nPlease select another existing writeable folder."
                                        << true << lWhen + " (Manual)" << false;
        QTest::newRow("folder full") << 5 << 1
                                     << "The last backup failed. The backup location did not have enough disk space.\nPlease select another existing writeable folder."
                                     << true << lWhen + " (Manual)" << false;
        QTest::newRow("dump failed") << 3 << 1 << "The last backup failed." << true << lWhen + " (Manual)" << false;
        // A status set without a date: both the failure and the missing date are shown as errors.
        QTest::newRow("not writeable") << 2 << -1 << "The last backup failed." << true << "There have been no backups." << true;
    }
    void statusTexts()
    {
        QFETCH(int, status);
        QFETCH(int, type);
        QFETCH(QString, result);
        QFETCH(bool, resultInError);
        QFETCH(QString, last);
        QFETCH(bool, lastInError);
        auto lManager = manager();
        lManager->lastBackupStatus = status;
        // Only rows with a type give the manager a date and type; otherwise its defaults stand.
        if (type >= 0) {
            lManager->lastBackupDate = at(7, 9, 30);
            lManager->lastBackupType = type;
        }
        BackupManagerForm lForm(lManager.get(), false);
        QCOMPARE(text(&lForm, "lastScheduledBackupResult"), result);
        QCOMPARE(inError(&lForm, "lastScheduledBackupResult"), resultInError);
        QCOMPARE(text(&lForm, "lastBackupDate"), last);
        QCOMPARE(inError(&lForm, "lastBackupDate"), lastInError);
        // The next backup is at 16:00 the same day because the clock is at 10:00; the clock text
        // carries seconds.
        QCOMPARE(text(&lForm, "nextBackupDate"), QStringLiteral("Fri 07/03/2025 16:00"));
        QCOMPARE(text(&lForm, "timeNow"), QStringLiteral("Fri 07/03/2025 10:00:00"));
    }

    void locations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("valid");
        // "<folder>" becomes the temporary folder's path, and a "#readonly" or "#full" suffix
        // tells the test how to set up the environment before typing.
        QTest::newRow("usable") << "<folder>" << "" << true;
        QTest::newRow("empty") << "" << "The backup location cannot be empty. Please specify a directory." << false;
        QTest::newRow("missing") << "<folder>/gone"
                                 << "Warning: The backup location is currently inaccessible. Please ensure that it is "
                                    "available when the backup is performed."
                                 << false;
        // A system folder gets its own refusal text.
        QTest::newRow("reserved") << "/usr/lib"
                                  << "The selected folder contains installed programs or database information and "
                                     "cannot be used for backup. Please choose another folder."
                                  << false;
        QTest::newRow("read-only") << "<folder>#readonly"
                                   << "Warning: The backup location cannot be written to. Please ensure that it is "
                                      "writeable when the backup is performed."
                                   << false;
        QTest::newRow("full") << "<folder>#full"
                              << "The backup location did not have enough disk space.\nPlease select another existing "
                                 "writeable folder."
                              << false;
    }
    // Typed into the wizard's page: the warning, Backup Now, the field's error look and
    // whether the wizard may go on follow at every key, and the folder reaches the manager.
    void locations()
    {
        QFETCH(QString, location);
        QFETCH(QString, warning);
        QFETCH(bool, valid);
        location.replace("<folder>", mFolder->path());
        // section('#', 0, 0) keeps what precedes the first '#', so "<path>#full" types just
        // "<path>"; a row without '#' keeps the whole string.
        const QString lFolder = location.section('#', 0, 0);
        if (location.endsWith("#readonly"))
            mEnvironment->readOnlyFolders << lFolder;
        if (location.endsWith("#full"))
            mEnvironment->freeSpace = 0;
        auto lManager = manager();
        // Emptied so the page starts incomplete and every character typed is a fresh edit.
        lManager->backupDirectory.clear();
        BackupManagerPage lPage(lManager.get());
        QVERIFY(!lPage.isComplete());
        // Made after the first isComplete check so only the typing is counted.
        QSignalSpy lCompleteChanged(&lPage, SIGNAL(completeChanged()));
        auto *lEditor = child<QLineEdit>(&lPage, "backupLocation");
        QTest::keyClicks(lEditor, lFolder);
        // At least one completeChanged per character typed, so the page re-evaluates at each
        // keystroke, not only when the field loses focus.
        QVERIFY(lCompleteChanged.size() >= lFolder.size());
        // The folder reaches the manager while typing, with no validatePage call.
        QCOMPARE(lManager->backupDirectory, lFolder);
        QCOMPARE(text(&lPage, "warningError"), warning);
        QCOMPARE(lPage.isComplete(), valid);
        QCOMPARE(child(&lPage, "backupNowButton")->isEnabled(), valid);
        QCOMPARE(lEditor->property("inerror").toBool(), !valid);
    }

    void thePageAppliesTheSchedule()
    {
        auto lManager = manager();
        BackupManagerPage lPage(lManager.get());
        QCOMPARE(lPage.form()->width(), 522);
        // The wizard layout test finds the form on the page by this object name.
        QCOMPARE(lPage.form()->objectName(), QStringLiteral("centralWidget"));
        QVERIFY(lPage.isComplete());
        // Weekly plus day 3 on top of the default day 1 gives the set {1, 3} checked below.
        child<QRadioButton>(&lPage, "everyWeekButton")->click();
        child<QCheckBox>(&lPage, "day3CheckBox")->click();
        child<QTimeEdit>(&lPage, "scheduledTimeEditor")->setTime(QTime(18, 30));
        child<QCheckBox>(&lPage, "onClosedownCheckBox")->setChecked(true);
        // Still daily: the controls change only the form's own schedule until the page is
        // validated.
        QCOMPARE(lManager->schedule.frequency, int(BackupSchedule::Daily));
        QSignalSpy lChanged(lManager.get(), SIGNAL(signal_BackupSettingsChanged()));
        // Validating applies the form's schedule to the manager and emits
        // signal_BackupSettingsChanged once.
        QVERIFY(lPage.validatePage());
        QCOMPARE(lChanged.size(), 1);
        QCOMPARE(lManager->schedule.frequency, int(BackupSchedule::Weekly));
        QCOMPARE(lManager->schedule.daysOfWeek, (QSet<int>{1, 3}));
        QCOMPARE(lManager->schedule.scheduleTime, QTime(18, 30));
        QVERIFY(lManager->schedule.backupOnClosedown);
        // Monday 10 March is the first Monday or Wednesday after Friday the 7th.
        QCOMPARE(lManager->schedule.nextScheduledBackup, at(10, 18, 30));
        // The manager's single-shot timer is armed for the new next backup.
        QVERIFY(lManager->oneShotTimer->isActive());
    }

    void scheduleControls_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("timeShown");
        QTest::addColumn<bool>("daysShown");
        QTest::addColumn<bool>("dayOfMonthShown");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("warning");
        const QString lChanges = "There have been changes to the database since the last backup.";
        // From the Friday clock at 10:00: daily gives the same day at 16:00, weekly with the
        // default day 1 the next Monday, monthly with the default day 1 the first of the next
        // month, since this month's first has passed.
        QTest::newRow("every day") << "everyDayButton" << true << false << false << "Fri 07/03/2025 16:00" << lChanges;
        QTest::newRow("every week") << "everyWeekButton" << true << true << false << "Mon 10/03/2025 16:00" << lChanges;
        QTest::newRow("every month") << "everyMonthButton" << true << false << true << "Tue 01/04/2025 16:00" << lChanges;
        QTest::newRow("never") << "doNotBackupButton" << false << false << false << "No schedule set"
                               << "Warning: No regular backup has been scheduled. If your hard disk fails, you risk losing all your data.";
    }
    void scheduleControls()
    {
        // With dirtyResult 0 the warning reports changes since the last backup, the text the three
        // scheduling rows expect.
        mEnvironment->dirtyResult = 0;
        QFETCH(QString, button);
        QFETCH(bool, timeShown);
        QFETCH(bool, daysShown);
        QFETCH(bool, dayOfMonthShown);
        QFETCH(QString, next);
        QFETCH(QString, warning);
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        // Shown, since on a hidden window every child's isVisible is false whatever its own state.
        lForm.show();
        child<QRadioButton>(&lForm, button.toLatin1())->click();
        QCOMPARE(child(&lForm, "scheduledTimeEditor")->isVisible(), timeShown);
        QCOMPARE(child(&lForm, "atLabel")->isVisible(), timeShown);
        QCOMPARE(child(&lForm, "day1CheckBox")->isVisible(), daysShown);
        QCOMPARE(child(&lForm, "onLabel")->isVisible(), daysShown);
        QCOMPARE(child(&lForm, "dayOfMonthSpinBox")->isVisible(), dayOfMonthShown);
        // The day boxes are disabled as well as hidden when weekly is not chosen.
        QCOMPARE(child(&lForm, "day7CheckBox")->isEnabled(), daysShown);
        QCOMPARE(text(&lForm, "nextBackupDate"), next);
        // The next-backup text is in error exactly when no time is shown, which is the Do Not
        // Backup row.
        QCOMPARE(inError(&lForm, "nextBackupDate"), !timeShown);
        QCOMPARE(text(&lForm, "backupWarningText"), warning);
        // The warning is styled as an error for the change notice as well as for the no-schedule
        // warning.
        QVERIFY(inError(&lForm, "backupWarningText"));
        // Nothing reaches the manager before the settings are applied.
        QCOMPARE(lManager->schedule.frequency, int(BackupSchedule::Daily));
    }

    void aWeekWithoutDaysHasNoNextBackup()
    {
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        child<QRadioButton>(&lForm, "everyWeekButton")->click();
        // Unchecking day 1, the only default day, leaves no day; the form then shows "Unknown" in
        // error rather than picking one.
        child<QCheckBox>(&lForm, "day1CheckBox")->click();
        QCOMPARE(lForm.schedule.daysOfWeek, QSet<int>{});
        QCOMPARE(text(&lForm, "nextBackupDate"), QStringLiteral("Unknown"));
        QVERIFY(inError(&lForm, "nextBackupDate"));
    }

    void aDayOfMonthOutsideTheMonthBecomesTheFirst_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("day");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("40") << 40 << 1;
        QTest::newRow("31") << 31 << 31;
    }
    void aDayOfMonthOutsideTheMonthBecomesTheFirst()
    {
        QFETCH(int, value);
        QFETCH(int, day);
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        // Calls the auto-connected slot by name through the meta-object, reaching values the spin
        // box would not let a user enter; invokeMethod returns false if no such slot exists. 0 and
        // 40 fall back to 1, and 31 is kept.
        QVERIFY(QMetaObject::invokeMethod(&lForm, "on_dayOfMonthSpinBox_valueChanged", Q_ARG(int, value)));
        QCOMPARE(lForm.schedule.dayOfMonth, day);
    }

    void theStoredScheduleIsShown()
    {
        QSettings lSettings;
        // Written before anything is built so the stored values are what the form shows; frequency
        // 3 selects the monthly button.
        lSettings.setValue("backupFrequency", 3);
        lSettings.setValue("backupDayOfMonth", 23);
        // One digit per checked weekday: "25" checks days 2 and 5.
        lSettings.setValue("backupDaysOfWeek", "25");
        lSettings.setValue("backupScheduleTime", QTime(7, 45));
        lSettings.setValue("backupOnClosedown", false);
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), true);
        QVERIFY(child<QRadioButton>(&lForm, "everyMonthButton")->isChecked());
        QCOMPARE(child<QSpinBox>(&lForm, "dayOfMonthSpinBox")->value(), 23);
        QCOMPARE(child<QTimeEdit>(&lForm, "scheduledTimeEditor")->time(), QTime(7, 45));
        QVERIFY(!child<QCheckBox>(&lForm, "onClosedownCheckBox")->isChecked());
        QVERIFY(child<QCheckBox>(&lForm, "day2CheckBox")->isChecked());
        QVERIFY(child<QCheckBox>(&lForm, "day5CheckBox")->isChecked());
        QVERIFY(!child<QCheckBox>(&lForm, "day1CheckBox")->isChecked());
        QCOMPARE(child<QLineEdit>(&lForm, "backupLocation")->text(), mFolder->path());
        QCOMPARE(lForm.schedule.daysOfWeek, (QSet<int>{2, 5}));
        // Monthly on day 23 at 07:45, with the clock on day 7 at 10:00: the 23rd of the same month
        // is still ahead.
        QCOMPARE(text(&lForm, "nextBackupDate"), QStringLiteral("Sun 23/03/2025 07:45"));
    }

    // Locked: only Backup Now works. The right password unlocks the rest and OK; a wrong one
    // or a cancelled prompt leaves the dialog as it was.
    void theDialogOpensLocked_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("right password") << AdminPassword << true;
        QTest::newRow("wrong password") << "LetMeIn" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void theDialogOpensLocked()
    {
        QFETCH(QString, password);
        QFETCH(bool, unlocked);
        auto lManager = manager();
        // The dialog is given only a hash; typing the plain password unlocks it.
        BackupManagerDialog lDialog(lManager.get(), PasswordHash::hash(QString::fromLatin1(AdminPassword)));
        QCOMPARE(lDialog.objectName(), QStringLiteral("BackupManagerDialog"));
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Manage Backups"));
        // The controls that change settings or restore; Backup Now and Unlock stay usable while
        // locked.
        const char *const lLocked[] = {"backupLocation", "locationBrowserButton", "restoreButton", "onClosedownCheckBox",
                                       "doNotBackupButton", "everyDayButton", "everyWeekButton", "everyMonthButton",
                                       "scheduledTimeEditor"};
        for (const char *lName : lLocked)
            QVERIFY2(!child(&lDialog, lName)->isEnabled(), lName);
        QVERIFY(child(&lDialog, "backupNowButton")->isEnabled());
        QVERIFY(!child(&lDialog, "okButton")->isEnabled());
        QVERIFY(child(&lDialog, "unlockButton")->isEnabled());

        // Armed before the click because the password prompt is modal and the click returns only
        // after it has been answered.
        ModalBoxAnswerer lAnswerer;
        if (password.isEmpty())
            lAnswerer.reject();
        else
            lAnswerer.typePassword(password);
        child<QPushButton>(&lDialog, "unlockButton")->click();
        // No box came that the answerer was not ready for, and no answer it was given stayed
        // unused.
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(lAnswerer.pending(), 0);
        for (const char *lName : lLocked)
            QCOMPARE(child(&lDialog, lName)->isEnabled(), unlocked);
        QCOMPARE(child(&lDialog, "okButton")->isEnabled(), unlocked);
        // Once unlocked, Unlock is disabled so the prompt cannot be asked again.
        QCOMPARE(child(&lDialog, "unlockButton")->isEnabled(), !unlocked);
    }

    void backupNowWorksWhileLocked()
    {
        auto lManager = manager();
        BackupManagerDialog lDialog(lManager.get(), PasswordHash::hash(QString::fromLatin1(AdminPassword)));
        ModalBoxAnswerer lAnswerer;
        // Answers the success box that Backup Now opens even in the locked dialog.
        lAnswerer.accept();
        child<QPushButton>(&lDialog, "backupNowButton")->click();
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Database Backed Up Successfully"});
        QCOMPARE(lAnswerer.seen().value(0).icon, QMessageBox::Information);
        // A backup file was written where lastBackupFile points, and it has content.
        QVERIFY(QFileInfo(lManager->lastBackupFile).size() > 0);
        QCOMPARE(text(&lDialog, "lastScheduledBackupResult"), QStringLiteral("The last backup was successful."));
        // Right after the backup the warning says there is nothing new to back up.
        QCOMPARE(text(&lDialog, "backupWarningText"), QStringLiteral("There are currently no changes to the database to be backed up."));
    }

    void backupNowReportsAFailure_data()
    {
        QTest::addColumn<int>("dumpResult");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("result");
        // The first value the environment returns for a backup; each row fixes the box title and
        // the form's result text.
        QTest::newRow("dump failed") << 1 << "Database could not be backed up" << "The last backup failed.";
        QTest::newRow("full") << 5 << "The backup location is full"
                              << "The last backup failed. The backup location did not have enough disk space.\nPlease select another existing writeable folder.";
        // The model keeps the whole file: the form names it.
        QTest::newRow("record not confirmed") << int(Veskar::ErrorCodes::Unconfirmed) << "Backup could not be confirmed"
                                              << "File kept: <file>\nThe last backup could not be confirmed.";
        // Refused by the database, not failed in the installation: the form says why.
        QTest::newRow("record held at another desk")
            << int(Veskar::ErrorCodes::InUse) << "Database could not be backed up"
            << "The last backup failed. The record is in use at another desk; try again";
        QTest::newRow("database newer") << int(Veskar::ErrorCodes::DatabaseNewer) << "Database could not be backed up"
                                        << "The last backup failed. This database was updated by a newer version of the "
                                           "program; close the program and update it.";
    }
    void backupNowReportsAFailure()
    {
        QFETCH(int, dumpResult);
        QFETCH(QString, title);
        QFETCH(QString, result);
        // One queued result, for the one backup this test makes.
        mEnvironment->backupResults = {dumpResult};
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), true);
        ModalBoxAnswerer lAnswerer;
        lAnswerer.accept();
        child<QPushButton>(&lForm, "backupNowButton")->click();
        QCOMPARE(lAnswerer.seenTitles(), QStringList{title});
        QCOMPARE(lAnswerer.seen().value(0).icon, QMessageBox::Critical);
        QCOMPARE(mEnvironment->files.size(), 1);
        const QString lFile = mEnvironment->files.first();
        QCOMPARE(text(&lForm, "lastScheduledBackupResult"), result.replace("<file>", lFile));
        QVERIFY(inError(&lForm, "lastScheduledBackupResult"));
        // Only the unconfirmed row names the kept file in the box's text as well.
        QCOMPARE(lAnswerer.seen().value(0).text.contains(lFile), dumpResult == int(Veskar::ErrorCodes::Unconfirmed));
    }

    void okAppliesAndCancelKeepsTheSchedule_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void okAppliesAndCancelKeepsTheSchedule()
    {
        QFETCH(bool, ok);
        QTemporaryDir lOther;
        auto lManager = manager();
        BackupManagerDialog lDialog(lManager.get(), PasswordHash::hash(QString::fromLatin1(AdminPassword)));
        ModalBoxAnswerer lAnswerer;
        // The prompt opened by Unlock is answered with the right password before anything is
        // edited.
        lAnswerer.typePassword(AdminPassword);
        child<QPushButton>(&lDialog, "unlockButton")->click();
        auto *lLocation = child<QLineEdit>(&lDialog, "backupLocation");
        // Everything is selected first so the typed path replaces the folder instead of being
        // appended to it.
        lLocation->selectAll();
        QTest::keyClicks(lLocation, lOther.path());
        child<QRadioButton>(&lDialog, "everyMonthButton")->click();
        child<QCheckBox>(&lDialog, "onClosedownCheckBox")->setChecked(true);
        child<QPushButton>(&lDialog, ok ? "okButton" : "cancelButton")->click();
        QCOMPARE(lDialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // The folder reached the manager as it was typed.
        QCOMPARE(lManager->backupDirectory, lOther.path());
        // Cancel keeps daily, whose next backup is 16:00 the same day; OK gives monthly on the
        // default day 1, whose next backup is the first of the following month at 16:00.
        QCOMPARE(lManager->schedule.frequency, ok ? int(BackupSchedule::Monthly) : int(BackupSchedule::Daily));
        QCOMPARE(lManager->schedule.backupOnClosedown, ok);
        QCOMPARE(lManager->schedule.nextScheduledBackup, ok ? at(1, 16, 0).addMonths(1) : at(7, 16, 0));
    }

    // What happened to the backups while the dialog was open is not undone by OK: a missed
    // backup made up with Backup Now stays made up, and a backup that fell due meanwhile (the
    // scheduler is paused) still runs.
    void okHandsBackOnlyTheChoicesMade()
    {
        mEnvironment->dirtyResult = 0;
        // Stored next backup a day before the clock, so the manager built after it finds a backup
        // missed.
        QSettings().setValue("nextScheduledBackup", at(6, 16, 0));
        auto lManager = manager();
        QVERIFY(lManager->schedule.missedBackup);
        BackupManagerDialog lDialog(lManager.get(), PasswordHash::hash(QString::fromLatin1(AdminPassword)));
        ModalBoxAnswerer lAnswerer;
        lAnswerer.typePassword(AdminPassword);
        // Two answers in order: the password prompt, then Backup Now's success box.
        lAnswerer.accept();
        child<QPushButton>(&lDialog, "unlockButton")->click();
        child<QPushButton>(&lDialog, "backupNowButton")->click();
        QCOMPARE(lAnswerer.pending(), 0);
        QVERIFY(!lManager->schedule.missedBackup);
        // Time passes; today's 16:00 backup falls due while the dialog is open.
        mEnvironment->clock = at(7, 16, 30);
        // Called directly so the form recomputes its next-backup text for the moved clock.
        lDialog.form()->slot_UpdateNextBackup();
        child<QCheckBox>(&lDialog, "onClosedownCheckBox")->setChecked(true);
        child<QPushButton>(&lDialog, "okButton")->click();
        QVERIFY(!lManager->schedule.missedBackup);
        QVERIFY(lManager->schedule.backupOnClosedown);
        // OK keeps the next backup at today's 16:00, already past at 16:30, instead of moving it
        // to tomorrow.
        QCOMPARE(lManager->schedule.nextScheduledBackup, at(7, 16, 0));
        const int lDumps = mEnvironment->files.size();
        // Starting the scheduler runs the due backup at once: one more file, and the next backup
        // moves to the following day at 16:00.
        lManager->startScheduler();
        QCOMPARE(mEnvironment->files.size(), lDumps + 1);
        QCOMPARE(lManager->schedule.nextScheduledBackup, at(8, 16, 0));
    }

    void browse()
    {
        QTemporaryDir lParent;
        // A name with a space and capitals, so the test sees the folder kept exactly as chosen.
        const QString lChosen = lParent.filePath("Practice Backups");
        QVERIFY(QDir().mkpath(lChosen));
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        QSignalSpy lContents(&lForm, SIGNAL(signal_ContentsChanged()));
        ModalBoxAnswerer lAnswerer;
        // Two file dialog answers for two clicks: the first chooses the folder, the second
        // cancels.
        lAnswerer.then(choose(lChosen));
        lAnswerer.then(choose(QString()));
        child<QPushButton>(&lForm, "locationBrowserButton")->click();
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Specify Backup Location"});
        // Folder names keep their case where the file system tells cases apart.
        QCOMPARE(child<QLineEdit>(&lForm, "backupLocation")->text(), lChosen);
        QCOMPARE(lManager->backupDirectory, lChosen);
        // signal_ContentsChanged came once, for the chosen folder.
        QCOMPARE(lContents.size(), 1);
        // Cancelled: nothing changes.
        child<QPushButton>(&lForm, "locationBrowserButton")->click();
        QCOMPARE(lManager->backupDirectory, lChosen);
        QCOMPARE(lContents.size(), 1);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void restoreBranches_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("dumpResult");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<int>("restores");
        // dialogs is the exact order of box titles; restores counts files the environment
        // restored. With no changes the first box has a different text.
        QTest::newRow("cancel") << true << "Cancel" << 0 << QStringList{"Database Restore"} << 0;
        QTest::newRow("just restore, no file") << false << "No, just restore" << 0
                                               << QStringList{"Database Restore", "Select File to Restore"} << 0;
        QTest::newRow("just restore") << true << "No, just restore" << 0
                                      << QStringList{"Database Restore", "Select File to Restore", "Database Restored Successfully"} << 1;
        QTest::newRow("backup first") << true << "Yes (Recommended)" << 0
                                      << QStringList{"Database Restore", "Database Backed Up Successfully",
                                                     "Select File to Restore", "Database Restored Successfully"}
                                      << 1;
        QTest::newRow("backup first fails") << true << "Yes (Recommended)" << 1
                                            << QStringList{"Database Restore", "Database could not be backed up"} << 0;
    }
    void restoreBranches()
    {
        QFETCH(bool, changed);
        QFETCH(QString, answer);
        QFETCH(int, dumpResult);
        QFETCH(QStringList, dialogs);
        QFETCH(int, restores);
        mEnvironment->dirtyResult = 0;
        mEnvironment->changed = changed;
        mEnvironment->backupResults = {dumpResult};
        mEnvironment->restoreResult = 0;
        const QString lFile = mFolder->filePath("FerovanII_2025_03_01_16_00_00.backup");
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText(answer);
        // Index 0 is answered by button text. A later file dialog chooses the backup only when
        // another box follows it, else it cancels; other boxes are accepted. In "just restore, no
        // file" the file dialog is last, so it is cancelled and nothing is restored.
        for (int i = 1; i < dialogs.size(); ++i) {
            if (dialogs[i] == "Select File to Restore")
                lAnswerer.then(choose(dialogs.size() > i + 1 ? lFile : QString()));
            else
                lAnswerer.accept();
        }
        // The backup file only has to exist; it is created empty after the answers are queued and
        // before the click.
        QFile lBackup(lFile);
        QVERIFY(lBackup.open(QIODevice::WriteOnly));
        lBackup.close();
        child<QPushButton>(&lForm, "restoreButton")->click();
        QCOMPARE(lAnswerer.seenTitles(), dialogs);
        QCOMPARE(lAnswerer.unexpected(), 0);
        // The first box's text depends on whether the environment reports changes since the last
        // backup.
        QCOMPARE(lAnswerer.seen().value(0).text, changed ? QStringLiteral("Warning: Data entered since the last backup will be lost.")
                                                         : QStringLiteral("The current operator and patient data is about to be replaced."));
        QCOMPARE(mEnvironment->restoredFiles.size(), restores);
        if (restores > 0)
            QCOMPARE(mEnvironment->restoredFiles.value(0), lFile);
        // Only the Yes answer makes a backup before restoring, also when that backup fails.
        QCOMPARE(mEnvironment->files.size(), answer.startsWith("Yes") ? 1 : 0);
    }

    // Through the form against the database: the patient added after the backup is gone.
    void aRestoreThroughTheForm()
    {
        // Ended before the manager is built, so it takes no part in this test; cleanup's reset
        // then finds nothing to delete.
        delete mEnvironment.release();
        auto lManager = manager();
        QVERIFY(ModelFixture::addPatient("Kept"));
        // A manual backup holding only the first patient; 0 must come back for the test to go on.
        QCOMPARE(lManager->backupDatabase(BackupManager::BackupManual), 0);
        QVERIFY(ModelFixture::addPatient("Later"));
        BackupManagerForm lForm(lManager.get(), false);
        QCOMPARE(text(&lForm, "backupWarningText"), QStringLiteral("There have been changes to the database since the last backup."));
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText("No, just restore");
        // Chooses the file the manual backup just wrote; the third answer accepts the success box.
        lAnswerer.then(choose(lManager->lastBackupFile));
        lAnswerer.accept();
        child<QPushButton>(&lForm, "restoreButton")->click();
        QCOMPARE(lAnswerer.seenTitles().value(2), QStringLiteral("Database Restored Successfully"));
        std::vector<Veskar::Patient> lPatients;
        Veskar::Model::instance()->findPatient("", Veskar::Patient(), lPatients, false);
        // Only the patient in the backup remains.
        QCOMPARE(lPatients.size(), size_t(1));
        QCOMPARE(text(&lForm, "backupWarningText"), QStringLiteral("There have been changes to the database since the last backup."));
    }

    void theTextsFollowTheLanguage()
    {
        mEnvironment->dirtyResult = 0;
        auto lManager = manager();
        BackupManagerDialog lDialog(lManager.get(), PasswordHash::hash(QString::fromLatin1(AdminPassword)));
        // Unlocks without a password prompt, so Do Not Backup can be clicked and its texts checked
        // in German.
        lDialog.form()->setReadOnly(false);
        child<QRadioButton>(&lDialog, "doNotBackupButton")->click();
        QTranslator lGerman;
        QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
        // Installing a translator sends language-change events; processEvents delivers them so the
        // dialog retranslates its titles and the texts it computes.
        QCoreApplication::installTranslator(&lGerman);
        QCoreApplication::processEvents();
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Sicherungen verwalten"));
        QCOMPARE(child<QGroupBox>(&lDialog, "groupBox")->title(), QStringLiteral("Sicherungsplan"));
        QCOMPARE(text(&lDialog, "nextBackupDate"), QStringLiteral("Kein Plan festgelegt"));
        QCOMPARE(text(&lDialog, "lastBackupDate"), QStringLiteral("Es gab noch keine Sicherungen."));
        QCOMPARE(text(&lDialog, "backupWarningText"),
                 QStringLiteral("Warnung: Es ist keine regelmäßige Sicherung geplant. Fällt Ihre Festplatte aus, können "
                                "alle Ihre Daten verloren gehen."));
        // Removing it retranslates back to English the same way.
        QCoreApplication::removeTranslator(&lGerman);
        QCoreApplication::processEvents();
        QCOMPARE(text(&lDialog, "nextBackupDate"), QStringLiteral("No schedule set"));
    }

    // Backup Now while the dump waits (a lock held at another desk): the form says that the
    // backup runs, keeps painting, takes no second Backup Now or Restore, and no scheduled
    // backup starts beside it.
    void backupNowKeepsTheFormPaintedAndSaysItRuns()
    {
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        lForm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lForm));
        // The held table lock makes the dump wait, so the Backup Now click does not return while
        // the timer below looks at the form.
        TableLock lLock(mFixture->database());
        QVERIFY(lLock.isHeld());
        int lPaints = 0;
        PaintCounter lCounter(&lForm, lPaints);
        int lPaintsAsked = -1;
        QString lShown;
        bool lButtonsOff = false;
        bool lBusyCursor = false;
        int lDumpsBeside = -1;
        QTimer lWatch;
        // Fires from the event loop that keeps turning while the backup waits; it acts only while
        // the manager is busy and one dump process waits on the lock.
        connect(&lWatch, &QTimer::timeout, this, [&]() {
            if (!lManager->isBusy() || lLock.waiting("pg_dump") != 1)
                return;
            // The first pass records the paint count and asks for a repaint; later passes wait
            // until a paint has come, proving the form still paints while the backup waits.
            if (lPaintsAsked < 0) {
                lPaintsAsked = lPaints;
                lForm.update();
                return;
            }
            if (lPaints == lPaintsAsked)
                return;
            lShown = text(&lForm, "lastScheduledBackupResult");
            lButtonsOff = !child(&lForm, "backupNowButton")->isEnabled() && !child(&lForm, "restoreButton")->isEnabled();
            lBusyCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            const int lDumps = mEnvironment->files.size();
            // Marks the scheduler as running so startScheduledBackup would try to back up; no new
            // file shows it refused beside the running backup.
            lManager->schedulerRunning = true;
            lManager->startScheduledBackup();
            lDumpsBeside = mEnvironment->files.size() - lDumps;
            // Stopped before the lock is released so the watch acts once; releasing lets the dump
            // finish and the click return.
            lWatch.stop();
            lLock.release();
        });
        lWatch.start(50);
        ModalBoxAnswerer lAnswerer;
        // The success box after the dump is answered with OK.
        lAnswerer.pressButton(QMessageBox::Ok);
        child<QPushButton>(&lForm, "backupNowButton")->click();
        // Stopped again in case the watch never reached its last step.
        lWatch.stop();
        QCOMPARE(lShown, QStringLiteral("Backing up the database..."));
        QVERIFY(lButtonsOff);
        QVERIFY(lBusyCursor);
        QCOMPARE(lDumpsBeside, 0);
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Database Backed Up Successfully"});
        QCOMPARE(text(&lForm, "lastScheduledBackupResult"), QStringLiteral("The last backup was successful."));
        QVERIFY(child(&lForm, "backupNowButton")->isEnabled());
        QVERIFY(child(&lForm, "restoreButton")->isEnabled());
    }

    // A backup this account may not read is said to be unreadable; nothing is restored.
    void anUnreadableFileIsNotRestored()
    {
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        const QString lFile = mFolder->filePath("FerovanII_2025_03_01_16_00_00.backup");
        QFile lBackup(lFile);
        QVERIFY(lBackup.open(QIODevice::WriteOnly));
        lBackup.close();
        // Marked unreadable for this account in the environment, though it exists on disk.
        mEnvironment->unreadableFiles << lFile;
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText("No, just restore");
        lAnswerer.then(choose(lFile));
        // The third box, the unreadable-file report, is answered with OK.
        lAnswerer.pressButton(QMessageBox::Ok);
        child<QPushButton>(&lForm, "restoreButton")->click();
        QCOMPARE(lAnswerer.seenTitles(), (QStringList{"Database Restore", "Select File to Restore", "Backup File Cannot Be Read"}));
        QVERIFY(lAnswerer.seen().value(2).text.contains(lFile));
        QVERIFY(mEnvironment->restoredFiles.isEmpty());
    }

    // Next on the wizard's page and OK in the dialog write the backup settings at once: a
    // program that ends without closing keeps them.
    void applyingWritesTheSettingsAtOnce_data()
    {
        QTest::addColumn<bool>("wizard");
        QTest::newRow("wizard page") << true;
        QTest::newRow("Manage Backups") << false;
    }
    void applyingWritesTheSettingsAtOnce()
    {
        QFETCH(bool, wizard);
        auto lManager = manager();
        const QString lFolder = mFolder->filePath("chosen");
        QVERIFY(QDir().mkpath(lFolder));
        std::unique_ptr<BackupManagerPage> lPage;
        std::unique_ptr<BackupManagerDialog> lDialog;
        BackupManagerForm *lForm = nullptr;
        if (wizard) {
            lPage.reset(new BackupManagerPage(lManager.get()));
            lForm = lPage->form();
        } else {
            lDialog.reset(new BackupManagerDialog(lManager.get(), AdminPassword));
            lForm = lDialog->form();
            // The dialog's form is unlocked directly, with no prompt.
            lForm->setReadOnly(false);
        }
        // Ctrl+A selects the field's text so the typed folder replaces it.
        QTest::keyClick(child<QLineEdit>(lForm, "backupLocation"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(child<QLineEdit>(lForm, "backupLocation"), lFolder);
        child<QRadioButton>(lForm, "everyWeekButton")->click();
        child<QCheckBox>(lForm, "onClosedownCheckBox")->setChecked(false);
        // The settings file is read from disk, not through QSettings, so only what has been
        // written out counts.
        const QString lFile = QSettings().fileName();
        const auto lStored = [&lFile]() {
            QFile lSettings(lFile);
            return lSettings.open(QIODevice::ReadOnly) ? lSettings.readAll() : QByteArray();
        };
        // Weekly is stored as 2; before applying it is not on disk.
        QVERIFY(!lStored().contains("backupFrequency=2"));
        if (wizard)
            QVERIFY(lPage->validatePage());
        else
            lDialog->accept();
        const QByteArray lWritten = lStored();
        // On failure the file's contents are printed.
        QVERIFY2(lWritten.contains("backupFrequency=2"), lWritten.constData());
        QVERIFY(lWritten.contains("backupOnClosedown=false"));
        QVERIFY(lWritten.contains("backupDirectory=" + lFolder.toUtf8()));
    }

    // The configuration wizard's backup page as the program shows it (its style sheet, its
    // fixed size): every word-wrapped text gets the lines it needs, in English and German, also
    // a failed backup's two lines and a warning under the folder. The form is whole on the page,
    // or the page scrolls to all of it; it is whole without a failure to report.
    void theWizardPageShowsEveryLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("warning");
        QTest::newRow("English") << "en" << false << false;
        QTest::newRow("German") << "de" << false << false;
        QTest::newRow("English, a failed backup") << "en" << true << false;
        QTest::newRow("German, a failed backup") << "de" << true << false;
        QTest::newRow("German, a failed backup and a warning") << "de" << true << true;
    }
    void theWizardPageShowsEveryLine()
    {
        QFETCH(QString, language);
        QFETCH(bool, failed);
        QFETCH(bool, warning);
        // Kept until the test returns, so the style sheet and German stay in force while the
        // wizard lives; locals end in reverse, the wizard first.
        const ProgramLook lLook(language);
        QVERIFY(lLook.isReady());
        auto lManager = manager();
        if (warning)
            lManager->backupDirectory = mFolder->filePath("gone");
        ConfigWizard lWizard(lManager.get(), QStringLiteral("Ann"), language, AdminPassword, nullptr);
        // Opens the wizard straight on the backup page.
        lWizard.setStartId(ConfigWizard::BackupManagerPageId);
        lWizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWizard));
        QWizardPage *lPage = lWizard.currentPage();
        auto *lForm = child(lPage, "centralWidget");
        QVERIFY(lForm);
        // What shows the form: the page's scroll area, else the page itself.
        auto *lScroll = child<QScrollArea>(lPage, "scrollArea");
        QWidget *lShown = lScroll ? lScroll->viewport() : lPage;
        if (failed) {
            lManager->lastBackupStatus = BackupManager::LocationNotAccessible;
            // Emitted as the manager would on a missing folder, which turns the result into two
            // lines.
            emit lManager->signal_BackupDirectoryDoesntExist();
            QVERIFY(text(lPage, "lastScheduledBackupResult").contains('\n'));
        }
        QCOMPARE(text(lPage, "warningError").isEmpty(), !warning);
        // The labels squeezed below the height their text takes, and the part of the form the
        // page neither shows nor scrolls to.
        const auto lCut = [&]() {
            QStringList lNames = squeezedLabels(lPage);
            // The form's bottom edge in the shown widget's coordinates minus that widget's height:
            // a bottom at 620 in a viewport 580 high leaves 40 px hidden, which counts only when
            // no visible scroll bar reaches that far.
            const int lHidden = lForm->mapTo(lShown, QPoint(0, lForm->height())).y() - lShown->height();
            if (lHidden > 0 && (!lScroll || !lScroll->verticalScrollBar()->isVisible() || lScroll->verticalScrollBar()->maximum() < lHidden))
                lNames << QStringLiteral("%1 px out of reach").arg(lHidden);
            // The shown area must end above the top of the Cancel button.
            if (lShown->mapTo(&lWizard, QPoint(0, lShown->height())).y() > lWizard.button(QWizard::CancelButton)->mapTo(&lWizard, QPoint()).y())
                lNames << QStringLiteral("below the buttons");
            return lNames.join(QStringLiteral(", "));
        };
        // Retried until layouts settle or the default timeout passes; a failure prints the joined
        // names of what is cut.
        QTRY_COMPARE(lCut(), QString());
        // Without a failure to report, the form fits without scrolling.
        if (!failed)
            QVERIFY(lForm->mapTo(lShown, QPoint(0, lForm->height())).y() <= lShown->height());
    }

    // Manage Backups as the program shows it: every line of its word-wrapped texts has room,
    // also when Backup Now, refused by a newer database, puts the longest of the outcomes under
    // the backup times while the dialog is open.
    void theDialogShowsEveryLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("refused");
        QTest::newRow("English") << "en" << false;
        QTest::newRow("German") << "de" << false;
        QTest::newRow("English, a backup refused") << "en" << true;
        QTest::newRow("German, a backup refused") << "de" << true;
    }
    void theDialogShowsEveryLine()
    {
        QFETCH(QString, language);
        QFETCH(bool, refused);
        const ProgramLook lLook(language);
        QVERIFY(lLook.isReady());
        auto lManager = manager();
        BackupManagerDialog lDialog(lManager.get(), PasswordHash::hash(QString::fromLatin1(AdminPassword)));
        lDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lDialog));
        if (refused) {
            // The refusal result is queued before the click, so this Backup Now is refused while
            // the dialog is open.
            mEnvironment->backupResults = {Veskar::ErrorCodes::DatabaseNewer};
            ModalBoxAnswerer lAnswerer;
            lAnswerer.accept();
            child<QPushButton>(&lDialog, "backupNowButton")->click();
            QCOMPARE(lAnswerer.seen().size(), 1);
            // The result shown ends with the refusal text for that code.
            QVERIFY(text(&lDialog, "lastScheduledBackupResult")
                        .endsWith(writeRefusalText(Veskar::ErrorCodes::DatabaseNewer)));
        }
        // Retried until layouts settle, after the refusal text is in place when there is one.
        QTRY_COMPARE(squeezedLabels(&lDialog), QStringList());
    }

    // The restore file dialog as the program shows it (its style sheet, English and German):
    // on a 1366 x 768 screen, each backup's whole name, size, type and "Date Modified" in its
    // detail view, under the filter as written. On a smaller screen it stays on the screen.
    void theRestoreDialogShowsEachBackupWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("filter");
        // The screen's area left to windows, a taskbar below.
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("whole");
        // 728 of a 768 high screen, leaving 40 px for a taskbar.
        const QRect lLaptop(0, 0, 1366, 728);
        QTest::newRow("English") << "en" << "Backup files(*.backup)" << lLaptop << true;
        QTest::newRow("German") << "de" << "Sicherungsdateien(*.backup)" << lLaptop << true;
        QTest::newRow("German, a small screen") << "de" << "Sicherungsdateien(*.backup)" << QRect(0, 0, 640, 440) << false;
    }
    void theRestoreDialogShowsEachBackupWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, filter);
        QFETCH(QRect, area);
        QFETCH(bool, whole);
        const ProgramLook lLook(language);
        QVERIFY(lLook.isReady());
        // Limits where file dialogs are placed; the guard resets it even when a check fails and
        // the test returns early.
        FileDialogs::setScreenArea(area);
        const auto lRestore = qScopeGuard([&] { FileDialogs::setScreenArea(QRect()); });
        // A second backup within one second has the longest name the program gives a backup.
        const QStringList lBackups{"FerovanII_2025_03_01_16_00_00.backup", "FerovanII_2025_03_01_16_00_00_2.backup"};
        for (const QString &lName : lBackups) {
            QFile lBackup(mFolder->filePath(lName));
            QVERIFY(lBackup.open(QIODevice::WriteOnly));
            // Non-empty so the size column shows a figure to measure.
            QVERIFY(lBackup.write(QByteArray(34456, 'b')) == 34456);
        }
        mEnvironment->dirtyResult = 0;
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        lForm.show();

        bool lListed = false;
        QStringList lCut;
        QStringList lFilters;
        QRect lFrame;
        ModalBoxAnswerer lAnswerer;
        // The first box is answered by its button text in the test's language.
        lAnswerer.pressButtonText(language == "de" ? QStringLiteral("Nein, nur wiederherstellen") : QStringLiteral("No, just restore"));
        lAnswerer.then([&](QWidget *aDialog) {
            // The guard rejects the file dialog however the action ends, so nothing is restored.
            const auto lClose = qScopeGuard([aDialog] { static_cast<QDialog *>(aDialog)->reject(); });
            auto *lFiles = qobject_cast<QFileDialog *>(aDialog);
            auto *lView = lFiles ? lFiles->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
            // Without the detail view the action returns and lListed stays false, failing the
            // test.
            if (!lView)
                return;
            lFilters = lFiles->nameFilters();
            lFrame = lFiles->frameGeometry();
            const QAbstractItemModel *lModel = lView->model();
            const auto lRowOf = [&](const QString &aName) {
                for (int lRow = 0; lRow < lModel->rowCount(lView->rootIndex()); ++lRow)
                    if (lModel->index(lRow, 0, lView->rootIndex()).data().toString() == aName)
                        return lRow;
                return -1;
            };
            // The folder is read on the toolkit's own thread.
            lListed = QTest::qWaitFor([&] { return lRowOf(lBackups[0]) >= 0 && lRowOf(lBackups[1]) >= 0; }, 10000);
            // A style option built like the view's own, so the delegate's size hints match what it
            // would paint.
            QStyleOptionViewItem lOption;
            lOption.initFrom(lView);
            lOption.font = lView->font();
            lOption.fontMetrics = lView->fontMetrics();
            const int lIcon = lView->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, lView);
            lOption.decorationSize = lView->iconSize().isValid() ? lView->iconSize() : QSize(lIcon, lIcon);
            QHeaderView *lHeader = lView->header();
            for (int lColumn = 0; lColumn < lHeader->count(); ++lColumn) {
                const QString lTitle = lModel->headerData(lColumn, Qt::Horizontal).toString();
                // A header section narrower than its size hint cuts the title.
                if (lHeader->sectionSizeHint(lColumn) > lHeader->sectionSize(lColumn))
                    lCut << QStringLiteral("the title \"%1\"").arg(lTitle);
                for (const QString &lName : lBackups) {
                    const QModelIndex lIndex = lModel->index(lRowOf(lName), lColumn, lView->rootIndex());
                    const QRect lShown = lView->visualRect(lIndex);
                    // A cell is cut if the delegate wants more width than its column, or if it
                    // ends past the viewport's right edge and so needs scrolling.
                    if (lView->itemDelegate()->sizeHint(lOption, lIndex).width() > lHeader->sectionSize(lColumn)
                        || lShown.right() >= lView->viewport()->width())
                        lCut << QStringLiteral("%1 of %2").arg(lTitle, lName);
                }
            }
        });
        child<QPushButton>(&lForm, "restoreButton")->click();
        // Two boxes: the restore question and the file dialog.
        QCOMPARE(lAnswerer.seen().size(), 2);
        QVERIFY(lListed);
        if (whole)
            QCOMPARE(lCut, QStringList());
        else
            QVERIFY(!lCut.isEmpty());
        QCOMPARE(lFilters, QStringList{filter});
        // The dialog's whole frame, title bar included, must lie inside the area; a failure prints
        // its size and position.
        QVERIFY2(area.contains(lFrame), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                       .arg(lFrame.width())
                                                       .arg(lFrame.height())
                                                       .arg(lFrame.x())
                                                       .arg(lFrame.y())));
        QCOMPARE(mEnvironment->restoredFiles.size(), 0);
    }

    // A failed restore is reported by the main window, which also takes back the busy cursor.
    void aFailedRestoreLeavesTheReportToTheMainWindow()
    {
        // A failing restore result from the environment.
        mEnvironment->restoreResult = 4;
        auto lManager = manager();
        BackupManagerForm lForm(lManager.get(), false);
        bool lCursorBusy = false;
        // Plays the main window's part: records that the busy cursor was still set and takes it
        // back, which cleanup's cursor check relies on.
        connect(lManager.get(), &BackupManager::signal_RestoreCorruptFileUnsuccessful, this, [&] {
            lCursorBusy = QApplication::overrideCursor() != nullptr;
            QApplication::restoreOverrideCursor();
        });
        const QString lFile = mFolder->filePath("FerovanII_2025_03_01_16_00_00.backup");
        QFile lBackup(lFile);
        QVERIFY(lBackup.open(QIODevice::WriteOnly));
        lBackup.close();
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText("No, just restore");
        lAnswerer.then(choose(lFile));
        child<QPushButton>(&lForm, "restoreButton")->click();
        // The form opens no failure box of its own.
        QCOMPARE(lAnswerer.seenTitles(), (QStringList{"Database Restore", "Select File to Restore"}));
        QVERIFY(lCursorBusy);
    }
};

int main(int argc, char *argv[])
{
    // Fixes the locale so dates show day first with English names, matching the expected texts on
    // any machine.
    qputenv("LC_ALL", "en_GB.UTF-8");
    // The toolkit's own file dialogs, which a test can fill in.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The attribute above is set before this call, so it is in place before the application and
    // the test class are built.
    return FvShellTest::exec<TstBackupManagerForm>(argc, argv);
}

#include "tst_backup_manager_form.moc"
