/*
 * Reads PDF files for tests by running the command-line PDF tools pdfinfo, pdffonts, pdftotext and
 * pdftoppm and parsing what they print. Every tool goes through run(), which warns and returns
 * empty bytes on failure, so callers then see -1, empty strings, null images or empty lists.
 * pages() gives each page's word boxes and horizontalRules() finds ruled lines in a rendered page,
 * in the same 72-per-inch units, so overprinted() and crossedByRules() can compare the two.
 */
#include "pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace FvPdf {

namespace {

QByteArray run(const QString &aProgram, const QStringList &aArguments)
{
    QProcess lProcess;
    lProcess.start(aProgram, aArguments);
    // A run counts only if it ends within 60 seconds, normally and with exit code 0; anything else
    // logs the tool's stderr and yields nothing.
    if (!lProcess.waitForFinished(60000) || lProcess.exitStatus() != QProcess::NormalExit || lProcess.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(aProgram), lProcess.readAllStandardError().constData());
        return QByteArray();
    }
    return lProcess.readAllStandardOutput();
}

} // namespace

QString info(const QString &aPdf)
{
    return QString::fromUtf8(run(QStringLiteral("pdfinfo"), {aPdf}));
}

int pageCount(const QString &aPdf)
{
    const QRegularExpressionMatch lMatch = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info(aPdf));
    // -1 when no "Pages:" line is found, as after a failed run.
    return lMatch.hasMatch() ? lMatch.captured(1).toInt() : -1;
}

QString pageSize(const QString &aPdf)
{
    const QRegularExpressionMatch lMatch =
        QRegularExpression(QStringLiteral("^Page size:\\s+(.+)$"), QRegularExpression::MultilineOption).match(info(aPdf));
    return lMatch.hasMatch() ? lMatch.captured(1) : QString();
}

QStringList embeddedFonts(const QString &aPdf)
{
    QStringList lFonts;
    const QStringList lLines = QString::fromUtf8(run(QStringLiteral("pdffonts"), {aPdf})).split(QLatin1Char('\n'));
    // Two heading lines, then one font a line, its name first and "yes" under "emb".
    for (int i = 2; i < lLines.size(); ++i) {
        const QStringList lFields = lLines.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line is taken when it has at least four fields and any one of them is "yes".
        if (lFields.size() < 4 || !lFields.contains(QStringLiteral("yes")))
            continue;
        // A subset's name starts with a tag ("ABCDEF+OpenSans").
        const QString &lName = lFields.first();
        lFonts << (lName.contains(QLatin1Char('+')) ? lName.section(QLatin1Char('+'), 1) : lName);
    }
    return lFonts;
}

QString text(const QString &aPdf, int aPage)
{
    QStringList lArguments{QStringLiteral("-layout")};
    // A page of 0 or less leaves out -f and -l, so every page's text comes back; "-" sends the
    // text to standard output.
    if (aPage > 0)
        lArguments << QStringLiteral("-f") << QString::number(aPage) << QStringLiteral("-l") << QString::number(aPage);
    lArguments << aPdf << QStringLiteral("-");
    // Compatibility forms turn ligatures (the "fi" of the font) back into letters.
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), lArguments)).normalized(QString::NormalizationForm_KC);
}

QList<Page> pages(const QString &aPdf)
{
    QList<Page> lPages;
    QXmlStreamReader lXml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), aPdf, QStringLiteral("-")}));
    // Words met before any page element are dropped, since they would have no page to go to.
    while (!lXml.atEnd()) {
        if (lXml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes lAttributes = lXml.attributes();
        if (lXml.name() == QLatin1String("page")) {
            Page lPage;
            lPage.size = QSizeF(lAttributes.value(QLatin1String("width")).toDouble(),
                                lAttributes.value(QLatin1String("height")).toDouble());
            lPages << lPage;
        } else if (lXml.name() == QLatin1String("word") && !lPages.isEmpty()) {
            Word lWord;
            const double lLeft = lAttributes.value(QLatin1String("xMin")).toDouble();
            const double lTop = lAttributes.value(QLatin1String("yMin")).toDouble();
            lWord.box = QRectF(QPointF(lLeft, lTop), QPointF(lAttributes.value(QLatin1String("xMax")).toDouble(),
                                                             lAttributes.value(QLatin1String("yMax")).toDouble()));
            // readElementText() moves the reader past the word's end element.
            lWord.text = lXml.readElementText().normalized(QString::NormalizationForm_KC);
            lPages.last().words << lWord;
        }
    }
    return lPages;
}

QImage image(const QString &aPdf, int aPage, int aDpi)
{
    QTemporaryDir lDir;
    const QString lBase = lDir.path() + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(aDpi), QStringLiteral("-f"),
                                     QString::number(aPage), QStringLiteral("-l"), QString::number(aPage),
                                     QStringLiteral("-singlefile"), aPdf, lBase});
    // The image is loaded here, before lDir is destroyed and its file removed; a failed render
    // gives a null image.
    return QImage(lBase + QStringLiteral(".png"));
}

QList<double> horizontalRules(const QString &aPdf, int aPage)
{
    constexpr int Dpi = 150;
    const QImage lImage = image(aPdf, aPage, Dpi);
    QList<double> lRules;
    // Only the middle eight tenths of each row are scanned, leaving a tenth of the width out at
    // each side.
    const int lLeft = lImage.width() / 10;
    const int lRight = lImage.width() - lLeft;
    int lRunStart = -1;
    // y runs one past the last row, a row with no ink, so a rule that reaches the bottom edge is
    // still closed and recorded.
    for (int y = 0; y <= lImage.height(); ++y) {
        int lInk = 0;
        if (y < lImage.height())
            for (int x = lLeft; x < lRight; ++x)
                lInk += qGray(lImage.pixel(x, y)) < 180 ? 1 : 0;
        // A row is a rule when more than 95% of its scanned pixels are darker than gray 180: at
        // 992 scanned pixels that needs 943 or more.
        const bool lRule = lInk > (lRight - lLeft) * 95 / 100;
        if (lRule && lRunStart < 0)
            lRunStart = y;
        if (!lRule && lRunStart >= 0) {
            // The run's midpoint in pixels, converted to points: dark rows 300 to 302 end at y
            // 303, giving 301.5 px, which is 301.5 × 72 / 150 = 144.72.
            lRules << (lRunStart + y) / 2.0 * 72.0 / Dpi;
            lRunStart = -1;
        }
    }
    return lRules;
}

QStringList overprinted(const Page &aPage, double aTolerance)
{
    QStringList lPairs;
    for (int i = 0; i < aPage.words.size(); ++i) {
        // Each box is shrunk by aTolerance on every side, so boxes that only touch or overlap by
        // less than that are not reported; each pair is checked once.
        const QRectF lFirst = aPage.words.at(i).box.adjusted(aTolerance, aTolerance, -aTolerance, -aTolerance);
        for (int j = i + 1; j < aPage.words.size(); ++j)
            if (lFirst.intersects(aPage.words.at(j).box.adjusted(aTolerance, aTolerance, -aTolerance, -aTolerance)))
                lPairs << aPage.words.at(i).text + QStringLiteral(" / ") + aPage.words.at(j).text;
    }
    return lPairs;
}

QStringList crossedByRules(const Page &aPage, const QList<double> &aRules, double aTolerance)
{
    QStringList lCrossed;
    for (const Word &lWord : aPage.words)
        for (double lRule : aRules)
            if (lRule > lWord.box.top() + aTolerance && lRule < lWord.box.bottom() - aTolerance)
                lCrossed << QStringLiteral("%1 by the rule at %2").arg(lWord.text).arg(lRule);
    return lCrossed;
}

QString missingInOrder(const QString &aText, const QStringList &aNeedles)
{
    int lFrom = 0;
    for (const QString &lNeedle : aNeedles) {
        const int lAt = aText.indexOf(lNeedle, lFrom);
        if (lAt < 0)
            return lNeedle;
        // The next needle is searched after the end of this match: for text "A B" and needles B
        // then A, B is found at 2, A is not found from 3, so "A" is returned.
        lFrom = lAt + lNeedle.size();
    }
    return QString();
}

} // namespace FvPdf
