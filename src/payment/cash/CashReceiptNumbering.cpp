#include "CashReceiptNumbering.h"

#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "payment/save/TerminalCounters.h"

namespace payment::cash {

namespace {

bool vatSeries(bool vatChosen) { return session::Working().SeparateVATOR && vatChosen; }

} // namespace

ReceiptSeries NonVatSeries()
{
    return ReceiptSeries("OR", "00000#", session::Working().ORNumber, session::Working().ORSuffix);
}

ReceiptSeries VatSeries()
{
    return ReceiptSeries("OR", "00000#", session::Working().ORNumberV, session::Working().SuffixV);
}

QString FindNextReceiptNumber(bool vatChosen, const TakenNumberNotice& notice)
{
    return FindNextFreeNumber(vatSeries(vatChosen) ? VatSeries() : NonVatSeries(), notice);
}

CashReceiptNumbering::CashReceiptNumbering(bool vatChosen, bool nonVatChosen)
    : m_vatChosen(vatChosen), m_nonVatChosen(nonVatChosen),
      m_orNumber(session::Working().ORNumber), m_orNumberV(session::Working().ORNumberV)
{
}

QString CashReceiptNumbering::CounterStatement()
{
    const session::WorkingValues& w = session::Working();
    if (w.SeparateVATOR && !m_nonVatChosen) m_orNumberV += 1;
    else m_orNumber += 1;
    return TerminalCounterStatement(m_orNumber, m_orNumberV, w.ManualORNumber, w.PRNumber);
}

QString CashReceiptNumbering::NextReceiptNumber(const TakenNumberNotice& announce)
{
    const session::WorkingValues& w = session::Working();
    const bool vat = vatSeries(m_vatChosen);
    ReceiptSeries series("OR", "00000#", vat ? m_orNumberV : m_orNumber, vat ? w.SuffixV : w.ORSuffix);
    return series.FindNextFree(LookUpStoredReceipt, announce);
}

void CashReceiptNumbering::Commit()
{
    session::Working().ORNumber = m_orNumber;
    session::Working().ORNumberV = m_orNumberV;
}

} // namespace payment::cash
