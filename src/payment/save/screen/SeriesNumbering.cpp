/*
 * Keeps a save's own copies of the terminal's counters, so that numbers can move during the save
 * while the working values stay as they were. The copies are taken at construction, moved by
 * StatementMoving, searched from by NextFree and written back by Commit. Commit therefore belongs
 * after the receipt is committed; leaving it out after a rollback keeps the terminal's old
 * numbers.
 */
#include "SeriesNumbering.h"


#include <algorithm>
#include <utility>
#include <stdexcept>

namespace payment {

namespace {

// The pending copy of a working counter among a save's copies, or none.
template <class Counters>
auto* findPending(Counters& counters, double session::WorkingValues::* counter)
{
    const auto found =
        std::find_if(counters.begin(), counters.end(), [&](const auto& c) { return c.counter == counter; });
    // Points at the held copy itself, so a change made through it lasts until Commit.
    return found == counters.end() ? nullptr : &found->pending;
}

template <class Counters>
auto& heldPending(Counters& counters, const WorkingSeries& series)
{
    auto* pending = findPending(counters, series.counter);
    // A numbering asked about a series it was not made over is a programming slip.
    if (!pending) throw std::logic_error("PendingCounters: the series' counter is not held");
    return *pending;
}

} // namespace

PendingCounters::PendingCounters(std::initializer_list<const WorkingSeries*> series)
{
    // Name each counter once: lookups stop at the first copy, while Commit writes them all in
    // order.
    for (const WorkingSeries* s : series) m_counters.push_back({s->counter, session::Working().*s->counter});
}


TerminalCounters WorkingTerminalCounters()
{
    const session::WorkingValues& w = session::Working();
    return {
        .orFrom = w.ORFrom,
        .orTo = w.ORTo,
        .orNumber = w.ORNumber,
        .orSuffix = w.ORSuffix,
        .prNumber = w.PRNumber,
        .diagnosticNumber = w.DiagnosticNumber,
        .manualORNumber = w.ManualORNumber,
        .manualSuffix = w.ManualSuffix,
        .orNumberV = w.ORNumberV,
        .suffixV = w.SuffixV,
    };
}

QString PendingCounters::StatementMoving(const WorkingSeries& moved, const services::PostingContext& context)
{
    // Moved before the statement is built, so the statement stores the new value: a copy at 1041
    // is sent as 1042 while the working counter still reads 1041.
    heldPending(m_counters, moved) += 1;
    using W = session::WorkingValues;
    TerminalCounters counters = WorkingTerminalCounters();
    // Held copies replace the working values just read; a counter this save doesn't hold is stored
    // back as the terminal has it.
    for (auto [counter, stored] : {std::pair{&W::ORNumber, &counters.orNumber}, {&W::ORNumberV, &counters.orNumberV},
                                   {&W::ManualORNumber, &counters.manualORNumber}, {&W::PRNumber, &counters.prNumber}})
        if (const double* pending = findPending(m_counters, counter)) *stored = *pending;
    return TerminalCounterStatement(counters, context);
}

QString PendingCounters::NextFree(const WorkingSeries& series, const TakenNumberNotice& announce)
{
    return series(heldPending(m_counters, series)).FindNextFree(LookUpStoredReceipt, announce);
}

void PendingCounters::Commit() const
{
    for (const Counter& c : m_counters) session::Working().*c.counter = c.pending;
}

// Holds this one series' counter, so asking m_counters about a different counter throws.
SeriesNumbering::SeriesNumbering(const WorkingSeries& series) : m_series(series), m_counters{&series} {}

} // namespace payment
