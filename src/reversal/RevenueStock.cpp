/*
 * Keeps each revenue code's stock location and stock-card code in m_stock, so that once a code is
 * stored, Of answers without the two service look-ups.
 */
#include "RevenueStock.h"

#include "services/LinePostings.h"
#include "services/Module1.h"

namespace reversal {

const RevenueStock::Stock& RevenueStock::Of(const QString& revenueCode)
{
    auto it = m_stock.find(revenueCode);
    if (it == m_stock.end())
        it = m_stock
                 .emplace(revenueCode, Stock{services::GetRevenueLocation(revenueCode),
                                             services::StockCard::GetStockCardRevenueID(revenueCode)})
                 .first;
    return it->second;
}

} // namespace reversal
