#pragma once

#include <QString>

// The administrator and export passwords. Each is a setting of the program, so that a
// practice can change it; until it does, the product's delivered password applies. The
// settings hold only the stored form (PasswordHash), which is what the prompts check a typed
// password against: no password is ever kept, logged or shown.
namespace BuiltInPasswords {

// The stored form to check against: the setting's, or the delivered password's when the
// setting is empty, missing, not a text or a damaged stored form, never one that an empty
// entry would match. A plain-text password that an earlier version of the program left in
// the setting is replaced there by its stored form and goes on working. An empty text only
// when no stored form could be made, which nothing matches.
QString administratorPasswordHash();
QString exportPasswordHash();

// Run at start, so that no plain-text password stays in the settings.
void hashPlainTextPasswords();

// Settings keys.
extern const char *const administratorPasswordKey;
extern const char *const exportPasswordKey;

} // namespace BuiltInPasswords
