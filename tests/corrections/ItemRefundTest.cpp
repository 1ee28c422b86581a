// Refund of items of a cashier's own receipt of the day as the cashier uses
// it: the number's completion and refusals, items picked from the receipt's
// list into the grid (a second pick of one refused, lines removed), Save
// only for a validated receipt with a line, the statements of a patient's
// and a walk-in's refund, what is read back (the receipt and its slips
// lowered, the stock returned, the items open again), every statement
// failing in turn, a commit that takes effect but reports an error, and a
// crash between the files' commits.
#include "CorrectionsWorld.h"

#include "RefundWindow.h"
#include "posting/ItemRefundRows.h"

#include "support/JournalFault.h"

#include <QLabel>
#include <QTimer>
#include <QTableWidget>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

using namespace correctionstest;
using itemrefundtest::refundRows;

namespace {

struct RefundWorld
{
    testsupport::TestServer server{refundRows()};
    testsupport::CurrentUserFixture user{"C01", server};
    WorkingDay day{""};
};

using Window = RefundWindow;

// What is stored of a receipt: its amount, its refund lines (count and net
// sum), its stock movement, the items it holds paid, the refunds kept, the
// patient ledger and walk-in lines of the refund.
QString refunded(const testsupport::TestServer& server, const QString& number)
{
    const QString q = "'" + number + "'";
    const QString as = "'" + QString(number).replace("OR", "AS") + "'";
    return QString("amount %1 refund-lines %2>%3 stock %4 paid %5 refunds %6 ledger %7 cash %8")
        .arg(first(server, "select Amount from billing..tbCashORMaster where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashChargeSlips where TransactionType = 'REFUND' and RefNum = " + q))
        .arg(first(server, "select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = " + q),
             first(server, "select sum(Quantity) from INVENTORY..tbStockCard where RefNum in (" + q + ", " + as + ")"))
        .arg(server.count("select * from billing..tbCashAssessment where Status = 'P' and ReceiptNum = " + q))
        .arg(server.count("select * from billing..tbCashRefunds where RefNum = " + q))
        .arg(server.count("select * from billing..tbBillDailyBill where RefNum in (" + q + ", " + as + ")")
             + server.count("select * from billing..tbBillOpDailyOut where RefNum in (" + q + ", " + as + ")"))
        .arg(server.count("select * from billing..tbCashTrans where RefNum = " + q));
}

TEST(ItemRefund, TheNumberIsCompletedAndRefusedAsTheCashierIsTold)
{
    struct Case
    {
        const char* typed;
        const char* message;  // empty: accepted
        ui::Icon icon;
    };
    const Case cases[] = {
        {"45", "The receipt is not on file.", ui::Icon::Exclamation},
        {"OR0000216I", "OR0000216I is already cancelled.", ui::Icon::Exclamation},
        {"OR0000212I", "You are only allowed to adjust your own receipts.", ui::Icon::Information},
        {"OR0000213I", "The receipt is already reported.", ui::Icon::Information},
        {"OR0000210I", "", ui::Icon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RefundWorld world;
        // OR0000216I: the cashier's receipt of the day, cancelled.
        world.server.connect()->Execute(
            "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, "
            "PaymentFrom, Status) VALUES ('OR0000216I', '03/12/2026 11:40', '03/12/2026', 394, 394, 'C01', '260001', "
            "'DELA CRUZ, JUAN', 'C')");
        Window window;
        MessageBoxScript boxes;
        // A receipt shown first, an item picked from it: a refusal leaves
        // nothing of it, no line to refund and nothing to save.
        ASSERT_TRUE(window.lookUp("OR0000210I"));
        window.pick(1, 0);
        ASSERT_NE(window.cell(1, 1), "");
        const int before = int(boxes.shown().size());
        testsupport::Recorder rec;
        EXPECT_EQ(window.lookUp(c.typed), !*c.message);
        if (*c.message) {
            EXPECT_EQ(boxes.texts().mid(before), QStringList({c.message}));
            EXPECT_EQ(boxes.last().icon, c.icon);
            for (const char* name : {"txtPaymentFrom", "txtCutOffDate", "txtTransDate", "txtUserID", "txtCashierName",
                                     "txtPrincipalOR", "txtAmount"})
                EXPECT_EQ(window.box(name)->text(), "") << name;
            EXPECT_EQ(window.rows(), 1);
            EXPECT_EQ(window.cell(1, 1), "");
            EXPECT_EQ(window.box("txtRefund")->text(), "0.00");
            EXPECT_FALSE(window.button("cmdSave")->isEnabled());
            if (QString(c.typed) == "45") {
                EXPECT_EQ(rec.matching(QRegularExpression("tbCashORMaster")),
                          QStringList({"select * from BILLING..tbCashORMaster where RefNum = 'OR0000045'"}));
            }
            continue;
        }
        EXPECT_EQ(int(boxes.shown().size()), before);
        EXPECT_EQ(rec.matching(QRegularExpression("GetPayMode")), QStringList({"billing..spCash_GetPayMode'OR0000210I'"}));
        EXPECT_EQ(window.box("txtPaymentFrom")->text(), "O'NEIL, JUAN");
        EXPECT_EQ(window.box("txtCashierName")->text(), "Maria L. Santos");
        EXPECT_EQ(window.box("txtPrincipalOR")->text(), "0000200");
        EXPECT_EQ(window.box("txtAmount")->text(), "395.00");
        // The same receipt again keeps the line picked from it.
        EXPECT_NE(window.cell(1, 1), "");
        EXPECT_TRUE(window.button("cmdSave")->isEnabled());
    }
    // Without a line picked, an accepted receipt has nothing to save.
    RefundWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000210I"));
    EXPECT_FALSE(window.button("cmdSave")->isEnabled());
}

TEST(ItemRefund, ItemsArePickedOnceRemovedAndTotalled)
{
    RefundWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000210I"));
    window.pick(1, 1);
    EXPECT_EQ(window.dialog.findChild<QLabel*>("lblReminder")->isVisible(), true);
    EXPECT_EQ(QStringList({window.cell(1, 1), window.cell(1, 2), window.cell(1, 3), window.cell(1, 5), window.cell(1, 6),
                           window.cell(1, 11)}),
              QStringList({"CS-200", "CBC", "150.00", "150.00", "2", "1"}));
    EXPECT_EQ(window.rows(), 2);
    EXPECT_TRUE(window.button("cmdSave")->isEnabled());
    window.pick(2, 1);  // the same item again
    EXPECT_EQ(boxes.texts(), QStringList({"This item is already entered for refund. Please select another."}));
    EXPECT_EQ(window.cell(2, 1), "");
    window.pick(2, -1);  // the list closed: on to a new last line all the same
    EXPECT_EQ(window.rows(), 3);
    window.pick(3, 0);
    EXPECT_EQ(window.box("txtRefund")->text(), "195.00");
    // Removing the first line deletes it; removing the last clears it.
    window.grid()->SetRow(1);
    QTest::mouseClick(window.button("cmdRemove"), Qt::LeftButton);
    EXPECT_EQ(window.cell(1, 1), "");
    EXPECT_EQ(window.cell(2, 1), "CS-100");
    EXPECT_EQ(window.box("txtRefund")->text(), "45.00");
    window.grid()->SetRow(window.rows());
    window.pick(window.rows(), 1);  // the removed item may be picked again
    EXPECT_EQ(window.box("txtRefund")->text(), "195.00");

    // Another receipt validated empties the grid; a refused one disables Save.
    ASSERT_TRUE(window.lookUp("OR0000211I"));
    EXPECT_EQ(window.rows(), 1);
    EXPECT_EQ(window.box("txtRefund")->text(), "0.00");
    EXPECT_FALSE(window.button("cmdSave")->isEnabled());
    window.pick(1, 0);
    EXPECT_TRUE(window.button("cmdSave")->isEnabled());
    EXPECT_FALSE(window.lookUp("OR0000212I"));
    EXPECT_FALSE(window.button("cmdSave")->isEnabled());
}

// The cell editor as a hurried cashier works it: text typed over a picked
// line's cell is never stored whichever way she leaves it, and only Enter
// or F1 opens the receipt's item list; an item already entered is refused
// with its message, the editor staying on its cell with the focus.
TEST(ItemRefund, TypingInACellStoresNothingAndOnlyEnterOrF1PicksAnItem)
{
    RefundWorld world;
    Window window;
    // The window in front again once a list over it has closed.
    auto active = [&] {
        window.dialog.activateWindow();
        return QTest::qWaitForWindowActive(&window.dialog);
    };
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000210I"));
    window.pick(1, 1);
    ASSERT_TRUE(active());
    auto line = [&](int row) {
        QStringList cells;
        for (int c = 1; c <= 15; ++c) cells << window.cell(row, c);
        return cells.join('|');
    };
    const QString picked = line(1);
    ASSERT_TRUE(picked.startsWith("CS-200|CBC|150.00|"));
    QLineEdit* entry = window.box("txtEntry");
    auto* reminder = window.dialog.findChild<QLabel*>("lblReminder");
    // A list opened where none should be is closed at once and named.
    QStringList listsOpened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            listsOpened << modal->objectName();
            modal->close();
        }
    });
    closer.start(5);

    struct Leaving
    {
        const char* how;
        int col;            // the cell typed over
        const char* keys;   // empty: the editor emptied
        std::function<void()> leave;
    };
    const Leaving leavings[] = {
        {"Tab", 1, "CS-9", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"a click on another cell", 1, "zz", [&] { window.click(1, 2); }},
        {"a click on the receipt box", 3, "9", [&] { QTest::mouseClick(window.box(), Qt::LeftButton); }},
        {"emptied, then a click on another line", 1, "", [&] { window.click(2, 1); }},
    };
    for (const Leaving& l : leavings) {
        SCOPED_TRACE(l.how);
        window.click(1, l.col);
        ASSERT_EQ(QApplication::focusWidget(), entry);
        EXPECT_TRUE(reminder->isVisible());
        if (*l.keys) QTest::keyClicks(entry, l.keys);
        else QTest::keyClick(entry, Qt::Key_Delete);
        ASSERT_NE(entry->text(), window.cell(1, l.col));
        l.leave();
        EXPECT_EQ(line(1), picked);
        EXPECT_EQ(window.rows(), 2);
        EXPECT_EQ(window.box("txtRefund")->text(), "150.00");
        EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(" | ").toStdString();
        EXPECT_TRUE(listsOpened.isEmpty()) << listsOpened.join(" ").toStdString();
        if (QApplication::focusWidget() != entry) {
            EXPECT_FALSE(reminder->isVisible());
        }
    }
    closer.stop();

    // Enter over typed text in the next line's cell: the item of line 1 is
    // refused, the editor kept on the empty cell with the focus.
    window.click(2, 1);
    QTest::keyClicks(entry, "CS-200");
    {
        ModalDriver driver;
        driver.on("frmReceiptDetails", ModalDriver::chooseRowHolding("CBC"));
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_TRUE(driver.done());
    }
    ASSERT_TRUE(active());
    EXPECT_EQ(boxes.texts(), QStringList({"This item is already entered for refund. Please select another."}));
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), "");
    EXPECT_EQ(std::pair(window.grid()->Row(), window.grid()->Col()), std::pair(2, 1));
    EXPECT_EQ(line(2), QString(14, '|'));
    EXPECT_EQ(window.rows(), 2);
    // F1 there takes another item and goes on to a new line's cell.
    {
        ModalDriver driver;
        driver.on("frmReceiptDetails", ModalDriver::chooseRowHolding("URINALYSIS"));
        QTest::keyClick(entry, Qt::Key_F1);
        EXPECT_TRUE(driver.done());
    }
    ASSERT_TRUE(active());
    EXPECT_TRUE(line(2).startsWith("CS-200|URINALYSIS|200.00|"));
    EXPECT_EQ(window.rows(), 3);
    EXPECT_EQ(std::pair(window.grid()->Row(), window.grid()->Col()), std::pair(3, 1));
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(window.box("txtRefund")->text(), "350.00");
    // Enter in a Description cell opens no list and goes on the same way.
    window.click(1, 2);
    QTest::keyClicks(entry, "typed");
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(line(1), picked);
    EXPECT_EQ(std::pair(window.grid()->Row(), window.grid()->Col()), std::pair(2, 1));
    EXPECT_EQ(boxes.shown().size(), 1u);

    // Tab from the receipt box into the grid opens the editor, every time.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        window.box()->setFocus(Qt::MouseFocusReason);
        EXPECT_FALSE(reminder->isVisible());
        QTest::keyClick(window.box(), Qt::Key_Tab);
        // The boxes between are passed with Tab until the grid has it.
        for (int i = 0; i < 10 && !window.grid()->isAncestorOf(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), entry);
        EXPECT_TRUE(reminder->isVisible());
    }
}

// The receipt's items listed under readable headings and counted as
// records (they are no patients); the line picked from them fills the grid
// with its amounts as money, to the right, as the total under them.
TEST(ItemRefund, TheItemListReadsWell)
{
    RefundWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000210I"));
    QStringList headings;
    QString count;
    window.pickWith(1, [&](QWidget& w) {
        auto* list = w.findChild<QTableWidget*>("grdDispWindow");
        for (int c = 2; c < list->columnCount(); ++c) headings << list->horizontalHeaderItem(c)->text();
        count = w.findChild<QLabel*>("lblTotalCap")->text() + " " + w.findChild<QLabel*>("lblTotal")->text();
        list->setCurrentCell(1, 1);
        ModalDriver::click(w, "cmdSelect");
    });
    EXPECT_EQ(headings, QStringList({"Item Code", "Description", "Amount", "Discount", "Net Amount", "Quantity",
                                     "Assessment Line", "Charge Slip", "Revenue"}));
    EXPECT_EQ(count, "Total Records Listed: 3");
    EXPECT_EQ(QStringList({window.cell(1, 1), window.cell(1, 2), window.cell(1, 3), window.cell(1, 6)}),
              QStringList({"CS-200", "CBC", "150.00", "2"}));
    EXPECT_TRUE(boxes.shown().empty());

    // The discounted item: each amount "0.00" and to the right.
    window.pick(2, 0);
    for (int col = 3; col <= 5; ++col) {
        const QModelIndex cell = window.view()->model()->index(1, col - 1);
        EXPECT_TRUE(Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight) << col;
    }
    EXPECT_EQ(QStringList({window.cell(2, 3), window.cell(2, 4), window.cell(2, 5)}),
              QStringList({"50.00", "5.00", "45.00"}));
    EXPECT_EQ(window.box("txtRefund")->text(), "195.00");
}

// The patient's refund of all three items, statement by statement: two
// lines of one slip give one deduction, each slip its three slip lines.
TEST(ItemRefund, APatientsRefundPostsEachItemEachSlipAndTheReceipt)
{
    RefundWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000210I"));
    window.pick(1, 1);
    window.pick(2, 2);
    window.pick(3, 0);
    testsupport::Recorder rec;
    window.save();
    EXPECT_EQ(boxes.texts(), QStringList({"Refund has been posted and receipt has been updated."}));
    EXPECT_EQ(window.dialog.result(), QDialog::Accepted);
    QStringList texts;
    for (const auto& s : postingStatements(rec)) texts << s.sql;
    ASSERT_EQ(texts.size(), 21) << texts.join("\n").toStdString();
    const QString pay = "billing..spCash_SavePayment_Discount 'O''NEIL, JUAN', '', '', ";
    const QString ends = "'N', 'N', '', '', '',''";
    EXPECT_EQ(texts[1], pay + "'-150', 'C01', 'D', '', '', '', '', '03/12/2026', 'CASH', 'LB', 'LB001', 'I', "
                              "'AS0000210I', '', 'CS-200',  -1.00, '', -150.00, 'CASH', '', '260001', " + ends);
    EXPECT_EQ(texts[2], "BILLING..spCash_RevokePaidItem '2','OR0000210I'");
    EXPECT_EQ(texts[4], "BILLING..spCash_RevokePaidItem '3','OR0000210I'");
    EXPECT_EQ(texts[5], pay + "'-50', 'C01', 'D', '', '', '', '', '03/12/2026', 'CASH', 'PH', 'PH0002', 'I', "
                              "'AS0000210I', '', 'CS-100',  -3.00, 'SC', -45.00, 'CASH', '', '260001', " + ends);
    // The stock returns under the "AS" number, for the gross amount, marked discounted.
    EXPECT_TRUE(texts[6].startsWith("BILLING..spCash_SaveToStockCard 'PH','','260001','PH0002','")) << texts[6].toStdString();
    EXPECT_TRUE(texts[6].endsWith("'PH','AS0000210I','-3','0','-50','C01','','SC','D','','PH1','','OPD','','CS-100','O',"
                                  "'0','1','','0','1','0.00'"))
        << texts[6].toStdString();
    EXPECT_EQ(texts[7], "BILLING..spCash_RevokePaidItem '1','OR0000210I'");
    // The two tests of CS-200 in one deduction, with its slip lines, then CS-100.
    EXPECT_EQ(texts[8], "BILLING..spCash_DeductChargeSlips 'OR0000210I','CS-200','350.00','0.00','350.00'");
    EXPECT_EQ(texts[9], pay + "'-350', 'C01', 'C', '', '', '', 'REF-CS-200', '03/12/2026', 'CASH', 'CB', '', 'I', "
                              "'OR0000210I', '', 'CS-200',  0.00, '', 0.00, 'CASH', '', '260001', " + ends);
    EXPECT_EQ(texts[10], pay + "'0', 'C01', 'D', '', '', '', 'REF-CS-200', '03/12/2026', 'CASH', '', '', 'I', "
                               "'OR0000210I', '', 'CS-200',  0.00, '', 0.00, 'CASH', '', '260001', " + ends);
    EXPECT_EQ(texts[11], pay + "'0', 'C01', 'D', '', '', '', 'REF-CS-200', '03/12/2026', 'CASH', 'IN', '', 'O', "
                               "'OR0000210I', '', 'CS-200',  0.00, '', 0.00, 'CASH', '', 'CASH', " + ends);
    EXPECT_EQ(texts[12], "BILLING..spCash_DeductChargeSlips 'OR0000210I','CS-100','50.00','5.00','45.00'");
    EXPECT_EQ(texts[13], pay + "'-45', 'C01', 'C', '', '', '', 'REF-CS-100', '03/12/2026', 'CASH', 'CB', '', 'I', "
                               "'OR0000210I', '', 'CS-100',  0.00, '', 0.00, 'CASH', '', '260001', " + ends);
    EXPECT_EQ(texts[14], pay + "'5', 'C01', 'D', '', '', '', 'REF-CS-100', '03/12/2026', 'CASH', 'SC', '', 'I', "
                               "'OR0000210I', '', 'CS-100',  0.00, '', 0.00, 'CASH', '', '260001', " + ends);
    EXPECT_EQ(texts[15], pay + "'-5', 'C01', 'D', '', '', '', 'REF-CS-100', '03/12/2026', 'CASH', 'IN', '', 'O', "
                               "'OR0000210I', '', 'CS-100',  0.00, '', 0.00, 'CASH', '', 'CASH', " + ends);
    EXPECT_EQ(texts[16], "BILLING..spCash_DeductORMaster 'OR0000210I','395.00'");
    // Each slip's account and notice, by the rule every handback calls.
    EXPECT_EQ(texts[17], "billing..spCash_GiveBackAccount 'OR0000210I', 'CS-200', 'C01', '03/12/2026', 350.00, '1'");
    EXPECT_EQ(texts[18], "billing..spCash_GiveBackAccount 'OR0000210I', 'CS-100', 'C01', '03/12/2026', 45.00, '1'");
    EXPECT_EQ(texts[19], "Billing..spCash_LedgerCheck 'OR0000210I', 0");
    // Both slips given back whole: the lines of each that the refund's own
    // lines left uneven with the payment's are evened out on the account.
    EXPECT_EQ(refunded(world.server, "OR0000210I"), "amount 0 refund-lines 3>0 stock 0 paid 0 refunds 1 ledger 13 cash 0");
    // The departments' requests of the items given back are kept, withdrawn.
    EXPECT_EQ(world.server.count("select * from billing..tbCashCommunication where RefNum = 'OR0000210I' "
                                 "and Withdrawn is not null"),
              3);
}

// An item of a thousand or more reads in the grid as the total beside it
// does, and posts whole.
TEST(ItemRefund, AThousandOrMoreReadsAsTheTotalAndPostsWhole)
{
    RefundWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000215I"));
    window.pick(1, 0);
    EXPECT_EQ(QStringList({window.cell(1, 3), window.cell(1, 4), window.cell(1, 5)}),
              QStringList({"1,500.00", "0.00", "1,500.00"}));
    EXPECT_EQ(window.box("txtRefund")->text(), "1,500.00");
    testsupport::Recorder rec;
    window.save();
    EXPECT_EQ(boxes.texts(), QStringList({"Refund has been posted and receipt has been updated."}));
    EXPECT_EQ(rec.matching(QRegularExpression("Deduct")),
              QStringList({"BILLING..spCash_DeductChargeSlips 'OR0000215I','CS-500','1500.00','0.00','1500.00'",
                           "BILLING..spCash_DeductORMaster 'OR0000215I','1500.00'"}));
}

// The grid only shows the items picked: cells re-formatted or blanked
// after the picks (a grid sorted or given other formats) leave what is
// posted as the receipt's items hold it.
TEST(ItemRefund, ARewrittenGridPostsTheItemsAsPicked)
{
    const auto post = [](bool rewrite) {
        RefundWorld world;
        Window window;
        MessageBoxScript boxes;
        EXPECT_TRUE(window.lookUp("OR0000210I"));
        window.pick(1, 1);
        window.pick(2, 2);
        if (rewrite)
            for (int r = 1; r <= 2; ++r)
                for (int c = 2; c < window.grid()->Cols(); ++c)
                    window.grid()->SetText(r, c, c % 2 ? QString() : "[" + window.cell(r, c) + "]");
        testsupport::Recorder rec;
        window.save();
        EXPECT_EQ(boxes.texts(), QStringList({"Refund has been posted and receipt has been updated."}));
        QStringList texts;
        for (const auto& s : postingStatements(rec)) texts << s.sql;
        return texts.join("\n") + "\n" + refunded(world.server, "OR0000210I");
    };
    EXPECT_EQ(post(true), post(false));
}

// The walk-in's refund: the cash line, the stock return, the discount
// line typed "SE"; the free test's slip totals 0 and gives no deduction.
TEST(ItemRefund, AWalkInsRefundPostsCashLinesAndNoSlipOfNothing)
{
    RefundWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000211I"));
    window.pick(1, 0);
    window.pick(2, 1);
    testsupport::Recorder rec;
    window.save();
    QStringList texts;
    for (const auto& s : postingStatements(rec)) texts << s.sql;
    ASSERT_EQ(texts.size(), 12) << texts.join("\n").toStdString();
    EXPECT_EQ(texts[1], "BILLING..spCash_SaveToCashTrans2 'PH', 'OR0000211I', '03/12/2026', '-150.00', '-2.00', 'C01', "
                        "'PH0001', 'PH', 'DR9', '4', 'REF-CS-300', '', '-137.50', '', ''");
    EXPECT_TRUE(texts[2].contains("'OR0000211I','-2','0','-137.5','C01','','','D','','PH1'")) << texts[2].toStdString();
    EXPECT_TRUE(texts[2].endsWith("'CS-300','O','0','1','','0','0','12.50'")) << texts[2].toStdString();
    EXPECT_EQ(texts[3], "BILLING..spCash_SaveToCashTrans2 'SE', 'OR0000211I', '03/12/2026', '12.50', '0.00', 'C01', '', "
                        "'PH', 'DR9', '4', 'REF-CS-300', '', '0.00', '', ''");
    EXPECT_EQ(texts[4], "BILLING..spCash_RevokePaidItem '4','OR0000211I'");
    EXPECT_EQ(texts[7], "BILLING..spCash_DeductChargeSlips 'OR0000211I','CS-300','150.00','12.50','137.50'");
    EXPECT_EQ(texts[8], "BILLING..spCash_DeductORMaster 'OR0000211I','137.50'");
    EXPECT_EQ(texts[9], "billing..spCash_GiveBackAccount 'OR0000211I', 'CS-300', 'C01', '03/12/2026', 137.50, '1'");
    EXPECT_EQ(texts[10], "Billing..spCash_LedgerCheck 'OR0000211I', 0");
    EXPECT_EQ(refunded(world.server, "OR0000211I"), "amount 0 refund-lines 1>0 stock 0 paid 0 refunds 1 ledger 0 cash 3");
}


struct Refund
{
    const char* number;
    std::vector<int> items;
    const char* before;
};
const Refund refunds[] = {
    {"OR0000210I", {1, 0}, "amount 395 refund-lines 0>395 stock 3 paid 3 refunds 0 ledger 0 cash 0"},
    {"OR0000211I", {0, 1}, "amount 137.5 refund-lines 0>137.5 stock 2 paid 2 refunds 0 ledger 0 cash 0"},
    {"OR0000214I", {1}, "amount 370 refund-lines 0>370 stock  paid 2 refunds 0 ledger 0 cash 0"},
};

void pickAll(Window& window, const Refund& r)
{
    ASSERT_TRUE(window.lookUp(r.number));
    for (size_t i = 0; i < r.items.size(); ++i) window.pick(int(i) + 1, r.items[i]);
}

TEST(ItemRefund, EachStatementFailingLeavesTheReceiptWholeAndTheWindowUsable)
{
    for (const Refund& r : refunds) {
        std::vector<Sent> sent;
        {
            RefundWorld world;
            Window window;
            MessageBoxScript boxes;
            pickAll(window, r);
            testsupport::Recorder rec;
            window.save();
            sent = postingStatements(rec);
            ASSERT_GE(sent.size(), 8u);
        }
        for (const auto& [statement, fault] : faultsOf(sent)) {
            SCOPED_TRACE(describe(statement, fault));
            RefundWorld world;
            const db::ConnectionPtr program = session::Working().DBConnection;
            Window window;
            MessageBoxScript boxes;
            pickAll(window, r);
            testsupport::Recorder rec;
            inject(rec, statement, fault);
            window.save();
            EXPECT_EQ(refunded(world.server, r.number), r.before);
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_TRUE(boxes.last().text.startsWith("Posting of " + QString(r.number)
                                                     + " was not successful and nothing was stored."))
                << boxes.last().text.toStdString();
            EXPECT_EQ(session::Working().DBConnection, program);
            EXPECT_TRUE(window.button("cmdSave")->isEnabled());
            EXPECT_TRUE(window.dialog.isVisible());
        }
    }
}

// The commit takes effect and reports an error: told posted; the same item
// refunded again is refused by the server, and nothing moves twice.
TEST(ItemRefund, ACommitThatTakesEffectButFailsIsToldPostedAndNoItemIsRefundedTwice)
{
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "I/O error" : "recorder");
        RefundWorld world;
        QString after;
        {
            Window window;
            MessageBoxScript boxes;
            pickAll(window, refunds[1]);
            testsupport::Recorder rec;
            auto io = FailCommitAfterItRan(rec, real);
            window.save();
            io.reset();
            EXPECT_EQ(boxes.texts(), QStringList({"Refund has been posted and receipt has been updated."}));
            after = refunded(world.server, "OR0000211I");
            EXPECT_EQ(after, "amount 0 refund-lines 1>0 stock 0 paid 0 refunds 1 ledger 0 cash 3");
        }
        // Refunded again: the item is no more on the receipt's list, and the
        // server refuses it named.
        db::ConnectionPtr terminal = world.server.connect();
        terminal->BeginTrans();
        try {
            terminal->Execute("BILLING..spCash_RevokePaidItem '4','OR0000211I'");
            ADD_FAILURE() << "not refused";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString(e.what()).contains("Nothing of PH0001 PARACETAMOL of OR0000211I is left to give back.")) << e.what();
        }
        terminal->RollbackTrans();
        EXPECT_EQ(refunded(world.server, "OR0000211I"), after);
    }
}

TEST(ItemRefund, ACrashBetweenTheFilesCommitsKeepsAllOrNothing)
{
    const QStringList outcomes = WindowCrashOutcomes<RefundWorld, Window>(
        [](Window& window) { pickAll(window, refunds[0]); }, [](Window& window, MessageBoxScript&) { window.save(); },
        [](const testsupport::TestServer& server) { return refunded(server, "OR0000210I"); },
        "amount 200 refund-lines 2>200 stock 0 paid 1 refunds 1 ledger 11 cash 0", refunds[0].before);
    ExpectAllOrNothing(outcomes);
}

} // namespace

namespace {

// The receipt lowered by a refund: its Amount goes down, its tenders stay
// what was received, and the refund is a handback of its own: the amount,
// the receipt's cashier, the shift the cashier's terminal is in (the
// receipt's own when the cashier has none) and the receipt's collection
// date.  A refund beyond what the receipt holds is refused and moves nothing.
TEST(ItemRefund, TheTendersStayAsReceivedAndTheRefundIsAHandbackOfItsOwn)
{
    struct Case
    {
        const char* tenders;  // Amount, CashAmount, CheckAmount, CardAmount as inserted
        const char* cashier;
        const char* refund;
        const char* after;     // Amount|Cash|Check|Card; unchanged when refused
        const char* handback;  // Kind|Amount|UserID|Shift|CutOffDate; empty when refused
        const char* mode;      // spCash_GetPayMode after it
    };
    const Case cases[] = {
        {"180, 100, 50, 30", "C01", "60.00", "120|100|50|30", "R|60|C01|1|3/12/2026", "MIXED"},
        {"180, 100, 50, 30", "C01", "170.00", "10|100|50|30", "R|170|C01|1|3/12/2026", "MIXED"},
        {"180, 100, 50, 30", "C01", "180.00", "0|100|50|30", "R|180|C01|1|3/12/2026", "MIXED"},
        {"180, 100, 50, 30", "C01", "180.01", "180|100|50|30", "", "MIXED"},
        {"80, 80, NULL, NULL", "C02", "30.00", "50|80||", "R|30|C02|3|3/12/2026", "CASH"},
        {"760, NULL, 500, 260", "C02", "510.00", "250||500|260", "R|510|C02|3|3/12/2026", "MIXED"},
    };
    RefundWorld world;
    // C02's terminal is in the third shift; C01 has none, so its receipts'
    // own first shift stands.
    world.server.exec("INSERT INTO billing..tbCashReceiptTerminal (TerminalID, Shift) VALUES ('C02', '3')");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 less %2").arg(c.tenders, c.refund).toStdString());
        const QString number = QString("OR09%1I").arg(++n, 5, 10, QChar('0'));
        const db::ConnectionPtr connection = world.server.connect();
        connection->Execute("INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, CashAmount, CheckAmount, "
                            "CardAmount, UserID, Shift, Status) VALUES ('" + number + "', '03/12/2026', " + c.tenders
                            + ", '" + c.cashier + "', '1', '')");
        const bool refused = QString(c.handback).isEmpty();
        try {
            connection->Execute("BILLING..spCash_DeductORMaster '" + number + "','" + c.refund + "'");
            EXPECT_FALSE(refused);
        } catch (const std::exception& e) {
            EXPECT_TRUE(refused) << e.what();
            EXPECT_TRUE(QString(e.what()).contains("is left to give back.")) << e.what();
        }
        EXPECT_EQ(first(world.server, "select Amount, CashAmount, CheckAmount, CardAmount from billing..tbCashORMaster "
                                      "where RefNum = '" + number + "'").replace('>', '|'),
                  c.after);
        EXPECT_EQ(first(world.server, "select Kind, Amount, UserID, Shift, CutOffDate from billing..tbCashRefunds "
                                      "where RefNum = '" + number + "'").replace('>', '|'),
                  refused ? QString("-") : QString(c.handback));
        // How the receipt was paid is read from what was received.
        EXPECT_EQ(first(world.server, "billing..spCash_GetPayMode '" + number + "'"), QString(c.mode));
    }
}

} // namespace
