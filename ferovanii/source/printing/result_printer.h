#pragma once

#include "model/patient.h"
#include "model/practice.h"
#include "model/result.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QVector>
#include <qwt_text.h>

#include <functional>

class QPainter;
class QTableView;
class QwtPlot;

// Table pieces of the reports' rich-text lines. A cell takes plain text and escapes it; rows
// and tables take the cells' HTML.
QString htmlTableCell(const QString &aText, bool aBold);
QString htmlTableRow(const QString &aText);
QString htmlTable(const QString &aText);

// Writes the program's reports as PDF files: the patient test report (one A4 portrait page)
// and the practice and patient timeline reports (A4 landscape). Each report asks for its path
// in a save dialog, is drawn in printer units and is then opened in the desktop's PDF viewer.
// A report that cannot be made completely (patient not found, the file cannot be written or
// is not whole on disk afterwards, a logo is missing) is not opened: a critical message names
// the problem and the path, and the incomplete file is removed.
//
// Runs on the GUI thread; the dialog and the messages are modal. The printer keeps its state
// between the reports of one object; every report sets it up again.
class ResultPrinter
{
    Q_DECLARE_TR_FUNCTIONS(ResultPrinter)
public:
    // Stands in for the save dialog: gets the proposed path, returns the chosen one (empty:
    // cancelled). Tests set it; an empty function brings the real dialog back.
    using SaveDialog = std::function<QString(const QString &aProposedPath)>;
    static void setSaveDialog(const SaveDialog &aDialog);

    // The family of the reports' text lines: the program's report font where it is installed,
    // else a font of nearly the same line height.
    static QString textFontFamily();

    static constexpr int LeftMargin = 170;
    static const char *const FirstLogo;
    static const char *const SecondLogo;

    ResultPrinter();
    ~ResultPrinter();
    ResultPrinter(const ResultPrinter &) = delete;
    ResultPrinter &operator=(const ResultPrinter &) = delete;

    // Each returns true when the report was written and handed to the viewer. aShownPatient:
    // the result's patient as the screen last read it, reported when the database no longer
    // holds the patient (removed by a restore at another desk); else the stored one is.
    bool printTestReport(const QString &aProposedFileName, bool aDetailedMode, const Veskar::Practice &aPractice,
                         const Veskar::Result &aResult, const Veskar::Patient *aShownPatient = nullptr);
    bool printPracticeTimelineReport(const QString &aProposedFileName, const QList<QwtText> &aSummary,
                                     QTableView *aTable);
    bool printPatientTimelineReport(const QString &aProposedFileName, const QList<QwtText> &aSummary,
                                    QTableView *aRightTable, QTableView *aLeftTable, QwtPlot *aRightPlot,
                                    QwtPlot *aLeftPlot);

    // The steps the reports share.
    QString getSaveFileName(const QString &aProposedName);
    void setupPrinter(const QString &aFileName, QPrinter::Orientation aOrientation);
    int drawTextLines(const QList<QwtText> &aLines, QPainter *aPainter, int aY);
    int drawTextLines(const QStringList &aLines, QPainter *aPainter, int aY);
    void drawRule(int aY, QPainter *aPainter, int aPenWidth);
    bool drawLogo(const QString &aImagePath, const QPoint &aTopLeft, const QPoint &aBottomRight, QPainter *aPainter);
    bool drawHeaderLogos(QPainter *aPainter, int aPageWidth);
    void showNoPdfViewerMessage(const QString &aPath);
    void openReport(const QString &aPath);

    QPrinter *printer() const { return mPrinter; }

    const QString endOfReportText;

private:
    // A rule drawn between the lines of a text block: at y, before the line beforeLine (the
    // number of lines: after the last).
    struct BlockRule
    {
        int y;
        int beforeLine;
        // The line after the rule opens with a line break, which the rule runs through: that
        // line keeps its distance from the rule instead of starting below it.
        bool throughLineBreak = false;
    };
    // Where a text block's lines and rules go. Each line keeps its place, one line height below
    // the one before, while the texts above it fit the lines left for them; a text that takes
    // more room (a wrapped name, a table of several rows) pushes what follows down, rules too,
    // so nothing is drawn over anything else.
    struct TextBlock
    {
        QVector<int> tops;
        QVector<int> rules;
        int bottom = 0;
    };
    // The least room between a text and a rule below it that it pushed.
    static constexpr int BlockRuleGap = 50;
    // The first line of a timeline report's summary.
    static constexpr int SummaryTop = 600;

    QFont textLineFont() const;
    int textLineHeight() const;
    int textLineWidth() const;
    // A line as the reports draw it: the report font, wrapped at the page's width.
    QwtText textLine(const QwtText &aLine) const;
    // The height a line's text takes, wrapped as drawn.
    int textHeight(const QwtText &aLine) const;
    void drawTextLine(const QwtText &aLine, int aTop, QPainter *aPainter) const;
    TextBlock layOutTextBlock(const QList<QwtText> &aLines, int aY, const QVector<BlockRule> &aRules) const;
    TextBlock layOutTextBlock(const QStringList &aLines, int aY, const QVector<BlockRule> &aRules) const;
    void drawTextBlock(const QList<QwtText> &aLines, const TextBlock &aBlock, QPainter *aPainter);
    void drawTextBlock(const QStringList &aLines, const TextBlock &aBlock, QPainter *aPainter);
    // A timeline report's summary from its first line down, with its two rules: the one below
    // the heading (the lines before aFirstRuleLine), which the next line's opening break runs
    // under, and the one below the rest, each at its place or below the text above it.
    TextBlock layOutSummary(const QList<QwtText> &aLines, int aFirstRule, int aFirstRuleLine, int aSecondRule) const;

    // What stopped a report; empty when it was drawn completely.
    struct Failure
    {
        QString heading;
        QString text;
        bool failed() const { return !heading.isEmpty(); }
    };

    // The frame of every report: dialog, printer, painter, drawing, viewer.
    bool runReport(const QString &aProposedFileName, QPrinter::Orientation aOrientation,
                   const std::function<Failure(QPainter &)> &aDraw);
    Failure missingLogoFailure(const QString &aPath) const;
    // Why the report's file could not be opened for writing, as far as the folder tells.
    Failure openFailure(const QString &aPath) const;
    // The file was opened but is not whole on disk.
    Failure incompleteFileFailure(const QString &aPath) const;
    QString diskFullText() const;
    void showFailure(const Failure &aFailure, const QString &aPath) const;

    Failure drawTestReport(QPainter &aPainter, bool aDetailedMode, const Veskar::Practice &aPractice,
                           const Veskar::Result &aResult, const Veskar::Patient *aShownPatient);
    void drawEyeCaption(const QString &aText, int aX, int aY, QPainter *aPainter);
    void drawIndicator(QPainter &aPainter, const Veskar::Result &aResult, Veskar::Eye aEye, const QRect &aRect);

    Failure drawPracticeTimeline(QPainter &aPainter, const QList<QwtText> &aSummary, QTableView *aTable);
    Failure drawPatientTimeline(QPainter &aPainter, const QList<QwtText> &aSummary, QTableView *aRightTable,
                                QTableView *aLeftTable, QwtPlot *aRightPlot, QwtPlot *aLeftPlot);
    // The page's paper size in points, for the table documents.
    QSizeF paperSizeInPoints() const;

    // The image drawLogo could not load last.
    QString mMissingLogo;

    QPrinter *mPrinter;
};
