#pragma once
// The pending list's tagged rows numbered and processed as refund vouchers:
// each tagged row's fee handed to the numbering typed, top to bottom, and
// the numbers it gives written into the rows' refund-number column.

#include "RefundGrids.h"
#include "RefundNumbering.h"

#include <vector>

namespace doctors {

// The fees of the tagged rows, top to bottom, as the server listed them.
std::vector<TaggedFee> TaggedFees(TextGrid& pending);

// Writes the next numbers after `lastUsed` into the tagged rows, top to
// bottom; returns the last one written (empty when no row is tagged).  A
// number beyond RF99999999 throws std::overflow_error before any row is
// written.
QString AssignRefundNumbers(TextGrid& pending, const QString& lastUsed);

// The refusal of a tag that would have its voucher pay another fee: a
// tagged row below an untagged row of the same day, patient and doctor.  It
// names both fees; empty when every tagged row's voucher pays its own.
QString SkippedFeeRefusal(const TextGrid& pending);

// Processes the tagged rows' fees (ProcessRefunds) for the logged-in
// cashier, refused first as SkippedFeeRefusal says; the rows show their
// numbers once stored, none after a failure.
ProcessResult ProcessRefunds(TextGrid& pending, const QString& processDate);

} // namespace doctors
