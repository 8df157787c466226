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

namespace {

QString cellRow(const QString &aLabel, const QString &aValue)
{
    return htmlTableRow(htmlTableCell(aLabel, false) + htmlTableCell(aValue, false));
}

QString headingTable(const QString &aHeading, const QString &aValue = QString())
{
    return htmlTable(htmlTableRow(htmlTableCell(aHeading, true) + htmlTableCell(aValue, false)));
}

QString utf8(const std::string &aText)
{
    return QString::fromUtf8(aText.data(), int(aText.size()));
}

QString shortDate(const QDate &aDate)
{
    return QLocale().toString(aDate, QLocale::ShortFormat);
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
                                    const Veskar::Result &aResult)
{
    return runReport(aProposedFileName, QPrinter::Portrait,
                     [&](QPainter &aPainter) { return drawTestReport(aPainter, aDetailedMode, aPractice, aResult); });
}

ResultPrinter::Failure ResultPrinter::drawTestReport(QPainter &aPainter, bool aDetailedMode, const Veskar::Practice &aPractice,
                                                     const Veskar::Result &aResult)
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

    QStringList lUpper;
    lUpper << QString();
    //: Title of Patient Test Report
    lUpper << headingTable(tr("Patient Test Report"),
                           //: Report generation date on patient test report
                           tr("Date Generated: ") + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    lUpper << QString();
    //: Appears on patient test report in header
    lUpper << headingTable(tr("Practice Details"));
    lUpper << QString();
    const Veskar::Address &lAddress = aPractice.address();
    lUpper << htmlTable(
        //: Appears on patient test report in header
        cellRow(tr("Name: "), utf8(aPractice.name()))
        //: Practice address fields on report
        + cellRow(tr("Address: "),
                  //: Practice address fields on report
                  tr("%1, %2 %3").arg(utf8(lAddress.addressLine1()), utf8(lAddress.zip()), utf8(lAddress.country())))
        //: Practice telephone number
        + cellRow(tr("Phone: "), utf8(lAddress.telephone()))
        //: Practice email on patient test report
        + cellRow(tr("Email: "), utf8(lAddress.email()))
        //: Practice website on patient test report
        + cellRow(tr("Website: "), utf8(lAddress.website())));
    for (int i = 0; i < 5; ++i)
        lUpper << QString();

    Veskar::Patient lPatient;
    lPatient.setPId(lResult.patientId());
    if (lModel->getPatient(lPatient, false) != 0) {
        //: Heading of the message when the patient of a test report is not in the database
        return {tr("The patient of this test result was not found."),
                //: Explains the missing patient of a test report
                tr("The patient's record could not be read from the database.")};
    }

    //: Appears on patient test report in header
    lUpper << headingTable(tr("Patient Details"));
    lUpper << QString();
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
    lUpper << htmlTable(
        //: Patient name on patient test report
        cellRow(tr("Name: "), utf8(lPatient.name().toString()))
        //: Date of birth on patient test report
        + cellRow(tr("Date of Birth: "), shortDate(toQDate(lPatient.dateBirth())))
        //: Intraocular lens fitted on patient test report
        + cellRow(tr("IOL Fitted (R/L Eye): "), lLens)
        //: Date and time of test
        + cellRow(tr("Date (Time) of Test: "),
                  //: Date and time of test
                  tr("%1 (%2)").arg(shortDate(toQDate(lResult.dateEntry())),
                                    QLocale().toString(toQTime(lResult.timeEntry()), QLocale::ShortFormat))));
    for (int i = 0; i < 3; ++i)
        lUpper << QString();

    auto lPair = [&lResult](Veskar::MPValueSource aSource) {
        //: Estimated MP value on patient test report
        return tr("Right Eye: %1 / Left Eye: %2")
            .arg(mpValueString(&lResult, aSource, Veskar::EyeRight), mpValueString(&lResult, aSource, Veskar::EyeLeft));
    };
    if (aDetailedMode) {
        //: Estimated MP value on patient test report
        lUpper << htmlTable(cellRow(tr("Estimated MP Value: "), lPair(Veskar::MPValueEstimated))
                            //: Absolute MP value on patient test report
                            + cellRow(tr("Absolute MP Value:  "), lPair(Veskar::MPValueAbsolute))
                            //: Graph adjusted MP value on patient test report
                            + cellRow(tr("Graph adjusted MP Value:  "), lPair(Veskar::MPValueGraphAdjusted)));
    } else {
        //: Estimated MP value on patient test report
        lUpper << htmlTable(cellRow(tr("MP Value: "), lPair(Veskar::MPValueEstimated)));
    }
    lUpper << QString();

    drawTextLines(lUpper, &aPainter, 1400);
    for (int lY : {2050, 3870, 6175})
        drawRule(lY, &aPainter, 1);
    if (!drawHeaderLogos(&aPainter, lWidth))
        return missingLogoFailure(mMissingLogo);

    //: Right Eye label on Patient Test report above plot
    drawEyeCaption(tr("Right Eye"), int(lWidth / 6.5) + LeftMargin, 6425, &aPainter);
    //: Left Eye label on Patient Test report above plot
    drawEyeCaption(tr("Left Eye"), int(lWidth / 2.15) + LeftMargin, 6425, &aPainter);

    PlotRenderer lRenderer;
    lRenderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground, true);
    lRenderer.setDiscardFlag(QwtPlotRenderer::DiscardLegend, false);
    lRenderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
    const int lPlotWidth = int(lWidth * 0.44);
    const int lPlotHeight = int(lHeight / 2.8);
    const int lIndicatorWidth = lPlotWidth / 14;
    constexpr int PlotTop = 6675;

    lPlot.resetPlot(aDetailedMode);
    lPlot.setResult(&lResult, Veskar::EyeRight);
    lRenderer.render(&lPlot, &aPainter, QRectF(LeftMargin, PlotTop, lPlotWidth, lPlotHeight));
    drawIndicator(aPainter, lResult, Veskar::EyeRight,
                  QRect(QPoint(lPlotWidth + 169, PlotTop), QPoint(lPlotWidth + 169 + lIndicatorWidth - 1, PlotTop - 1 + lPlotHeight)));

    lPlot.resetPlot(aDetailedMode);
    lPlot.setResult(&lResult, Veskar::EyeLeft);
    lPlot.setAxisTitle(QwtPlot::yLeft, QwtText());
    const int lLeftPlotX = lPlotWidth + int(lPlotWidth * 0.14);
    lRenderer.render(&lPlot, &aPainter, QRectF(lLeftPlotX, PlotTop, lPlotWidth, lPlotHeight));
    drawIndicator(aPainter, lResult, Veskar::EyeLeft,
                  QRect(QPoint(lPlotWidth + lLeftPlotX - 1, PlotTop),
                        QPoint(lPlotWidth + lLeftPlotX - 1 + lIndicatorWidth - 1, PlotTop - 1 + lPlotHeight)));

    drawRule(12000, &aPainter, 1);

    QString lFirstNote;
    QString lSecondNote;
    splitNote(utf8(lResult.note()), lFirstNote, lSecondNote);
    //: Unknown operator name on patient test name
    QString lOperatorName = tr("Unknown");
    Veskar::Operator lOperator(static_cast<long long>(lResult.operatorId()));
    if (lOperator.isValid() && lModel->getEntry(lOperator) == 0 && !lOperator.name().empty())
        lOperatorName = utf8(lOperator.name());

    QStringList lLower;
    lLower << htmlTable(htmlTableRow(
                            //: Test notes header on patient test report
                            htmlTableCell(tr("Notes "), true) + htmlTableCell(lFirstNote, false))
                        + htmlTableRow(htmlTableCell(QString(), false) + htmlTableCell(lSecondNote, false)));
    lLower << QString();
    lLower << htmlTable(
        //: Operator name on patient test name
        cellRow(tr("Operator Name: "), lOperatorName)
        //: Appears in patient test report
        + cellRow(tr("Instrument Serial Number: "), utf8(lResult.instrumentation().serialNumber())));
    lLower << QString() << QString();
    lLower << QStringLiteral("<center><b>%1</b></center>").arg(endOfReportText.toHtmlEscaped());
    const int lBottom = drawTextLines(lLower, &aPainter, 12050);
    drawRule(lBottom - 300, &aPainter, 1);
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
