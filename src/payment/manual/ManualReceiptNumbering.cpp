/*
 * Counts on a private copy of the manual counter; the shared working values change only in Commit.
 */
#include "ManualReceiptNumbering.h"

#include "ManualEntryData.h"

#include "payment/save/TerminalCounters.h"

#include "session/WorkingValues.h"

namespace payment::manual {

ManualReceiptNumbering::ManualReceiptNumbering() : m_manualORNumber(session::Working().ManualORNumber) {}

QString ManualReceiptNumbering::CounterStatement()
{
    // Each call moves the counter: with 41 pending the statement stores 42, a second call 43, so
    // call it once per receipt.
    m_manualORNumber += 1;
    const session::WorkingValues& w = session::Working();
    return TerminalCounterStatement(w.ORNumber, w.ORNumberV, m_manualORNumber, w.PRNumber);
}

QString ManualReceiptNumbering::NextReceiptNumber(const TakenNumberNotice& announce)
{
    return ManualSeries(m_manualORNumber).FindNextFree(LookUpStoredReceipt, announce);
}

void ManualReceiptNumbering::Commit()
{
    session::Working().ManualORNumber = m_manualORNumber;
}

} // namespace payment::manual
