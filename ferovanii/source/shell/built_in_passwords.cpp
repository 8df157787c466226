#include "built_in_passwords.h"

#include <QSettings>

namespace BuiltInPasswords {

const char *const administratorPasswordKey = "administratorPassword";
const char *const exportPasswordKey = "exportPassword";

QString administratorPassword()
{
    return QSettings().value(QLatin1String(administratorPasswordKey), QStringLiteral("plonkur")).toString();
}

QString exportPassword()
{
    return QSettings().value(QLatin1String(exportPasswordKey), QStringLiteral("marlo62")).toString();
}

} // namespace BuiltInPasswords
