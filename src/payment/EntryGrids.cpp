/*
 * Lays out the entry's grids and maps the current line to its slip-grid row.
 */
#include "EntryGrids.h"

#include "payment/entry/PaymentGrids.h"

namespace payment {

void EntryGrids::InitSlips(const std::vector<GridColumn>& columns)
{
    m_currentLine = 1;
    InitSlipGrid(m_slips, columns);
}

void EntryGrids::InitItems(bool wide)
{
    InitItemGrid(m_items, wide);
    m_currentLine = 1;
}

int EntryGrids::SlipRowOfLine(bool cashItemMode) const
{
    if (cashItemMode) return m_currentLine == 1 ? 1 : 0;
    return m_currentLine >= 1 && m_currentLine < m_slips.Rows() ? m_currentLine : 0;
}

bool EntryGrids::HoldPayment(const QString& payor) const
{
    return HoldsPayment(payor, m_slips, m_trList);
}

} // namespace payment
