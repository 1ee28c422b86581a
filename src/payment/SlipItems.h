#pragma once
// The link between the slip grid and the item grid: an item row belongs to
// the slip line whose Reference equals the item's SlipRef.  Removing a slip
// removes its items; removing an item takes its amount off its slip line.

#include "payment/entry/Grids.h"

#include "platform/db/Currency.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace payment {

// Removes every item row of the slip.  The grid keeps at least one data row:
// a matching last row is emptied instead.  An empty reference does nothing.
void RemoveSlipItems(TextGrid& items, const QString& reference);

// The rows of a grid below its heading, to be put back by RestoreItemRows.
std::vector<TextGrid::RowCells> ItemRows(const TextGrid& items);
void RestoreItemRows(TextGrid& items, const std::vector<TextGrid::RowCells>& rows);

// Takes an item's amount and discount off the first slip line with the
// reference (Amount and Disc. Amt., read at two decimals, written as plain
// number text).  Returns that line, or 0 when the reference is empty or no
// line carries it; nothing is changed then.
int DeductSlipItem(TextGrid& slips, const QString& reference, db::Currency amount, db::Currency discount);

} // namespace payment
