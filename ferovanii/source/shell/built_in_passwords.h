#pragma once

#include <QString>

// The administrator and export passwords. Each is a setting of the program, so that a
// practice can change it; until it does, the product's delivered password applies. They are
// only ever compared with what the user types: never logged, never shown.
namespace BuiltInPasswords {

QString administratorPassword();
QString exportPassword();

// Settings keys.
extern const char *const administratorPasswordKey;
extern const char *const exportPasswordKey;

} // namespace BuiltInPasswords
