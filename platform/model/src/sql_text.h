#pragma once

#include <QString>
#include <QVariant>

#include <string>
#include <vector>

class QSqlQuery;

namespace Veskar {

// True for a name made of ASCII letters, digits and underscores, not starting with a digit.
bool isPlainIdentifier(const std::string &aName);
// One value of a row as runQuery gives it.
std::string cellText(const QVariant &aValue);
// Appends every remaining row of an executed query, each value as cellText gives it.
void readRows(QSqlQuery &aQuery, std::vector<std::vector<std::string>> &aRows);
// Case-folded text for case-insensitive matching independent of the server's locale.
QString folded(const std::string &aText);
// A value as it is bound to a statement. PostgreSQL's texts cannot hold a NUL character: one
// pasted into a note or a name would fail the whole write (or cut the text short, through
// libpq), so it is dropped here, where every statement binds its values.
QVariant boundValue(const QVariant &aValue);
// "?, ?, ?": aCount parameter marks.
QString placeholders(int aCount);
// One code point as text. Not QString::fromUcs4, which takes a lone U+FEFF for a byte-order
// mark and gives an empty string.
QString codePointText(uint aCode);

} // namespace Veskar
