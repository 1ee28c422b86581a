/*
 * Writes the text of the two stored procedure calls for one returned line and sends nothing. Each
 * builder lists its values in the order the procedure takes them, so position alone tells the
 * server what a value is. The posting fills the value structs beforehand, and equal structs give
 * equal text.
 */
#include "MemoCalls.h"

#include "services/SqlValues.h"

#include <QStringList>

namespace creditmemo {

namespace sql = services::sql;

QString BuildPharmaCardReturnSQL(const PharmaCardReturnValues& v)
{
    // Value 6 is the amount before discount: a net of 450 with a discount of 50 sends 500, 50 and
    // 450 as values 6 to 8.
    const QStringList values = {
        sql::Text(QString()),
        sql::Text(v.itemID),
        sql::Text(v.receipt),
        sql::Number(v.quantity),
        sql::Text(QString()),            // 5
        sql::Number(v.net + v.discount),
        sql::Number(v.discount),
        sql::Number(v.net),
        QStringLiteral("0"),
        sql::Text(QStringLiteral("CM")),  // 10: a refund voucher's too
        sql::Text(v.memoNumber),
    };
    return QStringLiteral("Billing..spCash_SaveTotbPharmaCardStockcard ") + sql::Join(values, {});
}

QString BuildMemoLineSQL(const MemoLineCallValues& v)
{
    QStringList values = {
        sql::Text(v.revenueID),                 // 1
        sql::Text(v.memoNumber),
        sql::Text(v.idNum),
        sql::Text(v.hospnum),
        sql::Quoted(sql::Number(v.net)),        // 5
        sql::Text(v.user),
        sql::Text(v.drCr),
        sql::Text(v.transType),
        sql::Text(v.arCode),
        sql::Text(v.roomID),                    // 10
        sql::Text(v.discRevenue),
        sql::Text(v.reportDate),
        sql::Text(v.pxType),
        sql::Text(v.itemID),
        sql::Text(v.docID),                     // 15
        sql::Text(v.chargeSlip),
        sql::Quoted(sql::Number(v.taxWithheld)),
        sql::Text(v.pfTaken),
        sql::Number(v.vat),
        sql::Text(v.accountNum),                // 20
        sql::Text(v.cashIDNum),
        sql::Text(QString()),
        sql::Number(v.quantity),
        sql::Text(v.collectionDate),
        sql::Text(v.programShift),              // 25
        sql::Text(v.receipt),
    };
    // These two must stay last and go together, making 28 values instead of 26.
    if (v.onDuty) values << sql::Text(v.onDuty->cashierID) << sql::Text(v.onDuty->shiftNumber);
    const QString database = v.lowerCaseDatabase ? QStringLiteral("billing") : QStringLiteral("Billing");
    // The positions given to Join count from 0, so 13 stands for value 14 and 21 for value 22.
    return database + QStringLiteral("..spCash_ProcessCMAdvise ") + sql::Join(values, {13, 14, 15, 20, 21});
}

} // namespace creditmemo
