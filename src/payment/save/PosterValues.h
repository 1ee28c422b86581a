#pragma once
// Small readings that the line posters of the cash save share: amounts typed
// in the grids as currency, the user and the collection date of the moment,
// and the discount class's name as the receipt prints it.

#include "platform/db/Currency.h"
#include "services/Module1.h"

#include <QString>

namespace payment::posting {

// A grid amount as currency: text that is no number reads as 0.
inline db::Currency Money(const QString& text) { return db::Currency::fromDouble(services::ToDouble(text)); }

// The discount class as the screen lists it is "SC-SENIOR CITIZEN": the name
// starts at the fourth character.  A shorter text has no name and prints
// none, rather than failing the whole save.
inline QString DiscountClassName(const QString& listed) { return listed.size() > 3 ? listed.mid(3) : QString(); }

// The poster's user for every statement: the logged-in employee.
QString User();

// The collection date, "MM/dd/yyyy".
QString CollectionDate();

// The plain number text of a value (no grouping, '.' as decimal point).
QString PlainNumber(double value);

} // namespace payment::posting
