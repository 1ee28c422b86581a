/*
 * Picks a company line's transaction code and empties both kept values together.
 */
#include "PayorFound.h"

namespace payment {

QString PayorFound::CompanyLineCode() const
{
    return m_companyClass == "Q" ? "PB" : "CP";
}

void PayorFound::Clear()
{
    m_companyClass.clear();
    m_payorBoxSlip.clear();
}

} // namespace payment
