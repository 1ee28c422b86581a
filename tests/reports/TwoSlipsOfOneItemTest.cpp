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
// And a seeded run of handbacks in random order keeps every line and sale
// row within what it held (CASHIER_HANDBACK_SEEDS runs that many seeds).
#include "DayOfReceipts.h"

#include "../corrections/RefundWindow.h"
#include "../creditmemo/CreditMemoWorld.h"

#include "services/LinePostings.h"
#include "services/PrintQString.h"

#include <QTableWidget>

#include <random>
#include <string>

using namespace reportstest;

namespace {

const QString Refunded = "Refund has been posted and receipt has been updated.";
const QString Adjusted = "OR has been Adjusted.";

// Both slips loaded onto one cash receipt and paid in cash.
void twoSlips(savetest::FakeScreen& s)
{
    db::Currency total;
    int row = 1;
    for (const char* number : {"AS000201", "AS000206"}) {
        LoadedSlip slip;
        SlipLoader loader(*session::Working().DBConnection, s.items, slip, session::Working().ClientName);
        ASSERT_TRUE(loader.LoadAssessment(number, "")) << number;
        s.line(row, savetest::LoadedLine(slip));
        if (row == 1) {
            s.entry.payor = slip.SlipPayeeName;
            s.entry.paymentCode = "CA - OUTPATIENT";
            s.entry.idNum = slip.SlipIDNum;
            s.entry.accountNum = "H000103";
        }
        total += slip.SlipAmount;
        ++row;
    }
    DayOfReceipts::pay(s.entry, services::sql::Money(total), DayOfReceipts::Tender::Cash);
}

class TwoSlipsOfOneItem : public ::testing::Test
{
protected:
    std::unique_ptr<DayOfReceipts> day;
    QWidget mainWindow;
    QString receipt;
    QString before;  // PH0101's stock card before the sale

    void SetUp() override
    {
        mainWindow.setObjectName("frmMainCashier");
        mainWindow.setProperty("CurrentUserRights", "AS");
        fresh();
    }
    void TearDown() override { day.reset(); }
    // A new day with the receipt saved: its tablets out, 20 and 10.
    void fresh()
    {
        day.reset();
        day = std::make_unique<DayOfReceipts>();
        day->logIn(Santos);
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
    QString out() const
    {
        return day->read("select ChargeSlip || ':' || printf('%g', Out) from INVENTORY..vwGoodsOut where RefNum = '" + receipt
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
    QStringList adjust(const QString& slip) const
    {
        return AdjustLines(receipt, [slip](const QTreeWidgetItem& row) {
            for (int c = 0; c < row.columnCount(); ++c)
                if (row.text(c).contains(slip)) return true;
            return false;
        });
    }
    // The tablets of `slip` refunded in the refund window; the quantities
    // its item list offered the tablets at, slip by slip.  Nothing is saved
    // when the list does not offer them.
    QStringList refund(const QString& slip, QString* offered = nullptr) const
    {
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        if (!window.lookUp(receipt)) return told.texts();
        bool picked = false;
        window.pickWith(1, [&](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("grdDispWindow");
            ASSERT_TRUE(list);
            QMap<QString, int> column;
            for (int c = 0; c < list->columnCount(); ++c)
                if (list->horizontalHeaderItem(c)) column[list->horizontalHeaderItem(c)->text()] = c;
            const auto text = [&](int r, const char* heading) {
                QTableWidgetItem* item = list->item(r, column.value(heading, -1));
                return item ? item->text() : QString();
            };
            QStringList tablets;
            int chosen = -1;
            for (int r = 0; r < list->rowCount(); ++r) {
                if (text(r, "Item Code") != "PH0101") continue;
                tablets << text(r, "Charge Slip") + ":" + text(r, "Quantity");
                if (text(r, "Charge Slip") == slip) chosen = r;
            }
            if (offered) *offered = tablets.join(' ');
            if (chosen < 0) {
                w.close();
                return;
            }
            list->setCurrentCell(chosen, 1);
            ModalDriver::click(w, "cmdSelect");
            picked = true;
        });
        if (picked) window.save();
        return told.texts();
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
    db::ConnectionPtr c = day->server.connect();
    const QString at = card();
    c->Execute("INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, "
               "Hospnum, PaymentFrom, PaymentType, Shift, Status) VALUES ('" + number + "', '03/12/2026 09:00', "
               "'03/12/2026', 150, 150, '1001', 'O260001', 'H000103', 'NAVARRO, PEDRO', 'C', '1', '')");
    for (const auto& [slip, tablets, amount] : {std::tuple{"CS-PH-A", 20, 100}, std::tuple{"CS-PH-B", 10, 50}}) {
        c->Execute(QString("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                           "DiscountAmount, NetAmount, RefNo, UserID, Particulars, DrCr, IDNum, SourceID, TransDate, "
                           "TransactionType) VALUES ('%1', '%2', 'PH', 'PH0101', %3, 0, %3, '%2', '1001', "
                           "'PARACETAMOL 500MG TAB', 'D', 'O260001', 'PH', '03/12/2026 09:00', 'PH')")
                       .arg(number, slip)
                       .arg(amount));
        c->Execute(services::StockCard::BuildSaveToStockCardSQL("PH", "PH0101", number, tablets, amount, "PH1", "",
                                                                "CASH", false, slip, 0));
    }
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

// Handbacks in a random order, each through its window: after every step
// no sale row has more out than it sold or less than nothing, no line gives
// back more than it held, and once the receipt is given back whole the
// tablets' stock card stands exactly where it stood before the sale.
TEST_F(TwoSlipsOfOneItem, HandbacksInAnyOrderGiveBackEachRowOnce)
{
    const int seeds = qEnvironmentVariableIsSet("CASHIER_HANDBACK_SEEDS")
                          ? qEnvironmentVariableIntValue("CASHIER_HANDBACK_SEEDS")
                          : 3;
    const QStringList steps = {"refund AS000201", "refund AS000206", "adjust AS000201", "adjust AS000206",
                               "button 0", "button 1", "button 2"};
    for (int seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(seed);
        if (seed > 1) fresh();
        QStringList done;
        for (int n = 0; n < 4; ++n) {
            const QString step = steps[std::uniform_int_distribution<int>(0, steps.size() - 1)(random)];
            done << step;
            SCOPED_TRACE(("seed " + QString::number(seed) + ": " + done.join(", ")).toStdString());
            const QString slip = step.section(' ', 1);
            // A receipt with no item left to refund opens no item list.
            const bool offers = day->read("select count(*) from billing..vwRefundItemsOffered where RefNum = '"
                                          + receipt + "'") != "0";
            if (step.startsWith("refund")) {
                if (offers) refund(slip);
            }
            else if (step.startsWith("adjust")) adjust(slip);
            else cancel(slip.toInt());
            EXPECT_EQ(day->read("select count(*) from INVENTORY..vwGoodsOut where RefNum = '" + receipt
                                + "' and (Out < 0 or Out > Sold or OutAmount < 0 or OutAmount > SoldAmount)"),
                      "0");
            EXPECT_EQ(day->read("select count(*) from billing..vwHeldLines where RefNum = '" + receipt
                                + "' and round(NetAmount - GivenBack, 2) < 0"),
                      "0");
            const QString status = day->read("select isnull(Status, '') from billing..tbCashORMaster where RefNum = '"
                                             + receipt + "'");
            if (status == "C") {
                EXPECT_EQ(card(), before);
                EXPECT_EQ(out(), "AS000201:0 AS000206:0");
                break;
            }
        }
    }
}

} // namespace
