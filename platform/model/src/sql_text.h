#pragma once

#include <QString>
#include <QVariant>

#include <string>

namespace Veskar {

// True for a name made of ASCII letters, digits and underscores, not starting with a digit.
bool isPlainIdentifier(const std::string &aName);
// A LIKE pattern that matches aText anywhere, with %, _ and the escape character \ of the
// text taken literally (use with ESCAPE '\').
QString containsPattern(const QString &aText);
// One value of a row as runQuery gives it.
std::string cellText(const QVariant &aValue);
// Case-folded text for case-insensitive matching independent of the server's locale.
QString folded(const std::string &aText);

} // namespace Veskar
