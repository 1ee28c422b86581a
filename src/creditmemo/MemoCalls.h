#pragma once
// The SQL text of a credit memo's two calls for one returned line: the
// pharmacy card's return of a stock item and the memo line.  Each is built
// from named values by one builder, as the save's calls are; the builders
// only return text, and read nothing of the running session: the posting
// names every value.  The text is the contract with the server, so its every
// character (the separators, each value's quoting and number form) is fixed
// here.

#include "platform/db/Currency.h"

#include <QString>

#include <optional>

namespace creditmemo {

// Billing..spCash_SaveTotbPharmaCardStockcard of kind 'CM': a stock item's
// goods back on the pharmacy's own card, 11 values.  The amounts are what
// comes back, each as the card counts it (positive).
struct PharmaCardReturnValues {
    QString itemID {};             // 2
    QString receipt {};            // 3
    double quantity = 0;           // 4, bare
    db::Currency net {};           // 8, bare; 6 is net + discount
    db::Currency discount {};      // 7, bare
    QString memoNumber {};         // 11
};
QString BuildPharmaCardReturnSQL(const PharmaCardReturnValues& v);

// The cashier on duty and the memo's shift, which end a memo line of the
// refund screen (values 27 and 28).
struct CashierOnDuty {
    QString cashierID {};
    QString shiftNumber {};
};

// Billing..spCash_ProcessCMAdvise: one line of a memo, 28 values, or 26 on
// the deposit screen (no cashier on duty).  Every value stands in
// apostrophes but 19 and 23; values 14, 15, 16, 21 and 22 follow their comma
// without a blank.  Value 22 goes empty: nothing fills it.
struct MemoLineCallValues {
    bool lowerCaseDatabase = false;  // "billing.." instead of "Billing.."
    QString revenueID {};            // 1
    QString memoNumber {};           // 2
    QString idNum {};                // 3
    QString hospnum {};              // 4
    db::Currency net {};             // 5, the plain number
    QString user {};                 // 6
    QString drCr {};                 // 7
    QString transType {};            // 8
    QString arCode {};               // 9
    QString roomID {};               // 10
    QString discRevenue {};          // 11
    QString reportDate {};           // 12, as written
    QString pxType {};               // 13
    QString itemID {};               // 14
    QString docID {};                // 15
    QString chargeSlip {};           // 16
    db::Currency taxWithheld {};     // 17, the plain number
    QString pfTaken {};              // 18
    db::Currency vat {};             // 19, bare
    QString accountNum {};           // 20
    QString cashIDNum {};            // 21
    double quantity = 0;             // 23, bare
    QString collectionDate {};       // 24, as written
    QString programShift {};         // 25
    QString receipt {};              // 26
    std::optional<CashierOnDuty> onDuty {};  // 27 and 28
};
QString BuildMemoLineSQL(const MemoLineCallValues& v);

} // namespace creditmemo
