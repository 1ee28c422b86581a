#pragma once
// The official receipt numbers of the cash-transaction screen: its two
// series (non-VAT, and VAT when the hospital keeps separate VAT receipts),
// the next free number of the series in use, the terminal's counter
// statement of its save.

#include "payment/save/ReceiptSave.h"

#include "payment/ReceiptSeries.h"

#include <QDate>
#include <QString>

#include <functional>

namespace payment::cash {

// The screen's two series over the working values.
ReceiptSeries NonVatSeries();
ReceiptSeries VatSeries();

// The next free number of the series in use: the VAT series when the hospital
// keeps separate VAT receipts and `vatChosen`, else the non-VAT one.  Every
// taken number met is announced and the series' working counter moves past
// it; nothing is stored.
QString FindNextReceiptNumber(bool vatChosen, const TakenNumberNotice& notice = ShowTakenNumber);

// The cash save's numbering.  It works on copies of the terminal's counters,
// taken when it is made, and hands them to the working values on Commit.
class CashReceiptNumbering : public ReceiptNumbering
{
public:
    // The option buttons of the screen as they stand at Save.
    CashReceiptNumbering(bool vatChosen, bool nonVatChosen);

    // billing..spCash_UpdateReceipt3 with the counter in use one further:
    // ORNumberV when the hospital keeps separate VAT receipts and the
    // non-VAT option is not chosen, else ORNumber.
    QString CounterStatement() override;
    QString NextReceiptNumber(const TakenNumberNotice& announce) override;
    void Commit() override;

    double ORNumber() const { return m_orNumber; }
    double ORNumberV() const { return m_orNumberV; }

private:
    bool m_vatChosen;
    bool m_nonVatChosen;
    double m_orNumber;
    double m_orNumberV;
};

} // namespace payment::cash
