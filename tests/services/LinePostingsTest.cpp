// The line posting calls: golden statements character for character, the
// stock-card revenue read, and a receipt's postings stored by the embedded
// server and read back.
#include "services/LinePostings.h"
#include "services/SqlValues.h"

#include "CurrentUserFixture.h"
#include "PrintQString.h"
#include "session/WorkingValues.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace services;
using services::StoredProcs::PaymentDiscountValues;
using services::StockCard::DrugStockCardValues;
using services::StockCard::SaveToStockCardValues;

namespace {

// The parse result is dereferenced straight away, so the text must be a valid amount with a
// decimal point. The callers in these tests pass literals such as "-5000" or "1234.5".
db::Currency money(const char* text) { return *db::Currency::parse(QString::fromLatin1(text)); }

// The time the embedded server reports unless a test moves its clock. The nine seconds matter:
// stock-card texts stop at the minute, so a stored 14:07:00 came from such a text and a stored
// 14:07:09 from the server's own clock.
const QDateTime kPostingTime(QDate(2024, 3, 5), QTime(14, 7, 9));

// Gives each test a server with a fixed clock and a small revenue table, and a cashier logged in
// on that server through session::Working().CurrentUser. The builders under test read through that
// user's connection, so the server has to exist before the log-in and outlast it.
class LinePostings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Working values are shared by the whole process, so whatever an earlier test left there
        // has to go before the start-up time is set.
        session::ResetWorkingValues();
        // A start-up time of the day before: no posting may carry it.
        session::Working().ServerDate = "3/4/2024 7:00:00 AM";
        // The clock is fixed before the server starts and the user logs in, so nothing in the test
        // sees the real time.
        setClock(kPostingTime);
        // The three rows cover a code mapped to another one (MS to CS), a code mapped to itself
        // (PH) and a row whose mapping is null (NL). A code without a row, such as ZZ, is the
        // fourth case the tests use.
        server.emplace(QStringList{
            "insert into billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) values ('MS', 'CS')",
            "insert into billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) values ('PH', 'PH')",
            "insert into billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) values ('NL', NULL)",
        });
        // Logs in on this server rather than on one of the fixture's own, so that the user's reads
        // see the rows inserted above. C0123 is also the user written into the posted lines.
        user.emplace("C0123", *server);
    }
    // Undoes SetUp in reverse and clears the process-wide settings a test may have changed. It
    // runs after a failed expectation too, so one test's clock or locale does not reach the next.
    void TearDown() override
    {
        // The user goes first because its connection belongs to the server destroyed on the next
        // line.
        user.reset();
        server.reset();
        db::embedded::setServerClock({});
        // GoldenStatements ends with the German locale as the default, and a default locale
        // outlives the test that set it.
        QLocale::setDefault(QLocale::c());
        session::ResetWorkingValues();
    }
    // Replaces the server's clock with a function that returns the same moment at each call. The
    // time is captured by value, so it stands still until the next call of setClock, which is how
    // a test lets a night pass.
    static void setClock(const QDateTime& now)
    {
        db::embedded::setServerClock([now] { return now; });
    }

    // Held as optionals so that SetUp can build them after the clock is fixed. Their order matters
    // as well: members are destroyed last to first, so the user would still go before the server.
    std::optional<testsupport::TestServer> server;
    std::optional<testsupport::CurrentUserFixture> user;
};

// A payment line for an in-patient: patient type "I" sends it to tbBillDailyBill when it is
// posted. The fields left unset show how blanks are written, '' for texts and 0.00 for the
// discount.
PaymentDiscountValues depositLine()
{
    PaymentDiscountValues v;
    v.payor = "DELA CRUZ, JUAN";
    v.amount = money("-5000");
    v.user = "C0123";
    v.lineKind = "C";
    v.referenceNumber = "0";
    v.collectionDate = "03/04/2024";
    v.payorIDNum = "00012345";
    v.transactionCode = "DO";
    v.patientType = "I";
    v.receiptNumber = "OR000046";
    v.quantity = 1;
    v.paymentLetter = "C";
    v.patientIDNum = "00012345";
    v.firstMark = "N";
    v.secondMark = "N";
    v.lineAttribute = "0";
    return v;
}

// A payment line with each value filled, so that two swapped arguments would show in the golden
// text. Patient type "O" sends it to tbBillOpDailyOut. Payor ID "CASH" and patient ID "12345B"
// differ on purpose, since the read-back checks which of them lands in IDNum.
PaymentDiscountValues feeLine()
{
    PaymentDiscountValues v;
    v.payor = "O'NEIL, ANN";
    v.amount = money("1234.5");
    v.user = "C0123";
    v.lineKind = "P";
    v.checkNumber = "CHK-1";
    v.lineMark = "DS";
    v.source = "CASH";
    v.referenceNumber = "REF-9";
    v.collectionDate = "03/04/2024";
    v.payorIDNum = "CASH";
    v.transactionCode = "PO";
    v.itemID = "DR0007";
    v.patientType = "O";
    v.receiptNumber = "OR000046";
    v.lineType = "FP";
    v.slipReference = "PF-1";
    v.quantity = 0.5;
    v.discountCode = "SC";
    v.discount = money("12.5");
    v.paymentLetter = "C";
    v.packageCode = "X23";
    v.patientIDNum = "12345B";
    v.firstMark = "Y";
    v.secondMark = "N";
    v.lineAttribute = "1";
    v.accountNumber = "ACC-1";
    v.depositType = "X29";
    v.memoNumber = "CM0001";
    return v;
}

// Builds an out-patient slip of which a case varies the patient, the amount or the client. The
// line code is given as "di" and must come out as 'DI'. Client "ZEL" selects the _ZEL procedure,
// whose last argument is the site text 'SITE1' where the other procedure takes the net amount
// 1350.5.
QString opdSlip(const QString& patient, const char* amount, const QString& client = "DEMO")
{
    return StockCard::BuildSaveOPDSlipSQL({.lineCode = "di",
                                           .receiptNumber = "OR000045",
                                           .itemID = "ITEM1",
                                           .drCr = "D",
                                           .patientName = patient,
                                           .amount = money(amount),
                                           .user = "C0123",
                                           .collectionDate = QDateTime(QDate(2024, 3, 4), QTime(0, 0)),
                                           .discountText = "SC",
                                           .slipReference = "CS-0001",
                                           .paymentLetter = "C",
                                           .firstMark = "Y",
                                           .secondMark = "N",
                                           .netAmount = money("1350.5"),
                                           .siteText = "SITE1",
                                           .client = client});
}

// A stock-card line: the goods, the receipt, the quantity and its money.
SaveToStockCardValues stockLine(const QString& department, const QString& item, const QString& receipt,
                                double quantity, const char* amount)
{
    // Location, source, discount code and the rest keep their defaults until the caller sets them,
    // so each case shows just the values it depends on.
    return {.departmentCode = department, .itemID = item, .receiptNumber = receipt, .quantity = quantity,
            .amount = money(amount), .user = "C0123"};
}

// A drug movement, with its source already set to CASH. The revenue code is given as the stock
// card's own and does not go through the server's table: XY has no row, which the lookup would
// answer with PH, yet the drug statement carries CS.
DrugStockCardValues drugLine(const QString& revenue, const QString& item, const QString& reference, double quantity,
                             const char* amount)
{
    return {.stockCardRevenueID = revenue, .item = item, .referenceNumber = reference, .quantity = quantity,
            .amount = money(amount), .source = "CASH"};
}

// The connection the cashier logged in on, which the postings hand the
// stock-card builders.
db::ConnectionPtr cashiersConnection() { return session::Working().CurrentUser->SQLConnection(); }

// The stock-card builders as a posting other than a receipt's save calls
// them: the stock card and the time read at each movement.
QString stockMovement(const SaveToStockCardValues& v)
{
    // The reads object lives for this one call, so no revenue code or time carries over to the
    // next movement. A user must be logged in, because cashiersConnection() goes through
    // CurrentUser.
    StockCard::StockCardReads reads(cashiersConnection(), StockCard::StockCardReads::Reading::AtEachMovement);
    return StockCard::BuildSaveToStockCardSQL(v, reads);
}

// The drug counterpart of stockMovement, with the same fresh reads on the cashier's connection.
QString drugMovement(const DrugStockCardValues& v)
{
    StockCard::StockCardReads reads(cashiersConnection(), StockCard::StockCardReads::Reading::AtEachMovement);
    return StockCard::BuildDrugStockCardSQL(v, reads);
}

// One statement to check. The builder is kept as a function rather than as its finished text, so
// the statement is made at the moment of comparison, under the locale then in force.
struct Golden {
    const char* name;
    std::function<QString()> build;
    QString expected;
};

// The table of builders and their exact texts. The stock-card cases need the fixture, for they
// take their time from the server's clock, 03/05/2024 02:07PM, and some take their revenue code
// from its table.
std::vector<Golden> goldenCases()
{
    using namespace StockCard;
    using namespace StoredProcs;
    return {
        {"drug stock card, return of a PC revenue",
         [] {
             // Quantity 2 with amount -250 is written as '-2', because the sign of the amount
             // decides. PC is written as PH, the pharmacy's stock location.
             DrugStockCardValues v = drugLine("PC", "AMOX500", "PR0000123A", 2, "-250");
             v.firstLineText = "LINE1";
             v.locationID = "21";
             v.secondLineText = "LINE2";
             v.thirdLineText = "LINE3";
             return drugMovement(v);
         },
         "INVENTORY..Drug_AppendStockCard 'PH','CASH','CASH','AMOX500','03/05/2024 02:07PM','PH','PR0000123A','-2',"
         "'0','-250','LINE1','','LINE2','D','','21','','OPD','','LINE3','O','0','1','','0'"},
        {"drug stock card, sale of another revenue",
         [] {
             // The opposite case: quantity -2 with amount 250.5 is written as '2'.
             DrugStockCardValues v = drugLine("XY", "GAUZE", "OR0000124A", -2, "250.5");
             v.locationID = "20";
             return drugMovement(v);
         },
         "INVENTORY..Drug_AppendStockCard 'CS','CASH','CASH','GAUZE','03/05/2024 02:07PM','CS','OR0000124A','2',"
         "'0','250.5','','','','D','','20','','OPD','','','O','0','1','','0'"},
        {"stock card, mapped revenue, discounted",
         [] {
             // MS becomes CS through the row inserted in SetUp. The two money values are written
             // differently: the amount keeps its short form '150', while the second amount always
             // has two decimals, '12.50'.
             SaveToStockCardValues v = stockLine("MS", "GAUZE", "OR000045", 3, "150");
             v.locationID = "20";
             v.discountCode = "SC";
             v.source = "CASH";
             v.flag = true;
             v.slipReference = "CS-0001";
             v.secondAmount = money("12.5");
             return stockMovement(v);
         },
         "BILLING..spCash_SaveToStockCard 'CS','','CASH','GAUZE','03/05/2024 02:07PM','CS','OR000045','3','0','150',"
         "'C0123','','SC','D','','20','','OPD','','CS-0001','O','0','1','','0','1','12.50'"},
        {"stock card, unknown revenue, return",
         [] {
             // ZZ has no row in the revenue table, so the movement falls to PH. Quantity 3 turns
             // into '-3' because of the amount -150.25.
             SaveToStockCardValues v = stockLine("ZZ", "AMOX500", "CM000001", 3, "-150.25");
             v.locationID = "21";
             v.source = "CM";
             return stockMovement(v);
         },
         "BILLING..spCash_SaveToStockCard 'PH','','CM','AMOX500','03/05/2024 02:07PM','PH','CM000001','-3','0',"
         "'-150.25','C0123','','','D','','21','','OPD','','','O','0','1','','0','0','0.00'"},
        {"stock card, apostrophe in an item code",
         [] {
             // The apostrophe must be doubled to 'CHILD''S', or the text would end early and the
             // statement would break.
             SaveToStockCardValues v = stockLine("PH", "CHILD'S", "OR000045", 1, "10");
             v.locationID = "21";
             v.source = "CASH";
             return stockMovement(v);
         },
         "BILLING..spCash_SaveToStockCard 'PH','','CASH','CHILD''S','03/05/2024 02:07PM','PH','OR000045','1','0',"
         "'10','C0123','','','D','','21','','OPD','','','O','0','1','','0','0','0.00'"},
        {"package, pharmacy counter, not discounted",
         [] {
             // The third package text comes before the second in the statement, 'NURSE1' and then
             // 'REF-9'. No time is passed, so the stored time is the server's own.
             return BuildPackageStockCardSQL({.itemID = "PKG01P", .receiptNumber = "OR000045",
                                              .packageText = "00012345", .departmentCode = "PC", .locationID = "21",
                                              .secondPackageText = "REF-9", .thirdPackageText = "NURSE1"});
         },
         "BILLING..spCash_AddPackageToStockcard2 'PKG01P','PH','','00012345','PH','OR000045','NURSE1','REF-9','D','',"
         "'21','',0,'',0,'','','OPD','',1,'0'"},
        {"package, other department, discounted",
         [] {
             // A department other than PH or PC goes to CS. The flag left out of the case before
             // gives '0' at the end, and set here it gives '1'.
             return BuildPackageStockCardSQL({.itemID = "PKG02P", .receiptNumber = "OR000045",
                                              .packageText = "12345B", .departmentCode = "LB", .flag = true});
         },
         "BILLING..spCash_AddPackageToStockcard2 'PKG02P','CS','','12345B','CS','OR000045','','','D','',"
         "'','',0,'',0,'','','OPD','',1,'1'"},
        {"out-patient slip",
         [] { return opdSlip("DELA CRUZ, JUAN", "1500"); },
         "billing..spCash_SaveOPDTrans_Slip 'DI', 'OR000045', 'ITEM1', '0', 'D', 'DELA CRUZ, JUAN', '1500', 'C0123', "
         "'3/4/2024', 'SC', '0','CS-0001','C', 'Y','N', 1350.5"},
        {"out-patient slip, cancellation of a patient with an apostrophe",
         [] { return opdSlip("O'NEIL, ANN", "-1500.75"); },
         "billing..spCash_SaveOPDTrans_Slip 'DI', 'OR000045', 'ITEM1', '0', 'D', 'O''NEIL, ANN', '-1500.75', "
         "'C0123', '3/4/2024', 'SC', '0','CS-0001','C', 'Y','N', 1350.5"},
        {"out-patient slip, client ZEL",
         [] { return opdSlip("DELA CRUZ, JUAN", "1500", "ZEL"); },
         "billing..spCash_SaveOPDTrans_Slip_ZEL 'DI', 'OR000045', 'ITEM1', '0', 'D', 'DELA CRUZ, JUAN', '1500', "
         "'C0123', '3/4/2024', 'SC', '0','CS-0001','C', 'Y','N', 'SITE1'"},
        {"out-patient slip, client code compared exactly",
         [] { return opdSlip("DELA CRUZ, JUAN", "1500", "zel"); },
         "billing..spCash_SaveOPDTrans_Slip 'DI', 'OR000045', 'ITEM1', '0', 'D', 'DELA CRUZ, JUAN', '1500', 'C0123', "
         "'3/4/2024', 'SC', '0','CS-0001','C', 'Y','N', 1350.5"},
        {"department request",
         [] {
             // Money and quantity have two decimals here, so the net amount 1349.995 is rounded to
             // '1350.00' and the quantity 1 becomes '1.00'. The blank at the end of the expected
             // text is part of the statement.
             return BuildSaveCommunicationSQL({.departmentCode = "LB", .receiptNumber = "OR000045",
                                               .patientName = "O'NEIL, ANN", .grossAmount = money("1500"),
                                               .quantity = 1.0f, .assessUserID = "NURSE1", .itemID = "CBC",
                                               .sourceID = "OPD", .requestDocID = "DOC7", .assessID = "A-77",
                                               .hospitalNumber = "H-001", .discountCode = "SC",
                                               .netAmount = money("1349.995")});
         },
         "BILLING..spCash_SaveToCommunication2 'LB', 'OR000045', 'O''NEIL, ANN', '1500.00', '1.00', 'NURSE1', 'CBC', "
         "'OPD', 'DOC7', 'A-77', 'H-001', 'SC', '1350.00' "},
        {"cash transaction of a walk-in",
         [] {
             // The collection date has leading zeros here, '03/04/2024', whereas the out-patient
             // slip writes the same day as '3/4/2024'. Each form belongs to its own statement.
             return BuildSaveCashTransSQL({.departmentCode = "SE", .receiptNumber = "OR000045",
                                           .amount = money("250.75"), .quantity = 2.5f, .user = "C0123",
                                           .itemID = "ECG1", .departmentID = "DEP1", .requestDocID = "DOC7",
                                           .assessID = "A-78", .referenceNumber = "REF-9", .discountCode = "",
                                           .netAmount = money("200"), .idNum = "CASH", .slipText = "SLIP TEXT",
                                           .collectionDate = QDateTime(QDate(2024, 3, 4), QTime(0, 0))});
         },
         "BILLING..spCash_SaveToCashTrans2 'SE', 'OR000045', '03/04/2024', '250.75', '2.50', 'C0123', 'ECG1', "
         "'DEP1', 'DOC7', 'A-78', 'REF-9', '', '200.00', 'CASH', 'SLIP TEXT'"},
        {"payment line, deposit of an over-deposit refund",
         [] { return BuildSavePaymentDiscountSQL(depositLine()); },
         "billing..spCash_SavePayment_Discount 'DELA CRUZ, JUAN', '', '', '-5000', 'C0123', 'C', '', '', '', '0', "
         "'03/04/2024', '00012345', 'DO', '', 'I', 'OR000046', '', '',  1.00, '', 0.00, 'C', '', '00012345', 'N', "
         "'N', '0', '', '',''"},
        {"payment line, doctor's fee with every value filled",
         [] { return BuildSavePaymentDiscountSQL(feeLine()); },
         "billing..spCash_SavePayment_Discount 'O''NEIL, ANN', '', '', '1234.5', 'C0123', 'P', 'CHK-1', 'DS', 'CASH', "
         "'REF-9', '03/04/2024', 'CASH', 'PO', 'DR0007', 'O', 'OR000046', 'FP', 'PF-1',  0.50, 'SC', 12.50, 'C', "
         "'X23', '12345B', 'Y', 'N', '1', 'ACC-1', 'X29','CM0001'"},
    };
}

} // namespace

// Every statement, under the program's own locale and under one that writes
// a decimal comma: the texts must not change.
TEST_F(LinePostings, GoldenStatements)
{
    // German writes 250.5 as 250,5. A builder that formatted numbers through the default locale
    // would pass the first round and fail the second.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        for (const Golden& c : goldenCases()) {
            EXPECT_EQ(c.build(), c.expected) << c.name << " (" << locale.name().toStdString() << ")";
        }
    }
}

TEST_F(LinePostings, DepartmentMasters)
{
    // An empty expected text means that the department has no master statement. Several codes
    // share a procedure, such as WC, PG and 01, and codes are compared exactly: "lb" and "LB "
    // find nothing.
    const struct {
        QString code;
        QString expected;
    } cases[] = {
        {"LB", "BILLING..sp_Cash_SaveLabMaster 'OR000045'"},
        {"PA", "BILLING..sp_Cash_SavePulmoMaster 'OR000045'"},
        {"HS", "BILLING..spCash_SaveCardioMaster 'OR000045'"},
        {"PT", "BILLING..spCash_SavePTLogbook 'OR000045'"},
        {"NE", "BILLING..sp_Cash_SaveNeuroMaster 'OR000045'"},
        {"EL", "BILLING..spCash_SaveECGMaster 'OR000045'"},
        {"EY", "BILLING..spCash_SaveEndoMaster 'OR000045'"},
        {"NU", "BILLING..sp_Cash_SaveNuclearMaster 'OR000045'"},
        {"MM", "BILLING..spCash_SaveMammoMaster 'OR000045'"},
        {"WC", "BILLING..spCash_SaveCenterForWomenMaster 'OR000045'"},
        {"PG", "BILLING..spCash_SaveCenterForWomenMaster 'OR000045'"},
        {"01", "BILLING..spCash_SaveCenterForWomenMaster 'OR000045'"},
        {"MI", "BILLING..spCash_SaveMRI 'OR000045'"},
        {"RI", "BILLING..spCash_SaveMRI 'OR000045'"},
        {"MR", "BILLING..spCash_SaveMRI 'OR000045'"},
        {"XR", "BILLING..spCash_SaveRadioMaster 'OR000045'"},
        {"CT", "BILLING..spCash_SaveRadioMaster 'OR000045'"},
        {"US", "BILLING..spCash_SaveRadioMaster 'OR000045'"},
        {"VU", "BILLING..spCash_SaveRadioMaster 'OR000045'"},
        {"lb", ""},
        {"OR", ""},
        {"LB ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredProcs::GetDepartmentMasterSQL(c.code, "OR000045"), c.expected) << c.code.toStdString();
    // The receipt number is quoted like other texts, with its apostrophe doubled.
    EXPECT_EQ(StoredProcs::GetDepartmentMasterSQL("LB", "OR'1"), "BILLING..sp_Cash_SaveLabMaster 'OR''1'");
}

// ...and a return at no money (its quantity negative) stays a return.
TEST(StockCardValues, SignedQuantityFollowsTheSignOfTheAmount)
{
    // The result has the size of the quantity and the sign of the amount, so -2 at -250 stays -2
    // and -2 at 250 becomes 2. An amount of zero has no sign to give, and the quantity then keeps
    // its own.
    const struct {
        double quantity, amount, expected;
    } cases[] = {
        {2, -250, -2}, {-2, 250, 2}, {-2, -250, -2}, {2, 0, 2}, {1.5, -3, -1.5}, {-2, 0, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StockCard::SignedQuantity(c.quantity, c.amount), c.expected) << c.quantity << " " << c.amount;
    // A zero quantity of a return is written 0, not -0.
    EXPECT_EQ(sql::Number(StockCard::SignedQuantity(0, -5)), "0");
}

TEST(StockCardValues, TimeStampAndLocation)
{
    // The edges of the twelve-hour clock: five past midnight is 12:05AM and noon is 12:00PM.
    // Seconds are cut off, not rounded, so 09:30:59 stays 09:30AM.
    const struct {
        QTime time;
        QString expected;
    } times[] = {
        {QTime(14, 7, 9), "03/05/2024 02:07PM"},
        {QTime(0, 5), "03/05/2024 12:05AM"},
        {QTime(12, 0), "03/05/2024 12:00PM"},
        {QTime(9, 30, 59), "03/05/2024 09:30AM"},
    };
    for (const auto& t : times)
        EXPECT_EQ(StockCard::FormatStockCardTime(QDateTime(QDate(2024, 3, 5), t.time)), t.expected);

    // PH and PC belong to the pharmacy and the other codes here to CS, including the empty one and
    // the lower-case "ph".
    const struct {
        QString code, expected;
    } locations[] = {{"PH", "PH"}, {"PC", "PH"}, {"CS", "CS"}, {"XY", "CS"}, {"ph", "CS"}, {"", "CS"}};
    for (const auto& l : locations)
        EXPECT_EQ(StockCard::StockLocation(l.code), l.expected) << l.code.toStdString();
}

TEST_F(LinePostings, StockCardRevenueFromTheServer)
{
    // No row and a row with a null are different answers: ZZ falls back to PH, while NL gives an
    // empty code and must not be replaced by the fallback.
    const struct {
        QString code, expected;
    } cases[] = {
        {"MS", "CS"},   // mapped
        {"PH", "PH"},
        {"ZZ", "PH"},   // no row: the pharmacy's
        {"NL", ""},     // a row with a null stock card
        {"O'X", "PH"},  // an apostrophe reaches the server as a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(StockCard::GetStockCardRevenueID(*cashiersConnection(), c.code), c.expected) << c.code.toStdString();

    // The recorder starts after the loop, so its list holds the single call below and can be
    // compared as a whole.
    testsupport::Recorder rec;
    StockCard::GetStockCardRevenueID(*cashiersConnection(), "MS");
    EXPECT_EQ(rec.texts(), QStringList{"Billing..spCash_GetStockCardRevenueID 'MS'"});
}

TEST_F(LinePostings, StockCardRevenueErrorReachesTheCaller)
{
    // The revenue lookup is made to fail while a stock-card statement is being built. The
    // exception has to pass out through the builder: if it were swallowed, the caller would get a
    // statement with a revenue code nobody looked up.
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("spCash_GetStockCardRevenueID"), 208, "Invalid object name.");
    EXPECT_THROW(stockMovement(stockLine("MS", "GAUZE", "OR1", 1, "1")), db::DbException);
}

// Each movement carries the server's time of its posting, not the start-up
// time: a program left running overnight must not date today's sales
// yesterday.
TEST_F(LinePostings, StockCardTimeIsReadAtEachPosting)
{
    const QString first = stockMovement(stockLine("MS", "GAUZE", "OR1", 1, "1"));
    // The clock moves to the next morning between two movements, and the second one goes through
    // the drug builder, so both builders are checked for reading the time themselves.
    setClock(QDateTime(QDate(2024, 3, 6), QTime(8, 30)));
    const QString second = drugMovement(drugLine("PH", "AMOX", "OR2", 1, "1"));
    EXPECT_TRUE(first.contains("'03/05/2024 02:07PM'")) << first.toStdString();
    EXPECT_TRUE(second.contains("'03/06/2024 08:30AM'")) << second.toStdString();
}

// The reads go on the connection the posting hands over, logged in or not:
// a save's are asked once and kept until it forgets them, another posting's
// at each movement.
TEST_F(LinePostings, StockCardReadsGoOnTheConnectionHandedOver)
{
    // With the user logged out there is no cashier's connection to fall back on, so a read that
    // ignored the connection it was given could not succeed.
    user.reset();
    db::ConnectionPtr program = server->connect();
    testsupport::Recorder rec;
    // Built without a reading mode, this one keeps its answers as a receipt's save does.
    StockCard::StockCardReads save(program);
    StockCard::StockCardReads each(program, StockCard::StockCardReads::Reading::AtEachMovement);
    // Asking twice separates the two modes: the first object sends each query once, the second
    // sends it both times, and the answers are the same.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(save.RevenueID("MS"), "CS");
        EXPECT_EQ(save.TimeStamp(), "03/05/2024 02:07PM");
        EXPECT_EQ(each.RevenueID("MS"), "CS");
        EXPECT_EQ(each.TimeStamp(), "03/05/2024 02:07PM");
    }
    setClock(QDateTime(QDate(2024, 3, 6), QTime(8, 30)));
    // The kept time stays at the first posting although the server's clock has moved on, so the
    // lines of one save share one time.
    EXPECT_EQ(save.TimeStamp(), "03/05/2024 02:07PM");
    EXPECT_EQ(each.TimeStamp(), "03/06/2024 08:30AM");
    // Forgetting makes the next question go to the server again, which now answers with the new
    // day.
    save.Forget();
    EXPECT_EQ(save.TimeStamp(), "03/06/2024 08:30AM");
    // One query from the keeping object and two from the other make three. The revenue code is not
    // asked for again after Forget.
    EXPECT_EQ(rec.texts().count("Billing..spCash_GetStockCardRevenueID 'MS'"), 3);
    // The loop sends three, one kept and two not. The read after the clock moved and the one after
    // Forget bring the count to five.
    EXPECT_EQ(rec.texts().count("select getdate() as CurDate"), 5);
    for (const testsupport::RecordedStatement& s : rec.statements())
        EXPECT_EQ(s.connectionId, program->id()) << s.sql.toStdString();

    // A missing connection is accepted when the object is made and reported at the first read, as
    // a logic_error rather than a database error.
    StockCard::StockCardReads none(nullptr);
    EXPECT_THROW(none.TimeStamp(), std::logic_error);
}

// A receipt's postings run in one transaction on the screen's connection
// while the builders read on the current user's: nothing waits on itself,
// and everything posted reads back.
TEST_F(LinePostings, PostedLinesReadBack)
{
    using namespace StockCard;
    using namespace StoredProcs;
    // A connection separate from the cashier's, with its transaction open before the builders ask
    // for revenue codes and times on the other one.
    db::ConnectionPtr screen = server->connect();
    screen->BeginTrans();
    SaveToStockCardValues sold = stockLine("MS", "GAUZE", "OR000045", 3, "150");
    sold.locationID = "20";
    sold.discountCode = "SC";
    sold.source = "CASH";
    sold.flag = true;
    sold.slipReference = "CS-0001";
    sold.secondAmount = money("12.5");
    DrugStockCardValues drugBack = drugLine("PH", "AMOX500", "PR0000123A", 2, "-250");
    drugBack.firstLineText = "L1";
    drugBack.locationID = "21";
    drugBack.secondLineText = "L2";
    drugBack.thirdLineText = "L3";
    // The same goods and quantity with the amount turned from -250 to 250. The builder writes -2
    // for the first movement and 2 for this one, so the pair must cancel out in stock.
    DrugStockCardValues drugOut = drugBack;
    drugOut.referenceNumber = "OR000045";
    drugOut.amount = money("250");
    // The whole list is built before its first statement is executed. The LB master appears twice
    // on purpose, to show that repeating it adds no second entry.
    const QStringList statements = {
        stockMovement(sold),
        drugMovement(drugBack),
        drugMovement(drugOut),
        BuildPackageStockCardSQL({.itemID = "PKG01P", .receiptNumber = "OR000045", .packageText = "00012345",
                                  .departmentCode = "PC", .locationID = "21", .secondPackageText = "REF-9",
                                  .thirdPackageText = "NURSE1", .flag = true}),
        opdSlip("O'NEIL, ANN", "1500"),
        BuildSaveCommunicationSQL({.departmentCode = "LB", .receiptNumber = "OR000045", .patientName = "O'NEIL, ANN",
                                   .grossAmount = money("1500"), .quantity = 2.0f, .assessUserID = "NURSE1",
                                   .itemID = "CBC", .sourceID = "OPD", .requestDocID = "DOC7", .assessID = "A-77",
                                   .hospitalNumber = "H-001", .discountCode = "SC", .netAmount = money("1350")}),
        BuildSaveCashTransSQL({.departmentCode = "SE", .receiptNumber = "OR000045", .amount = money("250.75"),
                               .quantity = 2.5f, .user = "C0123", .itemID = "ECG1", .departmentID = "DEP1",
                               .requestDocID = "DOC7", .assessID = "A-78", .referenceNumber = "REF-9",
                               .discountCode = "", .netAmount = money("200"), .idNum = "CASH", .slipText = "SLIP",
                               .collectionDate = QDateTime(QDate(2024, 3, 4), QTime(0, 0))}),
        GetDepartmentMasterSQL("LB", "OR000045"),
        GetDepartmentMasterSQL("LB", "OR000045"),
        GetDepartmentMasterSQL("XR", "OR000045"),
        BuildSavePaymentDiscountSQL(depositLine()),
        BuildSavePaymentDiscountSQL(feeLine()),
    };
    for (const QString& sql : statements)
        screen->Execute(sql);
    screen->CommitTrans();

    // Runs a query that should find a single row. The expectation does not stop the test, so the
    // recordset is returned even when the count is wrong, and the query text in the message tells
    // which check failed.
    auto one = [&](const QString& sql) {
        db::Recordset rs = screen->OpenRecordset(sql);
        EXPECT_EQ(rs.RecordCount(), 1) << sql.toStdString();
        return rs;
    };

    db::Recordset sale = one("select * from INVENTORY..tbStockCard where ItemID = 'GAUZE'");
    EXPECT_EQ(sale["RevenueID"].Text(), "CS");
    EXPECT_EQ(sale["RefNum"].Text(), "OR000045");
    EXPECT_EQ(sale["Quantity"].Number(), 3);
    EXPECT_EQ(sale["Amount"].Number(), 150);
    EXPECT_EQ(sale["UserID"].Text(), "C0123");
    EXPECT_EQ(sale["ChargeSlip"].Text(), "CS-0001");
    EXPECT_TRUE(sale["Discounted"].Boolean());
    EXPECT_EQ(sale["DiscountAmount"].Number(), 12.5);
    // The time went to the server as text without seconds, so 14:07:09 is stored as 14:07:00.
    EXPECT_EQ(sale["TransDate"].DateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));

    // The temporary receipt's movement is reversed by the OR's.
    db::Recordset drug = one("select sum(Quantity) as Net, count(*) as Moves from INVENTORY..tbStockCard "
                             "where ItemID = 'AMOX500'");
    EXPECT_EQ(drug["Net"].Number(), 0);
    // A query with sums and no grouping returns one row even for no movements, so the number of
    // movements has to be checked here; a net of zero alone would not prove that both were stored.
    EXPECT_EQ(drug["Moves"].Integer(), 2);

    db::Recordset package = one("select * from INVENTORY..tbStockCard where ItemID = 'PKG01P'");
    EXPECT_EQ(package["LocationCode"].Text(), "PH");
    EXPECT_EQ(package["IDNum"].Text(), "00012345");
    // The values name no quantity; the package statement itself supplies the 1.
    EXPECT_EQ(package["Quantity"].Number(), 1);
    // Unlike the sale, the package carries the full server time with its seconds, as its statement
    // passes none.
    EXPECT_EQ(package["TransDate"].DateTime(), kPostingTime);

    db::Recordset opd = one("select * from billing..tbCashOPDTrans where RefNum = 'OR000045'");
    EXPECT_EQ(opd["PatientName"].Text(), "O'NEIL, ANN");
    EXPECT_EQ(opd["RevenueID"].Text(), "DI");
    // The slip keeps the collection date it was given, the day before the posting, and not the
    // server's time.
    EXPECT_EQ(opd["TransDate"].DateTime(), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    EXPECT_EQ(opd["NetAmount"].Number(), 1350.5);

    db::Recordset request = one("select * from billing..tbCashCommunication where RefNum = 'OR000045'");
    EXPECT_EQ(request["PatientName"].Text(), "O'NEIL, ANN");
    // The text '2.00' in the statement is stored as the number 2.
    EXPECT_EQ(request["Quantity"].Number(), 2);
    EXPECT_EQ(request["NetAmount"].Money(), money("1350"));

    db::Recordset cash = one("select * from billing..tbCashTrans where RefNum = 'OR000045'");
    // As with the slip, the collection date is stored and not the posting time.
    EXPECT_EQ(cash["TransDate"].DateTime(), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    EXPECT_EQ(cash["Amount"].Money(), money("250.75"));
    EXPECT_EQ(cash["IDNum"].Text(), "CASH");

    // One master entry per department and receipt.
    EXPECT_EQ(server->count("select * from billing..tbCashDepartmentMaster where RefNum = 'OR000045'"), 2);

    // In-patient lines and the others land in their own daily tables.
    db::Recordset deposit = one("select * from billing..tbBillDailyBill where RefNum = 'OR000046'");
    // Payor and patient have the same number on this line; the fee line below is the one that
    // tells the two apart.
    EXPECT_EQ(deposit["IDNum"].Text(), "00012345");
    EXPECT_EQ(deposit["Amount"].Money(), money("-5000"));
    EXPECT_EQ(deposit["TransCode"].Text(), "DO");
    db::Recordset fee = one("select * from billing..tbBillOpDailyOut where RefNum = 'OR000046'");
    // This is the patient's number, not the payor's "CASH". The update at the end of the test
    // finds the line by it.
    EXPECT_EQ(fee["IDNum"].Text(), "12345B");
    // The doubled apostrophe of the statement is back to a single one once stored.
    EXPECT_EQ(fee["Payor"].Text(), "O'NEIL, ANN");
    EXPECT_EQ(fee["Discount"].Money(), money("12.5"));
    EXPECT_EQ(fee["Memo"].Text(), "CM0001");
    // The doctors' fee screens mark a fee line by patient, receipt and doctor.
    EXPECT_EQ(screen->Execute("Update Billing..tbBillOpDailyOut set WTaxYN = '1' where IDNum = '12345B' "
                              "and Refnum = 'OR000046' and ItemID = 'DR0007'"),
              1);
}
