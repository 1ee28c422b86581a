#pragma once
// The save of a temporary receipt: the payment engine's save with the
// temporary receipt's rules.  Its lines go to the posters by the dispatch of
// those rules (a deposit, a bill or lump sum, else the loaded kinds of a
// cash transaction) and the posters follow them where they differ; there is
// no overall discount, admission warning, discharge notice or applied
// temporary receipt; no item prints on a line of its own; the receipt line
// records its line's description with apostrophes as back-quotes and no
// card values; the receipt header takes the in/out flag from the ID number,
// the code's first letter and the particulars typed on the screen; and the
// receipt always opens in the receipt viewer.  The change it stores is the
// engine's, the tender less the cash amount, which is what the printout
// shows: the tender less the total of charges would store a change nobody
// was handed for a receipt paid partly by check or card, and the negative
// total for a blank tender.

#include "payment/save/ReceiptPrintout.h"
#include "payment/save/ReceiptSave.h"

namespace payment::temporary {

// The rules a temporary receipt's lines post by, where they differ from the
// cash receipt's.  The manual receipt's rules for the lines it takes: no "OT" code, no
// cash-item mode, no pharmacy rule and no sales on the walk-in line; every
// record spells the payor as the receipt's header does; an assessment's
// payment lines name no hospital number and only the in-patient department
// sends an item to its revenue's master first; the stock card books an
// item's amount before its discount; a deposit carries no deposit type.
// Its own: no record carries a withholding value, a walk-in's discount
// record is marked "Y", a bill is paid at its full amount in one record, a
// partial payment prints as "DEPOSIT", and no item prints on a line of its
// own, every one with quantity 1.  Like the cash receipt it records a typed
// line's net, posts one client's discount item by item, keeps the
// withholding codes and prints a package with quantity 1.
const PostingRules& TemporaryPostingRules();

class TemporaryReceiptSave : public ReceiptSave
{
public:
    using ReceiptSave::ReceiptSave;

    const PostingRules& Posting() const override { return TemporaryPostingRules(); }

    // The printout of the receipt whose net total is `netTotal`, once the
    // save has run: the account name or the payor, with the admission for a
    // deposit or a patient's bill; every filled mode of payment less the
    // doctors' fees of the posted lines; the change as the tender less the
    // cash amount; the particulars, of the payor for a deposit or a bill.
    ReceiptPrintout Printout(db::Currency netTotal) const;

protected:
    void WriteOverallDiscount(const QString&) override {}
    QString AdmissionWarning() const override { return QString(); }
    QString MasterPaymentLetter() const override { return paymentCode().left(1); }
    QString MasterInOut(bool closingSplit) const override;
    QString MasterParticulars() const override { return m_entry.particulars; }
    QString ReceiptLineParticulars() const override;
    void WriteDischargeNotice() override {}
    void CloseTemporaryReceipts(const QString&) override {}
    bool PrintsDirect(bool) const override { return false; }
    std::optional<ReceiptPrintout> PrintoutDetails(db::Currency netTotal) const override { return Printout(netTotal); }

private:
    // The net of the posted doctors' fee lines.
    db::Currency feeNet() const;
};

} // namespace payment::temporary

namespace payment {

// The posters of the temporary receipt screen (tests may register stand-ins while
// they run).
LinePosters& TemporaryLinePosters();

} // namespace payment
