/*
 * Keeps a private copy of the PR counter that only Commit writes back. CounterStatement moves the
 * copy before using it: 41 is stored as 42, and a second call would store 43, so it belongs once
 * to each receipt.
 */
#include "TemporaryReceiptNumbering.h"

#include "TemporaryEntryData.h"

#include "payment/save/TerminalCounters.h"

#include "session/WorkingValues.h"

namespace payment::temporary {

TemporaryReceiptNumbering::TemporaryReceiptNumbering() : m_prNumber(session::Working().PRNumber) {}

QString TemporaryReceiptNumbering::CounterStatement()
{
    m_prNumber += 1;
    const session::WorkingValues& w = session::Working();
    return TerminalCounterStatement(w.ORNumber, w.ORNumberV, w.ManualORNumber, m_prNumber);
}

QString TemporaryReceiptNumbering::NextReceiptNumber(const std::function<void(const QString&)>& announce)
{
    return TemporarySeries(m_prNumber).FindNextFree(LookUpStoredReceipt, announce);
}

void TemporaryReceiptNumbering::Commit()
{
    session::Working().PRNumber = m_prNumber;
}

} // namespace payment::temporary
