#pragma once

#include <QList>
#include <QString>

#include <qwt_text.h>

class QWidget;

// Text pieces that both timeline reports build: the parts of their proposed file names and
// of the summaries they show and save.
namespace ReportText {

// A name as part of a proposed file name: characters that a file name cannot hold on the
// systems the program runs on (path separators, the drive colon, wildcards, quotes, angle
// brackets, the pipe, control characters) and every ".." become "_", so that a name can
// neither lead the file into another folder nor break its name.
QString fileNamePart(const QString &aName);

// A test count, right-aligned in five places so that the summaries' counts line up.
QString countText(long aCount);

// One row of a summary table: the label, then its value.
QString labelValueRow(const QString &aLabel, const QString &aValue);

// The first lines the report printer draws: the title in bold beside the generated date
// line, then three empty lines before the body.
QList<QwtText> headingLines(const QString &aTitle, const QString &aDateLine);

// Why a start date after the end date shows no report: in the warning box, the dialog's
// details and the report forms' summaries, always in these words.
QString invertedRangeText();
// The "Invalid start date" box with invertedRangeText(), modal to aParent.
void warnOfInvertedRange(QWidget *aParent);

} // namespace ReportText
