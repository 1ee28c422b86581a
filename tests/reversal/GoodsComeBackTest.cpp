// Goods and card payments given back on the demo hospital, through the
// refund window and the cancellation window as the cashier works them: an
// item paid without a request to its department comes back in the quantity
// its sale moved, shown in the item list; a refund, a credit memo and a
// cancellation of one receipt together bring each item's stock card back to
// where it stood before the sale, in quantity and in value; and a receipt
// paid by card, refunded and then cancelled, leaves the card reports and the
// next card batch.
#include "session/WorkingValues.h"
#include "../corrections/CorrectionsWorld.h"

#include "../corrections/CancellationWindow.h"
#include "../corrections/RefundWindow.h"

#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

// The demo with its cashier 1001 logged in on the receipt's collection date.
struct DemoDay
{
    testsupport::TestServer server{{}, true};
    testsupport::CurrentUserFixture user{"1001", server};
    explicit DemoDay(const QDate& day)
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.CutOffDate = QDateTime(day, QTime());
        w.ServerDate = day.toString("MM/dd/yyyy") + " 16:00:00";
        session::Working().CurrentUserRights = "S";
    }
    ~DemoDay() { session::ResetWorkingValues(); }

    // The item's stock card for the receipt: every movement under the
    // receipt, its "AS" number and the item's credit memos, as
    // "quantity>value".
    QString stock(const QString& receipt, const QString& item) const
    {
        const QString as = QString(receipt).replace("OR", "AS");
        return first(server, "select round(sum(Quantity), 2), round(sum(Amount), 2) from INVENTORY..tbStockCard where "
                             "ItemID = '" + item + "' and (RefNum in ('" + receipt + "', '" + as + "') or RefNum in "
                             "(select CMNumber from billing..tbCashCreditMemo where RefNum = '" + receipt
                             + "' and ItemID = '" + item + "'))");
    }

    // The item holding `code` refunded in the refund window: the quantity
    // the item list showed for it; `posted` tells whether the refund was
    // posted.
    QString refund(const QString& receipt, const QString& code, bool* posted = nullptr)
    {
        MessageBoxScript told;
        RefundWindow window;
        if (posted) *posted = false;
        if (!window.lookUp(receipt)) return "refused: " + told.texts().join(" | ");
        QString shown = "not listed";
        window.pickWith(1, [&](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("grdDispWindow");
            if (!list) list = w.findChild<QTableWidget*>("lvwDispWindow");
            ASSERT_TRUE(list);
            int quantity = -1;
            for (int c = 0; c < list->columnCount(); ++c)
                if (list->horizontalHeaderItem(c) && list->horizontalHeaderItem(c)->text() == "Quantity") quantity = c;
            for (int r = 0; r < list->rowCount(); ++r)
                for (int c = 0; c < list->columnCount(); ++c)
                    if (list->item(r, c) && list->item(r, c)->text() == code) {
                        shown = quantity < 0 || !list->item(r, quantity) ? QString("no column")
                                                                          : list->item(r, quantity)->text();
                        list->setCurrentCell(r, 1);
                    }
            ModalDriver::click(w, "cmdSelect");
        });
        window.save();
        if (told.texts() != QStringList({"Refund has been posted and receipt has been updated."}))
            return "not posted: " + told.texts().join(" | ");
        if (posted) *posted = true;
        return shown;
    }
};

const QDate March6(2026, 3, 6), March12(2026, 3, 12);

// An item paid on a line of its own, without a request to its department,
// is offered in the item list with the quantity its sale moved (less what a
// credit memo already took back), and its refund brings exactly that back,
// at the value the sale took: the item's stock card stands at nothing.
TEST(GoodsComeBack, ARefundOfALinePaidWithoutARequestReturnsWhatTheSaleMoved)
{
    struct Case
    {
        QDate day;
        const char* receipt;
        const char* item;
        const char* shown;  // the item list's quantity
    };
    const Case cases[] = {
        {March6, "OR0000650I", "PH0003", "3"},   // cefuroxime, 3 vials for 1,500.00
        {March6, "OR0000650I", "PH0001", "4"},   // 10 tablets, 6 back on CM41 already
        {March12, "OR0001199I", "PH0002", "3"},  // amoxicillin, sold at 45.00 net of its discount
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.receipt) + " " + c.item);
        DemoDay demo(c.day);
        EXPECT_EQ(demo.refund(c.receipt, c.item), c.shown);
        EXPECT_EQ(demo.stock(c.receipt, c.item), "0>0");
    }
}

// A refund, then the whole receipt reversed with each button: the goods
// came back once, at the value the sale took, whatever the order of the
// handbacks; a memo's return before them counts too.
TEST(GoodsComeBack, ARefundThenACancellationLeavesEachItemsStockWhereItStoodBeforeTheSale)
{
    struct Case
    {
        QDate day;
        const char* receipt;
        const char* refunded;
        int button;
        const char* told;
        QStringList items;
    };
    const Case cases[] = {
        {March12, "OR0001199I", "PH0002", 0, "OR has been CANCELLED.", {"PH0002"}},
        {March12, "OR0001199I", "PH0002", 1, "OR has been ADJUSTED.", {"PH0002"}},
        {March12, "OR0001199I", "PH0002", 2, "OR has been ADJUSTED.", {"PH0002"}},
        {March6, "OR0000650I", "PH0003", 0, "OR has been CANCELLED.", {"PH0001", "PH0003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.receipt) + " button " + std::to_string(c.button));
        DemoDay demo(c.day);
        bool posted = false;
        EXPECT_EQ(demo.refund(c.receipt, c.refunded, &posted), "3");
        ASSERT_TRUE(posted);
        EXPECT_EQ(CancelInWindow(c.receipt, c.button).mid(1), QStringList({c.told}));
        for (const QString& item : c.items) EXPECT_EQ(demo.stock(c.receipt, item), "0>0") << item.toStdString();
    }
}

// OR0001199I paid by card (its card payment as the save stores it), an item
// refunded, then the receipt reversed with each button: its card payment is
// marked as the card transaction cancellation marks it, so the day's credit
// card transactions leave it out, the next card batch does not take it, and
// the daily card report shows it cancelled at nothing.
TEST(GoodsComeBack, ACardReceiptRefundedThenCancelledLeavesTheCardReports)
{
    const std::pair<int, const char*> buttons[] = {{0, "C"}, {1, "A"}, {2, "A"}};
    for (const auto& [button, kind] : buttons) {
        SCOPED_TRACE(button);
        DemoDay demo(March12);
        db::ConnectionPtr connection = demo.server.connect();
        connection->Execute("UPDATE billing..tbCashORMaster SET CashAmount = 0, CardAmount = 295, Card = 'VISA', "
                            "ApprovalNum = 'AP-29' WHERE RefNum = 'OR0001199I'");
        connection->Execute("BILLING..spCash_SaveCardMaster 'OR0001199I', 'VISA', '03/12/2026', 295.00, '1001', "
                            "'260001', '', 'DELA CRUZ, JUAN', 'PHARMACY, LABORATORY', '1001', 'OR0001199I'");
        const auto cards = [&] {
            connection->Execute("billing..spCash_ReportCreditCard_Daily '03/12/2026'");
            return demo.server.count("select * from billing..tbCashCardReport where RefNum = 'OR0001199I'");
        };
        const auto pending = [&] {
            return demo.server.count("select * from billing..vwCashCardPending where RefNum = 'OR0001199I'");
        };
        ASSERT_EQ(cards(), 1);
        ASSERT_EQ(pending(), 1);
        bool posted = false;
        demo.refund("OR0001199I", "PH0002", &posted);
        ASSERT_TRUE(posted);
        ASSERT_EQ(cards(), 1);  // a refund hands back cash: the card payment stands as received
        ASSERT_EQ(CancelInWindow("OR0001199I", button).size(), 2);

        EXPECT_EQ(first(demo.server, "select Status, CancelKind from billing..tbCashCardMaster where RefNum = "
                                     "'OR0001199I'"),
                  QString("C>") + kind);
        EXPECT_EQ(cards(), 0);
        EXPECT_EQ(pending(), 0);
        db::Recordset daily = connection->OpenRecordset("billing..spReport_DailyCards '03/12/2026', '', ''");
        ASSERT_FALSE(daily.Eof());
        EXPECT_EQ(daily.Fields("RefNum").Text(), "OR0001199I");
        EXPECT_EQ(daily.Fields("Mark").Text(), "CANCELLED");
        EXPECT_EQ(daily.Fields("Amount").Number(), 0.0);
    }
}

} // namespace
