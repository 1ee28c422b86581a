#pragma once
// How a value is written into the SQL text of a save call.  Every builder of
// a save call goes through these, so that each value has one form whatever
// the workstation's locale: '.' is the only decimal point, numbers never carry
// a group separator, and text between apostrophes can never end early.
//
// The forms:
//   Text       'ABC'      apostrophes doubled ("O'Brien" -> 'O''Brien'):
//                         codes, numbers typed by a user, names that are not
//                         stored with a back-quote
//   FreeText   'ABC'      each apostrophe becomes a back-quote
//                         ("O'Brien" -> 'O`Brien'): payor names, remarks,
//                         particulars, the cashier's name
//   Money      1500.00    format "0.00", bare
//   Whole      1500       format "0" (rounded half away from zero), bare
//   Number     12.5       the plain form of the number: as many decimals as
//                         it needs, none for a whole number, never an exponent
//   Flag       '1' / '0'  a Boolean
//   DateText   '03/05/2024'  "MM/dd/yyyy"
// A bare number is put between apostrophes with Quoted(Money(x)) etc.
//
// A number that is not finite (NaN, infinity) has no SQL form; the number
// writers throw std::invalid_argument rather than send a statement the
// server would read as something else.

#include "platform/db/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <utility>

namespace services::sql {

// 'text' with each apostrophe doubled.
QString Text(const QString& value);

// 'text' with each apostrophe replaced by a back-quote.
QString FreeText(const QString& value);

// Encloses an already written value in apostrophes: Quoted("0") -> '0'.
QString Quoted(const QString& written);

// Two decimals, no grouping: 1500 -> 1500.00, -0.005 -> -0.01.
QString Money(double value);
QString Money(db::Currency value);

// A whole number: 99999999 -> 99999999, 2.5 -> 3.
QString Whole(double value);
QString Whole(db::Currency value);
QString Whole(int value);
QString Whole(long long value);

// The plain form: 1500 -> 1500, 12.5 -> 12.5, 0 -> 0, 0.00001 -> 0.00001.
// A double is taken to 15 significant digits.
QString Number(double value);
QString Number(db::Currency value);

// '1' for true, '0' for false.
QString Flag(bool value);

// Already written values joined as a call's arguments: ", " between two,
// or "," alone after each 1-based position `tight` lists.
QString Join(const QStringList& values, std::initializer_list<int> tight);

// 'MM/dd/yyyy'; '' for an invalid date.
QString DateText(const QDate& value);
QString DateText(const QDateTime& value);
// The same without its apostrophes: MM/dd/yyyy, or empty.
QString DateString(const QDateTime& value);

} // namespace services::sql
