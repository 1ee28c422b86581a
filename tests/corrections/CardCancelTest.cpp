// Card transaction cancellation as the cashier uses it: the number's
// completion and refusals, what a look-up shows, Cancel and Adjust as a
// checklist, every statement of the posting failing in turn, and a commit
// that takes effect but reports an error.
#include "CancellationWindow.h"
#include "CorrectionsWorld.h"

#include "corrections/frmCardCancel.h"

#include "support/CellText.h"
#include "support/JournalFault.h"

#include "platform/db/Error.h"
#include "services/Posting.h"

#include <QGroupBox>
#include <optional>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

struct Window
{
    corrections::frmCardCancel dialog;
    QLineEdit* box(const char* name = "txtSearch") { return dialog.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    bool lookUp(const QString& typed)
    {
        box()->clear();
        QTest::keyClicks(box(), typed);
        return dialog.ValidateSearch();
    }
};

// What the window shows of a transaction: payor, date, card, lines, and
// whether its buttons may be pressed.
QStringList shows(Window& window)
{
    return {window.box("txtReceivedFrom")->text(), window.box("txtCutOffDate")->text(),
            window.box("txtCardType")->text(),
            QString::number(window.dialog.findChild<QTreeWidget*>("lvwDetails")->topLevelItemCount()),
            window.dialog.findChild<QGroupBox*>("fraReceiptDetails")->title(),
            window.button("cmdCancel(0)")->isEnabled() || window.button("cmdCancel(1)")->isEnabled() ? "enabled"
                                                                                                   : "disabled"};
}
const QStringList Nothing = {"", "", "", "0", "Receipt Details", "disabled"};

const QString open101 = "header > lines 2>340 stock 2 open-items 0";
const QString cancelled101 = "header C>C lines 4>0 stock 0 open-items 1";

TEST(CardCancel, TheNumberIsCompletedToCCAndSixDigits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"123", "CC000123"}, {"CC12", "CC000012"}, {"1234567", "CC1234567"}, {"CCABC", "CCABC"},
        {" cc7 ", "CCcc7"},  {"CC000101", "CC000101"},
    };
    for (const auto& [typed, number] : cases) EXPECT_EQ(corrections::frmCardCancel::CompleteNumber(typed), number) << typed;
}

TEST(CardCancel, ALookUpShowsTheTransactionOrRefusesIt)
{
    World world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("101"));
    EXPECT_EQ(window.box()->text(), "CC000101");
    EXPECT_EQ(window.box("txtCutOffDate")->text(), "3/12/2026 10:15:00 AM");
    EXPECT_EQ(window.box("txtReceivedFrom")->text(), "GARCIA, ELENA");
    EXPECT_EQ(window.box("txtCardType")->text(), "VISA");
    EXPECT_EQ(window.dialog.findChild<QGroupBox*>("fraReceiptDetails")->title(), "Receipt Details: CC000101");
    auto* list = window.dialog.findChild<QTreeWidget*>("lvwDetails");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(2), "90.00");
    // An item's whole name shows.
    EXPECT_EQ(list->topLevelItem(0)->text(1), "PARACETAMOL 500MG TABLET");
    EXPECT_EQ(testsupport::CutCells(*list), QStringList());
    EXPECT_TRUE(window.button("cmdCancel(0)")->isEnabled());
    EXPECT_TRUE(window.button("cmdCancel(1)")->isEnabled());
    EXPECT_TRUE(boxes.shown().empty());

    struct Case
    {
        const char* typed;
        const char* message;
        ui::Icon icon;
    };
    const Case refused[] = {
        {"CC12", "This transaction is not on file.", ui::Icon::Information},
        {"102", "This transaction has already been cancelled.", ui::Icon::Exclamation},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        EXPECT_FALSE(window.lookUp(c.typed));
        EXPECT_EQ(boxes.last().text, c.message);
        EXPECT_EQ(boxes.last().icon, c.icon);
        EXPECT_EQ(boxes.last().title, boxes.last().title);
        EXPECT_FALSE(window.button("cmdCancel(0)")->isEnabled());
        EXPECT_FALSE(window.button("cmdCancel(1)")->isEnabled());
        EXPECT_EQ(window.box()->selectedText(), window.box()->text());
        // Nothing of the transaction looked up before is left showing.
        EXPECT_EQ(shows(window), Nothing);
    }
    // A transaction without a date shows none, not the one before's.
    ASSERT_TRUE(window.lookUp("101"));
    ASSERT_TRUE(window.lookUp("103"));
    EXPECT_EQ(window.box("txtCutOffDate")->text(), "");
    EXPECT_EQ(window.box("txtReceivedFrom")->text(), "CRUZ, LEA");
}

// Another terminal cancelled or adjusted the transaction after her look-up:
// her button is refused for good and the window no longer lists what it
// does not hold: no payor, date, card or lines, no button to press.
TEST(CardCancel, AfterAFinalRefusalAtItsButtonTheWindowShowsNothingOfIt)
{
    struct Case
    {
        int elsewhere;  // the button pressed at the other terminal
        int hers;
        const char* told;
    };
    const Case cases[] = {
        {0, 0, "CC000101 is already cancelled."},
        {1, 1, "CC000101 is already adjusted."},
        // Given back by the other button: nothing of it is left, as OR
        // Cancellation says of a receipt.
        {1, 0, "Nothing of CC000101 is left to give back."},
        {0, 1, "Nothing of CC000101 is left to give back."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elsewhere << " then " << c.hers);
        World world;
        Window window;
        ASSERT_TRUE(window.lookUp("CC000101"));
        ASSERT_NE(shows(window), Nothing);
        const QString elsewhere = c.elsewhere == 0 ? "CANCEL" : "ADJUST";
        ASSERT_EQ(CardCancelInWindow("CC000101", c.elsewhere),
                  QStringList({"This will " + elsewhere + " the receipt. Do you want to proceed?",
                               c.elsewhere == 0 ? "OR has been CANCELLED." : "OR has been ADJUSTED."}));
        const QString stored101 = stored(world.server, "CC000101");
        MessageBoxScript boxes;
        boxes.answerNext(ui::Answer::Yes);
        window.button(c.hers == 0 ? "cmdCancel(0)" : "cmdCancel(1)")->click();
        ASSERT_EQ(boxes.texts().size(), 2);
        EXPECT_EQ(boxes.texts()[1], c.told);
        EXPECT_EQ(shows(window), Nothing);
        EXPECT_EQ(stored(world.server, "CC000101"), stored101);
        EXPECT_NE(window.dialog.result(), QDialog::Accepted);
    }
}

TEST(CardCancel, CancelAndAdjustReverseTheTransactionOnce)
{
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        World world;
        Window window;
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp("CC000101"));
        testsupport::Recorder rec;
        boxes.answerNext(ui::Answer::Yes);
        window.dialog.cmdCancel_Click(button);
        EXPECT_EQ(boxes.texts(),
                  QStringList({button == 0 ? "This will CANCEL the receipt. Do you want to proceed?"
                                           : "This will ADJUST the receipt. Do you want to proceed?",
                               button == 0 ? "OR has been CANCELLED." : "OR has been ADJUSTED."}));
        QStringList texts;
        for (const auto& s : postingStatements(rec)) texts << s.sql;
        // What the window listed is sent first: the money and the sale row's
        // 2 tablets the transaction held at the look-up.
        EXPECT_EQ(texts, QStringList({"BEGIN TRANSACTION",
                                      "billing..spCash_RefuseNothingLeft 'CC000101', 'give back', '340.00 2:2'",
                                      "billing..spCash_CancelAssessReceipt 'CC000101'",
                                      QString("billing..spCash_CardCancelHeader 'CC000101','%1'").arg(button),
                                      "billing..spCash_CardCancelDetail 'CC000101'",
                                      "billing..spCash_CardCancelStockItems 'CC000101'",
                                      "Billing..spCash_LedgerCheck 'CC000101', 0", "COMMIT TRANSACTION"}));
        EXPECT_EQ(stored(world.server, "CC000101"),
                  QString("header C>%1 lines 4>0 stock 0 open-items 1").arg(button == 0 ? "C" : "A"));
        EXPECT_EQ(window.dialog.result(), QDialog::Accepted);

        Window again;
        MessageBoxScript more;
        EXPECT_FALSE(again.lookUp("CC000101"));
        EXPECT_EQ(more.texts(), QStringList({"This transaction has already been cancelled."}));
    }
}

// A memo of one of CC000101's two tablets (45.00 of its 90.00 line), as
// the memo window sends it: refused by the memo's posting, which returns
// items of receipts, not of card transactions.
const QString memoOfATablet = "billing..spCash_ProcessCMAdvise 'PH', 'CM900', '260001', '', '45', 'C01', 'CR', "
                              "'PH', '', '', '', '3/12/2026', 'I','PH0001','','CS-PH0001', 'N', '', 0, '','260001',"
                              "'', 1, '03/12/2026', '1', 'CC000101', 'C01', '1'";

// A memo line of a card transaction's item kept from before memos of card
// transactions were refused, with the item's return to the stock card named
// to the sale row it gave back, as the upgrade names stored returns.
void keptMemo(const testsupport::TestServer& server, const QString& item, const QString& amount,
              const QString& quantity)
{
    db::ConnectionPtr connection = server.connect();
    connection->Execute("BILLING..spCash_SaveToStockCard 'PH','','CASH','" + item + "','03/12/2026 11:00AM','PH',"
                        "'CM900','-" + quantity + "','0','-" + amount + "','C01','','','D','','PH1','','OPD','','CS-"
                        + item + "','O','0','1','','0','0','0.00'");
    connection->Execute("INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ItemID, Quantity, Amount, Status) "
                        "VALUES ('CM900', 'CC000101', '" + item + "', " + quantity + ", " + amount + ", '')");
    connection->Execute("UPDATE INVENTORY..tbStockCard SET SaleID = (SELECT min(s.StockCardID) FROM "
                        "INVENTORY..tbStockCard s WHERE s.RefNum = 'CC000101' AND s.ItemID = '" + item + "' AND "
                        "s.Quantity > 0 AND s.SaleID IS NULL) WHERE RefNum = 'CM900' AND ItemID = '" + item + "'");
}

TEST(CardCancel, AMemoOfACardTransactionIsRefusedByItsPosting)
{
    World world;
    try {
        world.server.connect()->Execute(memoOfATablet);
        ADD_FAILURE() << "the memo was stored";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.Description(), "CC000101 is a card transaction: it is given back in Card Transaction Maintenance.");
        EXPECT_TRUE(services::IsHeldRefusal(e.Number()));
    }
    EXPECT_EQ(world.server.count("select * from billing..tbCashCreditMemo"), 0);
    EXPECT_EQ(stored(world.server, "CC000101"), open101);
}

// A memo kept from before took one of CC000101's two tablets back: the
// cancellation gives back only the rest of the transaction (295.00) and
// the one tablet still out, at what the sale took for it, so that the
// tablets' stock card stands where it stood before the sale.
TEST(CardCancel, AfterACreditMemoOnlyTheRestIsGivenBack)
{
    World world;
    keptMemo(world.server, "PH0001", "45", "1");
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("101"));
    boxes.answerNext(ui::Answer::Yes);
    window.dialog.cmdCancel_Click(0);
    ASSERT_EQ(boxes.texts().last(), "OR has been CANCELLED.");
    EXPECT_EQ(first(world.server, "select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = 'CC000101' "
                                  "and TransactionType = 'REVERSAL'"),
              "-295");
    EXPECT_EQ(first(world.server, "select sum(Quantity), sum(Amount) from INVENTORY..tbStockCard where ItemID = "
                                  "'PH0001' and RefNum in ('CC000101', 'CM900')"),
              "0>0");
}

// Memos kept from before took back both of CC000101's lines: its card
// payment went back with them, so neither button takes it out of its batch
// again; nothing is stored and the window says why.
TEST(CardCancel, ATransactionItsMemosGaveBackWholeIsRefused)
{
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        World world;
        keptMemo(world.server, "PH0001", "90", "2");
        world.server.exec("INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ItemID, Quantity, Amount, Status) "
                          "VALUES ('CM901', 'CC000101', 'LB001', 1, 250, '')");
        const QString before = stored(world.server, "CC000101");
        Window window;
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp("CC000101"));
        boxes.answerNext(ui::Answer::Yes);
        window.dialog.cmdCancel_Click(button);
        EXPECT_EQ(boxes.texts().mid(1), QStringList({"Nothing of CC000101 is left to give back."}));
        EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
        EXPECT_EQ(stored(world.server, "CC000101"), before);
        EXPECT_NE(window.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(shows(window), Nothing);
    }
}

const ReversalFaults<Window> cancel101{"CC000101",
                                      [](Window& w) { w.dialog.CancelOrAdjustCardTransaction(0); },
                                      open101,
                                      cancelled101,
                                      "cmdCancel(0)",
                                      8,   // the books asked before the commit
                                      "OR has been CANCELLED."};

TEST(CardCancel, EachStatementFailingLeavesTheTransactionWholeAndTheWindowUsable)
{
    ReversalFaults<Window> adjust = cancel101;
    adjust.post = [](Window& w) { w.dialog.CancelOrAdjustCardTransaction(1); };
    adjust.button = "cmdCancel(1)";
    adjust.ExpectEachStatementFailingStoresNothing();
}

TEST(CardCancel, ACommitThatTakesEffectButFailsIsToldCancelledAndDoneOnce)
{
    cancel101.ExpectACommitThatTookEffectIsToldDoneOnce();
}

TEST(CardCancel, ATransactionCancelledAlreadyIsToldCancelledNotUnsaved)
{
    cancel101.ExpectADocumentReversedAlreadyIsToldDone(
        "CC000101 is already cancelled.",
        "The server cannot be reached, so it is not known whether CC000101 was cancelled. Please look it up once "
        "the server can be reached, before trying again.");
}

TEST(CardCancel, ACrashBetweenTheFilesCommitsKeepsAllOrNothing)
{
    cancel101.ExpectACrashKeepsAllOrNothing();
}

} // namespace
