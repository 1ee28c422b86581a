// The per-item refund as the engine posts it, with no screen: the items at
// what the server says each still holds, posted in one transaction; the
// receipt and its items lowered by exactly those; and each refusal of the
// server (an item given back already, a receipt cancelled meanwhile, more
// than an item holds) storing nothing.
#include "ItemRefundRows.h"
#include "LoggedInDay.h"

#include "corrections/ItemRefund.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "services/Posting.h"
#include "support/PostingFaults.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <functional>

namespace {

// Cashier C01 logged in on 03/12/2026, the day of the refund's receipts.
struct World
{
    testsupport::TestServer server{itemrefundtest::refundRows()};
    postingtest::LoggedInDay day{"C01", server};
};

// The items of OR0000210I as its item list offers them, by their key: the
// amounts are left to what the server says each holds.
corrections::RefundItem listed(const QString& key)
{
    corrections::RefundItem item;
    item.assessID = key;
    item.idNum = "260001";
    item.requestDocID = "DR9";
    if (key == "1") {
        item.chargeSlip = "CS-100";
        item.revenueID = item.sourceID = "PH";
        item.itemID = "PH0002";
        item.description = "AMOXICILLIN";
        item.discountType = "SC";
        item.quantity = 3;
        item.locationID = "PH1";
    } else {
        item.chargeSlip = "CS-200";
        item.revenueID = item.sourceID = "LB";
        item.itemID = key == "2" ? "LB001" : "LB002";
        item.description = key == "2" ? "CBC" : "URINALYSIS";
        item.quantity = 1;
    }
    item.referenceCode = "REF-" + item.chargeSlip;
    return item;
}

// The refund of the items `keys` of OR0000210I, each at what the server says
// it holds now.
corrections::ItemRefund refundOf(const World& world, const QStringList& keys)
{
    const auto held = corrections::HeldItems(*world.day.context.connection, "OR0000210I");
    corrections::ItemRefund refund{"OR0000210I", "O'NEIL, JUAN", "I", {}};
    for (const QString& key : keys) {
        corrections::RefundItem item = listed(key);
        const auto now = held.find(key);
        if (now != held.end()) static_cast<corrections::ItemAmounts&>(item) = now->second;
        refund.items.push_back(item);
    }
    return refund;
}

services::PostingResult post(const World& world, const corrections::ItemRefund& refund)
{
    const QStringList statements = corrections::ItemRefundSQL(refund, world.day.context);
    return services::RunPosting(
        world.day.context.connection,
        [&](db::Connection& connection) {
            for (const QString& sql : statements) db::ExecuteChecked(connection, sql);
        },
        [](db::Connection&) { return false; });
}

// What the server holds of OR0000210I: its amount, each item it still holds
// (key gross/discount/net), its refund lines, the stock still out and the
// items marked paid.
QString holds(const World& world)
{
    QStringList items;
    for (const auto& [key, a] : corrections::HeldItems(*world.day.context.connection, "OR0000210I"))
        items << key + " " + a.amount.toFixed(2) + "/" + a.discount.toFixed(2) + "/" + a.net.toFixed(2);
    const auto first = [&](const QString& sql) {
        db::Recordset rs = world.server.connect()->OpenRecordset(sql);
        return rs.Eof() ? QString("-") : rs.Fields(0).Text();
    };
    return QString("amount %1 items [%2] refund-lines %3 stock %4 paid %5")
        .arg(first("select Amount from billing..tbCashORMaster where RefNum = 'OR0000210I'"), items.join(", "))
        .arg(world.server.count("select * from billing..tbCashChargeSlips where TransactionType = 'REFUND' "
                                "and RefNum = 'OR0000210I'"))
        .arg(first("select sum(Quantity) from INVENTORY..tbStockCard where RefNum in ('OR0000210I', 'AS0000210I')"))
        .arg(world.server.count("select * from billing..tbCashAssessment where Status = 'P' "
                                "and ReceiptNum = 'OR0000210I'"));
}

} // namespace

// Some items or all: the receipt is lowered by what they held, the items
// given back are held no more, the others as they were.
TEST(ItemRefundPosting, TheItemsGoBackAtWhatTheyHeldAndTheRestStays)
{
    const QString all = "1 50.00/5.00/45.00, 2 150.00/0.00/150.00, 3 200.00/0.00/200.00";
    {
        World world;
        EXPECT_EQ(holds(world), "amount 395 items [" + all + "] refund-lines 0 stock 3 paid 3");
    }
    const struct
    {
        QStringList keys;
        const char* total;
        QString after;
    } cases[] = {
        {{"2"}, "150.00", "amount 245 items [1 50.00/5.00/45.00, 3 200.00/0.00/200.00] refund-lines 1 stock 3 paid 2"},
        {{"1"}, "45.00", "amount 350 items [2 150.00/0.00/150.00, 3 200.00/0.00/200.00] refund-lines 1 stock 0 paid 2"},
        {{"3", "2", "1"}, "395.00", "amount 0 items [] refund-lines 3 stock 0 paid 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(",").toStdString());
        World world;
        const corrections::ItemRefund refund = refundOf(world, c.keys);
        EXPECT_EQ(refund.Total().toFixed(2), c.total);
        const services::PostingResult result = post(world, refund);
        ASSERT_TRUE(result.posted()) << result.error.toStdString();
        EXPECT_EQ(holds(world), c.after);
    }
}

// What the server refuses stores nothing of the refund, and says why.
TEST(ItemRefundPosting, ARefusedRefundStoresNothing)
{
    const struct
    {
        const char* name;
        std::function<void(World&)> before;   // what happened since the items were read
        std::function<void(corrections::ItemRefund&)> change;
        const char* refusal;                  // the server's message
    } cases[] = {
        {"given back already", [](World& w) { ASSERT_TRUE(post(w, refundOf(w, {"2"})).posted()); }, {},
         "Nothing of LB001 CBC of OR0000210I is left to give back."},
        {"cancelled meanwhile",
         [](World& w) { w.server.exec("UPDATE billing..tbCashORMaster SET Status = 'C' WHERE RefNum = 'OR0000210I'"); },
         {}, "OR0000210I is already cancelled."},
        {"more than the item holds", {},
         [](corrections::ItemRefund& r) {
             r.items[0].amount = r.items[0].net = db::Currency::fromInt(999);
         },
         "Only 150.00 of charge slip CS-200 of OR0000210I is left to give back."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        corrections::ItemRefund refund = refundOf(world, {"2"});
        if (c.before) c.before(world);
        if (c.change) c.change(refund);
        const QString stored = holds(world);
        const services::PostingResult result = post(world, refund);
        EXPECT_EQ(int(result.outcome), int(services::PostingResult::Outcome::Refused));
        EXPECT_EQ(result.error.toStdString(), c.refusal);
        EXPECT_EQ(holds(world), stored);
    }
}

// The refund is booked on the day and cashier its context names, whoever
// the session says is logged in: C01 is, on 03/12/2026, and the refund
// handed C07's context of 03/13/2026 names only C07 and that day.
TEST(ItemRefundPosting, TheRefundIsBookedOnTheContextsDayAndCashier)
{
    World world;
    services::PostingContext other = world.day.context;
    other.user = "C07";
    other.collectionDate = QDateTime(QDate(2026, 3, 13), QTime());
    const QStringList statements = corrections::ItemRefundSQL(refundOf(world, {"1", "2"}), other);
    EXPECT_GE(statements.size(), 8);
    const QString all = statements.join("\n");
    EXPECT_FALSE(all.contains("C01")) << all.toStdString();
    EXPECT_FALSE(all.contains("03/12/2026")) << all.toStdString();
    EXPECT_TRUE(all.contains("'C07'"));
    EXPECT_TRUE(all.contains("03/13/2026"));
}

// Each statement of the refund failing in turn, outright, by a message left
// on it or after it ran: nothing is posted and the receipt holds what it
// held.
TEST(ItemRefundPosting, EachStatementFailingStoresNothing)
{
    using namespace testsupport::postingfaults;
    std::vector<Sent> sent;
    QString before;
    {
        World world;
        before = holds(world);
        const corrections::ItemRefund refund = refundOf(world, {"1", "2"});
        testsupport::Recorder rec;
        ASSERT_TRUE(post(world, refund).posted());
        sent = postingStatements(rec);
        ASSERT_GE(sent.size(), 8u);
    }
    for (const auto& [statement, fault] : faultsOf(sent)) {
        SCOPED_TRACE(describe(statement, fault));
        World world;
        const corrections::ItemRefund refund = refundOf(world, {"1", "2"});
        testsupport::Recorder rec;
        inject(rec, statement, fault);
        const services::PostingResult result = post(world, refund);
        EXPECT_FALSE(result.posted());
        EXPECT_EQ(holds(world), before);
    }
}
