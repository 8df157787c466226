/*
 * Walks a practice's day of backups through the real main window, with a fixed clock on a
 * FakeBackupEnvironment and a ModalBoxAnswerer that answers each modal dialog in the order it
 * appears. Manage Backups is unlocked with the administrator password, pointed at a temporary
 * folder, set to back up daily a minute ahead, and used for Backup Now. The test then checks the
 * file name and the status bar, fires the armed timer's slot by hand once the clock moves on, and
 * restores the first file. That restore must drop patients added after it and leave an audit row
 * naming the operator and the file.
 */
#include "fake_backup_environment.h"
#include "main_window_probe.h"
#include "modal_box_answerer.h"

#include "backup/backup_manager.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

namespace {

QDateTime at(int aHour, int aMinute)
{
    // Every time here falls on 7 March 2025, a Friday, as the "Fri" in the status texts expects.
    return QDateTime(QDate(2025, 3, 7), QTime(aHour, aMinute));
}

template <class T = QWidget>
T *child(QWidget *aParent, const char *aName)
{
    return aParent->findChild<T *>(QLatin1String(aName));
}

void chooseFile(QWidget *aDialog, const QString &aPath)
{
    child<QLineEdit>(aDialog, "fileNameEdit")->setText(aPath);
    // Accepting with the typed path picks that file; this works because main disables native
    // dialogs.
    static_cast<QDialog *>(aDialog)->accept();
}

QStringList patients()
{
    // An empty search with a default patient lists every stored patient; only family names are
    // returned.
    std::vector<Veskar::Patient> lPatients;
    Veskar::Model::instance()->findPatient("", Veskar::Patient(), lPatients, false);
    QStringList lNames;
    for (const Veskar::Patient &lPatient : lPatients)
        lNames << QString::fromStdString(lPatient.name().familyName());
    return lNames;
}

} // namespace

// A practice's day with its backups, through the main window as a user goes: a backup folder
// set in Manage Backups and Backup Now, the status bar, a daily backup a minute ahead that
// runs by itself, and a restore of the first file that undoes a later change and is recorded.
class TstBackupWalk : public QObject
{
    Q_OBJECT

private slots:
    void aDayWithBackups()
    {
        auto lFixture = Probe::configuredPractice(QStringLiteral("backupwalk"));
        QVERIFY(lFixture);
        // This patient exists before the first backup, so it must survive the restore.
        QVERIFY(ModelFixture::addPatient("Before"));
        FakeBackupEnvironment lEnvironment;
        // The clock fixes the first backup's file name at 10_00_00.
        lEnvironment.clock = at(10, 0);
        QTemporaryDir lFolder;
        auto lWindow = Probe::openWindow();
        BackupManager *lManager = lWindow->backups();

        {
        ModalBoxAnswerer lAnswerer;
        // The queued answers run in order: this one for Manage Backups, then the password prompt
        // its unlock opens, then accept for the box Backup Now shows.
        lAnswerer.then([&](QWidget *aDialog) {
            child<QPushButton>(aDialog, "unlockButton")->click();
            auto *lLocation = child<QLineEdit>(aDialog, "backupLocation");
            lLocation->clear();
            QTest::keyClicks(lLocation, lFolder.path());
            child<QRadioButton>(aDialog, "everyDayButton")->click();
            child<QTimeEdit>(aDialog, "scheduledTimeEditor")->setTime(QTime(10, 1));
            child<QPushButton>(aDialog, "backupNowButton")->click();
            child<QPushButton>(aDialog, "okButton")->click();
        });
        lAnswerer.typePassword(FvShellTest::deliveredAdministratorPassword());
        lAnswerer.accept();
        QVERIFY(lWindow->on_actionManage_Backups_triggered());
        QCOMPARE(lAnswerer.unexpected(), 0);
        // The third dialog seen, index 2, is the success box that Backup Now opened.
        QCOMPARE(lAnswerer.seen().value(2).title, QStringLiteral("Database Backed Up Successfully"));
        }
        const QString lFirst = lManager->lastBackupFile;
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files), QStringList{"FerovanII_2025_03_07_10_00_00.backup"});
        QCOMPARE(Probe::labelText(*lWindow, "lastBackupStatusText"), QStringLiteral("Last Backup: Fri 07/03/2025 10:00"));
        QVERIFY(lManager->schedulerRunning);

        // A minute ahead: the timer is armed for it and the backup runs when it fires.
        QVERIFY(lManager->oneShotTimer->isActive());
        // 60000 ms is the minute from the 10:00 clock to the 10:01 schedule.
        QCOMPARE(lManager->oneShotTimer->interval(), 60000);
        QVERIFY(ModelFixture::addPatient("Later"));
        // QTRY retries until the status bar has switched from the last backup to the next one.
        QTRY_VERIFY(Probe::labelText(*lWindow, "lastBackupStatusText").startsWith("Next Backup: Fri 07/03/2025 10:01"));
        lEnvironment.clock = at(10, 1);
        // The slot is called directly after moving the clock, instead of waiting a real minute for
        // the timer.
        lManager->slot_ScheduleHandler();
        QCOMPARE(lManager->lastBackupType, int(BackupManager::BackupScheduled));
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files).size(), 2);
        QCOMPARE(Probe::labelText(*lWindow, "lastBackupStatusText"), QStringLiteral("Last Backup: Fri 07/03/2025 10:01"));
        // After the scheduled run, the daily schedule moves to 10:01 the next day.
        QCOMPARE(lManager->schedule.nextScheduledBackup, at(10, 1).addDays(1));

        // Back to the first backup: the patient added after it is gone.
        QVERIFY(ModelFixture::addPatient("Latest"));
        ModalBoxAnswerer lRestore;
        lRestore.then([&](QWidget *aDialog) {
            child<QPushButton>(aDialog, "unlockButton")->click();
            child<QPushButton>(aDialog, "restoreButton")->click();
            child<QPushButton>(aDialog, "cancelButton")->click();
        });
        lRestore.typePassword(FvShellTest::deliveredAdministratorPassword());
        // Answers the box whose button reads "No, just restore", which comes between the password
        // prompt and the file dialog.
        lRestore.pressButtonText("No, just restore");
        lRestore.then([&](QWidget *aDialog) { chooseFile(aDialog, lFirst); });
        lRestore.accept();
        // Leaving the dialog by Cancel after the restore makes the call return false.
        QVERIFY(!lWindow->on_actionManage_Backups_triggered());
        QCOMPARE(lRestore.unexpected(), 0);
        QStringList lTitles = lRestore.seenTitles();
        // The password prompt's title is removed before comparing, so the expected list does not
        // depend on it.
        lTitles.removeAt(1); // the password prompt
        QCOMPARE(lTitles, (QStringList{"Manage Backups", "Database Restore", "Select File to Restore", "Database Restored Successfully"}));
        QCOMPARE(patients(), QStringList{"Before"});
        std::vector<Veskar::Audit> lAudit;
        // A result of 0 is required before reading the audit rows, which are ordered by id so
        // back() is the newest.
        QCOMPARE(Veskar::Model::instance()->getAll(" order by audit_id", lAudit), 0);
        QCOMPARE(lAudit.back().operatorName(), std::string("Ann"));
        QCOMPARE(QString::fromStdString(lAudit.back().value()), "Restore from " + lFirst);
        QVERIFY(!QApplication::overrideCursor());
    }
};

int main(int argc, char *argv[])
{
    // The British locale gives the day/month/year dates the status texts expect.
    qputenv("LC_ALL", "en_GB.UTF-8");
    // Qt's own file dialog has a fileNameEdit that chooseFile can fill; a native one would not.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return FvShellTest::exec<TstBackupWalk>(argc, argv);
}

#include "tst_backup_walk.moc"
