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

#include "ManualPostingRules.h"

#include "payment/save/ReceiptPrintout.h"
#include "payment/save/ReceiptSave.h"

namespace payment::manual {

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
    SaveOutcome AdmissionRefusal() const override { return SaveOutcome::Refused; }
    QString MasterPaymentLetter() const override;
    QString MasterInOut(bool closingSplit) const override;
    bool PrintsDirect(bool) const override { return false; }
    std::optional<ReceiptPrintout> PrintoutDetails(db::Currency netTotal) const override { return Printout(netTotal); }
};

} // namespace payment::manual
