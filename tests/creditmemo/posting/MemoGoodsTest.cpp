// A memo gives back no more goods than the sale rows of its receipt line
// still have out, whatever was looked up before: the posting itself refuses
// the rest, so that a second terminal, or a look-up made before another
// return, cannot record goods that the stock card never took back.
#include "PostingWorld.h"

#include "creditmemo/CreditMemoProcessing.h"
#include "platform/db/Recordset.h"
#include "services/CurrentUserValues.h"
#include "services/Module1.h"
#include "support/RaceTerminals.h"

#include <gtest/gtest.h>

using namespace creditmemotest;

namespace {

const QString Vials = "PH0003 CEFUROXIME 750MG VIAL of OR0000650I";

// A line of OR0000650I's vials (or another item of its pharmacy slip) as
// Process All posts it: `quantity` coming back at `net`.
creditmemo::MemoLine memoRow(db::Connection& connection, const QString& item, double quantity, const QString& net)
{
    creditmemo::MemoLine row;
    row.receipt = "OR0000650I";
    row.revenueID = "PH";
    row.chargeSlip = "CS-PH-0281";
    row.itemID = item;
    row.received = 3;
    row.quantity = quantity;
    row.amount = row.net = *db::Currency::parse(net);
    row.reportDate = "03/06/2026";
    row.location = services::GetRevenueLocation(connection, "PH");
    return row;
}

creditmemo::MemoHeader header()
{
    creditmemo::MemoHeader h;
    h.cashierID = "1001";
    h.shiftNumber = "1";
    return h;
}

QString read(const QString& sql)
{
    db::Recordset rs = services::CurrentUserConnection().OpenRecordset(sql);
    return rs.Eof() ? QString() : rs.Fields(0).Text();
}

// What a memo stored: its lines' quantity, its stock rows' quantity and
// value (each naming a sale row), its pharmacy card rows.
QString stored(const QString& memo)
{
    return read("SELECT (SELECT IFNULL(SUM(Quantity), 0) FROM Billing..tbCashCreditMemo WHERE CMNumber = '" + memo
                + "') || ' | ' || (SELECT IFNULL(SUM(Quantity), 0) || ' ' || IFNULL(SUM(Amount), 0) || ' ' || "
                  "COUNT(SaleID) || '/' || COUNT(*) FROM INVENTORY..tbStockCard WHERE RefNum = '" + memo
                + "') || ' | ' || (SELECT COUNT(*) FROM Billing..tbPharmaCardStockcard WHERE Remarks2 = '" + memo
                + "')");
}

QString vialsOut()
{
    return read("SELECT Out || ' ' || OutAmount FROM INVENTORY..vwGoodsOut WHERE RefNum = 'OR0000650I' "
                "AND ItemID = 'PH0003'");
}

} // namespace

// Four one-vial memos of a three-vial sale: three post, each taking one
// vial back at its third of the sale; the fourth is refused by the posting
// and nothing of it is stored.  A memo of more tablets than are left is
// refused with what is left.
TEST(MemoGoods, AMemoBeyondWhatItsSaleRowsHaveOutIsRefusedAndStoresNothing)
{
    World world;
    world.context.collectionDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    world.context.shift = "1";
    struct Case
    {
        QString item;
        double quantity;
        QString net, memo, refusal, stored;
    };
    const Case cases[] = {
        {"PH0003", 1, "5.50", "CM42", "", "1.0 | -1.0 -500 1/1 | 1"},
        {"PH0003", 1, "5.50", "CM43", "", "1.0 | -1.0 -500 1/1 | 1"},
        {"PH0003", 1, "5.50", "CM44", "", "1.0 | -1.0 -500 1/1 | 1"},
        {"PH0003", 1, "5.50", "CM45", "Nothing of " + Vials + " is left to give back.", "0 | 0 0 0/0 | 0"},
        // CM41 of the demo took 6 of the 10 tablets back.
        {"PH0001", 5, "5.00", "CM46", "Only 4 of PH0001 PARACETAMOL 500MG of OR0000650I is left to give back.",
         "0 | 0 0 0/0 | 0"},
        {"PH0001", 4, "5.00", "CM47", "", "4.0 | -4.0 -360 1/1 | 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo.toStdString());
        QString number;
        const services::PostingResult result = creditmemo::PostCreditMemo(
            {memoRow(*world.context.connection, c.item, c.quantity, c.net)}, header(), number, world.context);
        EXPECT_EQ(number, c.memo);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(result.posted()) << result.error.toStdString();
        } else {
            EXPECT_EQ(result.outcome, services::PostingResult::Outcome::Refused);
            EXPECT_TRUE(result.error.endsWith(c.refusal)) << result.error.toStdString();
        }
        EXPECT_EQ(stored(c.memo), c.stored);
    }
    EXPECT_EQ(vialsOut(), "0.0 0.0");
}

// A row posts what its window showed of the line: the memo's transaction
// refuses a row whose STATUS is other than what the line's sale rows have
// out by then, whether more or less, and stores nothing of it; the row
// showing what is out posts.
TEST(MemoGoods, ARowShowingOtherThanItsLineHasOutIsRefusedInThePosting)
{
    World world;
    world.context.collectionDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    world.context.shift = "1";
    const QString left = "Only 4 of PH0001 PARACETAMOL 500MG of OR0000650I is left to give back.";
    const std::pair<QString, QString> cases[] = {{"5", left}, {"3", left}, {"4", ""}};
    int memo = 42;
    for (const auto& [shown, refusal] : cases) {
        SCOPED_TRACE(shown.toStdString());
        creditmemo::MemoLine row = memoRow(*world.context.connection, "PH0001", 1, "90.00");
        row.status = shown;
        QString number;
        const services::PostingResult result = creditmemo::PostCreditMemo({row}, header(), number, world.context);
        EXPECT_EQ(number, "CM" + QString::number(memo++));
        if (refusal.isEmpty()) {
            EXPECT_TRUE(result.posted()) << result.error.toStdString();
            EXPECT_EQ(stored(number), "1.0 | -1.0 -90 1/1 | 1");
        } else {
            EXPECT_EQ(result.outcome, services::PostingResult::Outcome::Refused);
            EXPECT_TRUE(result.error.endsWith(refusal)) << result.error.toStdString();
            EXPECT_EQ(stored(number), "0 | 0 0 0/0 | 0");
        }
    }
}

// One memo of tablets of two slips of one receipt, each its own line and
// sale row, and of vials sold before their stock card kept them: the memo
// line writes the stock card's return once, each slip's tablets naming the
// sale row they went out on, at its value and from its card and location;
// the vials, which no sale row knows, come back as given.
TEST(MemoGoods, TwoSlipsOfOneItemComeBackEachOnItsOwnSaleRow)
{
    World world;
    world.context.collectionDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    world.context.shift = "1";
    world.server.exec("INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, PaymentFrom, Status) "
                      "VALUES ('OR0009200I', '03/10/2026', 300, '1001', 'NAVARRO, PEDRO', '')");
    world.server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                      "DiscountAmount, NetAmount, Particulars, IDNum) VALUES "
                      "('OR0009200I', 'CS-A', 'PH', 'PH0001', 100, 0, 100, 'PARACETAMOL 500MG', 'CASH'), "
                      "('OR0009200I', 'CS-B', 'PH', 'PH0001', 50, 0, 50, 'PARACETAMOL 500MG', 'CASH'), "
                      "('OR0009200I', 'CS-B', 'PH', 'PH0003', 150, 0, 150, 'CEFUROXIME 750MG VIAL', 'CASH')");
    world.server.exec("INSERT INTO INVENTORY..tbStockCard (LocationCode, Source, ItemID, RevenueID, RefNum, Quantity, "
                      "Amount, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy) VALUES "
                      "('PH', 'CASH', 'PH0001', 'PH', 'OR0009200I', 20, 100, 'D', 'PH2', 'OPD', 'CS-A', 'O', 'sale'), "
                      "('PH', 'CASH', 'PH0001', 'PH', 'OR0009200I', 10, 50, 'D', 'PH3', 'OPD', 'CS-B', 'O', 'sale')");
    auto row = [&](const QString& slip, const QString& item, double quantity, const QString& net) {
        creditmemo::MemoLine r = memoRow(*world.context.connection, item, quantity, net);
        r.receipt = "OR0009200I";
        r.chargeSlip = slip;
        return r;
    };
    QString number;
    const services::PostingResult result = creditmemo::PostCreditMemo(
        {row("CS-A", "PH0001", 5, "25.00"), row("CS-B", "PH0001", 3, "15.00"), row("CS-B", "PH0003", 1, "150.00")},
        header(), number, world.context);
    ASSERT_TRUE(result.posted()) << result.error.toStdString();
    const QString returns =
        "SELECT group_concat(r.ItemID || ' ' || r.ChargeSlip || ' ' || r.Quantity || ' ' || r.Amount || ' ' "
        "|| IFNULL(s.ChargeSlip, 'no sale') || ' ' || r.LocationID || ' ' || r.UserID, ' | ') FROM "
        "(SELECT * FROM INVENTORY..tbStockCard WHERE RefNum = '" + number + "' ORDER BY StockCardID) r "
        "LEFT JOIN INVENTORY..tbStockCard s ON s.StockCardID = r.SaleID";
    EXPECT_EQ(read(returns), "PH0001 CS-A -5.0 -25 CS-A PH2 1001 | PH0001 CS-B -3.0 -15 CS-B PH3 1001 | "
                             "PH0003 CS-B -1.0 -150 no sale PH1 1001");
    EXPECT_EQ(read("SELECT group_concat(ChargeSlip || ' ' || Out || ' ' || OutAmount, ' | ') FROM "
                   "INVENTORY..vwGoodsOut WHERE RefNum = 'OR0009200I'"),
              "CS-A 15.0 75.0 | CS-B 7.0 35.0");
}

// Two terminals, each a process of its own, each with a memo of two of the
// three vials read from its grid before either posts, both pressed at once:
// whichever is first posts, the other is refused with the one vial left,
// and the stock card took back exactly what the memo lines say.
TEST(MemoGoods, TwoTerminalsMemoingTheSameVialsGiveBackOnlyWhatIsOut)
{
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        World world;
        testsupport::RaceTerminals terminals("MemoGoodsRace.DISABLED_Terminal");
        for (const int terminal : {0, 1}) {
            const bool late = (terminal == 0) == (round % 2 == 0);
            terminals.start({{"CASHIER_RACE_FOLDER", world.server.folder()},
                             {"CASHIER_RACE_DELAY", QString::number(late ? (round / 2) * 20 : 0)}});
        }
        ASSERT_TRUE(terminals.run());
        const QString said = terminals.said();
        EXPECT_EQ(said.count("race: told posted"), 1) << said.toStdString();
        EXPECT_EQ(said.count("race: told Only 1 of " + Vials + " is left to give back."), 1) << said.toStdString();
        EXPECT_EQ(read("SELECT SUM(Quantity) FROM Billing..tbCashCreditMemo WHERE ItemID = 'PH0003'"), "2");
        EXPECT_EQ(read("SELECT SUM(s.Quantity) FROM INVENTORY..tbStockCard s WHERE s.RefNum IN (SELECT CMNumber "
                       "FROM Billing..tbCashCreditMemo) AND s.ItemID = 'PH0003'"),
                  "-2");
        EXPECT_EQ(vialsOut(), "1.0 500.0");
    }
}

// One terminal of the race above: logs in to the race's folder, reads its
// memo's row, says it is ready, posts when told to go and says what became
// of it.
TEST(MemoGoodsRace, DISABLED_Terminal)
{
    const QString folder = qEnvironmentVariable("CASHIER_RACE_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP();
    const testsupport::TestServer server(testsupport::TestServer::Existing{}, folder);
    const testsupport::LoggedInUser user("1001", server);
    services::PostingContext context =
        creditmemotest::CashierContext("1001", session::Working().CurrentUser->SQLConnection());
    context.collectionDate = QDateTime(QDate(2026, 3, 10), QTime());
    context.shift = "1";
    const creditmemo::MemoLine row = memoRow(*context.connection, "PH0003", 2, "11.00");
    testsupport::RaceTerminals::ReadyThenWaitForGo();
    QString number;
    const services::PostingResult result = creditmemo::PostCreditMemo({row}, header(), number, context);
    const QString told = result.posted() ? QString("posted") : result.error.section("Embedded SQL Server: ", -1);
    testsupport::RaceTerminals::Done("race: told " + told.toStdString());
    session::ResetWorkingValues();
}
