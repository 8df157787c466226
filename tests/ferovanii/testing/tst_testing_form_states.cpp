/*
 * Drives the testing screen through short text scripts and checks what the user then sees: the
 * form's state name, the status line, its style word and which control buttons are enabled. run
 * carries out one script step at a time against a TestingScreen and an EventThreadGate. A step
 * changes the instrument's state, starts or steps a test, hands the form a test event, clicks a
 * button or sets a confidence level. expand turns the tables' short button names into object names
 * in the order TestingScreen::controlButtons gives. That lets one joined string be compared with
 * enabledButtons. Further tests cover a restart over a finished test, resuming by the pause button
 * and its key, status colours from the style sheet, tool tips and shortcuts, and a start that the
 * instrument refuses.
 */
#include "testing_screen.h"

#include "modal_box_answerer.h"
#include "shell_test_support.h"
#include "style_sheet.h"

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>

#include <thread>

using Veskar::MPTestDriver;

// The form state that the instrument's state and the model's test events give, and what the
// user sees of it: the status line, its style word and the buttons that can be pressed.
class TstTestingFormStates : public QObject
{
    Q_OBJECT

private:
    // Short names of the control buttons, for the tables.
    static QString expand(const QStringList &aShort)
    {
        // Each short name maps to one or more object names. "leave" maps to three: the home,
        // switch-patient and edit-patient buttons, so one table entry stands for all three.
        static const QMap<QString, QStringList> sAliases
            = {{QStringLiteral("central"), {QStringLiteral("testCentralButton")}},
               {QStringLiteral("peripheral"), {QStringLiteral("testPeripheralButton")}},
               {QStringLiteral("pause"), {QStringLiteral("pauseTestButton")}},
               {QStringLiteral("abort"), {QStringLiteral("cancelTestButton")}},
               {QStringLiteral("save"), {QStringLiteral("saveDataButton")}},
               {QStringLiteral("mode"), {QStringLiteral("switchTestModeButton")}},
               {QStringLiteral("eye"), {QStringLiteral("switchEyeButton")}},
               {QStringLiteral("report"), {QStringLiteral("reportButton")}},
               {QStringLiteral("leave"),
                {QStringLiteral("backToHomeButton"), QStringLiteral("switchPatient"), QStringLiteral("editPatient")}},
               {QStringLiteral("first"), {QStringLiteral("toFirstEntryButton")}},
               {QStringLiteral("previous"), {QStringLiteral("previousEntryButton")}},
               {QStringLiteral("next"), {QStringLiteral("nextEntryButton")}},
               {QStringLiteral("new"), {QStringLiteral("newtestButton")}}};
        // An unknown short name becomes a "?"-prefixed name. The ordering loop below keeps only
        // names that controlButtons lists.
        QStringList lNames;
        for (const QString &lShort : aShort)
            lNames << sAliases.value(lShort, {QStringLiteral("?") + lShort});
        // The result follows controlButtons' order, not the table's, so {"abort", "pause"} and
        // {"pause", "abort"} give the same joined string.
        QStringList lOrdered;
        for (const QString &lName : TestingScreen::controlButtons())
            if (lNames.contains(lName))
                lOrdered << lName;
        // The names are joined with single spaces, which is the form the expected side of the
        // comparison with enabledButtons takes.
        return lOrdered.join(QLatin1Char(' '));
    }

    // Runs one step of a script; false (with a message) when a step could not be done.
    static bool run(TestingScreen &aScreen, EventThreadGate &aGate, const QString &aStep)
    {
        // A step is a verb and at most one argument, split on single spaces. "click
        // pauseTestButton" gives the verb "click" and the part "pauseTestButton".
        const QStringList lParts = aStep.split(QLatin1Char(' '));
        const QString lVerb = lParts.first();
        // The numeric argument is 0 when there is no second part. It is also 0 when the second
        // part is not a number, as with "start central", whose verbs read the text part instead.
        const int lArgument = lParts.size() > 1 ? lParts.at(1).toInt() : 0;
        if (lVerb == QLatin1String("instrument")) {
            // The instrument singleton changes state here. processEvents then lets the screen
            // react before the next step runs.
            Veskar::Instrument::instance()->setState(lArgument);
            QCoreApplication::processEvents();
        } else if (lVerb == QLatin1String("start")) {
            // "start" returns startTest's own result; "central" starts the central test, and any
            // other word starts the peripheral one.
            return aScreen.startTest(lParts.at(1) == QLatin1String("central"));
        } else if (lVerb == QLatin1String("step")) {
            // "step N" fails on the first step that TestingScreen::step reports as failed, so
            // "step 6" needs six successes in a row.
            for (int i = 0; i < lArgument; ++i)
                if (!TestingScreen::step())
                    return false;
        } else if (lVerb == QLatin1String("end")) {
            // "end" runs the model's test to its end through TestingScreen::finish.
            TestingScreen::finish();
        } else if (lVerb == QLatin1String("hint")) {
            // The event's hint is the step's number cast to the Hint enum. The event goes straight
            // to the form's changeEventHandler, without the model producing it.
            Veskar::MPTestEvent lEvent(static_cast<Veskar::MPTestEvent::Hint>(lArgument), true);
            aScreen.form().changeEventHandler(lEvent);
            // This lets the form's reaction to the event take effect before the caller reads the
            // form's state.
            QCoreApplication::processEvents();
        } else if (lVerb == QLatin1String("fail")) {
            // This outcome applies to the tests started after this step, so "fail" comes before
            // "start" in the tables.
            MPTestDriver::setOutcome(MPTestDriver::Fail);
        } else if (lVerb == QLatin1String("click") || lVerb == QLatin1String("press")) {
            // "press" leaves the model's events undelivered (the event thread may be held).
            QPushButton *lButton = aScreen.button(lParts.at(1).toLatin1().constData());
            // A missing or disabled button fails the step. A table row therefore cannot click its
            // way past a button the screen has turned off.
            if (!lButton || !lButton->isEnabled())
                return false;
            lButton->click();
            // "click" delivers the model's events after the click; "press" does not. A row can
            // pair "press" with "hold" to see the state between the click and the model's first
            // event.
            if (lVerb == QLatin1String("click"))
                TestingScreen::deliver();
        } else if (lVerb == QLatin1String("level")) {
            // The level is written into the current result's data for the eye the form shows. The
            // step's number is cast to ConfidenceLevel, as the later "hint" step expects.
            Veskar::Result *lResult = Veskar::Model::instance()->getCurrentResult();
            lResult->getResultData(aScreen.form().shownEye())
                ->setCentreConfidenceLevel(static_cast<Veskar::ConfidenceLevel>(lArgument));
        } else if (lVerb == QLatin1String("hold")) {
            // The gate's hold result becomes the step's result, so a hold that fails stops the
            // script.
            return aGate.hold();
        } else {
            // An unknown verb fails, and QVERIFY2 then names the whole step in the message.
            return false;
        }
        return true;
    }

    // The colour the style sheet gives the status line with that style word.
    static QColor statusColour(const QString &aDisplay)
    {
        // The probe label carries the status line's object name and the given Display property.
        // ensurePolished makes the application style sheet apply to it, so its foreground colour
        // is the one the sheet gives that word. Without a sheet set, every word gives the default
        // colour.
        QLabel lProbe;
        lProbe.setObjectName(QStringLiteral("graphWarningMessage"));
        lProbe.setProperty("Display", aDisplay);
        lProbe.ensurePolished();
        return lProbe.palette().color(lProbe.foregroundRole());
    }

private slots:
    // Manual mode is set once, before any test, for all the rows and tests in this class.
    void initTestCase() { MPTestDriver::setManual(true); }

    // Each row gives the patient's mode, a script, and the expected state name, status text, style
    // word and short names of the enabled buttons.
    void stateStatusAndControls_data()
    {
        // "detailed" picks the patient's diabetes answer: Yes when true, No when false.
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("enabled");

        // These are shared button lists: lIdle for a screen with no result, lAfterTest for a
        // finished central test in standard mode.
        const QStringList lIdle{"central", "mode", "eye", "leave"};
        const QStringList lAfterTest{"central", "save", "mode", "eye", "report", "leave"};
        // The empty script checks the screen right after the patient is opened.
        QTest::newRow("ready") << false << QStringList{} << "INSTRUMENT_IDLE"
                               << "Ready for Right Eye Test"
                               << "" << lIdle;
        QTest::newRow("disconnected") << false << QStringList{"instrument 0"} << "NO_INSTRUMENT_CONNECTED"
                                      << "Instrument is not connected"
                                      << "Reject" << QStringList{"mode", "eye", "leave"};
        QTest::newRow("initialising") << false << QStringList{"instrument 1"} << "INITIALISING_INSTRUMENT"
                                      << "Instrument is initialising"
                                      << "" << QStringList{"mode", "eye", "leave"};
        QTest::newRow("needs a reset") << false << QStringList{"instrument 6"} << "INSTRUMENT_IN_INVALID_STATE"
                                       << "Ready for Right Eye Test"
                                       << "" << QStringList{"mode", "eye", "leave"};
        QTest::newRow("diagnostics") << false << QStringList{"instrument 4"} << "RUNNING_DIAGNOSTICS"
                                     << "Running Diagnostics"
                                     << "" << QStringList{};
        QTest::newRow("calibration") << false << QStringList{"instrument 5"} << "RUNNING_CALIBRATION"
                                     << "Running Calibration"
                                     << "" << QStringList{};
        // The gate holds the model's events and "press" does not deliver them. The start is
        // accepted, yet the form stays idle and no button can be pressed.
        QTest::newRow("start accepted, no event yet")
            << false << QStringList{"hold", "press testCentralButton"} << "INSTRUMENT_IDLE"
            << "Ready for Right Eye Test"
            << "" << QStringList{};
        // An instrument state alone moves the form to TEST_STARTED, while the status still shows
        // the ready text.
        QTest::newRow("instrument running, no test event yet") << false << QStringList{"instrument 3"} << "TEST_STARTED"
                                                               << "Ready for Right Eye Test"
                                                               << "" << QStringList{"pause", "abort"};
        QTest::newRow("flicker test, standard")
            << false << QStringList{"start central"} << "RUNNING_CENTRAL_FLICKER_TEST"
            << "Flicker Test Running"
            << "" << QStringList{"pause", "abort"};
        QTest::newRow("flicker test, detailed central")
            << true << QStringList{"start central"} << "RUNNING_CENTRAL_FLICKER_TEST"
            << "Central Flicker Test Running"
            << "" << QStringList{"pause", "abort"};
        // The peripheral test here follows a central test run to its end with "end".
        QTest::newRow("flicker test, detailed peripheral")
            << true << QStringList{"start central", "end", "start peripheral"} << "RUNNING_PERIPHERAL_FLICKER_TEST"
            << "Peripheral Flicker Test Running"
            << "" << QStringList{"pause", "abort"};
        // A hint handed over after the start moves the form to a completed flicker test, and only
        // "leave" stays enabled.
        QTest::newRow("flicker test completed")
            << false << QStringList{"start central", "hint 2"} << "COMPLETED_CENTRAL_FLICKER_TEST_SUCCESSFULLY"
            << "Flicker Test Completed Successfully"
            << "" << QStringList{"leave"};
        QTest::newRow("main test, standard")
            << false << QStringList{"start central", "step 6"} << "RUNNING_CENTRAL_TEST"
            << "Main Test Running"
            << "" << QStringList{"pause", "abort"};
        QTest::newRow("main test, detailed") << true << QStringList{"start central", "step 6"} << "RUNNING_CENTRAL_TEST"
                                             << "Central Test Running"
                                             << "" << QStringList{"pause", "abort"};
        QTest::newRow("central test paused")
            << false << QStringList{"start central", "step 6", "click pauseTestButton"} << "PAUSED_CENTRAL_TEST"
            << "Test Paused"
            << "" << QStringList{"central", "pause", "abort"};
        QTest::newRow("central flicker test paused")
            << true << QStringList{"start central", "click pauseTestButton"} << "PAUSED_CENTRAL_FLICKER_TEST"
            << "Central Test Paused"
            << "" << QStringList{"central", "pause", "abort"};
        // Here the start button, clicked while paused, resumes the test rather than starting a new
        // one.
        QTest::newRow("paused test resumed with the start button")
            << false << QStringList{"start central", "step 6", "click pauseTestButton", "click testCentralButton"}
            << "RUNNING_CENTRAL_TEST"
            << "Test Resumed"
            << "" << QStringList{"pause", "abort"};
        QTest::newRow("peripheral test paused")
            << true << QStringList{"start central", "end", "start peripheral", "step 6", "click pauseTestButton"}
            << "PAUSED_PERIPHERAL_TEST"
            << "Peripheral Test Paused"
            << "" << QStringList{"peripheral", "pause", "abort"};
        QTest::newRow("paused peripheral test resumed with its start button")
            << true << QStringList{"start central",         "end",
                                   "start peripheral",      "step 6",
                                   "click pauseTestButton", "click testPeripheralButton"}
            << "RUNNING_PERIPHERAL_TEST"
            << "Peripheral Test Resumed"
            << "" << QStringList{"pause", "abort"};
        // The same paused hint that pauses a running test only changes the status text once the
        // flicker test has completed.
        QTest::newRow("a pause outside a running test changes only the status")
            << false << QStringList{"start central", "hint 2", "hint 8"}
            << "COMPLETED_CENTRAL_FLICKER_TEST_SUCCESSFULLY"
            << "Test Paused"
            << "" << QStringList{"leave"};
        // An instrument error leaves both the status text and the style word empty.
        QTest::newRow("instrument error")
            << false << QStringList{"start central", "step 6", "instrument 2", "hint 10"} << "INSTRUMENT_ERROR"
            << ""
            << "" << QStringList{"central", "mode", "eye", "leave"};
        // The three completed rows differ only in the level set before the completion hint. The
        // status and style word follow that level.
        QTest::newRow("test completed, accepted") << false << QStringList{"start central", "end", "level 1", "hint 5"}
                                                  << "COMPLETED_CENTRAL_TEST_SUCCESSFULLY"
                                                  << "Right Eye Test Successful"
                                                  << "Accept" << lAfterTest;
        QTest::newRow("test completed, caution") << false << QStringList{"start central", "end", "level 4", "hint 5"}
                                                 << "COMPLETED_CENTRAL_TEST_SUCCESSFULLY"
                                                 << "Advise Retest"
                                                 << "Caution" << lAfterTest;
        QTest::newRow("test completed, rejected") << false << QStringList{"start central", "end", "level 8", "hint 5"}
                                                  << "COMPLETED_CENTRAL_TEST_SUCCESSFULLY"
                                                  << "Please Retest"
                                                  << "Reject" << lAfterTest;
        QTest::newRow("test completed, detailed: the peripheral test may follow")
            << true << QStringList{"start central", "end", "level 1", "hint 5"} << "COMPLETED_CENTRAL_TEST_SUCCESSFULLY"
            << "Right Eye Test Successful"
            << "Accept" << QStringList{"central", "peripheral", "save", "mode", "eye", "report", "leave"};
        // In detailed mode the peripheral button is offered after a central test, except at this
        // level, where the row expects lAfterTest.
        QTest::newRow("test completed, detailed, MP above the scale: no peripheral test")
            << true << QStringList{"start central", "end", "level 9", "hint 5"} << "COMPLETED_CENTRAL_TEST_SUCCESSFULLY"
            << "Right Eye Test Successful"
            << "Accept" << lAfterTest;
        QTest::newRow("test failed") << false << QStringList{"fail", "start central", "end"}
                                     << "COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY"
                                     << "Test Completed Unsuccessfully"
                                     << "" << QStringList{"central", "mode", "eye", "leave"};
        QTest::newRow("test aborted") << false << QStringList{"start central", "step 8", "click cancelTestButton"}
                                      << "COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY"
                                      << "Test Manually Stopped - Please Retest"
                                      << "Reject" << QStringList{"central", "mode", "eye", "leave"};
        QTest::newRow("paused test aborted") << false
                                             << QStringList{"start central", "step 8", "click pauseTestButton",
                                                            "click cancelTestButton"}
                                             << "COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY"
                                             << "Test Manually Stopped - Please Retest"
                                             << "Reject" << QStringList{"central", "mode", "eye", "leave"};
        // The completion hint arrives before the instrument's state. The state is already
        // completed, but the status still reads "Main Test Running".
        QTest::newRow("test end seen before the instrument is ready")
            << false << QStringList{"start central", "step 6", "hint 6", "instrument 2"}
            << "COMPLETED_CENTRAL_TEST_SUCCESSFULLY"
            << "Main Test Running"
            << "" << QStringList{"central", "mode", "eye", "leave"};
    }

    // The screen is opened on a patient whose diabetes answer sets the mode. The script then runs,
    // and the four expected values and the pause tool tip are checked.
    void stateStatusAndControls()
    {
        QFETCH(bool, detailed);
        QFETCH(QStringList, script);
        QFETCH(QString, state);
        QFETCH(QString, status);
        QFETCH(QString, display);
        QFETCH(QStringList, enabled);

        TestingScreen lScreen(QStringLiteral("states"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient
            = TestingScreen::addPatient(QStringLiteral("Table"), detailed ? Veskar::AnswerYes : Veskar::AnswerNo);
        QVERIFY(lScreen.open(lPatient));
        // This confirms that the diabetes answer gave the intended mode before any script step
        // runs.
        QCOMPARE(lScreen.form().isDetailedMode(), detailed);

        // The gate is created before the script so a "hold" step can use it. It is released at the
        // end of the row.
        EventThreadGate lGate;
        for (const QString &lStep : script)
            QVERIFY2(run(lScreen, lGate, lStep), qPrintable(lStep));

        QCOMPARE(TestingForm::stateName(lScreen.form().testState()), state);
        QCOMPARE(lScreen.status(), status);
        QCOMPARE(lScreen.display(), display);
        // Both sides go through the same ordering: the table's short names through expand, the
        // screen's through enabledButtons.
        QCOMPARE(lScreen.enabledButtons(), expand(enabled));
        // The pause button's tool tip offers what the button does now.
        QPushButton *lPause = lScreen.button("pauseTestButton");
        // The tool tip offers "Resume" only when the button is enabled and the state name starts
        // with PAUSED; in every other case it offers "Pause".
        QCOMPARE(lPause->toolTip(), lPause->isEnabled() && state.startsWith(QLatin1String("PAUSED"))
                                        ? QStringLiteral("Resume Test (Ctrl+Alt+U)")
                                        : QStringLiteral("Pause Test (Ctrl+Alt+U)"));
        // Release lets any held model events through, so they do not stay blocked after the row.
        lGate.release();
    }

    // A test started again over a finished one: until its first event arrives nothing can be
    // pressed, so a second click on the start button cannot pause the test just started.
    void aStartLeavesTheFinishedTestAtOnce_data()
    {
        // "outcome" sets how the first test ends. "finished" is the state it must reach, and
        // "questions" the titles of the boxes the restart raises.
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QStringList>("questions");
        // Only a successful result asks before it is overwritten; a failed one restarts without a
        // question.
        QTest::newRow("after a successful test") << "succeed"
                                                 << "COMPLETED_CENTRAL_TEST_SUCCESSFULLY"
                                                 << QStringList{"Warning: Data will be overwritten"};
        QTest::newRow("after a failed test") << "fail"
                                             << "COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY" << QStringList{};
    }

    // Finishes one test, holds the model's events, starts again, and checks the in-between state
    // before the first event is delivered.
    void aStartLeavesTheFinishedTestAtOnce()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, finished);
        QFETCH(QStringList, questions);
        TestingScreen lScreen(QStringLiteral("restart"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Again"))));
        // Fail applies only to the first run. The outcome is set back to Succeed right after it,
        // so the restart can succeed.
        if (outcome == QLatin1String("fail"))
            MPTestDriver::setOutcome(MPTestDriver::Fail);
        QVERIFY(lScreen.runTest(true));
        QCOMPARE(TestingForm::stateName(lScreen.form().testState()), finished);
        MPTestDriver::setOutcome(MPTestDriver::Succeed);

        EventThreadGate lGate;
        // With the events held, the restart is accepted, but the screen hears nothing of it yet.
        QVERIFY(lGate.hold());
        ModalBoxAnswerer lAnswerer;
        // One Discard is queued per expected question: one after a success, none after a failure.
        for (int i = 0; i < questions.size(); ++i)
            lAnswerer.pressButtonText(QStringLiteral("Discard"));
        QVERIFY(lScreen.button("testCentralButton")->isEnabled());
        lScreen.button("testCentralButton")->click();
        QCOMPARE(lAnswerer.seenTitles(), questions);
        // The driver runs the new test, yet the form stays idle with no button enabled. A second
        // click on the start button therefore has nothing to act on.
        QVERIFY(MPTestDriver::isRunning());
        QCOMPARE(TestingForm::stateName(lScreen.form().testState()), QStringLiteral("INSTRUMENT_IDLE"));
        QCOMPARE(lScreen.enabledButtons(), QString());

        lGate.release();
        // Once the gate is released, the delivered first event moves the form to the running
        // flicker test with pause and abort enabled.
        TestingScreen::deliver();
        QCOMPARE(TestingForm::stateName(lScreen.form().testState()), QStringLiteral("RUNNING_CENTRAL_FLICKER_TEST"));
        QCOMPARE(lScreen.enabledButtons(), expand({"pause", "abort"}));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    // The pause button and its key resume the test they paused, as the button's tool tip says.
    void thePauseButtonResumesWhatItPaused_data()
    {
        // "steps" is how many model steps are taken before the pause. 0 pauses inside the flicker
        // test; 6 reaches the main test, as in the state table's rows.
        QTest::addColumn<bool>("central");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("paused");
        QTest::addColumn<QString>("resumed");
        QTest::newRow("central flicker test") << true << 0 << "PAUSED_CENTRAL_FLICKER_TEST"
                                              << "RUNNING_CENTRAL_FLICKER_TEST";
        QTest::newRow("central test") << true << 6 << "PAUSED_CENTRAL_TEST"
                                      << "RUNNING_CENTRAL_TEST";
        QTest::newRow("peripheral test") << false << 6 << "PAUSED_PERIPHERAL_TEST"
                                         << "RUNNING_PERIPHERAL_TEST";
    }

    void thePauseButtonResumesWhatItPaused()
    {
        QFETCH(bool, central);
        QFETCH(int, steps);
        QFETCH(QString, paused);
        QFETCH(QString, resumed);
        TestingScreen lScreen(QStringLiteral("resume"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Resumed"), Veskar::AnswerYes)));
        // A peripheral test needs a finished central test first, and the patient is in detailed
        // mode (diabetes answer Yes).
        if (!central)
            QVERIFY(lScreen.runTest(true));
        QVERIFY(lScreen.startTest(central));
        for (int i = 0; i < steps; ++i)
            QVERIFY(TestingScreen::step());
        QPushButton *lPause = lScreen.button("pauseTestButton");
        lPause->click();
        // The pause takes effect only once the model's events are delivered.
        TestingScreen::deliver();
        QCOMPARE(TestingForm::stateName(lScreen.form().testState()), paused);
        QVERIFY(lPause->isEnabled());
        QCOMPARE(lPause->toolTip(), QStringLiteral("Resume Test (Ctrl+Alt+U)"));

        // Shortcuts only reach the active window.
        QApplication::setActiveWindow(&lScreen.form());
        // The key press below reaches the shortcut only after the window is really active.
        QVERIFY(QTest::qWaitForWindowActive(&lScreen.form()));
        // Ctrl+Alt+U is the key that the tool tip names.
        QTest::keyClick(&lScreen.form(), Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
        // QTRY_COMPARE polls, because the resume reaches the form's state through queued events.
        QTRY_COMPARE(TestingForm::stateName(lScreen.form().testState()), resumed);
        QCOMPARE(lPause->toolTip(), QStringLiteral("Pause Test (Ctrl+Alt+U)"));
        QVERIFY(lPause->isEnabled());
    }

    // The status line takes the colour of its style word at once, also while a test runs: a
    // test running after a successful one is not shown in the success's colour, nor a pause
    // after a manual stop in the stop's.
    void theStatusColourFollowsItsWordDuringATest_data()
    {
        // "before" reaches a shown style word. "during" then starts another test and stops at the
        // expected status.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("during");
        QTest::addColumn<QString>("status");
        // After a successful test the style word is set. Restarting and stepping into the main
        // test must leave the label with the colour of its new word.
        QTest::newRow("running after a success")
            << QStringList{"start central", "end"} << QStringList{"click testCentralButton", "step 6"}
            << "Main Test Running";
        // A manual stop shows its own word, and a later pause must not keep that word's colour.
        QTest::newRow("paused after a manual stop")
            << QStringList{"start central", "step 2", "click cancelTestButton"}
            << QStringList{"click testCentralButton", "step 6", "click pauseTestButton"} << "Test Paused";
    }
    void theStatusColourFollowsItsWordDuringATest()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, during);
        QFETCH(QString, status);
        // The real style sheet is needed, since without one every word has the same colour.
        qApp->setStyleSheet(StyleSheet::read());
        // The guard clears the application's style sheet however the test ends, so later tests run
        // without it.
        auto lPlain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        TestingScreen lScreen(QStringLiteral("status_colour"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Colour"))));
        ModalBoxAnswerer lAnswerer;
        // The Discard answers the overwrite question that the restart after a success raises.
        lAnswerer.pressButtonText(QStringLiteral("Discard"));
        EventThreadGate lGate;
        // The status label is read directly, so the colour checked is the one on screen, not the
        // probe's.
        QLabel *lStatus = lScreen.widget<QLabel>("graphWarningMessage");
        for (const QString &lStep : before)
            QVERIFY2(run(lScreen, lGate, lStep), qPrintable(lStep));
        const QString lBefore = lScreen.display();
        QVERIFY(!lBefore.isEmpty());
        // The label already shows the colour of the word it has before the restart.
        QCOMPARE(lStatus->palette().color(lStatus->foregroundRole()), statusColour(lBefore));

        for (const QString &lStep : during)
            QVERIFY2(run(lScreen, lGate, lStep), qPrintable(lStep));
        QCOMPARE(lScreen.status(), status);
        QVERIFY(lScreen.display() != lBefore);
        // The two words must have distinct colours in the sheet. Otherwise the last comparison
        // could pass with a stale colour.
        QVERIFY(statusColour(lScreen.display()) != statusColour(lBefore));
        QCOMPARE(lStatus->palette().color(lStatus->foregroundRole()), statusColour(lScreen.display()));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    // Texts that follow the mode, the eye and a pause, and the keys of the buttons.
    void tooltipsTitlesAndShortcuts()
    {
        // Checks texts in standard mode on the right eye, then after switching to detailed mode,
        // then on the left eye and across a pause.
        TestingScreen lScreen(QStringLiteral("texts"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Texts"))));
        TestingForm &lForm = lScreen.form();
        QCOMPARE(lScreen.button("testCentralButton")->toolTip(), QStringLiteral("Start Test (Ctrl+Alt+T)"));
        QCOMPARE(lScreen.button("switchTestModeButton")->toolTip(),
                 QStringLiteral("Switch to Detailed Mode (Ctrl+Alt+=)"));
        QCOMPARE(lScreen.button("switchEyeButton")->toolTip(), QStringLiteral("Switch to Left Eye (Ctrl+Shift+E)"));
        QCOMPARE(lForm.findChild<QGroupBox *>(QStringLiteral("testStatusGroupBox"))->title(),
                 QStringLiteral("Test Status - Right Eye"));
        // isVisibleTo tests visibility within the form, which is not shown itself.
        QVERIFY(!lScreen.button("testPeripheralButton")->isVisibleTo(&lForm));

        // In detailed mode the start button's tool tip names the central test and the peripheral
        // button appears.
        lScreen.button("switchTestModeButton")->click();
        QVERIFY(lForm.isDetailedMode());
        QCOMPARE(lScreen.button("testCentralButton")->toolTip(), QStringLiteral("Start Central Test (Ctrl+Alt+T)"));
        QCOMPARE(lScreen.button("switchTestModeButton")->toolTip(),
                 QStringLiteral("Switch to Standard Mode (Ctrl+Alt+=)"));
        QVERIFY(lScreen.button("testPeripheralButton")->isVisibleTo(&lForm));

        lScreen.button("switchEyeButton")->click();
        QCOMPARE(lForm.shownEye(), Veskar::EyeLeft);
        QCOMPARE(lScreen.button("switchEyeButton")->toolTip(), QStringLiteral("Switch to Right Eye (Ctrl+Shift+E)"));
        QCOMPARE(lForm.findChild<QGroupBox *>(QStringLiteral("testStatusGroupBox"))->title(),
                 QStringLiteral("Test Status - Left Eye"));
        QCOMPARE(lScreen.status(), QStringLiteral("Ready for Left Eye Test"));
        // ActiveCell is a style property on the eye labels. It is true for the shown eye's label
        // and false for the right eye's value cell.
        QCOMPARE(lScreen.widget<QLabel>("leftEyeLabel")->property("ActiveCell").toBool(), true);
        QCOMPARE(lScreen.widget<QLabel>("estimatedMpRightEyeValue")->property("ActiveCell").toBool(), false);

        // One step into a test, then a pause and a delivery, turn the pause button's tool tip to
        // "Resume". The start button, clicked next, turns it back.
        QVERIFY(lScreen.startTest(true));
        QVERIFY(TestingScreen::step());
        lScreen.button("pauseTestButton")->click();
        TestingScreen::deliver();
        QCOMPARE(lScreen.button("pauseTestButton")->toolTip(), QStringLiteral("Resume Test (Ctrl+Alt+U)"));
        lScreen.button("testCentralButton")->click();
        TestingScreen::deliver();
        QCOMPARE(lScreen.button("pauseTestButton")->toolTip(), QStringLiteral("Pause Test (Ctrl+Alt+U)"));

        // Every button has a key of its own, also among those of the embedded supplements form.
        QMap<QString, QString> lKeys;
        QWidget *lSupplements = lForm.findChild<QWidget *>(QStringLiteral("supplementForm"));
        // findChildren searches recursively, so this covers the embedded supplement form's buttons
        // as well.
        for (QPushButton *lButton : lForm.findChildren<QPushButton *>()) {
            const QString lKey = lButton->shortcut().toString(QKeySequence::PortableText);
            // Buttons without a shortcut have an empty sequence and are left out.
            if (lKey.isEmpty())
                continue;
            QVERIFY2(
                !lKeys.contains(lKey),
                qPrintable(lKey + QStringLiteral(": ") + lKeys.value(lKey) + QLatin1Char(' ') + lButton->objectName()));
            lKeys.insert(lKey, lButton->objectName());
        }
        // This counts the keys whose button lies inside the supplement form, looking each button
        // up by its object name.
        const int lEmbedded = std::count_if(lKeys.keyBegin(), lKeys.keyEnd(), [&](const QString &aKey) {
            return lSupplements->isAncestorOf(lForm.findChild<QWidget *>(lKeys.value(aKey)));
        });
        // After the embedded keys are removed, the testing form's own buttons hold exactly 15
        // distinct keys.
        QCOMPARE(lKeys.size() - lEmbedded, 15);
        QCOMPARE(lKeys.value(QStringLiteral("Ctrl+Alt+P")), QStringLiteral("testPeripheralButton"));
        QCOMPARE(lKeys.value(QStringLiteral("Ctrl+Shift+P")), QStringLiteral("switchPatient"));
    }

    // The instrument's state changed while the screen had not heard of it yet: the start
    // button is still enabled and the screen says why it starts nothing.
    void startRefusedByTheInstrument_data()
    {
        // "instrumentState" is set from another thread before the click. "startCode" is injected
        // into the driver, and "text" is the expected message.
        QTest::addColumn<int>("instrumentState");
        QTest::addColumn<int>("startCode");
        QTest::addColumn<QString>("text");
        // With code 0 the refusal comes from the instrument's state alone, and each state gives
        // its own text.
        QTest::newRow("disconnected") << 0 << 0 << "The instrument is not connected or powered on.";
        QTest::newRow("initialising") << 1 << 0 << "Please wait for the instrument to complete startup.";
        QTest::newRow("calibrating") << 5 << 0
                                     << "Please stop any other operations before attempting to start the test.";
        // The model's code is shown at the end of the message, here as "(Error: 33)".
        QTest::newRow("model refuses")
            << 2 << 33
            << "There has been an error starting the test. Please check the instrument is connected, turned on, and is "
               "reporting \"PC start\". (Error: 33)";
    }

    void startRefusedByTheInstrument()
    {
        QFETCH(int, instrumentState);
        QFETCH(int, startCode);
        QFETCH(QString, text);

        TestingScreen lScreen(QStringLiteral("refused"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Refused"))));
        // The start button is checked first: it must still be enabled when the instrument's state
        // changes unheard.
        QVERIFY(lScreen.button("testCentralButton")->isEnabled());
        // From another thread, as the instrument library reports it: the screen hears of it
        // only when its event loop runs.
        std::thread([instrumentState] { Veskar::Instrument::instance()->setState(instrumentState); }).join();
        // The injected code applies to the start that the click below makes.
        MPTestDriver::injectFailure(startCode);

        ModalBoxAnswerer lAnswerer;
        // The Ok answer is queued before the click that raises the box.
        lAnswerer.pressButton(QMessageBox::Ok);
        lScreen.button("testCentralButton")->click();
        // Exactly one box must appear, a critical one with the start-error title and the row's
        // text.
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Error starting the test"));
        QCOMPARE(lAnswerer.seen().first().text, text);
        QCOMPARE(lAnswerer.seen().first().icon, QMessageBox::Critical);
        // A refused start leaves the driver without a running test.
        QVERIFY(!MPTestDriver::isRunning());
        // The injected code is returned to 0 once the check is done.
        MPTestDriver::injectFailure(0);
    }
};

FV_SHELL_TEST_MAIN(TstTestingFormStates)
#include "tst_testing_form_states.moc"
