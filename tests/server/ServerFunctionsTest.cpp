// The server's scalar functions, called as the program and the bodies call
// them (billing.dbo.fn_X(...)) on the demo hospital with a receipt of known
// lines beside it: each function's rule as a table of cases.
#include "Raised.h"
#include "support/TestServer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using testsupport::TestServer;

namespace {

// ORT0001: a pharmacy item on two lines of one slip (9001, 9005), four of
// it sold by 9001's slip (stock row 90001) and one returned by the memo
// CMT01 for 25.00 against 9001; a laboratory test (9002) of which a refund
// (9004) gave back 100.00; a discount line naming no item (9003).
// ORT0002: cancelled.  ORT0003: its one line refunded whole.  ORT0004: one
// laboratory test on two slips' lines.
const QStringList kReceipts = {
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom, Status) "
    "VALUES ('ORT0001', '03/12/2026 09:00:00', '03/12/2026', 530, '1001', 'TESTER, ONE', '')",
    "INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountAmount, "
    "NetAmount, Particulars, FromCharge, TransactionType, HandbackID) VALUES "
    "(9001, 'ORT0001', 'CS-T-1', 'PH', 'PH0009', 100, 0, 100, 'TEST TABLET', '', 'PH', NULL), "
    "(9002, 'ORT0001', 'CS-T-2', 'LB', 'LB001', 250, 0, 250, 'COMPLETE BLOOD COUNT', '', 'LB', NULL), "
    "(9003, 'ORT0001', 'CS-T-3', 'DS', '', -20, 0, -20, 'DISCOUNT', '', 'DS', NULL), "
    "(9004, 'ORT0001', 'CS-T-2', 'LB', 'LB001', -100, 0, -100, 'COMPLETE BLOOD COUNT', '9002', 'REFUND', 1), "
    "(9005, 'ORT0001', 'CS-T-1', 'PH', 'PH0009', 200, 0, 200, 'TEST TABLET', '', 'PH', NULL)",
    "INSERT INTO INVENTORY..tbStockCard (StockCardID, LocationCode, TransType, ItemID, TransDate, RevenueID, RefNum, "
    "Quantity, Amount, ChargeSlip, SaleID, PostedBy) VALUES "
    "(90001, 'PH', 'CASH', 'PH0009', '03/12/2026 09:00:00', 'PH', 'ORT0001', 4, 100, 'CS-T-1', NULL, 'test'), "
    "(90002, 'PH', 'CASH', 'PH0009', '03/12/2026 10:00:00', 'PH', 'CMT01', -1, -25, 'CS-T-1', 90001, 'test')",
    "INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ItemID, Quantity, Amount, Status, ReceiptLine) "
    "VALUES ('CMT01', 'ORT0001', 'PH0009', 1, 25, '', 9001)",
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom, Status) "
    "VALUES ('ORT0002', '03/12/2026 09:00:00', '03/12/2026', 120, '1001', 'TESTER, TWO', 'C')",
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom, Status) "
    "VALUES ('ORT0003', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'TESTER, THREE', '')",
    "INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountAmount, "
    "NetAmount, Particulars, FromCharge, TransactionType, HandbackID) VALUES "
    "(9010, 'ORT0002', 'CS-T-4', 'LB', 'LB002', 120, 0, 120, 'URINALYSIS', '', 'LB', NULL), "
    "(9020, 'ORT0003', 'CS-T-5', 'MI', 'MI001', 100, 0, 100, 'MEDICAL CERTIFICATE', '', 'MI', NULL), "
    "(9021, 'ORT0003', 'CS-T-5', 'MI', 'MI001', -100, 0, -100, 'MEDICAL CERTIFICATE', '9020', 'REFUND', 2)",
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom, Status) "
    "VALUES ('ORT0004', '03/12/2026 09:00:00', '03/12/2026', 240, '1001', 'TESTER, FOUR', '')",
    "INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountAmount, "
    "NetAmount, Particulars, FromCharge, TransactionType, HandbackID) VALUES "
    "(9030, 'ORT0004', 'CS-T-6', 'LB', 'LB002', 120, 0, 120, 'URINALYSIS', '', 'LB', NULL), "
    "(9031, 'ORT0004', 'CS-T-7', 'LB', 'LB002', 120, 0, 120, 'URINALYSIS', '', 'LB', NULL)",
};

const QString kNull = QStringLiteral("<null>");

class ServerFunctions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<TestServer>(kReceipts, true); }
    static void TearDownTestSuite() { s_server.reset(); }

    // The value of one call, "<null>" for Null.
    static QString call(const QString& expression)
    {
        db::Recordset rs = s_server->connect()->OpenRecordset("select " + expression + " as v");
        if (rs.Eof()) return "<no row>";
        return rs.Fields("v").IsNull() ? kNull : rs.Fields("v").Value().toString();
    }

    struct Case {
        const char* call;
        const char* expected;  // a number is compared as a number
    };
    static void check(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            const QString actual = call(c.call);
            const QString expected = QString::fromUtf8(c.expected);
            bool numberA = false, numberE = false;
            const double a = actual.toDouble(&numberA), e = expected.toDouble(&numberE);
            if (numberA && numberE)
                EXPECT_NEAR(a, e, 1e-6) << c.call;
            else
                EXPECT_EQ(actual, expected) << c.call;
        }
    }

    static std::unique_ptr<TestServer> s_server;
};
std::unique_ptr<TestServer> ServerFunctions::s_server;

} // namespace

// What a line stands at (1 NetAmount, 2 GivenBack, 3 Closed, 4 Held).
TEST_F(ServerFunctions, LineStands)
{
    check({
        {"billing.dbo.fn_LineStands(NULL, 0, 0, 0)", "0"},     // no amount: always, at nothing
        {"billing.dbo.fn_LineStands(100, 0, 0, 100)", "100"},  // holding money: at what it holds
        {"billing.dbo.fn_LineStands(100, 25, 0, 75)", "75"},
        {"billing.dbo.fn_LineStands(100, 100, 0, 0)", "<null>"},  // given back whole
        {"billing.dbo.fn_LineStands(100, 0, 1, 0)", "<null>"},    // its document closed
        {"billing.dbo.fn_LineStands(-20, 0, 0, 0)", "-20"},       // a discount, until given back
        {"billing.dbo.fn_LineStands(-20, 0, 1, 0)", "<null>"},
        {"billing.dbo.fn_LineStands(-20, -20, 0, 0)", "<null>"},
        {"billing.dbo.fn_LineStands(0, 0, 1, 0)", "0"},  // of no amount, until given back
        {"billing.dbo.fn_LineStands(0.001, 0, 0, 0)", "0"},
        {"billing.dbo.fn_LineStands(0, 5, 0, 0)", "<null>"},
    });
}

// The refusal's words: money to two decimals, goods with the digits they need.
TEST_F(ServerFunctions, LeftToGiveBack)
{
    check({
        {"billing.dbo.fn_LeftToGiveBack(0, 'OR1', NULL, NULL)", "Nothing of OR1 is left to give back."},
        {"billing.dbo.fn_LeftToGiveBack(NULL, 'OR1', NULL, NULL)", "Nothing of OR1 is left to give back."},
        {"billing.dbo.fn_LeftToGiveBack(-5, 'OR1', NULL, NULL)", "Nothing of OR1 is left to give back."},
        {"billing.dbo.fn_LeftToGiveBack(0.004, 'OR1', '', NULL)", "Nothing of OR1 is left to give back."},
        {"billing.dbo.fn_LeftToGiveBack(12.5, 'OR1', 'post', NULL)", "Only 12.50 of OR1 is left to post."},
        {"billing.dbo.fn_LeftToGiveBack(2.5, 'the goods of OR1', NULL, 1)",
         "Only 2.5 of the goods of OR1 is left to give back."},
        {"billing.dbo.fn_LeftToGiveBack(0.00001, 'the goods of OR1', NULL, 1)",
         "Nothing of the goods of OR1 is left to give back."},
    });
}

// What a document still holds: its lines' money as they stand, then each
// sale row's goods still out.
TEST_F(ServerFunctions, HeldAndNothingLeft)
{
    check({
        // 75 + 150 - 20 + 200; three of the four sold are still out
        {"billing.dbo.fn_Held('ORT0001')", "405.00 90001:3"},
        {"billing.dbo.fn_Held('ort0001')", "405.00 90001:3"},  // the number in any case
        {"billing.dbo.fn_Held('ORT0002')", "0.00"},            // cancelled
        {"billing.dbo.fn_Held('ORT0003')", "0.00"},            // refunded whole
        {"billing.dbo.fn_Held('NOSUCH')", "0.00"},
        {"billing.dbo.fn_NothingLeft('ORT0001')", "0"},
        {"billing.dbo.fn_NothingLeft('ORT0002')", "1"},
        {"billing.dbo.fn_NothingLeft('ORT0003')", "1"},
        {"billing.dbo.fn_NothingLeft('NOSUCH')", "1"},
    });
}

// Whether a receipt still holds anything of a slip it paid: money on one
// of the slip's lines, or its goods still out.
TEST_F(ServerFunctions, SlipLeft)
{
    check({
        {"billing.dbo.fn_SlipLeft('ORT0001', 'CS-T-1')", "1"},  // two lines, goods out
        {"billing.dbo.fn_SlipLeft('ORT0001', 'CS-T-2')", "1"},  // refunded in part
        {"billing.dbo.fn_SlipLeft('ORT0001', 'CS-T-3')", "0"},  // a discount holds nothing
        {"billing.dbo.fn_SlipLeft('ORT0002', 'CS-T-4')", "0"},  // its receipt cancelled
        {"billing.dbo.fn_SlipLeft('ORT0003', 'CS-T-5')", "0"},  // refunded whole
        {"billing.dbo.fn_SlipLeft('ORT0004', 'CS-T-6')", "1"},
        {"billing.dbo.fn_SlipLeft('ORT0004', 'CS-T-1')", "0"},  // another receipt's slip
        {"billing.dbo.fn_SlipLeft('NOSUCH', 'CS-T-1')", "0"},
    });
    // The money of a slip given back, its goods still out: still held.
    s_server->exec("UPDATE billing..tbCashChargeSlips SET ChargeSlip = 'CS-T-8' WHERE LineID = 9003");
    s_server->exec("INSERT INTO INVENTORY..tbStockCard (StockCardID, LocationCode, TransType, ItemID, TransDate, "
                   "RevenueID, RefNum, Quantity, Amount, ChargeSlip, SaleID, PostedBy) VALUES (90003, 'PH', 'CASH', "
                   "'PH0010', '03/12/2026 09:00:00', 'PH', 'ORT0001', 2, 0, 'CS-T-8', NULL, 'test')");
    check({{"billing.dbo.fn_SlipLeft('ORT0001', 'CS-T-8')", "1"}});
    s_server->exec("DELETE FROM INVENTORY..tbStockCard WHERE StockCardID = 90003");
    s_server->exec("UPDATE billing..tbCashChargeSlips SET ChargeSlip = 'CS-T-3' WHERE LineID = 9003");
    check({{"billing.dbo.fn_SlipLeft('ORT0001', 'CS-T-8')", "0"}});
}

// The line a sale row's goods belong to (1 receipt, 2 slip, 3 item), and
// what the sale rows of a line's item still have out (1 receipt, 2 item,
// 3 line).
TEST_F(ServerFunctions, GoodsLineAndLineGoodsOut)
{
    check({
        {"billing.dbo.fn_GoodsLine('ORT0001', 'CS-T-1', 'PH0009')", "9001"},  // the item on its slip, the first
        {"billing.dbo.fn_GoodsLine('ORT0001', 'CS-X', 'PH0009')", "9001"},    // the item on another slip
        {"billing.dbo.fn_GoodsLine('ORT0001', 'CS-T-2', 'LB001')", "9002"},   // never the refund's line
        {"billing.dbo.fn_GoodsLine('ORT0001', 'CS-T-3', 'ZZ')", "9003"},      // the slip's line of no item
        {"billing.dbo.fn_GoodsLine('ORT0001', 'CS-X', 'ZZ')", "9001"},        // else the receipt's first
        {"billing.dbo.fn_GoodsLine('NOSUCH', '', 'PH0009')", "<null>"},
        {"billing.dbo.fn_LineGoodsOut('ORT0001', 'PH0009', 9001)", "3"},
        {"billing.dbo.fn_LineGoodsOut('ORT0001', 'PH0009', 9005)", "<null>"},  // its goods are 9001's
        {"billing.dbo.fn_LineGoodsOut('ORT0001', 'LB001', 9002)", "<null>"},   // moved no goods
        {"billing.dbo.fn_LineGoodsOut('ORT0001', '', 9003)", "<null>"},
    });
}

// Why a memo's row cannot take its goods back (1 receipt, 2 slip, 3 item,
// 4 quantity, 5 what the window showed), and the line it counts against
// (1 receipt, 2 slip, 3 item, 4 amount).
TEST_F(ServerFunctions, MemoGoodsRefusalAndMemoLine)
{
    const char* refusal = "Only 3 of PH0009 TEST TABLET of ORT0001 is left to give back.";
    check({
        {"billing.dbo.fn_MemoGoodsRefusal('ORT0001', 'CS-T-1', 'PH0009', NULL, NULL)", "<null>"},
        {"billing.dbo.fn_MemoGoodsRefusal('ORT0001', 'CS-T-1', 'PH0009', 3, NULL)", "<null>"},
        {"billing.dbo.fn_MemoGoodsRefusal('ORT0001', 'CS-T-1', 'PH0009', -3, NULL)", "<null>"},
        {"billing.dbo.fn_MemoGoodsRefusal('ORT0001', 'CS-T-1', 'PH0009', 4, NULL)", refusal},
        {"billing.dbo.fn_MemoGoodsRefusal('ORT0001', 'CS-T-1', 'PH0009', NULL, '2')", refusal},  // showed 2
        {"billing.dbo.fn_MemoGoodsRefusal('ORT0001', 'CS-T-1', 'PH0009', NULL, '3')", "<null>"},
        {"billing.dbo.fn_MemoGoodsRefusal('ORT0001', 'CS-T-2', 'LB001', 5, NULL)", "<null>"},  // no goods
        {"billing.dbo.fn_MemoLine('ORT0001', 'CS-T-1', 'PH0009', 50)", "9001"},   // 9001 holds 75
        {"billing.dbo.fn_MemoLine('ORT0001', 'CS-T-1', 'PH0009', 100)", "9005"},  // only 9005 holds it
        {"billing.dbo.fn_MemoLine('ORT0001', 'CS-T-1', 'PH0009', 500)", "9001"},  // none does: the first
        {"billing.dbo.fn_MemoLine('ORT0001', 'CS-T-2', 'LB001', 10)", "9002"},
        {"billing.dbo.fn_MemoLine('ORT0001', '', 'PH0009', 10)", "<null>"},      // not on that slip
        {"billing.dbo.fn_MemoLine('ORT0001', 'CS-T-3', '', 10)", "<null>"},      // no item
    });
}

// An item of a receipt as a refusal names it (1 receipt, 2 slip, 3 item,
// 4 its name): its slip only where the receipt holds the item on more than
// one.
TEST_F(ServerFunctions, ItemOnReceipt)
{
    check({
        {"billing.dbo.fn_ItemOnReceipt('ORT0001', 'CS-T-1', 'PH0009', 'PH0009 TEST TABLET')",
         "PH0009 TEST TABLET of ORT0001"},  // two lines, one slip
        {"billing.dbo.fn_ItemOnReceipt('ORT0004', 'CS-T-7', 'LB002', 'LB002 URINALYSIS')",
         "LB002 URINALYSIS of charge slip CS-T-7 of ORT0004"},
        {"billing.dbo.fn_ItemOnReceipt('ort0004', 'CS-T-6', 'lb002', 'LB002 URINALYSIS')",
         "LB002 URINALYSIS of charge slip CS-T-6 of ort0004"},
        {"billing.dbo.fn_ItemOnReceipt('ORT0004', '', 'LB002', 'LB002 URINALYSIS')", "LB002 URINALYSIS of ORT0004"},
        {"billing.dbo.fn_ItemOnReceipt('ORT0004', NULL, 'LB002', 'LB002 URINALYSIS')", "LB002 URINALYSIS of ORT0004"},
        {"billing.dbo.fn_ItemOnReceipt('ORT0004', 'CS-T-7', '', 'URINALYSIS')", "URINALYSIS of ORT0004"},
    });
}

// Why a credit memo cannot take a receipt line naming no item (1 receipt,
// 2 the line's slip): always a refusal, naming the receipt and, for a
// slip's line, the slip; its words are the memo's to choose.
TEST_F(ServerFunctions, ItemlessLineRefusal)
{
    const QString ofLine = call("billing.dbo.fn_ItemlessLineRefusal('ORT0001', '')");
    const QString ofSlip = call("billing.dbo.fn_ItemlessLineRefusal('ORT0001', 'CS-T-3')");
    for (const QString& refusal : {ofLine, ofSlip}) {
        EXPECT_NE(refusal, kNull);
        EXPECT_TRUE(refusal.contains("ORT0001")) << refusal.toStdString();
    }
    EXPECT_FALSE(ofLine.contains("CS-T-")) << ofLine.toStdString();
    EXPECT_TRUE(ofSlip.contains("CS-T-3")) << ofSlip.toStdString();
    EXPECT_EQ(call("billing.dbo.fn_ItemlessLineRefusal('ORT0001', NULL)"), ofLine);  // no slip, as ''
    EXPECT_NE(call("billing.dbo.fn_ItemlessLineRefusal(NULL, '')"), kNull);
}

// The handback line a row of a temporary receipt's detail is (1 receipt,
// 2 slip, 3 item, 4 revenue, 5 amount).
TEST_F(ServerFunctions, HandbackLineOf)
{
    check({
        {"billing.dbo.fn_HandbackLineOf('ORT0001', 'CS-T-2', 'LB001', 'LB', -100)", "9004"},
        {"billing.dbo.fn_HandbackLineOf('ORT0001', 'CS-T-2', 'LB001', 'LB', 100)", "<null>"},  // its own
        {"billing.dbo.fn_HandbackLineOf('ORT0001', 'CS-T-2', 'LB001', 'LB', -50)", "<null>"},
        {"billing.dbo.fn_HandbackLineOf('ORT0001', 'CS-T-2', 'LB001', 'XR', -100)", "<null>"},
        {"billing.dbo.fn_HandbackLineOf('ORT0001', 'CS-T-3', '', 'DS', -20)", "<null>"},  // a discount
    });
}

// Whether a receipt's line is stored adjusted (1 receipt, 2 the line as an
// adjustment names it): a refund of the line is no adjustment, nor is an
// adjustment of another receipt's line.
TEST_F(ServerFunctions, LineAdjusted)
{
    check({{"billing.dbo.fn_LineAdjusted('ORT0003', '9020')", "0"}});
    const db::ConnectionPtr connection = s_server->connect();
    connection->Execute("INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, RevenueID, ItemID, Amount, "
                        "DiscountAmount, NetAmount, FromCharge, TransactionType) "
                        "VALUES (9022, 'ORT0003', 'MI', 'MI001', 0, 0, 0, '9020', 'ADJUSTMENT')");
    check({
        {"billing.dbo.fn_LineAdjusted('ORT0003', '9020')", "1"},
        {"billing.dbo.fn_LineAdjusted('ORT0003', '9021')", "0"},
        {"billing.dbo.fn_LineAdjusted('ORT0001', '9020')", "0"},
        {"billing.dbo.fn_LineAdjusted('ORT0003', '9020') + billing.dbo.fn_LineAdjusted('ORT0003', '9021')", "1"},
    });
    connection->Execute("DELETE FROM billing..tbCashChargeSlips WHERE LineID = 9022");
}

// An item's name in the build file, whether the receipt sold pharmacy
// items, and a doctor's withholding tax.
TEST_F(ServerFunctions, BuildFileAndReceiptLookUps)
{
    check({
        {"billing.dbo.fn_ItemName('LB', 'LB001')", "COMPLETE BLOOD COUNT"},  // an exam
        {"billing.dbo.fn_ItemName('MI', 'MI001')", "MEDICAL CERTIFICATE"},   // other revenue
        {"billing.dbo.fn_ItemName('XR', 'LB001')", "<null>"},                // not of that section
        {"billing.dbo.fn_ItemName('PH', 'PH0009')", "<null>"},
        {"billing.dbo.fn_CheckPHRevenue('ORT0001')", "1"},
        {"billing.dbo.fn_CheckPHRevenue('ORT0003')", "0"},
        {"billing.dbo.fn_CheckPHRevenue('NOSUCH')", "0"},
        {"billing.dbo.fn_GetWithHoldingTax('D003')", "15"},    // by the doctor's code
        {"billing.dbo.fn_GetWithHoldingTax('UB1003')", "15"},  // by the billing code
        {"billing.dbo.fn_GetWithHoldingTax('NOSUCH')", "<null>"},
    });
}

// The doctor a fee line names, by his ID or his code, and his name as the
// fee reports print it.
TEST_F(ServerFunctions, FeeDoctorAndDoctorName)
{
    check({
        {"billing.dbo.fn_FeeDoctor('D003')", "D003"},
        {"billing.dbo.fn_FeeDoctor('UB1003')", "D003"},
        {"billing.dbo.fn_FeeDoctor('NOSUCH')", "<null>"},
        {"billing.dbo.fn_FeeDoctor(NULL)", "<null>"},
        {"billing.dbo.fn_DoctorName('D003')", "DR. BAUTISTA, CARLOS"},
        {"billing.dbo.fn_DoctorName('UB1003')", "<null>"},  // a code is no ID
        {"billing.dbo.fn_DoctorName(NULL)", "<null>"},
    });
}

// A doctor's refund (1 amount, 2 fee, 3 PHIC's part, 4 case type, 5 VAT,
// 6 withholding tax, 7 capital stock in percent).
TEST_F(ServerFunctions, DoctorRefundAmount)
{
    check({
        // a private case keeps no hospital share; VAT 12 %, tax 10 %
        {"billing.dbo.fn_DoctorRefundAmount('GrossRefund', 1000, 0, 'Private Case', 0.12, 0.1, 0)", "1000"},
        {"billing.dbo.fn_DoctorRefundAmount('NetOfVat', 1000, 0, 'Private Case', 0.12, 0.1, 0)", "892.857142857"},
        {"billing.dbo.fn_DoctorRefundAmount('Vat', 1000, 0, 'Private Case', 0.12, 0.1, 0)", "107.142857143"},
        {"billing.dbo.fn_DoctorRefundAmount('WTax', 1000, 0, 'Private Case', 0.12, 0.1, 0)", "89.285714286"},
        {"billing.dbo.fn_DoctorRefundAmount('NetAmount', 1000, 0, 'Private Case', 0.12, 0.1, 0)", "910.714285714"},
        // another case: the hospital keeps 20 % of what PHIC leaves
        {"billing.dbo.fn_DoctorRefundAmount('HospShare', 1000, 200, 'Charity', 0, 0.1, 0)", "160"},
        {"billing.dbo.fn_DoctorRefundAmount('NetOfTax', 1000, 200, 'Charity', 0, 0.1, 0)", "576"},
        // only 'Private Case' exactly is private
        {"billing.dbo.fn_DoctorRefundAmount('HospShare', 1000, 0, 'private case', 0, 0, 0)", "200"},
        {"billing.dbo.fn_DoctorRefundAmount('HospShare', 1000, 0, NULL, 0, 0, 0)", "0"},
        // VAT -1 takes none; capital stock in percent
        {"billing.dbo.fn_DoctorRefundAmount('CapitalStock', 1000, 0, '', -1, 0, 5)", "50"},
        {"billing.dbo.fn_DoctorRefundAmount('NetAmount', 1000, 0, '', -1, 0, 5)", "950"},
        // a fee PHIC covers whole leaves nothing, never less
        {"billing.dbo.fn_DoctorRefundAmount('NetAmount', 500, 600, 'Charity', 0.12, 0.1, 0)", "0"},
        {"billing.dbo.fn_DoctorRefundAmount('Nonsense', 500, 0, 'Charity', 0, 0, 0)", "<null>"},
    });
}

// The tax a refund voucher withholds from a fee (1 fee, 2 the fee line's
// doctor by ID or code, 3 patient, 4 0 for an in-patient's fee): the
// doctor's rates, and an in-patient's admission's PHIC part and case type.
TEST_F(ServerFunctions, VoucherWithholding)
{
    check({
        // Dr. Lim: 10 %, no VAT; an out-patient's fee, by ID or code
        {"billing.dbo.fn_VoucherWithholding(1000, 'D002', 'O260001', 1)", "100"},
        {"billing.dbo.fn_VoucherWithholding(1000, 'UB1002', 'O260001', 1)", "100"},
        // the in-patient's house case: PHIC's 500.00 and the hospital's
        // share of the rest come off before the tax
        {"billing.dbo.fn_VoucherWithholding(1000, 'D002', '260001', 0)", "40"},
        // the same admission's number read as an out-patient's visit
        {"billing.dbo.fn_VoucherWithholding(1000, 'D002', '260001', 1)", "100"},
        {"billing.dbo.fn_VoucherWithholding(1000, 'NOSUCH', 'O260001', 1)", "0"},
    });
}

// The memo's posting refuses a row whose goods changed since its window
// showed them, in the function's words (spCash_RefuseMemoLineChanged: 1
// receipt, 2 slip, 3 item, 4 what the window showed).
TEST_F(ServerFunctions, AMemoRowWhoseGoodsChangedIsRefusedInTheFunctionsWords)
{
    const struct {
        const char* shown;
        long error;
    } cases[] = {{"3", 0}, {"2", 50062}, {"", 0}};
    for (const auto& c : cases) {
        const Raised raised = raisedBy(*s_server->connect(),
                                       QString("billing..spCash_RefuseMemoLineChanged 'ORT0001', 'CS-T-1', "
                                               "'PH0009', '%1'")
                                           .arg(c.shown));
        EXPECT_EQ(raised.number, c.error) << c.shown;
        if (c.error) {
            EXPECT_EQ(raised.text, "Only 3 of PH0009 TEST TABLET of ORT0001 is left to give back.") << c.shown;
        }
    }
}
