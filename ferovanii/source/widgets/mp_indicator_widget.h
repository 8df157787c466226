#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

// The triangular MP gauge: 0 at the bottom point, 1 at the top edge, a white marker with the
// value, the value's source as its title and the confidence as its fill. The fill colour comes
// from the application style sheet through the dynamic property "ConfidenceValue" (the
// untranslated confidence word); the owner re-polishes the widget after setting it. The
// testing screen sets value, source and showValue directly and calls update(); the patient
// test report draws the same gauge with drawMPIndicator in printer units.
class MPIndicatorWidget : public QWidget
{
    Q_OBJECT
public:
    // A source that is not an MP value source: the title reads "-".
    static constexpr int NoSource = 4;

    explicit MPIndicatorWidget(QWidget *parent = nullptr);

    // Draws the whole gauge into the rectangle from (aLeft, aTop) to (aRight, aBottom), both
    // corners inside. A marker is drawn only for 0 < aValue <= 1 and aShowValue. With
    // aGradient the fill runs from black at the painter's y 0 to aColour at 30 % of the height.
    static void drawMPIndicator(QPainter *aPainter, int aLeft, int aTop, int aRight, int aBottom, int aSource,
                                double aValue, bool aShowValue, bool aGradient, const QColor *aColour);
    // "Est", "Abs", "Graph" or "-".
    static QString sourceTitle(int aSource);

    double value = 0.0;
    // A Veskar::MPValueSource, or NoSource.
    int source = NoSource;
    bool showValue = true;

protected:
    void paintEvent(QPaintEvent *aEvent) override;
};
