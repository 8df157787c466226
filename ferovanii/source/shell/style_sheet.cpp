/*
 * Loads the application style sheet from a file, by default the resource, and gives its bytes up
 * to the first NUL as Latin-1 text.
 */
#include "style_sheet.h"

#include <QFile>

namespace StyleSheet {

const char *const resourcePath = ":/files/ferovaniistylesheet";

QString fromBytes(const QByteArray &aBytes)
{
    const int lEnd = aBytes.indexOf('\0');
    return QString::fromLatin1(lEnd < 0 ? aBytes : aBytes.left(lEnd));
}

QString read(const QString &aPath)
{
    QFile lFile(aPath);
    lFile.open(QIODevice::ReadOnly);
    const QString lText = fromBytes(lFile.readAll());
    lFile.close();
    return lText;
}

} // namespace StyleSheet
