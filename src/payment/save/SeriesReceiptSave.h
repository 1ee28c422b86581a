#pragma once
// The save of a receipt of a series beside the cash screen's: a manual
// official receipt (written by hand on a pre-numbered form) or a temporary
// receipt (a PR number, which TR posting later turns into an official
// receipt).  Both are the payment engine's
// save with what those receipts share: their lines post by the rules below
// (from which each kind changes a few values), no discharge notice is paid,
// the receipt header's payment letter is the code's first letter ("V" for a
// company payment), the header's in/out flag of a receipt closed by a
// company payment's split comes from the ID number (a numeric one is an
// in-patient's), and the receipt always opens in the receipt viewer with the
// details its kind's printout puts right.  What differs between the kinds is
// the data of SeriesReceiptKind and the steps a kind's save overrides.

#include "ReceiptPrintout.h"
#include "ReceiptSave.h"

namespace payment {

// The rules both kinds post their lines by, where they differ from the cash
// receipt's.  No "OT" code, no cash-item mode and no pharmacy rule: a loaded
// line not from a charge slip is a cash assessment only for a walk-in payor,
// and the walk-in line sells nothing on a pharmacy card.  Every record
// spells the payor as the receipt's header does.  An assessment's payment
// lines name no hospital number, and only the in-patient department sends
// an item to its revenue's master first; the stock card books an item's
// amount before its discount; a deposit carries no deposit type.
PostingRules SeriesPostingRules();

struct SeriesReceiptKind
{
    // The rules its lines post by.
    const PostingRules& (*posting)();
    // The in/out flag of every receipt header comes from the ID number (a
    // numeric one is an in-patient's); else only that of a receipt closed by
    // a company payment's split, the others' as the cash receipt's.
    bool inOutFromIdAlways;
};

class SeriesReceiptSave : public ReceiptSave
{
public:
    using ReceiptSave::ReceiptSave;

    const PostingRules& Posting() const override { return Kind().posting(); }

    // The printout of a receipt whose net total is `netTotal`, once the
    // save has run: the viewer's printout as the kind puts it right.
    virtual ReceiptPrintout Printout(db::Currency netTotal) const = 0;

protected:
    virtual const SeriesReceiptKind& Kind() const = 0;

    void WriteDischargeNotice() override {}
    QString MasterPaymentLetter() const override;
    QString MasterInOut(bool closingSplit) const override;
    bool PrintsDirect(bool) const override { return false; }
    std::optional<ReceiptPrintout> PrintoutDetails(db::Currency netTotal) const override { return Printout(netTotal); }
};

} // namespace payment
