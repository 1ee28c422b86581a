#pragma once
// The save of a manual official receipt: the save of a series receipt with
// the manual rules.  What is its own: the admission warning is all the
// cashier is told; the receipt header's in/out flag comes from the ID number
// only on a receipt closed by a company payment's split; and the printout
// carries the payor's details.

#include "payment/save/SeriesReceiptSave.h"
#include "payment/save/screen/SeriesNumbering.h"

#include "ManualEntryData.h"

namespace payment::manual {

// The rules a manual receipt's lines post by: the series receipts' (see
// SeriesPostingRules), and its own.  A typed line records no net and its
// discount no item; an assessment's discount is always one line (no
// per-item discount of a client); a bill's discount record names the
// payor's room, a company's withholding codes are the other way round, and
// a package prints with its last item's quantity.
const PostingRules& ManualPostingRules();

// What the printout of one manual receipt carries beyond the print lines.
// The room is the payor's (none for a company payment), the hospital number
// the ID number, the payor as the receipt header names it; the particulars
// come with " of " and the payor for a payment code starting with "P", "D",
// "O" or "I", at most 255 characters; the change is the cash tendered less
// the cash amount.
using ManualPrintout = ReceiptPrintout;

inline constexpr SeriesReceiptKind ManualReceipt{.posting = ManualPostingRules, .inOutFromIdAlways = false};

// The manual save's numbering: the manual counter one further for each
// receipt written, pending until the commit.
using ManualReceiptNumbering = NumberingOf<ManualSeries>;

class ManualReceiptSave : public SeriesReceiptSave
{
public:
    using SeriesReceiptSave::SeriesReceiptSave;

    ManualPrintout Printout(db::Currency netTotal) const override;

protected:
    const SeriesReceiptKind& Kind() const override { return ManualReceipt; }
};

} // namespace payment::manual

namespace payment {

// The posters of the manual OR screen (tests may register stand-ins while
// they run).
LinePosters& ManualLinePosters();

} // namespace payment
