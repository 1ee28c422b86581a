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
    return !code.isEmpty() && Text().contains(code, Qt::CaseSensitive);
}

QStringList LoadDiscountClasses(db::Connection& connection)
{
    QStringList classes;
    db::Recordset rs = connection.OpenRecordset(
        "select * from build_File..tbcorevenuecode where lgrp = 'D' and cashieractive = 'Y' order by itemname");
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString entry = rs.Fields("RevenueID").Text() + "-" + rs.Fields("ItemName").Text();
        if (!entry.isEmpty()) classes << entry;
    }
    return classes;
}

QStringList LoadCardNames(db::Connection& connection)
{
    QStringList cards;
    db::Recordset rs = connection.OpenRecordset("select * from BUILD_FILE..tbCoCard where Status = 'A' order by CardID");
    for (; !rs.Eof(); rs.MoveNext()) cards << rs.Fields("Card").Text();
    return cards;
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
