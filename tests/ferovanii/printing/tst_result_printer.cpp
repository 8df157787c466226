#include "full_disk.h"
#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "printing/plot_renderer.h"
#include "printing/report_file.h"
#include "report_seams.h"
#include "printing/result_printer.h"
#include "shell_test_support.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

namespace {

// A practice timeline's table of aRows rows.
struct Table
{
    explicit Table(int aRows)
    {
        model.setHorizontalHeaderLabels({"Key", "Date", "MP", "Confidence"});
        for (int i = 1; i <= aRows; ++i)
            model.appendRow({new QStandardItem(QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'))),
                             new QStandardItem(QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))),
                             new QStandardItem(QStringLiteral("0.%1").arg(10 + i % 80)), new QStandardItem(QStringLiteral("Accept"))});
        view.setModel(&model);
    }
    QStandardItemModel model;
    QTableView view;
};

const QList<QwtText> Summary{QwtText(QStringLiteral("<b>Practice Timeline</b>"))};

} // namespace

// The steps that every report shares.
class TstResultPrinter : public QObject
{
    Q_OBJECT

    QTemporaryDir mFolder;

    // The frame of the message box on the screen, and the screen's free area, when it was shown.
    struct Shown
    {
        QRect frame;
        QRect screen;
    };
    // Presses OK on the next message box, after noting where it was.
    static void pressOk(ModalBoxAnswerer &aBoxes, Shown &aShown)
    {
        aBoxes.then([&aShown](QWidget *aBox) {
            aShown.frame = aBox->frameGeometry();
            aShown.screen = aBox->screen()->availableGeometry();
            if (auto *lBox = qobject_cast<QMessageBox *>(aBox))
                lBox->button(QMessageBox::Ok)->click();
        });
    }

private slots:
    // Translators see where each text of a report stands: every one carries its comment once
    // lupdate has read the sources, as scripts/update-translations runs it.
    void everyReportTextTellsItsTranslatorWhereItStands()
    {
        QTemporaryDir lDir;
        const QString lCatalogue = lDir.filePath(QStringLiteral("printing.ts"));
        QProcess lUpdate;
        lUpdate.setProcessChannelMode(QProcess::MergedChannels);
        lUpdate.start(QStringLiteral(FV_LUPDATE), {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-extensions"),
                                                  QStringLiteral("cpp,h"), QStringLiteral(FV_PRINTING_SOURCES), QStringLiteral("-ts"),
                                                  lCatalogue});
        QVERIFY(lUpdate.waitForFinished(120000));
        QVERIFY2(lUpdate.exitStatus() == QProcess::NormalExit && lUpdate.exitCode() == 0, lUpdate.readAll().constData());
        QFile lFile(lCatalogue);
        QVERIFY(lFile.open(QIODevice::ReadOnly));
        QXmlStreamReader lXml(&lFile);
        QString lContext;
        QString lSource;
        bool lCommented = false;
        QStringList lTexts;
        QStringList lUncommented;
        while (!lXml.atEnd()) {
            const QXmlStreamReader::TokenType lToken = lXml.readNext();
            if (lToken == QXmlStreamReader::StartElement) {
                if (lXml.name() == QLatin1String("name"))
                    lContext = lXml.readElementText();
                else if (lXml.name() == QLatin1String("message"))
                    lCommented = false;
                else if (lXml.name() == QLatin1String("source"))
                    lSource = lXml.readElementText();
                else if (lXml.name() == QLatin1String("extracomment"))
                    lCommented = !lXml.readElementText().trimmed().isEmpty();
            } else if (lToken == QXmlStreamReader::EndElement && lXml.name() == QLatin1String("message")
                       && lContext == QLatin1String("ResultPrinter")) {
                lTexts << lSource;
                if (!lCommented)
                    lUncommented << QLatin1Char('"') + lSource + QLatin1Char('"');
            }
        }
        QVERIFY(!lXml.hasError());
        // The labels of the test report's tables are among them.
        for (const char *lLabel : {"Address: ", "Phone: ", "Email: ", "Website: ", "Date of Birth: ", "IOL Fitted (R/L Eye): ",
                                   "Date (Time) of Test: ", "Absolute MP Value:  ", "Graph adjusted MP Value:  ",
                                   "Instrument Serial Number: "})
            QVERIFY2(lTexts.contains(QLatin1String(lLabel)), lLabel);
        QVERIFY2(lUncommented.isEmpty(), qPrintable(lUncommented.join(QStringLiteral(", "))));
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

    // Proposed names that are longer than the disk takes (a patient's very long name) are
    // shortened to fit: the start and the time stamp stay, no character is split, and the
    // report is written under the proposed name.
    void proposedNamesFitTheDisk_data()
    {
        QTest::addColumn<QString>("patient");
        QTest::newRow("an ordinary name stays whole") << "Maja Lindqvist";
        QTest::newRow("300 letters") << QString(300, QLatin1Char('a'));
        QTest::newRow("200 letters of two bytes each") << QString(200, QChar(0x00f6));
        QTest::newRow("characters beyond 16 bits") << QString::fromUcs4(U"\U0001F441").repeated(150);
    }
    void proposedNamesFitTheDisk()
    {
        QFETCH(QString, patient);
        const QString lProposed = QStringLiteral("FerovanII_Test_Report_") + patient + QStringLiteral("_2024_01_02_03_04_05.pdf");
        ReportSeams lSeams;
        lSeams.acceptProposed();
        ModalBoxAnswerer lBoxes;
        ResultPrinter lPrinter;
        Table lTable(3);
        QVERIFY(lPrinter.printPracticeTimelineReport(lProposed, Summary, &lTable.view));
        QCOMPARE(lBoxes.unexpected(), 0);
        QCOMPARE(lSeams.proposed.size(), 1);
        const QFileInfo lFile(lSeams.proposed.first());
        QVERIFY(lFile.exists());
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lFile.filePath())});
        const QString lName = lFile.fileName();
        QVERIFY2(QFile::encodeName(lName).size() <= 255, qPrintable(lName));
        if (QFile::encodeName(lProposed).size() <= 255)
            QCOMPARE(lName, lProposed);
        QVERIFY(lName.startsWith(QStringLiteral("FerovanII_Test_Report_") + patient.left(4)));
        QVERIFY(lName.endsWith(QStringLiteral("_2024_01_02_03_04_05.pdf")));
        // Whole characters only: the name reads back as it was written.
        QCOMPARE(QString::fromUtf8(lName.toUtf8()), lName);
        QFile::remove(lFile.filePath());
    }

    // A name typed in the save dialog that the disk does not take: the message says so, not
    // that the folder is missing, and stays on the screen, however long the name.
    void aNameTooLongIsToldAsSuch_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("300 characters") << 300;
        QTest::newRow("20,000 characters") << 20000;
    }
    void aNameTooLongIsToldAsSuch()
    {
        QFETCH(int, length);
        const QString lPath = mFolder.filePath(QString(length, QLatin1Char('n')) + QStringLiteral(".pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPath);
        ModalBoxAnswerer lBoxes;
        Shown lShown;
        pressOk(lBoxes, lShown);
        ResultPrinter lPrinter;
        Table lTable(3);
        QVERIFY(!lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), Summary, &lTable.view));
        QVERIFY(lSeams.opened.isEmpty());
        QCOMPARE(lBoxes.seenTitles(), QStringList{QStringLiteral("Report Not Created")});
        const QString lText = ReportSeams::asRead(lBoxes.seen().first().text);
        QVERIFY2(lText.contains(QStringLiteral("The file name is too long")), qPrintable(lText));
        QVERIFY2(!lText.contains(QStringLiteral("folder exists")), qPrintable(lText));
        QVERIFY2(lShown.screen.contains(lShown.frame),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(lShown.frame.x()).arg(lShown.frame.y()).arg(lShown.frame.width()).arg(lShown.frame.height())));
    }

    // A disk that fills up, or a file that stops growing, while the report is written: the
    // report is not opened, the user is told why, and the part that was written is gone.
    void aReportCutShortOnDiskIsNeverOpened_data()
    {
        QTest::addColumn<bool>("smallDisk");
        // The room the file gets: that share of the whole report, less that many bytes.
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("why");
        QTest::newRow("a disk of 96 KB fills up") << true << 0.0 << 0 << "The disk that holds this folder is full.";
        QTest::newRow("writing stops half way") << false << 0.5 << 0 << "Writing stopped before the report was complete.";
        // The same report is not always the same size to the byte (its images compress
        // differently), so this cut takes more than the last table and trailer of any of them.
        QTest::newRow("the end is lost") << false << 1.0 << 1024 << "Writing stopped before the report was complete.";
    }
    void aReportCutShortOnDiskIsNeverOpened()
    {
        QFETCH(bool, smallDisk);
        QFETCH(double, share);
        QFETCH(int, missing);
        QFETCH(QString, why);
        Table lTable(40);
        // The whole report, where there is room.
        const QString lWhole = mFolder.filePath(QStringLiteral("whole.pdf"));
        {
            ReportSeams lSeams;
            lSeams.answer(lWhole);
            ResultPrinter lPrinter;
            QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), Summary, &lTable.view));
        }
        const qint64 lWholeSize = QFileInfo(lWhole).size();
        QVERIFY(lWholeSize > 96 * 1024);

        const QString lFolder = mFolder.filePath(smallDisk ? QStringLiteral("small-disk") : QStringLiteral("limited"));
        QDir().mkpath(lFolder);
        if (smallDisk) {
            QString lWhy;
            if (!FullDisk::smallDisk(lFolder, 96, &lWhy))
                QSKIP(qPrintable(QStringLiteral("No small disk here (%1); the other rows cut the file short instead").arg(lWhy)));
        }
        auto lUnmount = qScopeGuard([&] {
            if (smallDisk)
                FullDisk::removeSmallDisk(lFolder);
        });
        const QString lPath = lFolder + QStringLiteral("/cut.pdf");
        ReportSeams lSeams;
        lSeams.answer(lPath);
        ModalBoxAnswerer lBoxes;
        lBoxes.pressButton(QMessageBox::Ok);
        ResultPrinter lPrinter;
        bool lPrinted = true;
        {
            std::unique_ptr<FullDisk::FileSizeLimit> lLimit;
            if (!smallDisk) {
                lLimit.reset(new FullDisk::FileSizeLimit(qint64(lWholeSize * share) - missing));
                QVERIFY(lLimit->isActive());
            }
            lPrinted = lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), Summary, &lTable.view);
        }
        QVERIFY(!lPrinted);
        QVERIFY(lSeams.opened.isEmpty());
        QCOMPARE(lBoxes.seenTitles(), QStringList{QStringLiteral("Report Not Created")});
        const QString lText = ReportSeams::asRead(lBoxes.seen().first().text);
        QVERIFY2(lText.contains(QStringLiteral("The report file could not be written completely.")), qPrintable(lText));
        QVERIFY2(lText.contains(why), qPrintable(lText));
        QVERIFY2(lText.contains(lPath), qPrintable(lText));
        QVERIFY(!QFile::exists(lPath));
    }

    // Only a file that holds all the writer wrote counts as a report: a file cut short by any
    // number of bytes, or missing a piece inside, does not.
    void onlyAWholeFileIsAReport_data()
    {
        QTest::addColumn<int>("cutAtEnd");
        QTest::addColumn<int>("holeInside");
        QTest::addColumn<bool>("zeroedInside");
        QTest::addColumn<bool>("whole");
        QTest::newRow("as written") << 0 << 0 << false << true;
        QTest::newRow("the last line end missing") << 1 << 0 << false << false;
        QTest::newRow("the end mark missing") << 6 << 0 << false << false;
        QTest::newRow("the trailer missing") << 100 << 0 << false << false;
        QTest::newRow("half missing") << -2 << 0 << false << false;
        QTest::newRow("4 KB missing inside") << 0 << 4096 << false << false;
        // As when the system lost writes it had taken: the file keeps its size.
        QTest::newRow("the later objects lost as zeros") << 0 << 0 << true << false;
        QTest::newRow("empty") << -1 << 0 << false << false;
    }
    void onlyAWholeFileIsAReport()
    {
        QFETCH(int, cutAtEnd);
        QFETCH(int, holeInside);
        QFETCH(bool, zeroedInside);
        QFETCH(bool, whole);
        const QString lPath = mFolder.filePath(QStringLiteral("checked.pdf"));
        {
            ReportSeams lSeams;
            lSeams.answer(lPath);
            ResultPrinter lPrinter;
            Table lTable(20);
            QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), Summary, &lTable.view));
        }
        QFile lFile(lPath);
        QVERIFY(lFile.open(QIODevice::ReadOnly));
        QByteArray lData = lFile.readAll();
        lFile.close();
        QVERIFY(ReportFile::isWholePdf(lPath));
        if (cutAtEnd == -1)
            lData.clear();
        else if (cutAtEnd == -2)
            lData.chop(lData.size() / 2);
        else
            lData.chop(cutAtEnd);
        lData.remove(lData.size() / 2, holeInside);
        if (zeroedInside) {
            const int lTable = lData.lastIndexOf("\nxref\n");
            QVERIFY(lTable > 0);
            lData.replace(lData.size() / 2, lTable - lData.size() / 2, QByteArray(lTable - lData.size() / 2, '\0'));
        }
        QVERIFY(lFile.open(QIODevice::WriteOnly));
        QCOMPARE(lFile.write(lData), qint64(lData.size()));
        lFile.close();
        QCOMPARE(ReportFile::isWholePdf(lPath), whole);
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
        QVERIFY(ReportSeams::asRead(lBoxes.seen().first().text).endsWith(QStringLiteral("directory:\n") + lPath));
        QVERIFY(QFileInfo::exists(lPath));
    }

    // The message names the report's file as it is on disk, however long its path: whole,
    // wrapped, and the box within the screen.
    void withoutAViewerTheWholePathIsShown_data()
    {
        QTest::addColumn<int>("folders");
        QTest::newRow("a folder of 250 characters") << 1;
        QTest::newRow("a path of some 1,000 characters") << 4;
        QTest::newRow("a path of some 4,000 characters") << 15;
    }
    void withoutAViewerTheWholePathIsShown()
    {
        QFETCH(int, folders);
        QString lFolder = mFolder.path();
        for (int i = 0; i < folders; ++i)
            lFolder += QStringLiteral("/%1_").arg(i) + QString(246, QLatin1Char('a' + i));
        QVERIFY(QDir().mkpath(lFolder));
        const QString lPath = lFolder + QStringLiteral("/FerovanII_Practice_Timeline_2026_12_13.pdf");
        ReportSeams lSeams(false);
        lSeams.answer(lPath);
        ModalBoxAnswerer lBoxes;
        Shown lShown;
        pressOk(lBoxes, lShown);
        ResultPrinter lPrinter;
        Table lTable(3);
        QVERIFY(lPrinter.printPracticeTimelineReport(QStringLiteral("Practice.pdf"), Summary, &lTable.view));
        QVERIFY(QFileInfo::exists(lPath));
        QCOMPARE(lBoxes.seenTitles(), QStringList{QStringLiteral("No PDF Viewer Found")});
        const QString lText = ReportSeams::asRead(lBoxes.seen().first().text);
        QVERIFY2(lText.endsWith(QStringLiteral("directory:\n") + QDir::toNativeSeparators(lPath)), qPrintable(lText));
        QVERIFY2(lShown.screen.contains(lShown.frame),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6").arg(lShown.frame.x()).arg(lShown.frame.y()).arg(lShown.frame.width())
                                .arg(lShown.frame.height()).arg(lShown.screen.width()).arg(lShown.screen.height())));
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

int main(int argc, char *argv[])
{
    // While the process has one thread: the full-disk cases mount a disk of their own.
    FullDisk::enterPrivateMounts();
    return FvShellTest::exec<TstResultPrinter>(argc, argv);
}
#include "tst_result_printer.moc"
