#pragma once

#include <QString>

// The report's file on disk: whether a name fits the folder's file system, and whether what
// the PDF writer wrote arrived whole.
namespace ReportFile {

// The longest file name that the file system holding aFolder takes in that folder, the
// folder's own path counted too, as the file system counts (bytes of the local encoding on
// Unix, characters on Windows); -1 when it cannot be told.
int maximumNameLength(const QString &aFolder);

// aName, shortened where it is longer than the file system of aFolder takes: characters are
// cut from the name just before its extension and the time stamp that ends every proposed
// name, so the start (what the report is, whose it is) and the end (when) stay.
QString fittingName(const QString &aFolder, const QString &aName);

// Whether aName is longer than the file system of aFolder takes.
bool isNameTooLong(const QString &aFolder, const QString &aName);

// Writes the file's data through to the disk, then reads it back and compares it with the
// writer's own record of what it wrote: every object where the PDF's cross-reference table
// says it starts, the table where the trailer says, and nothing missing after the end mark.
// False when any of that fails: the disk filled up, the network folder went away, the file
// was cut short or damaged.
bool isWholePdf(const QString &aPath);

// Whether the file system holding aFolder has run out of room for a report.
bool isFull(const QString &aFolder);

} // namespace ReportFile
