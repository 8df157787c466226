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

} // namespace Veskar
