/*
 * Runs queries on the connection passed in and copies the fields wanted out of the rows. The two
 * lists walk the result to its end, so no rows give an empty list, while CheckPatient uses the
 * first row alone.
 */
#include "EntryLists.h"

#include "platform/text/SqlText.h"

namespace payment::cash {

VatRevenueList VatRevenueList::Load(db::Connection& connection)
{
    QStringList codes;
    db::Recordset rs = connection.OpenRecordset("SELECT * from build_File..tbcorevenuecode where vat = 1 and cashieractive = 'Y' ");
    for (; !rs.Eof(); rs.MoveNext()) codes << rs.Fields("RevenueID").Text();
    return VatRevenueList(codes);
}

bool VatRevenueList::Occurs(const QString& code) const
{
    // The empty test is needed because QString::contains finds an empty string in any text.
    return !code.isEmpty() && Text().contains(code, Qt::CaseSensitive);
}

QStringList LoadBankNames(db::Connection& connection)
{
    QStringList banks;
    db::Recordset rs = connection.OpenRecordset("select * from build_file..tbcobank");
    for (; !rs.Eof(); rs.MoveNext()) banks << rs.Fields("Description").Text();
    return banks;
}

std::optional<CheckedPatient> CheckPatient(db::Connection& connection, const QString& admissionNumber)
{
    db::Recordset rs = connection.OpenRecordset("Billing..spCash_CheckPatient '" + text::SqlSafe(admissionNumber) + "'");
    if (rs.Eof()) return std::nullopt;
    return CheckedPatient{rs.Fields("IDNum").Text(), rs.Fields("PxName").Text(), rs.Fields("AccountNum").Text()};
}

} // namespace payment::cash
