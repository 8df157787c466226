#include "mp_indicator_widget.h"

#include "display/display_helpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <QVariant>

MPIndicatorWidget::MPIndicatorWidget(QWidget *parent)
    : QWidget(parent)
{
}

QString MPIndicatorWidget::sourceTitle(int aSource)
{
    QString lSource;
    switch (aSource) {
    case 0:
        //: Indicates the estimated value is being displayed in the MP Indicator
        lSource = tr("Est");
        break;
    case 1:
        //: Indicates the absolute value is being displayed in the MP Indicator
        lSource = tr("Abs");
        break;
    case 2:
        //: Indicates the graph adjusted value is being displayed in the MP Indicator
        lSource = tr("Graph");
        break;
    default:
        //: Indicates no source for the MP value being displayed in the MP Indicator
        lSource = tr("-");
        break;
    }
    //: Title placeholder displayed on top of triangular MP Indicator alongside graph
    return tr("%1").arg(lSource);
}

void MPIndicatorWidget::paintEvent(QPaintEvent *)
{
    QPainter lPainter(this);
    const QString lConfidence = property("ConfidenceValue").toString();
    const bool lGradient = !lConfidence.isEmpty() && lConfidence != QLatin1String("-");
    const QColor lColour = palette().color(QPalette::Window);
    drawMPIndicator(&lPainter, 0, 0, width() - 1, height() - 1, source, value, showValue, lGradient, &lColour);
}

void MPIndicatorWidget::drawMPIndicator(QPainter *aPainter, int aLeft, int aTop, int aRight, int aBottom, int aSource,
                                        double aValue, bool aShowValue, bool aGradient, const QColor *aColour)
{
    const int lWidth = aRight - aLeft + 1;
    const int lHeight = aBottom - aTop + 1;
    const QColor lColour = aColour ? *aColour : QColor(Qt::white);

    aPainter->setRenderHint(QPainter::Antialiasing, true);
    QBrush lBrush(lColour, Qt::SolidPattern);
    if (aGradient) {
        QLinearGradient lGradient(0, 0, 0, lHeight);
        lGradient.setColorAt(0.0, Qt::black);
        lGradient.setColorAt(0.3, lColour);
        lBrush = QBrush(lGradient);
    }
    aPainter->setPen(QColor(QStringLiteral("#000")));
    QFont lFont = aPainter->font();
    lFont.setPointSize(7);
    aPainter->setFont(lFont);
    // Measured on the painter's device, so that printer units get printer-sized lines.
    const int lLine = aPainter->fontMetrics().height();

    //: Title line of the MP Indicator (macular pigment)
    aPainter->drawText(QRect(aLeft, aTop, lWidth, lLine), Qt::AlignCenter, tr("MP"));
    // Not clipped either: on the printed report the gauge is narrower than "Graph".
    aPainter->drawText(QRect(aLeft, aTop + lLine, lWidth, lLine), Qt::AlignCenter | Qt::TextDontClip, sourceTitle(aSource));
    //: Top of the MP Indicator's scale - %1 is the highest MP value
    aPainter->drawText(QRect(aLeft, aTop + 2 * lLine, lWidth, lLine), Qt::AlignCenter | Qt::TextDontClip,
                       tr("Max (%1)").arg(1.0, 0, 'f', 0));

    const int lTriangleHeight = lHeight - 5 * lLine;
    const int lY0 = aTop + 2 * lLine + (3 * lLine) / 2;
    QPolygon lTriangle;
    lTriangle << QPoint(aLeft, lY0) << QPoint(aLeft + lWidth, lY0) << QPoint(aLeft + lWidth / 2, lY0 + lTriangleHeight);
    aPainter->setBrush(lBrush);
    aPainter->drawPolygon(lTriangle);

    //: Bottom of the MP Indicator's scale
    aPainter->drawText(QRect(aLeft, lY0 + lTriangleHeight + lLine / 2, lWidth, lLine), Qt::AlignCenter | Qt::TextDontClip,
                       tr("Min (0)"));

    if (aShowValue && aValue > 0.0 && aValue <= 1.0) {
        const int lOffset = static_cast<int>((1.0 - aValue) * lTriangleHeight);
        const QRect lMarker(aLeft, lY0 - lLine / 2 - 3 + lOffset, lWidth, lLine + 6);
        aPainter->setPen(QPen(Qt::black, 1));
        aPainter->setBrush(Qt::white);
        aPainter->drawRect(lMarker);
        aPainter->setPen(Qt::black);
        // In the program's language, as the MP values beside the gauge.
        aPainter->drawText(lMarker, Qt::AlignCenter, numberLocale().toString(aValue, 'f', 2));
    }
}
