// How long the steps of a practice's day keep the operator waiting when the practice has
// 100,000 patients: the program as main() builds it, worked through its screens as the day's
// walk works them, each step timed from the user's action to the screen showing its outcome.
// A timing tool, never run by the tests:
//   eval "$(scripts/local-database start)"
//   QT_QPA_PLATFORM=offscreen build/bin/time_practice_day [--patients N] [--repeat N]
// It works in a database of its own and drops it. Prints one line per step: the median, the
// fastest and the slowest of the repeats, in milliseconds.
#include "day_screens.h"
#include "test_database.h"

#include "main_window.h"

#include "instrument/instrument.h"
#include "model/model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QVariant>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

using namespace PracticeDay;

namespace {

const char *const gSyllables[] = {"an", "be", "ca", "do", "el", "fi", "ga", "ho", "is", "jo", "ku", "li",
                                  "mo", "ne", "or", "pa", "ri", "su", "to", "ul", "ve", "wy", "xo", "zu"};

QString word(std::mt19937 &aRandom, int aSyllables)
{
    QString lWord;
    for (int i = 0; i < aSyllables; ++i)
        lWord += QLatin1String(gSyllables[aRandom() % (sizeof(gSyllables) / sizeof(gSyllables[0]))]);
    lWord[0] = lWord[0].toUpper();
    return lWord;
}

// Fills the patients table directly, a thousand rows a statement, with names, dates of birth
// and addresses: going through the model would time its audit trail, not the day.
bool fillPatients(QSqlDatabase aDb, int aCount)
{
    std::mt19937 lRandom(20261213);
    QSqlQuery lQuery(aDb);
    for (int lFirst = 0; lFirst < aCount; lFirst += 1000) {
        QString lSql = QStringLiteral("INSERT INTO patients (given_name, family_name, sex, birth_year, birth_month,"
                                      " birth_day, address_line1, city, zip, medical_reference, given_folded,"
                                      " family_folded, reference_folded) VALUES ");
        QVariantList lValues;
        const int lRows = std::min(1000, aCount - lFirst);
        for (int i = 0; i < lRows; ++i) {
            const QString lGiven = word(lRandom, 2);
            const QString lFamily = word(lRandom, 2 + int(lRandom() % 3));
            const QString lReference = QStringLiteral("MR%1").arg(lFirst + i, 7, 10, QLatin1Char('0'));
            lSql += i == 0 ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           : QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            lValues << lGiven << lFamily << int(lRandom() % 2) << 1920 + int(lRandom() % 90) << 1 + int(lRandom() % 12)
                    << 1 + int(lRandom() % 28) << QStringLiteral("%1 %2 Road").arg(1 + lRandom() % 200).arg(word(lRandom, 2))
                    << word(lRandom, 3) << QStringLiteral("AB%1").arg(lRandom() % 100) << lReference
                    << lGiven.toCaseFolded() << lFamily.toCaseFolded() << lReference.toCaseFolded();
        }
        if (!lQuery.prepare(lSql))
            return false;
        for (const QVariant &lValue : lValues)
            lQuery.addBindValue(lValue);
        if (!lQuery.exec()) {
            std::fprintf(stderr, "fill: %s\n", qPrintable(lQuery.lastError().text()));
            return false;
        }
    }
    return lQuery.exec(QStringLiteral("VACUUM ANALYZE patients"));
}

struct Figures
{
    QString step;
    QList<double> ms;
};

QList<Figures> gFigures;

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

} // namespace

int main(int argc, char *argv[])
{
    PracticeDay::prepareEnvironment();
    QApplication lApplication(argc, argv);
    std::ofstream *lLogFile = PracticeDay::prepareApplication(lApplication);
    const QStringList lArguments = QCoreApplication::arguments();
    const int lPatients = argument(lArguments, QStringLiteral("--patients"), 100000);
    const int lRepeat = std::max(1, argument(lArguments, QStringLiteral("--repeat"), 5));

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
            || Veskar::Model::instance()->addThisOperator(lOperator, "System") != 0 || !fillPatients(lDb.connection(), lPatients)) {
            std::fprintf(stderr, "time_practice_day: could not prepare %d patients\n", lPatients);
            return 1;
        }
        QSettings().setValue(QStringLiteral("firstTimeConfigPerformed"), true);
        std::printf("%d patients, %d repeats\n", lPatients, lRepeat);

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
                              return QTest::qWaitFor([&]() {
                                  return lWindow->currentOperator() == QLatin1String("Ann Baker")
                                         && text(lSearch, QStringLiteral("matchingPatientsLabel")) == matchingCount(lPatients);
                              }, 120000);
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

            // The reports dialog: opening it reads every patient for its patient list; a change
            // of operator refreshes the practice timeline.
            click(lEdit, QStringLiteral("backToHomeButton"));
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
            // Of which: the read of every patient that the dialog makes for its patient list.
            if (!timeStep(QStringLiteral("  of which reading every patient"), lRepeat, nullptr, [&]() {
                    std::vector<Veskar::Patient> lAll;
                    return Veskar::Model::instance()->getAll(lAll) == 0 && int(lAll.size()) == lPatients;
                }))
                return false;
            gFigures << Figures{QStringLiteral("reports: refresh the practice report"), lRefreshing};
            return true;
        }();
        if (!lDone)
            lExit = 1;
        lWindow.reset();
        report();
    }
    delete Veskar::Instrument::instance();
    PracticeDay::finishLogging(lLogFile);
    return lExit;
}
