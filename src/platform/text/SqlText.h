#pragma once
// Text and numbers made safe to embed in SQL statements.  Every piece of free
// text that goes into a statement passes through one of these.

#include "platform/db/Currency.h"

#include <QString>

namespace text {

// Each apostrophe becomes a back-quote ("O'Brien" -> "O`Brien"), the rule for
// names and remarks the program stores with a back-quote in place of an
// apostrophe.
QString BackQuote(const QString& text);

// Each apostrophe doubled ("O'Brien" -> "O''Brien"), so the text can sit
// between apostrophes in a statement and reads back unchanged.
QString SqlSafe(const QString& text);

// The text as a SQL string literal: "'" + SqlSafe(text) + "'".
QString SqlQuoted(const QString& text);
// The same, written at the end of `out`.
void AppendSqlQuoted(QString& out, QStringView text);

// A number as a SQL literal: '.' decimal point, no grouping, no exponent,
// whatever the locale ("1234.5", "-0.25", "0.0000001").  A double is taken
// to 15 significant digits.  NaN and infinity have no SQL literal and throw
// std::invalid_argument.
QString SqlNumber(double value);
QString SqlNumber(db::Currency value);

} // namespace text
