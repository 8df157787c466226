/*
 * Tests the printing of the practice and patient timeline reports to PDF. Each test builds its
 * inputs with the helpers below: report tables as a QStandardItemModel behind a ReportTableView,
 * summary texts, and, for patient reports, ReportsPlot timelines fed with generated results. It
 * then has ReportSeams answer the save location with a path in the temporary folder and calls
 * ResultPrinter. Finally it reads the written PDF back through FvPdf to check page counts, the
 * page each row lands on, rulings, summary layout and plot labels. The test functions share only
 * mFolder, and most file names carry the data row's values so that rows write separate files.
 */
#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "report_seams.h"
#include "printing/result_printer.h"
#include "shell_test_support.h"

#include "report_table_view.h"
#include "reports_plot.h"
#include "style_sheet.h"

#include <QMap>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <qwt_text.h>

#include <algorithm>
#include <memory>

namespace {

// The text FvPdf::pageSize gives for an A4 page in landscape; both report kinds are compared
// against it.
const QString A4Landscape = QStringLiteral("842 x 595 pts (A4)");

// A report table as the reports dialog shows it: a row key ("R0001"), values, a column the
// view hides, and, with aLongCells, a comment long enough to wrap in its cell.
struct Table
{
    // Row keys are aPrefix plus a four-digit number, so row 7 of "R" is "R0007", the same form
    // key() builds. The date's day is 1 + i % 28, so row 1 is "2024-03-02". The MP value is 0.(10
    // + i % 80), so row 1 is "0.11". Every third row is "Caution". The comment cell stays empty
    // unless aLongCells is set.
    Table(int aRows, const QString &aPrefix, bool aLongCells = false)
    {
        model.setHorizontalHeaderLabels({"Key", "Date", "MP", "Confidence", "Internal id", "Comment"});
        for (int i = 1; i <= aRows; ++i) {
            QList<QStandardItem *> lRow;
            // layoutOf recognises these keys as five-character words starting with R or L, so the
            // number must stay four digits wide.
            lRow << new QStandardItem(QStringLiteral("%1%2").arg(aPrefix).arg(i, 4, 10, QLatin1Char('0')))
                 << new QStandardItem(QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')))
                 << new QStandardItem(QStringLiteral("0.%1").arg(10 + i % 80))
                 << new QStandardItem(i % 3 == 0 ? QStringLiteral("Caution") : QStringLiteral("Accept"))
                 << new QStandardItem(QStringLiteral("HIDDEN%1").arg(i))
                 << new QStandardItem(aLongCells ? QStringLiteral("Retest advised after fixation was lost twice during the "
                                                                 "central test; patient reports glare in low light. ")
                                                           .repeated(3)
                                                       + QString::number(i)
                                                 : QString());
            // The model takes ownership of the items appended here.
            model.appendRow(lRow);
        }
        // The model is declared before the view, so the view is destroyed first and never outlives
        // its model.
        view.setModel(&model);
        // Column 4 is "Internal id". Tests check that neither its header nor its "HIDDEN" values
        // reach the PDF.
        view.setColumnHidden(4, true);
    }
    QStandardItemModel model;
    ReportTableView view;
};

// Summary lines as the report forms make them: a heading table pushed below the logos, three
// empty lines, then a line break and the counts (the practice report's two tables, or the
// patient report's one).
// aName is the patient's name (aPatient) or the practice's.
QList<QwtText> summary(const QString &aTitle, bool aPatient = false, const QString &aName = QString())
{
    // Builds one label/value row. Both cells pass false, unlike the title cell below, which passes
    // true.
    auto lRow = [](const char *aLabel, const QString &aValue) {
        return htmlTableRow(htmlTableCell(QLatin1String(aLabel), false) + htmlTableCell(aValue, false));
    };
    // The default names hold "&" and an apostrophe, so text checks can see that they print as
    // typed. The patient form gives one table ending with "Total tests:". The practice form gives
    // two tables, the second ending with "Both eyes:". summaryRulesFollowTheirTexts relies on
    // these last labels.
    const QString lCounts = aPatient
        ? htmlTable(lRow("Patient:", aName.isEmpty() ? QStringLiteral("Ann O'Neill & Co") : aName)
                    + lRow("Period:", "01/01/2024 to 31/12/2024") + lRow("RE tests:", "   40")
                    + lRow("LE tests:", "   10") + lRow("Total tests:", "   50"))
        : htmlTable(lRow("Practice:", aName.isEmpty() ? QStringLiteral("Eyes & Co") : aName) + lRow("Operator:", "All Operators"))
            + htmlTable(lRow("Total tests:", "   50") + lRow("Records:", "40") + lRow("Patients:", "12") + lRow("RE tests:", "   40")
                        + lRow("LE tests:", "   10") + lRow("Both eyes:", "    0"));
    // Five texts. The first holds the title table, the middle three are empty and the fifth holds
    // the counts. The printed report is expected to show two horizontal rules, with the title
    // above the first and the counts between them.
    return {QwtText(QStringLiteral("<br><br><br>")
                    + htmlTable(htmlTableRow(htmlTableCell(aTitle, true)
                                             + htmlTableCell(QStringLiteral("Generated: 01/02/2025 10:00"), false)))),
            QwtText(), QwtText(), QwtText(), QwtText(QStringLiteral("<br>") + lCounts)};
}

// Results of one eye whose estimated MP values rise from 0.3; with aHigh the last is above
// the plots' limit.
std::vector<Veskar::Result> timelineResults(Veskar::Eye aEye, std::size_t aCount, bool aHigh = false)
{
    // One default-constructed result per count, each filled only for aEye.
    std::vector<Veskar::Result> lResults(aCount);
    for (std::size_t i = 0; i < lResults.size(); ++i) {
        Veskar::ResultData &lData = *lResults[i].getResultData(aEye);
        lData.setPId(int64_t(i) + 1);
        lData.setCentreConfidenceLevel(Veskar::ConfidenceAccept);
        lData.centreRawPoints().emplace_back(5.0, 25.0);
        // Values cycle through ten steps: i = 0 gives 0.30, i = 9 gives 0.66 and i = 10 gives 0.30
        // again. None reaches 0.9 unless aHigh sets the last to 0.97, which is what the "> 0.9"
        // legend tests depend on.
        lData.setMpValue(Veskar::MPValueEstimated, aHigh && i + 1 == aCount ? 0.97 : 0.3 + 0.04 * double(i % 10));
    }
    return lResults;
}

// The reports dialog's timeline plot of one eye over aCount results.
std::unique_ptr<ReportsPlot> timelinePlot(bool aRightEye, std::size_t aCount = 5)
{
    // The plot is set up in the order the test uses throughout: the eye property, then the
    // results, then a replot, so it has been drawn before it is printed.
    std::unique_ptr<ReportsPlot> lPlot(new ReportsPlot);
    lPlot->setProperty("isRightEye", aRightEye);
    const Veskar::Eye lEye = aRightEye ? Veskar::EyeRight : Veskar::EyeLeft;
    std::vector<Veskar::Result> lResults = timelineResults(lEye, aCount);
    lPlot->setResults(lResults, lEye);
    lPlot->replot();
    return lPlot;
}

// The page each row key appears on (0: nowhere), and whether every word lies on its page.
struct Layout
{
    // Keyed by row key. The value is the 1-based page the key was last seen on, and value() of a
    // missing key gives 0.
    QMap<QString, int> pageOf;
    // Stays 0 when no "End of Report" is found.
    int endOfReportPage = 0;
    // Each entry reads "<word> on page <n>", so a failing check can list the offenders.
    QStringList outside;
};

// Walks every word of every page once. It records words whose box is not inside the page
// rectangle, the page of every five-character word starting with R or L, and the page on which
// "End" is followed two words later by "Report".
Layout layoutOf(const QString &aPdf)
{
    Layout lLayout;
    const QList<FvPdf::Page> lPages = FvPdf::pages(aPdf);
    for (int i = 0; i < lPages.size(); ++i) {
        const QRectF lBox(QPointF(0, 0), lPages.at(i).size);
        const QList<FvPdf::Word> &lWords = lPages.at(i).words;
        for (int w = 0; w < lWords.size(); ++w) {
            const FvPdf::Word &lWord = lWords.at(w);
            if (!lBox.contains(lWord.box))
                lLayout.outside << QStringLiteral("%1 on page %2").arg(lWord.text).arg(i + 1);
            // This also catches ordinary words such as "Right". Callers either look up exact keys
            // or, like lHasRows, require the four characters after the letter to be a number.
            if (lWord.text.size() == 5 && (lWord.text.startsWith(QLatin1Char('R')) || lWord.text.startsWith(QLatin1Char('L'))))
                lLayout.pageOf[lWord.text] = i + 1;
            // The word between "End" and "Report" is not checked. A later match overwrites an
            // earlier one, so the last page wins.
            if (lWord.text == QLatin1String("End") && w + 2 < lWords.size() && lWords.at(w + 2).text == QLatin1String("Report"))
                lLayout.endOfReportPage = i + 1;
        }
    }
    return lLayout;
}

QString key(const QString &aPrefix, int aRow)
{
    // key("L", 12) gives "L0012", matching the keys Table writes.
    return QStringLiteral("%1%2").arg(aPrefix).arg(aRow, 4, 10, QLatin1Char('0'));
}

} // namespace

// Each test prints into mFolder, which is removed when the test object is destroyed unless
// initTestCase keeps it.
class TstTimelineReport : public QObject
{
    Q_OBJECT

    QTemporaryDir mFolder;

    // Only a path is built here; the printer writes to it through the seam.
    QString path(const QString &aName) const { return mFolder.filePath(aName); }

private slots:
    void initTestCase()
    {
        // FV_KEEP_REPORTS=1 keeps the PDFs for a look.
        if (qEnvironmentVariableIsSet("FV_KEEP_REPORTS")) {
            // Keeps the folder after the run and logs where it is.
            mFolder.setAutoRemove(false);
            qInfo("Reports in %s", qPrintable(mFolder.path()));
        }
    }

    // A pages value of -1 skips the page count. With wrapping cells, the number of rows per page
    // depends on how many lines each comment takes.
    void practiceRowsFillThePages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("longCells");
        QTest::addColumn<int>("pages");
        // Page 1 holds 14 rows under the summary, and later pages hold 33 each. So 15 rows put row
        // 15 on page 2, 47 = 14 + 33 fills two pages, and 48 opens page 3.
        QTest::newRow("1 row") << 1 << false << 1;
        QTest::newRow("14 rows fit under the header") << 14 << false << 1;
        QTest::newRow("15 rows: one on page 2") << 15 << false << 2;
        QTest::newRow("47 rows fill two pages") << 47 << false << 2;
        QTest::newRow("48 rows open page 3") << 48 << false << 3;
        QTest::newRow("48 rows with wrapping cells") << 48 << true << -1;
    }
    void practiceRowsFillThePages()
    {
        QFETCH(int, rows);
        QFETCH(bool, longCells);
        QFETCH(int, pages);
        Table lTable(rows, QStringLiteral("R"), longCells);
        const QString lPdf = path(QStringLiteral("practice-%1-%2.pdf").arg(rows).arg(longCells));
        ReportSeams lSeams;
        // Makes the save dialog answer with lPdf. lSeams.opened then records what the printer
        // asked to open.
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        // The file name passed here is not where the PDF goes; the test reads it back from lPdf.
        QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), summary(QStringLiteral("Practice Timeline")),
                                                     &lTable.view));
        // Exactly one open, of the local file that was written.
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPdf)});
        QCOMPARE(FvPdf::pageSize(lPdf), A4Landscape);
        const int lPageCount = FvPdf::pageCount(lPdf);
        if (pages > 0)
            QCOMPARE(lPageCount, pages);

        const Layout lLayout = layoutOf(lPdf);
        QVERIFY2(lLayout.outside.isEmpty(), qPrintable(lLayout.outside.join(QStringLiteral(", "))));
        // Every row is printed once, in order, and nothing follows "End of Report".
        int lPage = 1;
        for (int i = 1; i <= rows; ++i) {
            const int lOn = lLayout.pageOf.value(key(QStringLiteral("R"), i));
            QVERIFY2(lOn >= lPage, qPrintable(key(QStringLiteral("R"), i)));
            lPage = lOn;
            if (!longCells)
                QCOMPARE(lOn, i <= 14 ? 1 : 2 + (i - 15) / 33);
        }
        // "End of Report" sits on the last page, so no page follows it.
        QCOMPARE(lLayout.endOfReportPage, lPageCount);
        const QString lLast = FvPdf::text(lPdf, lPageCount);
        QVERIFY(lLast.indexOf(key(QStringLiteral("R"), rows)) < lLast.indexOf(QStringLiteral("End of Report")));
        // The header row heads every table page; the hidden column is never printed.
        for (int p = 1; p <= lPageCount; ++p)
            QVERIFY(FvPdf::text(lPdf, p).contains(QStringLiteral("Confidence")));
        // Checks the whole document, not one page.
        QVERIFY(!FvPdf::text(lPdf).contains(QStringLiteral("HIDDEN")));
        // Columns are as wide as their texts: a date stays on one line.
        QVERIFY(FvPdf::text(lPdf, 1).contains(QStringLiteral("R0001 2024-03-02")));
        // The hidden column's header is left out as well as its cells.
        QVERIFY(!FvPdf::text(lPdf).contains(QStringLiteral("Internal id")));
    }

    // The practice timeline's fourteen headings as the reports dialog shows them, in English
    // and German: every word of a heading prints whole, each heading keeps its own lines, and a
    // date stays on one line.
    void practiceHeadingsPrintWhole_data()
    {
        // Each heading uses "\n" to mark where it breaks into lines, as the dialog's headers do.
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("English") << QStringList{"Test\nResult\nNumber", "Test\nDate", "Test\nTime", "Patient\nID", "RE MP\nEstimate",
                                                "RE MP\nAbsolute", "RE MP\nAdjusted", "RE Central\nConfidence\nLevel",
                                                "RE Peripheral\nConfidence\nLevel", "LE MP\nEstimate", "LE MP\nAbsolute",
                                                "LE MP\nAdjusted", "LE Central\nConfidence\nLevel",
                                                "LE Peripheral\nConfidence\nLevel"};
        QTest::newRow("German") << QStringList{"Nr. des\nTest-\nergebnisses", "Test-\ndatum", "Test-\nzeit", "Patienten-\nID",
                                               QString::fromUtf8("MP RA\ngesch\xc3\xa4tzt"), "MP RA\nabsolut", "MP RA\nangepasst",
                                               "Konfidenz\nRA\nzentral", "Konfidenz\nRA\nperipher",
                                               QString::fromUtf8("MP LA\ngesch\xc3\xa4tzt"), "MP LA\nabsolut", "MP LA\nangepasst",
                                               "Konfidenz\nLA\nzentral", "Konfidenz\nLA\nperipher"};
    }
    // Builds a one-row model with fourteen cells, one under each heading.
    void practiceHeadingsPrintWhole()
    {
        QFETCH(QStringList, headings);
        QStandardItemModel lModel;
        lModel.setHorizontalHeaderLabels(headings);
        // The date cell "13 Dec 2026" has spaces, so it would break if its column were too narrow.
        const QStringList lCells{"1", "13 Dec 2026", "09:41:07", "17", "0.26", "0.26", "-", "Accept", "Accept",
                                 "0.31", "0.31", "0.47", "Caution", "Reject"};
        QList<QStandardItem *> lRow;
        for (const QString &lCell : lCells)
            lRow << new QStandardItem(lCell);
        lModel.appendRow(lRow);
        ReportTableView lView;
        lView.setModel(&lModel);
        const QString lPdf = path(QStringLiteral("headings-%1.pdf").arg(QTest::currentDataTag()));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), summary(QStringLiteral("Practice Timeline")), &lView));

        // Counts each word across all headings, splitting on newlines and spaces. In English, for
        // example, "Test" appears three times and "Confidence" four times.
        QMap<QString, int> lExpected;
        for (const QString &lHeading : headings)
            for (const QString &lWord : lHeading.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                ++lExpected[lWord];
        // Only page 1 is read, because a single row fits there with the summary.
        const QList<FvPdf::Word> lWords = FvPdf::pages(lPdf).value(0).words;
        QMap<QString, int> lPrinted;
        for (const FvPdf::Word &lWord : lWords)
            ++lPrinted[lWord.text];
        // A word broken inside its cell prints as fragments and falls short of its count. The
        // check allows more, because the same word may also print outside the headings.
        for (auto lWord = lExpected.cbegin(); lWord != lExpected.cend(); ++lWord)
            QVERIFY2(lPrinted.value(lWord.key()) >= lWord.value(),
                     qPrintable(QStringLiteral("\"%1\" printed whole %2 times of %3")
                                    .arg(lWord.key()).arg(lPrinted.value(lWord.key())).arg(lWord.value())));
        // The time's heading keeps its two lines: its second word stands below its first.
        const QStringList lTimeLines = headings.at(2).split(QLatin1Char('\n'));
        bool lStacked = false;
        // Any pair counts: an upper word equal to the first line and a lower word equal to the
        // second, with the lower starting at most one point above the upper's bottom and the two
        // overlapping horizontally.
        for (const FvPdf::Word &lUpper : lWords)
            for (const FvPdf::Word &lLower : lWords)
                lStacked = lStacked
                           || (lUpper.text == lTimeLines.at(0) && lLower.text == lTimeLines.at(1)
                               && lLower.box.top() >= lUpper.box.bottom() - 1
                               && lLower.box.left() < lUpper.box.right() && lUpper.box.left() < lLower.box.right());
        QVERIFY(lStacked);
        // The page text is printed on failure to show where the date broke.
        QVERIFY2(FvPdf::text(lPdf, 1).contains(QStringLiteral("13 Dec 2026")), qPrintable(FvPdf::text(lPdf, 1)));
    }

    // The table is a grid: a line runs between two rows across the whole table, and between
    // two cells of a row, on every page, in the practice and the patient report.
    void tableCellsAreRuled_data()
    {
        QTest::addColumn<bool>("patient");
        QTest::newRow("practice") << false;
        QTest::newRow("patient") << true;
    }
    void tableCellsAreRuled()
    {
        QFETCH(bool, patient);
        // With 40 rows, the practice report puts rows 1 to 14 on page 1 and 15 to 40 on page 2.
        // The patient report puts rows 1 to 33 on page 2 and 34 to 40 on page 3. Either way two
        // pages carry rows.
        Table lTable(40, QStringLiteral("R"));
        Table lLeft(3, QStringLiteral("L"));
        const QString lPdf = path(QStringLiteral("ruled-%1.pdf").arg(patient));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        if (patient)
            QVERIFY(lPrinter.printPatientTimelineReport(QStringLiteral("Patient.pdf"), summary(QStringLiteral("Patient Timeline"), true),
                                                        &lTable.view, &lLeft.view, nullptr, nullptr));
        else
            QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), summary(QStringLiteral("Practice")),
                                                         &lTable.view));
        const QList<FvPdf::Page> lPages = FvPdf::pages(lPdf);
        // Pages are rendered at 150 dpi. lScale, about 2.08, turns PDF points into pixels and
        // back.
        constexpr int Dpi = 150;
        const double lScale = Dpi / 72.0;
        int lChecked = 0;
        for (int p = 0; p < lPages.size(); ++p) {
            // Consecutive rows of the right (or only) table on this page: the key and the last
            // cell of each.
            QMap<int, QRectF> lRows;
            const QList<FvPdf::Word> &lWords = lPages.at(p).words;
            for (int w = 0; w < lWords.size(); ++w) {
                const QString &lText = lWords.at(w).text;
                bool lNumber = false;
                const int lRow = lText.mid(1).toInt(&lNumber);
                // The fourth word of a row is its Confidence cell. The hidden column does not
                // print and the comment cell is empty, so that cell is the row's last printed
                // word. The number check drops words such as "Right".
                if (lText.size() == 5 && lText.startsWith(QLatin1Char('R')) && lNumber && w + 3 < lWords.size())
                    lRows[lRow] = lWords.at(w).box.united(lWords.at(w + 3).box);
            }
            // Skips pages with fewer than two R rows, such as the patient report's summary page.
            if (lRows.size() < 2)
                continue;
            const QImage lImage = FvPdf::image(lPdf, p + 1, Dpi);
            // A pixel with gray below 200 counts as ink.
            auto lInk = [&lImage](int aX, int aY) { return qGray(lImage.pixel(aX, aY)) < 200 ? 1 : 0; };
            const QRectF lUpper = lRows.first();
            // The row after the first one on the page. If it is missing, value() gives a null
            // rectangle and the check below fails.
            const QRectF lLower = lRows.value(lRows.firstKey() + 1);
            QVERIFY(!lLower.isNull());
            // Between the two rows: a line of ink along the rows' width, seen where no word stands.
            auto lInWord = [&lWords, lScale](int aX, int aY) {
                for (const FvPdf::Word &lWord : lWords)
                    if (lWord.box.contains(QPointF(aX / lScale, aY / lScale)))
                        return true;
                return false;
            };
            double lBest = 0;
            // Scans each pixel row between the two rows' centres, across the upper row's width,
            // skipping pixels inside words. The best ink share over pixel rows with more than 10
            // free pixels must pass 0.3. For example, 400 free pixels need over 120 dark ones.
            for (int y = int(lUpper.center().y() * lScale); y < int(lLower.center().y() * lScale); ++y) {
                int lCount = 0;
                int lFree = 0;
                for (int x = int(lUpper.left() * lScale); x < int(lUpper.right() * lScale); ++x) {
                    if (lInWord(x, y))
                        continue;
                    ++lFree;
                    lCount += lInk(x, y);
                }
                if (lFree > 10)
                    lBest = std::max(lBest, double(lCount) / lFree);
            }
            QVERIFY2(lBest > 0.3, qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(lBest)));
            // Between the key and the date of the first row: a line down the row's height.
            const FvPdf::Word *lKey = nullptr;
            const FvPdf::Word *lDate = nullptr;
            // Stops at the first occurrence of the page's first key and takes the word after it,
            // which is that row's date.
            for (int w = 0; w + 1 < lWords.size() && !lKey; ++w)
                if (lWords.at(w).text == QStringLiteral("R%1").arg(lRows.firstKey(), 4, 10, QLatin1Char('0'))) {
                    lKey = &lWords.at(w);
                    lDate = &lWords.at(w + 1);
                }
            QVERIFY(lKey && lDate);
            bool lVertical = false;
            // Scans each pixel column between the key and the date, counting ink down the key's
            // height. Over a quarter of that height counts as a vertical rule; a 10-point key,
            // about 21 pixels tall, needs 6 dark pixels.
            for (int x = int(lKey->box.right() * lScale) + 1; x < int(lDate->box.left() * lScale) && !lVertical; ++x) {
                int lCount = 0;
                for (int y = int(lKey->box.top() * lScale); y < int(lKey->box.bottom() * lScale); ++y)
                    lCount += lInk(x, y);
                lVertical = lCount > lKey->box.height() * lScale / 4;
            }
            QVERIFY2(lVertical, qPrintable(QStringLiteral("page %1").arg(p + 1)));
            ++lChecked;
        }
        // Both reports are expected to give two checked pages, as traced at the table's
        // construction above.
        QCOMPARE(lChecked, patient ? 2 : 2);
    }

    void cellTextsPrintAsTyped()
    {
        Table lTable(2, QStringLiteral("R"));
        // setItem replaces row 0's Confidence cell, and the model deletes the old item. The texts
        // hold "<", "&" and ">", which must print as typed.
        lTable.model.setItem(0, 3, new QStandardItem(QStringLiteral("MP<0.3 & retest")));
        // Leading spaces and a newline. The check wants only the two words, one space apart, in
        // the extracted text.
        lTable.model.setItem(1, 3, new QStandardItem(QStringLiteral("  spaced\n  out  ")));
        // The MP header gets angle brackets too, so header text is checked as well as cells.
        lTable.model.setHeaderData(2, Qt::Horizontal, QStringLiteral("MP <R>"));
        const QString lPdf = path(QStringLiteral("escaped.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), summary(QStringLiteral("Escapes")), &lTable.view));
        const QString lText = FvPdf::text(lPdf);
        QVERIFY2(lText.contains(QStringLiteral("MP<0.3 & retest")), qPrintable(lText));
        QVERIFY(lText.contains(QStringLiteral("MP <R>")));
        QVERIFY(lText.contains(QStringLiteral("spaced out")));
    }

    // The summary's rules lie between its blocks however much room the texts take: a title, a
    // patient's or a practice's name that wraps pushes the rule below it down, and what follows
    // the rule (the practice's table, the patient's plots) with it.
    void summaryRulesFollowTheirTexts_data()
    {
        QTest::addColumn<bool>("patient");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        // No word of one is a word of the other, or of the plots and the table.
        const QString lLongName = QStringLiteral("Maria del Carmen Fern\u00e1ndez Rodr\u00edguez de la Sant\u00edsima Trinidad "
                                                 "y Ortega-Villanueva, Harbour View Family Clinic, Upper Glenageary Road");
        const QString lLongTitle = QStringLiteral("Report for Olga-Marie Technician-Fitzgerald Ua Bhriain, Senior Optometrist "
                                                  "and Orthoptist: spring review");
        QTest::newRow("practice") << false << "Practice Timeline" << "";
        QTest::newRow("practice, long name") << false << "Practice Timeline" << lLongName;
        QTest::newRow("practice, long title and name") << false << lLongTitle << lLongName;
        QTest::newRow("patient") << true << "Patient Timeline" << "";
        QTest::newRow("patient, long name") << true << "Patient Timeline" << lLongName;
        QTest::newRow("patient, long title and name") << true << lLongTitle << lLongName;
    }
    // Prints the data row's report, then a reference report with one-line texts, and compares
    // where the content below the second rule starts in each.
    void summaryRulesFollowTheirTexts()
    {
        QFETCH(bool, patient);
        QFETCH(QString, title);
        QFETCH(QString, name);
        Table lTable(20, QStringLiteral("R"));
        Table lLeft(3, QStringLiteral("L"));
        std::unique_ptr<ReportsPlot> lRightPlot = timelinePlot(true);
        std::unique_ptr<ReportsPlot> lLeftPlot = timelinePlot(false);
        // Each call makes its own seam and printer, so the lambda can print twice in one test.
        auto lPrint = [&](const QString &aTitle, const QString &aName, const QString &aPdf) {
            ReportSeams lSeams;
            lSeams.answer(aPdf);
            ResultPrinter lPrinter;
            return patient ? lPrinter.printPatientTimelineReport(QStringLiteral("Patient.pdf"), summary(aTitle, true, aName),
                                                                 &lTable.view, &lLeft.view, lRightPlot.get(), lLeftPlot.get())
                           : lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), summary(aTitle, false, aName),
                                                                  &lTable.view);
        };
        // The data tag becomes a file name by turning each run of non-word characters into "-":
        // "practice, long name" gives "rules-practice-long-name.pdf".
        const QString lPdf = path(QStringLiteral("rules-%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"))));
        QVERIFY(lPrint(title, name, lPdf));

        const FvPdf::Page lPage = FvPdf::pages(lPdf).value(0);
        const QRectF lPaper(QPointF(0, 0), lPage.size);
        for (const FvPdf::Word &lWord : lPage.words)
            QVERIFY2(lPaper.contains(lWord.box), qPrintable(lWord.text));
        // Page 1 must carry exactly two horizontal rules, ordered as the band checks below use
        // them.
        const QList<double> lRules = FvPdf::horizontalRules(lPdf, 1);
        QCOMPARE(lRules.size(), 2);
        // No word may be cut by a rule, within the 0.5 tolerance passed to FvPdf.
        const QStringList lCrossed = FvPdf::crossedByRules(lPage, lRules, 0.5);
        QVERIFY2(lCrossed.isEmpty(), qPrintable(lCrossed.join(QStringLiteral(", "))));
        // Every word of the summary where it belongs: the title above the first rule, the
        // counts between the rules, down to the last row; the table's or plots' first words
        // below the second.
        auto lBoxes = [&lPage](const QString &aWord) {
            QList<QRectF> lFound;
            for (const FvPdf::Word &lWord : lPage.words)
                if (lWord.text == aWord)
                    lFound << lWord.box;
            return lFound;
        };
        // Returns an empty string when every box of the word lies in the band, and otherwise a
        // message naming the first one out of place.
        auto lBetween = [&](const QString &aWord, double aTop, double aBottom) {
            const QList<QRectF> lFound = lBoxes(aWord);
            if (lFound.isEmpty())
                return QStringLiteral("\"%1\" not printed").arg(aWord);
            for (const QRectF &lBox : lFound)
                if (lBox.top() < aTop || lBox.bottom() > aBottom)
                    return QStringLiteral("\"%1\" from %2 to %3, not between %4 and %5")
                        .arg(aWord).arg(lBox.top()).arg(lBox.bottom()).arg(aTop).arg(aBottom);
            return QString();
        };
        // Title words are split on spaces only, so punctuation stays attached as it prints, for
        // example "Optometrist".
        QStringList lAbove = title.split(QLatin1Char(' '));
        lAbove << QStringLiteral("Generated:");
        QStringList lInside = name.isEmpty() ? QStringList() : name.split(QLatin1Char(' '));
        // The last label of each form ("Total" for the patient, "Both eyes:" for the practice)
        // proves the counts did not spill past the second rule.
        lInside << (patient ? QStringList{"Patient:", "Period:", "Total"} : QStringList{"Practice:", "Operator:", "Both", "eyes:"});
        for (const QString &lWord : lAbove)
            QVERIFY2(lBetween(lWord, 0, lRules.at(0)).isEmpty(), qPrintable(lBetween(lWord, 0, lRules.at(0))));
        for (const QString &lWord : lInside)
            QVERIFY2(lBetween(lWord, lRules.at(0), lRules.at(1)).isEmpty(), qPrintable(lBetween(lWord, lRules.at(0), lRules.at(1))));
        // For the patient report these are words of the plots' titles and axis titles. For the
        // practice report they are the table's first header and first key.
        const QStringList lBelow = patient ? QStringList{"Right", "Left", "Test", "Result", "Number"} : QStringList{"Key", "R0001"};
        for (const QString &lWord : lBelow)
            QVERIFY2(lBetween(lWord, lRules.at(1), lPage.size.height()).isEmpty(),
                     qPrintable(lBetween(lWord, lRules.at(1), lPage.size.height())));
        // No two words may overlap on the page, within 0.5.
        const QStringList lOverprinted = FvPdf::overprinted(lPage, 0.5);
        QVERIFY2(lOverprinted.isEmpty(), qPrintable(lOverprinted.join(QStringLiteral(", "))));

        // What follows the second rule keeps the distance it has below the rule of a report
        // whose texts take one line each.
        const QString lShortPdf = path(QStringLiteral("rules-short.pdf"));
        // The reference report uses the default title and name, so every summary text takes one
        // line.
        QVERIFY(lPrint(patient ? QStringLiteral("Patient Timeline") : QStringLiteral("Practice Timeline"), QString(), lShortPdf));
        const QList<double> lShortRules = FvPdf::horizontalRules(lShortPdf, 1);
        QCOMPARE(lShortRules.size(), 2);
        double lShortTop = -1;
        // Only the first matching word is taken, the same one lBoxes(...).value(0) gives for the
        // main report.
        for (const FvPdf::Word &lWord : FvPdf::pages(lShortPdf).value(0).words)
            if (lWord.text == lBelow.first() && lShortTop < 0)
                lShortTop = lWord.box.top();
        QVERIFY(lShortTop > 0);
        const double lDistance = lBoxes(lBelow.first()).value(0).top() - lRules.at(1);
        // The gap between the second rule and the first word below it must match the reference
        // within one point. A wrapped text then moves the rule and the content together.
        QVERIFY2(qAbs(lDistance - (lShortTop - lShortRules.at(1))) < 1.0,
                 qPrintable(QStringLiteral("%1 below the rule, %2 below the rule of short texts").arg(lDistance).arg(lShortTop - lShortRules.at(1))));
    }

    void anEmptyPracticeReportIsItsHeaderPage()
    {
        // A table with no rows: the report must still print, on a single page with its summary.
        Table lTable(0, QStringLiteral("R"));
        const QString lPdf = path(QStringLiteral("empty-practice.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), summary(QStringLiteral("Nothing")), &lTable.view));
        QCOMPARE(FvPdf::pageCount(lPdf), 1);
        const QString lText = FvPdf::text(lPdf);
        QVERIFY(lText.contains(QStringLiteral("Nothing")));
        QVERIFY(lText.contains(QStringLiteral("Total tests:")));
    }

    void patientTablesStandSideBySide_data()
    {
        // A negative right count stands for rows with wrapping comments, and a pages value of -1
        // skips the page count.
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("pages");
        QTest::newRow("both empty: one page") << 0 << 0 << 1;
        // Tables start on page 2 with 33 rows of each eye a page. So 40 right rows reach page 3,
        // 70 left rows reach page 4 (67 to 70), 10 left rows stay on page 2, and no rows at all
        // leave only page 1.
        QTest::newRow("40 right, 10 left") << 40 << 10 << 3;
        QTest::newRow("5 right, 70 left") << 5 << 70 << 4;
        QTest::newRow("40 right, none left") << 40 << 0 << 3;
        QTest::newRow("none right, 10 left") << 0 << 10 << 2;
        QTest::newRow("40 right with wrapping cells, 10 left") << -40 << 10 << -1;
        QTest::newRow("40 right with wrapping cells, 40 left") << -40 << 40 << -1;
    }
    void patientTablesStandSideBySide()
    {
        QFETCH(int, right);
        QFETCH(int, left);
        QFETCH(int, pages);
        // A negative count: rows with comments that wrap over several lines.
        const bool lLongCells = right < 0;
        // The count is negative only for wrapping rows. abs() turns it back into a row count
        // before the table and file name use it.
        right = std::abs(right);
        Table lRight(right, QStringLiteral("R"), lLongCells);
        Table lLeft(left, QStringLiteral("L"));
        std::unique_ptr<ReportsPlot> lRightPlot = timelinePlot(true);
        std::unique_ptr<ReportsPlot> lLeftPlot = timelinePlot(false);
        const QString lPdf = path(QStringLiteral("patient-%1-%2.pdf").arg(right).arg(left));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printPatientTimelineReport(QStringLiteral("Patient.pdf"), summary(QStringLiteral("Patient Timeline"), true),
                                                    &lRight.view, &lLeft.view, lRightPlot.get(), lLeftPlot.get()));
        QCOMPARE(lSeams.opened.size(), 1);
        QCOMPARE(FvPdf::pageSize(lPdf), A4Landscape);
        if (pages > 0)
            QCOMPARE(FvPdf::pageCount(lPdf), pages);
        else
            pages = FvPdf::pageCount(lPdf);
        const Layout lLayout = layoutOf(lPdf);
        QVERIFY2(lLayout.outside.isEmpty(), qPrintable(lLayout.outside.join(QStringLiteral(", "))));
        // The tables begin on page 2, 33 rows of each eye a page (fewer when they wrap).
        for (const QString &lEye : {QStringLiteral("R"), QStringLiteral("L")}) {
            int lPage = 2;
            // An eye with no rows runs no iterations.
            for (int i = 1; i <= (lEye == QLatin1String("R") ? right : left); ++i) {
                const int lOn = lLayout.pageOf.value(key(lEye, i));
                QVERIFY2(lOn >= lPage, qPrintable(key(lEye, i)));
                lPage = lOn;
                // A side whose rows are short fills its pages whatever the other side does.
                if (!lLongCells || lEye == QLatin1String("L"))
                    QCOMPARE(lOn, 2 + (i - 1) / 33);
            }
        }
        if (pages > 1) {
            QCOMPARE(lLayout.endOfReportPage, pages);
            // A table page heads an eye's table only where it has rows of that eye: an eye
            // whose rows are done shows neither its caption nor its header row.
            auto lHasRows = [&lLayout](QChar aEye, int aPage) {
                // Requires a number after the letter, so words like "Right" that layoutOf also
                // recorded are not taken for rows.
                return std::any_of(lLayout.pageOf.keyBegin(), lLayout.pageOf.keyEnd(), [&](const QString &aKey) {
                    bool lNumber = false;
                    aKey.mid(1).toInt(&lNumber);
                    return aKey.startsWith(aEye) && lNumber && lLayout.pageOf.value(aKey) == aPage;
                });
            };
            for (int p = 2; p <= pages; ++p) {
                const QString lText = FvPdf::text(lPdf, p);
                const bool lRightRows = lHasRows(QLatin1Char('R'), p);
                const bool lLeftRows = lHasRows(QLatin1Char('L'), p);
                QCOMPARE(lText.contains(QStringLiteral("Right Eye Test Results")), lRightRows);
                QCOMPARE(lText.contains(QStringLiteral("Left Eye Test Results")), lLeftRows);
                // Each table printed on a page brings its own header row, and "Confidence" appears
                // once per header, so the count equals the number of eyes with rows there.
                QCOMPARE(lText.count(QStringLiteral("Confidence")), (lRightRows ? 1 : 0) + (lLeftRows ? 1 : 0));
            }
        } else {
            // With no table pages, the report is expected to show no "End of Report" at all.
            QCOMPARE(lLayout.endOfReportPage, 0);
        }
        // Page 1: the summary, both plots with their titles and legends.
        const QString lFirst = FvPdf::text(lPdf, 1);
        // The default patient name is checked as typed, "&" and apostrophe included.
        for (const char *lText : {"Patient Timeline", "Ann O'Neill & Co", "Right Eye Test Results", "Left Eye Test Results",
                                  "Estimated MP Value"})
            QVERIFY2(lFirst.contains(QLatin1String(lText)), lText);
        // Page 1 is rendered at 50 dpi. Pixels in its lower two thirds with saturation over 100
        // and hue between 150 and 210 are counted, and more than 50 are required as evidence of
        // drawn curves.
        const QImage lPage = FvPdf::image(lPdf, 1, 50);
        int lCurve = 0;
        for (int y = lPage.height() / 3; y < lPage.height(); ++y)
            for (int x = 0; x < lPage.width(); ++x) {
                const QColor lPixel = lPage.pixelColor(x, y);
                lCurve += lPixel.saturation() > 100 && lPixel.hue() > 150 && lPixel.hue() < 210 ? 1 : 0;
            }
        QVERIFY2(lCurve > 50, qPrintable(QString::number(lCurve)));
        // Rows whose right count is 40 save page images to FV_TEST_TMP, or the system temp folder.
        // Each such row overwrites the same two files, so the last of them, the wrapping 40 and 40
        // row, is what remains.
        if (right == 40) {
            const QDir lKeep(qEnvironmentVariable("FV_TEST_TMP", QDir::tempPath()));
            FvPdf::image(lPdf, 1, 60).save(lKeep.filePath(QStringLiteral("patient_timeline_page1.png")));
            FvPdf::image(lPdf, 2, 60).save(lKeep.filePath(QStringLiteral("patient_timeline_page2.png")));
        }
    }

    // The printed plots label only as many result numbers as their axes hold: the numbers under
    // each plot stand apart, each a number of a result.
    void printedResultNumbersNeverRunTogether()
    {
        Table lRight(1, QStringLiteral("R"));
        Table lLeft(1, QStringLiteral("L"));
        // 200 results per plot, far more than an axis can label one by one.
        std::unique_ptr<ReportsPlot> lRightPlot = timelinePlot(true, 200);
        std::unique_ptr<ReportsPlot> lLeftPlot = timelinePlot(false, 200);
        const QString lPdf = path(QStringLiteral("patient-200.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printPatientTimelineReport(QStringLiteral("Patient.pdf"), summary(QStringLiteral("Patient Timeline"), true),
                                                    &lRight.view, &lLeft.view, lRightPlot.get(), lLeftPlot.get()));
        const QList<FvPdf::Page> lPages = FvPdf::pages(lPdf);
        QVERIFY(!lPages.isEmpty());
        // Words of digits on one line, many of them: the x axes' labels (both plots stand side by side).
        QMap<int, QList<FvPdf::Word>> lLines;
        // Groups words made only of digits by their rounded bottom edge, so words on one printed
        // line share a key.
        for (const FvPdf::Word &lWord : lPages.first().words)
            if (!lWord.text.isEmpty() && std::all_of(lWord.text.begin(), lWord.text.end(), [](QChar c) { return c.isDigit(); }))
                lLines[qRound(lWord.box.bottom())] << lWord;
        int lLabels = 0;
        for (QList<FvPdf::Word> lLine : lLines) {
            // Lines with fewer than four numbers are skipped. This leaves out the summary's
            // counts, each of which stands on its own line.
            if (lLine.size() < 4)
                continue;
            // Each line is copied by the loop, so sorting by left edge leaves lLines untouched.
            std::sort(lLine.begin(), lLine.end(), [](const FvPdf::Word &a, const FvPdf::Word &b) { return a.box.left() < b.box.left(); });
            for (int i = 0; i < lLine.size(); ++i) {
                // Each label must be a result number from 1 to 200. Touching or overlapping labels
                // would fail the right-before-left check.
                QVERIFY2(lLine.at(i).text.toInt() >= 1 && lLine.at(i).text.toInt() <= 200, qPrintable(lLine.at(i).text));
                if (i > 0)
                    QVERIFY2(lLine.at(i - 1).box.right() <= lLine.at(i).box.left(),
                             qPrintable(lLine.at(i - 1).text + QStringLiteral(" / ") + lLine.at(i).text));
            }
            lLabels += lLine.size();
        }
        // Both plots together must show at least six labels.
        QVERIFY2(lLabels >= 6, qPrintable(QString::number(lLabels)));
    }

    // The printed legend lists the "> 0.9" arrow exactly when the plot draws one: a plot that
    // showed a high value for an earlier patient or range and then none drops the entry.
    void theHighValueEntryFollowsThePlot_data()
    {
        QTest::addColumn<bool>("highBefore");
        QTest::addColumn<bool>("highNow");
        QTest::newRow("high value shown") << false << true;
        QTest::newRow("high value before, none now") << true << false;
        QTest::newRow("high value before and now") << true << true;
    }
    void theHighValueEntryFollowsThePlot()
    {
        QFETCH(bool, highBefore);
        QFETCH(bool, highNow);
        Table lRight(1, QStringLiteral("R"));
        Table lLeft(1, QStringLiteral("L"));
        std::unique_ptr<ReportsPlot> lRightPlot = timelinePlot(true);
        std::unique_ptr<ReportsPlot> lLeftPlot = timelinePlot(false);
        // The right plot gets two sets of results in turn: first highBefore, then highNow. Only
        // the second should decide the legend.
        for (bool lHigh : {highBefore, highNow}) {
            std::vector<Veskar::Result> lResults = timelineResults(Veskar::EyeRight, 4, lHigh);
            lRightPlot->setResults(lResults, Veskar::EyeRight);
        }
        const QString lPdf = path(QStringLiteral("high-%1-%2.pdf").arg(highBefore).arg(highNow));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printPatientTimelineReport(QStringLiteral("Patient.pdf"), summary(QStringLiteral("Patient Timeline"), true),
                                                    &lRight.view, &lLeft.view, lRightPlot.get(), lLeftPlot.get()));
        const QString lFirst = FvPdf::text(lPdf, 1);
        // One "Estimated MP Value" legend entry per plot, confirming both legends printed.
        QCOMPARE(lFirst.count(QStringLiteral("Estimated MP Value")), 2);
        QCOMPARE(lFirst.count(QStringLiteral("> 0.9")), highNow ? 1 : 0);
    }

    // The two eyes' plots stand side by side with their axes at one height, also when one
    // legend holds the "> 0.9" entry and wraps onto a second line (German) and the other not.
    void bothPlotsKeepTheirAxesLevel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
    }
    void bothPlotsKeepTheirAxesLevel()
    {
        QFETCH(QString, language);
        QTranslator lGerman;
        if (language == QLatin1String("de")) {
            // FV_LANGUAGES is a compile-time folder of translations. The translator is installed
            // before the plots are built, so their texts come out in German.
            QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
            QCoreApplication::installTranslator(&lGerman);
        }
        // The plots as the reports dialog shows them: in the program's style, at their size.
        qApp->setStyleSheet(StyleSheet::read());
        Table lRight(1, QStringLiteral("R"));
        Table lLeft(1, QStringLiteral("L"));
        std::unique_ptr<ReportsPlot> lRightPlot = timelinePlot(true);
        std::unique_ptr<ReportsPlot> lLeftPlot = timelinePlot(false);
        // Only the right plot gets a value above 0.9, so only its legend gains the extra entry.
        std::vector<Veskar::Result> lResults = timelineResults(Veskar::EyeRight, 4, true);
        lRightPlot->setResults(lResults, Veskar::EyeRight);
        for (ReportsPlot *lPlot : {lRightPlot.get(), lLeftPlot.get()}) {
            // Both plots are shown at one size and exposed before replotting, as the dialog shows
            // them.
            lPlot->resize(600, 230);
            lPlot->show();
            QVERIFY(QTest::qWaitForWindowExposed(lPlot));
            lPlot->replot();
        }
        const QString lPdf = path(QStringLiteral("level-%1.pdf").arg(language));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        // The result is kept rather than checked at once, because a failing QVERIFY returns from
        // the test. Checking after the cleanup means the translator and the style sheet are always
        // removed.
        const bool lPrinted = lPrinter.printPatientTimelineReport(
            QStringLiteral("Patient.pdf"), summary(QStringLiteral("Patient Timeline"), true), &lRight.view, &lLeft.view,
            lRightPlot.get(), lLeftPlot.get());
        // Translated while the German translator is still installed, so it matches the printed
        // title.
        const QString lAxisTitle
            = QCoreApplication::translate("ReportsPlot", "Test Result Number", "Title of Practice/Patient Timeline X axis");
        QCoreApplication::removeTranslator(&lGerman);
        qApp->setStyleSheet(QString());
        QVERIFY(lPrinted);

        // The last word of each plot's x axis title, which stands just below its axis.
        const QString lLastWord = lAxisTitle.split(QLatin1Char(' ')).last();
        QList<QRectF> lTitles;
        for (const FvPdf::Word &lWord : FvPdf::pages(lPdf).value(0).words)
            if (lWord.text == lLastWord)
                lTitles << lWord.box;
        // Exactly one per plot; within one point counts as level.
        QCOMPARE(lTitles.size(), 2);
        QVERIFY2(qAbs(lTitles.at(0).top() - lTitles.at(1).top()) < 1.0,
                 qPrintable(QStringLiteral("%1 and %2").arg(lTitles.at(0).top()).arg(lTitles.at(1).top())));
    }

    void aMissingLogoEndsTheReportUnopened()
    {
        Table lTable(20, QStringLiteral("R"));
        const QString lPdf = path(QStringLiteral("nologo.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        // Presses Ok on the message box the printer raises; seen() keeps the boxes shown.
        ModalBoxAnswerer lBoxes;
        lBoxes.pressButton(QMessageBox::Ok);
        ResultPrinter lPrinter;
        // Unregisters the program's compiled resources while printing, then registers them again
        // before any check can return from the test.
        Q_CLEANUP_RESOURCE(ferovanii);
        const bool lPrinted = lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), summary(QStringLiteral("X")),
                                                                   &lTable.view);
        Q_INIT_RESOURCE(ferovanii);
        QVERIFY(!lPrinted);
        QVERIFY(lSeams.opened.isEmpty());
        QCOMPARE(lBoxes.seen().size(), 1);
        // The message names the PDF's path. ReportSeams::asRead converts the box's text before the
        // search.
        QVERIFY(ReportSeams::asRead(lBoxes.seen().first().text).contains(lPdf));
        // A failed report leaves no file behind and opens nothing.
        QVERIFY(!QFile::exists(lPdf));
    }
};

FV_SHELL_TEST_MAIN(TstTimelineReport)
#include "tst_timeline_report.moc"
