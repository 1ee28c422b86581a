#include "SeriesNumbering.h"

#include "payment/save/TerminalCounters.h"

#include <algorithm>
#include <stdexcept>

namespace payment {

namespace {

// The pending copy of a working counter among a save's copies, or none.
template <class Counters>
auto* findPending(Counters& counters, double session::WorkingValues::* counter)
{
    const auto found =
        std::find_if(counters.begin(), counters.end(), [&](const auto& c) { return c.counter == counter; });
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
    for (const WorkingSeries* s : series) m_counters.push_back({s->counter, session::Working().*s->counter});
}


QString PendingCounters::StatementMoving(const WorkingSeries& moved)
{
    heldPending(m_counters, moved) += 1;
    using W = session::WorkingValues;
    const W& w = session::Working();
    const auto stored = [&](double W::* counter) {
        const double* pending = findPending(m_counters, counter);
        return pending ? *pending : w.*counter;
    };
    return TerminalCounterStatement(stored(&W::ORNumber), stored(&W::ORNumberV), stored(&W::ManualORNumber),
                                    stored(&W::PRNumber));
}

QString PendingCounters::NextFree(const WorkingSeries& series, const TakenNumberNotice& announce)
{
    return series(heldPending(m_counters, series)).FindNextFree(LookUpStoredReceipt, announce);
}

void PendingCounters::Commit() const
{
    for (const Counter& c : m_counters) session::Working().*c.counter = c.pending;
}

SeriesNumbering::SeriesNumbering(const WorkingSeries& series) : m_series(series), m_counters{&series} {}

} // namespace payment
