#pragma once
// Where each revenue code keeps its goods, for the postings that give goods
// back to stock.

#include <QString>

#include <map>

namespace reversal {

// Each revenue code's stock location (empty for none) and stock-card revenue
// code, looked up on the program's connection once per code: a posting looks
// up the codes its window lists before its transaction opens, and one its
// transaction meets besides when it meets it.
class RevenueStock
{
public:
    struct Stock
    {
        QString location, revenue;
    };
    const Stock& Of(const QString& revenueCode);

private:
    std::map<QString, Stock> m_stock;
};

} // namespace reversal
