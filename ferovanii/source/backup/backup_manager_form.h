#pragma once

#include "backup_schedule.h"

#include <QDateTime>
#include <QWidget>

class BackupManager;
class QTimer;

namespace Ui {
class BackupManagerForm;
}

// The backup settings: the folder, the schedule, backup on close-down, the state of the
// backups, Backup Now and Restore. It works on one backup manager: the folder reaches the
// manager at every edit, the schedule only when the owner applies the settings. Shown as the
// configuration wizard's backup page and in the Manage Backups dialog.
class BackupManagerForm : public QWidget
{
    Q_OBJECT
public:
    BackupManagerForm(BackupManager *aManager, bool aReadOnly, QWidget *parent = nullptr);
    ~BackupManagerForm() override;

    // Binds the manager, once, and shows its settings.
    void setBackupManager(BackupManager *aManager);
    // Hands the schedule to the manager; always true.
    bool applySettings();
    // Whether the folder can take backups; refreshes the warnings.
    bool isValid();
    void setReadOnly(bool aReadOnly);
    // A manual backup now; its BackupStatus.
    int backupNow();
    // Makes the height the form needs at its present width its minimum, and returns it (0 when
    // it cannot be told). Size hints do not know how many lines a word-wrapped label takes at
    // that width (the more so in German): its owner calls this whenever the form's layout
    // changes, or the labels are squeezed and lose their last lines.
    int fitHeightToWidth();

    bool validateLocation();
    // Whether there is something to back up; always true.
    bool updateChangesText();
    void updateStatusTexts();
    void updateEnabledState();
    void updateWeekDayControls();
    void updateDayOfMonthControls();
    void updateTimeControls();

    // The schedule as edited here.
    BackupSchedule schedule;

signals:
    void signal_ContentsChanged();

protected:
    void changeEvent(QEvent *aEvent) override;

public slots:
    void slot_UpdateNextBackup();
    void slot_BackupCompleted();

private slots:
    void on_backupLocation_textEdited(const QString &aText);
    void on_locationBrowserButton_clicked();
    void on_onClosedownCheckBox_toggled(bool aOn);
    void on_scheduledTimeEditor_dateTimeChanged(const QDateTime &aDateTime);
    void on_everyDayButton_toggled(bool aChecked);
    void on_everyWeekButton_toggled(bool aChecked);
    void on_everyMonthButton_toggled(bool aChecked);
    void on_doNotBackupButton_toggled(bool aChecked);
    void on_day1CheckBox_toggled(bool aChecked);
    void on_day2CheckBox_toggled(bool aChecked);
    void on_day3CheckBox_toggled(bool aChecked);
    void on_day4CheckBox_toggled(bool aChecked);
    void on_day5CheckBox_toggled(bool aChecked);
    void on_day6CheckBox_toggled(bool aChecked);
    void on_day7CheckBox_toggled(bool aChecked);
    void on_dayOfMonthSpinBox_valueChanged(int aValue);
    void on_backupNowButton_clicked();
    void on_restoreButton_clicked();

private:
    class Working;

    void frequencyChosen(int aFrequency);
    void dayToggled(int aDay, bool aChecked);
    void setInError(QWidget *aWidget, bool aInError);
    // The schedule as the manager holds it, with the choices made here: what OK hands back.
    BackupSchedule scheduleToApply() const;

    Ui::BackupManagerForm *ui;
    BackupManager *manager = nullptr;
    QTimer *refreshTimer = nullptr;
    bool readOnly;
    // While a backup or restore runs: what the form shows in place of the last result.
    QString mWorking;
};
