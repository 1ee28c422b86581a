#pragma once
// Text read as numbers and dates.  None of these look at the system's locale:
// '.' is the only decimal point and ',' the only thousands separator.

#include "platform/db/Currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace text {

// The number at the start of the text, as the old runtime's Val read it.
// Blanks, tabs and line feeds are dropped wherever they are (" 1 2" -> 12);
// reading stops at the first character that cannot continue the number
// ("12abc" -> 12, "1,000" -> 1, "abc" -> 0, "" -> 0).  Accepts a leading sign,
// one '.', an exponent "e"/"d" ("1.5e3", "2d2"), and "&H"/"&O" for hex and
// octal; those read as a 16-bit integer when they fit in 16 bits and as a
// 32-bit one when they fit in 32 ("&HFFFF" -> -1), larger ones as they are.
// A number too large for a double gives +-infinity.
double Val(const QString& text);

// Whether the whole text is a number: blanks around, an optional leading sign,
// digits with ',' grouping thousands, one '.', an optional exponent "e"/"d".
// Stricter than some readers on purpose: a currency symbol, a trailing sign or
// a misplaced comma ("1,00", a likely slip for 1.00) is not a number, so an
// entry is refused rather than read as a different amount.
bool IsNumeric(const QString& text);

// A number held as text converted to currency, exactly, rounded ties to even
// to four decimals.  Text that IsNumeric refuses gives 0; a number beyond the
// range of currency throws std::overflow_error.
db::Currency ToCurrency(const QString& text);

// A date written as "MM/dd/yyyy" or "M/d/yyyy", optionally followed by a time
// "h:mm", "h:mm:ss" or "h:mm:ss.ff" (a fraction of up to three digits) with an
// optional AM/PM (24-hour clock without it), or
// ISO "yyyy-MM-dd" optionally followed by " HH:mm[:ss[.zzz]]" (or 'T' before
// the time).  Blanks around are allowed.  Nothing for anything else or for a
// date or time that does not exist (02/30/2024, 13:00 PM).
std::optional<QDateTime> ParseDate(const QString& text);

} // namespace text
