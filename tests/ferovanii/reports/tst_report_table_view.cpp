/*
 * Checks that the report table's header takes its own rule from the application style sheet. A
 * ReportTableView and a plain QTableView show the same model under that sheet. Their grabbed
 * headers are compared by the height of their dark text pixels, measured by textHeight.
 */
#include "shell_test_support.h"
#include "style_sheet.h"
#include "widgets/report_table_view.h"

#include <QHeaderView>
#include <QApplication>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Rows from the first to the last that hold a dark (text) pixel.
int textHeight(const QImage &aImage)
{
    // -1 marks that no dark row has been found yet.
    int lFirst = -1;
    int lLast = -1;
    for (int y = 0; y < aImage.height(); ++y)
        for (int x = 0; x < aImage.width(); ++x) {
            const QRgb lPixel = aImage.pixel(x, y);
            // A pixel counts as text only if all three channels are below 90, so light backgrounds
            // and grid lines are ignored.
            if (qRed(lPixel) < 90 && qGreen(lPixel) < 90 && qBlue(lPixel) < 90) {
                if (lFirst < 0)
                    lFirst = y;
                lLast = y;
                // One dark pixel settles the row; the scan goes on to the next row.
                break;
            }
        }
    return lFirst < 0 ? 0 : lLast - lFirst + 1;
}

} // namespace

class TestReportTableView : public QObject
{
    Q_OBJECT

private slots:
    void itsHeaderTakesTheReportHeaderStyle()
    {
        // Kept so the application's sheet can be put back at the end.
        const QString lPrevious = qApp->styleSheet();
        const QString lSheet = StyleSheet::read();
        QVERIFY(!lSheet.isEmpty());
        qApp->setStyleSheet(lSheet);

        QStandardItemModel lModel(1, 2);
        lModel.setHorizontalHeaderLabels({QStringLiteral("Test\nResult\nNumber"), QStringLiteral("MP\nEstimate")});
        ReportTableView lReport;
        QTableView lPlain;
        for (QTableView *lView : {static_cast<QTableView *>(&lReport), &lPlain}) {
            lView->setModel(&lModel);
            lView->resize(400, 200);
            lView->show();
            QVERIFY(QTest::qWaitForWindowExposed(lView));
        }

        // The header is told apart from others by this object name.
        QCOMPARE(lReport.horizontalHeader()->objectName(), QStringLiteral("ReportHeaderView"));
        // Only the report header takes the 7-point rule: its three lines of text are drawn
        // lower than the same lines in another table's header.
        const int lReportText = textHeight(lReport.horizontalHeader()->grab().toImage());
        const int lPlainText = textHeight(lPlain.horizontalHeader()->grab().toImage());
        QVERIFY2(lReportText > 0 && lReportText < lPlainText,
                 qPrintable(QStringLiteral("%1 vs %2").arg(lReportText).arg(lPlainText)));
        // Restores the previous sheet for any test that runs after this one in the same
        // application.
        qApp->setStyleSheet(lPrevious);
    }
};

FV_SHELL_TEST_MAIN(TestReportTableView)
#include "tst_report_table_view.moc"
