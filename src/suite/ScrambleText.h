#pragma once
// The reversible scrambling in which the employee master keeps its passwords.
// The log-in and the supervisor check scramble what was typed and let the
// database compare the scrambled texts; nothing unscrambles a stored password.

#include <QString>

namespace suite {

// The key with which every password of the employee master was scrambled.
inline constexpr const char* PasswordKey = "MERIDALCOSTUV";

// Mode "E" scrambles, mode "D" unscrambles (the test is exact: "e" or any
// other mode gives the empty text). A scrambled text is the start byte in two
// hexadecimal digits, then two characters per character of the text: the
// scrambled byte in upper-case hexadecimal, a byte below 16 written as a
// blank and one digit. Characters outside Latin-1 are scrambled as "?".
QString ScrambleText(const QString& mode, const QString& key, const QString& text);

// A password as the employee master keeps it.
QString ScramblePassword(const QString& password);

} // namespace suite
