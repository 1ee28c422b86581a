#pragma once
// An item-grid row of a loaded assessment as the save tests write one.

#include "payment/entry/PaymentGrids.h"

#include <QString>

#include <utility>
#include <vector>

namespace savetest {

// Department code, item code, quantity, amount, its share of the line's
// discount, assessment item ID, stock location (a stock item when not
// empty), and the slip it belongs to.
inline std::vector<std::pair<int, QString>> AssessedItem(const QString& revenue, const QString& code,
                                                         const QString& quantity, const QString& gross,
                                                         const QString& discount, const QString& assessID,
                                                         const QString& location, const QString& slip)
{
    using namespace payment;
    return {{ItemCol::DeptCode, revenue},         {ItemCol::ItemCode, code},
            {ItemCol::Description, code + " ITEM"}, {ItemCol::Quantity, quantity},
            {ItemCol::GrossAmount, gross},        {ItemCol::Discount, discount},
            {ItemCol::LedgerGroup, "R"},          {ItemCol::AssessLineID, assessID},
            {ItemCol::Department, revenue},       {ItemCol::RequestDocID, "D001"},
            {ItemCol::HasLocation, location.isEmpty() ? "0" : "1"}, {ItemCol::Location, location},
            {ItemCol::HospNum, "H000103"},        {ItemCol::AssessIDNum, "CASH"},
            {ItemCol::AssessUser, "1001"},        {ItemCol::SlipRef, slip}};
}

} // namespace savetest
