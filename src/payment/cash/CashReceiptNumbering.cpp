#include "CashReceiptNumbering.h"

#include "session/WorkingValues.h"

namespace payment::cash {

namespace {

// The series a number is looked for in.
const WorkingSeries& numberedSeries(bool vatChosen)
{
    return session::Working().SeparateVATOR && vatChosen ? VatORSeries : NonVatORSeries;
}

} // namespace

ReceiptSeries NonVatSeries() { return NonVatORSeries(); }

ReceiptSeries VatSeries() { return VatORSeries(); }

QString FindNextReceiptNumber(bool vatChosen, const TakenNumberNotice& notice)
{
    return FindNextFreeNumber(numberedSeries(vatChosen)(), notice);
}

CashReceiptNumbering::CashReceiptNumbering(bool vatChosen, bool nonVatChosen)
    : m_vatChosen(vatChosen), m_nonVatChosen(nonVatChosen), m_counters{&NonVatORSeries, &VatORSeries}
{
}

QString CashReceiptNumbering::CounterStatement(const services::PostingContext& context)
{
    // The counter moved follows the non-VAT option, not the VAT one: a save
    // with neither chosen still moves the VAT counter.
    const bool vatCounter = session::Working().SeparateVATOR && !m_nonVatChosen;
    return m_counters.StatementMoving(vatCounter ? VatORSeries : NonVatORSeries, context);
}

QString CashReceiptNumbering::NextReceiptNumber(const TakenNumberNotice& announce)
{
    return m_counters.NextFree(numberedSeries(m_vatChosen), announce);
}

} // namespace payment::cash
