// The receipt header record: a receipt saved through the save call is read
// back; missing receipts and null columns read as the cashier expects.
#include "lookups/clsOfficialReceipt.h"
#include "services/ReceiptSaveCalls.h"

#include "../services/CurrentUserFixture.h"
#include "session/WorkingValues.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/TestServer.h"

#include "../services/PrintQString.h"
#include <gtest/gtest.h>

using lookups::clsOfficialReceipt;
using testsupport::TestServer;

namespace {

// The parse result is dereferenced unchecked, so pass only literals that parse as an amount.
db::Currency money(const char* text) { return *db::Currency::parse(QString::fromLatin1(text)); }

// Each test gets its own server, connected through the working values. Both are process-wide state
// along with the server clock, so TearDown undoes what SetUp set, or the next test would inherit
// it.
class OfficialReceipt : public ::testing::Test {
protected:
    void SetUp() override
    {
        session::ResetWorkingValues();
        session::Working().DBConnection = server.connect();
        // The clock is frozen because the stored receipt takes its time from the server. The
        // collection date passed to the save call is a bare 03/05/2026, yet TransDate is expected
        // to read 3/5/2026 2:07:09 PM, which is 14:07:09 here.
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    }
    void TearDown() override
    {
        db::embedded::setServerClock({});
        session::ResetWorkingValues();
    }

    // Two rows drive the tests. P0001 is a principal OR remitted on 03/06/2026, the source of the
    // remit dates expected below. OR0000009 is cancelled, has null in all five amounts and an
    // empty PrincipalOR, so it has no remit date to find.
    TestServer server{{
        "INSERT INTO BILLING..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate, Shift) "
        "VALUES ('P0001', '03/05/2026', 'E001', '03/06/2026', '1')",
        "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, PMOAmount, CashAmount, CheckAmount, CardAmount, "
        "PaymentFrom, Status, PrincipalOR) VALUES ('OR0000009', NULL, NULL, NULL, NULL, NULL, 'ROSA', 'C', '')",
    }};
};

} // namespace

// Writes with the real save statement and reads with the record class, so the two must agree on
// columns and formats. The figures are consistent: 734.5 cash and 500 by check make 1234.5, and
// 800 tendered less 734.5 leaves 65.5 change.
TEST_F(OfficialReceipt, ReadsTheHeaderThatTheSaveCallStored)
{
    // The signed-in user is E002 while the cashier code is E001, so a mix-up of the two columns
    // would show.
    testsupport::CurrentUserFixture user("E002", server);
    auto& w = session::Working();
    w.DBConnection->Execute(services::BuildSaveORMasterSQL({.receiptNumber = "OR0001234A",
                                                            .collectionDate = "03/05/2026",
                                                            .total = money("1234.5"),
                                                            .cashAmount = money("734.5"),
                                                            .checkNumber = "CHK-77",
                                                            .draweeBank = "D'ANGELO BANK",
                                                            .checkAmount = money("500"),
                                                            .cashierCode = "E001",
                                                            .payorIDNum = "A100",
                                                            .payorName = "O'BRIEN, JOHN",
                                                            .patientType = "I",
                                                            .printType = "C",
                                                            .paymentFor = "CS-1; CS-2",
                                                            .particulars = "X-RAY",
                                                            .transactionCode = "XR",
                                                            .checkDate = "3/4/2026",
                                                            .cashTendered = money("800"),
                                                            .change = money("65.5"),
                                                            .editionFlag = true,
                                                            .shift = "1",
                                                            .principalOR = "P0001",
                                                            .batch = "2",
                                                            .user = "E002"}));

    clsOfficialReceipt receipt;
    receipt.RetrieveReceipt("OR0001234A");
    EXPECT_TRUE(receipt.ReceiptFound());
    EXPECT_EQ(receipt.RefNum(), "OR0001234A");
    EXPECT_EQ(receipt.TransDate(), "3/5/2026 2:07:09 PM");
    EXPECT_EQ(receipt.CutOffDate(), "3/5/2026");
    EXPECT_EQ(receipt.Amount(), money("1234.5"));
    EXPECT_EQ(receipt.CashAmount(), money("734.5"));
    EXPECT_EQ(receipt.CheckAmount(), money("500"));
    // The call was given no card amount, and the record still reads zero.
    EXPECT_EQ(receipt.CardAmount(), money("0"));
    EXPECT_EQ(receipt.CheckNum(), "CHK-77");
    EXPECT_EQ(receipt.Bank(), "D'ANGELO BANK");          // doubled in the call, stored as typed
    EXPECT_EQ(receipt.PaymentFrom(), "O`BRIEN, JOHN");   // free text keeps its back-quote
    EXPECT_EQ(receipt.PaymentFor(), "CS-1; CS-2");
    EXPECT_EQ(receipt.UserID(), "E001");
    EXPECT_EQ(receipt.IDNum(), "A100");
    EXPECT_EQ(receipt.PaymentCode(), "C");               // the PrintType column
    EXPECT_EQ(receipt.Status(), "");
    EXPECT_EQ(receipt.Shift(), "1");
    EXPECT_EQ(receipt.PrincipalOR(), "P0001");
    EXPECT_EQ(receipt.Batch(), "2");
    // The save call was given no remit date. It comes from the tbCashPrincipalOR row of P0001, and
    // leading zeros are dropped on reading.
    EXPECT_EQ(receipt.RemitDate(), "3/6/2026");
    // Checked in the table itself: the encoder is the user passed in, E002, and the set edition
    // flag is stored as 'I'.
    EXPECT_EQ(server.count("select * from BILLING..tbCashORMaster where RefNum = 'OR0001234A' "
                           "and EncodedBy = 'E002' and Edition = 'I'"),
              1);
}

TEST_F(OfficialReceipt, NullAmountsReadAsZeroAndACancelledReceiptShowsC)
{
    clsOfficialReceipt receipt;
    receipt.RetrieveReceipt("OR0000009");
    EXPECT_TRUE(receipt.ReceiptFound());
    for (db::Currency amount : {receipt.Amount(), receipt.PMOAmount(), receipt.CashAmount(),
                                receipt.CheckAmount(), receipt.CardAmount()})
        EXPECT_EQ(amount, db::Currency());
    EXPECT_EQ(receipt.Status(), "C");
    EXPECT_EQ(receipt.PaymentFrom(), "ROSA");
    EXPECT_EQ(receipt.RemitDate(), "");  // no principal OR
}

// A found receipt is loaded first so that there are values to clear. Without it the empty fields
// below would prove nothing.
TEST_F(OfficialReceipt, AMissingNumberClearsEverything)
{
    clsOfficialReceipt receipt;
    receipt.RetrieveReceipt("OR0000009");
    // OR0000009 has no remit date of its own, so one is set by hand to show that the failed search
    // clears it too.
    receipt.SetRemitDate("3/6/2026");
    receipt.RetrieveReceipt("OR9999999");
    EXPECT_FALSE(receipt.ReceiptFound());
    EXPECT_EQ(receipt.RefNum(), "");
    EXPECT_EQ(receipt.PaymentFrom(), "");
    EXPECT_EQ(receipt.Status(), "");
    EXPECT_EQ(receipt.RemitDate(), "");
    EXPECT_EQ(receipt.Amount(), db::Currency());

    receipt.RetrieveReceipt("OR'1");  // a typed apostrophe finds nothing and breaks nothing
    EXPECT_FALSE(receipt.ReceiptFound());
}

// One record object is reused for two receipts. The first has principal P0001 and picks up
// 3/6/2026; the second has none, and the date must not be left over from the first.
TEST_F(OfficialReceipt, AReceiptWithoutPrincipalORKeepsNoRemitDateOfAnEarlierOne)
{
    server.exec("INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, PrincipalOR) VALUES ('OR0000010', 5, 'P0001')");
    clsOfficialReceipt receipt;
    receipt.RetrieveReceipt("OR0000010");
    EXPECT_EQ(receipt.RemitDate(), "3/6/2026");
    receipt.RetrieveReceipt("OR0000009");
    EXPECT_EQ(receipt.RemitDate(), "");
}
