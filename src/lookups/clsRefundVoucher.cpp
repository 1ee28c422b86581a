/*
 * Copies a voucher row into the members and can test whether a voucher number is stored.
 */
#include "lookups/clsRefundVoucher.h"

#include "services/SqlValues.h"

namespace lookups {

void clsRefundVoucher::Fill(const db::Recordset& row)
{
    m_VoucherNum = row.Fields("VoucherNum").Text();
    m_Doctor = row.Fields("DoctorName").Text();
    m_IDNum = row.Fields("IDNum").Text();
    // Amounts and rates are kept as double, not db::Currency, so sums of them can carry binary
    // rounding.
    m_RefundAmount = row.Fields("RefundAmount").Number();
    m_AccountNum = row.Fields("AccountNum").Text();
    m_WTaxAmount = row.Fields("WTaxAmount").Number();
    m_WTaxRate = row.Fields("WTaxRate").Number();
    m_VatRate = row.Fields("VatRate").Number();
    m_DoctorID = row.Fields("DoctorID").Text();
    m_DateIssue = row.Fields("IssuedDate").Text();
}

bool clsRefundVoucher::VoucherExists(const QString& number) const
{
    // A freshly opened result that is already at its end has no row, hence no such voucher.
    return !OpenLookup("select * from Billing..tbBillRefundVoucher where VoucherNum = " + services::sql::Text(number))
                .Eof();
}

} // namespace lookups
