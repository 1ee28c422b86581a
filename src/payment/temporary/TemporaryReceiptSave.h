#pragma once
// The save of a temporary receipt: the save of a series receipt with the
// temporary receipt's rules.  What is its own: there is no overall
// discount, admission warning or applied temporary receipt; no item prints
// on a line of its own; the receipt line records its line's description
// with apostrophes as back-quotes and no card values; the receipt header
// takes the in/out flag from the ID number on every receipt and the
// particulars typed on the screen.  The change it stores is the engine's,
// the tender less the cash amount, which is what the printout shows: the
// tender less the total of charges would store a change nobody was handed
// for a receipt paid partly by check or card, and the negative total for a
// blank tender.

#include "payment/save/SeriesReceiptSave.h"
#include "payment/save/screen/SeriesNumbering.h"

#include "TemporaryEntryData.h"

namespace payment::temporary {

// The rules a temporary receipt's lines post by: the series receipts' (see
// SeriesPostingRules), and its own.  No record carries a withholding value,
// a walk-in's discount record is marked "Y", a bill is paid at its full
// amount in one record, a partial payment prints as "DEPOSIT", and no item
// prints on a line of its own, every one with quantity 1.  Like the cash receipt it records a typed
// line's net, posts one client's discount item by item, keeps the
// withholding codes and prints a package with quantity 1.
const PostingRules& TemporaryPostingRules();

inline constexpr SeriesReceiptKind TemporaryReceipt{.posting = TemporaryPostingRules, .inOutFromIdAlways = true};

// The temporary save's numbering: the PR counter one further for the receipt
// written, pending until the commit.
using TemporaryReceiptNumbering = NumberingOf<TemporarySeries>;

class TemporaryReceiptSave : public SeriesReceiptSave
{
public:
    using SeriesReceiptSave::SeriesReceiptSave;

    // The printout of the receipt whose net total is `netTotal`, once the
    // save has run: the account name or the payor, with the admission for a
    // deposit or a patient's bill; every filled mode of payment less the
    // doctors' fees of the posted lines; the change as the tender less the
    // cash amount; the particulars, of the payor for a deposit or a bill.
    ReceiptPrintout Printout(db::Currency netTotal) const override;

protected:
    const SeriesReceiptKind& Kind() const override { return TemporaryReceipt; }
    void WriteOverallDiscount(const QString&) override {}
    QString AdmissionWarning() const override { return QString(); }
    QString MasterParticulars() const override { return m_entry.particulars; }
    QString ReceiptLineParticulars() const override;
    void CloseTemporaryReceipts(const QString&) override {}

private:
    // The net of the posted doctors' fee lines.
    db::Currency feeNet() const;
};

} // namespace payment::temporary

namespace payment {

// The posters of the temporary receipt screen (tests may register stand-ins
// while they run).
LinePosters& TemporaryLinePosters();

} // namespace payment
