/*
 * Runs one whole session through the main window: the home page's existing-patient button, the
 * search page with its only patient, central tests of the right and then the left eye, saving, and
 * back to the list. Each test is started by its button, then driven to its end by
 * TestingScreen::deliver and finish on the manually stepped driver. The patient list's fourth
 * column reads 0/0 before and 1/1 after, and the ModalBoxAnswerer confirms no message box ever
 * appeared.
 */
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "testing_screen.h"

#include "patients/patient_search_form.h"
#include "home_screen_form.h"

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QAbstractItemModel>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

using Veskar::MPTestDriver;

// A practice's day: from the home screen to an existing patient, both eyes tested, the result
// saved and counted in the patient list.
class TstTestingFormEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    // Manual stepping is set once, before any test function runs.
    void initTestCase() { MPTestDriver::setManual(true); }

    void bothEyesFromTheHomeScreenToThePatientList()
    {
        std::unique_ptr<ModelFixture> lFixture = Probe::configuredPractice(QStringLiteral("day"));
        QVERIFY(lFixture);
        Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Daylong"));
        QVERIFY(lPatient > 0);
        std::unique_ptr<MainWindow> lWindow = Probe::openWindow();
        QStackedWidget *lPages = Probe::pages(*lWindow);
        ModalBoxAnswerer lAnswerer;

        // Home: an existing patient.
        Probe::page<HomeScreenForm>(*lWindow, MainWindow::HomePage)
            ->findChild<QToolButton *>(QStringLiteral("existingPatientButton"))
            ->click();
        QCOMPARE(lPages->currentIndex(), int(MainWindow::PatientSearchPage));
        PatientSearchForm *lSearch = Probe::page<PatientSearchForm>(*lWindow, MainWindow::PatientSearchPage);
        QTableView *lList = lSearch->findChild<QTableView *>(QStringLiteral("patientList"));
        // QTRY waits for the list to fill, which may happen after the page is shown; only the
        // added patient is expected.
        QTRY_COMPARE(lList->model()->rowCount(), 1);
        QCOMPARE(lList->model()->index(0, 3).data().toString(), QStringLiteral("0/0"));
        lList->selectRow(0);
        lSearch->findChild<QPushButton *>(QStringLiteral("usePatientButton"))->click();
        QCOMPARE(lPages->currentIndex(), int(MainWindow::TestingPage));

        // Both eyes, then save.
        TestingForm *lScreen = Probe::page<TestingForm>(*lWindow, MainWindow::TestingPage);
        const auto lButton
            = [lScreen](const char *aName) { return lScreen->findChild<QPushButton *>(QLatin1String(aName)); };
        // The screen must open on the right eye; switchEyeButton after the first test moves it to
        // the left.
        for (Veskar::Eye lEye : {Veskar::EyeRight, Veskar::EyeLeft}) {
            QCOMPARE(lScreen->shownEye(), lEye);
            QVERIFY(lButton("testCentralButton")->isEnabled());
            lButton("testCentralButton")->click();
            // The click only starts the test; deliver lets its first events arrive before finish
            // steps it through.
            TestingScreen::deliver();
            TestingScreen::finish();
            QCOMPARE(lScreen->testState(), int(TestingForm::COMPLETED_CENTRAL_TEST_SUCCESSFULLY));
            if (lEye == Veskar::EyeRight)
                lButton("switchEyeButton")->click();
        }
        lButton("saveDataButton")->click();
        // Both eyes go into one stored result, while each eye's performed counter reads 1.
        QCOMPARE(lScreen->storedResultCount(), 1);
        QCOMPARE(lScreen->findChild<QLabel *>(QStringLiteral("rightTestsPerformed"))->text(), QStringLiteral("1"));
        QCOMPARE(lScreen->findChild<QLabel *>(QStringLiteral("leftTestsPerformed"))->text(), QStringLiteral("1"));

        // Back home and to the list: the patient has a test of each eye.
        lButton("backToHomeButton")->click();
        QCOMPARE(lPages->currentIndex(), int(MainWindow::HomePage));
        Probe::page<HomeScreenForm>(*lWindow, MainWindow::HomePage)
            ->findChild<QToolButton *>(QStringLiteral("existingPatientButton"))
            ->click();
        QTRY_COMPARE(lList->model()->index(0, 3).data().toString(), QStringLiteral("1/1"));
        // No message box appeared anywhere, not even on leaving after the save.
        QCOMPARE(lAnswerer.seen().size(), 0);
    }
};

FV_SHELL_TEST_MAIN(TstTestingFormEndToEnd)
#include "tst_testing_form_end_to_end.moc"
