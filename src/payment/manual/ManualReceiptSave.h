#pragma once
// The save of a manual official receipt: the payment engine's save with the
// manual rules.  Its lines go to the posters of their kind by the manual
// dispatch (no "OT" code, no cash-item mode, no pharmacy rule) and the
// posters follow the manual rules where they differ; no discharge notice is
// paid; the receipt header's payment letter is the code's first letter ("V"
// for a company payment); a receipt closed by a company payment's split is
// an in-patient's only for a numeric ID; the admission warning is all the
// cashier is told; and the receipt, with the payor's details, always opens in
// the receipt viewer.

#include "payment/save/ReceiptPrintout.h"
#include "payment/save/ReceiptSave.h"

namespace payment::manual {

// The rules a manual receipt's lines post by, where they differ from the
// cash receipt's.  No "OT" code, no cash-item mode and no pharmacy rule: a
// loaded line not from a charge slip is a cash assessment only for a
// walk-in payor, and the walk-in line sells nothing on a pharmacy card.  Every record spells the
// payor as the receipt's header does.  A typed line records no net and its
// discount no item; an assessment's discount is always one line (no
// per-item discount of a client), its payment lines name no hospital
// number, and only the in-patient department sends an item to its revenue's
// master first; the stock card books an item's amount before its discount.
// A deposit carries no deposit type, a bill's discount record names the
// payor's room, a company's withholding codes are the other way round, and a
// package prints with its last item's quantity.
const PostingRules& ManualPostingRules();

// What the printout of one manual receipt carries beyond the print lines.
// The room is the payor's (none for a company payment), the hospital number
// the ID number, the payor as the receipt header names it; the particulars
// come with " of " and the payor for a payment code starting with "P", "D",
// "O" or "I", at most 255 characters; the change is the cash tendered less
// the cash amount.
using ManualPrintout = ReceiptPrintout;

class ManualReceiptSave : public ReceiptSave
{
public:
    using ReceiptSave::ReceiptSave;

    const PostingRules& Posting() const override { return ManualPostingRules(); }

    // The printout of a receipt whose net total is `netTotal`, after the
    // particulars were built (that is, once the save has run).
    ManualPrintout Printout(db::Currency netTotal) const;

protected:
    void WriteDischargeNotice() override {}
    QString MasterPaymentLetter() const override;
    QString MasterInOut(bool closingSplit) const override;
    bool PrintsDirect(bool) const override { return false; }
    std::optional<ReceiptPrintout> PrintoutDetails(db::Currency netTotal) const override { return Printout(netTotal); }
};

} // namespace payment::manual

namespace payment {

// The posters of the manual OR screen (tests may register stand-ins while
// they run).
LinePosters& ManualLinePosters();

} // namespace payment
