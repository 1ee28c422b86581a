/*
 * Copies one row of the receipt search into the members, taking the receipt number from RefNum and
 * its date from TransDate.
 */
#include "lookups/clsOR.h"

namespace lookups {

void clsOR::Fill(const db::Recordset& row)
{
    m_ORNum = row.Fields("RefNum").Text();
    m_Doctor = row.Fields("DoctorName").Text();
    m_IDNum = row.Fields("IDNum").Text();
    m_Amount = row.Fields("Amount").Number();
    m_DoctorID = row.Fields("DoctorID").Text();
    m_DateIssue = row.Fields("TransDate").Text();
    m_WTaxYN = row.Fields("WTaxYN").Boolean();
}

} // namespace lookups
