/*
 * Builds the SQL inserts that fill a test server before a refund is tried. Two helpers write the
 * rows of a single item, one its line on the receipt with the money, the other its assessment and
 * request with the quantity, and refundRows joins them to the receipt headers, stock cards and
 * lookup rows. An item is thus spread over several tables that only the receipt number, item code
 * and assessment key tie together, so a change to one row usually needs the same change in the
 * others and in the totals the tests expect.
 */
#pragma once
// The receipts of the per-item refund's tests, with and without its window.

#include <QString>
#include <QStringList>

#include <tuple>

namespace itemrefundtest {

// The arguments go into the statement as they stand: gross, discount and net are unquoted and must
// be numbers, and an apostrophe in a text must already be doubled by the caller.
inline QString slipLine(const QString& receipt, const QString& slip, const QString& revenue, const QString& item,
                 const QString& gross, const QString& code, const QString& discount, const QString& net,
                 const QString& idNum, const QString& name)
{
    // The revenue code also serves as SourceID and TransactionType, so no line from here counts as
    // a 'REFUND' line. RefNo is "REF-" plus the slip, CS-100 giving REF-CS-100, which the posting
    // test builds again as the item's reference code.
    return "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, "
           "DiscountAmount, NetAmount, RefNo, UserID, Particulars, DrCr, IDNum, SourceID, TransDate, TransactionType) "
           "VALUES ('" + receipt + "', '" + slip + "', '" + revenue + "', '" + item + "', " + gross + ", '" + code
           + "', " + discount + ", " + net + ", 'REF-" + slip + "', 'C01', '" + name + "', 'CR', '" + idNum + "', '"
           + revenue + "', '03/12/2026 09:05', '" + revenue + "')";
}

// An item paid by the receipt: its assessment (LineID `id`) and request.
inline QStringList paidItem(const QString& id, const QString& receipt, const QString& revenue, const QString& item,
                     const QString& quantity)
{
    // The id links the two rows: a bare number as LineID in the first, quoted text as AssessID in
    // the second. Status 'P' with the receipt's number is what the posting test counts as paid.
    return {"INSERT INTO billing..tbCashAssessment (LineID, RefNum, RevenueID, ItemID, Quantity, Status, ReceiptNum) "
            "VALUES (" + id + ", 'AS-" + id + "', '" + revenue + "', '" + item + "', " + quantity + ", 'P', '" + receipt
                + "')",
            "INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, ItemID, Quantity, AssessID, SourceID, "
            "RequestDocID) VALUES ('" + revenue + "', '" + receipt + "', '" + item + "', " + quantity + ", '" + id
                + "', '" + revenue + "', 'DR9')"};
}

// OR0000210I: a patient's receipt of the day, a discounted pharmacy item on
// the stock card (CS-100) and two laboratory tests of one slip (CS-200);
// OR0000211I: a walk-in's, a pharmacy item discounted without a discount
// type (CS-300) and a free test (CS-400); OR0000212I of another cashier;
// OR0000213I of the day before; OR0000214I: a patient's assessment AS-9 of
// two tests paid on one line naming no item, as the save stores it.
inline QStringList refundRows()
{
    // A header's Amount is the sum of its lines' net, not gross: 45 + 150 + 200 = 395 for
    // OR0000210I, and 150 - 12.5 = 137.5 plus a free line for OR0000211I.
    QStringList rows = {
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) VALUES ('C01', 'MARIA', "
        "'LOPEZ', 'SANTOS')",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID) VALUES ('PH', 'PHARMACY', 'PH1')",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID) VALUES ('LB', 'LABORATORY', '')",
        "INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('PH', 'PH')",
        "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, "
        "PaymentFrom, PrincipalOR, Status) VALUES ('OR0000210I', '03/12/2026 09:05', '03/12/2026', 395, 395, 'C01', "
        "'260001', 'O''NEIL, JUAN', '0000200', '')",
        slipLine("OR0000210I", "CS-100", "PH", "PH0002", "50", "SC", "5", "45", "260001", "AMOXICILLIN"),
        slipLine("OR0000210I", "CS-200", "LB", "LB001", "150", "", "0", "150", "260001", "CBC"),
        slipLine("OR0000210I", "CS-200", "LB", "LB002", "200", "", "0", "200", "260001", "URINALYSIS"),
        "INSERT INTO INVENTORY..tbStockCard (LocationCode, ItemID, RefNum, Quantity, Amount) VALUES ('PH', 'PH0002', "
        "'OR0000210I', 3, 45)",
        "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CardAmount, UserID, IDNum, "
        "PaymentFrom, Status) VALUES ('OR0000211I', '03/12/2026 10:00', '03/12/2026', 137.5, 137.5, 'C01', 'CASH', "
        "'REYES, ANA', '')",
        slipLine("OR0000211I", "CS-300", "PH", "PH0001", "150", "", "12.5", "137.5", "CASH", "PARACETAMOL"),
        slipLine("OR0000211I", "CS-400", "LB", "LB003", "0", "", "0", "0", "CASH", "FREE TEST"),
        "INSERT INTO INVENTORY..tbStockCard (LocationCode, ItemID, RefNum, Quantity, Amount) VALUES ('PH', 'PH0001', "
        "'OR0000211I', 2, 137.5)",
        "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES ('OR0000212I', "
        "'03/12/2026', 10, 'C02', '')",
        "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES ('OR0000213I', "
        "'03/11/2026', 10, 'C01', '')",
    };
    // With revenue and item empty, the line carries just the assessment number in place of a slip,
    // and the total 370.
    rows << "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, "
            "PaymentFrom, Status) VALUES ('OR0000214I', '03/12/2026 11:00', '03/12/2026', 370, 370, 'C01', '260001', "
            "'NAVARRO, PEDRO', '')"
         << slipLine("OR0000214I", "AS-9", "", "", "370", "", "0", "370", "260001", "CBC AS-9");
    // Both tests share the assessment AS-9, where paidItem would give each its own. Their prices
    // stand on the request rows, gross and net alike, since the single receipt line cannot tell
    // 250 from 120.
    for (const auto& [id, item, gross] : {std::tuple{"6", "LB001", "250"}, std::tuple{"7", "LB002", "120"}})
        rows << QString("INSERT INTO billing..tbCashAssessment (LineID, RefNum, RevenueID, ItemID, Quantity, Status, "
                        "ReceiptNum) VALUES (%1, 'AS-9', 'LB', '%2', 1, 'P', 'OR0000214I')").arg(id, item)
             << QString("INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, ItemID, Quantity, AssessID, "
                        "SourceID, Amount, NetAmount) VALUES ('LB', 'OR0000214I', '%1', 1, '%2', 'LB', %3, %3)")
                    .arg(item, id, gross);
    // Keys 1 to 3 are the ones the posting test asks for by number, and 6 and 7 are taken above,
    // so a new item needs an unused key. The pharmacy quantities 3 and 2 match the stock card
    // rows.
    rows << paidItem("1", "OR0000210I", "PH", "PH0002", "3") << paidItem("2", "OR0000210I", "LB", "LB001", "1")
         << paidItem("3", "OR0000210I", "LB", "LB002", "1") << paidItem("4", "OR0000211I", "PH", "PH0001", "2")
         << paidItem("5", "OR0000211I", "LB", "LB003", "1");
    // A test of a thousand and more.
    rows << "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, "
            "PaymentFrom, Status) VALUES ('OR0000215I', '03/12/2026 11:30', '03/12/2026', 1500, 1500, 'C01', '260001', "
            "'DELA CRUZ, JUAN', '')"
         << slipLine("OR0000215I", "CS-500", "LB", "LB004", "1500", "", "0", "1500", "260001", "CT SCAN")
         << paidItem("8", "OR0000215I", "LB", "LB004", "1");
    return rows;
}

} // namespace itemrefundtest
