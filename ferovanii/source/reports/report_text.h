#pragma once

#include <QString>

// Text pieces that both timeline reports build: the parts of their proposed file names.
namespace ReportText {

// A name as part of a proposed file name: characters that a file name cannot hold on the
// systems the program runs on (path separators, the drive colon, wildcards, quotes, angle
// brackets, the pipe, control characters) and every ".." become "_", so that a name can
// neither lead the file into another folder nor break its name.
QString fileNamePart(const QString &aName);

} // namespace ReportText
