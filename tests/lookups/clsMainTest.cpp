// Hospital bills and payment modes from the server's procedures.
#include "lookups/clsMain.h"

#include "session/WorkingValues.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../services/PrintQString.h"
#include <gtest/gtest.h>

using lookups::MainFunctions;
using testsupport::TestServer;

namespace {

// MainFunctions is given no connection, so SetUp places one in the shared working values and
// TearDown clears them for the next test.
class HospitalBill : public ::testing::Test {
protected:
    void SetUp() override
    {
        session::ResetWorkingValues();
        session::Working().DBConnection = server.connect();
    }
    void TearDown() override { session::ResetWorkingValues(); }

    // A100 has two bills, one without an account. Its totals add up to 1500.5 + 2000 = 3500.5 and
    // its summarized bills to 1400 + 2000 = 3400.
    TestServer server{{
        "INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill, SummarizedBill) "
        "VALUES ('A100', '', 1500.5, 1400)",
        "INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill, SummarizedBill) "
        "VALUES ('A100', 'C01', 2000, 2000)",
        "INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill, SummarizedBill) "
        "VALUES ('A200', '', NULL, NULL)",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, CashAmount, CheckAmount, CardAmount) "
        "VALUES ('OR1', 100, 100, 0, NULL)",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, CashAmount, CheckAmount, CardAmount) "
        "VALUES ('OR2', 100, 40, 60, 0)",
    }};
};

} // namespace

TEST_F(HospitalBill, BillsAsTextWithZeroForNullAndEmptyForNoRow)
{
    testsupport::Recorder rec;
    // An empty account asks for the total over all of the patient's bills. The summarised figure
    // takes no account, so both A100 cases expect 3400.
    struct Case { QString idNum, account, bill, summarised; };
    const Case cases[] = {
        {"A100", "C01", "2000", "3400"},
        {"A100", "", "3500.5", "3400"},
        {"A200", "", "0", "0"},
        {"A300", "", "", ""},
        {"A'1", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainFunctions().GetPatientHospitalBill(c.idNum, c.account), c.bill) << c.idNum.toStdString();
        EXPECT_EQ(MainFunctions().GetPatientHospitalBillOnly(c.idNum), c.summarised) << c.idNum.toStdString();
    }
    // Each pass calls the two methods in turn, so the first two recorded statements belong to the
    // first case.
    EXPECT_EQ(rec.texts().first(), "billing..spCash_ComputeHospitalBill'A100','C01'");
    EXPECT_EQ(rec.texts().at(1), "billing..sp_TOVA_ComputeHospitalBillComplete'A100'");
}

TEST_F(HospitalBill, PaymentModeOfAReceipt)
{
    // OR1 has only a cash amount, and its null card amount counts as none. OR2 splits 40 in cash
    // and 60 by check, hence MIXED.
    EXPECT_EQ(MainFunctions().GetPayMentMode("OR1"), "CASH");
    EXPECT_EQ(MainFunctions().GetPayMentMode("OR2"), "MIXED");
    EXPECT_EQ(MainFunctions().GetPayMentMode("OR404"), "");
}

// This test has no fixture, so it sets and resets the working values itself.
TEST(DemoHospital, BillsOfTheDemoPatients)
{
    TestServer demo({}, true);
    session::ResetWorkingValues();
    session::Working().DBConnection = demo.connect();
    EXPECT_EQ(MainFunctions().GetPatientHospitalBill("260002", "C001"), "30000");
    // Without the account the total is 4500.5 higher than for C001 alone.
    EXPECT_EQ(MainFunctions().GetPatientHospitalBill("260002", ""), "34500.5");
    EXPECT_EQ(MainFunctions().GetPatientHospitalBillOnly("260001"), "12000");
    auto rs = session::Working().DBConnection->OpenRecordset("Billing..spCash_GetOtherInfo '260002'");
    // An ASSERT, since the field checks below need a row to read.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("AccountNum").Text(), "C001");
    EXPECT_EQ(rs.Fields("Company").Text(), "HARBOR HEALTH PLAN");
    EXPECT_EQ(rs.Fields("RoomID").Text(), "305-B");
    session::ResetWorkingValues();
}
