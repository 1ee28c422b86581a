#pragma once
// Numbers and dates turned into text the way the program shows and stores
// them.  The output never depends on the system's locale: '.' is always the
// decimal point, ',' the grouping, '/' the date separator and month names are
// English, because these texts go into SQL, receipts and report parameters.

#include "platform/db/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace text {

// Number patterns: '0' (a digit, zero when absent), '#' (a digit when there is
// one), ',' in the integer part (group thousands), '.' followed by '0's (that
// many decimals).  The integer part shows at least as many digits as there are
// placeholders from its first '0' on: "00000#" gives six, "#####.00" none
// (0.5 -> ".50").  Rounding is half away from zero and exact on decimal digits;
// a double is first taken to 15 significant digits.  Negative values get a
// leading '-', unless they round to zero.  An empty pattern gives
// FormatDefault.  Any other character throws std::invalid_argument: a pattern
// is program text, not user input.
QString Format(double value, const QString& pattern);
QString Format(db::Currency value, const QString& pattern);

// Date patterns, letters in either case: d dd ddd dddd (day, weekday name),
// m mm mmm mmmm (month number or English name; m/mm right after an hour or
// right before seconds is the minute), n nn (minute), yy yyyy, h hh (hour,
// 12-hour clock when the pattern has AM/PM, am/pm or A/P), s ss, AM/PM am/pm
// A/P.  Anything that is not a letter is copied.  An invalid date gives "".
QString Format(const QDateTime& value, const QString& pattern);
QString Format(QDate value, const QString& pattern);

// The number as the program's number format shows it.  The program always
// uses a fixed en-US style ("#,##0.00" for two decimals) rather than the
// system's settings, so a receipt looks the same on every workstation.
QString FormatNumber(double value, int decimals = 2);
QString FormatNumber(db::Currency value, int decimals = 2);

// A number as text when nothing says how: 15 significant digits, shortest
// form, no grouping, "1234.5", "0.3" for 0.1 + 0.2; exponent form from 1E+15
// up and below 0.0001 ("1E-05"), as the old runtime did.
QString FormatDefault(double value);
// A date as text when nothing says how: "3/5/2024" at midnight,
// "3/5/2024 2:07:09 PM" with a time of day.  An invalid date gives "".
QString FormatDefault(const QDateTime& value);

} // namespace text
