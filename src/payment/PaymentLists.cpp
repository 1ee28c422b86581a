/*
 * Reads two pick lists from the build database, each with one query and one forward pass over its
 * rows; a query without rows gives an empty list.
 */
#include "PaymentLists.h"

namespace payment {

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

// The choice changes only the where clause, so ActiveOnly gives a part of what Every gives, in the
// same CardID order.
QStringList LoadCardNames(db::Connection& connection, CardChoice choice)
{
    QStringList cards;
    db::Recordset rs = connection.OpenRecordset(choice == CardChoice::ActiveOnly
                                                    ? "select * from BUILD_FILE..tbCoCard where Status = 'A' order by CardID"
                                                    : "select * from BUILD_FILE..tbCoCard order by CardID");
    for (; !rs.Eof(); rs.MoveNext()) cards << rs.Fields("Card").Text();
    return cards;
}

} // namespace payment
