#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "printing/plot_renderer.h"
#include "report_seams.h"
#include "printing/result_printer.h"
#include "shell_test_support.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

// The steps that every report shares.
class TstResultPrinter : public QObject
{
    Q_OBJECT

    QTemporaryDir mFolder;

private slots:
    void theFallbackFontIsInstalled()
    {
        // setup installs Open Sans for the reports where Segoe UI is missing.
        QVERIFY(QFontDatabase().hasFamily(ResultPrinter::textFontFamily()));
        QVERIFY(ResultPrinter::textFontFamily() != QLatin1String("DejaVu Sans"));
    }

    void cellsEscapeTheirText()
    {
        QCOMPARE(htmlTableCell(QStringLiteral("MP<0.3 & retest"), false), QStringLiteral("<td width=\"50%\">MP&lt;0.3 &amp; retest</td>"));
        QCOMPARE(htmlTableCell(QStringLiteral("> 0.9"), true), QStringLiteral("<td width=\"50%\"><b>&gt; 0.9</b></td>"));
        QCOMPARE(htmlTable(htmlTableRow(QStringLiteral("<td>x</td>"))), QStringLiteral("<table><tr><td>x</td></tr></table>"));
    }

    void theDialogStartsInTheDataFolder()
    {
        ReportSeams lSeams;
        lSeams.answer(QString());
        ResultPrinter lPrinter;
        QCOMPARE(lPrinter.getSaveFileName(QStringLiteral("Report_2024_01_02_03_04_05.pdf")), QString());
        const QString lData = QStandardPaths::standardLocations(QStandardPaths::DataLocation).first();
        QCOMPARE(lSeams.proposed, QStringList{lData + QDir::separator() + QStringLiteral("Report_2024_01_02_03_04_05.pdf")});
        // Created, so that the proposed file can be written at once.
        QVERIFY(QFileInfo(lData).isDir());
    }

    // Lines advance by the font's height measured without a device: the same at every printer
    // resolution; landscape reports use the larger font.
    void textLinesAdvanceByTheReportFont_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("portrait, 1200 dpi") << int(QPrinter::Portrait) << 1200 << 130;
        QTest::newRow("portrait, 600 dpi") << int(QPrinter::Portrait) << 600 << 130;
        QTest::newRow("landscape") << int(QPrinter::Landscape) << 1200 << 150;
    }
    void textLinesAdvanceByTheReportFont()
    {
        QFETCH(int, orientation);
        QFETCH(int, resolution);
        QFETCH(int, pointSize);
        ResultPrinter lPrinter;
        lPrinter.setupPrinter(mFolder.filePath(QStringLiteral("lines.pdf")), QPrinter::Orientation(orientation));
        lPrinter.printer()->setResolution(resolution);
        QPainter lPainter(lPrinter.printer());
        QFont lFont(ResultPrinter::textFontFamily());
        lFont.setPixelSize(qRound(pointSize * 96.0 / 72.0));
        const int lHeight = QFontMetrics(lFont).height();
        QCOMPARE(lPrinter.drawTextLines(QStringList{"one", QString(), "<b>three</b>"}, &lPainter, 600), 600 + 3 * lHeight);
        QCOMPARE(lPrinter.drawTextLines(QStringList(), &lPainter, 600), 600);
        lPainter.end();
        QCOMPARE(FvPdf::pageSize(mFolder.filePath(QStringLiteral("lines.pdf"))),
                 orientation == QPrinter::Portrait ? QStringLiteral("595 x 842 pts (A4)") : QStringLiteral("842 x 595 pts (A4)"));
    }

    void aLogoThatCannotBeLoadedIsNotDrawn()
    {
        ResultPrinter lPrinter;
        QImage lImage(400, 200, QImage::Format_ARGB32);
        lImage.fill(Qt::white);
        QPainter lPainter(&lImage);
        QVERIFY(!lPrinter.drawLogo(QStringLiteral(":/icons/no_such_logo"), QPoint(0, 0), QPoint(399, 199), &lPainter));
        QCOMPARE(lImage.pixelColor(200, 100), QColor(Qt::white));
        QVERIFY(lPrinter.drawLogo(QString::fromLatin1(ResultPrinter::FirstLogo), QPoint(0, 0), QPoint(399, 199), &lPainter));
        lPainter.end();
        int lInk = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                lInk += lImage.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        QVERIFY(lInk > 1000);
    }

    void withoutAViewerTheMessageNamesTheFile()
    {
        // No viewer is registered: the offscreen desktop cannot open files.
        ReportSeams lSeams(false);
        const QString lPath = mFolder.filePath(QStringLiteral("unviewed.pdf"));
        lSeams.answer(lPath);
        ModalBoxAnswerer lBoxes;
        lBoxes.pressButton(QMessageBox::Ok);
        ResultPrinter lPrinter;
        QTableView *lNoTable = nullptr;
        QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("unviewed.pdf"), QList<QwtText>{QwtText("Summary")}, lNoTable));
        QCOMPARE(lBoxes.seen().size(), 1);
        QCOMPARE(lBoxes.seen().first().title, QStringLiteral("No PDF Viewer Found"));
        QVERIFY(lBoxes.seen().first().text.endsWith(QStringLiteral("directory:\n") + lPath));
        QVERIFY(QFileInfo::exists(lPath));
    }

    void aScaledLegendLeavesThePainterAsItWas()
    {
        QwtPlot lPlot;
        lPlot.insertLegend(new QwtLegend);
        QwtPlotCurve *lCurve = new QwtPlotCurve(QStringLiteral("Central MP"));
        lCurve->setPen(QPen(Qt::darkCyan, 2));
        lCurve->attach(&lPlot);
        lPlot.replot();
        QImage lImage(3000, 3000, QImage::Format_ARGB32);
        lImage.fill(Qt::white);
        QPainter lPainter(&lImage);
        lPainter.translate(10, 20);
        const QTransform lBefore = lPainter.transform();
        PlotRenderer().renderScaledLegend(&lPlot, QRect(0, 10, 150, 60), &lPainter);
        QCOMPARE(lPainter.transform(), lBefore);
        lPainter.end();
        // The legend was drawn 15 times larger: inside (10, 170)-(2260, 1070), not near the origin only.
        int lInk = 0;
        for (int y = 170; y < 1070; y += 3)
            for (int x = 10; x < 2260; x += 3)
                lInk += lImage.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        QVERIFY2(lInk > 500, qPrintable(QString::number(lInk)));
    }
};

FV_SHELL_TEST_MAIN(TstResultPrinter)
#include "tst_result_printer.moc"
