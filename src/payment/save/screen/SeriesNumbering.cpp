#include "SeriesNumbering.h"

#include "payment/save/TerminalCounters.h"

namespace payment {

SeriesNumbering::SeriesNumbering(const WorkingSeries& series)
    : m_series(series), m_pending(session::Working().*series.counter)
{
}

QString SeriesNumbering::CounterStatement()
{
    m_pending += 1;
    using W = session::WorkingValues;
    const W& w = session::Working();
    const auto stored = [&](double W::* counter) { return counter == m_series.counter ? m_pending : w.*counter; };
    return TerminalCounterStatement(stored(&W::ORNumber), stored(&W::ORNumberV), stored(&W::ManualORNumber),
                                    stored(&W::PRNumber));
}

QString SeriesNumbering::NextReceiptNumber(const TakenNumberNotice& announce)
{
    return m_series(m_pending).FindNextFree(LookUpStoredReceipt, announce);
}

void SeriesNumbering::Commit()
{
    session::Working().*m_series.counter = m_pending;
}

} // namespace payment
