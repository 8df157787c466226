/*
 * Tests the dialog shown when the backup at close-down failed. Each status code must give its own
 * explanation, built from the manager's folder or unconfirmed file path, and that text must follow
 * a translator being installed and removed while the dialog is open. Without a manager the
 * explanation is empty. Of the five ways out, only continueButton accepts. editBackupSettings
 * rejects and emits the settings request only after the dialog has already finished; cancelButton,
 * Enter and Escape simply reject.
 */
#include "fake_backup_environment.h"
#include "shell_test_support.h"

#include "backup/backup_manager.h"
#include "backup/closedown_error_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The dialog shown when the backup at close-down failed: why, and its three ways out.
class TstClosedownErrorDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        FvShellTest::clearSettings();
    }

    void theFailureIsExplained_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("germanWord");
        QTest::newRow("missing folder")
            << 1
            << "The backup location \"/media/stick/backups\" is not accessible. Please select an existing writeable "
               "folder or, if the location specifies a removable drive, ensure the device is connected."
            << "Sicherungsort";
        QTest::newRow("dump failed")
            << 3 << "The database could not be backed up. Check that PostgreSQL is installed and configured correctly."
            << "PostgreSQL";
        // Status 6 names the unconfirmed file, and the German check uses the path itself, since a
        // path is never translated.
        QTest::newRow("record not confirmed")
            << 6
            << "The backup file \"/media/stick/backups/FerovanII_2025_03_07_16_00_05.backup\" was written and is kept, "
               "but the connection to the database was lost while the backup was being recorded, so it cannot be "
               "confirmed as the last backup. Check the connection to the database and back up again."
            << "/media/stick/backups/FerovanII_2025_03_07_16_00_05.backup";
        QTest::newRow("record held at another desk") << 7 << "The record is in use at another desk; try again"
                                                     << "Arbeitsplatz";
        QTest::newRow("database newer")
            << 8 << "This database was updated by a newer version of the program; close the program and update it."
            << "neueren Version";
    }
    void theFailureIsExplained()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QString, germanWord);
        FakeBackupEnvironment lEnvironment;
        // Set like the other tests that build a BackupManager, so its use of the fake's dirty
        // result is fixed.
        lEnvironment.dirtyResult = 0;
        BackupManager lManager;
        lManager.backupDirectory = "/media/stick/backups";
        lManager.unconfirmedBackupFile = "/media/stick/backups/FerovanII_2025_03_07_16_00_05.backup";
        // The dialog reads the folder and the unconfirmed file from this manager when it builds
        // its text.
        ClosedownErrorDialog lDialog(&lManager, status, nullptr);
        QCOMPARE(lDialog.objectName(), QStringLiteral("ClosedownErrorDialog"));
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Backup on Close Error"));
        QCOMPARE(lDialog.findChild<QLabel *>("errorDetailstext")->text(), text);
        QTranslator lGerman;
        // FV_LANGUAGES is the folder holding the built translations; the test fails here if the
        // German file is absent.
        QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
        QCoreApplication::installTranslator(&lGerman);
        // Installing a translator posts a LanguageChange event, and processing it is what makes
        // the dialog translate its title and text again.
        QCoreApplication::processEvents();
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Fehler bei der Sicherung beim Beenden"));
        QVERIFY(lDialog.findChild<QLabel *>("errorDetailstext")->text().contains(germanWord));
        // The translated text must differ as a whole, not merely contain the expected word.
        QVERIFY(lDialog.findChild<QLabel *>("errorDetailstext")->text() != text);
        QCoreApplication::removeTranslator(&lGerman);
        QCoreApplication::processEvents();
        // Removing the translator and processing events must bring back the exact English text.
        QCOMPARE(lDialog.findChild<QLabel *>("errorDetailstext")->text(), text);
        ClosedownErrorDialog lWithout(nullptr, status, nullptr);
        // Without a manager there is nothing to explain, so the label stays empty for every
        // status.
        QCOMPARE(lWithout.findChild<QLabel *>("errorDetailstext")->text(), QString());
    }

    void theButtons_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("settingsRequested");
        QTest::newRow("close anyway") << "continueButton" << int(QDialog::Accepted) << 0;
        QTest::newRow("edit settings") << "editBackupSettings" << int(QDialog::Rejected) << 1;
        QTest::newRow("cancel close") << "cancelButton" << int(QDialog::Rejected) << 0;
        QTest::newRow("Enter") << "Enter" << int(QDialog::Rejected) << 0;
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected) << 0;
    }
    void theButtons()
    {
        QFETCH(QString, press);
        QFETCH(int, result);
        QFETCH(int, settingsRequested);
        // The buttons do not depend on the manager or the status, so none is given and status 1 is
        // used.
        ClosedownErrorDialog lDialog(nullptr, 1, nullptr);
        QSignalSpy lRequested(&lDialog, SIGNAL(signal_RequestBackupSettingsDialog()));
        int lResultWhenRequested = -1;
        connect(&lDialog, &ClosedownErrorDialog::signal_RequestBackupSettingsDialog, this,
                [&] { lResultWhenRequested = lDialog.result(); });
        lDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lDialog));
        // Return is expected to reject, not continue, so closing anyway needs an explicit press.
        if (press == "Enter")
            QTest::keyClick(&lDialog, Qt::Key_Return);
        else if (press == "Escape")
            QTest::keyClick(&lDialog, Qt::Key_Escape);
        else
            lDialog.findChild<QPushButton *>(press)->click();
        // Every way out must hide the dialog, whatever its result.
        QVERIFY(!lDialog.isVisible());
        QCOMPARE(lDialog.result(), result);
        QCOMPARE(lRequested.size(), settingsRequested);
        // The dialog is closed before the settings open.
        if (settingsRequested > 0)
            QCOMPARE(lResultWhenRequested, int(QDialog::Rejected));
    }
};

FV_SHELL_TEST_MAIN(TstClosedownErrorDialog)
#include "tst_closedown_error_dialog.moc"
