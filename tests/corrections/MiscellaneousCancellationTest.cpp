// Miscellaneous cancellation as the cashier uses it: the statement for an
// amount and a client, the code through the revenue look-up, the line
// posted and read back, the refusals that post nothing, each statement of
// the posting failing in turn, a commit that takes effect but reports an
// error, and Exit.
#include "MaintenanceWorld.h"

#include "corrections/frmMiscellaneousCancellation.h"

#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

struct Window
{
    corrections::frmMiscellaneousCancellation dialog;
    Window() { showActive(dialog); }
    QLineEdit* box(const char* name) { return dialog.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    // The code and amount typed, each box left with Enter.
    void enter(const QString& code, const QString& amount)
    {
        box("txtCode")->setFocus();
        type(box("txtCode"), code);
        QTest::keyClick(box("txtCode"), Qt::Key_Return);
        type(box("txtAmount"), amount);
    }
};

QString posted(const testsupport::TestServer& server)
{
    return first(server, "select RevenueID, RefNum, ItemID, Quantity, DrCr, Amount, UserID, TransDate, PaymentLetter, "
                         "SecondMark, NetAmount from billing..tbCashOPDTrans");
}

TEST(MiscellaneousCancellation, TheLineTakesTheAmountBackNegated)
{
    MaintenanceWorld world;
    struct Case
    {
        const char* client;
        double amount;
        const char* sql;
    };
    const Case cases[] = {
        {"DEMO", 150,
         "billing..spCash_SaveOPDTrans_Slip 'LB', 'OR000000', '', '1', 'D', '', '-150', 'C02', '3/12/2026', '', "
         "'0','','M', '','N', 0"},
        {"DEMO", 0.5,
         "billing..spCash_SaveOPDTrans_Slip 'LB', 'OR000000', '', '1', 'D', '', '-0.5', 'C02', '3/12/2026', '', "
         "'0','','M', '','N', 0"},
        {"ZEL", 150,
         "billing..spCash_SaveOPDTrans_Slip_ZEL 'LB', 'OR000000', '', '1', 'D', '', '-150', 'C02', '3/12/2026', '', "
         "'0','','M', '','N', ''"},
    };
    for (const Case& c : cases) {
        session::Working().ClientName = c.client;
        EXPECT_EQ(corrections::frmMiscellaneousCancellation::CancellationSQL("lb", c.amount, "C02",
                                                                            session::Working().CutOffDate),
                  c.sql);
    }
}

TEST(MiscellaneousCancellation, ACodeTypedInLowerCaseIsFoundAndTheLinePosted)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    // The working values of the moment: another collector, another date.
    session::Working().CollectorID = "C02";
    session::Working().CutOffDate = QDateTime(QDate(2026, 3, 13), QTime());
    window.enter("lb", "1,500.25");
    EXPECT_EQ(window.box("txtCode")->text(), "LB");
    EXPECT_EQ(window.box("txtDescription")->text(), "LABORATORY");
    QTest::mouseClick(window.button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(rec.matching(QRegularExpression("SaveOPDTrans")),
              QStringList({"billing..spCash_SaveOPDTrans_Slip 'LB', 'OR000000', '', '1', 'D', '', '-1500.25', 'C02', "
                           "'3/13/2026', '', '0','','M', '','N', 0"}));
    EXPECT_EQ(boxes.texts(), QStringList({"Data successfully cancelled!"}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(window.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(posted(world.server), "LB>OR000000>>1>D>-1500.25>C02>3/13/2026>M>N>0");
}

TEST(MiscellaneousCancellation, NoLineIsPostedForAnUnknownCodeOrAnAmountNotAboveZero)
{
    struct Case
    {
        const char* code;
        const char* amount;
        QStringList messages;
        const char* focus;
    };
    const Case cases[] = {
        {"ZZ", "150", {}, "txtCode"},
        {"LB", "abc", {"Invalid amount!"}, "txtAmount"},
        {"LB", "", {"Invalid amount!"}, "txtAmount"},
        {"LB", "0", {"Invalid amount!"}, "txtAmount"},
        {"LB", "-5", {"Invalid amount!"}, "txtAmount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.amount);
        MaintenanceWorld world;
        Window window;
        MessageBoxScript boxes;
        window.enter(c.code, c.amount);
        // Enter moves on to Save, which checks the amount itself.
        QTest::keyClick(window.box("txtAmount"), Qt::Key_Return);
        QTest::mouseClick(window.button("cmdSave"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.texts(), c.messages);
        for (const auto& shown : boxes.shown()) EXPECT_EQ(shown.icon, ui::Icon::Critical);
        EXPECT_EQ(world.server.count("select * from billing..tbCashOPDTrans"), 0);
        EXPECT_NE(window.dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(window.dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), window.box(c.focus));
    }

    // An unknown code typed over a found one takes its name away with it.
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    window.enter("LB", "");
    ASSERT_EQ(window.box("txtDescription")->text(), "LABORATORY");
    QLineEdit* code = window.box("txtCode");
    code->setFocus();
    code->selectAll();
    type(code, "ZZ");
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(window.box("txtDescription")->text(), "");
    QTest::mouseClick(window.button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(world.server.count("select * from billing..tbCashOPDTrans"), 0);
}

TEST(MiscellaneousCancellation, EachStatementFailingPostsNothingAndIsTold)
{
    std::vector<Sent> sent;
    {
        MaintenanceWorld world;
        Window window;
        MessageBoxScript boxes;
        window.enter("LB", "150");
        testsupport::Recorder rec;
        window.dialog.cmdSave_Click();
        sent = postingStatements(rec);
        ASSERT_EQ(sent.size(), 4u);
        // The books are asked of the receipt number the line is posted under.
        EXPECT_EQ(sent[2].sql, "Billing..spCash_LedgerCheck 'OR000000', 0");
    }
    // A message the server leaves on the line counts as a failure too.
    for (const auto& [statement, fault] : faultsOf(sent)) {
        SCOPED_TRACE(describe(statement, fault));
        MaintenanceWorld world;
        Window window;
        MessageBoxScript boxes;
        window.enter("LB", "150");
        {
            testsupport::Recorder rec;
            inject(rec, statement, fault);
            window.dialog.cmdSave_Click();
        }
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.last().text.startsWith(
            "Posting of the cancellation of LB was not successful and nothing was stored."))
            << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        EXPECT_EQ(world.server.count("select * from billing..tbCashOPDTrans"), 0);
        EXPECT_TRUE(window.dialog.isVisible());
        EXPECT_TRUE(window.button("cmdSave")->isEnabled());
        // Saved again once the server takes it: one line.
        window.dialog.cmdSave_Click();
        EXPECT_EQ(boxes.last().text, "Data successfully cancelled!");
        EXPECT_EQ(world.server.count("select * from billing..tbCashOPDTrans"), 1);
    }
}

// The line's receipt number already holds a return of goods naming a sale
// not its own (written straight into the stock card): the books refuse the
// cancellation, naming the rule and the number; nothing is posted and the
// entry stays for the supervisor to look into.
TEST(MiscellaneousCancellation, ABreachOfTheBooksUnderItsReceiptNumberPostsNothing)
{
    MaintenanceWorld world;
    world.server.exec("INSERT INTO INVENTORY..tbStockCard (ItemID, RefNum, Quantity, SaleID) VALUES ('PH001', "
                      "'OR000000', -1, 999999)");
    Window window;
    MessageBoxScript boxes;
    window.enter("LB", "150");
    QTest::mouseClick(window.button("cmdSave"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith("Nothing was stored: it would leave OR000000 against a rule of the books, "
                                             "goods leave once per sale and come back at most once (its return "))
        << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    EXPECT_EQ(world.server.count("select * from billing..tbCashOPDTrans"), 0);
    EXPECT_TRUE(window.dialog.isVisible());
    EXPECT_EQ(window.box("txtAmount")->text(), "150");
    EXPECT_TRUE(window.button("cmdSave")->isEnabled());
}

// The posting's look-up, before its transaction, failing for a cause the
// cashier can act on: told with its cause, as a failure inside the
// transaction is; nothing posted.
TEST(MiscellaneousCancellation, ALookUpMeetingAFullDiskIsToldWithItsCause)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    window.enter("LB", "150");
    {
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression("^select count\\(\\*\\) from billing..tbCashOPDTrans"), 50000,
                         "database or disk is full", db::Failure::DiskFull);
        window.dialog.cmdSave_Click();
    }
    EXPECT_EQ(boxes.texts(), QStringList{"Posting of the cancellation of LB was not successful and nothing was stored. "
                                         "Please try again.\nCause: the disk holding the data is full. Make room on "
                                         "it.\n\n[50000] Recorder: database or disk is full"});
    EXPECT_EQ(world.server.count("select * from billing..tbCashOPDTrans"), 0);
    EXPECT_TRUE(window.button("cmdSave")->isEnabled());
}

TEST(MiscellaneousCancellation, ACommitThatTakesEffectButFailsIsToldDoneAndPostedOnce)
{
    MaintenanceWorld world;
    // An earlier cancellation of the day is there already.
    world.server.exec("INSERT INTO billing..tbCashOPDTrans (RevenueID, RefNum, Amount) VALUES ('MI', 'OR000000', -20)");
    Window window;
    MessageBoxScript boxes;
    window.enter("LB", "150");
    {
        testsupport::Recorder rec;
        rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        window.dialog.cmdSave_Click();
    }
    EXPECT_EQ(boxes.texts(), QStringList({"Data successfully cancelled!"}));
    EXPECT_EQ(world.server.count("select * from billing..tbCashOPDTrans where RevenueID = 'LB'"), 1);
    EXPECT_EQ(window.dialog.result(), QDialog::Accepted);
}

TEST(MiscellaneousCancellation, ExitClosesWhateverTheCodeBoxHolds)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    window.box("txtCode")->setFocus();
    type(window.box("txtCode"), "ZZ");
    QTest::mouseClick(window.button("cmdExit"), Qt::LeftButton);
    EXPECT_FALSE(window.dialog.isVisible());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(world.server.count("select * from billing..tbCashOPDTrans"), 0);
}

} // namespace
