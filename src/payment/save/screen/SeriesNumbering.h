#pragma once
// The numbers of a save that issues receipts of one working series (the
// manual OR series, the PR series): the series' counter moved one further
// for each receipt written, the terminal's other counters stored as they
// are, and the counter handed to the working values only once the receipts
// are committed, so a save that fails leaves the next one the same number.

#include "payment/save/ReceiptSave.h"

#include "payment/WorkingSeries.h"

namespace payment {

class SeriesNumbering : public ReceiptNumbering
{
public:
    // Over a copy of the series' working counter, taken now.
    explicit SeriesNumbering(const WorkingSeries& series);

    // billing..spCash_UpdateReceipt3 with the pending counter one further,
    // the terminal's other counters as they are.
    QString CounterStatement() override;
    // The next free number of the series from the pending counter, which
    // moves past every taken number met.
    QString NextReceiptNumber(const TakenNumberNotice& announce) override;
    void Commit() override;

    double PendingCounter() const { return m_pending; }

private:
    const WorkingSeries& m_series;
    double m_pending;
};

// The numbering of one series, made without arguments as a screen's save
// makes its own.
template <const WorkingSeries& Series>
class NumberingOf : public SeriesNumbering
{
public:
    NumberingOf() : SeriesNumbering(Series) {}
};

} // namespace payment
