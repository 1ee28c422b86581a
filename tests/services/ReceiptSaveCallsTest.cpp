// The receipt-level save calls, compared whole against the statements the
// server expects, character for character.
#include "services/ReceiptSaveCalls.h"

#include "CurrentUserFixture.h"
#include "session/WorkingValues.h"
#include "support/TestServer.h"

#include <QLocale>
#include <optional>
#include "PrintQString.h"
#include <gtest/gtest.h>

using namespace services;

namespace {

// Pins down the SQL text of the receipt save calls, then runs some of it. The helpers fill the
// value structs with fixed data, the builders turn them into statements, and the SaveCalls tests
// compare these as whole strings, so blanks and empty arguments count too. The SaveCallsOnServer
// tests execute the built text on a test server and read the stored rows back. Amounts are written
// as text that db::Currency must be able to parse, because the result is dereferenced at once.
db::Currency money(const char* text) { return *db::Currency::parse(QString::fromLatin1(text)); }

// Each test runs with a current user and a German default locale, under which a number written by
// locale would show a decimal comma and fail the comparison.
class SaveCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        session::ResetWorkingValues();
        user.emplace("E001");
        // The texts never take the workstation's decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the user goes before the working values are reset.
        // The locale is process-wide, so it must not stay German for the tests that follow.
        user.reset();
        QLocale::setDefault(QLocale::c());
        session::ResetWorkingValues();
    }

    // Held in an optional so that the user is made only after SetUp has reset the working values,
    // and can be ended before TearDown resets them again.
    std::optional<testsupport::CurrentUserFixture> user;
};

// The terminal's counters of the tests: the range, the next numbers and
// their suffixes, of cashier `user`'s terminal (principal OR P0001, batch 2).
ReceiptCounterValues counters(double orNumber, const QString& prText, const QString& shift,
                              const QString& user = "E001")
{
    // The PR and diagnostic numbers are texts and may carry a leading blank, as " 3" does; the
    // other numbers are numeric. Designated initializers must keep the order in which the struct
    // declares its members.
    return {.orFrom = 0,
            .orTo = 99999999,
            .orNumber = orNumber,
            .orSuffix = "A",
            .prNumberText = prText,
            .diagnosticNumberText = " 3",
            .manualORNumber = 77,
            .manualSuffix = "M",
            .orNumberV = 501,
            .suffixV = "V",
            .shift = shift,
            .user = user,
            .principalOR = "P0001",
            .batch = "2",
            .cashierName = "JUAN O'HARA",
            .receiptType = "OR"};
}

ChargeSlipValues xrayLine(const QString& receiptNumber, const QString& slip, const QString& reference)
{
    // The amounts agree with each other: 20 percent of 1500 is 300, which leaves 1200 net. The
    // client is left unset; a test that needs one sets it on the returned line.
    return {.receiptNumber = receiptNumber,
            .slipReference = slip,
            .code = "XR",
            .itemID = "XR001",
            .grossAmount = money("1500"),
            .discountCode = "SC",
            .discountPercent = 20,
            .discountAmount = money("300"),
            .netAmount = money("1200"),
            .referenceNumber = reference,
            .principalOR = "P0001",
            .employeeCode = "E001",
            .particulars = "CHEST X-RAY, O'NEIL",
            .mssMark = "",
            .drCrMark = "D",
            .group = "XR",
            .fromChargeMark = "Y",
            .patientIDNum = "A100",
            .sourceID = "S1",
            .cardDiscountAmount = money("2.5"),
            .cashPrice = money("100"),
            .cardDiscountPercent = money("2.5")};
}

QString orMaster(const QString& payor, const QString& bank, const QString& particulars, bool edition)
{
    // Only the payor, bank, particulars and edition flag vary. As a double, 0.1 + 0.2 is slightly
    // more than 0.3; the currency type drops the excess, so the statement must say '0.3'. The
    // change is 1500 less 1234.5, or 265.5.
    return BuildSaveORMasterSQL({.receiptNumber = "OR0001234A",
                                 .collectionDate = "03/05/2026",
                                 .total = money("1234.5"),
                                 .cashAmount = db::Currency::fromDouble(0.1 + 0.2),
                                 .checkNumber = "CHK-77",
                                 .draweeBank = bank,
                                 .checkAmount = money("1000"),
                                 .cashierCode = "E001",
                                 .payorIDNum = "A100",
                                 .payorName = payor,
                                 .patientType = "I",
                                 .printType = "C",
                                 .paymentFor = "CS-1; CS'2",
                                 .particulars = particulars,
                                 .transactionCode = "XR",
                                 .checkDate = "3/4/2026",
                                 .cashTendered = money("1500"),
                                 .change = money("265.5"),
                                 .editionFlag = edition,
                                 .shift = "1",
                                 .principalOR = "P0001",
                                 .batch = "2",
                                 .user = "E001"});
}

} // namespace

TEST_F(SaveCalls, ORMasterPlainAndWithTheEditionLetter)
{
    struct Case { bool edition; QString expected; };
    // The two statements differ only in the last argument, 'I' with the edition flag and empty
    // without it. The uneven blanks after commas belong to the expected text. Apostrophes in the
    // payor's name and in the payment-for text become backticks, and the check date keeps its
    // short form 3/4/2026.
    const Case cases[] = {
        {false,
         "billing..spCash_SaveOR_Master'OR0001234A', '03/05/2026', '1234.5', '0.3', 'CHK-77', 'HARBOR BANK', "
         "'1000', '', '0', 'E001', 'A100', '', 'O`BRIEN, JOHN', 'I', 'C','CS-1; CS`2', '1','P0001','2', 'E001', "
         "'X-RAY', 'XR', '3/4/2026', '', '', '', '0', '1500', '265.5', ''"},
        {true,
         "billing..spCash_SaveOR_Master'OR0001234A', '03/05/2026', '1234.5', '0.3', 'CHK-77', 'HARBOR BANK', "
         "'1000', '', '0', 'E001', 'A100', '', 'O`BRIEN, JOHN', 'I', 'C','CS-1; CS`2', '1','P0001','2', 'E001', "
         "'X-RAY', 'XR', '3/4/2026', '', '', '', '0', '1500', '265.5', 'I'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orMaster("O'BRIEN, JOHN", "HARBOR BANK", "X-RAY", c.edition), c.expected) << c.edition;
}

TEST_F(SaveCalls, ORMasterDoublesApostrophesOfValuesThatAreNotFreeText)
{
    // Both apostrophe rules meet in one statement: the bank and the particulars get doubled
    // apostrophes, while CS'2 still turns into CS`2. Moving a value from one rule to the other
    // would change what the server stores.
    EXPECT_EQ(orMaster("ROSA", "D'ANGELO BANK", "DR. O'NEIL'S FEE", false),
              "billing..spCash_SaveOR_Master'OR0001234A', '03/05/2026', '1234.5', '0.3', 'CHK-77', "
              "'D''ANGELO BANK', '1000', '', '0', 'E001', 'A100', '', 'ROSA', 'I', 'C','CS-1; CS`2', "
              "'1','P0001','2', 'E001', 'DR. O''NEIL''S FEE', 'XR', '3/4/2026', '', '', '', '0', '1500', "
              "'265.5', ''");
}

TEST_F(SaveCalls, UpdateReceiptWritesCountersAsWholeNumbers)
{
    // The range end must come out as 99999999 and never in exponent form. The leading blanks of '
    // 15' and ' 3' stay inside the quotes.
    EXPECT_EQ(BuildUpdateReceiptSQL(counters(1235, " 15", "1")),
              "billing..spCash_UpdateReceipt3 'E001','0','99999999','1235','A','P0001','2','JUAN O`HARA','OR', "
              "' 15', ' 3', '77', 'M', '501','V', '1'");

    // Members left out here are written as '0' where they are numbers and as '' where they are
    // texts. The batch doubles its apostrophe, while the cashier's name takes a backtick.
    EXPECT_EQ(BuildUpdateReceiptSQL({.orTo = 99999999,
                                     .prNumberText = "0",
                                     .diagnosticNumberText = "0",
                                     .user = "E001",
                                     .principalOR = "P0001",
                                     .batch = "B'1",
                                     .cashierName = "JUAN O'HARA",
                                     .receiptType = "OR"}),
              "billing..spCash_UpdateReceipt3 'E001','0','99999999','0','','P0001','B''1','JUAN O`HARA','OR', "
              "'0', '0', '0', '', '0','', ''");
}

TEST_F(SaveCalls, ChargeSlipPlainAndForTheClientZEL)
{
    // Builds the same line for each client, so a difference in the result can come only from the
    // client code.
    const auto build = [](const QString& client) {
        ChargeSlipValues line = xrayLine("OR0001234A", "CS-1", "REF'9");
        line.client = client;
        return BuildSaveChargeSlipsSQL(line);
    };
    // Money has two decimals and no quotes, as in 1500.00, whereas the last three values, the card
    // discounts and the cash price, are written at their shortest: 2.5, 100, 2.5.
    const QString values =
        "'OR0001234A', 'CS-1', 'XR', 'XR001', 1500.00, 'SC', 20, 300.00, 1200.00, 'REF''9', 'P0001', 'E001', "
        "'CHEST X-RAY, O`NEIL', '', 'D', 'XR', 'Y', 'A100', 'S1', 2.5, 100, 2.5";
    struct Case { QString client; QString expected; };
    // Only the exact code ZEL selects the other procedure and adds the argument 'I'; "zel" gets
    // the common call. That call ends in a blank, which the comparison includes.
    const Case cases[] = {
        {"", "BILLING..spCash_SaveChargeSlips4 " + values + " "},
        {"DEMO", "BILLING..spCash_SaveChargeSlips4 " + values + " "},
        {"zel", "BILLING..spCash_SaveChargeSlips4 " + values + " "},
        {"ZEL", "BILLING..spCash_SaveChargeSlips4_ZEL " + values + ", 'I'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(build(c.client), c.expected) << c.client.toStdString();
    }
}

TEST_F(SaveCalls, ChargeSlipRoundsMoneyToTwoDecimals)
{
    // Halves round away from zero: -0.005 becomes -0.01, and 1234567.125 becomes 1234567.13, where
    // rounding to even would give .12. Amounts left out are written as 0.00, but the last three
    // values as a plain 0.
    const QString sql = BuildSaveChargeSlipsSQL(
        {.receiptNumber = "OR1", .grossAmount = money("-0.005"), .netAmount = money("1234567.125")});
    EXPECT_EQ(sql, "BILLING..spCash_SaveChargeSlips4 'OR1', '', '', '', -0.01, '', 0, 0.00, 1234567.13, '', '', "
                   "'', '', '', '', '', '', '', '', 0, 0, 0 ");
}

namespace {

class SaveCallsOnServer : public SaveCalls {
protected:
    // The server is declared before the connection because members are initialized in that order
    // and the connection is made from it. They are destroyed the other way round, the connection
    // first.
    testsupport::TestServer server;
    db::ConnectionPtr conn = server.connect();
};

} // namespace

TEST_F(SaveCallsOnServer, TerminalRecordIsStoredAndReplaced)
{
    testsupport::CurrentUserFixture cashier("E009", server);
    conn->Execute(BuildUpdateReceiptSQL(counters(1235, " 15", "1", "E009")));
    // The second call for the same user must replace the row: one record is left, and it holds
    // 1236.
    conn->Execute(BuildUpdateReceiptSQL(counters(1236, " 16", "1", "E009")));
    auto rs = conn->OpenRecordset("select * from billing..tbCashReceiptTerminal where TerminalID = 'E009'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("ORNumber").Text(), "1236");
    // Sent as ' 16' with a leading blank, the number reads back without it.
    EXPECT_EQ(rs.Fields("PRNumber").Text(), "16");
    EXPECT_EQ(rs.Fields("DiagnosticNumber").Text(), "3");
    EXPECT_EQ(rs.Fields("ORTo").Text(), "99999999");
    EXPECT_EQ(rs.Fields("Suffix").Text(), "A");
    EXPECT_EQ(rs.Fields("PrinORNumber").Text(), "P0001");
    // The backtick is stored as it was sent; reading does not turn it into an apostrophe again.
    EXPECT_EQ(rs.Fields("CashierName").Text(), "JUAN O`HARA");
    EXPECT_EQ(rs.Fields("ManualORNumber").Text(), "77");
    EXPECT_EQ(rs.Fields("ORNumberV").Text(), "501");
    EXPECT_EQ(rs.Fields("SuffixV").Text(), "V");
    EXPECT_EQ(rs.Fields("Shift").Text(), "1");
}

TEST_F(SaveCallsOnServer, ReceiptLinesAreStoredForEitherClient)
{
    // Each client's line goes through its own procedure, but both end up in the same table under
    // receipt OR7.
    for (const char* client : {"DEMO", "ZEL"}) {
        ChargeSlipValues line = xrayLine("OR7", QString("CS-") + client, "R1");
        line.client = client;
        conn->Execute(BuildSaveChargeSlipsSQL(line));
    }
    auto rs = conn->OpenRecordset("select * from BILLING..tbCashChargeSlips where RefNum = 'OR7' order by LineID");
    ASSERT_EQ(rs.RecordCount(), 2);
    // Ordered by LineID, the rows come in the order they were saved: DEMO first with an empty
    // edition, then ZEL with 'I'. MoveNext at the end of each pass keeps row and expectation in
    // step.
    for (const char* edition : {"", "I"}) {
        EXPECT_EQ(rs.Fields("RevenueID").Text(), "XR");
        EXPECT_EQ(rs.Fields("Particulars").Text(), "CHEST X-RAY, O`NEIL");
        EXPECT_EQ(rs.Fields("NetAmount").Money(), money("1200"));
        EXPECT_EQ(rs.Fields("CardDiscountPercent").Money(), money("2.5"));
        EXPECT_EQ(rs.Fields("Edition").Text(), edition);
        rs.MoveNext();
    }
}
