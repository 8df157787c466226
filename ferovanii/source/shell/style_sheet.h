#pragma once

#include <QByteArray>
#include <QString>

namespace StyleSheet {

// The application style sheet's resource.
extern const char *const resourcePath;

// The bytes up to the first NUL (or all of them) as Latin-1 text.
QString fromBytes(const QByteArray &aBytes);

// The style sheet in the file; empty when it cannot be read, so the program runs unstyled.
QString read(const QString &aPath = QString::fromLatin1(resourcePath));

} // namespace StyleSheet
