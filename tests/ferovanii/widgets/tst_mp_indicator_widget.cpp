/*
 * Checks the gauge that MPIndicatorWidget draws by painting it into a 60 by 300 image on a grey
 * background and reading single pixels. geometryOn works out, from the height of a 7-point font
 * line on that image, where the triangle and its top edge fall, so the probes follow the font
 * rather than fixed rows. The tests cover where the value marker stands, the plain and gradient
 * fills, the source titles, and the colour the application style sheet gives the widget through
 * its ConfidenceValue property.
 */
#include "mp_indicator_widget.h"
#include "shell_test_support.h"
#include "style_sheet.h"

#include <QImage>
#include <QPainter>
#include <QStyle>

namespace {

// The gauge's rectangle in the test images and the line height of its 7-point font there.
constexpr int Left = 5;
constexpr int Top = 10;
constexpr int Right = 54;
// Bottom is inclusive, so the gauge is Bottom - Top + 1 = 280 pixels high; geometryOn and the
// style-sheet test both use this height.
constexpr int Bottom = 289;
const QColor Background(0x80, 0x80, 0x80);

// The gauge's layout as derived from the font: the line height, the triangle's height and the row
// of its top edge.
struct Geometry
{
    int line = 0;
    int triangleHeight = 0;
    int y0 = 0; // the top edge of the triangle: the scale's 1
};

// Takes the image itself because the font's metrics depend on the device being painted, so they
// match those the drawing code saw.
Geometry geometryOn(QImage &aImage)
{
    QPainter lPainter(&aImage);
    QFont lFont = lPainter.font();
    lFont.setPointSize(7);
    lPainter.setFont(lFont);
    Geometry lGeometry;
    lGeometry.line = lPainter.fontMetrics().height();
    // The triangle gets what the five text lines leave over: with a 10-pixel line, 280 - 50 = 230
    // rows.
    lGeometry.triangleHeight = (Bottom - Top + 1) - 5 * lGeometry.line;
    // Two lines plus one and a half lines below the top: with a 10-pixel line, 10 + 20 + 15 = 45.
    lGeometry.y0 = Top + 2 * lGeometry.line + (3 * lGeometry.line) / 2;
    return lGeometry;
}

// Fills the image with Background first, so any pixel the gauge leaves untouched can be recognised
// by that colour.
QImage drawn(double aValue, bool aShowValue, bool aGradient, const QColor &aColour)
{
    QImage lImage(60, 300, QImage::Format_ARGB32);
    lImage.fill(Background);
    QPainter lPainter(&lImage);
    MPIndicatorWidget::drawMPIndicator(&lPainter, Left, Top, Right, Bottom, 0, aValue, aShowValue, aGradient, &aColour);
    return lImage;
}

} // namespace

class TstMPIndicatorWidget : public QObject
{
    Q_OBJECT

private slots:
    void theMarkerStandsAtItsValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("showValue");
        QTest::addColumn<bool>("marker");
        // A marker is expected only for values in (0, 1] that are also shown; 0, negative and
        // above-1 values draw none.
        QTest::newRow("1: at the top edge") << 1.0 << true << true;
        QTest::newRow("0.01: near the bottom point") << 0.01 << true << true;
        QTest::newRow("0.5") << 0.5 << true << true;
        QTest::newRow("0.5, value not shown") << 0.5 << false << false;
        QTest::newRow("0") << 0.0 << true << false;
        QTest::newRow("negative") << -0.1 << true << false;
        QTest::newRow("above 1") << 1.2 << true << false;
    }
    void theMarkerStandsAtItsValue()
    {
        QFETCH(double, value);
        QFETCH(bool, showValue);
        QFETCH(bool, marker);
        QImage lImage = drawn(value, showValue, false, QColor(Qt::green));
        const Geometry lGeometry = geometryOn(lImage);
        // The marker's band is centred on the scale's height of the value; probe its left end,
        // clear of the centred value text. Without a marker the band shows the background
        // (outside the triangle) or the triangle's fill.
        const double lShown = value > 0 && value <= 1 ? value : 0.5;
        // When no marker is expected, the probe still goes to the 0.5 band. For example, with 0.5
        // and a 230-row triangle the offset is 115 rows below y0.
        const int lOffset = int((1.0 - lShown) * lGeometry.triangleHeight);
        // The band starts half a line plus 3 pixels above the value's row and is line + 5 pixels
        // high. The probes sit 2 pixels inside each end.
        const int lBandTop = lGeometry.y0 - lGeometry.line / 2 - 3 + lOffset;
        const int lBandBottom = lBandTop + lGeometry.line + 5;
        for (int lY : {lBandTop + 2, lBandBottom - 2}) {
            const QColor lPixel = lImage.pixelColor(Left + 2, lY);
            QVERIFY2((lPixel == QColor(Qt::white)) == marker, qPrintable(QString("y %1: %2").arg(lY).arg(lPixel.name())));
        }
        // Just outside the band nothing is white.
        QVERIFY(lImage.pixelColor(Left + 2, lBandTop - 3) != QColor(Qt::white));
        // Three pixels past either end of the band must not be white, which pins the band's height
        // and not just its position.
        QVERIFY(lImage.pixelColor(Left + 2, lBandBottom + 3) != QColor(Qt::white));
    }

    void theFillIsPlainOrAGradient()
    {
        const QColor lColour(0x00, 0x88, 0x00);
        // The same probes run for both fills. Value 0 draws no marker, so the centre column shows
        // only the fill.
        for (bool lGradient : {false, true}) {
            QImage lImage = drawn(0.0, true, lGradient, lColour);
            const Geometry lGeometry = geometryOn(lImage);
            // The gauge's centre column: (5 + 54 + 1) / 2 = 30.
            const int lMiddle = (Left + Right + 1) / 2;
            // Halfway down the triangle, past 30 % of the height: the colour either way.
            QCOMPARE(lImage.pixelColor(lMiddle, lGeometry.y0 + lGeometry.triangleHeight / 2), lColour);
            // Just below the top edge, at about 20 % of the height: darker with the gradient.
            const QColor lTop = lImage.pixelColor(lMiddle, lGeometry.y0 + 3);
            // Only the gradient darkens the top, by more than 20 in green. The plain fill must
            // match exactly.
            if (lGradient)
                QVERIFY2(lTop.green() < lColour.green() - 20, qPrintable(lTop.name()));
            else
                QCOMPARE(lTop, lColour);
            // Outside the triangle, beside its lower half, the background stays.
            QCOMPARE(lImage.pixelColor(Left + 2, lGeometry.y0 + lGeometry.triangleHeight * 3 / 4), Background);
        }
    }

    void sourceTitles_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("title");
        QTest::newRow("estimated") << 0 << "Est";
        QTest::newRow("absolute") << 1 << "Abs";
        QTest::newRow("graph adjusted") << 2 << "Graph";
        QTest::newRow("none") << MPIndicatorWidget::NoSource << "-";
        // An unknown source such as 7 falls back to the same "-" as NoSource.
        QTest::newRow("unknown") << 7 << "-";
    }
    void sourceTitles()
    {
        QFETCH(int, source);
        QFETCH(QString, title);
        QCOMPARE(MPIndicatorWidget::sourceTitle(source), title);
    }

    void theStyleSheetColoursTheWidgetByConfidence_data()
    {
        QTest::addColumn<QString>("confidence");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("gradient");
        // An empty or "-" confidence gives a plain white fill. Each named level gives its colour,
        // with a gradient at the top.
        QTest::newRow("none") << QString() << QColor(Qt::white) << false;
        QTest::newRow("-") << "-" << QColor(Qt::white) << false;
        QTest::newRow("Accept") << "Accept" << QColor(QStringLiteral("#008800")) << true;
        QTest::newRow("Caution") << "Caution" << QColor(QStringLiteral("#F86014")) << true;
        QTest::newRow("Reject") << "Reject" << QColor(QStringLiteral("#AA0000")) << true;
    }
    void theStyleSheetColoursTheWidgetByConfidence()
    {
        QFETCH(QString, confidence);
        QFETCH(QColor, colour);
        QFETCH(bool, gradient);
        // Loads the application's style sheet so its rules for this widget apply. It is cleared at
        // the end so later tests see Qt's default style.
        qApp->setStyleSheet(StyleSheet::read());
        QWidget lParent;
        // Paints the parent with the same grey as Background, so the grab matches the images that
        // drawn() makes.
        lParent.setStyleSheet(QStringLiteral("QWidget#probeParent { background: #808080; }"));
        lParent.setObjectName(QStringLiteral("probeParent"));
        MPIndicatorWidget lWidget(&lParent);
        // Placing the widget at the test rectangle lets geometryOn's rows apply to the grabbed
        // image.
        lWidget.setGeometry(Left, Top, Right - Left + 1, Bottom - Top + 1);
        lWidget.setProperty("ConfidenceValue", confidence);
        // Style-sheet rules that select on a dynamic property are matched at polish time, so the
        // widget is unpolished and polished again after ConfidenceValue changes.
        lWidget.style()->unpolish(&lWidget);
        lWidget.style()->polish(&lWidget);
        // A value and a source are set so that the normal painting path runs.
        lWidget.value = 0.6;
        lWidget.source = 1;
        lParent.resize(60, 300);
        QImage lImage = lParent.grab().toImage();
        const Geometry lGeometry = geometryOn(lImage);
        const int lMiddle = (Left + Right + 1) / 2;
        // Three quarters of the way down the triangle is below any gradient, so the style's colour
        // shows there. Just under the top edge it differs only with a gradient.
        QCOMPARE(lImage.pixelColor(lMiddle, lGeometry.y0 + lGeometry.triangleHeight * 3 / 4), colour);
        const QColor lTop = lImage.pixelColor(lMiddle, lGeometry.y0 + 3);
        QCOMPARE(lTop != colour, gradient);
        qApp->setStyleSheet(QString());
    }
};

FV_SHELL_TEST_MAIN(TstMPIndicatorWidget)
#include "tst_mp_indicator_widget.moc"
