#pragma once
// The numbers of the temporary receipt screen's save: the PR counter moved
// one further for the receipt written, the terminal's other counters stored
// as they are, and the PR counter handed to the working values only once the
// receipt is committed, so a save that fails leaves the next one the same
// PR number.

#include "payment/save/ReceiptSave.h"

namespace payment::temporary {

class TemporaryReceiptNumbering : public ReceiptNumbering
{
public:
    // Over a copy of the working values' PR counter, taken now.
    TemporaryReceiptNumbering();

    // billing..spCash_UpdateReceipt3 with the pending PR counter one further
    // (value 10), the OR and manual OR counters as they are.
    QString CounterStatement() override;
    // The next free PR number from the pending counter, which moves past
    // every taken number met.
    QString NextReceiptNumber(const std::function<void(const QString&)>& announce) override;
    void Commit() override;

    double PRNumber() const { return m_prNumber; }

private:
    double m_prNumber;
};

} // namespace payment::temporary
