#pragma once
// The numbers of a save that issues receipts of working series (the manual
// OR series, the PR series, the cash screen's two OR series): the series'
// counters copied when the save's numbering is made, the counter in use
// moved one further for each receipt written, the terminal's other counters
// stored as they are, and the copies handed to the working values only once
// the receipts are committed, so a save that fails leaves the next one the
// same number.

#include "payment/save/ReceiptSave.h"
#include "payment/save/TerminalCounters.h"

#include "payment/WorkingSeries.h"

#include <initializer_list>
#include <vector>

namespace payment {

// The terminal's counters and suffixes as the working values hold them.
TerminalCounters WorkingTerminalCounters();

// A save's pending copies of the counters of some working series.
class PendingCounters
{
public:
    // Copies of the series' working counters, taken now.
    explicit PendingCounters(std::initializer_list<const WorkingSeries*> series);

    // billing..spCash_UpdateReceipt3 with the pending counter of `moved` one
    // further, the other pending counters as they stand and the terminal's
    // remaining counters as the working values hold them, under `context`.
    QString StatementMoving(const WorkingSeries& moved, const services::PostingContext& context);
    // The next free number of the series from its pending counter, which
    // moves past every taken number met.
    QString NextFree(const WorkingSeries& series, const TakenNumberNotice& announce);
    // Hands every pending counter to the working values.
    void Commit() const;

private:
    struct Counter
    {
        double session::WorkingValues::* counter;
        double pending;
    };
    std::vector<Counter> m_counters;
};

// The numbering of a save of one working series.
class SeriesNumbering : public ReceiptNumbering
{
public:
    // Over a copy of the series' working counter, taken now.
    explicit SeriesNumbering(const WorkingSeries& series);

    QString CounterStatement(const services::PostingContext& context) override
    {
        return m_counters.StatementMoving(m_series, context);
    }
    QString NextReceiptNumber(const TakenNumberNotice& announce) override
    {
        return m_counters.NextFree(m_series, announce);
    }
    void Commit() override { m_counters.Commit(); }

private:
    const WorkingSeries& m_series;
    PendingCounters m_counters;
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
