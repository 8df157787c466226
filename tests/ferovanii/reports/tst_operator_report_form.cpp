/*
 * Tests the Practice Timeline tab end to end against a database filled by StoredResults: the
 * operator list model, the table's rows, columns, sorting and locale formatting, the report and
 * summary HTML counts, inverted ranges, failed reads, proposed file names and saved PDFs.
 * initTestCase stores the shared practice once, and most tests build a fresh OperatorTab over it.
 * Tests that store more results do so outside the 2023–2025 range, or delete their row afterwards,
 * so that the seven-result counts hold for every test. ModalBoxAnswerer catches message boxes: any
 * box a test did not prime with pressButton counts as unexpected, and ReportSeams stands in for
 * the file dialog and the viewer.
 */
#include "shell_test_support.h"
#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "report_probe.h"
#include "report_seams.h"
#include "stored_results.h"

#include "reports/operator_report_form.h"
#include "reports/report_model.h"
#include "reports/user_report_model.h"

#include "model/model.h"

#include <QHeaderView>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

using namespace Veskar;

using ReportProbe::columnTexts;
using ReportProbe::padded;
using ReportProbe::rowsOf;
using ReportProbe::summaryRow;

namespace {

// Fixed day that addPractice counts back from, so the dates shown are known: 437 days back is
// 2023-11-05 and 0 days back is this day.
const QDate gLatest(2025, 1, 15);

// The Practice Timeline tab as the reports dialog sets it up: over the stored operators, with
// All Operators chosen.
class OperatorTab : public OperatorReportForm
{
public:
    // The operator model is parented to the form, so the form deletes it.
    OperatorTab()
        : mOperators(new UserReportModel(this))
    {
        setOperatorModel(mOperators);
    }

    const UserReportModel &operators() const { return *mOperators; }

    // The dates as the dialog passes them on when it opens: the start, then the end.
    void showRange(const QDate &aStart, const QDate &aEnd)
    {
        // The start is set before the end, so the form goes through the same sequence of updates
        // as when the dialog opens.
        setStartDate(aStart);
        setEndDate(aEnd);
    }

private:
    UserReportModel *mOperators;
};

} // namespace

class TestOperatorReportForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> mFixture;
    StoredResults::Practice mPractice;

    // Linear search by identifier; -1 finds row 0, because the All Operators row carries pId -1,
    // and that is how an empty operator name maps to All Operators.
    int rowOf(const UserReportModel &aModel, qint64 aId)
    {
        for (int i = 0; i < aModel.rowCount(); ++i)
            if (aModel.operatorAt(i).pId() == aId)
                return i;
        return -1;
    }

private slots:
    void initTestCase()
    {
        // UK English is the default for every test that does not set its own locale; tests that
        // change it restore this one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        StoredResults::prepare();
        mFixture.reset(new ModelFixture(QStringLiteral("operator_report")));
        QVERIFY(mFixture->isReady());
        // prepare must run before the practice's first storeResult.
        mPractice = StoredResults::addPractice(*mFixture, gLatest);
        QVERIFY(mPractice.ok);
        Practice lPractice;
        // The ampersand checks HTML escaping: the report body must show it as &amp;.
        lPractice.setName("Clear Sight & Co");
        QCOMPARE(Model::instance()->addThePractice(lPractice, "test"), 0);
    }

    void cleanupTestCase()
    {
        // Released here, while the application still exists.
        mFixture.reset();
    }

    void theOperatorListStartsWithAllOperators()
    {
        UserReportModel lModel(nullptr);
        // All Operators plus the three stored operators Olga, Piet and Quinn.
        QCOMPARE(lModel.rowCount(), 4);
        QCOMPARE(lModel.columnCount(), 1);
        QCOMPARE(lModel.index(0, 0).data().toString(), QStringLiteral("All Operators"));
        QCOMPARE(lModel.operatorAt(0).pId(), qint64(-1));
        QVERIFY(!lModel.operatorAt(0).isValid());
        QStringList lNames;
        for (int i = 1; i < lModel.rowCount(); ++i)
            lNames << lModel.index(i, 0).data().toString();
        QCOMPARE(lNames, (QStringList{"Olga", "Piet", "Quinn"}));
        // Name rows give no EditRole data, only their display text.
        QVERIFY(!lModel.index(1, 0).data(Qt::EditRole).isValid());
    }

    void anUnreadableOperatorTableLeavesOnlyAllOperators()
    {
        // While lBroken is in scope, reading the operator table fails, and the list keeps only its
        // All Operators row.
        ConnectionSwap lBroken(new FailingConnection(0, 1));
        UserReportModel lModel(nullptr);
        QCOMPARE(lModel.rowCount(), 1);
        QCOMPARE(lModel.index(0, 0).data().toString(), QStringLiteral("All Operators"));
    }

    void countsAndTableFollowOperatorAndRange_data()
    {
        QTest::addColumn<QString>("operatorName");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("patients");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("combined");

        // All seven results: patients Ann, Bob and Cole; 6 right, 5 left, and 4 with both eyes.
        QTest::newRow("all operators, everything") << "" << QDate(2023, 1, 1) << gLatest << 7 << 3 << 6 << 5 << 4;
        // Olga tested Ann at 437, 311 and 120 days back and Bob at 26, each with both eyes: 4
        // records, 2 patients, 4/4/4.
        QTest::newRow("one operator") << "Olga" << QDate(2023, 1, 1) << gLatest << 4 << 2 << 4 << 4 << 4;
        // Piet tested Bob's right eye, Ann's left eye and Cole's right eye: 3 records, 3 patients,
        // 2 right, 1 left, none combined.
        QTest::newRow("another operator") << "Piet" << QDate(2023, 1, 1) << gLatest << 3 << 3 << 2 << 1 << 0;
        QTest::newRow("an operator who tested nobody") << "Quinn" << QDate(2023, 1, 1) << gLatest << 0 << 0 << 0 << 0 << 0;
        // 2024-01-31 to 2024-03-10 holds Bob's right eye, Ann's left eye and Ann's both-eye
        // result, so both end days are counted.
        QTest::newRow("both ends included") << "" << QDate(2024, 1, 31) << QDate(2024, 3, 10) << 3 << 2 << 2 << 2 << 1;
        // Only Ann's left-eye result, 349 days back, falls on 2024-02-01.
        QTest::newRow("one day") << "" << QDate(2024, 2, 1) << QDate(2024, 2, 1) << 1 << 1 << 0 << 1 << 0;
        // From 2024-01-15 the first result, 2023-11-05, drops out: 6 records, and one test fewer
        // of each kind.
        QTest::newRow("the last year") << "" << gLatest.addYears(-1) << gLatest << 6 << 3 << 5 << 4 << 3;
    }

    void countsAndTableFollowOperatorAndRange()
    {
        QFETCH(QString, operatorName);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(int, records);
        QFETCH(int, patients);
        QFETCH(int, right);
        QFETCH(int, left);
        QFETCH(int, combined);

        OperatorTab lForm;
        const qint64 lId = operatorName.isEmpty() ? -1
            : operatorName == "Olga"              ? mPractice.olga
            : operatorName == "Piet"              ? mPractice.piet
                                                  : mPractice.quinn;
        const int lRow = rowOf(lForm.operators(), lId);
        QVERIFY(lRow >= 0);

        ModalBoxAnswerer lAnswerer;
        // End, then start, then operator: the order of the dialog's own updates is reversed, and
        // each step must still bring up no message box.
        lForm.setEndDate(end);
        lForm.setStartDate(start);
        lForm.setOperatorIndex(lRow);
        QCOMPARE(lAnswerer.unexpected(), 0);

        QCOMPARE(rowsOf(lForm.tableView()), records);
        // Number, date, time and patient identifier, followed by ten value columns (4 to 13).
        QCOMPARE(lForm.tableView()->model()->columnCount(), 14);
        // The table's patients are the patients counted.
        const QStringList lPatientIds = columnTexts(lForm.tableView(), 3);
        // Duplicates collapse in the set, so three rows for Ann count once.
        QCOMPARE(QSet<QString>(lPatientIds.begin(), lPatientIds.end()).size(), patients);

        std::vector<Result> lResults;
        // Five HTML parts for the given range and operator row: part 0 is the title and part 4 is
        // the body with the summary rows.
        const QList<QwtText> lLines = lForm.reportHtml(start, end, lRow, lResults);
        QCOMPARE(lLines.size(), 5);
        const QString lBody = lLines.at(4).text();
        QVERIFY2(lBody.contains(summaryRow("Number of RE Tests: ", padded(right))), qPrintable(lBody));
        QVERIFY(lBody.contains(summaryRow("Number of LE Tests: ", padded(left))));
        QVERIFY(lBody.contains(summaryRow("Number of Combined RE + LE Tests: ", padded(combined))));
        // The total is right plus left tests, for example 6 + 5 = 11 for all operators.
        QVERIFY(lBody.contains(summaryRow("Total Number of Tests: ", padded(left + right))));
        // Records and patients are not padded.
        QVERIFY(lBody.contains(summaryRow("Number of Records: ", QString::number(records))));
        QVERIFY(lBody.contains(summaryRow("Number of Patients: ", QString::number(patients))));
        QVERIFY(lBody.contains(summaryRow("Practice Name: ", "Clear Sight &amp; Co")));
        QVERIFY(lBody.contains(summaryRow("Operator Name: ", operatorName.isEmpty() ? "All Operators" : operatorName)));

        const QString lTitle = lLines.at(0).text();
        const QLocale lLocale;
        // The title's dates follow the default locale's short format.
        const QString lDates = lLocale.toString(start, QLocale::ShortFormat) + " to " + lLocale.toString(end, QLocale::ShortFormat);
        QVERIFY2(lTitle.contains(operatorName.isEmpty() ? "Report for All Operators: " + lDates
                                                        : "Report for " + operatorName + ": " + lDates),
                 qPrintable(lTitle));

        // The on-screen summary repeats the test counts but leaves out the records row.
        const QString lSummary = lForm.summaryHtml();
        QVERIFY(lSummary.contains(summaryRow("Number of RE Tests: ", padded(right))));
        QVERIFY(!lSummary.contains("Number of Records"));
    }

    void tableRowsShowEachResultAndSortByDateInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The first and the last test date, the report's range and the shape of the time it was
        // made: every year in full.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("generated");
        // First is 437 days before gLatest, last is gLatest itself (Cole's result). The C locale
        // writes the year in full, and the generated time in the title must match the pattern,
        // with word boundaries.
        QTest::newRow("C") << QLocale::c() << "5 Nov 2023" << "15 Jan 2025" << "1 Jan 2023 to 15 Jan 2025"
                           << R"(\d{1,2} [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d)";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "11/5/2023" << "1/15/2025"
                               << "1/1/2023 to 1/15/2025" << R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d\d [AP]M)";
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "05.11.2023" << "15.01.2025"
                            << "01.01.2023 to 15.01.2025" << R"(\d\d\.\d\d\.\d{4} \d\d:\d\d)";
    }

    void tableRowsShowEachResultAndSortByDateInEveryLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, range);
        QFETCH(QString, generated);
        // The form reads the default locale, so it is set before the form is built and restored at
        // the end.
        QLocale::setDefault(locale);
        OperatorTab lForm;
        ModalBoxAnswerer lAnswerer;
        lForm.showRange(QDate(2023, 1, 1), gLatest);
        QTableView *lView = lForm.tableView();
        QCOMPARE(rowsOf(lView), 7);

        // Oldest first, numbered in that order.
        QCOMPARE(columnTexts(lView, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(lView->model()->index(0, 1).data().toString(), first);
        // The first row's time, 10:00, in this locale's short time format.
        QCOMPARE(lView->model()->index(0, 2).data().toString(), locale.toString(QTime(10, 0), QLocale::ShortFormat));
        QCOMPARE(lView->model()->index(0, 3).data().toString(), QString::number(mPractice.ann.pId()));
        // Result 3: left eye only, its estimate above the limit.
        QCOMPARE(lView->model()->index(2, 4).data().toString(), QStringLiteral("-"));
        QCOMPARE(lView->model()->index(2, 9).data().toString(), QStringLiteral("> 0.9"));
        QCOMPARE(lView->model()->index(2, 7).data().toString(), QStringLiteral("-"));
        // Column 5 is the RE MP Absolute, which the first result has because of its peripheral
        // test.
        QVERIFY(lView->model()->index(0, 5).data().toString().toDouble() > 0.0); // absolute from the peripheral test
        QCOMPARE(lView->model()->index(0, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

        lView->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(columnTexts(lView, 0), (QStringList{"7", "6", "5", "4", "3", "2", "1"}));
        QCOMPARE(lView->model()->index(0, 1).data().toString(), last);
        // By the time of day, in 12-hour locales too.
        lView->sortByColumn(2, Qt::AscendingOrder);
        // Times are 10:00, 9:30, 14:00, 8:15, 11:05, 16:45 and 7:50 for rows 1 to 7, so they sort
        // as 7, 4, 2, 1, 5, 3, 6. As text, "10:00 AM" would come before "7:50 AM", so the sort
        // must use the time value.
        QCOMPARE(columnTexts(lView, 0), (QStringList{"7", "4", "2", "1", "5", "3", "6"}));
        lView->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(columnTexts(lView, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        // A new table keeps the order the user chose.
        lView->sortByColumn(1, Qt::DescendingOrder);
        // After a reload the table is still sorted by date, newest first.
        lForm.reloadReport();
        QCOMPARE(columnTexts(lView, 0), (QStringList{"7", "6", "5", "4", "3", "2", "1"}));
        // The title's range and the time the report was made.
        std::vector<Veskar::Result> lResults;
        // Row 0 of the operator list is All Operators.
        const QString lHeading = lForm.reportHtml(QDate(2023, 1, 1), gLatest, 0, lResults).value(0).text();
        QVERIFY2(lHeading.contains("Report for All Operators: " + range), qPrintable(lHeading));
        QVERIFY2(lHeading.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(generated))), qPrintable(lHeading));
        // Puts back the UK default that the other tests expect.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    // Each of the ten value columns shows its own eye and field: a result whose values all
    // differ, each under its heading.
    void eachValueColumnShowsItsOwnEyeAndField()
    {
        // Alone in its year, so that the other tests' counts stay as they are.
        StoredResults::ResultToStore lToStore{mPractice.bob.pId(), QStringLiteral("Piet"), QDateTime(QDate(2022, 6, 1), QTime(9, 0))};
        // Right eye value i becomes 0.21 + 0.01·i and left eye value i becomes 0.31 + 0.01·i, so
        // each of the six MP columns holds a different value.
        lToStore.rightPeripheral = true;
        lToStore.adjust = [](Result &aResult) {
            const MPValueSource lSources[3] = {MPValueEstimated, MPValueAbsolute, MPValueGraphAdjusted};
            for (int e = 0; e < 2; ++e) {
                ResultData *lData = aResult.getResultData(e == 0 ? EyeRight : EyeLeft);
                for (int i = 0; i < 3; ++i)
                    lData->setMpValue(lSources[i], 0.21 + 0.1 * e + 0.01 * i);
                lData->setCentreConfidenceLevel(e == 0 ? ConfidenceAccept : ConfidenceReject);
                // A left peripheral level of Not measured is shown as "-".
                lData->setPeripheralConfidenceLevel(e == 0 ? ConfidenceCautionFairTest : ConfidenceNotMeasured);
            }
        };
        // storeResult returns -1 on failure, so any stored identifier is positive.
        QVERIFY(StoredResults::storeResult(*mFixture, lToStore) > 0);

        OperatorTab lForm;
        ModalBoxAnswerer lAnswerer;
        lForm.showRange(QDate(2022, 1, 1), QDate(2022, 12, 31));
        QTableView *lView = lForm.tableView();
        QCOMPARE(rowsOf(lView), 1);
        QStringList lCells;
        // simplified() turns the multi-line headers into single lines, so "RE MP\nEstimate" reads
        // "RE MP Estimate".
        for (int lColumn = 4; lColumn < 14; ++lColumn)
            lCells << lView->model()->headerData(lColumn, Qt::Horizontal).toString().simplified() + QStringLiteral(": ")
                    + lView->model()->index(0, lColumn).data().toString();
        QCOMPARE(lCells, (QStringList{"RE MP Estimate: 0.21", "RE MP Absolute: 0.22", "RE MP Adjusted: 0.23",
                                      "RE Central Confidence Level: Accept", "RE Peripheral Confidence Level: Caution",
                                      "LE MP Estimate: 0.31", "LE MP Absolute: 0.32", "LE MP Adjusted: 0.33",
                                      "LE Central Confidence Level: Reject", "LE Peripheral Confidence Level: -"}));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    // The table's values and words are in the program's language, whatever the system's
    // locale: German reads "0,21" and its own word for Accept on an English system.
    void valuesFollowTheProgramsLanguage()
    {
        // Alone in its year, so that the other tests' counts stay as they are.
        StoredResults::ResultToStore lToStore{mPractice.bob.pId(), QStringLiteral("Piet"), QDateTime(QDate(2021, 6, 1), QTime(9, 0))};
        // Stored in 2021, away from the 2022 result of the previous test.
        lToStore.adjust = [](Result &aResult) {
            ResultData *lData = aResult.getResultData(EyeRight);
            lData->setMpValue(MPValueEstimated, 0.21);
            lData->setCentreConfidenceLevel(ConfidenceAccept);
        };
        QVERIFY(StoredResults::storeResult(*mFixture, lToStore) > 0);
        QTranslator lGerman;
        // Loaded from the build's languages folder.
        QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
        QCoreApplication::installTranslator(&lGerman);
        // The guard removes the translator however this test ends, including on a failed QVERIFY,
        // so later tests read English.
        const auto lRestore = qScopeGuard([&lGerman] { QCoreApplication::removeTranslator(&lGerman); });
        const QString lAccept = QCoreApplication::translate("Global", "Accept");
        // Without a real translation, the comparison with lAccept below would pass even if the
        // table ignored the language.
        QVERIFY(lAccept != QLatin1String("Accept"));

        OperatorTab lForm;
        ModalBoxAnswerer lAnswerer;
        lForm.showRange(QDate(2021, 1, 1), QDate(2021, 12, 31));
        const QAbstractItemModel *lModel = lForm.tableView()->model();
        QCOMPARE(lModel->rowCount(), 1);
        // A decimal comma although the default locale is still UK English.
        QCOMPARE(lModel->index(0, 4).data().toString(), QStringLiteral("0,21"));
        QCOMPARE(lModel->index(0, 7).data().toString(), lAccept);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void headersAreSetBoldAndCentred()
    {
        OperatorTab lForm;
        lForm.showRange(QDate(2023, 1, 1), gLatest);
        const QAbstractItemModel *lModel = lForm.tableView()->model();
        // The header texts are broken into lines with \n.
        QCOMPARE(lModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Test\nResult\nNumber"));
        QCOMPARE(lModel->headerData(13, Qt::Horizontal).toString(), QStringLiteral("LE Peripheral\nConfidence\nLevel"));
        QVERIFY(lModel->headerData(7, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        // The last column stretches to fill the view's width.
        QCOMPARE(lForm.tableView()->horizontalHeader()->sectionResizeMode(13), QHeaderView::Stretch);
    }

    void aRangeInTheWrongOrderIsNeverReported()
    {
        OperatorTab lForm;
        ModalBoxAnswerer lAnswerer;
        lForm.showRange(QDate(2024, 1, 1), gLatest);
        // From 2024-01-01 the 2023 result drops out, leaving six.
        QCOMPARE(rowsOf(lForm.tableView()), 6);

        // A start after the end is taken as shown, and drops the table of the earlier range.
        lForm.setStartDate(QDate(2025, 6, 1));
        QVERIFY(!lForm.hasValidRange());
        QCOMPARE(rowsOf(lForm.tableView()), 0);
        QVERIFY(!lForm.summaryHtml().contains("Number of RE Tests"));
        // An end change that leaves the pair inverted is checked against the start shown.
        lForm.setEndDate(QDate(2025, 3, 1));
        QCOMPARE(rowsOf(lForm.tableView()), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);

        // Asked outright, the form says why.
        lAnswerer.pressButton(QMessageBox::Ok);
        // Calling refresh directly with an inverted range returns false and shows the box.
        QVERIFY(!lForm.refresh(QDate(2025, 6, 1), QDate(2025, 3, 1), 0));
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Invalid start date"));
        QCOMPARE(lAnswerer.seen().first().text, QStringLiteral("Start date cannot be after the end date."));

        // Saving is refused the same way, before any file is asked for.
        lAnswerer.pressButton(QMessageBox::Ok);
        ReportSeams lSeams;
        lForm.saveReport();
        // No file name was proposed, so the dialog was never opened.
        QVERIFY(lSeams.proposed.isEmpty());
        QCOMPARE(lAnswerer.seen().size(), 2);
        QCOMPARE(lAnswerer.seen().last().title, QStringLiteral("Invalid start date"));
        QCOMPARE(lAnswerer.unexpected(), 0);

        // Back in order, the report is there again.
        lForm.setStartDate(QDate(2024, 1, 1));
        // The end is now 2025-03-01; no stored result falls after gLatest, so the same six rows
        // return.
        QCOMPARE(rowsOf(lForm.tableView()), 6);
        QVERIFY(lForm.summaryHtml().contains("Number of RE Tests"));
    }

    void aFailedReadClearsTheReportAndTellsTheUser()
    {
        OperatorTab lForm;
        ModalBoxAnswerer lAnswerer;
        lForm.showRange(QDate(2023, 1, 1), gLatest);
        QCOMPARE(rowsOf(lForm.tableView()), 7);
        // 6 is the right-eye count for all seven results.
        QVERIFY(lForm.summaryHtml().contains(padded(6)));

        lAnswerer.pressButton(QMessageBox::Ok);
        {
            // The connection is gone only inside this block, and the operator change reads results
            // inside it.
            ConnectionSwap lGone(nullptr);
            lForm.setOperatorIndex(rowOf(lForm.operators(), mPractice.olga));
        }
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Reading results failed"));
        QVERIFY(lAnswerer.seen().first().text.contains("could not be read"));
        QVERIFY(!lForm.readSucceeded());
        // The earlier seven rows are dropped rather than left on screen.
        QCOMPARE(rowsOf(lForm.tableView()), 0);
        const QString lSummary = lForm.summaryHtml();
        QVERIFY(!lSummary.contains(padded(6)));
        QVERIFY(lSummary.contains("could not be read"));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void patientsAreCountedOnTheirWholeIdentifier()
    {
        // Cole's identifier is Ann's plus 2^32: cut to 32 bits they would be one patient.
        OperatorTab lForm;
        std::vector<Result> lResults;
        const QList<QwtText> lLines = lForm.reportHtml(QDate(2023, 1, 1), gLatest, 0, lResults);
        // Guards the setup itself: addPractice must have placed Cole exactly 2^32 above Ann.
        QCOMPARE(qint64(mPractice.cole.pId() - mPractice.ann.pId()), qint64(1) << 32);
        // The whole cell is matched, so a count of 2 (or 23) would not pass.
        QVERIFY(lLines.at(4).text().contains("Number of Patients: </td><td width=\"50%\">3</td>"));
    }

    void theProposedFileNameNamesTheOperator()
    {
        UserReportModel lOperators(nullptr);
        OperatorReportForm lForm;
        // Without an operator model, no name is proposed.
        QCOMPARE(lForm.proposedFileName(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3))), QString());
        lForm.setOperatorModel(&lOperators);
        const QDateTime lTime(QDate(2025, 3, 7), QTime(9, 5, 3));
        // The time is written as year_month_day_hour_minute_second with zero padding: 9:05:03
        // becomes 09_05_03.
        QCOMPARE(lForm.proposedFileName(lTime), QStringLiteral("FerovanII_Report_All_Operators_2025_03_07_09_05_03.pdf"));
        ModalBoxAnswerer lAnswerer;
        lForm.setOperatorIndex(rowOf(lOperators, mPractice.piet));
        // A single operator is named by identifier, not by name.
        QCOMPARE(lForm.proposedFileName(lTime),
                 QStringLiteral("FerovanII_Report_Operator_ID_%1_2025_03_07_09_05_03.pdf").arg(mPractice.piet));
    }

    void aSavedReportIsOneReadOfTheRangeShown()
    {
        OperatorTab lForm;
        ModalBoxAnswerer lAnswerer;
        lForm.showRange(QDate(2023, 1, 1), gLatest);
        QCOMPARE(rowsOf(lForm.tableView()), 7);

        // Another workstation stores a result between the refresh and the save: table, counts
        // and screen of the saved report all come from the save's own read.
        StoredResults::ResultToStore lLate{mPractice.bob.pId(), QStringLiteral("Piet"), QDateTime(gLatest, QTime(18, 0))};
        // Right eye only, on gLatest at 18:00, so after it the counts are 8 records, 7 right and 5
        // left tests, 12 in total.
        lLate.left = false;
        const int64_t lLateId = StoredResults::storeResult(*mFixture, lLate);
        QVERIFY(lLateId > 0);

        QTemporaryDir lDir;
        const QString lPdf = lDir.filePath(QStringLiteral("practice.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        QVERIFY(lForm.printReport(QStringLiteral("Practice.pdf")));
        // The saved file is opened exactly once, at the answered path.
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPdf)});
        // A4 landscape: 842 by 595 points.
        QCOMPARE(FvPdf::pageSize(lPdf), QStringLiteral("842 x 595 pts (A4)"));
        // The save's own read also refreshes the table on screen.
        QCOMPARE(rowsOf(lForm.tableView()), 8);
        const QString lText = FvPdf::text(lPdf);
        const QString lMissing = FvPdf::missingInOrder(
            lText, {QStringLiteral("Report for All Operators:"), QStringLiteral("Practice Name:"), QStringLiteral("Clear Sight & Co"),
                    QStringLiteral("Total Number of Tests:"), QStringLiteral("12"), QStringLiteral("Number of Records:"),
                    QStringLiteral("8"), QStringLiteral("Number of RE Tests:"), QStringLiteral("7"),
                    QStringLiteral("Number of LE Tests:"), QStringLiteral("5")});
        QVERIFY2(lMissing.isEmpty(), qPrintable(lMissing + QStringLiteral("\n") + lText));
        QVERIFY(lText.contains(QStringLiteral("> 0.9")));
        QVERIFY(lText.contains(QStringLiteral("End of Report")));
        // The eighth row (the late result) is printed: its number and its time.
        QVERIFY2(lText.contains(QLocale().toString(QTime(18, 0), QLocale::ShortFormat)), qPrintable(lText));
        QCOMPARE(lAnswerer.unexpected(), 0);
        // Removes the late row so that later tests count seven results again.
        QVERIFY(mFixture->exec(QStringLiteral("DELETE FROM results WHERE result_id = %1").arg(lLateId)));
    }

    void savingProposesTheOperatorsFileInTheDataFolder()
    {
        OperatorTab lForm;
        ModalBoxAnswerer lAnswerer;
        lForm.showRange(QDate(2023, 1, 1), gLatest);
        lForm.setOperatorIndex(rowOf(lForm.operators(), mPractice.olga));
        // ReportSeams with no answer cancels the dialog: no file is written and no viewer is
        // opened.
        ReportSeams lSeams; // cancelled: no file, no viewer
        lForm.saveReport();
        QCOMPARE(lSeams.proposed.size(), 1);
        const QFileInfo lProposed(lSeams.proposed.first());
        // The proposal's folder is the first standard data location.
        QCOMPARE(lProposed.absolutePath(),
                 QFileInfo(QStandardPaths::standardLocations(QStandardPaths::DataLocation).first()).absoluteFilePath());
        // Olga is named by identifier, followed by a four-digit year and five two-digit fields.
        QVERIFY2(QRegularExpression(QStringLiteral("^FerovanII_Report_Operator_ID_%1_\\d{4}(_\\d\\d){5}\\.pdf$").arg(mPractice.olga))
                     .match(lProposed.fileName())
                     .hasMatch(),
                 qPrintable(lProposed.fileName()));
        QVERIFY(lSeams.opened.isEmpty());
        QCOMPARE(lAnswerer.unexpected(), 0);
    }
};

FV_SHELL_TEST_MAIN(TestOperatorReportForm)
#include "tst_operator_report_form.moc"
