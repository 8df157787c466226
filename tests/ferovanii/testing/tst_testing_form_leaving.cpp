/*
 * Checks how the main window's testing page behaves when the program is closed or the screen left
 * mid-test or with a result not yet saved. init builds a new configured practice, opens and
 * activates the window and shows the testing page for a newly added patient. cleanup aborts any
 * test, clears injected failures, delivers pending events and destroys the window before the
 * fixture. startTest clicks the central button and steps the manual driver a given number of
 * times, so a test is known to be running when the window is closed. ModalBoxAnswerer answers the
 * message boxes from a queue and records their titles.
 */
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "testing_screen.h"

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QSignalSpy>
#include <QStackedWidget>

using Veskar::MPTestDriver;

// Leaving the testing screen and closing the program while a test runs or a result is
// unsaved, in the main window.
class TstTestingFormLeaving : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModelFixture> mFixture;
    std::unique_ptr<MainWindow> mWindow;

    TestingForm *screen() { return Probe::page<TestingForm>(*mWindow, MainWindow::TestingPage); }

    QPushButton *button(const char *aName) { return screen()->findChild<QPushButton *>(QLatin1String(aName)); }

    int page() { return Probe::pages(*mWindow)->currentIndex(); }

    // The main window shows the testing screen for a new patient, as the patient pages ask.
    bool openTestingScreen()
    {
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Leaving"));
        // A return of 0 means success; the page check confirms the window actually switched.
        return mWindow->slot_RequestFreshTestScreen(lPatient, true) == 0 && page() == MainWindow::TestingPage;
    }

    bool startTest(int aSteps)
    {
        if (!button("testCentralButton")->isEnabled())
            return false;
        button("testCentralButton")->click();
        TestingScreen::deliver();
        // Each step delivers its events; a failed step returns false at once, and true needs the
        // driver still running after the last one, so startTest(8) leaves a test mid-run.
        for (int i = 0; i < aSteps; ++i)
            if (!TestingScreen::step())
                return false;
        return MPTestDriver::isRunning();
    }

    bool runTest()
    {
        if (!startTest(0))
            return false;
        TestingScreen::finish();
        return !MPTestDriver::isRunning();
    }

private slots:
    void initTestCase() { MPTestDriver::setManual(true); }

    void init()
    {
        mFixture = Probe::configuredPractice(QStringLiteral("leaving"));
        QVERIFY(mFixture);
        Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
        mWindow = Probe::openWindow();
        // Shortcuts only reach the active window.
        QApplication::setActiveWindow(mWindow.get());
        QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
        QVERIFY(openTestingScreen());
    }

    void cleanup()
    {
        Veskar::Model::instance()->abortMPTest();
        MPTestDriver::injectFailure(0);
        TestingScreen::deliver();
        // The window goes before the fixture it was opened on.
        mWindow.reset();
        Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
        mFixture.reset();
    }

    void closingWhileATestRuns_data()
    {
        QTest::addColumn<bool>("otherEyeTested");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("stored");
        const QString lRunning = QStringLiteral("A test is still running");
        // With one eye only, No keeps the test running and the window open; Yes closes it with
        // nothing stored.
        QTest::newRow("keep it running") << false << QStringList{"No"} << QStringList{lRunning} << false << 0;
        QTest::newRow("abort it") << false << QStringList{"Yes"} << QStringList{lRunning} << true << 0;
        // With the other eye done a second box follows: Cancel keeps the window open, while Save
        // closes it and stores one result.
        QTest::newRow("abort it, keep the other eye's result")
            << true << QStringList{"Yes", "Cancel"} << QStringList{lRunning, "Test Data Not Saved"} << false << 0;
        QTest::newRow("abort it, save the other eye's result")
            << true << QStringList{"Yes", "Save"} << QStringList{lRunning, "Test Data Not Saved"} << true << 1;
    }

    void closingWhileATestRuns()
    {
        QFETCH(bool, otherEyeTested);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, closed);
        QFETCH(int, stored);

        // The first eye is tested to its end and the view moved, leaving a finished result unsaved
        // while the second eye's test runs.
        if (otherEyeTested) {
            QVERIFY(runTest());
            button("switchEyeButton")->click();
        }
        QVERIFY(startTest(8));

        // Answers are queued before close, which does not return until each modal box is answered.
        ModalBoxAnswerer lAnswerer;
        for (const QString &lAnswer : answers)
            lAnswerer.pressButtonText(lAnswer);
        QCOMPARE(mWindow->close(), closed);
        QCOMPARE(lAnswerer.seenTitles(), questions);
        QCOMPARE(lAnswerer.unexpected(), 0);
        // The test keeps running only when the first answer is No.
        QCOMPARE(MPTestDriver::isRunning(), answers.first() == QLatin1String("No"));
        std::vector<Veskar::Result> lResults;
        Veskar::Patient lPatient;
        // The patient is read from the model's current result after close has run.
        lPatient.setPId(Veskar::Model::instance()->getCurrentResult()->patientId());
        QCOMPARE(
            Veskar::Model::instance()->getAllResultsBetweenDates(lPatient, Veskar::EDate(), Veskar::EDate(), lResults),
            0);
        QCOMPARE(int(lResults.size()), stored);
    }

    // A result the database refused keeps the program open.
    void aFailedSaveKeepsTheProgramOpen()
    {
        QVERIFY(runTest());
        // The injected failure makes the save below fail.
        MPTestDriver::injectFailure(5);
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText(QStringLiteral("Save"));
        lAnswerer.pressButton(QMessageBox::Ok);
        // Save fails, Ok acknowledges the error box, and close returns false.
        QVERIFY(!mWindow->close());
        QCOMPARE(lAnswerer.seenTitles(), (QStringList{"Test Data Not Saved", "Error saving the result"}));
        QVERIFY(mWindow->isVisible());
        // The unsaved right-eye central result survives the failed save.
        QVERIFY(Veskar::Model::instance()->getCurrentResult()->containsResult(Veskar::EyeRight, true));
    }

    // During a test the screen cannot be left, by button or by key; afterwards it can.
    void theScreenIsLeftOnlyBetweenTests()
    {
        QVERIFY(startTest(8));
        QVERIFY(!button("backToHomeButton")->isEnabled());
        QVERIFY(!button("switchPatient")->isEnabled());
        QVERIFY(!button("editPatient")->isEnabled());
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText(QStringLiteral("Discard"));
        // A shortcut that reaches a button presses it at once and clicks it a moment later:
        // no press, no click to come.
        QSignalSpy lPressed(button("backToHomeButton"), &QAbstractButton::pressed);
        QTest::keyClick(mWindow.get(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        // The shortcut reaches a disabled button, so it gets no press and the page stays.
        QCOMPARE(lPressed.count(), 0);
        QCOMPARE(page(), int(MainWindow::TestingPage));

        TestingScreen::finish();
        QTest::keyClick(mWindow.get(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        // After finish the shortcut presses the button at once; the page switch follows the later
        // click, hence QTRY.
        QCOMPARE(lPressed.count(), 1);
        QTRY_COMPARE(page(), int(MainWindow::HomePage));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Test Data Not Saved"});
        // Leaving with Discard removed the result from the model's current result.
        QVERIFY(!Veskar::Model::instance()->getCurrentResult()->containsResult(true));

        // Back on the screen, the patient can be chosen again or edited.
        QVERIFY(openTestingScreen());
        // Each button is tried on a freshly opened screen: switchPatient leads to the search page,
        // editPatient to the add-patient page.
        button("switchPatient")->click();
        QCOMPARE(page(), int(MainWindow::PatientSearchPage));
        QVERIFY(openTestingScreen());
        button("editPatient")->click();
        QCOMPARE(page(), int(MainWindow::AddPatientPage));
    }
};

FV_SHELL_TEST_MAIN(TstTestingFormLeaving)
#include "tst_testing_form_leaving.moc"
