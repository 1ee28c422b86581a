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

// The payor as a line's records carry it.  A manual or temporary receipt
// spells the payor one way in every record, as its header does: apostrophes
// as back-quotes.  The cash receipt's account and walk-in discount records
// keep the name as typed (the builders double its apostrophes).
QString RecordPayor(const ReceiptSave& save);

// Whether the save posts by the manual receipt's rules (the temporary
// receipt's own rules are asked for apart).
inline bool ManualRules(const ReceiptSave& save) { return save.Rules() == PostingRules::Manual; }
inline bool TemporaryRules(const ReceiptSave& save) { return save.Rules() == PostingRules::Temporary; }
// The manual receipt's rules where the temporary receipt follows them.
inline bool ManualOrTemporaryRules(const ReceiptSave& save) { return save.Rules() != PostingRules::Cash; }

// The quantity an item's print line carries: the temporary receipt prints
// every item once, whatever its statements record.
inline double PrintedQuantity(const ReceiptSave& save, double quantity) { return TemporaryRules(save) ? 1 : quantity; }

// The plain number text of a value (no grouping, '.' as decimal point).
QString PlainNumber(double value);

} // namespace payment::posting
