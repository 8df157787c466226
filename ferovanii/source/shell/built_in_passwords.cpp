#include "built_in_passwords.h"

#include "administration/password_hash.h"
#include "settings/settings_writer.h"

#include <QHash>
#include <QSettings>
#include <QVariant>

namespace BuiltInPasswords {

const char *const administratorPasswordKey = "administratorPassword";
const char *const exportPasswordKey = "exportPassword";

namespace {

const char *const DeliveredAdministratorPassword = "plonkur";
const char *const DeliveredExportPassword = "marlo62";

// The delivered password's stored form, made once per run.
QString deliveredHash(const char *aPassword)
{
    static QHash<QByteArray, QString> sMade;
    QString &lHash = sMade[QByteArray(aPassword)];
    if (lHash.isEmpty())
        lHash = PasswordHash::hash(QString::fromLatin1(aPassword));
    return lHash;
}

// The setting as a stored form, in aHash. A plain-text password found there is replaced by its
// stored form first. False when the setting holds no password: empty, missing, not a text, or
// a damaged stored form, which is no password anybody chose.
bool settingHash(const char *aKey, QString &aHash)
{
    aHash.clear();
    QSettings lSettings;
    const QVariant lValue = lSettings.value(QLatin1String(aKey));
    if (lValue.userType() != QMetaType::QString)
        return false;
    const QString lText = lValue.toString();
    if (PasswordHash::isHash(lText)) {
        aHash = lText;
        return true;
    }
    if (lText.isEmpty() || lText.startsWith(QLatin1String("$argon2")))
        return false;
    aHash = PasswordHash::hash(lText);
    // Without a stored form nothing unlocks, for this run only: the text stays for the next
    // start to hash. So it does when the file cannot take the stored form: written past the
    // writer, a nearly full disk would leave the settings file empty.
    if (!aHash.isEmpty()) {
        lSettings.setValue(QLatin1String(aKey), aHash);
        SettingsWriter::commit(lSettings);
    }
    return true;
}

QString storedHash(const char *aKey, const char *aDeliveredPassword)
{
    QString lHash;
    return settingHash(aKey, lHash) ? lHash : deliveredHash(aDeliveredPassword);
}

} // namespace

QString administratorPasswordHash()
{
    return storedHash(administratorPasswordKey, DeliveredAdministratorPassword);
}

QString exportPasswordHash()
{
    return storedHash(exportPasswordKey, DeliveredExportPassword);
}

void hashPlainTextPasswords()
{
    QString lHash;
    settingHash(administratorPasswordKey, lHash);
    settingHash(exportPasswordKey, lHash);
}

} // namespace BuiltInPasswords
