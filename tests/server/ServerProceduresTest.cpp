// The server's procedures that no screen's test drives: the receipt
// header's cancellation through its two entry points, and the look-ups and
// report procedures, each called as the program or its report calls it on a
// small fixture whose answer is known.
#include "Raised.h"
#include "support/TestServer.h"

#include "platform/db/embedded/Procedures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using testsupport::TestServer;

namespace {

const QStringList kHeaders = {
    // an open receipt, one cancelled, one posted, one paid by card
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom, Status) VALUES "
    "('ORH1', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'ONE', ''), "
    "('ORH2', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'TWO', 'C'), "
    "('ORH3', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'THREE', 'P'), "
    "('ORH4', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'FOUR', '')",
    "INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, Payor, Status) "
    "VALUES ('ORH4', 'VISA', '03/12/2026 09:00:00', 100, '1001', 'FOUR', '')",
};

} // namespace

// One header procedure, the kind a value: each entry point marks the
// receipt (and its card payment) cancelled of its own kind, and refuses
// alike what cannot be cancelled.
TEST(ServerProcedures, TheReceiptHeadersEntryPointsMarkTheirKind)
{
    const struct {
        const char* call;
        long error;
        const char* receipt;      // after the call: Status|CancelKind|CancelledBy
        const char* card;         // the card payment of ORH4: Status|CancelKind
    } cases[] = {
        {"billing..spCash_CancelORHeader 'ORH1', 'U1'", 0, "C|C|U1", "|"},
        {"billing..spCash_AdjustORHeader 'ORH1', 'U2'", 0, "C|A|U2", "|"},
        {"billing..spCash_MarkORHeaderCancelled 'ORH1', 'U3', 'A'", 0, "C|A|U3", "|"},
        {"billing..spCash_AdjustORHeader 'ORH4', 'U1'", 0, "C|A|U1", "C|A"},
        {"billing..spCash_CancelORHeader 'ORH4', 'U1'", 0, "C|C|U1", "C|C"},
        {"billing..spCash_CancelORHeader 'NOSUCH', 'U1'", 50010, "", "|"},
        {"billing..spCash_AdjustORHeader 'ORH2', 'U1'", 50011, "C||", "|"},
        {"billing..spCash_CancelORHeader 'ORH3', 'U1'", 50011, "P||", "|"},
    };
    for (const auto& c : cases) {
        const TestServer server(kHeaders);
        EXPECT_EQ(raisedBy(*server.connect(), c.call).number, c.error) << c.call;
        const QString call = QString::fromUtf8(c.call);
        const QString receipt = call.section('\'', 1, 1);
        const QStringList rows = server.rows(
            "select Status, CancelKind, CancelledBy from billing..tbCashORMaster where RefNum = '" + receipt + "'",
            {"Status", "CancelKind", "CancelledBy"});
        EXPECT_EQ(rows.value(0), QString::fromUtf8(c.receipt)) << c.call;
        EXPECT_EQ(server.rows("select Status, CancelKind from billing..tbCashCardMaster where RefNum = 'ORH4'",
                              {"Status", "CancelKind"}),
                  QStringList{QString::fromUtf8(c.card)})
            << c.call;
        // No other receipt is touched.
        EXPECT_EQ(server.count("select RefNum from billing..tbCashORMaster where Status = 'C' and RefNum <> '"
                               + receipt + "' and RefNum <> 'ORH2'"),
                  0)
            << c.call;
    }
}

// The look-ups and report procedures, each case a call and the rows it
// answers (the named columns joined with "|").
TEST(ServerProcedures, LookUpsAndReportsAnswerWhatIsOnFile)
{
    QStringList fixture = kHeaders;
    fixture << "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, DoctorCode, WRate) "
               "VALUES ('D9', 'SANTOS', 'ANA', 'UB9', 12)"
            << "INSERT INTO billing..tbCashPharmaDiscount (IDNum, Amount) VALUES ('O1', 35.5)"
            << "INSERT INTO BUILD_FILE..tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) "
               "VALUES ('CA', 'CASH ASSESSMENT', '1010', 'LB', 0), ('CI', 'IN-PATIENT PAYMENT', '1020', 'PP', 0)"
            << "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('10', 'MASTERCARD', 'A'), "
               "('9', 'VISA', 'I')"
            << "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, LGRP, "
               "CashierActive) VALUES ('SC', 'SENIOR DISCOUNT', '4010', 'DS', 'N', 'D', 'Y'), "
               "('LB', 'LABORATORY', '4100', 'ANC', 'Y', '', 'y'), ('XR', 'X-RAY', '4200', 'ANC', 'Y', '', 'N')"
            << "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) "
               "VALUES ('H1', 'DOE', 'JANE', 'M')"
            << "INSERT INTO patient_Data..tbOutPatient (IDNum, HospNum, AccountNum) VALUES ('O1', 'H1', 'A1')"
            // a day's checks, one of a cancelled receipt; temporary receipts
            // open, posted and cancelled
            << "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CheckAmount, CheckNum, "
               "Bank, UserID, Shift, PaymentFrom, Status, AppliedOR) VALUES "
               "('OR00101', '03/12/2026 09:00:00', '03/12/2026', 500, 500, 'K1', 'BPI', '1001', '1', 'CHECK ONE', '', NULL), "
               "('OR00102', '03/12/2026 09:00:00', '03/12/2026', 300, 300, 'K2', 'BDO', '1002', '2', 'CHECK TWO', 'C', "
               "NULL), "
               "('OR00103', '03/13/2026 09:00:00', '03/13/2026', 700, 700, 'K3', 'BPI', '1001', '1', 'NEXT DAY', '', NULL), "
               "('PRT1', '03/12/2026 09:00:00', '03/12/2026', 90, 0, NULL, NULL, '1001', '1', 'PR ONE', '', NULL), "
               "('PRT2', '03/12/2026 09:00:00', '03/12/2026', 80, 0, NULL, NULL, '1001', '1', 'PR TWO', 'P', 'ORX'), "
               "('PRT3', '03/12/2026 09:00:00', '03/12/2026', 70, 0, NULL, NULL, '1001', '1', 'PR THREE', 'C', NULL)"
            // a voucher batch, a memo signed by the cashier on duty and one by
            // its user, a day's assessments
            << "INSERT INTO billing..tbRefundVoucher (VoucherNum, DoctorID, BatchNo, RefundAmount) VALUES "
               "('RV2', 'D9', 'B1', 100), ('RV1', 'D8', 'B1', 50), ('RV3', 'D9', 'B2', 70)"
            << "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName) VALUES ('1001', 'ANA', 'CRUZ'), "
               "('2002', 'BEN', 'LIM')"
            << "INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, RevenueID, ItemID, Description, Quantity, "
               "Amount, UserID, CashIDNum) VALUES ('CM1', 'OR00101', 'PH', '', 'TABLETS', 2, 40, '2002', '1001'), "
               "('CM2', 'OR00101', 'PH', 'PH1', 'TABLETS', 1, 20, '2002', NULL)"
            << "INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, RevenueID, ItemID, Quantity, "
               "Amount, Status, ReceiptNum) VALUES ('AS1', '03/12/2026 08:00:00', 'ONE', 'LB', 'LB001', 1, 250, 'P', "
               "'OR00101'), ('AS2', '03/12/2026 08:30:00', 'TWO', 'LB', 'LB002', 1, 120, '', NULL), "
               "('AS3', '03/13/2026 08:00:00', 'THREE', 'LB', 'LB003', 1, 180, 'P', 'OR00102')";
    const TestServer server(fixture);
    const struct {
        const char* call;
        QStringList columns;
        QStringList rows;
    } cases[] = {
        {"billing..spCash_CardHeader 'ORH4'", {"Status", "PaymentFrom", "Card"}, {"|FOUR|VISA"}},
        {"billing..spCash_CardHeader 'ORH1'", {"Status"}, {}},
        {"billing..spCash_GetDoctorsDefaultWithheld 'UB9'", {"Withheld"}, {"12"}},
        {"billing..spCash_GetDoctorsDefaultWithheld 'D9'", {"Withheld"}, {"12"}},
        {"billing..spCash_GetDoctorsDefaultWithheld 'NOSUCH'", {"Withheld"}, {}},
        {"Billing..spCash_GetPharmaDiscount 'O1'", {"Amount"}, {"35.5"}},
        {"Billing..spCash_GetPharmaDiscount 'O2'", {"Amount"}, {}},
        {"Billing..spCash_CheckPatient 'O1'", {"IDNum", "PxName", "AccountNum"}, {"O1|DOE, JANE M|A1"}},
        {"Billing..spCash_CheckPatient 'O2'", {"IDNum"}, {}},
        // the pick lists' modes: '0' the list, '1' the code, '2' the count
        {"billing..spCash_SearchAccountCodes '0', 'CASH'", {"PaymentID", "AccountCode"}, {"CA|1010"}},
        {"billing..spCash_SearchAccountCodes '1', 'CI'", {"PaymentDesc"}, {"IN-PATIENT PAYMENT"}},
        {"billing..spCash_SearchAccountCodes '2', ''", {"RecCount"}, {"2"}},
        // one search of the revenue codes (spCash_SearchRevenueCodes), the class a value
        {"billing..spCash_SearchDiscountCodes '0', ''", {"RevenueID"}, {"SC"}},
        {"billing..spCash_SearchRevenueOtherCharges '0', ''", {"RevenueID"}, {"LB"}},  // active, not a discount
        {"billing..spCash_SearchRevenueOtherCharges '2', 'X'", {"RecCount"}, {"0"}},
        {"Billing..sp_Billing_LoadCard", {"CardID", "CardName", "Active"}, {"9|VISA|0", "10|MASTERCARD|1"}},
        // a number still to be used or an open receipt's, never a closed one's
        {"billing..spcashcheckrefnum 'ORH1'", {"RefNum"}, {"ORH1"}},
        {"billing..spcashcheckrefnum 'NEW1'", {"RefNum"}, {"NEW1"}},
        {"billing..spcashcheckrefnum 'ORH2'", {"RefNum"}, {}},
        {"billing..spcashcheckrefnum 'ORH3'", {"RefNum"}, {}},
        // a cancelled receipt's check is listed, marked, and counts nothing
        {"BILLING..spReport_DailyChecks '03/12/2026', '', ''", {"RefNum", "Mark", "Amount"},
         {"OR00101||500", "OR00102|CANCELLED|0"}},
        {"BILLING..spReport_DailyChecks '03/12/2026', '1002', ''", {"RefNum"}, {"OR00102"}},
        {"BILLING..spReport_ChecksOfPeriod '03/12/2026', '03/13/2026', ''", {"RefNum", "Amount"},
         {"OR00101|500", "OR00102|0", "OR00103|700"}},
        {"BILLING..spReport_TemporaryReceipts '03/12/2026', '03/12/2026', ''", {"RefNum"}, {"PRT1"}},
        {"BILLING..spReport_TemporaryReceipts '03/12/2026', '03/12/2026', 'P'", {"RefNum", "AppliedOR"}, {"PRT2|ORX"}},
        // the receipts issued up to a time of the day, as the daily receipts give them
        {"BILLING..spReport_ReceiptsIssued '03/12/2026', '03/12/2026 23:59:59.99', ''", {"RefNum", "SavedAt", "Mark"},
         {"OR00101|09:00|", "ORH1|09:00|", "ORH2|09:00|CANCELLED", "ORH3|09:00|", "ORH4|09:00|",
          "OR00102|09:00|CANCELLED"}},
        {"BILLING..spReport_ReceiptsIssued '03/12/2026', '03/12/2026 08:59:59', ''", {"RefNum"}, {}},
        {"BILLING..spReport_ReceiptsIssued '03/12/2026', '03/13/2026 23:59:59.99', '1002'", {"RefNum"}, {"OR00102"}},
        // the receipts paid by check, the cancelled one left out
        {"BILLING..spReport_Receipts '03/12/2026', '03/13/2026', '', '', 'CHECK', ''", {"RefNum"},
         {"OR00101", "OR00103"}},
        // a number range in any width
        {"BILLING..spReport_ReceiptsByORRange '', '', 'OR101', 'OR102', '', ''", {"RefNum", "Mark"},
         {"OR00101|", "OR00102|CANCELLED"}},
        // a batch's vouchers by doctor: a doctor not on file by his code
        {"BILLING..spReport_RefundVoucherBatch 'B1'", {"VoucherNum", "DoctorName"}, {"RV1|D8", "RV2|DR. SANTOS, ANA"}},
        // a memo's lines, the kind named, signed by the cashier on duty else its user
        {"Billing..spCash_CreditMemoPrint 'CM1', 2", {"MemoKind", "ItemID", "CashierName"},
         {"AGAINST OFFICIAL RECEIPT|PH|ANA CRUZ"}},
        {"Billing..spCash_CreditMemoPrint 'CM2', 1", {"MemoKind", "ItemID", "CashierName"},
         {"ON CREDIT ADVICE|PH1|BEN LIM"}},
        // a day's assessments with their state, and a collector's
        {"BILLING..spReport_Assessments '03/12/2026', '', ''", {"RefNum", "State", "ReceiptNum"},
         {"AS1|PAID|OR00101", "AS2|PENDING|"}},
        {"BILLING..spReport_Assessments '03/12/2026', '03/13/2026', '1002'", {"RefNum"}, {"AS3"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(server.rows(c.call, c.columns), c.rows) << c.call;
    }
}

// One line's save (spCash_SaveReceiptLine), the edition a value: the UVAK
// edition's entry point stores its letter, the other none, and both store
// the line alike.
TEST(ServerProcedures, TheReceiptLinesEntryPointsStoreTheirEdition)
{
    const TestServer server(kHeaders);
    const QString values = "'ORH1', 'CS-1', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-1', '0001200', '1001', "
                           "'COMPLETE BLOOD COUNT', '', 'CR', 'ANC', 'Y', 'O1', 'LB', 0, 0, 0";
    server.exec("BILLING..spCash_SaveChargeSlips4 " + values + " ");
    server.exec("BILLING..spCash_SaveChargeSlips4_ZEL " + values + ", 'U'");
    EXPECT_EQ(server.rows("select RefNum, RevenueID, TransactionType, ItemID, NetAmount, IDNum, Edition "
                          "from billing..tbCashChargeSlips order by LineID",
                          {"RefNum", "RevenueID", "TransactionType", "ItemID", "NetAmount", "IDNum", "Edition"}),
              (QStringList{"ORH1|LB|LB|LB001|250|O1|", "ORH1|LB|LB|LB001|250|O1|U"}));
}

// The stock card of a receipt's sale and of its returns, row for row as the
// release before wrote it (its body kept in fixtures/): sales of one item on
// two slips and of another item, a movement of nothing, returns of part of a
// slip's row, of all of it by amount alone, of more than is out, of an item
// the receipt never sold, under the "AS" number, naming no slip (the rows
// of the line the slip belongs to), and with a quantity or an amount that
// is Null.  The same calls go to this body and to the one before, each on a
// server of its own.
TEST(ServerProcedures, TheStockCardOfASaleAndItsReturnsIsAsTheReleaseBeforeWroteIt)
{
    QFile before(QDir(CASHIER_SOURCE_DIR).filePath("tests/server/fixtures/SaveToStockCard.before.sql"));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    db::embedded::defineProcedure("billing", "spTest_SaveToStockCardBefore", QString::fromUtf8(before.readAll()));

    const QStringList lines = {
        "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, NetAmount) VALUES "
        "('OR1', 'S1', 'PH', '', 200, 200), ('OR1', 'S2', 'PH', '', 100, 100), ('OR1', '', 'CS', 'GAUZE', 30, 30)",
    };
    // item, receipt, quantity, amount, slip, discounted, discount
    const struct {
        const char* item;
        const char* receipt;
        const char* quantity;
        const char* amount;
        const char* slip;
        const char* flag;
        const char* discount;
    } calls[] = {
        {"PH0101", "OR1", "20", "200", "S1", "0", "0.00"},
        {"PH0101", "OR1", "10", "100", "S2", "1", "10.00"},
        {"GAUZE", "OR1", "3", "30", "", "0", "0.00"},
        {"PH0101", "OR1", "0", "0", "S1", "0", "0.00"},      // nothing moved: no row
        {"PH0101", "OR1", "-5", "-60", "S1", "0", "0.00"},   // priced apart from the sale
        {"PH0101", "OR1", "0", "-1", "S2", "0", "0.00"},     // all of the slip's row
        {"PH0101", "OR1", "-20", "-200", "S1", "0", "0.00"}, // more than is out
        {"PH0101", "OR1", "-1", "-10", "S1", "0", "0.00"},   // nothing left: no row
        {"AMOX500", "OR1", "-2", "-20", "", "0", "0.00"},    // never sold here: as given
        {"GAUZE", "AS1", "-1", "-10", "", "0", "0.00"},      // the patient's refund number
        {"PH0101", "OR2", "4", "40", "S3", "0", "0.00"},
        {"PH0101", "OR2", "-1", "-10", "", "0", "0.00"},     // no slip named
        {"PH0101", "OR2", "-3", "0", "S3", "0", "0.00"},     // back at no money
        {"GAUZE", "OR1", "-1", "0", "", "0", "0.00"},
        {"GAUZE", "OR1", nullptr, "30", "", "0", "0.00"},     // a quantity that is Null
        {"PH0101", "OR2", nullptr, "-10", "S3", "0", "0.00"},
        {"PH0101", "OR2", "2", nullptr, "S3", "0", "0.00"},   // an amount that is Null
        {"PH0101", "OR2", "0", nullptr, "S3", "0", "0.00"},
    };
    const QStringList columns = {"StockCardID", "LocationCode", "TransType", "Source", "ItemID", "TransDate",
                                 "RevenueID", "RefNum", "Quantity", "UnitCost", "Amount", "UserID",
                                 "DiscountCode", "DrCr", "LocationID", "PatientClass", "ChargeSlip", "Status",
                                 "Discounted", "DiscountAmount", "PostedBy", "SaleID"};
    const auto stockCard = [&](const QString& procedure) {
        const TestServer server(lines);
        const auto value = [](const char* v) { return v ? "'" + QString(v) + "'" : QString("NULL"); };
        for (const auto& c : calls)
            server.exec(QString("BILLING..%1 'PH','','CASH','%2','03/05/2024 02:07PM','PH','%3',%4,'0',%5,'U1','',"
                                "'SC','D','','21','','OPD','','%6','O','0','1','','0','%7','%8'")
                            .arg(procedure, c.item, c.receipt, value(c.quantity), value(c.amount), c.slip, c.flag,
                                 c.discount));
        return server.rows("select " + columns.join(", ") + " from INVENTORY..tbStockCard order by StockCardID",
                           columns);
    };
    const QStringList now = stockCard("spCash_SaveToStockCard");
    EXPECT_EQ(now, stockCard("spTest_SaveToStockCardBefore"));
    // The fixture meets every path: sales, returns of sale rows, and the
    // movements written as given.
    EXPECT_EQ(now.size(), 12) << now.join("\n").toStdString();
}

// A payment line goes to the in-patients' table for the patient type "I"
// however it is written, and to the out-patients' for any other, none or
// Null: each line stored once.
TEST(ServerProcedures, APaymentLineIsStoredOnceInItsPatientsTableWhateverTheCaseOfItsType)
{
    const TestServer server(QStringList{});
    const struct {
        const char* type;
        const char* receipt;
        bool inPatient;
    } cases[] = {{"'I'", "OR1", true}, {"'i'", "OR2", true}, {"'O'", "OR3", false},
                 {"'o'", "OR4", false}, {"''", "OR5", false}, {"NULL", "OR6", false}};
    for (const auto& c : cases)
        server.exec(QString("billing..spCash_SavePayment_Discount 'ANA', '', '', '30', 'C01', 'C', '', '', '', "
                            "'1-01-100', '03/12/2026', 'CASH', 'PY', '', %1, '%2', 'LB', 'AS7000',  0.00, '', "
                            "0.00, 'C', '', '2600123', 'N', 'N', '0', 'H000451', '',''")
                        .arg(c.type, c.receipt));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString where = QString(" where RefNum = '%1'").arg(c.receipt);
        EXPECT_EQ(server.count("select * from billing..tbBillDailyBill" + where), c.inPatient ? 1 : 0);
        EXPECT_EQ(server.count("select * from billing..tbBillOpDailyOut" + where), c.inPatient ? 0 : 1);
    }
}
