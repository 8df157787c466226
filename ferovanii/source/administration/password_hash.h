#pragma once

#include <QString>

// Passwords are kept only in the stored form of libsodium's crypto_pwhash_str: argon2id with a
// random salt, the salt and the cost written into the text itself
// ("$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>"). The cost is libsodium's baseline for
// interactive use (64 MiB, two passes): a check runs on the GUI thread whenever an
// administrator unlocks a dialog, on practice computers that may be old, and it stays above
// the memory and passes that are the usual minimum for argon2id.
namespace PasswordHash {

// The stored form of aPassword, with a new salt on every call; an empty text when it could not
// be made (libsodium unusable or the memory not to be had).
QString hash(const QString &aPassword);

// True only when aStored is the stored form of exactly aTyped (no trimming, letter case
// counts). libsodium compares in constant time. A stored value that is not such a text
// matches nothing, not even an empty entry.
bool matches(const QString &aTyped, const QString &aStored);

// Whether aText is a stored form that matches() can check.
bool isHash(const QString &aText);

// Tests make and check a great many hashes: while this is on, new hashes take libsodium's
// least cost. The program never turns it on.
void setLeastCostForTests(bool aOn);

} // namespace PasswordHash
