/*
 * Runs whole tasks on the testing screen while the model's test sequence is stepped by hand. These
 * include testing and saving both eyes, each confirmation question with each answer, aborts, the
 * mode chosen from the diabetes answer and history navigation. Graph adjustment by picks on the
 * plot and its limits are covered too, along with the cross-hair, stored plot choices, patient
 * details, locale dates, report PDFs and their file names, and refused saves. Small helpers reach
 * the model's current result, read group box titles, send a mouse press to the plot canvas at a
 * blue intensity and read back the graph-adjusted marker. initTestCase sets the driver to manual
 * mode once, and init clears the settings before each test. Every modal box is answered by a
 * ModalBoxAnswerer whose answers are queued before the action that raises it.
 */
#include "testing_screen.h"

#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "plot_test_support.h"
#include "report_seams.h"
#include "shell_test_support.h"
#include "silent_desk.h"

#include "display/display_helpers.h"
#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"
#include "widgets/mp_indicator_widget.h"
#include "widgets/plot.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QTextEdit>

#include <cmath>

using Veskar::MPTestDriver;

// Running, saving and leaving tests on the testing screen, with the model's test sequence
// stepped by hand.
class TstTestingFormWorkflow : public QObject
{
    Q_OBJECT

private:
    // The model's current result is the one a running or unsaved test fills; stored results are
    // read through TestingScreen::storedResults.
    static Veskar::Result *current() { return Veskar::Model::instance()->getCurrentResult(); }

    static QString groupTitle(TestingScreen &aScreen, const char *aName)
    {
        // aName is the group box's object name, looked up through the screen's widget template.
        return aScreen.widget<QGroupBox>(aName)->title();
    }

    // A patient with diabetes (detailed mode) tested on the right eye, centre and periphery.
    static bool testDetailed(TestingScreen &aScreen, Veskar::FerovanPid aPatient)
    {
        // The steps stop at the first failure: the patient is opened, then the central test and
        // then the peripheral test are run.
        return aScreen.open(aPatient) && aScreen.runTest(true) && aScreen.runTest(false);
    }

    // What the picker reports for a click at blue intensity 10 on the right eye's centre curve
    // of the current result.
    static Veskar::Point rightCentrePointAt10()
    {
        const Veskar::ResultData *lData = current()->getResultData(Veskar::EyeRight);
        // The y value is the model's calculated centre frequency for the right eye's data at
        // intensity 10. It gives the exact point a pick on the curve there would carry.
        return Veskar::Point(10.0, Veskar::Model::instance()->calculatedCentreFrequency(*lData, 10.0));
    }

    // The operator's click on the shown eye's centre curve, or with Shift on its peripheral
    // curve, at that blue intensity.
    static void clickCurve(TestingScreen &aScreen, bool aCentre, double aBlueIntensity)
    {
        Plot *lPlot = aScreen.widget<Plot>("graphContainer");
        // The x pixel is the blue intensity mapped through the bottom axis. The y pixel is
        // mid-canvas, so the picker's own curve lookup decides the point.
        const QPoint lPixel(qRound(lPlot->transform(QwtPlot::xBottom, aBlueIntensity)), lPlot->canvas()->height() / 2);
        // Shift selects the peripheral curve; without modifiers the press goes to the centre
        // curve.
        QMouseEvent lEvent(QEvent::MouseButtonPress, lPixel, Qt::LeftButton, Qt::LeftButton,
                           aCentre ? Qt::NoModifier : Qt::ShiftModifier);
        // sendEvent delivers the press synchronously, so the screen's reaction is done when this
        // returns.
        QCoreApplication::sendEvent(lPlot->canvas(), &lEvent);
    }

    // Where the plot shows the graph-adjusted point of that side, or nothing when it shows
    // none inside its axes.
    static QString shownPick(TestingScreen &aScreen, Plot::CurveType aType)
    {
        Plot *lPlot = aScreen.widget<Plot>("graphContainer");
        const QwtPlotMarker *lMarker = lPlot->graphAdjustedMarker(aType);
        // The marker counts as shown only when visible, attached to this plot and inside x 2..10,
        // y 5..55. Any other marker gives an empty string.
        if (!lMarker->isVisible() || lMarker->plot() != lPlot || !QRectF(2, 5, 8, 50).contains(lMarker->value()))
            return QString();
        // Both values have three decimals, so a marker at (8.5, 30.1234) reads "8.500 30.123". Two
        // reads of the same pick then compare exactly.
        return QStringLiteral("%1 %2").arg(lMarker->xValue(), 0, 'f', 3).arg(lMarker->yValue(), 0, 'f', 3);
    }

private slots:
    void initTestCase() { MPTestDriver::setManual(true); }

    // Settings are cleared before each test, so plot choices stored by one test do not reach the
    // next.
    void init() { FvShellTest::clearSettings(); }

    // Tests the right eye, then the left eye into the same current result, saves both as one
    // stored result, and checks the history and the new-test return.
    void bothEyesAreTestedSavedAndListed()
    {
        TestingScreen lScreen(QStringLiteral("whole"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Whole"));
        QVERIFY(lScreen.open(lPatient));
        // Before any test the screen shows an unsaved current test with no graph and an empty
        // history.
        QCOMPARE(lScreen.text("resultsTimestamp"), QStringLiteral("Current Test (Unsaved)"));
        QCOMPARE(groupTitle(lScreen, "graphGroupBox"), QStringLiteral("Graph - Select or Start a Test"));
        QCOMPARE(groupTitle(lScreen, "navigationGroupBox"), QStringLiteral("Result History  - 0 result(s)"));

        QVERIFY(lScreen.runTest(true));
        QCOMPARE(lScreen.form().testState(), int(TestingForm::COMPLETED_CENTRAL_TEST_SUCCESSFULLY));
        // The simulated observer's macular pigment comes back as the right eye's MP value.
        const double lObserver = MPTestDriver::observerMacularPigment(lPatient);
        QVERIFY2(std::fabs(lScreen.text("estimatedMpRightEyeValue").toDouble() - lObserver) < 0.1,
                 qPrintable(lScreen.text("estimatedMpRightEyeValue")));
        QCOMPARE(lScreen.text("estimatedMpLeftEyeValue"), QStringLiteral("-"));
        // The confidence label's ConfidenceValue property holds its word. The label's text and the
        // status style word must both equal it.
        const QString lWord = lScreen.widget<QLabel>("confidenceRightEyeLabel")->property("ConfidenceValue").toString();
        QVERIFY2(QStringList({"Accept", "Caution", "Reject"}).contains(lWord), qPrintable(lWord));
        QCOMPARE(lScreen.text("confidenceRightEyeLabel"), lWord);
        QCOMPARE(lScreen.display(), lWord);
        QCOMPARE(groupTitle(lScreen, "graphGroupBox"), QStringLiteral("Graph - Unsaved Right Eye Result"));
        QVERIFY(lScreen.button("saveDataButton")->isEnabled());
        QVERIFY(lScreen.button("reportButton")->isEnabled());

        lScreen.button("switchEyeButton")->click();
        QCOMPARE(lScreen.form().shownEye(), Veskar::EyeLeft);
        QCOMPARE(groupTitle(lScreen, "graphGroupBox"), QStringLiteral("Graph - Select or Start a Test"));
        // The answerer is created without queued answers. The left eye's test and the save must
        // therefore raise no box at all.
        ModalBoxAnswerer lAnswerer;
        QVERIFY(lScreen.runTest(true));
        QCOMPARE(lAnswerer.seen().size(), 0);
        QVERIFY(lScreen.text("estimatedMpLeftEyeValue") != QLatin1String("-"));
        // Testing the left eye keeps the right eye's value shown.
        QVERIFY(lScreen.text("estimatedMpRightEyeValue") != QLatin1String("-"));

        lScreen.button("saveDataButton")->click();
        // Delivering the events completes the save's status change before it is read.
        TestingScreen::deliver();
        QCOMPARE(lAnswerer.seen().size(), 0);
        QCOMPARE(lScreen.status(), QStringLiteral("Test result saved successfully"));
        QCOMPARE(lScreen.display(), QStringLiteral("Accept"));
        const std::vector<Veskar::Result> lStored = TestingScreen::storedResults(lPatient);
        QCOMPARE(lStored.size(), std::size_t(1));
        // One stored result holds both eyes, each with its own positive stored id.
        QVERIFY(lStored[0].resultDataPId(Veskar::EyeRight) > 0);
        QVERIFY(lStored[0].resultDataPId(Veskar::EyeLeft) > 0);
        // After the save the current result holds no result for either eye.
        QVERIFY(!current()->containsResult(true));
        // The saved result is shown as the newest stored entry.
        QCOMPARE(lScreen.form().shownEntryIndex(), 1u);
        QCOMPARE(lScreen.text("oneOfNText"), QStringLiteral("1 of 1"));
        QVERIFY(lScreen.widget<QLabel>("oneOfNText")->isVisibleTo(&lScreen.form()));
        QCOMPARE(groupTitle(lScreen, "navigationGroupBox"), QStringLiteral("Result History  - 1 result(s)"));
        // The graph title now names the left eye, the eye shown when saving.
        QVERIFY(groupTitle(lScreen, "graphGroupBox").startsWith(QStringLiteral("Graph - Left Eye Result from ")));
        QCOMPARE(lScreen.text("rightTestsPerformed"), QStringLiteral("1"));
        QCOMPARE(lScreen.text("leftTestsPerformed"), QStringLiteral("1"));
        QVERIFY(!lScreen.button("saveDataButton")->isEnabled());
        QVERIFY(lScreen.button("newtestButton")->isEnabled());
        QVERIFY(lScreen.text("estimatedMpRightEyeValue") != QLatin1String("-"));

        // New Test returns to index 0 with an empty current result. The status stays on the left
        // eye, the eye still shown.
        lScreen.button("newtestButton")->click();
        QCOMPARE(lScreen.form().shownEntryIndex(), 0u);
        QCOMPARE(lScreen.text("resultsTimestamp"), QStringLiteral("Current Test (Unsaved)"));
        QCOMPARE(lScreen.text("estimatedMpRightEyeValue"), QStringLiteral("-"));
        QCOMPARE(lScreen.status(), QStringLiteral("Ready for Left Eye Test"));
    }

    // Each question of the screen with each of its answers.
    void questionsAndAnswers_data()
    {
        // "setup" builds the state before the action: "right" is a finished right-eye test, and
        // "both" adds a finished left-eye test before switching back to the right. "running" is a
        // right-eye test still running, and "right, left running" a finished right eye with a
        // running left eye.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<QStringList>("answers");
        // "answers" are queued in order, and "questions" are the box titles expected in that
        // order.
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("stored");
        // "left" says whether the screen was left: a page switch, an edit request or an allowed
        // close. "rightKept" and "leftKept" say whether the current result still holds each eye.
        QTest::addColumn<bool>("rightKept");
        QTest::addColumn<bool>("leftKept");

        const QStringList lUnsaved{"Test Data Not Saved"};
        // A successful save leaves the screen, stores one result and empties the current result.
        QTest::newRow("unsaved, save") << "right"
                                       << "home" << false << QStringList{"Save"} << lUnsaved << true << false << 1
                                       << false << false;
        // A failed save adds an error box answered with OK; the screen stays, nothing is stored
        // and the right eye's result is kept.
        QTest::newRow("unsaved, save fails")
            << "right"
            << "home" << true << QStringList{"Save", "OK"}
            << QStringList{"Test Data Not Saved", "Error saving the result"} << false << false << 0 << true << false;
        QTest::newRow("unsaved, cancel") << "right"
                                         << "home" << false << QStringList{"Cancel"} << lUnsaved << false << false << 0
                                         << true << false;
        QTest::newRow("unsaved, discard")
            << "right"
            << "home" << false << QStringList{"Discard"} << lUnsaved << true << false << 0 << false << false;
        // One Discard clears the unsaved results of both eyes, not only the shown one.
        QTest::newRow("both eyes unsaved, discard clears both")
            << "both"
            << "switch patient" << false << QStringList{"Discard"} << lUnsaved << true << false << 0 << false << false;
        // Here the save of two unsaved eyes fails, and both are kept.
        QTest::newRow("other eye unsaved, save fails")
            << "both"
            << "edit patient" << true << QStringList{"Save", "OK"}
            << QStringList{"Test Data Not Saved", "Error saving the result"} << false << false << 0 << true << true;
        // Cancelling the unsaved-data question also cancels the mode switch, checked below by
        // comparing the mode.
        QTest::newRow("mode switch, cancel")
            << "right"
            << "mode" << false << QStringList{"Cancel"} << lUnsaved << false << false << 0 << true << false;
        // "close" asks the form whether it may close. "No" keeps the test running and the screen
        // open.
        QTest::newRow("test running, keep it")
            << "running"
            << "close" << false << QStringList{"No"} << QStringList{"A test is still running"} << false << true << 0
            << false << false;
        QTest::newRow("test running, abort it")
            << "running"
            << "close" << false << QStringList{"Yes"} << QStringList{"A test is still running"} << true << false << 0
            << false << false;
        // Aborting the running left-eye test leads to the unsaved-data question for the finished
        // right eye. Cancel keeps it and the screen stays.
        QTest::newRow("test running, abort it, then keep the other eye")
            << "right, left running"
            << "close" << false << QStringList{"Yes", "Cancel"}
            << QStringList{"A test is still running", "Test Data Not Saved"} << false << false << 0 << true << false;
        QTest::newRow("test running, abort it, then save the other eye")
            << "right, left running"
            << "close" << false << QStringList{"Yes", "Save"}
            << QStringList{"A test is still running", "Test Data Not Saved"} << true << false << 1 << false << false;
        // A retest over a finished result asks before overwriting. Discard starts the new test on
        // the emptied eye, which stays running.
        QTest::newRow("new test over a result, discard")
            << "right"
            << "retest" << false << QStringList{"Discard"} << QStringList{"Warning: Data will be overwritten"} << false
            << true << 0 << false << false;
        QTest::newRow("new test over a result, cancel")
            << "right"
            << "retest" << false << QStringList{"Cancel"} << QStringList{"Warning: Data will be overwritten"} << false
            << false << 0 << true << false;
    }

    void questionsAndAnswers()
    {
        QFETCH(QString, setup);
        QFETCH(QString, action);
        QFETCH(bool, saveFails);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, left);
        QFETCH(bool, running);
        QFETCH(int, stored);
        QFETCH(bool, rightKept);
        QFETCH(bool, leftKept);

        TestingScreen lScreen(QStringLiteral("questions"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Asked"));
        QVERIFY(lScreen.open(lPatient));
        // Eight steps leave the test running; "running" setups are never finished.
        if (setup == QLatin1String("running")) {
            QVERIFY(lScreen.startTest(true));
            for (int i = 0; i < 8; ++i)
                QVERIFY(TestingScreen::step());
        } else {
            QVERIFY(lScreen.runTest(true));
            // For the two-eye setups the left eye's test runs eight steps. Only "both" finishes it
            // and switches back to the right eye.
            if (setup != QLatin1String("right")) {
                lScreen.button("switchEyeButton")->click();
                QVERIFY(lScreen.startTest(true));
                for (int i = 0; i < 8; ++i)
                    QVERIFY(TestingScreen::step());
                if (setup == QLatin1String("both")) {
                    TestingScreen::finish();
                    lScreen.button("switchEyeButton")->click();
                }
            }
        }
        // The injected code makes the save that the answers lead to fail.
        if (saveFails)
            MPTestDriver::injectFailure(5);

        // The spies count the two ways the form asks to leave: a page switch and a request to edit
        // the patient.
        QSignalSpy lPages(&lScreen.form(), &TestingForm::signal_RequestPageSwitch);
        QSignalSpy lEdits(&lScreen.form(), &TestingForm::signal_EditExistingPatient);
        ModalBoxAnswerer lAnswerer;
        for (const QString &lAnswer : answers)
            lAnswerer.pressButtonText(lAnswer);
        // Each action maps to its button. "retest" and "close" fall through to the start button,
        // which "close" never clicks.
        const char *lButton = action == QLatin1String("home") ? "backToHomeButton"
            : action == QLatin1String("switch patient")       ? "switchPatient"
            : action == QLatin1String("edit patient")         ? "editPatient"
            : action == QLatin1String("mode")                 ? "switchTestModeButton"
                                                              : "testCentralButton";
        const bool lModeBefore = lScreen.form().isDetailedMode();
        bool lMayClose = false;
        if (action == QLatin1String("close")) {
            // What the main window asks before it closes; the buttons are off during a test.
            lMayClose = lScreen.form().confirmLeave();
        } else {
            QVERIFY(lScreen.button(lButton)->isEnabled());
            lScreen.button(lButton)->click();
        }
        // Delivering the events lets any test aborted by the answers reach the form before the
        // checks.
        TestingScreen::deliver();

        QCOMPARE(lAnswerer.seenTitles(), questions);
        QCOMPARE(lAnswerer.unexpected(), 0);
        // Exactly one way of leaving must have happened when "left" is true, and none otherwise.
        QCOMPARE(lPages.count() + lEdits.count() + (lMayClose ? 1 : 0), left ? 1 : 0);
        if (action == QLatin1String("mode"))
            QCOMPARE(lScreen.form().isDetailedMode(), lModeBefore);
        QCOMPARE(MPTestDriver::isRunning(), running);
        QCOMPARE(int(TestingScreen::storedResults(lPatient).size()), stored);
        // The kept-eye checks apply only when no test runs. While the retest runs, only the
        // emptied right eye is checked.
        if (!running) {
            QCOMPARE(current()->containsResult(Veskar::EyeRight, true), rightKept);
            QCOMPARE(current()->containsResult(Veskar::EyeLeft, true), leftKept);
        } else if (action == QLatin1String("retest")) {
            // The new test started on an emptied eye.
            QVERIFY(!current()->containsResult(Veskar::EyeRight, true));
        }
    }

    // An abort that comes when the test has already ended in the model, before the screen has
    // heard of the end, stops nothing: the test's own failure is not reported as stopped by
    // the user. Nothing else comes between the abort and the failure that could forget it.
    void aLateAbortDoesNotLabelTheNextFailure()
    {
        TestingScreen lScreen(QStringLiteral("late_abort"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Late"))));
        MPTestDriver::setOutcome(MPTestDriver::Fail);
        QVERIFY(lScreen.startTest(true));
        // The driver itself is stepped until it reports no further step. The test has then ended
        // in the model while the screen's events stay undelivered.
        while (MPTestDriver::step()) { }
        // The screen has not heard of the end, so Abort is still enabled.
        QVERIFY(lScreen.button("cancelTestButton")->isEnabled());
        lScreen.button("cancelTestButton")->click();
        TestingScreen::deliver();
        // The failure is reported as a plain unsuccessful test, with no "manually stopped" status
        // and an empty style word.
        QCOMPARE(lScreen.form().testState(), int(TestingForm::COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY));
        QCOMPARE(lScreen.status(), QStringLiteral("Test Completed Unsuccessfully"));
        QCOMPARE(lScreen.display(), QString());
    }

    // An abort ends the test unsuccessfully; the screen removes what the test left of the
    // eye, whatever the model kept of it, and says that the user stopped it.
    void anAbortedTestLeavesNothingBehind()
    {
        TestingScreen lScreen(QStringLiteral("aborted"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Aborted"))));
        QVERIFY(lScreen.startTest(true));
        // Ten steps give the right eye central points, which are copied before the abort.
        for (int i = 0; i < 10; ++i)
            QVERIFY(TestingScreen::step());
        const Veskar::ResultData lPartial = *current()->getResultData(Veskar::EyeRight);
        QVERIFY(lPartial.containsCentralResult());

        lScreen.button("cancelTestButton")->click();
        // Waiting for the model's events before writing the copy back ensures the model's own
        // handling of the abort is done.
        MPTestDriver::waitForEvents();
        // A model that kept the stopped test's points until the screen heard of its end.
        *current()->getResultData(Veskar::EyeRight) = lPartial;
        // Only now does the screen hear of the end. It must remove the eye's data even though the
        // copy restored it.
        TestingScreen::deliver();
        QCOMPARE(lScreen.status(), QStringLiteral("Test Manually Stopped - Please Retest"));
        QCOMPARE(lScreen.display(), QStringLiteral("Reject"));
        const Veskar::ResultData *lData = current()->getResultData(Veskar::EyeRight);
        QVERIFY(!lData->containsCentralResult());
        QVERIFY(lData->centreFlickerPoints().empty());
        QVERIFY(lData->centreSmoothPoints().empty());
        // The plot's centre smoothed curve must be empty too, not only the model's data.
        QCOMPARE(lScreen.widget<Plot>("graphContainer")->curve(Plot::CentreSmoothed)->dataSize(), size_t(0));
        // An aborted test leaves nothing to save.
        QVERIFY(!lScreen.button("saveDataButton")->isEnabled());
    }

    void aPatientOpensInTheModeOfTheirDiabetesAnswer_data()
    {
        QTest::addColumn<int>("diabetes");
        QTest::addColumn<bool>("detailed");
        // Only the answer Yes opens the patient in detailed mode; Unknown and No open in standard
        // mode.
        QTest::newRow("unknown") << int(Veskar::AnswerUnknown) << false;
        QTest::newRow("no") << int(Veskar::AnswerNo) << false;
        QTest::newRow("yes") << int(Veskar::AnswerYes) << true;
    }

    void aPatientOpensInTheModeOfTheirDiabetesAnswer()
    {
        QFETCH(int, diabetes);
        QFETCH(bool, detailed);
        TestingScreen lScreen(QStringLiteral("mode"));
        QVERIFY(lScreen.isReady());
        // The screen shows a patient of the other mode first, so that opening this patient has
        // to change it.
        QVERIFY(lScreen.open(
            TestingScreen::addPatient(QStringLiteral("Other"), detailed ? Veskar::AnswerNo : Veskar::AnswerYes)));
        QCOMPARE(lScreen.form().isDetailedMode(), !detailed);
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Mode"), static_cast<Veskar::Answer>(diabetes))));
        QCOMPARE(lScreen.form().isDetailedMode(), detailed);
        // Detailed mode shows the peripheral button and the absolute MP row, and labels the MP row
        // "Estimated" instead of "MP Value".
        QCOMPARE(lScreen.button("testPeripheralButton")->isVisibleTo(&lScreen.form()), detailed);
        QCOMPARE(lScreen.widget<QLabel>("absoluteMpRightEyeValue")->isVisibleTo(&lScreen.form()), detailed);
        QCOMPARE(lScreen.text("estimatedMpLabel"), detailed ? QStringLiteral("Estimated") : QStringLiteral("MP Value"));
    }

    void viewingAPatientShowsTheLastStoredResult_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("newTest");
        QTest::addColumn<unsigned>("index");
        QTest::addColumn<QString>("position");
        // With two stored results, viewing shows the newest as "2 of 2", while a new test shows
        // index 0 with no position text.
        QTest::newRow("two stored, view") << 2 << false << 2u << "2 of 2";
        QTest::newRow("two stored, new test") << 2 << true << 0u << "";
        QTest::newRow("none stored, view") << 0 << false << 0u << "";
    }

    void viewingAPatientShowsTheLastStoredResult()
    {
        QFETCH(int, stored);
        QFETCH(bool, newTest);
        QFETCH(unsigned, index);
        QFETCH(QString, position);
        TestingScreen lScreen(QStringLiteral("view"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Viewed"));
        // The first stored result has the right eye only and every later one the left eye only, so
        // the newest is left-only.
        for (int i = 0; i < stored; ++i)
            QVERIFY(TestingScreen::storeResult(lPatient, i == 0 ? Veskar::EyeRight : Veskar::EyeLeft));
        // The second argument chooses between a new test and viewing the stored results.
        QVERIFY(lScreen.open(lPatient, newTest));
        QCOMPARE(lScreen.form().shownEntryIndex(), index);
        QCOMPARE(lScreen.widget<QLabel>("oneOfNText")->isVisibleTo(&lScreen.form()), !position.isEmpty());
        if (!position.isEmpty()) {
            QCOMPARE(lScreen.text("oneOfNText"), position);
            // The last result tested only the left eye, so the screen shows that eye.
            QCOMPARE(lScreen.form().shownEye(), Veskar::EyeLeft);
            QVERIFY(lScreen.text("estimatedMpLeftEyeValue") != QLatin1String("-"));
        }
    }

    // A result left unsaved stays with its patient and never reaches the next one.
    void anUnsavedResultStaysWithItsPatient()
    {
        TestingScreen lScreen(QStringLiteral("carry"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lFirst = TestingScreen::addPatient(QStringLiteral("First"));
        const Veskar::FerovanPid lSecond = TestingScreen::addPatient(QStringLiteral("Second"));
        QVERIFY(lScreen.open(lFirst));
        QVERIFY(lScreen.runTest(true));

        // Reopening the same patient without a new test keeps the unsaved result, and it stays
        // saveable.
        QVERIFY(lScreen.open(lFirst, false));
        QCOMPARE(groupTitle(lScreen, "graphGroupBox"), QStringLiteral("Graph - Unsaved Right Eye Result"));
        QVERIFY(lScreen.button("saveDataButton")->isEnabled());

        // Opening another patient clears the unsaved result. The graph, Save and the values return
        // to their empty state.
        QVERIFY(lScreen.open(lSecond, false));
        QVERIFY(!current()->containsResult(true));
        QCOMPARE(groupTitle(lScreen, "graphGroupBox"), QStringLiteral("Graph - Select or Start a Test"));
        QVERIFY(!lScreen.button("saveDataButton")->isEnabled());
        QCOMPARE(lScreen.text("estimatedMpRightEyeValue"), QStringLiteral("-"));
    }

    // The plot is given the next patient's result before the stored results it showed go.
    void anotherPatientAfterAStoredResult()
    {
        TestingScreen lScreen(QStringLiteral("next_patient"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lFirst = TestingScreen::addPatient(QStringLiteral("First"));
        const Veskar::FerovanPid lSecond = TestingScreen::addPatient(QStringLiteral("Second"));
        QVERIFY(TestingScreen::storeResult(lFirst, Veskar::EyeRight));
        QVERIFY(lScreen.open(lFirst, false));
        Plot *lPlot = lScreen.widget<Plot>("graphContainer");
        // The stored result is shown at index 1, so the plot shows a stored result and not the
        // current one.
        QCOMPARE(lScreen.form().shownEntryIndex(), 1u);
        QVERIFY(lPlot->result() != current());
        QVERIFY(lPlot->curve(Plot::CentreSmoothed)->dataSize() > 0);

        QVERIFY(lScreen.open(lSecond, false));
        // Opening the next patient points the plot at the current result, which is empty, before
        // the stored results go.
        QCOMPARE(lPlot->result(), static_cast<const Veskar::Result *>(current()));
        QCOMPARE(int(lPlot->curve(Plot::CentreSmoothed)->dataSize()), 0);
    }

    void historyNavigation_data()
    {
        // "clicks" are object names clicked in order, "index" is the entry shown afterwards, and
        // "enabled" lists the enabled navigation buttons in a fixed order.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<unsigned>("index");
        QTest::addColumn<QString>("enabled");
        const QString lFirstPrevious = QStringLiteral("toFirstEntryButton previousEntryButton");
        // With nothing stored every navigation button is disabled.
        QTest::newRow("none stored") << 0 << QStringList{} << 0u << "";
        // At the current test (index 0) only first and previous are enabled; entries run from 1
        // (oldest) to the number stored.
        QTest::newRow("current test") << 3 << QStringList{} << 0u << lFirstPrevious;
        QTest::newRow("previous goes to the newest")
            << 3 << QStringList{"previousEntryButton"} << 3u << lFirstPrevious + " newtestButton";
        QTest::newRow("and on to an older one") << 3 << QStringList{"previousEntryButton", "previousEntryButton"} << 2u
                                                << lFirstPrevious + " nextEntryButton newtestButton";
        // The first entry disables first and previous and enables next and New Test.
        QTest::newRow("first") << 3 << QStringList{"toFirstEntryButton"} << 1u << "nextEntryButton newtestButton";
        QTest::newRow("next up to the newest")
            << 3 << QStringList{"toFirstEntryButton", "nextEntryButton", "nextEntryButton"} << 3u
            << lFirstPrevious + " newtestButton";
        QTest::newRow("new test") << 3 << QStringList{"previousEntryButton", "newtestButton"} << 0u << lFirstPrevious;
        // With one stored result, previous reaches it and only New Test stays enabled.
        QTest::newRow("one stored") << 1 << QStringList{"previousEntryButton"} << 1u << "newtestButton";
    }

    void historyNavigation()
    {
        QFETCH(int, stored);
        QFETCH(QStringList, clicks);
        QFETCH(unsigned, index);
        QFETCH(QString, enabled);
        TestingScreen lScreen(QStringLiteral("history"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("History"));
        for (int i = 0; i < stored; ++i)
            QVERIFY(TestingScreen::storeResult(lPatient, Veskar::EyeRight));
        QVERIFY(lScreen.open(lPatient));
        for (const QString &lClick : clicks) {
            QPushButton *lButton = lScreen.button(lClick.toLatin1().constData());
            // Each click must be on an enabled button, so a row cannot reach an entry the screen
            // would not let it reach.
            QVERIFY2(lButton->isEnabled(), qPrintable(lClick));
            lButton->click();
        }
        QCOMPARE(lScreen.form().shownEntryIndex(), index);
        QStringList lEnabled;
        // The enabled names are gathered in this fixed order to match the table's strings.
        for (const char *lName : {"toFirstEntryButton", "previousEntryButton", "nextEntryButton", "newtestButton"})
            if (lScreen.button(lName)->isEnabled())
                lEnabled << QLatin1String(lName);
        QCOMPARE(lEnabled.join(QLatin1Char(' ')), enabled);
        // The position text reads "index of stored", for example "2 of 3".
        if (index > 0)
            QCOMPARE(lScreen.text("oneOfNText"), QStringLiteral("%1 of %2").arg(index).arg(stored));
        // A stored result is read-only: no saving, no notes.
        QCOMPARE(lScreen.widget<QTextEdit>("resultNotes")->isEnabled(), index == 0);
        QVERIFY(!lScreen.button("saveDataButton")->isEnabled());
    }

    // A point picked on the plot changes the graph-adjusted MP of the eye just tested, and
    // only while that eye of the current test is shown.
    void aGraphAdjustmentReachesOnlyTheTestedEye()
    {
        TestingScreen lScreen(QStringLiteral("graph"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Graph"), Veskar::AnswerYes);
        // A stored result comes first, so saving the current test below makes it entry 2.
        QVERIFY(TestingScreen::storeResult(lPatient, Veskar::EyeRight, true));
        ModalBoxAnswerer lAnswerer;
        QVERIFY(testDetailed(lScreen, lPatient));
        Plot *lPlot = lScreen.widget<Plot>("graphContainer");
        QVERIFY(lPlot);

        // The signal is emitted directly with the exact point on the right eye's centre curve at
        // intensity 10, as the picker would report it.
        emit lPlot->signal_GraphAdjustedMPValue(rightCentrePointAt10(), true);
        QCOMPARE(current()->centreGraphEstimatedBlueIntensity(Veskar::EyeRight), 10.0);
        QVERIFY(current()->getResultData(Veskar::EyeRight)->hasMpValue(Veskar::MPValueGraphAdjusted));
        // The shown value must match the model's formatted graph-adjusted value for the right eye.
        QCOMPARE(lScreen.text("graphMpRightEyeValue"),
                 QString::fromStdString(Veskar::Model::instance()->getMpValueString(
                     Veskar::MPValueGraphAdjusted, current(), Veskar::EyeRight, "> 0.9", "-")));

        // The left eye of the current test was never tested in this session.
        lScreen.button("switchEyeButton")->click();
        // With the left eye shown, a pick changes neither eye: the right keeps 10 and the left
        // stays 0. The status explains why, with the Caution style.
        emit lPlot->signal_GraphAdjustedMPValue(Veskar::Point(9.0, 30.0), true);
        QCOMPARE(current()->centreGraphEstimatedBlueIntensity(Veskar::EyeRight), 10.0);
        QCOMPARE(current()->centreGraphEstimatedBlueIntensity(Veskar::EyeLeft), 0.0);
        QCOMPARE(lScreen.status(), QStringLiteral("Only the eye tested last can be graph adjusted"));
        QCOMPARE(lScreen.display(), QStringLiteral("Caution"));

        // Once saved, the result is shown as a stored one, which is not the model's to change.
        lScreen.button("switchEyeButton")->click();
        lScreen.button("saveDataButton")->click();
        QCOMPARE(lScreen.form().shownEntryIndex(), 2u);
        emit lPlot->signal_GraphAdjustedMPValue(Veskar::Point(9.0, 30.0), true);
        // The save empties the current result, so its intensity reads 0. The pick on the stored
        // result changes nothing and says why.
        QCOMPARE(current()->centreGraphEstimatedBlueIntensity(Veskar::EyeRight), 0.0);
        QCOMPARE(lScreen.status(), QStringLiteral("A saved result cannot be graph adjusted"));
        QCOMPARE(lScreen.display(), QStringLiteral("Caution"));
        // The stored copy, second of the two, keeps the intensity of 10 it was saved with.
        QCOMPARE(TestingScreen::storedResults(lPatient).at(1).centreGraphEstimatedBlueIntensity(Veskar::EyeRight), 10.0);
        QCOMPARE(lAnswerer.seen().size(), 0);
    }

    // A click on a stored result's curve tells the operator why nothing changes, whether the
    // screen was opened on the result or it was saved here after a test, and wherever the click
    // lands; the result keeps its values and picks. A click beside the current test's curve
    // still passes without a word.
    void aStoredResultSaysItCannotBeAdjusted_data()
    {
        // "shown" is how the stored result came to be on the screen, or "current" for an unsaved
        // test. "told" says whether the click should bring the stored-result message.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("blueIntensity");
        QTest::addColumn<bool>("told");
        // 6.0 lies on the curve and 2.05 beside it, as the check below confirms from the shown
        // data.
        QTest::newRow("opened on it, on the curve") << "opened" << 6.0 << true;
        QTest::newRow("opened on it, beside the curve") << "opened" << 2.05 << true;
        QTest::newRow("saved here, on the curve") << "saved" << 6.0 << true;
        QTest::newRow("saved here, beside the curve") << "saved" << 2.05 << true;
        QTest::newRow("current test, beside the curve") << "current" << 2.05 << false;
    }
    void aStoredResultSaysItCannotBeAdjusted()
    {
        QFETCH(QString, shown);
        QFETCH(double, blueIntensity);
        QFETCH(bool, told);
        const QString lMessage = QStringLiteral("A saved result cannot be graph adjusted");
        TestingScreen lScreen(QStringLiteral("stored_pick"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Stored"), Veskar::AnswerYes);
        ModalBoxAnswerer lAnswerer;
        if (shown == QLatin1String("opened")) {
            QVERIFY(TestingScreen::storeResult(lPatient, Veskar::EyeRight, true));
            QVERIFY(lScreen.open(lPatient, false));
        } else {
            QVERIFY(testDetailed(lScreen, lPatient));
            if (shown == QLatin1String("saved"))
                lScreen.button("saveDataButton")->click();
        }
        // An opened or saved result is entry 1; the unsaved test is index 0.
        QCOMPARE(lScreen.form().shownEntryIndex(), shown == QLatin1String("current") ? 0u : 1u);
        QVERIFY(lScreen.form().isDetailedMode());
        const Veskar::ResultData *lData = lScreen.widget<Plot>("graphContainer")->result()->getResultData(Veskar::EyeRight);
        QVERIFY(lData->numberCentreSmoothPoints() > 1);
        // A pick is on the curve when its intensity lies strictly between the first and last
        // smoothed points' intensities.
        const bool lOnCurve = lData->centreSmoothPoint(0).blueIntensity() < blueIntensity
            && blueIntensity < lData->centreSmoothPoint(lData->numberCentreSmoothPoints() - 1).blueIntensity();
        // This confirms the table's split: values above 5 land on the curve and the others beside
        // it.
        QCOMPARE(lOnCurve, blueIntensity > 5);
        const QString lStatus = lScreen.status();
        QVERIFY(lStatus != lMessage);
        const QString lValue = lScreen.text("graphMpRightEyeValue");
        // The status, the shown value and the pick are recorded first, so the click can be shown
        // to change none of them except as told.
        const QString lPick = shownPick(lScreen, Plot::CentreSmoothed);

        clickCurve(lScreen, true, blueIntensity);
        // A stored result always brings the message, even beside the curve. The current test's
        // click beside the curve leaves the status as it was.
        QCOMPARE(lScreen.status(), told ? lMessage : lStatus);
        if (told)
            QCOMPARE(lScreen.display(), QStringLiteral("Caution"));
        QCOMPARE(shownPick(lScreen, Plot::CentreSmoothed), lPick);
        QCOMPARE(lScreen.text("graphMpRightEyeValue"), lValue);
        if (shown != QLatin1String("current"))
            QCOMPARE(TestingScreen::storedResults(lPatient).at(0).centreGraphEstimatedBlueIntensity(Veskar::EyeRight), 0.0);
        QCOMPARE(lAnswerer.seen().size(), 0);
    }

    // A test started over a finished one that the operator discarded shows "-" for every value
    // until it has values of its own, not the discarded test's values over an empty graph.
    void aRetestAfterDiscardStartsWithoutValues_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::newRow("standard mode") << false;
        QTest::newRow("detailed mode") << true;
    }
    void aRetestAfterDiscardStartsWithoutValues()
    {
        QFETCH(bool, detailed);
        TestingScreen lScreen(QStringLiteral("retest"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Retest"),
                                                       detailed ? Veskar::AnswerYes : Veskar::AnswerNo)));
        QCOMPARE(lScreen.form().isDetailedMode(), detailed);
        QVERIFY(lScreen.runTest(true));
        // These cells must all hold values after the first test.
        const QStringList lCells = {"estimatedMpRightEyeValue", "confidenceRightEyeLabel", "centralRightMinimaValue",
                                    "centralRightSensitivityValue"};
        for (const QString &lCell : lCells)
            QVERIFY2(lScreen.text(lCell.toLatin1().constData()) != QLatin1String("-"), qPrintable(lCell));
        MPIndicatorWidget *lIndicator = lScreen.widget<MPIndicatorWidget>("mpIndicatorWidget");
        // The MP indicator's value field is read directly; above 0 means it shows the finished
        // test.
        QVERIFY(lIndicator->value > 0);

        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText(QStringLiteral("Discard"));
        // Discard is queued before the start, which asks to overwrite the finished result.
        QVERIFY(lScreen.startTest(true));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Warning: Data will be overwritten"});
        QCOMPARE(lScreen.widget<Plot>("graphContainer")->curve(Plot::CentreSmoothed)->dataSize(), size_t(0));
        // The two graph-related cells are added to the check, since they must also read "-" while
        // the retest has no values.
        for (const QString &lCell : lCells + QStringList{"absoluteMpRightEyeValue", "graphMpRightEyeValue"})
            QCOMPARE(lScreen.text(lCell.toLatin1().constData()), QStringLiteral("-"));
        QCOMPARE(lScreen.widget<QLabel>("confidenceRightEyeLabel")->property("ConfidenceValue").toString(),
                 QStringLiteral("-"));
        QCOMPARE(lIndicator->value, 0.0);

        // Its own values once it has them.
        TestingScreen::finish();
        QVERIFY(lScreen.text("estimatedMpRightEyeValue") != QLatin1String("-"));
        QVERIFY(lIndicator->value > 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    // Both eyes tested in detailed mode, a pick on the left eye's centre curve: the right eye
    // shows no pick of its own, and its graph-adjusted MP comes from its own curves only.
    void aGraphPickBelongsToItsEye()
    {
        TestingScreen lScreen(QStringLiteral("eye_picks"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Picks"), Veskar::AnswerYes);
        ModalBoxAnswerer lAnswerer;
        // This single Discard answers the overwrite question raised later, when the right eye's
        // peripheral test is run again.
        lAnswerer.pressButtonText(QStringLiteral("Discard"));
        QVERIFY(testDetailed(lScreen, lPatient));
        // What the right eye's own curves give for a pick on its peripheral curve alone.
        clickCurve(lScreen, false, 5.0);
        const QString lRightOwn = lScreen.text("graphMpRightEyeValue");
        QVERIFY(lRightOwn != QLatin1String("-"));
        const QString lRightPeripheralPick = shownPick(lScreen, Plot::PeripheralSmoothed);
        QVERIFY(!lRightPeripheralPick.isEmpty());

        lScreen.button("switchEyeButton")->click();
        // The left eye is tested on both sides without a question, since it held no result.
        QVERIFY(lScreen.runTest(true));
        QVERIFY(lScreen.runTest(false));
        clickCurve(lScreen, true, 8.5);
        const QString lLeftValue = lScreen.text("graphMpLeftEyeValue");
        const QString lLeftPick = shownPick(lScreen, Plot::CentreSmoothed);
        QVERIFY(lLeftValue != QLatin1String("-"));
        QVERIFY(!lLeftPick.isEmpty());
        // The left eye's pick must leave the right eye's graph value unchanged.
        QCOMPARE(lScreen.text("graphMpRightEyeValue"), lRightOwn);

        lScreen.button("switchEyeButton")->click();
        QCOMPARE(lScreen.form().shownEye(), Veskar::EyeRight);
        // Back on the right eye, the left eye's centre pick is not shown, and the right eye's own
        // peripheral pick is.
        QCOMPARE(shownPick(lScreen, Plot::CentreSmoothed), QString());
        QCOMPARE(shownPick(lScreen, Plot::PeripheralSmoothed), lRightPeripheralPick);

        // A retest of the right eye's peripheral side empties that side of the right eye only.
        QVERIFY(lScreen.runTest(false));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Warning: Data will be overwritten"});
        QCOMPARE(lScreen.text("graphMpRightEyeValue"), QStringLiteral("-"));
        QCOMPARE(shownPick(lScreen, Plot::PeripheralSmoothed), QString());
        QCOMPARE(lScreen.text("graphMpLeftEyeValue"), lLeftValue);
        clickCurve(lScreen, false, 5.0);
        // The same Shift click brings back the same value, so the right eye's value depends on its
        // own curves only.
        QCOMPARE(lScreen.text("graphMpRightEyeValue"), lRightOwn);
        QCOMPARE(shownPick(lScreen, Plot::CentreSmoothed), QString());

        lScreen.button("switchEyeButton")->click();
        QCOMPARE(shownPick(lScreen, Plot::CentreSmoothed), lLeftPick);
        QCOMPARE(shownPick(lScreen, Plot::PeripheralSmoothed), QString());
        QCOMPARE(lScreen.text("graphMpLeftEyeValue"), lLeftValue);

        // Saved and read back, each eye shows its own picks and values.
        lScreen.button("saveDataButton")->click();
        QCOMPARE(lScreen.form().shownEntryIndex(), 1u);
        QCOMPARE(lScreen.form().shownEye(), Veskar::EyeLeft);
        QCOMPARE(shownPick(lScreen, Plot::CentreSmoothed), lLeftPick);
        QCOMPARE(shownPick(lScreen, Plot::PeripheralSmoothed), QString());
        QCOMPARE(lScreen.text("graphMpLeftEyeValue"), lLeftValue);
        lScreen.button("switchEyeButton")->click();
        QCOMPARE(shownPick(lScreen, Plot::CentreSmoothed), QString());
        QCOMPARE(shownPick(lScreen, Plot::PeripheralSmoothed), lRightPeripheralPick);
        QCOMPARE(lScreen.text("graphMpRightEyeValue"), lRightOwn);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    // The test report draws a pick in its eye's graph only: a pick on the left eye's centre
    // curve leaves the right graph without a graph-adjusted (magenta) point.
    void theReportDrawsAPickOnlyInItsEyesGraph()
    {
        TestingScreen lScreen(QStringLiteral("report_picks"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Printed"), Veskar::AnswerYes);
        ModalBoxAnswerer lAnswerer;
        QVERIFY(testDetailed(lScreen, lPatient));
        // As in the previous test, the left eye is tested on both sides and picked on its centre
        // curve at 8.5.
        lScreen.button("switchEyeButton")->click();
        QVERIFY(lScreen.runTest(true));
        QVERIFY(lScreen.runTest(false));
        clickCurve(lScreen, true, 8.5);
        const QString lLeftValue = lScreen.text("graphMpLeftEyeValue");
        QVERIFY(lLeftValue != QLatin1String("-"));

        QTemporaryDir lFolder;
        const QString lPath = lFolder.filePath(QStringLiteral("picks.pdf"));
        ReportSeams lSeams;
        // ReportSeams is given the path to answer the save-file question with, and it records what
        // was proposed and opened.
        lSeams.answer(lPath);
        lScreen.button("reportButton")->click();
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPath)});
        // missingInOrder returns what it did not find in that order, or an empty string when all
        // appear in turn. The right eye shows "-" and the left eye shows the pick's value.
        const QString lMissing = FvPdf::missingInOrder(
            FvPdf::text(lPath), {"Graph adjusted MP Value:", QStringLiteral("Right Eye: - / Left Eye: %1").arg(lLeftValue)});
        QVERIFY2(lMissing.isEmpty(), qPrintable(lMissing));

        // The graphs fill the lower half of the page, the right eye's on the left side.
        const QImage lPage = FvPdf::image(lPath, 1, 100);
        QVERIFY(!lPage.isNull());
        int lMagenta[2] = {0, 0};
        // Only the lower two thirds of the page are scanned. Pixels with red and blue above 200
        // and green below 80 count as magenta, tallied by which half of the page they fall in.
        for (int y = lPage.height() / 3; y < lPage.height(); ++y)
            for (int x = 0; x < lPage.width(); ++x) {
                const QColor lColour = lPage.pixelColor(x, y);
                if (lColour.red() > 200 && lColour.green() < 80 && lColour.blue() > 200)
                    ++lMagenta[x < lPage.width() / 2 ? 0 : 1];
            }
        // The left half, the right eye's graph, must hold no magenta. The right half, the left
        // eye's graph, must hold some.
        QCOMPARE(lMagenta[0], 0);
        QVERIFY2(lMagenta[1] > 0, "no graph-adjusted point in the left eye's graph");
        QCOMPARE(lAnswerer.seen().size(), 0);
    }

    // The cross-hair reads as a graph adjustment: after a test it stands under the mouse only
    // where a click would adjust the shown result, the current test's eye tested last in
    // detailed mode; never on the other eye, a saved result, in standard mode or beside the
    // mouse.
    void theCrossHairStandsOnlyWhereTheGraphCanBeAdjusted_data()
    {
        // The mode the first patient, and any next one, is tested in.
        QTest::addColumn<bool>("detailed");
        // After a test of the right eye (central, and peripheral in detailed mode) with the mouse
        // over the graph, in order: "switch eye", "test" (the shown eye likewise), "save", "leave" (the mouse leaves the graph), "enter" (it
        // comes back), "next patient" (another patient opened in the same mode).
        QTest::addColumn<QStringList>("steps");
        // "drawn" says whether the cross-hair stands under the mouse after the steps.
        QTest::addColumn<bool>("drawn");
        // Right after a detailed test the eye just tested can be adjusted, so the cross-hair
        // shows.
        QTest::newRow("the eye just tested") << true << QStringList() << true;
        QTest::newRow("standard mode") << false << QStringList() << false;
        QTest::newRow("the other eye") << true << QStringList{"switch eye"} << false;
        QTest::newRow("back on the eye tested") << true << QStringList{"switch eye", "switch eye"} << true;
        QTest::newRow("the other eye tested too") << true << QStringList{"switch eye", "test"} << true;
        // Once the left eye has been tested, the right eye is no longer the one tested last and
        // shows no cross-hair.
        QTest::newRow("the eye tested before the other")
            << true << QStringList{"switch eye", "test", "switch eye"} << false;
        QTest::newRow("the result saved") << true << QStringList{"save"} << false;
        QTest::newRow("the mouse gone") << true << QStringList{"leave"} << false;
        QTest::newRow("the mouse back") << true << QStringList{"leave", "enter"} << true;
        QTest::newRow("the next patient tested") << true << QStringList{"next patient", "test"} << true;
        // After the mouse has left, testing the next patient must not bring the cross-hair back.
        QTest::newRow("the next patient tested, mouse gone")
            << true << QStringList{"leave", "next patient", "test"} << false;
        QTest::newRow("the next patient tested in standard mode") << false << QStringList{"next patient", "test"} << false;
    }
    void theCrossHairStandsOnlyWhereTheGraphCanBeAdjusted()
    {
        QFETCH(bool, detailed);
        QFETCH(QStringList, steps);
        QFETCH(bool, drawn);
        TestingScreen lScreen(QStringLiteral("cross_hair"));
        QVERIFY(lScreen.isReady());
        const Veskar::Answer lDiabetes = detailed ? Veskar::AnswerYes : Veskar::AnswerNo;
        ModalBoxAnswerer lAnswerer;
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("First"), lDiabetes)));
        QCOMPARE(lScreen.form().isDetailedMode(), detailed);
        Plot *lPlot = lScreen.widget<Plot>("graphContainer");
        QWidget *lCanvas = lPlot->canvas();
        // The mouse stands at intensity 6, mid-height on the canvas.
        const QPoint lMouse(qRound(lPlot->transform(QwtPlot::xBottom, 6.0)), lCanvas->height() / 2);
        // Both sides in detailed mode: the saved result then opens in the mode it was tested in.
        const auto lTest = [&]() { return lScreen.runTest(true) && (!detailed || lScreen.runTest(false)); };
        // The mouse enters before the first test, so the cross-hair's state follows the test and
        // the steps, not a later mouse move.
        FvPlotTest::mouseEnters(lCanvas, lMouse);
        QVERIFY(lTest());
        for (const QString &lStep : steps) {
            if (lStep == QLatin1String("switch eye")) {
                lScreen.button("switchEyeButton")->click();
            } else if (lStep == QLatin1String("test")) {
                QVERIFY(lTest());
            } else if (lStep == QLatin1String("save")) {
                lScreen.button("saveDataButton")->click();
                QVERIFY(!lScreen.button("saveDataButton")->isEnabled());
            } else if (lStep == QLatin1String("leave")) {
                FvPlotTest::mouseLeaves(lCanvas);
            } else if (lStep == QLatin1String("enter")) {
                FvPlotTest::mouseEnters(lCanvas, lMouse);
            } else {
                // Any other step is "next patient": another patient opened in the same mode.
                QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Next"), lDiabetes)));
            }
        }
        // Both the drawn pixels at the mouse's column and the marker's visibility must agree with
        // the expected result.
        QCOMPARE(FvPlotTest::crossHairDrawnAt(lCanvas, lMouse.x()), drawn);
        QCOMPARE(lPlot->picker()->crossHairMarker()->isVisible(), drawn);
        QCOMPARE(lAnswerer.seen().size(), 0);
    }

    // A pick on the right eye, then a test of the left eye: the right eye's pick stays where
    // it was, with the value it gave.
    void testingTheOtherEyeKeepsAPick()
    {
        TestingScreen lScreen(QStringLiteral("kept_pick"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Kept"), Veskar::AnswerYes);
        ModalBoxAnswerer lAnswerer;
        QVERIFY(testDetailed(lScreen, lPatient));
        // The pick at 7 on the right eye's centre curve is recorded, both as the value and as the
        // marker.
        clickCurve(lScreen, true, 7.0);
        const QString lValue = lScreen.text("graphMpRightEyeValue");
        const QString lPick = shownPick(lScreen, Plot::CentreSmoothed);
        QVERIFY(lValue != QLatin1String("-"));
        QVERIFY(!lPick.isEmpty());

        lScreen.button("switchEyeButton")->click();
        QVERIFY(lScreen.runTest(true));
        // The left eye, just tested, shows no pick. Switching back shows the right eye's pick and
        // value unchanged.
        QCOMPARE(shownPick(lScreen, Plot::CentreSmoothed), QString());
        lScreen.button("switchEyeButton")->click();
        QCOMPARE(shownPick(lScreen, Plot::CentreSmoothed), lPick);
        QCOMPARE(lScreen.text("graphMpRightEyeValue"), lValue);
        QCOMPARE(lAnswerer.seen().size(), 0);
    }

    // Reopening the patient keeps the unsaved result, and with it the eye it was tested on: a
    // graph adjustment on that eye is still taken.
    void aReopenedPatientsUnsavedResultCanStillBeAdjusted()
    {
        TestingScreen lScreen(QStringLiteral("graph_reopened"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Graph"), Veskar::AnswerYes);
        ModalBoxAnswerer lAnswerer;
        QVERIFY(testDetailed(lScreen, lPatient));

        // Reopening without a new test keeps the unsaved result, and with it the right eye as the
        // eye tested last.
        QVERIFY(lScreen.open(lPatient, false));
        QCOMPARE(groupTitle(lScreen, "graphGroupBox"), QStringLiteral("Graph - Unsaved Right Eye Result"));
        Plot *lPlot = lScreen.widget<Plot>("graphContainer");
        QVERIFY(lPlot);
        // The pick on that eye is still taken, just as before reopening.
        emit lPlot->signal_GraphAdjustedMPValue(rightCentrePointAt10(), true);
        QCOMPARE(current()->centreGraphEstimatedBlueIntensity(Veskar::EyeRight), 10.0);
        QVERIFY(current()->getResultData(Veskar::EyeRight)->hasMpValue(Veskar::MPValueGraphAdjusted));
        QCOMPARE(lAnswerer.seen().size(), 0);
    }

    void plotCheckBoxesAreKeptInTheSettings()
    {
        {
            // Two of the four keys are written before the form exists, so the form reads them when
            // it is built.
            QSettings lSettings;
            lSettings.setValue(QStringLiteral("plots.centralraw"), false);
            lSettings.setValue(QStringLiteral("plots.periphsmooth"), false);
        }
        {
            // The form lives only inside this block; the settings are read after it is destroyed.
            TestingForm lForm{QString()};
            QCheckBox *lCentralRaw = lForm.findChild<QCheckBox *>(QStringLiteral("centralRawCheckBox"));
            QCheckBox *lCentralSmooth = lForm.findChild<QCheckBox *>(QStringLiteral("centralSmoothCheckBox"));
            QCheckBox *lPeripheralRaw = lForm.findChild<QCheckBox *>(QStringLiteral("peripheralRawCheckBox"));
            QCheckBox *lPeripheralSmooth = lForm.findChild<QCheckBox *>(QStringLiteral("peripheralSmoothCheckBox"));
            QVERIFY(!lCentralRaw->isChecked());
            QVERIFY(lCentralSmooth->isChecked());
            // Keys that were not written read as checked.
            QVERIFY(lPeripheralRaw->isChecked());
            QVERIFY(!lPeripheralSmooth->isChecked());
            // Raw points are never offered on this screen.
            QVERIFY(!lCentralRaw->isVisibleTo(&lForm));
            QVERIFY(!lPeripheralRaw->isVisibleTo(&lForm));
            // One choice is turned off and one on, and the settings read after the block must hold
            // the new values.
            lCentralSmooth->setChecked(false);
            lPeripheralSmooth->setChecked(true);
        }
        // The two keys the form never changed keep their values: the raw central stays false and
        // the raw peripheral true.
        const QSettings lSettings;
        QCOMPARE(lSettings.value(QStringLiteral("plots.centralraw")).toBool(), false);
        QCOMPARE(lSettings.value(QStringLiteral("plots.centralsmooth")).toBool(), false);
        QCOMPARE(lSettings.value(QStringLiteral("plots.periphraw")).toBool(), true);
        QCOMPARE(lSettings.value(QStringLiteral("plots.periphsmooth")).toBool(), true);
    }

    void patientDetails()
    {
        TestingScreen lScreen(QStringLiteral("details"));
        QVERIFY(lScreen.isReady());
        Veskar::Patient lPatient;
        lPatient.setName(Veskar::Name("Lindqvist", "Maja"));
        lPatient.setSex(Veskar::SexFemale);
        lPatient.setDateBirth(Veskar::EDate(1950, 2, 3, false));
        lPatient.setIntraOcularLensFitted(Veskar::EyeLeft, true);
        lPatient.setEyeAge(Veskar::EyeLeft, 7);
        // addThisPatient returns 0 on success; the patient's id is then set and used below.
        QCOMPARE(Veskar::Model::instance()->addThisPatient(lPatient, "test"), 0);
        // One stored right-eye result makes the right tests count read 1 and the left read 0.
        QVERIFY(TestingScreen::storeResult(lPatient.pId(), Veskar::EyeRight));
        QVERIFY(lScreen.open(lPatient.pId()));
        QCOMPARE(lScreen.text("patientNameValue"), QStringLiteral("Maja Lindqvist"));
        QCOMPARE(lScreen.text("sexValue"), QStringLiteral("Female"));
        // The date of birth uses the system locale's short date format from shortDateFormat.
        QCOMPARE(lScreen.text("dobValue"), QLocale::system().toString(QDate(1950, 2, 3), shortDateFormat()));
        int lAge = 0;
        // getAge writes the age into its argument and returns 0 on success; the age cell must show
        // that number.
        QCOMPARE(lPatient.dateBirth().getAge(lAge), 0);
        QCOMPARE(lScreen.text("ageValue"), QString::number(lAge));
        QCOMPARE(lScreen.text("iolFittedRightValue"), QStringLiteral("No"));
        QCOMPARE(lScreen.text("iolFittedLeftValue"), QStringLiteral("Yes"));
        // An eye without a lens shows "-" for its lens age.
        QCOMPARE(lScreen.text("iolAgeRightValue"), QStringLiteral("-"));
        QCOMPARE(lScreen.text("iolAgeLeftValue"), QStringLiteral("7"));
        QCOMPARE(lScreen.text("rightTestsPerformed"), QStringLiteral("1"));
        QCOMPARE(lScreen.text("leftTestsPerformed"), QStringLiteral("0"));
    }

    // Under the system locale of each of its runs (tst_testing_form_workflow_de_DE and the
    // others): the date of birth and the date of a stored result, each year in full; the time
    // of day stays "HH:mm:ss".
    void theYearsOfBirthAndOfTheTestAreShownInFull()
    {
        const QString lRun = FvShellTest::systemLocaleRun();
        // Outside a run under a set system locale, the test is skipped.
        if (lRun.isEmpty())
            QSKIP("checked in the runs under a system locale");
        QCOMPARE(QLocale::system().name(), lRun);
        // Each locale gives the expected date-of-birth text and the date format for the stored
        // result's date. All three show the year in four digits.
        const QHash<QString, QStringList> lDates{{"de_DE", {"03.02.1950", "dd.MM.yyyy"}},
                                                 {"en_GB", {"03/02/1950", "dd/MM/yyyy"}},
                                                 {"en_US", {"2/3/1950", "M/d/yyyy"}}};
        QVERIFY2(lDates.contains(lRun), qPrintable(lRun));
        TestingScreen lScreen(QStringLiteral("years"));
        QVERIFY(lScreen.isReady());
        Veskar::Patient lPatient;
        lPatient.setName(Veskar::Name("Lindqvist", "Maja"));
        lPatient.setDateBirth(Veskar::EDate(1950, 2, 3, false));
        QCOMPARE(Veskar::Model::instance()->addThisPatient(lPatient, "test"), 0);
        QVERIFY(TestingScreen::storeResult(lPatient.pId(), Veskar::EyeRight));
        // The patient is opened on the stored result, so the timestamp is the stored result's.
        QVERIFY(lScreen.open(lPatient.pId(), false));
        QCOMPARE(lScreen.text("dobValue"), lDates[lRun].at(0));
        const std::vector<Veskar::Result> lStored = TestingScreen::storedResults(lPatient.pId());
        QCOMPARE(lStored.size(), std::size_t(1));
        // The expected timestamp is the stored date in the locale's format, a space, then the time
        // as HH:mm:ss.
        const QString lWhen = toQDate(lStored[0].dateEntry()).toString(lDates[lRun].at(1)) + QLatin1Char(' ')
            + toQTime(lStored[0].timeEntry()).toString(QStringLiteral("HH:mm:ss"));
        QCOMPARE(lScreen.text("resultsTimestamp"), lWhen);
        QCOMPARE(groupTitle(lScreen, "graphGroupBox"), QStringLiteral("Graph - Right Eye Result from ") + lWhen);
    }

    // The report button writes the shown result's test report and opens it. A result printed
    // before it is saved is dated, signed and tied to its instrument as saving then stores it:
    // when its test was done, the operator at the desk, the instrument the test ran on.
    void theReportIsOfTheShownResult()
    {
        TestingScreen lScreen(QStringLiteral("report"));
        QVERIFY(lScreen.isReady());
        Veskar::Instrument *lInstrument = Veskar::Instrument::instance();
        // The serial number is saved and restored after the save, so it does not reach later
        // tests.
        const std::string lSerialBefore = lInstrument->serialNumber();
        lInstrument->setSerialNumber("T7-REPORTED-7");
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Reported"));
        QVERIFY(lScreen.open(lPatient));
        QVERIFY(!lScreen.button("reportButton")->isEnabled());
        // A clock of the test's own: the test ends at one time, the report and the save come
        // a day later, so a save dated by its own clock can never pass by chance.
        const QDateTime lTestEnded(QDate(2031, 4, 5), QTime(10, 20, 30));
        Veskar::MPTestDriver::setClock([lTestEnded]() { return lTestEnded; });
        auto lOwnClock = qScopeGuard([]() { Veskar::MPTestDriver::setClock(nullptr); });
        QVERIFY(lScreen.runTest(true));
        // The clock moves to one day and 3725 seconds (1 h 2 min 5 s) after the test's end, the
        // time the report and the save see.
        Veskar::MPTestDriver::setClock([lTestEnded]() { return lTestEnded.addDays(1).addSecs(3725); });
        QVERIFY(lScreen.button("reportButton")->isEnabled());
        // Another operator takes over the desk and the instrument is swapped before printing.
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ivana"), true));
        // The desk's operator is changed on the form directly, after the test and before the
        // report.
        lScreen.form().operatorName = QStringLiteral("Ivana");
        lInstrument->setSerialNumber("T7-SWAPPED-8");

        QTemporaryDir lFolder;
        const QString lPath = lFolder.filePath(QStringLiteral("report.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPath);
        ModalBoxAnswerer lAnswerer;
        lScreen.button("reportButton")->click();
        QCOMPARE(lAnswerer.seen().size(), 0);
        // Exactly one file name is proposed, starting with the report prefix and the patient's
        // name.
        QCOMPARE(lSeams.proposed.size(), 1);
        QVERIFY2(QFileInfo(lSeams.proposed.first())
                     .fileName()
                     .startsWith(QStringLiteral("FerovanII_Test_Report_Pat Reported_")),
                 qPrintable(lSeams.proposed.first()));
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPath)});
        // The report fits on one page.
        QCOMPARE(FvPdf::pageCount(lPath), 1);
        const QString lText = FvPdf::text(lPath);

        // Saving after the report stores the same data the report showed. That is the test's end
        // time, the serial number at test time and the operator at the desk.
        lScreen.button("saveDataButton")->click();
        lInstrument->setSerialNumber(lSerialBefore);
        const std::vector<Veskar::Result> lStored = TestingScreen::storedResults(lPatient);
        QCOMPARE(lStored.size(), std::size_t(1));
        const Veskar::Result &lSaved = lStored.front();
        const QDateTime lWhen(toQDate(lSaved.dateEntry()), toQTime(lSaved.timeEntry()));
        QCOMPARE(lWhen, lTestEnded);
        QCOMPARE(lSaved.instrumentation().serialNumber(), std::string("T7-REPORTED-7"));
        // The operator is loaded by the saved result's id; getEntry returns 0 on success.
        Veskar::Operator lOperator(static_cast<long long>(lSaved.operatorId()));
        QCOMPARE(Veskar::Model::instance()->getEntry(lOperator), 0);
        QCOMPARE(lOperator.name(), std::string("Ivana"));

        const QString lMp = QStringLiteral("Right Eye: %1 / Left Eye: -").arg(lScreen.text("estimatedMpRightEyeValue"));
        // The report shows the date in the default locale's short format and the time in its short
        // format in brackets.
        const QString lDateAndTime = QStringLiteral("%1 (%2)").arg(QLocale().toString(lWhen.date(), shortDateFormat(QLocale())),
                                                                   QLocale().toString(lWhen.time(), QLocale::ShortFormat));
        // The report's text must contain the patient, the date and time, the MP value, the
        // operator and the serial number, in that order.
        const QString lMissing = FvPdf::missingInOrder(
            lText, {"Pat Reported", "Date (Time) of Test:", lDateAndTime, "MP Value:", lMp, "Operator Name:", "Ivana",
                    "Instrument Serial Number:", "T7-REPORTED-7"});
        QVERIFY2(lMissing.isEmpty(), qPrintable(lMissing + QLatin1Char('\n') + lText));
    }

    // After Save the screen shows the result just saved, found by its identity, also when a
    // stored result of the patient is dated later (a clock put back, a restored database): the
    // status, the values and the report are of the saved result.
    void theSavedResultIsShownByItsIdentity_data()
    {
        // The other stored result's date, in days from today.
        QTest::addColumn<int>("otherDays");
        // Where the saved result stands among the two, oldest first.
        QTest::addColumn<unsigned>("index");
        // The other result's date moves relative to today: a year ahead puts the saved result
        // first. Today or a year before puts it second.
        QTest::newRow("another result dated after now") << 365 << 1u;
        QTest::newRow("another result dated today") << 0 << 2u;
        QTest::newRow("another result dated before") << -365 << 2u;
    }
    void theSavedResultIsShownByItsIdentity()
    {
        QFETCH(int, otherDays);
        QFETCH(unsigned, index);
        TestingScreen lScreen(QStringLiteral("saved_identity"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Saved"));
        // The other result has the right eye only; the saved one will have the left eye only.
        QVERIFY(TestingScreen::storeResult(lPatient, Veskar::EyeRight));
        const int64_t lOtherId = TestingScreen::storedResults(lPatient).at(0).pId();
        // The other result's stored date is set directly in the database, as CURRENT_DATE plus the
        // row's days.
        QVERIFY(lScreen.fixture().exec(QStringLiteral("UPDATE results SET date_entry = CURRENT_DATE + (%1) WHERE result_id = %2")
                                           .arg(otherDays)
                                           .arg(lOtherId)));
        QVERIFY(lScreen.open(lPatient));
        // The new test is on the left eye, so the saved result holds only the left eye and the
        // other only the right eye.
        lScreen.button("switchEyeButton")->click();
        QVERIFY(lScreen.runTest(true));
        const QString lLeftValue = lScreen.text("estimatedMpLeftEyeValue");
        QVERIFY(lLeftValue != QLatin1String("-"));

        ModalBoxAnswerer lAnswerer;
        lScreen.button("saveDataButton")->click();
        TestingScreen::deliver();
        const std::vector<Veskar::Result> lStored = TestingScreen::storedResults(lPatient);
        QCOMPARE(lStored.size(), std::size_t(2));
        // The saved result sits at index - 1 among the stored results, oldest first.
        const int64_t lSavedId = lStored.at(index - 1).pId();
        QVERIFY(lSavedId != lOtherId);
        QCOMPARE(lScreen.form().shownEntryIndex(), index);
        QCOMPARE(lScreen.text("oneOfNText"), QStringLiteral("%1 of 2").arg(index));
        // The plot's result id is the saved one, whatever the date order.
        QCOMPARE(lScreen.widget<Plot>("graphContainer")->result()->pId(), lSavedId);
        QCOMPARE(lScreen.form().shownEye(), Veskar::EyeLeft);
        QCOMPARE(lScreen.text("estimatedMpLeftEyeValue"), lLeftValue);
        // Only the left eye has a value, so the right eye shows "-"; that proves the shown result
        // is not the other one.
        QCOMPARE(lScreen.text("estimatedMpRightEyeValue"), QStringLiteral("-"));
        QCOMPARE(lScreen.status(), QStringLiteral("Test result saved successfully"));
        QCOMPARE(lScreen.display(), QStringLiteral("Accept"));

        QTemporaryDir lFolder;
        const QString lPath = lFolder.filePath(QStringLiteral("saved.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPath);
        lScreen.button("reportButton")->click();
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPath)});
        const QString lText = FvPdf::text(lPath);
        // The report must carry the saved result's values: "-" for the right eye and the left
        // eye's value.
        const QString lMissing
            = FvPdf::missingInOrder(lText, {"MP Value:", QStringLiteral("Right Eye: - / Left Eye: %1").arg(lLeftValue)});
        QVERIFY2(lMissing.isEmpty(), qPrintable(lMissing + QLatin1Char('\n') + lText));
        QCOMPARE(lAnswerer.seen().size(), 0);
    }

    // A finished test can always be saved: a NUL that reached its notes (which no database text
    // can hold) is left out of what is stored, instead of failing every Save.
    void aNoteWithANulIsSavedWithoutIt()
    {
        TestingScreen lScreen(QStringLiteral("nul_note"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Noted"));
        QVERIFY(lScreen.open(lPatient));
        QVERIFY(lScreen.runTest(true));
        // The note holds a NUL between "be" and "fore".
        lScreen.widget<QTextEdit>("resultNotes")->setPlainText(QStringLiteral("be") + QChar(0) + QStringLiteral("fore"));
        ModalBoxAnswerer lAnswerer;
        lScreen.button("saveDataButton")->click();
        QCOMPARE(lAnswerer.seenTitles(), QStringList());
        const std::vector<Veskar::Result> lStored = TestingScreen::storedResults(lPatient);
        QCOMPARE(lStored.size(), std::size_t(1));
        // The NUL is dropped and the rest stored, so "be", NUL, "fore" is stored as "before".
        QCOMPARE(lStored.front().note(), std::string("before"));
    }

    // Save refused for no fault of the result: another desk holds what the save needs past a
    // few seconds (it stopped in the middle of its own write), or the database was updated by
    // a newer program. The screen says so in the words every screen uses, stores nothing and
    // keeps the result to be saved again, which then works.
    void aSaveRefusedForAnotherDeskOrANewerDatabaseSaysWhy_data()
    {
        // "code" chooses the refusal and "text" the message it must bring.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("another desk holds the records")
            << int(Veskar::ErrorCodes::InUse) << QStringLiteral("The record is in use at another desk; try again");
        QTest::newRow("the database is newer")
            << int(Veskar::ErrorCodes::DatabaseNewer)
            << QStringLiteral("This database was updated by a newer version of the program; close the program and update it.");
    }
    void aSaveRefusedForAnotherDeskOrANewerDatabaseSaysWhy()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        TestingScreen lScreen(QStringLiteral("refused"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Refused"));
        QVERIFY(lScreen.open(lPatient));
        QVERIFY(lScreen.runTest(true));
        FvTest::SilentDesk lElsewhere;
        // A newer database is made by raising schema_version. Otherwise the other desk holds an
        // update on fv_meta that leaves its value unchanged.
        const bool lNewer = code == Veskar::ErrorCodes::DatabaseNewer;
        if (lNewer)
            QVERIFY(lScreen.fixture().exec(QStringLiteral("UPDATE fv_meta SET schema_version = schema_version + 1")));
        else
            QVERIFY2(lElsewhere.hold(QStringLiteral("UPDATE fv_meta SET change_count = change_count")), qPrintable(lElsewhere.error()));
        {
            ModalBoxAnswerer lAnswerer;
            lAnswerer.pressButton(QMessageBox::Ok);
            lScreen.button("saveDataButton")->click();
            // QTRY_COMPARE waits until the queued Ok has answered the box.
            QTRY_COMPARE(lAnswerer.pending(), 0);
            QCOMPARE(lAnswerer.seenTitles(), QStringList{QStringLiteral("Error saving the result")});
            QCOMPARE(lAnswerer.seen().value(0).text, text);
        }
        // The other desk must not have been cut off by the save.
        QVERIFY(!lElsewhere.wasCutOff());
        QVERIFY(TestingScreen::storedResults(lPatient).empty());
        // Nothing is stored and Save stays enabled, so the result can be saved again.
        QVERIFY(lScreen.button("saveDataButton")->isEnabled());
        // The schema version is put back and the other desk lets go. The second save must then
        // succeed without a box and store one result.
        if (lNewer)
            QVERIFY(lScreen.fixture().exec(QStringLiteral("UPDATE fv_meta SET schema_version = schema_version - 1")));
        lElsewhere.letGo();
        ModalBoxAnswerer lAnswerer;
        lScreen.button("saveDataButton")->click();
        QCOMPARE(lAnswerer.seen().size(), 0);
        QCOMPARE(TestingScreen::storedResults(lPatient).size(), std::size_t(1));
    }

    // A restore at another desk took the patient away while the screen held a finished test:
    // Save says so, stores nothing, and the test report of the result on the screen can still
    // be printed, with the patient as the screen showed them.
    void aPatientRemovedMeanwhileIsToldAndTheReportStillPrints()
    {
        TestingScreen lScreen(QStringLiteral("removed"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Removed"));
        QVERIFY(lScreen.open(lPatient));
        QVERIFY(lScreen.runTest(true));
        // The patient's row is deleted directly, as a restore at another desk would leave it.
        QVERIFY(lScreen.fixture().exec(QStringLiteral("DELETE FROM patients WHERE patient_id = %1").arg(lPatient)));

        // Two tries both bring the same box and keep Save enabled, so a refusal does not change
        // what a later Save does.
        for (int lTry = 0; lTry < 2; ++lTry) {
            ModalBoxAnswerer lAnswerer;
            lAnswerer.pressButton(QMessageBox::Ok);
            lScreen.button("saveDataButton")->click();
            QTRY_COMPARE(lAnswerer.pending(), 0);
            QCOMPARE(lAnswerer.seenTitles(), QStringList{QStringLiteral("Patient No Longer Stored")});
            QVERIFY2(lAnswerer.seen().value(0).text.contains(QStringLiteral("no longer exists in the database")),
                     qPrintable(lAnswerer.seen().value(0).text));
            QVERIFY(lScreen.button("saveDataButton")->isEnabled());
        }
        QVERIFY(TestingScreen::storedResults(lPatient).empty());

        // The report still uses the patient as the screen showed them: the proposed name and the
        // details in the report.
        QVERIFY(lScreen.button("reportButton")->isEnabled());
        QTemporaryDir lFolder;
        const QString lPath = lFolder.filePath(QStringLiteral("removed.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPath);
        ModalBoxAnswerer lAnswerer;
        lScreen.button("reportButton")->click();
        QCOMPARE(lAnswerer.seen().size(), 0);
        QCOMPARE(lSeams.proposed.size(), 1);
        QVERIFY2(QFileInfo(lSeams.proposed.first()).fileName().startsWith(QStringLiteral("FerovanII_Test_Report_Pat Removed_")),
                 qPrintable(lSeams.proposed.first()));
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPath)});
        const QString lMp = QStringLiteral("Right Eye: %1 / Left Eye: -").arg(lScreen.text("estimatedMpRightEyeValue"));
        const QString lMissing
            = FvPdf::missingInOrder(FvPdf::text(lPath), {"Patient Details", "Pat Removed", "MP Value:", lMp});
        QVERIFY2(lMissing.isEmpty(), qPrintable(lMissing));
    }

    void reportFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // The file name is the report prefix, the patient's name, then the date and time as
        // year_month_day_hour_minute_second, zero-padded: month 3 gives "03" and minute 7 gives
        // "07".
        QTest::newRow("plain") << "Maja Lindqvist"
                               << "FerovanII_Test_Report_Maja Lindqvist_2024_03_05_14_07_09.pdf";
        // An empty name leaves two underscores in a row.
        QTest::newRow("unknown patient") << ""
                                         << "FerovanII_Test_Report__2024_03_05_14_07_09.pdf";
        // Slashes, backslashes and colons become underscores while dots stay, so the name cannot
        // point into another folder: "../../etc/x\y:z" gives ".._.._etc_x_y_z".
        QTest::newRow("no way into another folder") << "../../etc/x\\y:z"
                                                    << "FerovanII_Test_Report_.._.._etc_x_y_z_2024_03_05_14_07_09.pdf";
    }

    void reportFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // reportFileName is static, so no screen is needed; the time is passed in rather than read
        // from a clock.
        QCOMPARE(TestingForm::reportFileName(name, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), file);
    }
};

FV_SHELL_TEST_MAIN(TstTestingFormWorkflow)
#include "tst_testing_form_workflow.moc"
