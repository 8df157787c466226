#include "password_hash.h"

#include <QByteArray>

#include <sodium.h>

namespace PasswordHash {

namespace {

bool sLeastCost = false;

bool sodiumReady()
{
    // Safe to call again and from any thread; negative only when libsodium cannot work here.
    return sodium_init() >= 0;
}

// The password's bytes, wiped when no longer needed.
class SecretBytes
{
public:
    explicit SecretBytes(const QString &aText)
        : mBytes(aText.toUtf8())
    {
    }
    ~SecretBytes() { sodium_memzero(mBytes.data(), size_t(mBytes.size())); }
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    const char *data() const { return mBytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(mBytes.size()); }

private:
    QByteArray mBytes;
};

unsigned long long opsLimit()
{
    return sLeastCost ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
}

size_t memLimit()
{
    return sLeastCost ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
}

} // namespace

QString hash(const QString &aPassword)
{
    if (!sodiumReady())
        return QString();
    const SecretBytes lPassword(aPassword);
    char lStored[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(lStored, lPassword.data(), lPassword.size(), opsLimit(), memLimit()) != 0)
        return QString();
    return QString::fromLatin1(lStored);
}

bool isHash(const QString &aText)
{
    if (!sodiumReady() || aText.size() >= int(crypto_pwhash_argon2id_STRBYTES)
        || !aText.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)))
        return false;
    const QByteArray lText = aText.toUtf8();
    if (lText.size() != aText.size()) // not plain ASCII
        return false;
    // Reading the cost out of the text decodes all of it: -1 when it is no argon2id hash.
    return crypto_pwhash_argon2id_str_needs_rehash(lText.constData(), opsLimit(), memLimit()) != -1;
}

bool matches(const QString &aTyped, const QString &aStored)
{
    if (!isHash(aStored))
        return false;
    const QByteArray lStored = aStored.toLatin1();
    const SecretBytes lTyped(aTyped);
    return crypto_pwhash_argon2id_str_verify(lStored.constData(), lTyped.data(), lTyped.size()) == 0;
}

void setLeastCostForTests(bool aOn)
{
    sLeastCost = aOn;
}

} // namespace PasswordHash
