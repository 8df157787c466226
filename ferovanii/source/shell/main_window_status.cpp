// The main window's status bar: operator, instrument and backup entries, the backup
// manager's signals and the outcome of a restore.
#include "main_window.h"
#include "ui_mainwindow.h"

#include "about_box.h"
#include "backup/backup_manager.h"
#include "patients/patient_search_form.h"

#include "instrument/instrument.h"
#include "model/model.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>

namespace {
// The pixel height the status icons are scaled to, and also the largest size of the backup icon.
constexpr int StatusIconHeight = 24;

QLabel *statusLabel(QWidget *aParent, const char *aName, const char *aProperty)
{
    auto *lLabel = new QLabel(aParent);
    lLabel->setObjectName(QLatin1String(aName));
    // The dynamic property set to true is what the style sheet can match on; with no property
    // name, none is set.
    if (aProperty)
        lLabel->setProperty(aProperty, true);
    return lLabel;
}
} // namespace

// The order of the calls sets the entries from left to right, and the stretch of 1 shares the
// spare width among the three text labels. The event filter catches double-clicks on every entry.
void MainWindow::buildStatusBar()
{
    operatorIconLabel = statusLabel(this, "operatorIconLabel", "StatusName");
    operatorIconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/currentoperatorsmall")).scaledToHeight(StatusIconHeight, Qt::SmoothTransformation));
    operatorNameLabel = statusLabel(this, "operatorNameLabel", "StatusValue");
    instrumentIconLabel = statusLabel(this, "instrumentIconLabel", "StatusName");
    instrumentIconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/instrumentsmall")).scaledToHeight(StatusIconHeight, Qt::SmoothTransformation));
    instrumentStateLabel = statusLabel(this, "instrumentStateLabel", "StatusValue");
    instrumentStateLabel->setText(tr("Unknown"));
    backupIconLabel = statusLabel(this, "backupIconLabel", nullptr);
    backupIconLabel->setMaximumSize(StatusIconHeight, StatusIconHeight);
    backupIconLabel->setScaledContents(true);
    backupStatusLabel = statusLabel(this, "lastBackupStatusText", "StatusValue");
    // "inerror" starts false; setBackupStatus changes it and then re-polishes the label.
    backupStatusLabel->setProperty("inerror", false);

    ui->statusBar->addPermanentWidget(operatorIconLabel, 0);
    ui->statusBar->addPermanentWidget(operatorNameLabel, 1);
    ui->statusBar->addPermanentWidget(instrumentIconLabel, 0);
    ui->statusBar->addPermanentWidget(instrumentStateLabel, 1);
    ui->statusBar->addPermanentWidget(backupIconLabel, 0);
    ui->statusBar->addPermanentWidget(backupStatusLabel, 1);

    for (QLabel *lLabel : {operatorIconLabel, operatorNameLabel, instrumentIconLabel, instrumentStateLabel,
                           backupIconLabel, backupStatusLabel})
        lLabel->installEventFilter(this);
}

// Reached through the signal relay on the GUI thread and after each language change. The state's
// value picks the text, and a value outside the listed ones leaves the current text unchanged.
void MainWindow::slot_InstrumentStateChanged()
{
    if (!instrumentStateLabel)
        return;
    switch (instrument->state()) {
    case 0:
        instrumentStateLabel->setText(tr("Disconnected"));
        break;
    case 1:
        instrumentStateLabel->setText(tr("Initialising"));
        break;
    case 2:
        instrumentStateLabel->setText(tr("Ready"));
        break;
    case 3:
        instrumentStateLabel->setText(tr("Running Test"));
        break;
    case 4:
        instrumentStateLabel->setText(tr("Running Diagnostics"));
        break;
    case 5:
        instrumentStateLabel->setText(tr("Running Calibration"));
        break;
    case 6:
        instrumentStateLabel->setText(tr("Instrument Requires Reset"));
        break;
    default:
        break;
    }
}

// Qt does not reapply style sheet rules when a dynamic property changes, so unpolish and polish
// make rules on "inerror" take effect at once.
void MainWindow::setBackupStatus(const QString &aText, bool aInError, const QString &aIconPath)
{
    backupStatusLabel->setText(aText);
    backupStatusLabel->setProperty("inerror", aInError);
    backupIconLabel->setPixmap(QPixmap(aIconPath));
    backupStatusLabel->style()->unpolish(backupStatusLabel);
    backupStatusLabel->style()->polish(backupStatusLabel);
}

// The checks run in order: unconfirmed, then failed but not missed, then due (missed or next
// time), and otherwise the last backup. Example: a last status of failed with missedBackup false
// shows "Backup error" even when a backup is due.
void MainWindow::slot_BackupChanged()
{
    if (!backupManager)
        return;
    // A backup whose file is kept but whose record is not known is neither made nor missed: it
    // stays shown until a backup succeeds, like a failure, in words of its own.
    if (backupManager->lastBackupStatus == BackupManager::BackupUnconfirmed) {
        //: Backup state in the status bar when a backup's file was kept but its record could not be confirmed
        setBackupStatus(tr("Backup not confirmed"), true, QStringLiteral(":/icons/backuperror"));
        return;
    }
    // Until a backup succeeds again, a failed one stays shown: a scheduled backup that keeps
    // failing must never look fine.
    if (!backupManager->schedule.missedBackup && backupManager->lastBackupStatus != BackupManager::BackupSucceeded) {
        setBackupStatus(tr("Backup error"), true, QStringLiteral(":/icons/backuperror"));
        return;
    }
    // When no backup is required, the date of the last one is shown with the OK icon.
    if (backupManager->isBackupRequired()) {
        if (backupManager->schedule.missedBackup) {
            setBackupStatus(tr("Backup Missed"), true, QStringLiteral(":/icons/backuperror"));
        } else {
            setBackupStatus(tr("Next Backup: %1").arg(backupManager->formatDateTime(backupManager->schedule.nextScheduledBackup, 0)),
                            false, QStringLiteral(":/icons/backupneeded"));
        }
    } else {
        setBackupStatus(tr("Last Backup: %1").arg(backupManager->formatDateTime(backupManager->lastBackupDate, 0)), false,
                        QStringLiteral(":/icons/backupok"));
    }
}

// A database change only refreshes the backup status.
void MainWindow::slot_DatabaseChanged()
{
    slot_BackupChanged();
}

// Every backup folder problem shows the same error text and icon; the kind of problem is not shown
// in the status bar.
void MainWindow::slot_BackupLocationFull()
{
    setBackupStatus(tr("Backup error"), true, QStringLiteral(":/icons/backuperror"));
}

void MainWindow::slot_BackupDirectoryNotWriteable()
{
    setBackupStatus(tr("Backup error"), true, QStringLiteral(":/icons/backuperror"));
}

void MainWindow::slot_BackupDirectoryReserved()
{
    setBackupStatus(tr("Backup error"), true, QStringLiteral(":/icons/backuperror"));
}

void MainWindow::slot_BackupUnsuccessful()
{
    setBackupStatus(tr("Backup error"), true, QStringLiteral(":/icons/backuperror"));
}

void MainWindow::slot_BackupDirectoryDoesntExist()
{
    setBackupStatus(tr("Backup error"), true, QStringLiteral(":/icons/backuperror"));
}

void MainWindow::slot_RestoreUnsuccessful()
{
    // One override cursor is popped first, so the warning does not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    QMessageBox::warning(this, tr("Restoring the database failed"),
                         QStringLiteral("<p align='left'><b>") + tr("Could not restore with this backup file.")
                             + QStringLiteral("</b><br>") + tr("Restore with another backup file.")
                             + QStringLiteral("</p>"),
                         QMessageBox::Ok);
}

void MainWindow::slot_RestoreSuccesful()
{
    // After a restore the search page reloads. The current operator is kept only if the restored
    // database can be read and still holds that name as an active operator; otherwise nobody is
    // current.
    patientSearchPage->slot_UpdateDatabase();

    std::vector<Veskar::Operator> lOperators;
    const int lResult = model->getAll(lOperators);
    if (lResult != 0 || lOperators.empty() || !containsActiveOperator(lOperators, currentOperatorName))
        setCurrentOperator(QString());
}

void MainWindow::slot_RestoreCorruptFileUnsuccessful()
{
    // The warning comes first, then the same refresh as after a successful restore.
    slot_RestoreUnsuccessful();
    // The database may have changed all the same.
    slot_RestoreSuccesful();
}

bool MainWindow::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    // Only double-clicks are handled. The backup entries need an operator and the home page, the
    // operator entries need only the home page, and the instrument entries always open the About
    // box. Returning true consumes the click; every other event goes on to the base class.
    if (aEvent->type() == QEvent::MouseButtonDblClick) {
        if ((aWatched == backupStatusLabel || aWatched == backupIconLabel) && backupLabelsActive) {
            manageBackups();
            return true;
        }
        if ((aWatched == operatorIconLabel || aWatched == operatorNameLabel) && operatorLabelsActive) {
            manageOperators();
            return true;
        }
        if (aWatched == instrumentIconLabel || aWatched == instrumentStateLabel) {
            AboutBox lAbout;
            lAbout.exec();
            return true;
        }
    }
    return QMainWindow::eventFilter(aWatched, aEvent);
}
