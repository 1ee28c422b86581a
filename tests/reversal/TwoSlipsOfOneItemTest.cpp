// One receipt paying two slips that hold the same stock item, saved by the
// program's own save on the demo hospital: AS000201 (an out-patient's
// fasting blood sugar and 20 tablets of PH0101) and the walk-in's AS000206
// (a urinalysis and 10 tablets of PH0101).  Each slip's tablets are a sale
// row of their own (receipt, slip, item), and every window that gives goods
// back gives back each row on its own: the three buttons of OR Cancellation,
// the line adjustment of either slip's line, the refund of one slip's
// tablets, a credit memo of one slip's line; a later cancellation gives
// back the rest.  The tablets' stock card comes back exactly to where it
// stood before the sale, in quantity and value, never more, never less.
// And a seeded run of handbacks in random order over this receipt, a card
// transaction, a receipt of item-named lines and a receipt with a doctor's
// fee keeps every line, sale row and fee within what it held
// (CASHIER_HANDBACK_SEEDS runs that many seeds).
#include "../reports/DayOfReceiptsTest.h"
#include "../reports/PendingFees.h"

#include "../corrections/CancellationWindow.h"
#include "../corrections/RefundWindow.h"
#include "../creditmemo/CreditMemoWorld.h"

#include "services/LinePostings.h"
#include "services/PrintQString.h"
#include "support/DataFolders.h"
#include "support/PostingFaults.h"
#include "support/Recorder.h"
#include "services/CurrentUserValues.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"

#include <QTableWidget>

#include <algorithm>
#include <random>
#include <string>

using namespace reportstest;

namespace {

// A stock item's movement as a posting other than a save writes it, read on
// the logged-in cashier's connection.
QString stockMovement(const services::StockCard::SaveToStockCardValues& v)
{
    using services::StockCard::StockCardReads;
    StockCardReads reads(session::Working().CurrentUser->SQLConnection(), StockCardReads::Reading::AtEachMovement);
    return services::StockCard::BuildSaveToStockCardSQL(v, reads);
}

const QString Refunded = "Refund has been posted and receipt has been updated.";
const QString Adjusted = "OR has been Adjusted.";

// Both slips loaded onto one cash receipt and paid in cash.
void twoSlips(savetest::FakeScreen& s)
{
    DayOfReceipts::assessments(s, {"AS000201", "AS000206"});
}

class TwoSlipsOfOneItem : public DayOfReceiptsTest
{
protected:
    QString receipt;
    QString before;  // PH0101's stock card before the sale

    // A new day with the receipt saved: its tablets out, 20 and 10.
    void fresh() override
    {
        DayOfReceiptsTest::fresh();
        before = card();
        day->cashReceipt(twoSlips);
        ASSERT_FALSE(day->saved.isEmpty());
        receipt = day->saved.last();
        ASSERT_EQ(out(), "AS000201:20 AS000206:10");
    }
    // The tablets' whole stock card as "quantity>value".
    QString card() const
    {
        return day->read("select printf('%g>%.2f', round(isnull(sum(Quantity), 0), 4), round(isnull(sum(Amount), 0), 2)) "
                         "from INVENTORY..tbStockCard where ItemID = 'PH0101'");
    }
    // What each of the receipt's sale rows of the tablets still has out.
    QString out() const { return out(receipt); }
    QString out(const QString& of) const
    {
        return day->read("select ChargeSlip || ':' || printf('%g', Out) from INVENTORY..vwGoodsOut where RefNum = '" + of
                         + "' and ItemID = 'PH0101' order by SaleID");
    }
    // The stock card of the tablets with `tablets` still out of the sale.
    QString cardWith(double tablets) const { return plus(before, tablets); }
    // A stock card `at` with `tablets` more out, at 5.00 each.
    static QString plus(const QString& at, double tablets)
    {
        const QStringList b = at.split('>');
        return QString::number(b[0].toDouble() + tablets) + ">" + QString::number(b[1].toDouble() + tablets * 5, 'f', 2);
    }
    QString held() const
    {
        return day->read("select round(sum(NetAmount), 2) from billing..tbCashChargeSlips where RefNum = '" + receipt
                         + "'");
    }
    QStringList cancel(int button) const { return correctionstest::CancelInWindow(receipt, button); }
    QStringList adjust(const QString& slip) const { return AdjustLines(receipt, onSlip(slip)); }
    // The adjustment window's lines of `slip`.
    static std::function<bool(const QTreeWidgetItem&)> onSlip(const QString& slip)
    {
        return [slip](const QTreeWidgetItem& row) {
            for (int c = 0; c < row.columnCount(); ++c)
                if (row.text(c).contains(slip)) return true;
            return false;
        };
    }
    QStringList refund(const QString& slip, QString* offered = nullptr) const
    {
        return refund(receipt, "PH0101", slip, offered);
    }
    // The `item` of `slip` (of any slip when empty) of receipt `of` refunded
    // in the refund window; `offered`: the quantities its item list offered
    // the item at, slip by slip.  Nothing is saved when the list does not
    // offer it.
    QStringList refund(const QString& of, const QString& item, const QString& slip, QString* offered = nullptr) const
    {
        return refundLater(of, item, slip, offered)();
    }
    // ... the item picked now, the refund saved when the press runs.
    correctionstest::Press refundLater(const QString& of, const QString& item, const QString& slip,
                                       QString* offered = nullptr) const
    {
        MessageBoxScript told;
        auto window = std::make_shared<correctionstest::RefundWindow>();
        const auto nothingSaved = [&] { return [said = told.texts()] { return said; }; };
        if (!window->lookUp(of)) return nothingSaved();
        // A receipt with no item left to refund opens no item list.
        if (day->read("billing..spCash_SearchReceiptDetails '0','" + of + "','0'").isEmpty()) return nothingSaved();
        bool picked = false;
        window->pickWith(1, [&](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("grdDispWindow");
            ASSERT_TRUE(list);
            QMap<QString, int> column;
            for (int c = 0; c < list->columnCount(); ++c)
                if (list->horizontalHeaderItem(c)) column[list->horizontalHeaderItem(c)->text()] = c;
            const auto text = [&](int r, const char* heading) {
                QTableWidgetItem* cell = list->item(r, column.value(heading, -1));
                return cell ? cell->text() : QString();
            };
            QStringList quantities;
            int chosen = -1;
            const auto holds = [&](int r) {
                for (int c = 0; c < list->columnCount(); ++c)
                    if (list->item(r, c) && list->item(r, c)->text() == item) return true;
                return false;
            };
            for (int r = 0; r < list->rowCount(); ++r) {
                if (!holds(r)) continue;
                quantities << text(r, "Charge Slip") + ":" + text(r, "Quantity");
                if (slip.isEmpty() || text(r, "Charge Slip") == slip) chosen = r;
            }
            if (offered) *offered = quantities.join(' ');
            if (chosen < 0) {
                w.close();
                return;
            }
            list->setCurrentCell(chosen, 1);
            ModalDriver::click(w, "cmdSelect");
            picked = true;
        });
        if (!picked) return nothingSaved();
        return [window, before = told.texts()] {
            MessageBoxScript told;
            window->save();
            return before + told.texts();
        };
    }
    // A receipt whose lines name the tablets on two slips of their own (20
    // on CS-PH-A at 100.00, 10 on CS-PH-B at 50.00), its stock card written
    // by the save's own statement; or, `card`, a card transaction of the
    // same lines.
    void itemLines(const QString& number, bool card = false) const
    {
        db::ConnectionPtr c = day->server.connect();
        if (card)
            c->Execute("INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, IDNum, Payor, "
                       "Status) VALUES ('" + number + "', 'VISA', '03/12/2026 09:30', 150, '1001', 'O260001', "
                       "'NAVARRO, PEDRO', '')");
        else
            c->Execute("INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, "
                       "IDNum, Hospnum, PaymentFrom, PaymentType, Shift, Status) VALUES ('" + number + "', "
                       "'03/12/2026 09:00', '03/12/2026', 150, 150, '1001', 'O260001', 'H000103', 'NAVARRO, PEDRO', "
                       "'C', '1', '')");
        for (const auto& [slip, tablets, amount] : {std::tuple{"CS-PH-A", 20, 100}, std::tuple{"CS-PH-B", 10, 50}}) {
            c->Execute(QString("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                               "DiscountAmount, NetAmount, RefNo, UserID, Particulars, DrCr, IDNum, SourceID, TransDate, "
                               "TransactionType) VALUES ('%1', '%2', 'PH', 'PH0101', %3, 0, %3, '%2', '1001', "
                               "'PARACETAMOL 500MG TAB', 'D', 'O260001', 'PH', '03/12/2026 09:00', 'PH')")
                           .arg(number, slip)
                           .arg(amount));
            c->Execute(stockMovement({.departmentCode = "PH",
                                                                     .itemID = "PH0101",
                                                                     .receiptNumber = number,
                                                                     .quantity = double(tablets),
                                                                     .amount = db::Currency::fromInt(amount),
                                                                     .locationID = "PH1",
                                                                     .source = "CASH",
                                                                     .slipReference = slip,
                                                                     .user = services::CurrentEmployeeCode()}));
        }
    }
    // A memo of receipt `of`'s `item` processed whole in the memo window by
    // the cashier on duty (1001, first shift): the receipt looked up, the
    // item picked from its posted items (the list closed when it offers
    // none), the collector and shift entered; "Process All" confirmed and
    // the memo's viewer closed when the press runs.  The boxes shown.
    static correctionstest::Press memoLater(const QString& of, const QString& item)
    {
        return creditmemotest::MemoOfPickedItemLater(
            of,
            [&item](const QTableWidget& list) {
                for (int r = 0; r < list.rowCount(); ++r)
                    if (list.item(r, 4) && list.item(r, 4)->text() == item) return r;
                return -1;
            },
            "1001");
    }
};

QStringList question(int button)
{
    return {QString("This will ") + (button == 0 ? "CANCEL" : "ADJUST") + " the receipt. Do you want to proceed?",
            button == 0 ? "OR has been CANCELLED." : "OR has been ADJUSTED."};
}

TEST_F(TwoSlipsOfOneItem, EachButtonBringsBothSlipsTabletsBack)
{
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        if (button > 0) fresh();
        EXPECT_EQ(card(), cardWith(30));
        EXPECT_EQ(cancel(button), question(button));
        EXPECT_EQ(out(), "AS000201:0 AS000206:0");
        EXPECT_EQ(card(), before);
        EXPECT_EQ(held(), "0");
    }
}

// Either slip's line adjusted alone gives back that slip's tablets with it,
// the other slip's stay out; the cancellation after it gives back the rest.
TEST_F(TwoSlipsOfOneItem, ALineAdjustmentGivesBackItsOwnSlipsTabletsAndTheCancellationTheRest)
{
    const struct {
        const char* slip;
        const char* left;
        double tablets;
    } cases[] = {{"AS000206", "AS000201:20 AS000206:0", 20}, {"AS000201", "AS000201:0 AS000206:10", 10}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slip);
        if (!first) fresh();
        first = false;
        EXPECT_EQ(adjust(c.slip), QStringList({"Are you sure you want to adjust these item(s)?", Adjusted}));
        EXPECT_EQ(out(), c.left);
        EXPECT_EQ(card(), cardWith(c.tablets));
        EXPECT_EQ(cancel(0), question(0));
        EXPECT_EQ(out(), "AS000201:0 AS000206:0");
        EXPECT_EQ(card(), before);
        EXPECT_EQ(held(), "0");
    }
}

// The refund's item list offers the tablets once per slip, each at what its
// slip still has out; one slip's refunded, then the receipt cancelled.
TEST_F(TwoSlipsOfOneItem, ARefundOfOneSlipsTabletsThenACancellation)
{
    for (const char* slip : {"AS000206", "AS000201"}) {
        SCOPED_TRACE(slip);
        if (QString(slip) == "AS000201") fresh();
        QString offered;
        EXPECT_EQ(refund(slip, &offered), QStringList({Refunded}));
        EXPECT_EQ(offered, "AS000201:20 AS000206:10");
        EXPECT_EQ(card(), cardWith(QString(slip) == "AS000201" ? 10 : 20));
        EXPECT_EQ(refund(slip, &offered), QStringList());  // nothing of them left to pick
        EXPECT_EQ(offered, QString(slip) == "AS000201" ? "AS000206:10" : "AS000201:20");
        EXPECT_EQ(cancel(1), question(1));
        EXPECT_EQ(card(), before);
    }
}

// A receipt whose lines name the tablets on two slips of their own (20 on
// CS-PH-A at 100.00, 10 on CS-PH-B at 50.00), its stock card written by the
// save's own statement: a credit memo returns the tablets of its own line's
// slip, and the cancellation the rest.
TEST_F(TwoSlipsOfOneItem, ACreditMemoReturnsItsOwnLinesSlipThenACancellationTheRest)
{
    const QString number = "OR0009001I";
    const QString at = card();
    itemLines(number);
    receipt = number;
    ASSERT_EQ(out(), "CS-PH-A:20 CS-PH-B:10");
    EXPECT_EQ(creditmemotest::ProcessReceiptMemo(number, "PH0101", "1001"),
              QStringList({"Are you sure you want to process the Credit Memo Advise?",
                           "Credit Memo Advise has been processed."}));
    // The picker's last line of the tablets: CS-PH-B's.
    EXPECT_EQ(out(), "CS-PH-A:20 CS-PH-B:0");
    EXPECT_EQ(card(), plus(at, 20));
    EXPECT_EQ(cancel(0), question(0));
    EXPECT_EQ(out(), "CS-PH-A:0 CS-PH-B:0");
    EXPECT_EQ(card(), at);
}

// Handbacks in a random order over four documents, each made as the
// program makes it, each handback through its window: the receipt of the
// two slips, a receipt of item-named lines on two slips of the tablets (so
// that a memo can take one slip's line), a card transaction of those lines,
// and a company's lump sum with Dr. Uy's fee, which a voucher and its
// recall in the doctors' refund window take part in.  After every step:
// no sale row has more out than it sold or less than nothing, in quantity
// and value, nor a value out of step with its quantity; the tablets' stock
// card stands where it stood before the sales plus what the sale rows still
// have out; no line gives back more than it held, no document more money
// than it took, and a receipt standing took what its header and its cash
// handbacks say; the fee is never paid to its
// doctor by a standing voucher beyond what was not given back to the payor;
// a window that refuses stores nothing, and one that says it posted stored
// something; and a document given back whole has nothing of its goods out
// and holds no money.
TEST_F(TwoSlipsOfOneItem, HandbacksInAnyOrderGiveBackEachRowOnce)
{
    const int seeds = qEnvironmentVariableIsSet("CASHIER_HANDBACK_SEEDS")
                          ? qEnvironmentVariableIntValue("CASHIER_HANDBACK_SEEDS")
                          : 3;
    const QString items = "OR0009001I", cardTransaction = "CC000901";
    QString lump;
    const auto fee = [&] {
        return day->read("select 'I' || LineID from billing..tbBillDailyBill where RefNum = '" + lump
                         + "' and TransCode = 'FP' union select 'O' || LineID from billing..tbBillOpDailyOut where "
                           "RefNum = '" + lump + "' and TransCode = 'FP'")
            .split(' ', Qt::SkipEmptyParts);
    };
    // The fee's voucher that stands, if any.
    const auto voucher = [&] {
        return day->read("select VoucherNum from billing..tbBillRefundVoucher where ifnull(Status, '') <> 'R' and "
                         "FeeLine in ('" + fee().join("', '") + "')");
    };
    const QDate theDay(2026, 3, 12);
    const auto byFee = [](const QTreeWidgetItem& row) { return row.text(2) == "DR015"; };
    const auto byBill = [](const QTreeWidgetItem& row) { return row.text(2) == "ROOM"; };
    // A step that gives a document back whole is drawn a third as often as
    // the others, so that most seeds interleave several partial handbacks
    // before one.  A window's step looks the document up when it opens and
    // posts when its press runs, so that another step can come between.
    using correctionstest::Press;
    const auto now = [](std::function<QStringList()> act) {
        return [act] { return Press([said = act()] { return said; }); };
    };
    struct Step
    {
        const char* name;
        std::function<Press()> open;
        double weight = 3;
        bool window = true;
    };
    const std::vector<Step> steps = {
        {"refund AS000201", [&] { return refundLater(receipt, "PH0101", "AS000201"); }},
        {"refund AS000206", [&] { return refundLater(receipt, "PH0101", "AS000206"); }},
        {"adjust AS000201", [&] { return AdjustLinesLater(receipt, onSlip("AS000201")); }},
        {"adjust AS000206", [&] { return AdjustLinesLater(receipt, onSlip("AS000206")); }},
        {"button 0", [&] { return correctionstest::CancelLater(receipt, 0); }, 1},
        {"button 1", [&] { return correctionstest::CancelLater(receipt, 1); }, 1},
        {"button 2", [&] { return correctionstest::CancelLater(receipt, 2); }, 1},
        {"memo of the item lines", [&] { return memoLater(items, "PH0101"); }},
        {"refund CS-PH-A", [&] { return refundLater(items, "PH0101", "CS-PH-A"); }},
        {"refund CS-PH-B", [&] { return refundLater(items, "PH0101", "CS-PH-B"); }},
        {"adjust CS-PH-A", [&] { return AdjustLinesLater(items, onSlip("CS-PH-A")); }},
        {"adjust CS-PH-B", [&] { return AdjustLinesLater(items, onSlip("CS-PH-B")); }},
        {"item lines button 0", [&] { return correctionstest::CancelLater(items, 0); }, 1},
        {"item lines button 2", [&] { return correctionstest::CancelLater(items, 2); }, 1},
        {"card cancel", [&] { return correctionstest::CardCancelLater(cardTransaction, 0); }, 1},
        {"card adjust", [&] { return correctionstest::CardCancelLater(cardTransaction, 1); }, 1},
        {"refund of the card transaction", [&] { return refundLater(cardTransaction, "PH0101", ""); }},
        {"adjust the card transaction", [&] { return AdjustLinesLater(cardTransaction, onSlip("CS-PH-A")); }},
        {"memo of the card transaction", [&] { return memoLater(cardTransaction, "PH0101"); }},
        {"refund of the fee", [&] { return refundLater(lump, "DR015", ""); }},
        {"adjust the fee", [&] { return AdjustLinesLater(lump, byFee); }},
        {"adjust the bill", [&] { return AdjustLinesLater(lump, byBill); }},
        {"memo of the fee", [&] { return memoLater(lump, "DR015"); }},
        {"voucher", now([&] { return VoucherPendingFees(theDay, theDay, theDay); }), 3, false},
        {"recall", now([&] {
             const QString number = voucher();
             if (number.isEmpty()) return QStringList();
             QStringList told = RecallVoucher(number, theDay, theDay);
             if (day->read("select Status from billing..tbBillRefundVoucher where VoucherNum = '" + number + "'") == "R")
                 told << "recalled";
             return told;
         }), 3, false},
        {"lump sum button 0", [&] { return correctionstest::CancelLater(lump, 0); }, 1},
        {"lump sum button 1", [&] { return correctionstest::CancelLater(lump, 1); }, 1},
    };
    const QStringList posted = {"Refund has been posted and receipt has been updated.",
                                "OR has been Adjusted.",
                                "OR has been CANCELLED.",
                                "OR has been ADJUSTED.",
                                "Credit Memo Advise has been processed.",
                                "Refund transactions have been processed and updated. Click OK to exit the program.",
                                "recalled"};
    std::vector<double> weights;
    for (const Step& step : steps) weights.push_back(step.weight);
    for (int seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(seed);
        std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
        if (seed > 1) fresh();
        itemLines(items);
        itemLines(cardTransaction, true);
        // The lump sum's doctor, on file so that his fee is vouchered.
        day->server.exec("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount) "
                         "VALUES ('DR015', 'UY', 'PAZ', '0077-0000-15')");
        day->cashReceipt(DayOfReceipts::companyWithDoctorsFee);
        lump = day->saved.last();
        ASSERT_EQ(fee().size(), 1);
        const QStringList documents = {receipt, items, cardTransaction, lump};
        const QString among = " in ('" + documents.join("', '") + "')";
        // What the stores hold in all: whatever a window stores changes it.
        const auto stores = [&] {
            return day->read(
                "select (select count(*) || ':' || ifnull(round(sum(NetAmount), 2), 0) from billing..tbCashChargeSlips), "
                "(select count(*) || ':' || ifnull(round(sum(Quantity), 4), 0) || ':' || ifnull(round(sum(Amount), 2), 0) "
                "from INVENTORY..tbStockCard), "
                "(select count(*) || ':' || ifnull(round(sum(Amount), 2), 0) from billing..tbCashCreditMemo), "
                "(select count(*) || ':' || ifnull(round(sum(Amount), 2), 0) from billing..tbCashRefunds), "
                "(select count(*) from billing..tbCashRefundItems), "
                "(select count(*) || ':' || sum(ifnull(Status, '') = 'R') from billing..tbBillRefundVoucher), "
                "(select count(*) || ':' || ifnull(round(sum(Amount), 2), 0) from billing..tbBillDailyBill), "
                "(select count(*) || ':' || ifnull(round(sum(Amount), 2), 0) from billing..tbBillOpDailyOut), "
                "(select group_concat(RefNum || '=' || ifnull(Status, ''), ',') from billing..tbCashORMaster where RefNum"
                + among + "), (select group_concat(RefNum || '=' || ifnull(Status, ''), ',') from "
                "billing..tbCashCardMaster where RefNum" + among + ")");
        };
        // What each receipt took, as its header says at the start.
        QMap<QString, QString> took;
        for (const QString& document : documents)
            took[document] = day->read("select ifnull(round(sum(Amount), 2), 0) from billing..tbCashORMaster where "
                                       "RefNum = '" + document + "'");
        QStringList done;
        // One action and the checks after it.
        const auto act = [&](const QString& name, const Press& run) {
            done << name;
            SCOPED_TRACE(("seed " + QString::number(seed) + ": " + done.join(", ")).toStdString());
            const QString was = stores();
            const QStringList told = run();
            const bool saidPosted =
                std::any_of(told.begin(), told.end(), [&](const QString& t) { return posted.contains(t); });
            if (saidPosted) EXPECT_NE(stores(), was) << told.join(" | ").toStdString();
            else EXPECT_EQ(stores(), was) << told.join(" | ").toStdString();

            const auto sql = [&](const QString& query) { return day->read(query).toStdString(); };
            EXPECT_EQ(sql("select group_concat(RefNum || '/' || ChargeSlip, ' ') from INVENTORY..vwGoodsOut where "
                          "RefNum" + among + " and (Out < 0 or Out > Sold or OutAmount < 0 or OutAmount > "
                          "round(SoldAmount, 2) or abs(OutAmount - SoldAmount * Out / Sold) > 0.01)"),
                      "");
            EXPECT_EQ(sql("select printf('%g>%.2f', round((select sum(Quantity) from INVENTORY..tbStockCard where "
                          "ItemID = 'PH0101') - sum(Out), 4), round((select sum(Amount) from INVENTORY..tbStockCard "
                          "where ItemID = 'PH0101') - sum(OutAmount), 2)) from INVENTORY..vwGoodsOut where RefNum"
                          + among + " and ItemID = 'PH0101'"),
                      before.toStdString());
            EXPECT_EQ(sql("select group_concat(RefNum || '/' || LineID, ' ') from billing..vwHeldLines where RefNum"
                          + among + " and (GivenBack < 0 or round(NetAmount - GivenBack, 2) < 0)"),
                      "");
            // The fee: a standing voucher pays the doctor only what was not
            // given back to the payor, and a lump sum cancelled gave it all.
            const QString paid = day->read("select ifnull(sum(FeeAmount), 0) from billing..tbBillRefundVoucher where "
                                           "ifnull(Status, '') <> 'R' and FeeLine in ('" + fee().join("', '") + "')");
            const QString givenBack = day->read(
                "select case when (select Status from billing..tbCashORMaster where RefNum = '" + lump
                + "') = 'C' then sum(NetAmount) else sum(GivenBack) end from billing..vwHeldLines where RefNum = '"
                + lump + "' and ItemID = 'DR015'");
            EXPECT_LE(paid.toDouble() + givenBack.toDouble(), 300.005) << "paid " << paid.toStdString();
            for (const QString& document : documents) {
                SCOPED_TRACE(document.toStdString());
                const QString q = "'" + document + "'";
                // The money the document holds: its lines after every
                // handback less its memos.
                const double money =
                    day->read("select round(ifnull((select sum(NetAmount) from billing..tbCashChargeSlips where "
                              "RefNum = " + q + "), 0) - ifnull((select sum(Amount) from billing..tbCashCreditMemo "
                              "where RefNum = " + q + " and ifnull(Status, '') <> 'C'), 0), 2)")
                        .toDouble();
                EXPECT_GE(money, 0);
                // A receipt standing took what its header holds and what was
                // handed back of it in cash; its header holds its lines.
                EXPECT_EQ(sql("select count(*) from billing..tbCashORMaster m where m.RefNum = " + q + " and "
                              "isnull(m.Status, '') <> 'C' and (round(m.Amount + ifnull((select sum(h.Amount) from "
                              "billing..tbCashRefunds h where h.RefNum = m.RefNum), 0) - " + took.value(document)
                              + ", 2) <> 0 or round(m.Amount - (select sum(l.NetAmount) from "
                              "billing..tbCashChargeSlips l where l.RefNum = m.RefNum), 2) <> 0)"),
                          "0");
                const bool whole =
                    sql("select count(*) from billing..tbCashORMaster where RefNum = " + q + " and Status = 'C'") != "0"
                    || sql("select count(*) from billing..tbCashCardMaster where RefNum = " + q + " and Status = 'C'")
                           != "0"
                    || sql("select count(*) from billing..vwHeldLines where RefNum = " + q + " and Held > 0") == "0";
                if (!whole) continue;
                EXPECT_EQ(money, 0);
                EXPECT_EQ(sql("select count(*) from INVENTORY..vwGoodsOut where RefNum = " + q
                              + " and (Out <> 0 or OutAmount <> 0)"),
                          "0");
            }
        };
        std::bernoulli_distribution waits(0.3);
        for (int n = 0; n < 16 && !HasFatalFailure(); ++n) {
            const Step& step = steps[draw(random)];
            if (!step.window || !waits(random)) {
                act(step.name, [&] { return step.open()(); });
                continue;
            }
            Press press;
            act(QString(step.name) + " looked up", [&] {
                press = step.open();
                return QStringList();
            });
            const Step& between = steps[draw(random)];
            act(between.name, [&] { return between.open()(); });
            act(QString(step.name) + " pressed", press);
        }
    }
}

// A stock card row of PH0101 under OR002401I, of `slip`, written by `by`.
QString storedStock(double quantity, double amount, const QString& slip, const QString& by)
{
    return QString("INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, "
                   "RefNum, Quantity, UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, "
                   "ChargeSlip, Status, Discounted, DiscountAmount, PostedBy) VALUES ('PH', '', 'CASH', 'PH0101', "
                   "'03/12/2026 09:30', 'PH', 'OR002401I', %1, 0, %2, '1001', '%3', 'D', 'PH1', 'OPD', '%4', 'O', "
                   "%5, 0, '%6')")
        .arg(quantity)
        .arg(amount, 0, 'f', 2)
        .arg(slip == "AS000201" ? "SC" : "")
        .arg(slip)
        .arg(slip == "AS000201" ? 1 : 0)
        .arg(by);
}
const QString Sold = "spCash_SaveToStockCard";
const QString LineAdjusted = "sp_Cash_CancelORDetail_Detailed";

// The receipt of the two slips as the release before stored it in a data
// folder of schema version 2, and what it gave back of it wrongly: OR002401I
// paying AS000201 (a fasting blood sugar and 20 tablets of PH0101 at 80.00,
// less the senior discount: 224.00) and AS000206 (a urinalysis and 10
// tablets at 50.00: 170.00).  PH0101's stock card stood at 0 / 0.00 before
// the sale.  The rows are those its save and its windows wrote, the stock
// card's returns naming no sale row.
const QStringList StoredSale = {
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, "
    "PaymentFrom, PaymentType, PrintType, PaymentFor, Shift, PrincipalOR, Batch, EncodedBy, Particulars, "
    "CashTendered, ChangeAmount, Edition, Status) VALUES ('OR002401I', '03/12/2026 09:30', '03/12/2026', 394, 394, "
    "'1001', 'O260001', '', 'NAVARRO, PEDRO', 'O', 'C', 'AS000201; AS000206', '1', 'P1001', '1', '1001', "
    "'URINALYSIS AS000206', 394, 0, 'I', '')",
    "INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, "
    "DiscountPercent, DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, IDNum, SourceID, TransDate, "
    "TransactionType) VALUES "
    "(2401, 'OR002401I', 'AS000201', '', '', 280, 'SC', 20, 56, 224, 'D', 'P1001', '1001', "
    "'FASTING BLOOD SUGAR AS000201', 'O260001', 'LB', '03/12/2026 09:30', ''), "
    "(2402, 'OR002401I', 'AS000206', '', '', 170, '', 0, 0, 170, 'D', 'P1001', '1001', 'URINALYSIS AS000206', "
    "'CASH', 'LB', '03/12/2026 09:30', '')",
    "UPDATE billing..tbCashAssessment SET Status = 'P', ReceiptNum = 'OR002401I' WHERE LineID IN (5, 6, 10, 11)",
    "INSERT INTO billing..tbCashCommunication (CommunicationID, RevenueID, RefNum, PatientName, Amount, Quantity, "
    "AssessUserID, ItemID, SourceID, RequestDocID, AssessID, HospNum, DiscountCode, NetAmount, TransDate) VALUES "
    "(2401, 'LB', 'OR002401I', 'NAVARRO, PEDRO', 180, 1, '1001', 'LB003', 'LB', 'D001', '5', 'H000103', 'SC', 144, "
    "'03/12/2026 09:30'), "
    "(2402, 'PH', 'OR002401I', 'NAVARRO, PEDRO', 100, 20, '1001', 'PH0101', 'LB', 'D001', '6', 'H000103', 'SC', 80, "
    "'03/12/2026 09:30'), "
    "(2403, 'LB', 'OR002401I', 'NAVARRO, PEDRO', 120, 1, '1001', 'LB002', 'LB', 'D003', '10', '', '', 120, "
    "'03/12/2026 09:30'), "
    "(2404, 'PH', 'OR002401I', 'NAVARRO, PEDRO', 50, 10, '1001', 'PH0101', 'PH', 'D003', '11', '', '', 50, "
    "'03/12/2026 09:30')",
    "INSERT INTO billing..tbCashTrans (RevenueID, RefNum, TransDate, Amount, Quantity, UserID, ItemID, DepartmentID, "
    "RequestDocID, AssessID, ReferenceNo, DiscountCode, NetAmount, IDNum, SlipText, PostedAt) VALUES "
    "('LB', 'OR002401I', '03/12/2026', 120, 1, '1001', 'LB002', 'LB', 'D003', '10', 'D', '', 120, 'CASH', '', "
    "'03/12/2026 09:30'), "
    "('PH', 'OR002401I', '03/12/2026', 50, 10, '1001', 'PH0101', 'PH', 'D003', '11', 'D', '', 50, 'CASH', '', "
    "'03/12/2026 09:30')",
    storedStock(20, 80, "AS000201", Sold),
    storedStock(10, 50, "AS000206", Sold),
};

// The receipt's handback `number` (1, 2) of `amount` from the line `line`
// (2401 AS000201's, 2402 AS000206's), as its window wrote it: its line, its
// handback, the receipt's amount lowered, its assessment items `reopened`
// paid no more.  A refund of the tablets that the assessment item
// `assessID` and its communication `communication` are, or else an
// adjustment of the whole line.
QStringList storedHandback(int number, int line, double amount, const QString& reopened, int assessID = 0,
                           int communication = 0)
{
    const bool refund = assessID != 0;
    const QString slip = line == 2401 ? "AS000201" : "AS000206";
    const int id = 2402 + number;
    QStringList rows = {
        QString("INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                "DiscountCode, DiscountPercent, DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, "
                "FromCharge, IDNum, SourceID, TransDate, TransactionType, HandbackID) VALUES (%1, 'OR002401I', '%2', "
                "'%3', '%4', %5, '', 0, 0, %5, 'D', 'P1001', '1001', '%6', '%7', '%8', '%9', '03/12/2026 09:40', "
                "'%10', %11)")
            .arg(id)
            .arg(slip, refund ? "PH" : "", refund ? "PH0101" : "")
            .arg(-amount)
            .arg(refund ? QString("REFUND") : slip == "AS000201" ? "FASTING BLOOD SUGAR AS000201" : "URINALYSIS AS000206")
            .arg(line)
            .arg(slip == "AS000201" ? "O260001" : "CASH", refund ? "PH" : "LB", refund ? "REFUND" : "ADJUSTMENT")
            .arg(2400 + number),
        QString("INSERT INTO billing..tbCashRefunds (RefundID, RefNum, Amount, UserID, RefundDate, Kind, CutOffDate, "
                "Shift, LineID) VALUES (%1, 'OR002401I', %2, '1001', '03/12/2026 09:40', '%3', '03/12/2026', '1', %4)")
            .arg(2400 + number)
            .arg(amount)
            .arg(refund ? "R" : "A", refund ? QString("NULL") : QString::number(id)),
        "UPDATE billing..tbCashAssessment SET Status = '', ReceiptNum = NULL WHERE LineID IN (" + reopened + ")",
        QString("UPDATE billing..tbCashORMaster SET Amount = Amount - %1 WHERE RefNum = 'OR002401I'").arg(amount),
    };
    if (refund)
        rows << QString("INSERT INTO billing..tbCashRefundItems (RefNum, AssessID, CommunicationID, LineID, ChargeSlip, "
                        "RefundDate) VALUES ('OR002401I', '%1', %2, %3, '%4', '03/12/2026 09:40')")
                    .arg(assessID)
                    .arg(communication)
                    .arg(line)
                    .arg(slip)
             << QString("UPDATE billing..tbCashCommunication SET Withdrawn = '03/12/2026 09:40' WHERE CommunicationID = %1")
                    .arg(communication);
    return rows;
}

// What the release before gave back of the receipt, case by case.
struct StoredCase
{
    const char* name;
    QStringList rows;
    const char* mended;  // the step's rows: "the sale row's slip:quantity>value"
    const char* out;     // what each sale row has out after the upgrade, "slip:quantity>value"
};

const StoredCase CancelledWhole = {
    // Cancel OR gave back all of both lines' money, and AS000201's 20 tablets
    // alone: the item's goods of its first slip.
    "cancelled whole",
    QStringList{"INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, "
                "DiscountPercent, DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, IDNum, "
                "SourceID, TransDate, TransactionType) VALUES "
                "('OR002401I', 'AS000201', '', '', -224, '', 0, 0, -224, 'OR002401I', 'P1001', '1001', "
                "'FASTING BLOOD SUGAR AS000201', 'O260001', 'LB', '03/12/2026 09:40', 'REVERSAL'), "
                "('OR002401I', 'AS000206', '', '', -170, '', 0, 0, -170, 'OR002401I', 'P1001', '1001', "
                "'URINALYSIS AS000206', 'CASH', 'LB', '03/12/2026 09:40', 'REVERSAL')",
                "UPDATE billing..tbCashORMaster SET Status = 'C', CancelKind = 'C', CancelledBy = '1001', "
                "CancelDate = '03/12/2026 09:40' WHERE RefNum = 'OR002401I'",
                "UPDATE billing..tbCashAssessment SET Status = '', ReceiptNum = NULL WHERE LineID IN (5, 6, 10, 11)",
                storedStock(-20, -80, "AS000201", Sold)},
    "AS000206:-10>-50.00",
    "AS000201:0>0.00 AS000206:0>0.00"};

const StoredCase AveragedBelow = {
    // AS000206's tablets refunded, then AS000201's line adjusted: its 20
    // tablets priced at the receipt's average, 130.00 x 20 / 30.
    "line adjusted at the average, below its own price",
    storedHandback(1, 2402, 50, "11", 11, 2404) + storedHandback(2, 2401, 224, "5, 6")
        + QStringList{storedStock(-10, -50, "AS000206", Sold), storedStock(-20, -86.67, "AS000201", LineAdjusted)},
    "AS000201:0>6.67",
    "AS000201:0>0.00 AS000206:0>0.00"};

const StoredCase AveragedAbove = {
    // AS000201's tablets refunded, then its line adjusted: the 10 tablets of
    // the item the receipt still had out, filed under AS000201's slip at the
    // average, 130.00 x 10 / 30.
    "line adjusted at the average, above its own price",
    storedHandback(1, 2401, 80, "6", 6, 2402) + storedHandback(2, 2401, 144, "5")
        + QStringList{storedStock(-20, -80, "AS000201", Sold), storedStock(-10, -43.33, "AS000201", LineAdjusted)},
    "AS000201:0>-6.67",
    "AS000201:0>0.00 AS000206:0>0.00"};

const StoredCase AdjustedWithoutTablets = {
    // AS000206's line adjusted: 170.00 back and none of its tablets.
    "a line adjusted without its tablets",
    storedHandback(1, 2402, 170, "10, 11"),
    "",
    "AS000201:20>80.00 AS000206:10>50.00"};

// The receipt of the two slips in a data folder that the release before
// left at schema version 2, holding one of its cases, brought forward by the
// program's start; the first collector logged in.
class TwoSlipsStoredBefore : public TwoSlipsOfOneItem
{
protected:
    std::unique_ptr<QTemporaryDir> folder;
    const StoredCase* stored = nullptr;

    void fresh() override
    {
        if (!stored) return;
        day.reset();
        folder = std::make_unique<QTemporaryDir>();
        testsupport::MakeFolderOfVersion(folder->path(), 2);
        day = std::make_unique<DayOfReceipts>(folder->path());
        receipt = "OR002401I";
        before = card();
        for (const QString& sql : StoredSale + stored->rows) day->server.exec(sql);
        ASSERT_EQ(db::embedded::prepareDataFolder(folder->path()).did, db::embedded::FolderStart::Upgraded);
        day->logIn(Santos);
    }
    void open(const StoredCase& c)
    {
        stored = &c;
        fresh();
    }
    // What each of the receipt's sale rows of the tablets has out, in
    // quantity and value.
    QString goods() const
    {
        return day->read("select ChargeSlip || ':' || printf('%g>%.2f', Out, OutAmount) from INVENTORY..vwGoodsOut "
                         "where RefNum = '" + receipt + "' and ItemID = 'PH0101' order by SaleID");
    }
    // The upgrade's own rows: the slip of the sale row each names, and what
    // it gives back.
    QString mended() const
    {
        return day->read("select (select s.ChargeSlip from INVENTORY..tbStockCard s where s.StockCardID = r.SaleID) "
                         "|| ':' || printf('%g>%.2f', r.Quantity, r.Amount) from INVENTORY..tbStockCard r "
                         "where r.PostedBy = '0006-goods-left-out-come-back' order by r.StockCardID");
    }
    // Each way of giving back what the receipt still holds, and the stock
    // card where it stood before the sale after it; never more money back
    // than a line or the receipt held; nothing of a receipt given back whole.
    void everyWayEndsWhereTheCardStoodBeforeTheSale(const StoredCase& c, const QString& otherLine)
    {
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"Cancel OR", [&] { cancel(0); }},
            {"Adjust", [&] { cancel(1); }},
            {"Correction", [&] { cancel(2); }},
            {"Individual Adjustment of the other line, then Cancel OR",
             [&] {
                 adjust(otherLine);
                 cancel(0);
             }},
            {"Per Item Adjustment of either slip's tablets",
             [&] {
                 refund("AS000201");
                 refund("AS000206");
             }},
        };
        for (const auto& [name, giveBack] : ways) {
            SCOPED_TRACE(std::string(c.name) + ", " + name);
            open(c);
            ASSERT_TRUE(day);
            giveBack();
            EXPECT_EQ(card().toStdString(), before.toStdString());
            EXPECT_EQ(goods().toStdString(), "AS000201:0>0.00 AS000206:0>0.00");
            EXPECT_EQ(day->read("select count(*) from billing..vwHeldLines where RefNum = '" + receipt
                                + "' and round(NetAmount - GivenBack, 2) < 0"),
                      "0");
            const double money = held().toDouble();
            EXPECT_GE(money, 0);
            if (day->read("select Status from billing..tbCashORMaster where RefNum = '" + receipt + "'") == "C") {
                EXPECT_EQ(money, 0);
            }
        }
    }
};

// The upgrade gives back what a receipt cancelled whole still had out on a
// sale row, and the value a sale row with nothing out in quantity still had
// out, each by a row of its own naming the sale row and the step; a sale row
// still out under a receipt that stands is left as it is.
TEST_F(TwoSlipsStoredBefore, TheUpgradeMendsWhatTheReleaseBeforeLeftOut)
{
    for (const StoredCase* c : {&CancelledWhole, &AveragedBelow, &AveragedAbove, &AdjustedWithoutTablets}) {
        SCOPED_TRACE(c->name);
        open(*c);
        ASSERT_TRUE(day);
        EXPECT_EQ(before.toStdString(), "0>0.00");
        EXPECT_EQ(mended().toStdString(), c->mended);
        EXPECT_EQ(goods().toStdString(), c->out);
        EXPECT_EQ(card().toStdString(), c == &AdjustedWithoutTablets ? "30>130.00" : before.toStdString());
    }
}

TEST_F(TwoSlipsStoredBefore, AfterTheUpgradeEveryWayOfGivingBackEndsWhereTheCardStoodBeforeTheSale)
{
    everyWayEndsWhereTheCardStoodBeforeTheSale(CancelledWhole, "AS000206");
    everyWayEndsWhereTheCardStoodBeforeTheSale(AveragedBelow, "AS000206");
    everyWayEndsWhereTheCardStoodBeforeTheSale(AveragedAbove, "AS000206");
}

// AS000206's line, adjusted by the release before, gave back its money and
// none of its tablets: after the upgrade its tablets come back without
// money, whichever way the receipt is given back.  The refund window offers
// them at 0.00, and its refund gives back their value to the stock card and
// no money.
TEST_F(TwoSlipsStoredBefore, TabletsStillOutUnderALineGivenBackComeBackWithoutMoney)
{
    everyWayEndsWhereTheCardStoodBeforeTheSale(AdjustedWithoutTablets, "AS000201");
}

// The refund of those tablets as the cashier sees it: picked at 0.00 for
// their 10, posted, the stock card given back their value and the payor
// nothing; the receipt, its lines and the day's handback keep their money.
// Once back, they are offered no more, and the server takes them no second
// time.
TEST_F(TwoSlipsStoredBefore, TabletsOfALineGivenBackAreRefundedAtNoMoney)
{
    open(AdjustedWithoutTablets);
    ASSERT_TRUE(day);
    const auto amount = [&] {
        return day->read("select printf('%.2f', Amount) from billing..tbCashORMaster where RefNum = '" + receipt + "'");
    };
    const QString lines = held();
    EXPECT_EQ(amount(), "224.00");
    MessageBoxScript told;
    {
        correctionstest::RefundWindow window;
        ASSERT_TRUE(window.lookUp(receipt));
        window.pickHolding(1, "AS000206");
        EXPECT_EQ(QStringList({window.cell(1, 1), window.cell(1, 8), window.cell(1, 3), window.cell(1, 4),
                               window.cell(1, 5), window.cell(1, 11)}),
                  QStringList({"AS000206", "PH0101", "0.00", "0.00", "0.00", "10"}));
        EXPECT_EQ(window.box("txtRefund")->text(), "0.00");
        window.save();
    }
    EXPECT_EQ(told.texts(), QStringList({Refunded}));
    EXPECT_EQ(goods().toStdString(), "AS000201:20>80.00 AS000206:0>0.00");
    EXPECT_EQ(card().toStdString(), "20>80.00");
    EXPECT_EQ(amount(), "224.00");
    EXPECT_EQ(held(), lines);
    EXPECT_EQ(day->read("select printf('%.2f', Amount) from billing..tbCashRefunds where RefNum = '" + receipt
                        + "' order by RefundID desc limit 1"),
              "0.00");
    QString offered;
    EXPECT_EQ(refund("AS000206", &offered), QStringList());
    EXPECT_EQ(offered, "AS000201:20");
    try {
        day->server.exec("billing..spCash_RevokePaidItem '11','" + receipt + "'");
        ADD_FAILURE() << "taken twice";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString(e.what()).contains("is left to give back.")) << e.what();
    }
}

// The refund of those tablets, each of its statements failing in turn
// (outright, by a message the server leaves, after it ran): nothing stored,
// the tablets still out and still offered, the cashier told so.
TEST_F(TwoSlipsStoredBefore, TabletsRefundedAtNoMoneyStoreNothingWhenAStatementFails)
{
    using namespace testsupport::postingfaults;
    const auto stored = [&] {
        return goods() + " | " + card() + " | "
               + day->read("select count(*) from billing..tbCashRefunds where RefNum = '" + receipt + "'") + " | "
               + day->read("select count(*) from billing..tbCashRefundItems where RefNum = '" + receipt + "'");
    };
    QString before;
    std::vector<Sent> sent;
    {
        open(AdjustedWithoutTablets);
        ASSERT_TRUE(day);
        before = stored();
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        ASSERT_TRUE(window.lookUp(receipt));
        window.pickHolding(1, "AS000206");
        testsupport::Recorder rec;
        window.save();
        sent = postingStatements(rec);
        ASSERT_EQ(told.texts(), QStringList({Refunded}));
    }
    ASSERT_FALSE(sent.empty());
    for (const auto& [statement, fault] : faultsOf(sent)) {
        SCOPED_TRACE(describe(statement, fault));
        open(AdjustedWithoutTablets);
        ASSERT_TRUE(day);
        MessageBoxScript told;
        {
            correctionstest::RefundWindow window;
            ASSERT_TRUE(window.lookUp(receipt));
            window.pickHolding(1, "AS000206");
            testsupport::Recorder rec;
            inject(rec, statement, fault);
            window.save();
        }
        EXPECT_EQ(stored().toStdString(), before.toStdString());
        ASSERT_EQ(told.texts().size(), 1);
        EXPECT_TRUE(told.texts().first().startsWith("Posting of " + receipt
                                                    + " was not successful and nothing was stored."))
            << told.texts().first().toStdString();
    }
}

// The refund window opened on those tablets, then another terminal gave
// them back (its stock-card return, as a memo or a line adjustment writes
// it): her Save is refused and posts nothing, neither a refund of 0.00 nor a
// second return.
TEST_F(TwoSlipsStoredBefore, TabletsAnotherTerminalGaveBackMeanwhileAreNotRefundedAgain)
{
    open(AdjustedWithoutTablets);
    ASSERT_TRUE(day);
    const QString refunds = "select count(*) from billing..tbCashRefunds where RefNum = '" + receipt + "'";
    const QString refundsBefore = day->read(refunds);
    MessageBoxScript told;
    {
        correctionstest::RefundWindow window;
        ASSERT_TRUE(window.lookUp(receipt));
        window.pickHolding(1, "AS000206");
        day->server.exec(stockMovement({.departmentCode = "PH",
                                                                       .itemID = "PH0101",
                                                                       .receiptNumber = receipt,
                                                                       .quantity = -10,
                                                                       .amount = db::Currency::fromInt(-50),
                                                                       .locationID = "PH1",
                                                                       .source = "CASH",
                                                                       .slipReference = "AS000206",
                                                                       .user = services::CurrentEmployeeCode()}));
        ASSERT_EQ(goods().toStdString(), "AS000201:20>80.00 AS000206:0>0.00");
        window.save();
    }
    ASSERT_FALSE(told.texts().isEmpty());
    EXPECT_TRUE(told.texts().last().contains("is left to give back.")) << told.texts().join(" | ").toStdString();
    EXPECT_EQ(goods().toStdString(), "AS000201:20>80.00 AS000206:0>0.00");
    EXPECT_EQ(card().toStdString(), "20>80.00");
    EXPECT_EQ(day->read(refunds), refundsBefore);
}

} // namespace
