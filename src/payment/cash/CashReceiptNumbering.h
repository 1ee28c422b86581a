#pragma once
// The official receipt numbers of the cash-transaction screen: its two
// series (non-VAT, and VAT when the hospital keeps separate VAT receipts),
// the next free number of the series in use, the terminal's counter
// statement of its save.

#include "payment/save/screen/SeriesNumbering.h"

#include "payment/ReceiptSeries.h"
#include "payment/WorkingSeries.h"

#include <QString>

namespace payment::cash {

// The screen's two series: "OR" and the counter written "00000#", over the
// non-VAT counter and suffix or over the VAT ones.
inline constexpr WorkingSeries NonVatORSeries{"OR", "00000#", &session::WorkingValues::ORNumber,
                                              &session::WorkingValues::ORSuffix};
inline constexpr WorkingSeries VatORSeries{"OR", "00000#", &session::WorkingValues::ORNumberV,
                                           &session::WorkingValues::SuffixV};

// The screen's two series over the working values.
ReceiptSeries NonVatSeries();
ReceiptSeries VatSeries();

// The next free number of the series in use: the VAT series when the hospital
// keeps separate VAT receipts and `vatChosen`, else the non-VAT one.  Every
// taken number met is announced and the series' working counter moves past
// it; nothing is stored.
QString FindNextReceiptNumber(bool vatChosen, const TakenNumberNotice& notice = ShowTakenNumber);

// The cash save's numbering.  It works on copies of both series' counters,
// taken when it is made, and hands them to the working values on Commit.
class CashReceiptNumbering : public ReceiptNumbering
{
public:
    // The option buttons of the screen as they stand at Save.
    CashReceiptNumbering(bool vatChosen, bool nonVatChosen);

    // billing..spCash_UpdateReceipt3 with the counter in use one further:
    // ORNumberV when the hospital keeps separate VAT receipts and the
    // non-VAT option is not chosen, else ORNumber.
    QString CounterStatement(const services::PostingContext& context) override;
    QString NextReceiptNumber(const TakenNumberNotice& announce) override;
    void Commit() override { m_counters.Commit(); }

private:
    bool m_vatChosen;
    bool m_nonVatChosen;
    PendingCounters m_counters;
};

} // namespace payment::cash
