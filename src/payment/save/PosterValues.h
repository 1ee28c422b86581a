#pragma once
// Small readings that the line posters share: amounts typed in the grids as
// currency, the user and the collection date of the moment, the discount
// class's name as the receipt prints it, and the payor as the records carry
// it.

#include "ReceiptSave.h"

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

// The payor as a line's records carry it: as typed, or spelled as the
// receipt's header does where the rules say so.
QString RecordPayor(const ReceiptSave& save);

// The quantity an item's print line carries: 1 where the rules print every
// item once, whatever its statements record.
inline double PrintedQuantity(const ReceiptSave& save, double quantity)
{
    return save.Posting().itemsPrintOnce ? 1 : quantity;
}

// The plain number text of a value (no grouping, '.' as decimal point).
QString PlainNumber(double value);

} // namespace payment::posting
