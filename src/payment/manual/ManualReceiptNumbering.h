#pragma once
// The numbers of the manual OR screen's save: the manual series moved one
// further for each receipt written, the terminal's other counters stored as
// they are, and the manual counter handed to the working values only once
// the receipts are committed, so a save that fails leaves the next one the
// same number.

#include "payment/save/ReceiptSave.h"

#include "payment/ReceiptSeries.h"

namespace payment::manual {

class ManualReceiptNumbering : public ReceiptNumbering
{
public:
    // Over a copy of the working values' manual counter, taken now.
    ManualReceiptNumbering();

    // billing..spCash_UpdateReceipt3 with the pending manual counter one
    // further (value 12), the OR counters as they are.
    QString CounterStatement() override;
    // The next free manual number from the pending counter, which moves
    // past every taken number met.
    QString NextReceiptNumber(const TakenNumberNotice& announce) override;
    void Commit() override;

    double ManualORNumber() const { return m_manualORNumber; }

private:
    double m_manualORNumber;
};

} // namespace payment::manual
