/*
 * Reads a box's text three ways at once: blank or not, money to the centavo, and plain number.
 */
#include "TypedAmount.h"

#include "payment/entry/LineAmounts.h"

#include "services/Module1.h"

namespace payment {

TypedAmount TypedAmount::Of(const QString& text)
{
    TypedAmount amount;
    amount.m_blank = text.trimmed().isEmpty();
    amount.m_money = ReadMoney(text);
    amount.m_number = services::ToDouble(text);
    return amount;
}

} // namespace payment
