/*
 * Shows and edits the backup settings of one backup manager. The public schedule field is an
 * editable copy of the manager's schedule, while the folder goes straight to the manager on every
 * edit or browse. The constructor sets defaults, then setBackupManager binds the manager once,
 * loads its settings into the controls and connects each backup outcome to a status refresh; a
 * one-second timer then keeps the clock and next backup current. Each control handler updates the
 * copy, recomputes its next backup and refreshes the texts, and applySettings merges the copy into
 * the manager's schedule and saves it. Backup Now and Restore run inside a Working guard that
 * shows progress, disables both buttons and lets the environment process non-input events while it
 * waits.
 */
#include "backup_manager_form.h"
#include "ui_backupmanagerform.h"

#include "backup_environment.h"
#include "backup_manager.h"
#include "display/display_helpers.h"
#include "display/file_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

namespace {

// On each timeout slot_UpdateNextBackup runs, so the clock and the next backup change once a
// second.
const int RefreshIntervalMs = 1000;

} // namespace

// A backup or restore that runs for a while: the form says so and keeps painting (input waits
// until it ends), and Backup Now and Restore cannot be pressed again meanwhile.
class BackupManagerForm::Working
{
public:
    // Setting mWorking makes updateStatusTexts show aText in place of the last result. The wait
    // handler processes pending events but not user input or socket notifications, so the form
    // repaints during a long call while clicks wait; the direct processEvents paints the new state
    // before the caller starts its blocking call.
    Working(BackupManagerForm *aForm, const QString &aText)
        : mForm(aForm)
    {
        mForm->mWorking = aText;
        mForm->ui->backupNowButton->setEnabled(false);
        mForm->ui->restoreButton->setEnabled(false);
        mForm->updateStatusTexts();
        BackupEnvironment::current().setWaitHandler(
            []() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers); });
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }
    // Undoes the constructor: removes the wait handler and clears the text, then re-derives the
    // buttons rather than just re-enabling them, since validateLocation enables Backup Now only
    // for a valid folder and updateEnabledState enables Restore only when not read-only. Being a
    // destructor, it also runs if the guarded call throws.
    ~Working()
    {
        BackupEnvironment::current().setWaitHandler({});
        mForm->mWorking.clear();
        mForm->validateLocation();
        mForm->updateEnabledState();
        mForm->updateStatusTexts();
    }
    // Not copyable: a copy's destructor would run the teardown a second time.
    Working(const Working &) = delete;
    Working &operator=(const Working &) = delete;

private:
    BackupManagerForm *mForm;
};

// The defaults set here stand only when aManager is null; with a manager, setBackupManager
// overwrites them with its settings.
BackupManagerForm::BackupManagerForm(BackupManager *aManager, bool aReadOnly, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::BackupManagerForm)
    , readOnly(aReadOnly)
{
    ui->setupUi(this);
    ui->onClosedownCheckBox->setChecked(true);
    ui->scheduledTimeEditor->setTime(defaultBackupTime);
    ui->backupLocation->clear();
    ui->everyDayButton->setChecked(true);
    ui->dayOfMonthSpinBox->setValue(1);
    setBackupManager(aManager);
    updateStatusTexts();
    // Only its side effects are wanted: the folder warning and the changes text.
    isValid();
    slot_UpdateNextBackup();
    refreshTimer = new QTimer(this);
    connect(refreshTimer, SIGNAL(timeout()), this, SLOT(slot_UpdateNextBackup()));
    // Started after the first refresh, so the clock is shown at once rather than after a second.
    refreshTimer->start(RefreshIntervalMs);
}

BackupManagerForm::~BackupManagerForm()
{
    delete ui;
}

// Only the first non-null manager is taken; a later call with another manager changes no settings
// and only refreshes the enabled state. Setting the controls fires their handlers, which write
// back into schedule and recompute its next backup, much as a user's choice would.
void BackupManagerForm::setBackupManager(BackupManager *aManager)
{
    if (manager == nullptr && aManager != nullptr) {
        manager = aManager;
        // The form works on this copy; the manager's own schedule changes only in applySettings.
        schedule = manager->schedule;
        ui->backupLocation->setText(manager->backupDirectory);
        ui->onClosedownCheckBox->setChecked(schedule.backupOnClosedown);
        ui->scheduledTimeEditor->setTime(schedule.scheduleTime);
        ui->dayOfMonthSpinBox->setValue(schedule.dayOfMonth);
        QRadioButton *const lButtons[] = {ui->doNotBackupButton, ui->everyDayButton, ui->everyWeekButton,
                                          ui->everyMonthButton};
        // The handlers change the form's copy as a user's choice would; the days are read first
        // so that choosing a frequency does not lose them.
        const QSet<int> lDays = schedule.daysOfWeek;
        const int lFrequency = schedule.frequency;
        QCheckBox *const lDayBoxes[] = {ui->day1CheckBox, ui->day2CheckBox, ui->day3CheckBox, ui->day4CheckBox,
                                        ui->day5CheckBox, ui->day6CheckBox, ui->day7CheckBox};
        // Day n sets the nth box from the saved set, so a saved day outside 1 to 7 has no box.
        for (int lDay = 1; lDay <= 7; ++lDay)
            lDayBoxes[lDay - 1]->setChecked(lDays.contains(lDay));
        // The frequency indexes lButtons directly, which relies on None through Monthly following
        // the order of the buttons.
        if (lFrequency >= BackupSchedule::None && lFrequency <= BackupSchedule::Monthly) {
            lButtons[lFrequency]->setChecked(true);
        } else {
            // A frequency no button stands for: none is chosen.
            for (QRadioButton *lButton : lButtons) {
                // A checked auto-exclusive button cannot be unchecked through setChecked, so
                // exclusivity is lifted for the uncheck and put back after.
                lButton->setAutoExclusive(false);
                lButton->setChecked(false);
                lButton->setAutoExclusive(true);
            }
            // No handler ran, so the copy gets the saved frequency by hand and its next backup is
            // worked out.
            schedule.frequency = lFrequency;
            schedule.calculateNextScheduledBackup();
        }
        updateStatusTexts();
        isValid();
        // Every backup outcome connected below, success or failure, leads to the same status
        // refresh.
        connect(manager, SIGNAL(signal_BackupSettingsChanged()), this, SLOT(slot_UpdateNextBackup()));
        connect(manager, SIGNAL(signal_BackupCompleted()), this, SLOT(slot_BackupCompleted()));
        connect(manager, SIGNAL(signal_BackupDirectoryDoesntExist()), this, SLOT(slot_BackupCompleted()));
        connect(manager, SIGNAL(signal_BackupDirectoryNotWriteable()), this, SLOT(slot_BackupCompleted()));
        connect(manager, SIGNAL(signal_BackupLocationFull()), this, SLOT(slot_BackupCompleted()));
        // A failed dump and a reserved folder show here like the other failures.
        connect(manager, SIGNAL(signal_BackupUnsuccessful()), this, SLOT(slot_BackupCompleted()));
        connect(manager, SIGNAL(signal_BackupDirectoryReserved()), this, SLOT(slot_BackupCompleted()));
        connect(manager, SIGNAL(signal_BackupUnconfirmed()), this, SLOT(slot_BackupCompleted()));
    }
    // Runs on every call, so the controls follow readOnly even when no manager is bound.
    updateEnabledState();
}

// Starts from the manager's current schedule, not the copy, and takes over the calendar fields
// only when frequency, time, days of week or day of month differ. For example, if only backup on
// close-down was ticked, the manager's next backup time is kept exactly.
BackupSchedule BackupManagerForm::scheduleToApply() const
{
    BackupSchedule lApplied = manager->schedule;
    lApplied.backupOnClosedown = schedule.backupOnClosedown;
    const bool lCalendarChanged = lApplied.frequency != schedule.frequency || lApplied.scheduleTime != schedule.scheduleTime
                                  || lApplied.daysOfWeek != schedule.daysOfWeek || lApplied.dayOfMonth != schedule.dayOfMonth;
    if (lCalendarChanged) {
        lApplied.frequency = schedule.frequency;
        lApplied.scheduleTime = schedule.scheduleTime;
        lApplied.daysOfWeek = schedule.daysOfWeek;
        lApplied.dayOfMonth = schedule.dayOfMonth;
        lApplied.calculateNextScheduledBackup();
    }
    // Otherwise the manager's next backup stands: one that fell due while the form was open,
    // or one being retried, still runs; and a backup made meanwhile is not undone.
    return lApplied;
}

// Does nothing without a manager; with one, the schedule and folder are applied and saved, and the
// result is true either way.
bool BackupManagerForm::applySettings()
{
    if (manager == nullptr)
        return true;
    schedule.backupOnClosedown = ui->onClosedownCheckBox->isChecked();
    // setText from code does not emit textEdited, so the folder is taken from the field again
    // here.
    manager->backupDirectory = QDir::toNativeSeparators(ui->backupLocation->text());
    manager->setSchedule(scheduleToApply());
    // Written now: a program that ends without closing must not lose the backup set-up.
    manager->saveSettings();
    return true;
}

bool BackupManagerForm::isValid()
{
    const bool lValid = validateLocation();
    updateChangesText();
    return lValid;
}

void BackupManagerForm::setReadOnly(bool aReadOnly)
{
    readOnly = aReadOnly;
    updateEnabledState();
}

// Returns 0 without a manager. The inner scope ends the Working guard before the cursor is
// restored and the changes text refreshed, so the buttons and texts are back when the caller gets
// the status.
int BackupManagerForm::backupNow()
{
    if (manager == nullptr)
        return 0;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    int lStatus = 0;
    {
        //: Shown on the Backup Manager form while Backup Now runs
        const Working lWorking(this, tr("Backing up the database..."));
        lStatus = manager->backupDatabase(BackupManager::BackupManual);
    }
    QApplication::restoreOverrideCursor();
    updateChangesText();
    return lStatus;
}

// Sets a dynamic property a style sheet can match, then unpolishes and polishes so the style
// re-reads it; without that, the widget keeps its old look.
void BackupManagerForm::setInError(QWidget *aWidget, bool aInError)
{
    aWidget->setProperty("inerror", aInError);
    aWidget->style()->unpolish(aWidget);
    aWidget->style()->polish(aWidget);
}

// An empty field is always invalid. Otherwise, without a manager any text is valid; with one, its
// check decides, and any result not listed here, success included, leaves the field valid and the
// warning blank. The outcome also enables Backup Now and marks the field, which the Working guard
// relies on.
bool BackupManagerForm::validateLocation()
{
    bool lValid = true;
    const QString lLocation = ui->backupLocation->text();
    if (lLocation.isEmpty()) {
        ui->warningError->setText(tr("The backup location cannot be empty. Please specify a directory.",
                                     "Appears on Backup Manager form"));
        lValid = false;
    } else {
        ui->warningError->clear();
        if (manager != nullptr) {
            switch (manager->checkBackupLocation(lLocation)) {
            case BackupManager::LocationNotAccessible:
                ui->warningError->setText(tr("Warning: The backup location is currently inaccessible. Please ensure "
                                             "that it is available when the backup is performed.",
                                             "Appears on Backup Manager form"));
                lValid = false;
                break;
            case BackupManager::LocationNotWriteable:
                ui->warningError->setText(tr("Warning: The backup location cannot be written to. Please ensure that "
                                             "it is writeable when the backup is performed.",
                                             "Appears on Backup Manager form"));
                lValid = false;
                break;
            case BackupManager::LocationReserved:
                ui->warningError->setText(tr("The selected folder contains installed programs or database "
                                             "information and cannot be used for backup. Please choose another folder.",
                                             "Appears on Backup Manager form"));
                lValid = false;
                break;
            case BackupManager::LocationFull:
                ui->warningError->setText(tr("The backup location did not have enough disk space.\nPlease select "
                                             "another existing writeable folder.",
                                             "Appears on Backup Manager form"));
                lValid = false;
                break;
            default:
                break;
            }
        }
    }
    ui->backupNowButton->setEnabled(lValid);
    setInError(ui->backupLocation, !lValid);
    return lValid;
}

bool BackupManagerForm::updateChangesText()
{
    // With no next backup there is no schedule, so the warning says so whatever the state of the
    // database.
    if (schedule.nextScheduledBackup.isValid()) {
        // Starts true, so changes are reported unless the environment's call clears it.
        bool lChanged = true;
        BackupEnvironment::current().dirtyDatabase(lChanged);
        if (lChanged)
            ui->backupWarningText->setText(
                tr("There have been changes to the database since the last backup.", "Appears on Backup Manager form"));
        else
            ui->backupWarningText->setText(tr("There are currently no changes to the database to be backed up.",
                                              "Appears on Backup Manager form"));
        setInError(ui->backupWarningText, lChanged);
    } else {
        ui->backupWarningText->setText(tr("Warning: No regular backup has been scheduled. If your hard disk fails, you "
                                          "risk losing all your data.",
                                          "Appears on Backup Manager form"));
        setInError(ui->backupWarningText, true);
    }
    ui->backupWarningText->setVisible(true);
    return true;
}

// heightForWidth gives -1 when the layout has no height-for-width, so 0 is returned and the
// minimum is left as it was.
int BackupManagerForm::fitHeightToWidth()
{
    const int lHeight = heightForWidth(width());
    if (lHeight <= 0)
        return 0;
    setMinimumHeight(lHeight);
    return lHeight;
}

void BackupManagerForm::updateStatusTexts()
{
    if (manager == nullptr)
        return;
    // -1 marks a running operation and wins over the last status; this relies on no backup status
    // having that value.
    switch (mWorking.isEmpty() ? manager->lastBackupStatus : -1) {
    case -1:
        ui->lastScheduledBackupResult->setText(mWorking);
        setInError(ui->lastScheduledBackupResult, false);
        break;
    case BackupManager::BackupSucceeded:
        ui->lastScheduledBackupResult->setText(
            manager->lastBackupDate.isValid() ? tr("The last backup was successful.", "Appears on Backup Manager form")
                                              : QString());
        setInError(ui->lastScheduledBackupResult, false);
        break;
    case BackupManager::LocationNotAccessible:
        ui->lastScheduledBackupResult->setText(tr("The last backup failed. The backup location did not exist.\nPlease "
                                                  "select another existing writeable folder.",
                                                  "Appears on Backup Manager form"));
        setInError(ui->lastScheduledBackupResult, true);
        break;
    case BackupManager::LocationFull:
        ui->lastScheduledBackupResult->setText(tr("The last backup failed. The backup location did not have enough "
                                                  "disk space.\nPlease select another existing writeable folder.",
                                                  "Appears on Backup Manager form"));
        setInError(ui->lastScheduledBackupResult, true);
        break;
    case BackupManager::BackupUnconfirmed:
        // Two lines, as every result here, and the file name never on the last: the form gives
        // the line no room below it for the name's underscores.
        //: Appears on Backup Manager form when a backup's file was kept but its record could not be confirmed; %1 is the file
        ui->lastScheduledBackupResult->setText(
            tr("File kept: %1\nThe last backup could not be confirmed.").arg(manager->unconfirmedBackupFile));
        setInError(ui->lastScheduledBackupResult, true);
        break;
    case BackupManager::RecordInUse:
    case BackupManager::DatabaseNewer:
        // One flowing text: a newer database's words take more than the line they would get.
        ui->lastScheduledBackupResult->setText(tr("The last backup failed.", "Appears on Backup Manager form")
                                               + QLatin1Char(' ') + manager->backupResultMessage(manager->lastBackupStatus));
        setInError(ui->lastScheduledBackupResult, true);
        break;
    default:
        ui->lastScheduledBackupResult->setText(tr("The last backup failed.", "Appears on Backup Manager form"));
        setInError(ui->lastScheduledBackupResult, true);
        break;
    }
    // An empty line would take a row of the wizard page, which has none to spare.
    ui->lastScheduledBackupResult->setVisible(!ui->lastScheduledBackupResult->text().isEmpty());

    // The date line reads the date with the backup type in brackets, e.g. a manual backup shows
    // the date followed by (Manual).
    if (manager->lastBackupDate.isValid()) {
        QString lType;
        switch (manager->lastBackupType) {
        case BackupManager::BackupScheduled:
            lType = BackupManager::tr("Scheduled", "Type of the last backup on Backup Manager form");
            break;
        case BackupManager::BackupOnClosedown:
            lType = BackupManager::tr("On Closedown", "Type of the last backup on Backup Manager form");
            break;
        case BackupManager::BackupManual:
            lType = BackupManager::tr("Manual", "Type of the last backup on Backup Manager form");
            break;
        default:
            lType = BackupManager::tr("None", "Type of the last backup on Backup Manager form");
            break;
        }
        ui->lastBackupDate->setText(
            QStringLiteral("%1 (%2)").arg(manager->formatDateTime(manager->lastBackupDate, false), lType));
        setInError(ui->lastBackupDate, false);
    } else {
        ui->lastBackupDate->setText(tr("There have been no backups.", "Appears on Backup Manager form"));
        setInError(ui->lastBackupDate, true);
    }

    // Follows the checked button, not the copy's frequency, so a saved frequency with no button
    // still shows a time or Unknown.
    if (ui->doNotBackupButton->isChecked()) {
        ui->nextBackupDate->setText(tr("No schedule set", "Appears on Backup Manager form"));
        setInError(ui->nextBackupDate, true);
    } else {
        const QDateTime &lNext = schedule.nextScheduledBackup;
        ui->nextBackupDate->setText(lNext.isValid() ? manager->formatDateTime(lNext, false)
                                                    : tr("Unknown", "Appears on Backup Manager form"));
        setInError(ui->nextBackupDate, !lNext.isValid());
    }
}

// Read-only disables the folder, browse, Restore, close-down and frequency controls; the day,
// day-of-month and time controls are left to their helpers, which also hide them when the
// frequency does not use them. Backup Now is not listed: it follows the folder's validity and
// works while locked.
void BackupManagerForm::updateEnabledState()
{
    for (QWidget *lWidget : std::initializer_list<QWidget *>{
             ui->backupLocation, ui->locationBrowserButton, ui->restoreButton, ui->onClosedownCheckBox,
             ui->doNotBackupButton, ui->everyDayButton, ui->everyWeekButton, ui->everyMonthButton})
        lWidget->setEnabled(!readOnly);
    updateWeekDayControls();
    updateDayOfMonthControls();
    updateTimeControls();
}

void BackupManagerForm::updateWeekDayControls()
{
    const bool lWeekly = ui->everyWeekButton->isChecked();
    for (QWidget *lWidget : std::initializer_list<QWidget *>{ui->day1CheckBox, ui->day2CheckBox, ui->day3CheckBox,
                                                              ui->day4CheckBox, ui->day5CheckBox, ui->day6CheckBox,
                                                              ui->day7CheckBox, ui->onLabel}) {
        // Shown for weekly only, and enabled only when the form is also editable.
        lWidget->setEnabled(!readOnly && lWeekly);
        lWidget->setVisible(lWeekly);
    }
}

void BackupManagerForm::updateDayOfMonthControls()
{
    const bool lMonthly = ui->everyMonthButton->isChecked();
    for (QWidget *lWidget : std::initializer_list<QWidget *>{ui->dayOfMonthSpinBox, ui->onDayLabel}) {
        lWidget->setEnabled(!readOnly && lMonthly);
        lWidget->setVisible(lMonthly);
    }
}

void BackupManagerForm::updateTimeControls()
{
    const bool lScheduled = !ui->doNotBackupButton->isChecked();
    for (QWidget *lWidget : std::initializer_list<QWidget *>{ui->scheduledTimeEditor, ui->atLabel}) {
        lWidget->setEnabled(!readOnly && lScheduled);
        lWidget->setVisible(lScheduled);
    }
}

// Recomputed on every timer tick and every change of the manager's settings, not only when a
// control changes.
void BackupManagerForm::slot_UpdateNextBackup()
{
    if (manager == nullptr)
        return;
    ui->timeNow->setText(manager->formatDateTime(BackupEnvironment::current().now(), true));
    schedule.calculateNextScheduledBackup();
    updateStatusTexts();
}

void BackupManagerForm::slot_BackupCompleted()
{
    updateStatusTexts();
}

// Only user edits reach here. The folder goes to the manager at once, unlike the schedule, so it
// stays there even if the settings are never applied.
void BackupManagerForm::on_backupLocation_textEdited(const QString &aText)
{
    if (manager == nullptr)
        return;
    manager->backupDirectory = QDir::toNativeSeparators(aText);
    validateLocation();
    emit signal_ContentsChanged();
}

void BackupManagerForm::on_locationBrowserButton_clicked()
{
    // The folder dialog starts in the current folder only if the manager's check passes it;
    // otherwise in the app's local data folder, or home when there is none.
    QString lFallback = QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation).value(0);
    if (lFallback.isEmpty())
        lFallback = QDir::homePath();
    const QString lStart = manager != nullptr && !manager->backupDirectory.isEmpty()
                                   && manager->checkBackupLocation(manager->backupDirectory) == BackupManager::BackupSucceeded
                               ? manager->backupDirectory
                               : lFallback;
    QString lChosen = FileDialogs::existingFolder(
        this, tr("Specify Backup Location", "Title of the folder dialog of the Backup Manager form"), lStart);
#ifdef Q_OS_WIN
    // Windows folder names ignore case; the check compares them in lower case.
    lChosen = lChosen.toLower();
#endif
    // A cancelled folder dialog gives an empty name and changes nothing.
    if (lChosen.isEmpty() || manager == nullptr)
        return;
    ui->backupLocation->setText(QDir::toNativeSeparators(lChosen));
    manager->backupDirectory = QDir::toNativeSeparators(lChosen);
    validateLocation();
    emit signal_ContentsChanged();
}

void BackupManagerForm::on_onClosedownCheckBox_toggled(bool aOn)
{
    schedule.backupOnClosedown = aOn;
    updateChangesText();
}

// Only the time part is used; without a manager the copy is left alone but the texts still
// refresh.
void BackupManagerForm::on_scheduledTimeEditor_dateTimeChanged(const QDateTime &aDateTime)
{
    if (manager != nullptr) {
        schedule.scheduleTime = aDateTime.time();
        schedule.calculateNextScheduledBackup();
    }
    updateStatusTexts();
}

// Reached only for the button that becomes checked, so one change of frequency runs this once, not
// again for the button unchecked.
void BackupManagerForm::frequencyChosen(int aFrequency)
{
    updateWeekDayControls();
    updateTimeControls();
    updateDayOfMonthControls();
    schedule.frequency = aFrequency;
    schedule.calculateNextScheduledBackup();
    updateChangesText();
    updateStatusTexts();
}

void BackupManagerForm::on_doNotBackupButton_toggled(bool aChecked)
{
    if (aChecked)
        frequencyChosen(BackupSchedule::None);
}

void BackupManagerForm::on_everyDayButton_toggled(bool aChecked)
{
    if (aChecked)
        frequencyChosen(BackupSchedule::Daily);
}

void BackupManagerForm::on_everyWeekButton_toggled(bool aChecked)
{
    if (aChecked)
        frequencyChosen(BackupSchedule::Weekly);
}

void BackupManagerForm::on_everyMonthButton_toggled(bool aChecked)
{
    if (aChecked)
        frequencyChosen(BackupSchedule::Monthly);
}

// Days are kept as numbers 1 to 7 in the copy's set, matching the boxes loaded in
// setBackupManager.
void BackupManagerForm::dayToggled(int aDay, bool aChecked)
{
    if (aChecked)
        schedule.daysOfWeek.insert(aDay);
    else
        schedule.daysOfWeek.remove(aDay);
    schedule.calculateNextScheduledBackup();
    updateChangesText();
    updateStatusTexts();
}

void BackupManagerForm::on_day1CheckBox_toggled(bool aChecked)
{
    dayToggled(1, aChecked);
}

void BackupManagerForm::on_day2CheckBox_toggled(bool aChecked)
{
    dayToggled(2, aChecked);
}

void BackupManagerForm::on_day3CheckBox_toggled(bool aChecked)
{
    dayToggled(3, aChecked);
}

void BackupManagerForm::on_day4CheckBox_toggled(bool aChecked)
{
    dayToggled(4, aChecked);
}

void BackupManagerForm::on_day5CheckBox_toggled(bool aChecked)
{
    dayToggled(5, aChecked);
}

void BackupManagerForm::on_day6CheckBox_toggled(bool aChecked)
{
    dayToggled(6, aChecked);
}

void BackupManagerForm::on_day7CheckBox_toggled(bool aChecked)
{
    dayToggled(7, aChecked);
}

void BackupManagerForm::on_dayOfMonthSpinBox_valueChanged(int aValue)
{
    // Values outside 1 to 31 fall back to 1, e.g. 0 becomes 1.
    schedule.dayOfMonth = aValue >= 1 && aValue <= 31 ? aValue : 1;
    schedule.calculateNextScheduledBackup();
    updateStatusTexts();
}

void BackupManagerForm::on_backupNowButton_clicked()
{
    // Without a manager backupNow returns 0 and no result is shown.
    const int lStatus = backupNow();
    if (manager != nullptr)
        manager->showBackupResult(lStatus, this);
}

// Asks whether to back up first, worded by whether the database has changed since the last backup;
// lChanged starts true, so changes are assumed unless the environment clears it. Cancel is both
// default and escape, so Enter or Esc restores nothing.
void BackupManagerForm::on_restoreButton_clicked()
{
    if (manager == nullptr)
        return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    bool lChanged = true;
    BackupEnvironment::current().dirtyDatabase(lChanged);

    QMessageBox lQuestion(QMessageBox::Question, tr("Database Restore", "Title of the restore question"), QString(),
                          QMessageBox::NoButton, this);
    if (lChanged) {
        lQuestion.setText(tr("Warning: Data entered since the last backup will be lost.", "Restore question"));
        lQuestion.setInformativeText(
            tr("Restoring a backup of the database will overwrite the current operator and patient data. It is highly "
               "recommended that you do a backup before restoring unless you are sure you do not want to keep your "
               "changes.\n\nDo you want to backup the current database first?",
               "Restore question"));
    } else {
        lQuestion.setText(tr("The current operator and patient data is about to be replaced.", "Restore question"));
        lQuestion.setInformativeText(
            tr("Restoring a previous copy of the database will overwrite the current operator and patient data. "
               "Although the data has not changed since the last backup, it is recommended that you do a manual backup "
               "before restoring if the previous backup is not currently available.\n\nDo you want to backup the "
               "current database first?",
               "Restore question"));
    }
    QPushButton *lBackupFirst = lQuestion.addButton(tr("Yes (Recommended)", "Restore question"), QMessageBox::YesRole);
    lQuestion.addButton(tr("No, just restore", "Restore question"), QMessageBox::DestructiveRole);
    QPushButton *lCancel = lQuestion.addButton(tr("Cancel", "Restore question"), QMessageBox::NoRole);
    lQuestion.setDefaultButton(lCancel);
    lQuestion.setEscapeButton(lCancel);
    QApplication::restoreOverrideCursor();
    lQuestion.exec();
    // Closing the question without a button gives null, treated like Cancel.
    if (lQuestion.clickedButton() == lCancel || lQuestion.clickedButton() == nullptr)
        return;

    // Yes runs Backup Now and continues only once that backup has succeeded.
    if (lQuestion.clickedButton() == lBackupFirst) {
        const int lStatus = backupNow();
        if (lStatus != BackupManager::BackupSucceeded) {
            // Nothing is restored without the backup the user asked for; say why.
            manager->showBackupResult(lStatus, this);
            return;
        }
        QMessageBox::information(this, tr("Database Backed Up Successfully", "Restore question"),
                                 tr("The following backup file has been successfully created:\n \"%1\". \n\nOn "
                                    "pressing OK, the backup file to restore can be selected.",
                                    "Restore question")
                                     .arg(manager->lastBackupFile),
                                 QMessageBox::Ok);
    }

    // Opens in the folder field, limited to .backup files; an empty result means the user
    // cancelled.
    const QString lFile = FileDialogs::openFileName(this, tr("Select File to Restore", "Title of the file dialog"),
                                                    ui->backupLocation->text(),
                                                    tr("Backup files(*.backup)", "Filter of the file dialog"));
    if (lFile.isEmpty())
        return;
    // A file this account may not read says nothing of the backup in it.
    if (!BackupEnvironment::current().canReadFile(lFile)) {
        //: Title of the message shown when the chosen backup file cannot be read
        const QString lTitle = tr("Backup File Cannot Be Read", "Restore question");
        //: Heading of the message shown when the chosen backup file cannot be read
        const QString lHeading = tr("The backup file cannot be read.", "Restore question");
        //: Message shown when the chosen backup file cannot be read; %1 is the file
        const QString lText = tr("This user account may not read \"%1\". Ask the administrator to let it read the file, "
                                 "or choose another backup file.",
                                 "Restore question")
                                  .arg(lFile.toHtmlEscaped());
        QMessageBox::warning(this, lTitle,
                             QStringLiteral("<p align='left'><b>") + lHeading + QStringLiteral("</b><br>") + lText
                                 + QStringLiteral("</p>"),
                             QMessageBox::Ok);
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    bool lRestored = false;
    {
        //: Shown on the Backup Manager form while a restore runs
        const Working lWorking(this, tr("Restoring the database..."));
        // The guard ends with this scope, so buttons and texts are back before the outcome is
        // handled.
        lRestored = manager->restoreDatabase(lFile);
    }
    // On success the texts are refreshed and the cursor restored before the message, so the
    // message is not shown under a busy cursor.
    if (lRestored) {
        updateChangesText();
        updateStatusTexts();
        QApplication::restoreOverrideCursor();
        QMessageBox::information(this, tr("Database Restored Successfully", "Restore question"),
                                 tr("The data has been successfully restored from the backup file\n \"%1\".",
                                    "Restore question")
                                     .arg(lFile),
                                 QMessageBox::Ok);
    }
    // A failure is reported by the main window, which also takes back the busy cursor.
}

void BackupManagerForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // Retranslating resets the texts from the form's design, so the texts built from state are
        // filled in again afterwards.
        ui->retranslateUi(this);
        // The texts filled in from the state follow the language too.
        isValid();
        updateStatusTexts();
        slot_UpdateNextBackup();
    }
    QWidget::changeEvent(aEvent);
}
