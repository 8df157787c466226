// The patient test report: one A4 portrait page with the practice, the patient, the MP values,
// both eyes' graphs with their MP indicators, the notes, the operator and the instrument.
#include "printing/result_printer.h"

#include "display/display_helpers.h"
#include "mp_indicator_widget.h"
#include "plot.h"
#include "printing/plot_renderer.h"

#include "model/model.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <qwt_text.h>

#include <algorithm>
#include <array>

namespace {

// The values that can be long. Each wraps in its cell as long as the page holds it; when the
// page is full, the one that takes the most lines gives up its last ones, ending in an
// ellipsis.
enum LongValue
{
    PracticeName,
    PracticeAddress,
    PracticePhone,
    PracticeEmail,
    PracticeWebsite,
    PatientName,
    OperatorName,
    SerialNumber,
    LongValueCount
};

// The first aKept characters of a value, with an ellipsis when that is not all of it.
QString keptValue(const QString &aValue, int aKept)
{
    if (aKept >= aValue.size())
        return aValue;
    if (aKept > 0 && aValue.at(aKept - 1).isHighSurrogate())
        --aKept;
    while (aKept > 0 && aValue.at(aKept - 1).isSpace())
        --aKept;
    return aValue.left(aKept) + QChar(0x2026);
}

QString cellRow(const QString &aLabel, const QString &aValue)
{
    return htmlTableRow(htmlTableCell(aLabel, false) + htmlTableCell(aValue, false));
}

QString headingTable(const QString &aHeading, const QString &aValue = QString())
{
    return htmlTable(htmlTableRow(htmlTableCell(aHeading, true) + htmlTableCell(aValue, false)));
}

// The report's fixed places, in printer units: the upper block's first line and the rule
// below its MP values; the graphs' captions and tops; the rule above the lower block and its
// first line. A block whose texts take more room than their lines moves what follows.
constexpr int UpperBlockTop = 1400;
constexpr int MpRule = 6175;
constexpr int CaptionTop = 6425;
constexpr int PlotTop = 6675;
constexpr int LowerRule = 12000;
constexpr int LowerBlockTop = 12050;
// The least room between the graphs and the rule above the lower block.
constexpr int PlotGap = 100;

QString utf8(const std::string &aText)
{
    return QString::fromUtf8(aText.data(), int(aText.size()));
}

// A note of up to 35 characters stays whole; a longer one breaks at its first space from 35 to
// 45, or at 45, and its second line shows the next 60 characters.
void splitNote(const QString &aNote, QString &aFirst, QString &aSecond)
{
    if (aNote.size() <= 35) {
        aFirst = aNote;
        aSecond.clear();
        return;
    }
    int lBreak = 45;
    for (int i = 35; i <= 45 && i < aNote.size(); ++i) {
        if (aNote.at(i) == QLatin1Char(' ')) {
            lBreak = i;
            break;
        }
    }
    aFirst = aNote.left(lBreak);
    aSecond = aNote.mid(lBreak, 60);
}

} // namespace

bool ResultPrinter::printTestReport(const QString &aProposedFileName, bool aDetailedMode, const Veskar::Practice &aPractice,
                                    const Veskar::Result &aResult, const Veskar::Patient *aShownPatient)
{
    return runReport(aProposedFileName, QPrinter::Portrait, [&](QPainter &aPainter) {
        return drawTestReport(aPainter, aDetailedMode, aPractice, aResult, aShownPatient);
    });
}

ResultPrinter::Failure ResultPrinter::drawTestReport(QPainter &aPainter, bool aDetailedMode, const Veskar::Practice &aPractice,
                                                     const Veskar::Result &aResult, const Veskar::Patient *aShownPatient)
{
    // The report works on its own copy: the shown result may change while it is drawn.
    Veskar::Result lResult = aResult;
    Veskar::Model *lModel = Veskar::Model::instance();
    Plot lPlot;
    lPlot.resetPlot(aDetailedMode);
    lPlot.setResult(&lResult, Veskar::EyeRight);
    lPlot.setCurveVisible(Plot::PeripheralRaw, false);
    lPlot.setCurveVisible(Plot::CentreRaw, false);
    lPlot.setCurveVisible(Plot::CentreSmoothed, true);
    lPlot.setCurveVisible(Plot::PeripheralSmoothed, true);

    const int lWidth = mPrinter->width();
    const int lHeight = mPrinter->height();

    Veskar::Patient lPatient;
    lPatient.setPId(lResult.patientId());
    const int lRead = lModel->getPatient(lPatient, false);
    if (lRead == Veskar::ErrorCodes::NotFound && aShownPatient != nullptr && aShownPatient->pId() == lResult.patientId())
        lPatient = *aShownPatient;
    else if (lRead != 0) {
        //: Heading of the message when the patient of a test report is not in the database
        return {tr("The patient of this test result was not found."),
                //: Explains the missing patient of a test report
                tr("The patient's record could not be read from the database.")};
    }
    //: Unknown operator name on patient test name
    QString lOperatorName = tr("Unknown");
    Veskar::Operator lOperator(static_cast<long long>(lResult.operatorId()));
    if (lOperator.isValid() && lModel->getEntry(lOperator) == 0 && !lOperator.name().empty())
        lOperatorName = utf8(lOperator.name());

    const Veskar::Address &lAddress = aPractice.address();
    std::array<QString, LongValueCount> lValues;
    lValues[PracticeName] = utf8(aPractice.name());
    //: Practice address fields on report
    lValues[PracticeAddress] = tr("%1, %2 %3").arg(utf8(lAddress.addressLine1()), utf8(lAddress.zip()), utf8(lAddress.country()));
    lValues[PracticePhone] = utf8(lAddress.telephone());
    lValues[PracticeEmail] = utf8(lAddress.email());
    lValues[PracticeWebsite] = utf8(lAddress.website());
    lValues[PatientName] = utf8(lPatient.name().toString());
    lValues[OperatorName] = lOperatorName;
    lValues[SerialNumber] = utf8(lResult.instrumentation().serialNumber());
    // How many characters of each value are shown.
    std::array<int, LongValueCount> lKept;
    for (int i = 0; i < LongValueCount; ++i)
        lKept[size_t(i)] = int(lValues[size_t(i)].size());
    auto lShown = [&lValues, &lKept](LongValue aValue) { return keptValue(lValues[aValue], lKept[aValue]); };

    const QLocale lLocale;
    const QString lDateGenerated = lLocale.toString(QDateTime::currentDateTime(), shortDateTimeFormat(lLocale));
    QString lLens = (lPatient.isIntraOcularLensFitted(Veskar::EyeRight)
                         //: Yes text - Used throughout app
                         ? QCoreApplication::translate("Global", "Yes")
                         //: No text - Used throughout app
                         : QCoreApplication::translate("Global", "No"))
        + QStringLiteral(" / ")
        + (lPatient.isIntraOcularLensFitted(Veskar::EyeLeft) ? QCoreApplication::translate("Global", "Yes")
                                                             : QCoreApplication::translate("Global", "No"));
    if (lPatient.isIntraOcularLensFitted(Veskar::EyeRight) || lPatient.isIntraOcularLensFitted(Veskar::EyeLeft)) {
        auto lAge = [&lPatient](Veskar::Eye aEye) {
            return lPatient.isIntraOcularLensFitted(aEye) ? QString::number(lPatient.eyeAge(aEye)) : QStringLiteral("-");
        };
        lLens += QLatin1Char(' ')
            //: IOL Age on Patient Test report - %1 is right value, %2 the left
            + tr("IOL Age (R/L): %1/%2").arg(lAge(Veskar::EyeRight), lAge(Veskar::EyeLeft));
    }
    auto lPair = [&lResult](Veskar::MPValueSource aSource) {
        //: Estimated MP value on patient test report
        return tr("Right Eye: %1 / Left Eye: %2")
            .arg(mpValueString(&lResult, aSource, Veskar::EyeRight), mpValueString(&lResult, aSource, Veskar::EyeLeft));
    };
    QString lFirstNote;
    QString lSecondNote;
    splitNote(utf8(lResult.note()), lFirstNote, lSecondNote);

    // The two blocks with the values as far as they are shown.
    QStringList lUpper;
    QStringList lLower;
    int lPracticeHeadingLine = 0;
    int lPatientHeadingLine = 0;
    auto lWriteBlocks = [&]() {
        lUpper.clear();
        lUpper << QString();
        lUpper << headingTable(
            //: Title of Patient Test Report
            tr("Patient Test Report"),
            //: Report generation date on patient test report
            tr("Date Generated: ") + lDateGenerated);
        lUpper << QString();
        lPracticeHeadingLine = int(lUpper.size());
        lUpper << headingTable(
            //: Appears on patient test report in header
            tr("Practice Details"));
        lUpper << QString();
        lUpper << htmlTable(cellRow(
                                //: Appears on patient test report in header
                                tr("Name: "), lShown(PracticeName))
                            + cellRow(
                                //: Practice address fields on report
                                tr("Address: "), lShown(PracticeAddress))
                            + cellRow(
                                //: Practice telephone number
                                tr("Phone: "), lShown(PracticePhone))
                            + cellRow(
                                //: Practice email on patient test report
                                tr("Email: "), lShown(PracticeEmail))
                            + cellRow(
                                //: Practice website on patient test report
                                tr("Website: "), lShown(PracticeWebsite)));
        for (int i = 0; i < 5; ++i)
            lUpper << QString();

        lPatientHeadingLine = int(lUpper.size());
        lUpper << headingTable(
            //: Appears on patient test report in header
            tr("Patient Details"));
        lUpper << QString();
        lUpper << htmlTable(cellRow(
                                //: Patient name on patient test report
                                tr("Name: "), lShown(PatientName))
                            + cellRow(
                                //: Date of birth on patient test report
                                tr("Date of Birth: "), shortDateText(toQDate(lPatient.dateBirth()), QLocale()))
                            + cellRow(
                                //: Intraocular lens fitted on patient test report
                                tr("IOL Fitted (R/L Eye): "), lLens)
                            + cellRow(
                                //: Date and time of test
                                tr("Date (Time) of Test: "),
                                //: Date and time of test
                                tr("%1 (%2)").arg(shortDateText(toQDate(lResult.dateEntry()), QLocale()),
                                                  QLocale().toString(toQTime(lResult.timeEntry()), QLocale::ShortFormat))));
        for (int i = 0; i < 3; ++i)
            lUpper << QString();

        if (aDetailedMode) {
            lUpper << htmlTable(cellRow(
                                    //: Estimated MP value on patient test report
                                    tr("Estimated MP Value: "), lPair(Veskar::MPValueEstimated))
                                + cellRow(
                                    //: Absolute MP value on patient test report
                                    tr("Absolute MP Value:  "), lPair(Veskar::MPValueAbsolute))
                                + cellRow(
                                    //: Graph adjusted MP value on patient test report
                                    tr("Graph adjusted MP Value:  "), lPair(Veskar::MPValueGraphAdjusted)));
        } else {
            lUpper << htmlTable(cellRow(
                //: Estimated MP value on patient test report
                tr("MP Value: "), lPair(Veskar::MPValueEstimated)));
        }
        lUpper << QString();

        lLower.clear();
        lLower << htmlTable(htmlTableRow(
                                //: Test notes header on patient test report
                                htmlTableCell(tr("Notes "), true) + htmlTableCell(lFirstNote, false))
                            + htmlTableRow(htmlTableCell(QString(), false) + htmlTableCell(lSecondNote, false)));
        lLower << QString();
        lLower << htmlTable(cellRow(
                                //: Operator name on patient test name
                                tr("Operator Name: "), lShown(OperatorName))
                            + cellRow(
                                //: Appears in patient test report
                                tr("Instrument Serial Number: "), lShown(SerialNumber)));
        lLower << QString() << QString();
        lLower << QStringLiteral("<center><b>%1</b></center>").arg(endOfReportText.toHtmlEscaped());
    };

    // The blocks are laid out from the heights their texts take: a name or an address that
    // wraps pushes what follows down, and the graphs between the blocks give up the room. Below
    // half their height their axis titles no longer fit: only values that would leave them
    // less are cut.
    const int lLineHeight = textLineHeight();
    const int lFullPlotHeight = int(lHeight / 2.8);
    auto lValueHeight = [this](const QString &aValue) {
        return textHeight(QwtText(htmlTable(cellRow(QString(), aValue)), QwtText::AutoText));
    };
    TextBlock lUpperBlock;
    TextBlock lLowerBlock;
    for (;;) {
        lWriteBlocks();
        lUpperBlock = layOutTextBlock(lUpper, UpperBlockTop,
                                      {{2050, lPracticeHeadingLine}, {3870, lPatientHeadingLine}, {MpRule, int(lUpper.size())}});
        // The lower block's closing rule sits 300 above the end of its lines.
        lLowerBlock = layOutTextBlock(
            lLower, LowerBlockTop,
            {{LowerRule, 0}, {LowerBlockTop + int(lLower.size()) * lLineHeight - 300, int(lLower.size()) - 1}});
        // A lower block that grew rises from the page's bottom edge.
        const int lRise = std::max(0, lLowerBlock.bottom - lHeight);
        for (int &lTop : lLowerBlock.tops)
            lTop -= lRise;
        for (int &lY : lLowerBlock.rules)
            lY -= lRise;

        const int lPlotRoom = lLowerBlock.rules.first() - PlotGap - (PlotTop + lUpperBlock.rules.last() - MpRule);
        const int lMissing = lFullPlotHeight / 2 - lPlotRoom;
        if (lMissing <= 0)
            break;
        // The value that takes the most lines gives up lines, down to the next tallest value
        // or as many as the page misses.
        std::array<int, LongValueCount> lHeights;
        for (int i = 0; i < LongValueCount; ++i)
            lHeights[size_t(i)] = lValueHeight(lShown(LongValue(i)));
        const auto lTallest = LongValue(std::max_element(lHeights.begin(), lHeights.end()) - lHeights.begin());
        int lNext = 0;
        for (int i = 0; i < LongValueCount; ++i)
            if (i != lTallest)
                lNext = std::max(lNext, lHeights[size_t(i)]);
        const int lTallestHeight = lHeights[lTallest];
        const int lTarget = std::min(lTallestHeight - 1, std::max(lNext, lTallestHeight - lMissing));
        if (lValueHeight(keptValue(lValues[lTallest], 0)) > lTarget)
            break;
        // The most characters that keep within the target.
        int lFits = 0;
        int lTooMany = lKept[lTallest];
        while (lTooMany - lFits > 1) {
            const int lTry = (lFits + lTooMany) / 2;
            (lValueHeight(keptValue(lValues[lTallest], lTry)) <= lTarget ? lFits : lTooMany) = lTry;
        }
        lKept[lTallest] = lFits;
    }
    drawTextBlock(lUpper, lUpperBlock, &aPainter);
    if (!drawHeaderLogos(&aPainter, lWidth))
        return missingLogoFailure(mMissingLogo);

    const int lDown = lUpperBlock.rules.last() - MpRule;
    //: Right Eye label on Patient Test report above plot
    drawEyeCaption(tr("Right Eye"), int(lWidth / 6.5) + LeftMargin, CaptionTop + lDown, &aPainter);
    //: Left Eye label on Patient Test report above plot
    drawEyeCaption(tr("Left Eye"), int(lWidth / 2.15) + LeftMargin, CaptionTop + lDown, &aPainter);

    PlotRenderer lRenderer;
    lRenderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground, true);
    lRenderer.setDiscardFlag(QwtPlotRenderer::DiscardLegend, false);
    lRenderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
    const int lPlotWidth = int(lWidth * 0.44);
    const int lPlotTop = PlotTop + lDown;
    const int lPlotHeight = std::max(lFullPlotHeight / 3,
                                     std::min(lFullPlotHeight, lLowerBlock.rules.first() - PlotGap - lPlotTop));
    const int lIndicatorWidth = lPlotWidth / 14;

    lPlot.resetPlot(aDetailedMode);
    lPlot.setResult(&lResult, Veskar::EyeRight);
    lRenderer.render(&lPlot, &aPainter, QRectF(LeftMargin, lPlotTop, lPlotWidth, lPlotHeight));
    drawIndicator(aPainter, lResult, Veskar::EyeRight,
                  QRect(QPoint(lPlotWidth + 169, lPlotTop),
                        QPoint(lPlotWidth + 169 + lIndicatorWidth - 1, lPlotTop - 1 + lPlotHeight)));

    lPlot.resetPlot(aDetailedMode);
    lPlot.setResult(&lResult, Veskar::EyeLeft);
    lPlot.setAxisTitle(QwtPlot::yLeft, QwtText());
    const int lLeftPlotX = lPlotWidth + int(lPlotWidth * 0.14);
    lRenderer.render(&lPlot, &aPainter, QRectF(lLeftPlotX, lPlotTop, lPlotWidth, lPlotHeight));
    drawIndicator(aPainter, lResult, Veskar::EyeLeft,
                  QRect(QPoint(lPlotWidth + lLeftPlotX - 1, lPlotTop),
                        QPoint(lPlotWidth + lLeftPlotX - 1 + lIndicatorWidth - 1, lPlotTop - 1 + lPlotHeight)));

    drawTextBlock(lLower, lLowerBlock, &aPainter);
    return {};
}

void ResultPrinter::drawEyeCaption(const QString &aText, int aX, int aY, QPainter *aPainter)
{
    QFont lFont;
    lFont.setPixelSize(150);
    lFont.setWeight(QFont::Bold);
    QwtText lCaption(aText);
    lCaption.setFont(lFont);
    lCaption.setRenderFlags(Qt::AlignHCenter);
    lCaption.draw(aPainter, QRectF(aX, aY, aX + 200, aY + 200));
}

void ResultPrinter::drawIndicator(QPainter &aPainter, const Veskar::Result &aResult, Veskar::Eye aEye, const QRect &aRect)
{
    double lValue = 0.0;
    Veskar::ConfidenceLevel lLevel = Veskar::ConfidenceLevel(2);
    int lSource = Veskar::Model::instance()->getAppropriateMPValue(aEye, aResult, lValue, lLevel);
    // The application style sheet gives the colour of the confidence, as on the screen.
    MPIndicatorWidget lProbe;
    lProbe.setStyleSheet(qApp->styleSheet());
    lProbe.setObjectName(QStringLiteral("mpIndicatorWidget"));
    lProbe.setProperty("ConfidenceValue", confidenceLevelString(lLevel));
    lProbe.style()->unpolish(&lProbe);
    lProbe.style()->polish(&lProbe);
    const QColor lColour = lProbe.palette().color(QPalette::Window);
    if (lLevel == 9) {
        lValue = 0.0;
        lSource = 0;
    }
    const bool lGradient = aEye == Veskar::EyeLeft || lLevel == 2;
    MPIndicatorWidget::drawMPIndicator(&aPainter, aRect.left(), aRect.top(), aRect.right(), aRect.bottom(), lSource, lValue,
                                       true, lGradient, &lColour);
}
