#include "printing/result_printer.h"

#include "display/display_helpers.h"
#include "logging/logging.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QStandardPaths>
#include <QUrl>
#include <qwt_text.h>

namespace {

ResultPrinter::SaveDialog &saveDialog()
{
    static ResultPrinter::SaveDialog sDialog;
    return sDialog;
}

// Logos are vector images; they are rasterised at about 400 dpi so that the stretched image
// stays sharp on paper without making the file large.
constexpr int LogoRasterDivisor = 3;

// The screen resolution the reports' text sizes refer to.
constexpr double ReferenceDpi = 96.0;

} // namespace

const char *const ResultPrinter::FirstLogo = ":/icons/ferovanii_screener_logo";
const char *const ResultPrinter::SecondLogo = ":/icons/ferovanii_osk_logo";

QString htmlTableCell(const QString &aText, bool aBold)
{
    const QString lText = aText.toHtmlEscaped();
    return aBold ? QStringLiteral("<td width=\"50%\"><b>%1</b></td>").arg(lText)
                 : QStringLiteral("<td width=\"50%\">%1</td>").arg(lText);
}

QString htmlTableRow(const QString &aText)
{
    return QStringLiteral("<tr>%1</tr>").arg(aText);
}

QString htmlTable(const QString &aText)
{
    return QStringLiteral("<table>%1</table>").arg(aText);
}

QString ResultPrinter::textFontFamily()
{
    // The reports' positions are laid out for Segoe UI's line height. Where it is missing
    // (Linux), Open Sans has nearly the same line height (1.36 against 1.33 of the size), so
    // lines and rules keep their places; DejaVu Sans (1.16) would run headings into the rules.
    const QFontDatabase lFonts;
    for (const QString &lFamily : {reportFontFamily, QStringLiteral("Open Sans")})
        if (lFonts.hasFamily(lFamily))
            return lFamily;
    return QStringLiteral("DejaVu Sans");
}

void ResultPrinter::setSaveDialog(const SaveDialog &aDialog)
{
    saveDialog() = aDialog;
}

ResultPrinter::ResultPrinter()
    //: Printed on Patient Timeline at the end of the report
    : endOfReportText(tr("End of Report"))
    , mPrinter(new QPrinter(QPrinter::HighResolution))
{
}

ResultPrinter::~ResultPrinter()
{
    delete mPrinter;
}

QString ResultPrinter::getSaveFileName(const QString &aProposedName)
{
    const QStringList lLocations = QStandardPaths::standardLocations(QStandardPaths::DataLocation);
    const QString lFolder = lLocations.isEmpty() ? QDir::homePath() : lLocations.first();
    // The data folder does not exist before the program has stored anything there.
    QDir().mkpath(lFolder);
    const QString lStart = lFolder + QDir::separator() + aProposedName;
    if (saveDialog())
        return saveDialog()(lStart);
    return QFileDialog::getSaveFileName(QApplication::focusWidget(),
                                        //: Save File Dialog title shown after viewing Patient Test Report
                                        tr("Save Report File"), lStart,
                                        //: Save file dialog file filter shown in File Save Dialog shown after viewing Patient Test Report
                                        tr("PDF Report (*.pdf)"));
}

void ResultPrinter::setupPrinter(const QString &aFileName, QPrinter::Orientation aOrientation)
{
    mPrinter->setOutputFormat(QPrinter::PdfFormat);
    mPrinter->setOutputFileName(aFileName);
    mPrinter->setPageSize(QPageSize(QPageSize::A4));
    mPrinter->setPageOrientation(aOrientation == QPrinter::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int ResultPrinter::drawTextLines(const QList<QwtText> &aLines, QPainter *aPainter, int aY)
{
    const bool lLandscape = mPrinter->pageLayout().orientation() == QPageLayout::Landscape;
    // The report's positions were laid out for its point sizes on a 96-dpi screen. The font is
    // given in those pixels, which the printer takes as its own units: rich text scaled by the
    // screen's resolution, and lines measured at it, would grow with the screen (a screen
    // scaled to 150 % would push the text over the rules and off the page).
    QFont lFont(textFontFamily(), -1, -1, false);
    lFont.setPixelSize(qRound((lLandscape ? 150 : 130) * ReferenceDpi / 72.0));
    // Measured without a device, so that lines advance alike at every printer resolution.
    const int lLineHeight = QFontMetrics(lFont).height();
    const int lWidth = mPrinter->width() - 2 * LeftMargin;
    for (int i = 0; i < aLines.size(); ++i) {
        QwtText lText = aLines.at(i);
        if (lText.isEmpty())
            continue;
        lText.setFont(lFont);
        lText.setRenderFlags(Qt::AlignLeft | Qt::TextWordWrap);
        lText.draw(aPainter, QRectF(LeftMargin, aY + i * lLineHeight, lWidth, lLineHeight));
    }
    return aY + aLines.size() * lLineHeight;
}

int ResultPrinter::drawTextLines(const QStringList &aLines, QPainter *aPainter, int aY)
{
    QList<QwtText> lLines;
    for (const QString &lLine : aLines)
        lLines << QwtText(lLine, QwtText::AutoText);
    return drawTextLines(lLines, aPainter, aY);
}

void ResultPrinter::drawRule(int aY, QPainter *aPainter, int aPenWidth)
{
    aPainter->setPen(QPen(QBrush(Qt::black), aPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    aPainter->drawLine(LeftMargin, aY, mPrinter->width() - LeftMargin, aY);
}

bool ResultPrinter::drawLogo(const QString &aImagePath, const QPoint &aTopLeft, const QPoint &aBottomRight,
                             QPainter *aPainter)
{
    const QRect lTarget(aTopLeft, aBottomRight);
    QImageReader lReader(aImagePath);
    if (lReader.supportsOption(QImageIOHandler::ScaledSize))
        lReader.setScaledSize(lTarget.size() / LogoRasterDivisor);
    const QImage lImage = lReader.read();
    if (lImage.isNull()) {
        mMissingLogo = aImagePath;
        return false;
    }
    aPainter->setRenderHint(QPainter::Antialiasing, true);
    aPainter->setBackgroundMode(Qt::TransparentMode);
    aPainter->drawImage(lTarget, lImage);
    return true;
}

bool ResultPrinter::drawHeaderLogos(QPainter *aPainter, int aPageWidth)
{
    if (!drawLogo(QString::fromLatin1(FirstLogo), QPoint(0, -100), QPoint(4200, 1400), aPainter))
        return false;
    return drawLogo(QString::fromLatin1(SecondLogo), QPoint(aPageWidth - 3920, 0), QPoint(aPageWidth - LeftMargin, 1260),
                    aPainter);
}

void ResultPrinter::showNoPdfViewerMessage(const QString &aPath)
{
    QMessageBox::critical(nullptr,
                          //: Title of warning popup when no PDF ican be opened for the Patient Test report
                          tr("No PDF Viewer Found"),
                          //: Appears in popup warning when no PDF viewer is installed on the system - %1 is the filename of the report
                          tr("There is no default PDF Viewer installed on this system. To view the generated Ferovan II "
                             "reports you will need to install an application capable of viewing PDF files, e.g. Adobe "
                             "Reader.\nThe report has been created in the following directory:\n%1")
                              .arg(QDir::toNativeSeparators(aPath)),
                          QMessageBox::Ok);
}

void ResultPrinter::openReport(const QString &aPath)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(aPath)))
        showNoPdfViewerMessage(aPath);
}

ResultPrinter::Failure ResultPrinter::missingLogoFailure(const QString &aPath) const
{
    //: Heading of the message when a report cannot be made because an image is missing
    return {tr("A logo of the report could not be loaded."),
            //: %1 is the image's resource path
            tr("The image %1 is missing from the program.").arg(aPath)};
}

void ResultPrinter::showFailure(const Failure &aFailure, const QString &aPath) const
{
    const QString lText = aFailure.text + QLatin1Char('\n')
        //: Second part of the message when a report cannot be made - %1 is the report's file name
        + tr("No report was written to %1.").arg(QDir::toNativeSeparators(aPath));
    QMessageBox::critical(nullptr,
                          //: Title of the message when a report cannot be made
                          tr("Report Not Created"),
                          QStringLiteral("<p align='left'><b>%1</b><br>%2</p>")
                              .arg(aFailure.heading.toHtmlEscaped(), lText.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))),
                          QMessageBox::Ok);
}

bool ResultPrinter::runReport(const QString &aProposedFileName, QPrinter::Orientation aOrientation,
                              const std::function<Failure(QPainter &)> &aDraw)
{
    const QString lPath = getSaveFileName(aProposedFileName);
    if (lPath.isEmpty())
        return false;
    setupPrinter(lPath, aOrientation);
    QPainter lPainter;
    if (!lPainter.begin(mPrinter)) {
        Veskar::Logging::log(2, "ResultPrinter: the painter could not begin on the printer.");
        //: Heading of the message when the report's file cannot be written
        showFailure({tr("The report file could not be written."),
                     //: Why a report file may not be writable
                     tr("Check that the folder exists and that you may write to it.")},
                    lPath);
        return false;
    }
    mMissingLogo.clear();
    lPainter.save();
    const Failure lFailure = aDraw(lPainter);
    lPainter.restore();
    const bool lEnded = lPainter.end();
    if (!lEnded)
        Veskar::Logging::log(6, "Painter: tried to end when still active.");
    if (lFailure.failed() || !lEnded) {
        // An incomplete report must not pass for the patient's record.
        QFile::remove(lPath);
        showFailure(lFailure.failed() ? lFailure
                                      : Failure{tr("The report file could not be written."),
                                                tr("Check that the folder exists and that you may write to it.")},
                    lPath);
        return false;
    }
    openReport(lPath);
    return true;
}

QSizeF ResultPrinter::paperSizeInPoints() const
{
    return mPrinter->pageLayout().fullRect(QPageLayout::Point).size();
}
