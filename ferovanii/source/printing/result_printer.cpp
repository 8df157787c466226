#include "printing/result_printer.h"

#include "display/display_helpers.h"
#include "display/file_dialogs.h"
#include "display/screen_fit.h"
#include "logging/logging.h"
#include "printing/report_file.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QUrl>
#include <qwt_text.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

// A path that names no file (a report that could not be written) and is longer than this is
// shown cut in its middle: the message box takes the height its text needs, and a typed name
// of thousands of characters would make it taller than any screen.
constexpr int LongestShownPath = 240;

// A path without spaces is one word that a message box cannot wrap: it would run off the box
// and the screen. It may break after a separator, and after every so many characters of a
// long name.
constexpr int LongestUnbrokenRun = 24;
const QChar BreakOpportunity(0x200b);

// The whole path, free to wrap.
QString wrappablePath(const QString &aPath)
{
    const QString lPath = QDir::toNativeSeparators(aPath);
    QString lShown;
    int lRun = 0;
    for (int i = 0; i < lPath.size(); ++i) {
        const QChar lChar = lPath.at(i);
        lShown += lChar;
        ++lRun;
        const bool lSeparator = lChar == QLatin1Char('/') || lChar == QLatin1Char('\\');
        if ((lSeparator || lRun >= LongestUnbrokenRun) && !lChar.isHighSurrogate() && i + 1 < lPath.size()) {
            lShown += BreakOpportunity;
            lRun = 0;
        }
    }
    return lShown;
}

QString shownPath(const QString &aPath)
{
    if (aPath.size() <= LongestShownPath)
        return wrappablePath(aPath);
    const int lHalf = (LongestShownPath - 1) / 2;
    return wrappablePath(aPath.left(lHalf) + QChar(0x2026) + aPath.right(LongestShownPath - 1 - lHalf));
}

void relayOut(QMessageBox &aBox)
{
    // The box fixes its own size from its text's width whenever its layout is asked again;
    // requests its widgets have posted are settled first, so the size found is final.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QEvent lRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&aBox, &lRequest);
}

// A box taller than the screen (a long path wrapped into many lines) is made wider, up to the
// screen's width, so that its text takes fewer lines; a text that is still too tall scrolls
// in the room the screen leaves it.
void fitTextToScreen(QMessageBox &aBox)
{
    auto *lLabel = aBox.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!lLabel)
        return;
    const QRect lArea = availableScreenArea(aBox.frameGeometry().center());
    const int lStep = std::max(1, lArea.width() / 10);
    while (aBox.frameGeometry().height() > lArea.height()) {
        const int lRoom = lArea.width() - (aBox.frameGeometry().width() - lLabel->width());
        const int lWidth = std::min(lRoom, lLabel->width() + lStep);
        if (lWidth <= lLabel->width())
            break;
        lLabel->setMinimumWidth(lWidth);
        relayOut(aBox);
    }
    auto *lGrid = qobject_cast<QGridLayout *>(aBox.layout());
    const int lIndex = lGrid ? lGrid->indexOf(lLabel) : -1;
    if (aBox.frameGeometry().height() <= lArea.height() || lIndex < 0)
        return;
    int lRow = 0;
    int lColumn = 0;
    int lRows = 0;
    int lColumns = 0;
    lGrid->getItemPosition(lIndex, &lRow, &lColumn, &lRows, &lColumns);
    const int lAround = aBox.frameGeometry().height() - lLabel->height();
    lGrid->removeWidget(lLabel);
    auto *lScroll = new QScrollArea(&aBox);
    lScroll->setFrameShape(QFrame::NoFrame);
    lScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lScroll->setWidgetResizable(true);
    const int lWidth = lLabel->width();
    const int lBar = lScroll->verticalScrollBar()->sizeHint().width();
    lLabel->setMinimumWidth(std::max(1, lWidth - lBar));
    lScroll->setWidget(lLabel);
    lScroll->setMinimumSize(lWidth, std::max(lLabel->fontMetrics().height(), lArea.height() - lAround));
    lScroll->setMaximumHeight(lScroll->minimumHeight());
    lGrid->addWidget(lScroll, lRow, lColumn, lRows, lColumns);
    // Shown now: the layout leaves out hidden widgets, and would size the box without it.
    lScroll->show();
    relayOut(aBox);
}

void showCritical(const QString &aTitle, const QString &aText, Qt::TextFormat aFormat)
{
    QMessageBox lBox(QMessageBox::Critical, aTitle, aText, QMessageBox::Ok);
    lBox.setTextFormat(aFormat);
    lBox.setWindowModality(Qt::ApplicationModal);
    // The box sizes itself when it is shown; only then can it be kept inside the screen.
    lBox.show();
    fitTextToScreen(lBox);
    keepOnScreen(&lBox);
    lBox.exec();
}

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
    const QString lStart = lFolder + QDir::separator() + ReportFile::fittingName(lFolder, aProposedName);
    if (saveDialog())
        return saveDialog()(lStart);
    return FileDialogs::saveFileName(QApplication::focusWidget(),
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

QFont ResultPrinter::textLineFont() const
{
    const bool lLandscape = mPrinter->pageLayout().orientation() == QPageLayout::Landscape;
    // The report's positions were laid out for its point sizes on a 96-dpi screen. The font is
    // given in those pixels, which the printer takes as its own units: rich text scaled by the
    // screen's resolution, and lines measured at it, would grow with the screen (a screen
    // scaled to 150 % would push the text over the rules and off the page).
    QFont lFont(textFontFamily(), -1, -1, false);
    lFont.setPixelSize(qRound((lLandscape ? 150 : 130) * ReferenceDpi / 72.0));
    return lFont;
}

int ResultPrinter::textLineHeight() const
{
    // Measured without a device, so that lines advance alike at every printer resolution.
    return QFontMetrics(textLineFont()).height();
}

int ResultPrinter::textLineWidth() const
{
    return mPrinter->width() - 2 * LeftMargin;
}

QwtText ResultPrinter::textLine(const QwtText &aLine) const
{
    QwtText lText = aLine;
    lText.setFont(textLineFont());
    lText.setRenderFlags(Qt::AlignLeft | Qt::TextWordWrap);
    return lText;
}

int ResultPrinter::textHeight(const QwtText &aLine) const
{
    const QwtText lText = textLine(aLine);
    return int(std::ceil(lText.heightForWidth(textLineWidth(), lText.font())));
}

void ResultPrinter::drawTextLine(const QwtText &aLine, int aTop, QPainter *aPainter) const
{
    textLine(aLine).draw(aPainter, QRectF(LeftMargin, aTop, textLineWidth(), textLineHeight()));
}

int ResultPrinter::drawTextLines(const QList<QwtText> &aLines, QPainter *aPainter, int aY)
{
    const int lLineHeight = textLineHeight();
    for (int i = 0; i < aLines.size(); ++i)
        if (!aLines.at(i).isEmpty())
            drawTextLine(aLines.at(i), aY + i * lLineHeight, aPainter);
    return aY + aLines.size() * lLineHeight;
}

namespace {

QList<QwtText> richTextLines(const QStringList &aLines)
{
    QList<QwtText> lLines;
    for (const QString &lLine : aLines)
        lLines << QwtText(lLine, QwtText::AutoText);
    return lLines;
}

} // namespace

ResultPrinter::TextBlock ResultPrinter::layOutTextBlock(const QStringList &aLines, int aY,
                                                        const QVector<BlockRule> &aRules) const
{
    return layOutTextBlock(richTextLines(aLines), aY, aRules);
}

ResultPrinter::TextBlock ResultPrinter::layOutTextBlock(const QList<QwtText> &aLines, int aY,
                                                        const QVector<BlockRule> &aRules) const
{
    const int lLineHeight = textLineHeight();
    TextBlock lBlock;
    // How far everything from the current line on lies below its own place.
    int lShift = 0;
    // The lowest point reached so far by a text or a rule.
    int lInkBottom = std::numeric_limits<int>::min();
    for (int i = 0; i <= aLines.size(); ++i) {
        for (const BlockRule &lRule : aRules) {
            if (lRule.beforeLine != i)
                continue;
            const int lY = std::max(lRule.y + lShift, lInkBottom == std::numeric_limits<int>::min()
                                                          ? lRule.y + lShift
                                                          : lInkBottom + BlockRuleGap);
            // What follows keeps its distance from the rule.
            lShift = std::max(lShift, lY - lRule.y);
            lBlock.rules << lY;
            // Below a rule through a line break, the line's text starts below the rule where
            // it kept its distance.
            lInkBottom = lRule.throughLineBreak ? std::numeric_limits<int>::min() : std::max(lInkBottom, lY);
        }
        if (i == aLines.size())
            break;
        int lTop = aY + i * lLineHeight + lShift;
        lBlock.tops << lTop;
        if (aLines.at(i).isEmpty())
            continue;
        if (lTop < lInkBottom) {
            lShift += lInkBottom - lTop;
            lTop = lInkBottom;
            lBlock.tops.last() = lTop;
        }
        lInkBottom = std::max(lInkBottom, lTop + textHeight(aLines.at(i)));
    }
    lBlock.bottom = std::max(aY + int(aLines.size()) * lLineHeight + lShift, lInkBottom);
    return lBlock;
}

void ResultPrinter::drawTextBlock(const QList<QwtText> &aLines, const TextBlock &aBlock, QPainter *aPainter)
{
    for (int i = 0; i < aLines.size(); ++i)
        if (!aLines.at(i).isEmpty())
            drawTextLine(aLines.at(i), aBlock.tops.at(i), aPainter);
    for (int lY : aBlock.rules)
        drawRule(lY, aPainter, 1);
}

void ResultPrinter::drawTextBlock(const QStringList &aLines, const TextBlock &aBlock, QPainter *aPainter)
{
    drawTextBlock(richTextLines(aLines), aBlock, aPainter);
}

ResultPrinter::TextBlock ResultPrinter::layOutSummary(const QList<QwtText> &aLines, int aFirstRule, int aFirstRuleLine,
                                                      int aSecondRule) const
{
    // Without lines below the heading, both rules close the heading.
    const int lFirstRuleLine = std::min(aFirstRuleLine, int(aLines.size()));
    const bool lThroughBreak = lFirstRuleLine < aLines.size()
        && aLines.at(lFirstRuleLine).text().startsWith(QLatin1String("<br>"), Qt::CaseInsensitive);
    return layOutTextBlock(aLines, SummaryTop,
                           {{aFirstRule, lFirstRuleLine, lThroughBreak}, {aSecondRule, int(aLines.size())}});
}

int ResultPrinter::drawTextLines(const QStringList &aLines, QPainter *aPainter, int aY)
{
    return drawTextLines(richTextLines(aLines), aPainter, aY);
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
    showCritical(
        //: Title of warning popup when no PDF ican be opened for the Patient Test report
        tr("No PDF Viewer Found"),
        //: Appears in popup warning when no PDF viewer is installed on the system - %1 is the filename of the report
        tr("There is no default PDF Viewer installed on this system. To view the generated Ferovan II "
           "reports you will need to install an application capable of viewing PDF files, e.g. Adobe "
           "Reader.\nThe report has been created in the following directory:\n%1")
            // The file is there to be found: its name stands whole.
            .arg(wrappablePath(aPath)),
        Qt::PlainText);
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

ResultPrinter::Failure ResultPrinter::openFailure(const QString &aPath) const
{
    const QFileInfo lFile(aPath);
    const QString lFolder = lFile.absolutePath();
    const QFileInfo lFolderInfo(lFolder);
    QString lWhy;
    if (ReportFile::isNameTooLong(lFolder, lFile.fileName()))
        //: Why a report file could not be written
        lWhy = tr("The file name is too long for the disk that holds this folder. Choose a shorter name.");
    else if (!lFolderInfo.isDir())
        //: Why a report file could not be written
        lWhy = tr("The folder does not exist. Choose another folder.");
    else if (!lFolderInfo.isWritable())
        //: Why a report file could not be written
        lWhy = tr("You may not write to this folder. Choose another folder.");
    else if (lFile.exists() && !lFile.isWritable())
        //: Why a report file could not be written
        lWhy = tr("A file of this name exists and may not be replaced. Choose another name.");
    else if (ReportFile::isFull(lFolder))
        lWhy = diskFullText();
    else
        //: Why a report file may not be writable
        lWhy = tr("Check that the folder exists and that you may write to it.");
    //: Heading of the message when the report's file cannot be written
    return {tr("The report file could not be written."), lWhy};
}

ResultPrinter::Failure ResultPrinter::incompleteFileFailure(const QString &aPath) const
{
    //: Heading of the message when a report file was cut short while it was written
    return {tr("The report file could not be written completely."),
            ReportFile::isFull(QFileInfo(aPath).absolutePath())
                ? diskFullText()
                //: Why a report file was cut short, when the disk is not full
                : tr("Writing stopped before the report was complete. Check the disk or the network folder, or choose "
                     "another folder.")};
}

QString ResultPrinter::diskFullText() const
{
    //: Why a report file could not be written
    return tr("The disk that holds this folder is full. Free some space on it or choose another folder.");
}

void ResultPrinter::showFailure(const Failure &aFailure, const QString &aPath) const
{
    const QString lText = aFailure.text + QLatin1Char('\n')
        //: Second part of the message when a report cannot be made - %1 is the report's file name
        + tr("No report was written to %1.").arg(shownPath(aPath));
    showCritical(
        //: Title of the message when a report cannot be made
        tr("Report Not Created"),
        QStringLiteral("<p align='left'><b>%1</b><br>%2</p>")
            .arg(aFailure.heading.toHtmlEscaped(), lText.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))),
        Qt::RichText);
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
        showFailure(openFailure(lPath), lPath);
        return false;
    }
    mMissingLogo.clear();
    lPainter.save();
    Failure lFailure = aDraw(lPainter);
    lPainter.restore();
    const bool lEnded = lPainter.end();
    if (!lEnded)
        Veskar::Logging::log(6, "Painter: tried to end when still active.");
    // The writer does not notice a disk that fills up or a folder that goes away while it
    // writes: only the file read back tells whether the report is whole.
    if (!lFailure.failed()
        && (!lEnded || mPrinter->printerState() == QPrinter::Error || mPrinter->printerState() == QPrinter::Aborted
            || !ReportFile::isWholePdf(lPath))) {
        Veskar::Logging::log(2, "ResultPrinter: the report file is incomplete.");
        lFailure = incompleteFileFailure(lPath);
    }
    if (lFailure.failed()) {
        // An incomplete report must not pass for the patient's record.
        QFile::remove(lPath);
        showFailure(lFailure, lPath);
        return false;
    }
    openReport(lPath);
    return true;
}

QSizeF ResultPrinter::paperSizeInPoints() const
{
    return mPrinter->pageLayout().fullRect(QPageLayout::Point).size();
}
