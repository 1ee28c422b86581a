// The memo's calls built from named values, and the share of a line's money
// a returned quantity carries, with no screen; and a line of the receipt read
// as the picker offers it, typed from the server's row.
#include "PostingWorld.h"

#include "creditmemo/CreditMemoProcessing.h"
#include "creditmemo/MemoCalls.h"
#include "creditmemo/ReturnedQuantity.h"
#include "services/CurrentUserValues.h"

#include <gtest/gtest.h>

using namespace creditmemotest;
using creditmemo::CashierOnDuty;
using creditmemo::MemoLineCallValues;

namespace {

// The parsed amount is dereferenced unchecked, so the text must be one that db::Currency::parse
// can read; the tests pass only literals.
db::Currency money(const char* text) { return *db::Currency::parse(QString(text)); }

// A complete line whose tax withheld, VAT, account number, cashier on duty and lower-case flag
// keep their defaults, so that a case sets just what it is about.
MemoLineCallValues aLine()
{
    MemoLineCallValues v;
    v.revenueID = "PH";
    v.memoNumber = "CM42";
    v.idNum = "260001";
    v.hospnum = "H000101";
    v.net = money("180");
    v.user = "1001";
    v.drCr = "CR";
    v.transType = "PH";
    v.discRevenue = "SC";
    v.reportDate = "3/6/2026 10:20:00 AM";
    v.pxType = "I";
    v.itemID = "PH0001";
    v.chargeSlip = "CS-PH-0281";
    v.cashIDNum = "260001";
    v.quantity = 2;
    v.collectionDate = "03/10/2026";
    v.programShift = "1";
    v.receipt = "OR0000650I";
    return v;
}

} // namespace

TEST(MemoCalls, TheMemoLineIsWrittenFromItsNamedValues)
{
    // These sixteen leading values are shared by every expected call. A case that changed one of
    // them would have to spell out its own text.
    const QString head = "'PH', 'CM42', '260001', 'H000101', '180', '1001', 'CR', 'PH', '', '', 'SC', "
                         "'3/6/2026 10:20:00 AM', 'I','PH0001','','CS-PH-0281', ";
    struct Case
    {
        const char* name;
        std::function<void(MemoLineCallValues&)> change;
        QString sql;
    };
    // After the sixteen of the head come ten more values, ending in the receipt, which makes 26.
    // The cashier on duty and the shift are appended only when onDuty is set, which makes 28.
    const Case cases[] = {
        {"the refund screen's 28 values", [](MemoLineCallValues& v) { v.onDuty = CashierOnDuty{"1001", "1"}; },
         "Billing..spCash_ProcessCMAdvise " + head
             + "'0', '', 0, '','260001','', 2, '03/10/2026', '1', 'OR0000650I', '1001', '1'"},
        {"the deposit screen's 26, in lower case", [](MemoLineCallValues& v) { v.lowerCaseDatabase = true; },
         "billing..spCash_ProcessCMAdvise " + head + "'0', '', 0, '','260001','', 2, '03/10/2026', '1', 'OR0000650I'"},
        {"tax and VAT as numbers, a fraction returned, apostrophes doubled",
         [](MemoLineCallValues& v) {
             // Tax withheld is written in quotes ('12.5') while VAT goes bare (21.43), and so does
             // the fractional quantity. The untouched defaults in the other cases follow the same
             // pattern: '0' and 0.
             v.taxWithheld = money("12.5");
             v.vat = money("21.43");
             v.quantity = 1.5;
             v.accountNum = "O'BRIEN";
             v.onDuty = CashierOnDuty{"10'1", "2"};
         },
         "Billing..spCash_ProcessCMAdvise " + head
             + "'12.5', '', 21.43, 'O''BRIEN','260001','', 1.5, '03/10/2026', '1', 'OR0000650I', '10''1', '2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoLineCallValues v = aLine();
        c.change(v);
        EXPECT_EQ(creditmemo::BuildMemoLineSQL(v), c.sql);
    }
    // The fields are filled by position, so their order matters. The call also carries a gross
    // amount that the struct does not hold: net 180 plus discount 20 gives 200.
    creditmemo::PharmaCardReturnValues card{"PH0001", "OR0000650I", 2, money("180"), money("20"), "RV12"};
    EXPECT_EQ(creditmemo::BuildPharmaCardReturnSQL(card),
              "Billing..spCash_SaveTotbPharmaCardStockcard '', 'PH0001', 'OR0000650I', 2, '', 200, 20, 180, 0, 'CM', "
              "'RV12'");
}

TEST(MemoCalls, AReturnedQuantityCarriesItsShareRoundedOnceToTheCent)
{
    struct Case
    {
        const char* whole;
        int received, returned;
        const char* share;
    };
    // Rounding once matters: 2 of 3 at 100 is 66.67, where a unit price rounded first would give 2
    // x 33.33 = 66.66. Likewise 7 of 7 must give back the whole 1234.56, not 7 x 176.37 = 1234.59.
    // A received quantity of zero yields 0 instead of a division.
    const Case cases[] = {
        {"1000", 10, 3, "300"},
        {"100", 3, 1, "33.33"},
        {"100", 3, 2, "66.67"},
        {"0.05", 2, 1, "0.03"},     // half a cent: away from zero
        {"-0.05", 2, 1, "-0.03"},
        {"0.35", 2, 1, "0.18"},
        {"1234.56", 7, 7, "1234.56"},
        {"250", 0, 1, "0"},         // nothing received
        {"99.99", 1, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.whole) + " " + std::to_string(c.returned) + "/" + std::to_string(c.received));
        EXPECT_EQ(creditmemo::Prorate(money(c.whole), c.received, c.returned), money(c.share));
    }
}

TEST(MemoCalls, AReceiptsLineIsReadTypedAsThePickerOffersIt)
{
    World world;
    db::Connection& connection = *world.context.connection;
    // The slip asked for is not on the receipt, yet the item is still found there and the line
    // comes back with its own slip, CS-PH-0281.
    const std::optional<creditmemo::MemoLine> vial =
        creditmemo::PickedLineOf(connection, "OR0000650I", "NO-SUCH-SLIP", "PH0003");
    ASSERT_TRUE(vial);
    EXPECT_EQ(vial->itemID, "PH0003");
    EXPECT_EQ(vial->chargeSlip, "CS-PH-0281");
    EXPECT_EQ(vial->received, 3);
    // The line is offered as a full return: the quantity starts at all 3 received, and so the net
    // equals the whole net.
    EXPECT_EQ(vial->quantity, 3);
    EXPECT_EQ(vial->net, money("1500"));
    EXPECT_EQ(vial->wholeNet, vial->net);
    // The listed 'N' of no tax withheld and the empty VAT are none.
    EXPECT_EQ(vial->taxWithheld, db::Currency());
    EXPECT_EQ(vial->vat, db::Currency());
    // An unknown item finds nothing even on the right slip, and neither does a known item on an
    // unknown receipt.
    EXPECT_FALSE(creditmemo::PickedLineOf(connection, "OR0000650I", "CS-PH-0281", "ZZ999"));
    EXPECT_FALSE(creditmemo::PickedLineOf(connection, "OR9999999", "", "PH0003"));
}

// A memo line and the deposit that carries a memo onto a bill are booked on
// the day, shift and cashier of the context they are handed, and on nothing
// else: the same line under another context differs by those values alone.
TEST(MemoCalls, ALineIsBookedOnItsContextsDayShiftAndCashier)
{
    creditmemo::MemoLine line;
    line.receipt = "OR0000650I";
    line.revenueID = "PH";
    line.chargeSlip = "CS-PH-0281";
    line.itemID = "PH0003";
    line.received = 3;
    line.quantity = 1;
    line.amount = line.net = money("500");
    line.reportDate = "03/06/2026";
    creditmemo::MemoHeader header;
    // Cashier 1001 and shift 1 differ from those of both contexts, so a C07 or S7 in the
    // statements can only have come from the context.
    header.cashierID = "1001";
    header.shiftNumber = "1";
    services::PostingContext first;
    first.user = "C07";
    first.shift = "S7";
    first.collectionDate = QDateTime(QDate(2026, 3, 13), QTime());
    services::PostingContext second = first;
    second.user = "C08";
    second.shift = "S8";
    second.collectionDate = QDateTime(QDate(2026, 3, 14), QTime());
    // The codes are replaced together with their quotes, so only whole values change. The date is
    // matched bare and is found whatever surrounds it.
    const auto asSecond = [](QString sql) {
        return sql.replace("'C07'", "'C08'").replace("'S7'", "'S8'").replace("03/13/2026", "03/14/2026");
    };
    const QString a = creditmemo::MemoLineStatements(line, header, "CM42", first).join("\n");
    const QString b = creditmemo::MemoLineStatements(line, header, "CM42", second).join("\n");
    // The comparison below would also hold if the statements ignored the context altogether, so
    // the first context's values must be seen in them first.
    EXPECT_TRUE(a.contains("'C07'") && a.contains("03/13/2026") && a.contains("'S7'")) << a.toStdString();
    EXPECT_EQ(asSecond(a), b);
    const creditmemo::DepositTarget target{"260001", "DELA CRUZ, JUAN"};
    const QString deposit = creditmemo::PostCreditAsDepositSQL(target, "RP0000650I", money("500"), "CM42", first);
    EXPECT_TRUE(deposit.contains("'C07'") && deposit.contains("03/13/2026")) << deposit.toStdString();
    EXPECT_EQ(asSecond(deposit),
              creditmemo::PostCreditAsDepositSQL(target, "RP0000650I", money("500"), "CM42", second));
}
