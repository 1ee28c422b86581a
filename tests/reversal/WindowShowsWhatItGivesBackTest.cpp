// A window that gives a receipt back gives back only what it shows.  The
// window is opened on a receipt, then another window (another terminal)
// gives part of the receipt back; the first window's button is refused by
// the server in the words of every handback beyond what is held, stores
// nothing and then lists what the receipt holds; a second press gives that
// back, the stock card and the money exact.  OR Cancellation (each of its
// three buttons) and Card Transaction Maintenance, which give back a whole
// document, and Individual Adjustment and Per Item Adjustment, which give
// back the lines or items tagged.
#include "../reports/DayOfReceiptsTest.h"

#include "../corrections/CancellationWindow.h"
#include "../corrections/CorrectionsWorld.h"
#include "../corrections/RefundWindow.h"

#include "services/LinePostings.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QTreeWidget>

#include <functional>
#include <string>

using namespace reportstest;

namespace {

const QString Refunded = "Refund has been posted and receipt has been updated.";
const QString Adjusted = "OR has been Adjusted.";

// The sum of a column's texts, as the window lists them.
QString columnSum(const QAbstractItemModel& model, int column)
{
    double sum = 0;
    for (int row = 0; row < model.rowCount(); ++row) sum += model.index(row, column).data().toString().remove(',').toDouble();
    return QString::number(sum, 'f', 2);
}

// A day on which the cashier took one receipt paying two assessments of
// the demo hospital: AS000201 (a fasting blood sugar, 180.00, and 20
// tablets of PH0101, 100.00) and AS000206 (a urinalysis, 120.00, and 10
// tablets, 50.00), 450.00 in all.
class GivenBackElsewhere : public DayOfReceiptsTest
{
protected:
    QString receipt;
    QString before;  // the tablets' stock card before the sale

    void pay()
    {
        fresh();
        before = card();
        day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::assessments(s, {"AS000201", "AS000206"}); });
        ASSERT_FALSE(day->saved.isEmpty());
        receipt = day->saved.last();
    }
    // The tablets' whole stock card, "quantity>value".
    QString card() const
    {
        return day->read("select printf('%g>%.2f', round(isnull(sum(Quantity), 0), 4), round(isnull(sum(Amount), 0), "
                         "2)) from INVENTORY..tbStockCard where ItemID = 'PH0101'");
    }
    // What the receipt's sale rows of the tablets still have out, slip by slip.
    QString out() const
    {
        return day->read("select ChargeSlip || ':' || printf('%g', Out) from INVENTORY..vwGoodsOut where RefNum = '"
                         + receipt + "' and ItemID = 'PH0101' order by SaleID");
    }
    // What a posting stores, in all: any posting changes it.
    QString stores() const
    {
        return day->read("select (select count(*) || ':' || round(sum(NetAmount), 2) from billing..tbCashChargeSlips), "
                         "(select count(*) || ':' || round(sum(Quantity), 4) from INVENTORY..tbStockCard), "
                         "(select count(*) || ':' || ifnull(round(sum(Amount), 2), 0) from billing..tbCashRefunds), "
                         "(select count(*) from billing..tbCashRefundItems), "
                         "(select ifnull(Status, '') || ':' || round(Amount, 2) from billing..tbCashORMaster "
                         "where RefNum = '" + receipt + "')");
    }
    // The money the receipt's lines of a kind gave back.
    QString givenBack(const QString& kind) const
    {
        return day->read("select printf('%.2f', ifnull(sum(NetAmount), 0)) from billing..tbCashChargeSlips "
                         "where RefNum = '" + receipt + "' and TransactionType = '" + kind + "'");
    }
    QString held() const
    {
        return day->read("select printf('%.2f', sum(NetAmount)) from billing..tbCashChargeSlips where RefNum = '"
                         + receipt + "'");
    }

    // The other terminal's handbacks, each in a window of its own: the
    // tablets of a slip refunded, or a slip's line adjusted.
    QStringList refundTablets(const QString& slip) const
    {
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        EXPECT_TRUE(window.lookUp(receipt)) << told.texts().join(" | ").toStdString();
        window.pickWith(1, ModalDriver::chooseRowHoldingAll({"PH0101", slip}));
        window.save();
        return told.texts();
    }
    QStringList adjustLine(const QString& slip) const
    {
        return AdjustLines(receipt, onSlip(slip));
    }
    static std::function<bool(const QTreeWidgetItem&)> onSlip(const QString& slip)
    {
        return [slip](const QTreeWidgetItem& row) {
            for (int c = 0; c < row.columnCount(); ++c)
                if (row.text(c).contains(slip)) return true;
            return false;
        };
    }
    std::function<QStringList()> elsewhere(const QString& what, const QString& slip) const
    {
        if (what == "refund") return [this, slip] { return refundTablets(slip); };
        return [this, slip] { return adjustLine(slip); };
    }
};

QStringList question(int button)
{
    return {QString("This will ") + (button == 0 ? "CANCEL" : "ADJUST") + " the receipt. Do you want to proceed?"};
}

TEST_F(GivenBackElsewhere, OrCancellationGivesBackOnlyWhatItListsAndThenWhatIsHeld)
{
    struct Case
    {
        const char* elsewhere;  // "refund" the slip's tablets, or "adjust" its line
        const char* slip;
        int button;
        const char* left;  // what is left after the other terminal's handback
        const char* out;   // the tablets still out then
    };
    const Case cases[] = {
        {"refund", "AS000201", 0, "350.00", "AS000201:0 AS000206:10"},
        {"adjust", "AS000206", 0, "280.00", "AS000201:20 AS000206:0"},
        {"adjust", "AS000206", 1, "280.00", "AS000201:20 AS000206:0"},
        {"refund", "AS000201", 2, "350.00", "AS000201:0 AS000206:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.elsewhere) + " " + c.slip + ", button " + std::to_string(c.button));
        pay();
        auto window = correctionstest::OpenCancellation();
        const correctionstest::Press press = correctionstest::LookUpThenPress(
            window, "txtORNumber", &corrections::frmORDisplay::ValidateORNumber, receipt, c.button);
        const QAbstractItemModel& grid = *window->findChild<QAbstractItemView*>("grdDetails")->model();
        ASSERT_EQ(columnSum(grid, 4), "450.00");

        const QStringList done = elsewhere(c.elsewhere, c.slip)();
        ASSERT_EQ(done, QStringList({c.elsewhere == std::string("refund")
                                         ? Refunded
                                         : "Are you sure you want to adjust these item(s)?"})
                            + (c.elsewhere == std::string("refund") ? QStringList() : QStringList({Adjusted})));
        ASSERT_EQ(out(), c.out);
        const QString was = stores();

        EXPECT_EQ(press(), question(c.button) + QStringList({"Only " + QString(c.left) + " of " + receipt
                                                            + " is left to give back."}));
        EXPECT_EQ(stores(), was);
        EXPECT_EQ(columnSum(grid, 4), c.left);
        EXPECT_TRUE(window->findChild<QPushButton*>(qPrintable(QString("cmdCancel(%1)").arg(c.button)))->isEnabled());

        EXPECT_EQ(press(), question(c.button) + QStringList({c.button == 0 ? "OR has been CANCELLED."
                                                                          : "OR has been ADJUSTED."}));
        EXPECT_EQ(givenBack("REVERSAL"), "-" + QString(c.left));
        EXPECT_EQ(held(), "0.00");
        EXPECT_EQ(card(), before);
        EXPECT_EQ(out(), QString(c.out).replace(QRegularExpression(":\\d+"), ":0"));
    }
}

// Individual Adjustment with lines tagged, Per Item Adjustment with items
// picked; another terminal gives part of them back; the press is refused in
// the words of the line or item, stores nothing and lists what is held; the
// press again, on what is listed then, gives that back.
TEST_F(GivenBackElsewhere, TheAdjustmentWindowsGiveBackOnlyWhatTheyListAndThenWhatIsHeld)
{
    using Window = std::function<correctionstest::Press(const QString& receipt)>;
    // The line adjustment of every line listed, tagged again at each press.
    const Window lines = [](const QString& receipt) {
        auto window = std::make_shared<corrections::frmORDetailedCancellation>();
        window->show();
        auto* box = window->findChild<QLineEdit*>("txtORNumber");
        QTest::keyClicks(box, receipt);
        EXPECT_TRUE(window->ValidateORNumber());
        return correctionstest::Press([window] {
            auto* list = window->findChild<QTreeWidget*>("grdDetails");
            QStringList shown;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                list->topLevelItem(i)->setCheckState(0, Qt::Checked);
                shown << list->topLevelItem(i)->text(4);
            }
            MessageBoxScript told;
            told.answerNext(ui::Answer::OK);
            window->cmdCancel_Click(1);
            return QStringList({shown.join(' ')}) + told.texts();
        });
    };
    // The refund of both slips' tablets, picked at the look-up.
    const Window items = [](const QString& receipt) {
        auto window = std::make_shared<correctionstest::RefundWindow>();
        EXPECT_TRUE(window->lookUp(receipt));
        window->pickWith(1, ModalDriver::chooseRowHoldingAll({"PH0101", "AS000201"}));
        window->pickWith(2, ModalDriver::chooseRowHoldingAll({"PH0101", "AS000206"}));
        return correctionstest::Press([window] {
            QStringList shown;
            for (int row = 1; row <= window->rows(); ++row)
                if (!window->cell(row, 1).isEmpty()) shown << window->cell(row, 1) + ":" + window->cell(row, 5);
            MessageBoxScript told;
            window->save();
            return QStringList({shown.join(' ')}) + told.texts();
        });
    };
    struct Case
    {
        const char* name;
        Window window;
        const char* elsewhere;
        const char* slip;
        QStringList refused;  // the press: what the window listed, then what it was told
        QStringList again;    // the press again
        const char* kind;     // the lines the two presses wrote
        const char* givenBack;
        const char* out;
    };
    const Case cases[] = {
        {"Individual Adjustment", lines, "refund", "AS000201",
         {"170 280", "Are you sure you want to adjust these item(s)?",
          "Only 180.00 of FASTING BLOOD SUGAR AS000201 of %1 is left to give back."},
         {"170 180", "Are you sure you want to adjust these item(s)?", Adjusted}, "ADJUSTMENT", "-350.00",
         "AS000201:0 AS000206:0"},
        {"Per Item Adjustment", items, "adjust", "AS000206",
         {"AS000201:100.00 AS000206:50.00",
          "Nothing of PH0101 PARACETAMOL 500MG TAB of charge slip AS000206 of %1 is left to give back."},
         {"AS000201:100.00", Refunded}, "REFUND", "-100.00", "AS000201:0 AS000206:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pay();
        const correctionstest::Press press = c.window(receipt);
        ASSERT_FALSE(elsewhere(c.elsewhere, c.slip)().isEmpty());
        const QString was = stores();
        QStringList refused = c.refused;
        refused.replaceInStrings("%1", receipt);
        EXPECT_EQ(press(), refused);
        EXPECT_EQ(stores(), was);
        EXPECT_EQ(press(), c.again);
        EXPECT_EQ(givenBack(c.kind), c.givenBack);
        EXPECT_EQ(out(), c.out);
        EXPECT_EQ(card(), before);
    }
}

// Per Item Adjustment with a slip's tablets picked; another terminal
// cancels the receipt.  Save, or F1 for the next item, is refused in the
// words of the look-up, stores nothing, and the window shows no receipt: no
// payor, date, cashier or amount, no item.
TEST_F(GivenBackElsewhere, PerItemAdjustmentShowsNoReceiptOnceAnotherTerminalCancelledIt)
{
    struct Case
    {
        const char* name;
        std::function<void(correctionstest::RefundWindow&)> press;
    };
    const Case cases[] = {
        {"Save", [](correctionstest::RefundWindow& w) { w.save(); }},
        {"F1", [](correctionstest::RefundWindow& w) {
             // No item list comes up: a driver waiting for one would fail.
             w.click(2, 1);
             QTest::keyClick(w.box("txtEntry"), Qt::Key_F1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pay();
        correctionstest::RefundWindow window;
        ASSERT_TRUE(window.lookUp(receipt));
        window.pickWith(1, ModalDriver::chooseRowHoldingAll({"PH0101", "AS000201"}));
        ASSERT_EQ(window.box("txtAmount")->text(), "450.00");
        ASSERT_EQ(correctionstest::CancelInWindow(receipt, 0), question(0) + QStringList({"OR has been CANCELLED."}));
        const QString was = stores();

        MessageBoxScript told;
        c.press(window);
        EXPECT_EQ(told.texts(), QStringList({receipt + " is already cancelled."}));
        EXPECT_EQ(stores(), was);
        for (const char* box : {"txtPaymentFrom", "txtTransDate", "txtCutOffDate", "txtUserID", "txtCashierName",
                                "txtPrincipalOR", "txtAmount", "txtRefund"})
            EXPECT_EQ(window.box(box)->text(), QString(box) == "txtRefund" ? "0.00" : "") << box;
        EXPECT_EQ(window.cell(1, 1), "");
        EXPECT_FALSE(window.button("cmdSave")->isEnabled());
    }
}

// Card Transaction Maintenance opened on CC000101 (a paracetamol line of
// 90.00 with its 2 tablets out, and a CBC of 250.00); then a memo of the
// paracetamol (as the release before kept one, without its stock return)
// or a return of one tablet is stored at another terminal.  Each button is
// refused, stores nothing and shows the transaction; pressed again, it
// gives back what is held.
TEST(CardTransactionGivenBackElsewhere, EachButtonGivesBackOnlyWhatItListedAndThenWhatIsHeld)
{
    struct Case
    {
        const char* stored;
        int button;
        const char* refusal;
        const char* reversed;  // what the second press gives back
    };
    const Case cases[] = {
        {"INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, RevenueID, ItemID, Quantity, Amount, Status) "
         "VALUES ('CM900', 'CC000101', 'PH', 'PH0001', 1, 45, '')",
         0, "Only 295.00 of CC000101 is left to give back.", "-295.00"},
        {"INSERT INTO INVENTORY..tbStockCard (LocationCode, ItemID, RefNum, Quantity, Amount, PostedBy, SaleID) "
         "SELECT 'PH', 'PH0001', 'CC000101', -1, -45, 'spCash_SaveToStockCard', min(StockCardID) "
         "FROM INVENTORY..tbStockCard WHERE RefNum = 'CC000101'",
         1, "Only 1 of the goods of CC000101 is left to give back.", "-340.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        correctionstest::World world;
        const auto read = [&](const QString& sql) {
            db::Recordset rs = world.server.connect()->OpenRecordset(sql);
            return rs.Eof() ? QString() : rs.Fields(0).Text();
        };
        const auto stores = [&] {
            return read("select (select count(*) || ':' || sum(NetAmount) from billing..tbCashChargeSlips) || ' ' || "
                        "(select count(*) || ':' || sum(Quantity) from INVENTORY..tbStockCard) || ' ' || "
                        "(select Status from billing..tbCashCardMaster where RefNum = 'CC000101')");
        };
        auto window = std::make_shared<corrections::frmCardCancel>();
        const correctionstest::Press press = correctionstest::LookUpThenPress(
            window, "txtSearch", &corrections::frmCardCancel::ValidateSearch, "CC000101", c.button);
        world.server.connect()->Execute(c.stored);
        const QString was = stores();
        const QStringList asked = question(c.button);
        EXPECT_EQ(press(), asked + QStringList({c.refusal}));
        EXPECT_EQ(stores(), was);
        EXPECT_EQ(window->findChild<QTreeWidget*>("lvwDetails")->topLevelItemCount(), 2);
        EXPECT_EQ(press(), asked + QStringList({c.button == 0 ? "OR has been CANCELLED." : "OR has been ADJUSTED."}));
        EXPECT_EQ(read("select printf('%.2f', sum(NetAmount)) from billing..tbCashChargeSlips where RefNum = "
                       "'CC000101' and TransactionType = 'REVERSAL'"),
                  c.reversed);
        EXPECT_EQ(read("select round(sum(Out), 4) from INVENTORY..vwGoodsOut where RefNum = 'CC000101'"), "0");
        EXPECT_EQ(read("select Status from billing..tbCashCardMaster where RefNum = 'CC000101'"), "C");
    }
}

} // namespace
