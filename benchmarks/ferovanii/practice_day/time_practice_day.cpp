// How long the steps of a practice's day keep the operator waiting when the practice has
// 100,000 patients: the program as main() builds it, worked through its screens as the day's
// walk works them, each step timed from the user's action to the screen showing its outcome.
// A timing tool, never run by the tests:
//   eval "$(scripts/local-database start)"
//   QT_QPA_PLATFORM=offscreen build/bin/time_practice_day [--patients N] [--results N] [--audit N]
//       [--repeat N] [--profile TEXT]
// It works in a database of its own and drops it. Prints one line per step: the median, the
// fastest and the slowest of the repeats, in milliseconds.
// Under valgrind --tool=callgrind --instr-atstart=no, --profile TEXT counts the instructions of
// only the timed part of the steps whose name starts with TEXT, so that a step can be compared
// between builds on a busy machine, where times are noise.
#include "day_screens.h"
#include "stored_patients.h"
#include "test_database.h"

#include "main_window.h"
#include "report_seams.h"
#include "printing/result_printer.h"

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QtTest>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace PracticeDay;

namespace {

// One result measured by the simulated observer on both eyes and stored, then copied
// directly to aCount results of random patients over the last year, so that the practice
// report has a year's work to show.
bool fillResults(QSqlDatabase aDb, int aPatients, int aCount)
{
    using namespace Veskar;
    Model *lModel = Model::instance();
    Patient lPatient;
    MPTestDriver::setManual(true);
    if (lModel->setPatientUnderTest(1, EyeRight, lPatient) != 0)
        return false;
    for (Eye lEye : {EyeRight, EyeLeft})
        for (bool lCentral : {true, false}) {
            if (lModel->startMPTest(1, lEye, lCentral) != 0)
                return false;
            MPTestDriver::runToEnd();
            MPTestDriver::waitForEvents();
        }
    if (lModel->saveCurrentResultToDb("Ann Baker") != 0)
        return false;
    lModel->clearCurrentResult();
    QSqlQuery lQuery(aDb);
    const auto lRun = [&lQuery](const QString &aSql, const QVariantList &aValues) {
        if (!lQuery.prepare(aSql))
            return false;
        for (const QVariant &lValue : aValues)
            lQuery.addBindValue(lValue);
        if (lQuery.exec())
            return true;
        std::fprintf(stderr, "fill: %s\n", qPrintable(lQuery.lastError().text()));
        return false;
    };
    return lRun(QStringLiteral("INSERT INTO results (patient_id, operator_id, date_entry, time_entry, serial_number, note,"
                               " expert_mode)"
                               " SELECT 1 + (g * 7919) % ?, r.operator_id, current_date - (g % 365), r.time_entry,"
                               " r.serial_number, r.note, r.expert_mode"
                               " FROM results r, generate_series(1, ?) g WHERE r.result_id = 1"),
                {aPatients, aCount - 1})
           && lRun(QStringLiteral("INSERT INTO result_data (result_id, eye, centre_flicker, peripheral_flicker, centre_raw,"
                                  " peripheral_raw, centre_smooth, peripheral_smooth, min_centre_bi, min_centre_f,"
                                  " min_peripheral_bi, min_peripheral_f, centre_flicker_adjustment,"
                                  " peripheral_flicker_adjustment, mp_estimated, mp_absolute, mp_graph, centre_confidence,"
                                  " peripheral_confidence, grade, invalid_centre_points, valid, centre_graph_bi,"
                                  " peripheral_graph_bi)"
                                  " SELECT n.result_id, d.eye, d.centre_flicker, d.peripheral_flicker, d.centre_raw,"
                                  " d.peripheral_raw, d.centre_smooth, d.peripheral_smooth, d.min_centre_bi, d.min_centre_f,"
                                  " d.min_peripheral_bi, d.min_peripheral_f, d.centre_flicker_adjustment,"
                                  " d.peripheral_flicker_adjustment, d.mp_estimated, d.mp_absolute, d.mp_graph,"
                                  " d.centre_confidence, d.peripheral_confidence, d.grade, d.invalid_centre_points, d.valid,"
                                  " d.centre_graph_bi, d.peripheral_graph_bi"
                                  " FROM results n JOIN result_data d ON d.result_id = 1 WHERE n.result_id <> 1"),
                   {})
           && lQuery.exec(QStringLiteral("VACUUM ANALYZE results")) && lQuery.exec(QStringLiteral("VACUUM ANALYZE result_data"));
}

struct Figures
{
    QString step;
    QList<double> ms;
};

QList<Figures> gFigures;
// The steps whose timed part callgrind counts (--profile); none when empty.
QString gProfiled;

// Counts the instructions of a step's timed part under callgrind when the step is profiled.
class Profiled
{
public:
    explicit Profiled(const QString &aStep) : mOn(!gProfiled.isEmpty() && aStep.startsWith(gProfiled))
    {
        if (mOn)
            CALLGRIND_START_INSTRUMENTATION;
    }
    ~Profiled()
    {
        if (mOn)
            CALLGRIND_STOP_INSTRUMENTATION;
    }
    Profiled(const Profiled &) = delete;
    Profiled &operator=(const Profiled &) = delete;

private:
    bool mOn;
};

// Times aStep (from the action to the outcome it waits for) aRepeat times, running aBefore
// untimed before each repeat; false when a repeat did not reach its outcome.
bool timeStep(const QString &aName, int aRepeat, const std::function<bool()> &aBefore,
              const std::function<bool()> &aStep)
{
    Figures lFigures{aName, {}};
    for (int i = 0; i < aRepeat; ++i) {
        if (aBefore && !aBefore()) {
            std::fprintf(stderr, "%s: could not prepare\n", qPrintable(aName));
            return false;
        }
        QElapsedTimer lTimer;
        lTimer.start();
        Profiled lProfiled(aName);
        if (!aStep()) {
            std::fprintf(stderr, "%s: the outcome did not show\n", qPrintable(aName));
            return false;
        }
        lFigures.ms << lTimer.nsecsElapsed() / 1e6;
    }
    gFigures << lFigures;
    return true;
}

void report()
{
    std::printf("%-46s %10s %10s %10s\n", "step", "median ms", "min ms", "max ms");
    for (Figures &lFigures : gFigures) {
        std::sort(lFigures.ms.begin(), lFigures.ms.end());
        std::printf("%-46s %10.1f %10.1f %10.1f\n", qPrintable(lFigures.step), lFigures.ms.at(lFigures.ms.size() / 2),
                    lFigures.ms.first(), lFigures.ms.last());
    }
}

int argument(const QStringList &aArguments, const QString &aName, int aDefault)
{
    const int lAt = aArguments.indexOf(aName);
    return lAt >= 0 && lAt + 1 < aArguments.size() ? aArguments.at(lAt + 1).toInt() : aDefault;
}

QString matchingCount(int aCount)
{
    return ui("PatientSearchForm", "%n Matching Patient(s)",
              "Displayed below the Patient List - please supply the different plural forms", aCount);
}

// One step of the reports dialog's start date, as the arrow key in its day gives it, forth and
// back aRepeat times, each until the dialog shows the report of the new range (the step reads
// and shows it before the key returns).
bool timeReportsDateStep(MainWindow &aWindow, int aRepeat)
{
    QList<double> lSteps;
    bool lStepped = false;
    QTimer::singleShot(0, [&]() {
        QWidget *lDialog = QApplication::activeModalWidget();
        auto *lStart = lDialog ? lDialog->findChild<QDateEdit *>(QStringLiteral("startDateEdit")) : nullptr;
        if (lStart) {
            const QDate lFirst = lStart->date();
            lStart->setFocus(Qt::OtherFocusReason);
            lStart->setSelectedSection(QDateTimeEdit::DaySection);
            for (int i = 0; i < aRepeat; ++i) {
                QElapsedTimer lTimer;
                lTimer.start();
                QTest::keyClick(lStart, i % 2 == 0 ? Qt::Key_Up : Qt::Key_Down);
                QCoreApplication::processEvents();
                lSteps << lTimer.nsecsElapsed() / 1e6;
            }
            lStepped = lStart->date() == lFirst.addDays(aRepeat % 2);
        }
        if (lDialog)
            lDialog->close();
    });
    if (!click(&aWindow, QStringLiteral("viewReportsButton")) || !lStepped)
        return false;
    gFigures << Figures{QStringLiteral("reports: a date step"), lSteps};
    return true;
}

// Started: the operator chosen and the patient list filled.
bool isReady(MainWindow &aWindow, int aPatients)
{
    return aWindow.currentOperator() == QLatin1String("Ann Baker")
           && text(page(&aWindow, MainWindow::PatientSearchPage), QStringLiteral("matchingPatientsLabel"))
                  == matchingCount(aPatients);
}

// Works the event loop until aDone holds; false after aTimeoutMs. Looks every tenth of a
// millisecond, so that a step ends when its outcome shows, not at the next timer.
bool waitUntil(const std::function<bool()> &aDone, int aTimeoutMs = 120000)
{
    QElapsedTimer lTimer;
    lTimer.start();
    while (!aDone()) {
        if (lTimer.elapsed() > aTimeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::usleep(100);
    }
    return true;
}

// The audit log viewer over a trail of aEntries entries, filled directly: opening it from the
// menu the first time (it is made then and reads the whole trail) and again, each until its
// table lists every entry; and one audited write (a supplement for a patient) from the call
// until the program has handled its change: with no viewer, with the viewer shown and with it
// hidden, each until the viewer lists the new entry. Each first opening is in a window of its
// own, started as the program starts.
bool timeAuditViewer(std::unique_ptr<MainWindow> &aWindow, QSqlDatabase aDb, int aPatients, int aEntries, int aRepeat)
{
    QSqlQuery lQuery(aDb);
    const auto lStored = [&lQuery]() {
        return lQuery.exec(QStringLiteral("SELECT count(*) FROM audit_log")) && lQuery.next() ? lQuery.value(0).toInt() : -1;
    };
    const int lMissing = aEntries - lStored();
    if (lMissing > 0) {
        // Older than the day's own entries, a minute apart, as a busy practice's year would be.
        if (!lQuery.prepare(QStringLiteral("INSERT INTO audit_log (time, value, database_response, operator_name)"
                                           " SELECT LOCALTIMESTAMP(0) - g * interval '1 minute', 'Edit patient ' || (1 + g % ?),"
                                           " 'OK', CASE WHEN g % 3 = 0 THEN 'Bob Carter' ELSE 'Ann Baker' END"
                                           " FROM generate_series(1, ?) g"))) {
            std::fprintf(stderr, "audit: %s\n", qPrintable(lQuery.lastError().text()));
            return false;
        }
        lQuery.addBindValue(aPatients);
        lQuery.addBindValue(lMissing);
        if (!lQuery.exec() || !lQuery.exec(QStringLiteral("VACUUM ANALYZE audit_log"))) {
            std::fprintf(stderr, "audit: %s\n", qPrintable(lQuery.lastError().text()));
            return false;
        }
    }
    int lTotal = lStored();

    const auto lViewer = [&aWindow]() { return aWindow->findChild<QDialog *>(QStringLiteral("AuditViewerDialog")); };
    const auto lListed = [&lViewer]() {
        QDialog *lDialog = lViewer();
        auto *lTable = lDialog ? lDialog->findChild<QTableView *>(QStringLiteral("tableView")) : nullptr;
        return lTable && lTable->model() ? lTable->model()->rowCount() : -1;
    };
    const auto lOpen = [&aWindow]() {
        auto *lAction = aWindow->findChild<QAction *>(QStringLiteral("actionView_Audit_Log"));
        if (!lAction || !lAction->isEnabled())
            return false;
        lAction->trigger();
        return true;
    };
    const auto lWrite = [&]() {
        Veskar::Dosage lDosage;
        lDosage.setPatientId(1);
        lDosage.setDescription("Lutein");
        lDosage.setDosage(10.0);
        lDosage.setTimesPerDay(1);
        if (Veskar::Model::instance()->addThisDosage(lDosage, "Ann Baker") != 0)
            return false;
        ++lTotal;
        // The model's thread hands the change on; the GUI thread then handles it.
        Veskar::MPTestDriver::waitForEvents();
        QCoreApplication::processEvents();
        return true;
    };

    if (lViewer() || !timeStep(QStringLiteral("audit: one write, no viewer"), aRepeat, nullptr, lWrite))
        return false;
    if (!timeStep(QStringLiteral("audit: open the viewer (first time)"), aRepeat,
                  [&]() {
                      aWindow.reset();
                      aWindow.reset(new MainWindow);
                      aWindow->show();
                      return waitUntil([&]() { return isReady(*aWindow, aPatients); });
                  },
                  [&]() { return lOpen() && waitUntil([&]() { return lViewer() && lViewer()->isVisible() && lListed() == lTotal; }); }))
        return false;
    if (!timeStep(QStringLiteral("audit: open the viewer again"), aRepeat,
                  [&]() { return lViewer()->close() && waitUntil([&]() { return !lViewer()->isVisible(); }); },
                  [&]() { return lOpen() && waitUntil([&]() { return lViewer()->isVisible() && lListed() == lTotal; }); }))
        return false;
    if (!timeStep(QStringLiteral("audit: one write, viewer shown"), aRepeat, nullptr,
                  [&]() { return lWrite() && lViewer()->isVisible() && lListed() == lTotal; }))
        return false;
    lViewer()->close();
    return timeStep(QStringLiteral("audit: one write, viewer hidden"), aRepeat, nullptr,
                    [&]() { return lWrite() && !lViewer()->isVisible() && lListed() == lTotal; });
}

} // namespace

int main(int argc, char *argv[])
{
    PracticeDay::prepareEnvironment();
    QApplication lApplication(argc, argv);
    std::ofstream *lLogFile = PracticeDay::prepareApplication(lApplication);
    const QStringList lArguments = QCoreApplication::arguments();
    const int lPatients = argument(lArguments, QStringLiteral("--patients"), 100000);
    const int lRepeat = std::max(1, argument(lArguments, QStringLiteral("--repeat"), 5));
    const int lResults = std::max(1, argument(lArguments, QStringLiteral("--results"), 10000));
    const int lAuditEntries = std::max(1, argument(lArguments, QStringLiteral("--audit"), 100000));
    const int lProfileAt = lArguments.indexOf(QStringLiteral("--profile"));
    if (lProfileAt >= 0 && lProfileAt + 1 < lArguments.size())
        gProfiled = lArguments.at(lProfileAt + 1);

    int lExit = 0;
    {
        FvTest::TestDatabase lDb(QStringLiteral("timing"));
        if (!lDb.isReady()) {
            std::fprintf(stderr, "time_practice_day: no database server (%s); start one, e.g. eval \"$(scripts/local-database start)\"\n",
                         qPrintable(lDb.error()));
            return 1;
        }
        Veskar::Operator lOperator("Ann Baker", true);
        if (!installBesideProgram() || Veskar::Model::instance()->initialise(false) != 0
            || Veskar::Model::instance()->addThisOperator(lOperator, "System") != 0 || !StoredPatients::fill(lDb.connection(), lPatients)
            || !fillResults(lDb.connection(), lPatients, lResults)) {
            std::fprintf(stderr, "time_practice_day: could not prepare %d patients and %d results\n", lPatients, lResults);
            return 1;
        }
        QSettings().setValue(QStringLiteral("firstTimeConfigPerformed"), true);
        QTemporaryDir lBackups;
        QSettings().setValue(QStringLiteral("backupDirectory"), lBackups.path());
        std::printf("%d patients, %d results over the last year, %d audit entries, %d repeats\n", lPatients, lResults,
                    lAuditEntries, lRepeat);

        std::unique_ptr<MainWindow> lWindow;
        QWidget *lSearch = nullptr;
        const bool lDone = [&]() {
            // Start to main window: built, shown, its operator chosen and the patient list
            // filled (the list loads 100 ms after the window is built, the operator 200 ms).
            if (!timeStep(QStringLiteral("start: window shown"), lRepeat, [&]() { lWindow.reset(); return true; },
                          [&]() {
                              lWindow.reset(new MainWindow);
                              lWindow->show();
                              return QTest::qWaitForWindowExposed(lWindow.get());
                          }))
                return false;
            if (!timeStep(QStringLiteral("start: ready (operator, patient list)"), lRepeat,
                          [&]() { lWindow.reset(); return true; },
                          [&]() {
                              lWindow.reset(new MainWindow);
                              lWindow->show();
                              lSearch = page(lWindow.get(), MainWindow::PatientSearchPage);
                              return waitUntil([&]() { return isReady(*lWindow, lPatients); });
                          }))
                return false;

            if (!click(lWindow.get(), QStringLiteral("existingPatientButton")))
                return false;
            // One keystroke in the surname: the list reloads with the patients whose surname
            // holds the letters typed so far.
            if (!timeStep(QStringLiteral("search: keystroke \"k\" (all patients listed)"), lRepeat,
                          [&]() { return type(lSearch, QStringLiteral("secondNameEdit"), QString()); },
                          [&]() {
                              QTest::keyClick(find<QWidget>(lSearch, QStringLiteral("secondNameEdit")), Qt::Key_K);
                              return text(lSearch, QStringLiteral("matchingPatientsLabel")) != matchingCount(lPatients);
                          }))
                return false;
            if (!timeStep(QStringLiteral("search: keystroke \"u\" after \"k\""), lRepeat,
                          [&]() { return type(lSearch, QStringLiteral("secondNameEdit"), QStringLiteral("k")); },
                          [&]() {
                              QTest::keyClick(find<QWidget>(lSearch, QStringLiteral("secondNameEdit")), Qt::Key_U);
                              return rowCount(lSearch, QStringLiteral("patientList")) > 0;
                          }))
                return false;

            // Opening a patient of the list for editing.
            auto *lList = find<QTableView>(lSearch, QStringLiteral("patientList"));
            QWidget *lEdit = page(lWindow.get(), MainWindow::AddPatientPage);
            if (!timeStep(QStringLiteral("open a patient (edit)"), lRepeat,
                          [&]() {
                              if (currentPage(lWindow.get()) != MainWindow::PatientSearchPage)
                                  click(lEdit, QStringLiteral("selectPatient"));
                              lList->selectRow(0);
                              return isEnabled(lSearch, QStringLiteral("editPatientButton"));
                          },
                          [&]() {
                              return click(lSearch, QStringLiteral("editPatientButton"))
                                     && currentPage(lWindow.get()) == MainWindow::AddPatientPage
                                     && !text(lEdit, QStringLiteral("editingName")).isEmpty();
                          }))
                return false;

            // Opening a patient of the list for a test: the testing screen reads the patient
            // and every stored result of theirs.
            QWidget *lTesting = page(lWindow.get(), MainWindow::TestingPage);
            const auto lBackToList = [&]() {
                if (currentPage(lWindow.get()) == MainWindow::AddPatientPage)
                    click(lEdit, QStringLiteral("selectPatient"));
                if (currentPage(lWindow.get()) == MainWindow::TestingPage)
                    click(lTesting, QStringLiteral("switchPatient"));
                lList->selectRow(0);
                return currentPage(lWindow.get()) == MainWindow::PatientSearchPage
                       && isEnabled(lSearch, QStringLiteral("usePatientButton"));
            };
            if (!timeStep(QStringLiteral("open a patient (test)"), lRepeat, lBackToList, [&]() {
                    return click(lSearch, QStringLiteral("usePatientButton"))
                           && currentPage(lWindow.get()) == MainWindow::TestingPage
                           && !text(lTesting, QStringLiteral("patientNameValue")).isEmpty();
                }))
                return false;

            // Saving a result: a test of the right eye, run untimed, then Save until the screen
            // shows the stored result.
            const auto lRunTest = [&]() {
                if (!click(lTesting, QStringLiteral("testCentralButton")))
                    return false;
                Veskar::MPTestDriver::waitForEvents();
                QCoreApplication::processEvents();
                while (Veskar::MPTestDriver::step()) {
                    Veskar::MPTestDriver::waitForEvents();
                    QCoreApplication::processEvents();
                }
                Veskar::MPTestDriver::waitForEvents();
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
                return isEnabled(lTesting, QStringLiteral("saveDataButton"));
            };
            if (!timeStep(QStringLiteral("save a result"), lRepeat, lRunTest, [&]() {
                    if (!click(lTesting, QStringLiteral("saveDataButton")))
                        return false;
                    Veskar::MPTestDriver::waitForEvents();
                    QCoreApplication::processEvents();
                    return !isEnabled(lTesting, QStringLiteral("saveDataButton"))
                           && isShown(lTesting, QStringLiteral("oneOfNText"));
                }))
                return false;

            // Writing the test report of the result shown, until the desktop is asked to open
            // it; the save dialog answers at once with a file of its own.
            QTemporaryDir lReports;
            int lReport = 0;
            {
                ReportSeams lSeams;
                if (!timeStep(QStringLiteral("write the test report"), lRepeat, nullptr, [&]() {
                        lSeams.answer(lReports.filePath(QStringLiteral("report-%1.pdf").arg(++lReport)));
                        const int lOpened = lSeams.opened.size();
                        return click(lTesting, QStringLiteral("reportButton")) && lSeams.opened.size() == lOpened + 1;
                    }))
                    return false;
            }
            click(lTesting, QStringLiteral("backToHomeButton"));

            // The reports dialog: opening it reads every patient's choice for its patient box; a change
            // of operator refreshes the practice timeline.
            QList<double> lOpening;
            QList<double> lRefreshing;
            for (int i = 0; i < lRepeat; ++i) {
                QElapsedTimer lTimer;
                bool lShown = false;
                // Runs on the dialog's own event loop, so once it is up and shown.
                QTimer::singleShot(0, [&]() {
                    lOpening << lTimer.nsecsElapsed() / 1e6;
                    QWidget *lDialog = QApplication::activeModalWidget();
                    lShown = lDialog && lDialog->objectName() == QLatin1String("ReportsDialog");
                    for (int lRow : {1, 0}) {
                        QElapsedTimer lRefresh;
                        lRefresh.start();
                        lShown = lShown && choose(lDialog, QStringLiteral("operatorComboBox"), lRow);
                        lRefreshing << lRefresh.nsecsElapsed() / 1e6;
                    }
                    if (lDialog)
                        lDialog->close();
                });
                lTimer.start();
                if (!click(lWindow.get(), QStringLiteral("viewReportsButton")) || !lShown)
                    return false;
            }
            gFigures << Figures{QStringLiteral("reports: open the dialog"), lOpening};
            // Of which: the read that the dialog makes for its patient box, the few fields of
            // every patient that the box shows, each record passed on as it is read.
            if (!timeStep(QStringLiteral("  of which reading the patient choices"), lRepeat, nullptr, [&]() {
                    std::size_t lPassed = 0;
                    std::size_t lRead = 0;
                    const int lResult = Veskar::Model::instance()->forEachPatientChoice(
                        [&](const Veskar::Patient &aPatient, std::size_t aPatients) {
                            lRead = aPatients;
                            if (aPatient.pId() > 0)
                                ++lPassed;
                        });
                    return lResult == 0 && int(lPassed) == lPatients && int(lRead) == lPatients;
                }))
                return false;
            gFigures << Figures{QStringLiteral("reports: refresh the practice report"), lRefreshing};
            if (!timeReportsDateStep(*lWindow, lRepeat))
                return false;

            // Backup Now in Manage Backups, until its result box is up.
            QList<double> lBackingUp;
            for (int i = 0; i < lRepeat; ++i) {
                bool lReported = false;
                QTimer::singleShot(0, [&]() {
                    QWidget *lDialog = QApplication::activeModalWidget();
                    QElapsedTimer lTimer;
                    // The form keeps painting while the dump runs, so timers fire meanwhile:
                    // the step ends when the result box is up, not at the first turn of events.
                    QTimer lWatch;
                    lWatch.setInterval(1);
                    QObject::connect(&lWatch, &QTimer::timeout, [&]() {
                        QWidget *lBox = QApplication::activeModalWidget();
                        if (!lBox || lBox == lDialog)
                            return;
                        lWatch.stop();
                        lBackingUp << lTimer.nsecsElapsed() / 1e6;
                        lReported = true;
                        lBox->close();
                    });
                    lTimer.start();
                    lWatch.start();
                    click(lDialog, QStringLiteral("backupNowButton"));
                    lWatch.stop();
                    if (lDialog)
                        lDialog->close();
                });
                lWindow->findChild<QAction *>(QStringLiteral("actionManage_Backups"))->trigger();
                if (!lReported)
                    return false;
            }
            gFigures << Figures{QStringLiteral("backup now"), lBackingUp};
            // The yardstick of Backup Now: pg_dump alone, of the same database into the same folder,
            // as it dumps by default and compressed as the backup compresses.
            int lBare = 0;
            for (const QString &lCompression : {QString(), QStringLiteral("--compress=1")}) {
                QStringList lArguments{QStringLiteral("--format=custom"), QStringLiteral("--no-owner"), lDb.name()};
                if (!lCompression.isEmpty())
                    lArguments << lCompression;
                if (!timeStep(lCompression.isEmpty() ? QStringLiteral("  bare pg_dump of the same database")
                                                     : QStringLiteral("  bare pg_dump, compressed as the backup is"),
                              lRepeat, nullptr, [&]() {
                                  QProcess lDump;
                                  lDump.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                                  lDump.start(QStringLiteral("pg_dump"),
                                              QStringList(lArguments)
                                                  << QStringLiteral("--file=")
                                                         + QDir(lBackups.path()).filePath(QStringLiteral("bare_%1.dump").arg(++lBare)));
                                  return lDump.waitForFinished(-1) && lDump.exitStatus() == QProcess::NormalExit
                                         && lDump.exitCode() == 0;
                              }))
                    return false;
            }

            return timeAuditViewer(lWindow, lDb.connection(), lPatients, lAuditEntries, lRepeat);
        }();
        if (!lDone)
            lExit = 1;
        lWindow.reset();
        report();
    }
    PracticeDay::finishApplication(lLogFile);
    return lExit;
}

