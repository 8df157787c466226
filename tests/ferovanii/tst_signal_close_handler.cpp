/*
 * Tests SignalCloseHandler by raising real signals in this process. Each row sets up a situation
 * (idle, open message box, first-start wizard, running test, or a close-down backup that works or
 * fails). It polls until that situation is reached, raises the signal from the event loop, then
 * waits for signal_Finished. It checks the closed flag, the window's visibility, the dialogs
 * dismissed as read from the log, and what the close leaves behind. The handler has to exist
 * before the window and be given it with setWindow; before that, a signal only dismisses dialogs,
 * and only one handler can own the signals.
 */
#include "main_window_probe.h"
#include "model_fixture.h"
#include "shell_test_support.h"
#include "signal_close_handler.h"

#include "backup/backup_manager.h"

#include "instrument/instrument.h"
#include "logging/log_capture.h"
#include "model/mp_test_driver.h"

#include <QDir>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

// A signal closes the main window as a close request would, from whatever the program is
// doing: the signal is raised in this process, so its handler, pipe and the steps on the GUI
// thread are the program's own.
class TstSignalCloseHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModelFixture> mFixture;

    // Raises aSignal from the event loop that runs once aReady holds (inside a dialog's own
    // loop, when the dialog is what it waits for).
    static void raiseWhen(const std::function<bool()> &aReady, int aSignal, QObject *aContext)
    {
        // Polls every 5 ms in whatever event loop is running, including a modal dialog's; the
        // timer is owned by aContext and dies with it.
        auto *lPoll = new QTimer(aContext);
        QObject::connect(lPoll, &QTimer::timeout, aContext, [lPoll, aReady, aSignal]() {
            if (!aReady())
                return;
            // The timer is stopped before raising, so the signal is raised only once.
            lPoll->stop();
            lPoll->deleteLater();
            ::raise(aSignal);
        });
        lPoll->start(5);
    }

    static bool modalOf(const char *aClass)
    {
        QWidget *lModal = QApplication::activeModalWidget();
        return lModal && lModal->inherits(aClass);
    }

    static int backupFiles(const QString &aFolder)
    {
        // Counts only matching files directly in aFolder, not in subfolders.
        return QDir(aFolder).entryList({QStringLiteral("FerovanII_*.backup")}, QDir::Files).size();
    }

private slots:
    void initTestCase()
    {
        Veskar::MPTestDriver::setManual(true);
    }

    void init()
    {
        mFixture = Probe::configuredPractice(QStringLiteral("signals"));
        QVERIFY(mFixture);
    }

    void cleanup()
    {
        Veskar::Model::instance()->abortMPTest();
        Veskar::MPTestDriver::waitForEvents();
        Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
        mFixture.reset();
    }

    void theSignalClosesTheWindow_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("dismissed");
        QTest::newRow("SIGTERM, idle") << int(SIGTERM) << "idle" << true << QStringList{};
        QTest::newRow("SIGINT, idle") << int(SIGINT) << "idle" << true << QStringList{};
        QTest::newRow("SIGHUP, idle") << int(SIGHUP) << "idle" << true << QStringList{};
        QTest::newRow("message box open") << int(SIGTERM) << "box" << true << QStringList{"QMessageBox"};
        QTest::newRow("first-start wizard open") << int(SIGTERM) << "wizard" << true << QStringList{"ConfigWizard"};
        QTest::newRow("test running") << int(SIGTERM) << "test" << true << QStringList{};
        QTest::newRow("close-down backup") << int(SIGTERM) << "backup" << true << QStringList{};
        // Nobody can answer the failed backup's dialog: the window stays, the program ends.
        QTest::newRow("close-down backup fails") << int(SIGTERM) << "backup fails" << false
                                                 << QStringList{"ClosedownErrorDialog"};
    }

    void theSignalClosesTheWindow()
    {
        QFETCH(int, signalNumber);
        QFETCH(QString, situation);
        QFETCH(bool, closed);
        QFETCH(QStringList, dismissed);

        // The practice is marked unconfigured before the window is built, so the wizard opens at
        // start.
        if (situation == QLatin1String("wizard"))
            Probe::setConfigured(false);
        QTemporaryDir lBackups;
        QVERIFY(lBackups.isValid());
        // The log is captured before the handler exists, so the "Received" and "Closing:
        // dismissing" lines are caught.
        Veskar::LogCapture lLog;

        SignalCloseHandler lHandler;
        QVERIFY(lHandler.isInstalled());
        QSignalSpy lFinished(&lHandler, &SignalCloseHandler::signal_Finished);
        std::unique_ptr<MainWindow> lWindow(new MainWindow);
        lHandler.setWindow(lWindow.get());
        lWindow->show();

        // By default the signal waits until the window has chosen its operator.
        std::function<bool()> lReady = [&]() { return lWindow->currentOperator() == QLatin1String("Ann"); };
        if (situation == QLatin1String("box")) {
            QVERIFY(QTest::qWaitFor(lReady, 30000));
            // Opened from the event loop so its modal loop runs while the test waits; lReady then
            // waits for the box to be the active modal widget.
            QTimer::singleShot(0, lWindow.get(), [&]() {
                QMessageBox::warning(lWindow.get(), QStringLiteral("A question"), QStringLiteral("Still there?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            });
            lReady = []() { return modalOf("QMessageBox"); };
        } else if (situation == QLatin1String("wizard")) {
            lReady = []() { return modalOf("ConfigWizard"); };
        } else if (situation == QLatin1String("test")) {
            QVERIFY(QTest::qWaitFor(lReady, 30000));
            QVERIFY(ModelFixture::addPatient(QStringLiteral("Tested")));
            Veskar::Patient lPatient;
            QCOMPARE(Veskar::Model::instance()->getEntry(lPatient), 0);
            Veskar::Patient lFilled;
            QCOMPARE(Veskar::Model::instance()->setPatientUnderTest(lPatient.pId(), Veskar::EyeRight, lFilled), 0);
            QCOMPARE(Veskar::Model::instance()->startMPTest(lPatient.pId(), Veskar::EyeRight, true), 0);
            QVERIFY(Veskar::MPTestDriver::isRunning());
        } else if (situation.startsWith(QLatin1String("backup"))) {
            QVERIFY(QTest::qWaitFor(lReady, 30000));
            lWindow->backups()->schedule.backupOnClosedown = true;
            // "backup fails" points at a folder that is never created, and the row expects the
            // ClosedownErrorDialog and a window left visible.
            lWindow->backups()->backupDirectory =
                situation == QLatin1String("backup") ? lBackups.path() : lBackups.filePath(QStringLiteral("gone"));
        }
        raiseWhen(lReady, signalNumber, lWindow.get());

        // wait returns false if signal_Finished was emitted before it started, so a count of 1 is
        // accepted too.
        QVERIFY(lFinished.wait(20000) || lFinished.count() == 1);
        QCOMPARE(lFinished.count(), 1);
        QCOMPARE(lFinished.first().first().toBool(), closed);
        QCOMPARE(lWindow->isVisible(), !closed);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(lLog.contains("Received " + SignalCloseHandler::signalName(signalNumber).toStdString()));
        QStringList lDismissed;
        for (const auto &lEntry : lLog.entries()) {
            const QString lText = QString::fromStdString(lEntry.text);
            if (lText.startsWith(QStringLiteral("Closing: dismissing")))
                lDismissed << lText.section(QLatin1Char('('), -1).chopped(2);
        }
        QCOMPARE(lDismissed, dismissed);

        // What a close request leaves behind.
        QVERIFY(!Veskar::MPTestDriver::isRunning());
        // Only the working backup row leaves exactly one backup file.
        QCOMPARE(backupFiles(lBackups.path()), situation == QLatin1String("backup") ? 1 : 0);
        // The window is destroyed before the settings are read back.
        lWindow.reset();
        QSettings lSettings;
        QCOMPARE(lSettings.value(QStringLiteral("lastsessionuser")).toString(), QStringLiteral("Ann"));
        QCOMPARE(lSettings.value(QStringLiteral("firstTimeConfigPerformed")).toBool(), situation != QLatin1String("wizard"));
    }

    // Before the window exists, a signal only dismisses the dialogs of its start-up; the
    // window is closed once it is known.
    void aSignalDuringStartUpWaitsForTheWindow()
    {
        SignalCloseHandler lHandler;
        QVERIFY(lHandler.isInstalled());
        QSignalSpy lFinished(&lHandler, &SignalCloseHandler::signal_Finished);
        // The test expects the constructor to open a message box with this initialiser, and the
        // signal is raised inside it before any window is known.
        MainWindow::setDatabaseInitialiser([](bool) { return 2; });
        QObject lContext;
        raiseWhen([]() { return modalOf("QMessageBox"); }, SIGTERM, &lContext);
        MainWindow lWindow;
        MainWindow::setDatabaseInitialiser(MainWindow::DatabaseInitialiser());
        QCOMPARE(Veskar::Model::instance()->initialise(false), 0);
        // Nothing is finished yet: without a window the handler has only dismissed the start-up
        // box.
        QCOMPARE(lFinished.count(), 0);

        lHandler.setWindow(&lWindow);
        lWindow.show();
        QVERIFY(lFinished.wait(20000) || lFinished.count() == 1);
        QCOMPARE(lFinished.first().first().toBool(), true);
        QVERIFY(!lWindow.isVisible());
    }

    void onlyOneHandlerOwnsTheSignals()
    {
        SignalCloseHandler lFirst;
        QVERIFY(lFirst.isInstalled());
        // While the first handler lives, a second one logs this warning and does not install
        // itself.
        QTest::ignoreMessage(QtWarningMsg, "SignalCloseHandler: another handler owns the signals of this process");
        SignalCloseHandler lSecond;
        QVERIFY(!lSecond.isInstalled());
    }
};

FV_SHELL_TEST_MAIN(TstSignalCloseHandler)
#include "tst_signal_close_handler.moc"
