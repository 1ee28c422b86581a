// Adjustment of chosen receipt lines as a supervisor uses it: the number's
// refusals, the list of lines with its check boxes, "Select All" and the
// heading order, the call of each tagged line value by value, what is left
// stored (the lines adjusted once, the receipt lowered, the items open
// again), every statement of the posting failing in turn, a commit that
// takes effect but reports an error, and a crash between the files' commits.
#include "CorrectionsWorld.h"

#include "corrections/frmORDetailedCancellation.h"
#include "corrections/frmORDisplay.h"

#include "support/JournalFault.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

// OR0000200I as the fixture stores it, with DR/CR "CR" on the pharmacy code
// only (its line comes first) and VAT on it.
const QStringList extra = {
    "UPDATE BUILD_FILE..tbCoRevenueCode SET DRCR = 'CR', VAT = 1 WHERE RevenueID = 'PH'",
};

struct LineWorld : World
{
    LineWorld() { for (const QString& sql : extra) server.connect()->Execute(sql); }
};

struct Window
{
    corrections::frmORDetailedCancellation dialog;
    QLineEdit* box() { return dialog.findChild<QLineEdit*>("txtORNumber"); }
    QTreeWidget* list() { return dialog.findChild<QTreeWidget*>("grdDetails"); }
    QPushButton* adjust() { return dialog.findChild<QPushButton*>("cmdCancel(1)"); }
    QCheckBox* selectAll() { return dialog.findChild<QCheckBox*>("chkSelectAll"); }
    bool lookUp(const QString& typed)
    {
        box()->clear();
        QTest::keyClicks(box(), typed);
        return dialog.ValidateORNumber();
    }
    void tag(int row) { list()->topLevelItem(row)->setCheckState(0, Qt::Checked); }
    QString column(int row, int col) { return list()->topLevelItem(row)->text(col); }
};

// What is stored of OR0000200I: the header's amount, the adjustment lines
// (count and sum), the assessment items open, the lines still listed.
QString storedAdjustment(const testsupport::TestServer& server)
{
    return QString("amount %1 adjusted %2>%3 open-items %4 listed %5")
        .arg(first(server, "select Amount from billing..tbCashORMaster where RefNum = 'OR0000200I'"))
        .arg(server.count("select * from billing..tbCashChargeSlips where TransactionType = 'ADJUSTMENT'"))
        .arg(first(server, "select sum(NetAmount) from billing..tbCashChargeSlips where TransactionType = 'ADJUSTMENT'"))
        .arg(server.count("select * from billing..tbCashAssessment where Status = ''"))
        .arg(server.count("billing..sp_Cash_OR_Detail 'OR0000200I'"));
}
const QString untouched = "amount 295 adjusted 0> open-items 0 listed 2";
const QString bothAdjusted = "amount 0 adjusted 2>-295 open-items 1 listed 0";

TEST(LineAdjustment, TheNumberIsRefusedOrItsLinesListed)
{
    struct Case
    {
        const char* typed;
        bool stays;           // the focus stays in the box
        const char* message;  // empty: listed
        ui::Icon icon;
        const char* title;
    };
    const Case cases[] = {
        {"", true, "Please enter OR #", ui::Icon::Information, ""},
        {"OR0000201I", false, "OR0000201I is already cancelled.", ui::Icon::Exclamation, "OR Detailed Cancellation"},
        {"OR0000299I", false, "Receipt OR0000299I not found on file.", ui::Icon::Exclamation, ""},
        {"0000200I", false, "Receipt 0000200I not found on file.", ui::Icon::Exclamation, ""},
        {"or0000200i", false, "", ui::Icon::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        LineWorld world;
        Window window;
        MessageBoxScript boxes;
        EXPECT_EQ(window.lookUp(c.typed), !c.stays);
        if (*c.message) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, c.icon);
            if (*c.title) {
                EXPECT_EQ(boxes.last().title, c.title);
            }
            EXPECT_FALSE(window.adjust()->isEnabled());
            continue;
        }
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(window.box()->text(), "OR0000200I");  // typed letters are capitals
        EXPECT_EQ(window.dialog.findChild<QLineEdit*>("txtReceivedFrom")->text(), "DELA CRUZ, JUAN");
        ASSERT_EQ(window.list()->topLevelItemCount(), 2);
        ASSERT_EQ(window.list()->columnCount(), 19);
        EXPECT_EQ(window.list()->headerItem()->text(3), "Description");
        EXPECT_TRUE(window.list()->isColumnHidden(16));
        EXPECT_FALSE(window.list()->isColumnHidden(15));
        QStringList first;
        for (int col = 0; col < 19; ++col) first << window.column(0, col);
        EXPECT_EQ(first.join('|'), "260001|PH|PH0002|AMOXICILLIN|45|C01||PH|H000101|SC|||||3|CS-PH0002|" + window.column(0, 16)
                                       + "|0|");
        EXPECT_EQ(window.list()->topLevelItem(0)->checkState(0), Qt::Unchecked);
        EXPECT_TRUE(window.adjust()->isEnabled());
    }

    // A number refused after a listed one leaves nothing of the receipt
    // listed: no payor, no line for Select All to tick.
    for (const char* refused : {"OR0000201I", "OR0000299I", ""}) {
        SCOPED_TRACE(refused);
        LineWorld world;
        Window window;
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp("OR0000200I"));
        window.selectAll()->click();
        window.lookUp(refused);
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(window.dialog.findChild<QLineEdit*>("txtReceivedFrom")->text(), "");
        EXPECT_EQ(window.list()->topLevelItemCount(), 0);
        EXPECT_FALSE(window.list()->isEnabled());
        EXPECT_FALSE(window.adjust()->isEnabled());
        EXPECT_FALSE(window.selectAll()->isChecked());
    }
}

// A line's quantity is what its own slip's goods still have out: the
// amoxicillin on a second slip (5 capsules, 2 of them back) beside the
// first slip's 3, each line counting its own.
TEST(LineAdjustment, EachLineShowsWhatItsOwnSlipsGoodsStillHaveOut)
{
    LineWorld world;
    const auto c = world.server.connect();
    c->Execute(line("OR0000200I", "PH", "PH0002", "75", "0", "0", "75", "AMOXICILLIN").replace("'CS-PH0002'",
                                                                                             "'CS-PH0002-B'"));
    c->Execute("INSERT INTO INVENTORY..tbStockCard (LocationCode, ItemID, RefNum, Quantity, Amount, ChargeSlip) "
               "VALUES ('PH', 'PH0002', 'OR0000200I', 5, 75, 'CS-PH0002-B')");
    c->Execute("INSERT INTO INVENTORY..tbStockCard (LocationCode, ItemID, RefNum, Quantity, Amount, ChargeSlip, SaleID) "
               "SELECT 'PH', 'PH0002', 'OR0000200I', -2, -30, 'CS-PH0002-B', max(StockCardID) FROM INVENTORY..tbStockCard");
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000200I"));
    QStringList shown;
    for (int row = 0; row < window.list()->topLevelItemCount(); ++row)
        shown << window.column(row, 2) + "@" + window.column(row, 15) + ":" + window.column(row, 14);
    EXPECT_EQ(shown, QStringList({"PH0002@CS-PH0002:3", "LB001@CS-LB001:1", "PH0002@CS-PH0002-B:3"}));
}

TEST(LineAdjustment, SelectAllAndTheHeadingsOrder)
{
    LineWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000200I"));
    QCheckBox* all = window.selectAll();
    all->click();
    for (int r = 0; r < 2; ++r) EXPECT_EQ(window.list()->topLevelItem(r)->checkState(0), Qt::Checked);
    all->click();
    for (int r = 0; r < 2; ++r) EXPECT_EQ(window.list()->topLevelItem(r)->checkState(0), Qt::Unchecked);

    // The first click sorts descending, the next (on any heading) ascending.
    window.dialog.show();
    auto* header = window.list()->header();
    auto click = [&](int col) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2));
    };
    click(4);
    EXPECT_EQ(window.column(0, 4), "45");  // as texts: "45" after "250"
    click(2);
    EXPECT_EQ(window.column(0, 2), "LB001");
    click(2);
    EXPECT_EQ(window.column(0, 2), "PH0002");
}

// The call of a line, value by value: the amount negated in its plain form,
// the collection date as MM/dd/yyyy, a missing VAT as 0, texts made safe.
TEST(LineAdjustment, EachLineIsOneCallOfTwentyThreeValues)
{
    World world;
    struct Case
    {
        db::Currency amount;
        db::Currency vTax;
        const char* drCr;
        const char* expected;
    };
    const Case cases[] = {
        {db::Currency::fromInt(150), {}, "CR",
         "billing..sp_Cash_CancelORDetail_Detailed 'LB', 'OR0000200I', '260001', 'H000101', '-150', 'C01', 'CR', "
         "'LB', '', '', '', '03/12/2026', 'LB001','', '','ANC','', '2', 'CS-1', '17', '0', '', 0"},
        {db::Currency::fromScaled(125000), db::Currency::fromScaled(13400), "",
         "billing..sp_Cash_CancelORDetail_Detailed 'LB', 'OR0000200I', '260001', 'H000101', '-12.5', 'C01', '', "
         "'LB', '', '', '', '03/12/2026', 'LB001','', '','ANC','', '2', 'CS-1', '17', '0', '', 1.34"},
        {db::Currency::fromInt(1000), {}, "C'R",
         "billing..sp_Cash_CancelORDetail_Detailed 'LB', 'OR0000200I', '260001', 'H000101', '-1000', 'C01', 'C''R', "
         "'LB', '', '', '', '03/12/2026', 'LB001','', '','ANC','', '2', 'CS-1', '17', '0', '', 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount.toString().toStdString());
        corrections::AdjustableLine line;
        line.admNo = "260001";
        line.revenue = "LB";
        line.code = "LB001";
        line.amount = c.amount;
        line.transType = "LB";
        line.hospNo = "H000101";
        line.group = "ANC";
        line.quantity = 2;
        line.chargeSlip = "CS-1";
        line.cashId = "17";
        line.vTax = c.vTax;
        EXPECT_EQ(corrections::frmORDetailedCancellation::CancelDetailedSQL(line, c.drCr, " OR0000200I "), c.expected);
    }
    corrections::AdjustableLine hostile;
    hostile.admNo = "26'1";
    hostile.revenue = "LB";
    hostile.code = "LB'1";
    hostile.amount = db::Currency::fromInt(5);
    hostile.quantity = 1;
    hostile.chargeSlip = "CS'1";
    hostile.cashId = "17";
    const QString sql = corrections::frmORDetailedCancellation::CancelDetailedSQL(hostile, "", "OR'1");
    EXPECT_TRUE(sql.contains("'OR''1', '26''1'")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("'LB''1'") && sql.contains("'CS''1'")) << sql.toStdString();
}

// The grid sorted by a heading still posts the line its tagged row shows,
// at the amount read from the server, whatever the cell shows by then.
TEST(LineAdjustment, ASortedGridPostsTheLineOfTheTaggedRow)
{
    LineWorld world;
    Window window;
    window.dialog.show();
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000200I"));
    window.list()->sortItems(4, Qt::AscendingOrder);  // as texts: "250" before "45"
    ASSERT_EQ(window.column(0, 2), "LB001");
    window.tag(0);
    window.list()->topLevelItem(0)->setText(4, "1");
    testsupport::Recorder rec;
    boxes.answerNext(ui::Answer::OK);
    window.dialog.cmdCancel_Click(1);
    QStringList texts;
    for (const auto& s : postingStatements(rec)) texts << s.sql;
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[3], "Billing..spCash_LedgerCheck 'OR0000200I', 0");
    EXPECT_EQ(texts[2], "billing..spCash_GiveBackAccount 'OR0000200I', 'CS-LB001', 'C01', '03/12/2026', 250.00, '0'");
    EXPECT_TRUE(texts[1].startsWith("billing..sp_Cash_CancelORDetail_Detailed 'LB', 'OR0000200I', '260001', "
                                    "'H000101', '-250', "))
        << texts[1].toStdString();
    EXPECT_EQ(storedAdjustment(world.server), "amount 45 adjusted 1>-250 open-items 1 listed 1");
}

TEST(LineAdjustment, TwoTaggedLinesAreAdjustedOnceInOneTransactionOnItsOwnConnection)
{
    LineWorld world;
    const db::ConnectionPtr program = session::Working().DBConnection;
    Window window;
    window.dialog.show();
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000200I"));
    EXPECT_EQ(storedAdjustment(world.server), untouched);
    window.tag(0);
    window.tag(1);
    const QString pharmacyLine = window.column(0, 16);
    const QString labLine = window.column(1, 16);
    testsupport::Recorder rec;
    boxes.answerNext(ui::Answer::OK);
    window.dialog.cmdCancel_Click(1);
    EXPECT_EQ(boxes.texts(), QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    EXPECT_EQ(boxes.shown()[0].buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(boxes.shown()[0].icon, ui::Icon::Question);
    EXPECT_EQ(boxes.shown()[0].title, "Cashier System");
    EXPECT_EQ(boxes.shown()[1].title, "OR Detailed Cancellation");

    QStringList texts;
    for (const auto& s : postingStatements(rec)) texts << s.sql;
    // The pharmacy code's DR/CR, then the laboratory's empty one.
    EXPECT_EQ(texts, QStringList({
                         "BEGIN TRANSACTION",
                         "billing..sp_Cash_CancelORDetail_Detailed 'PH', 'OR0000200I', '260001', 'H000101', '-45', "
                         "'C01', 'CR', 'PH', '', '', 'SC', '03/12/2026', 'PH0002','', '','','', '3', 'CS-PH0002', '"
                             + pharmacyLine + "', '0', '', 4.82",
                         "billing..sp_Cash_CancelORDetail_Detailed 'LB', 'OR0000200I', '260001', 'H000101', '-250', "
                         "'C01', '', 'LB', '', '', '', '03/12/2026', 'LB001','', '','','', '1', 'CS-LB001', '"
                             + labLine + "', '0', '', 0",
                         // Each slip's account and notice, by the rule every handback calls.
                         "billing..spCash_GiveBackAccount 'OR0000200I', 'CS-LB001', 'C01', '03/12/2026', 250.00, '0'",
                         "billing..spCash_GiveBackAccount 'OR0000200I', 'CS-PH0002', 'C01', '03/12/2026', 45.00, '0'",
                         // The books asked of the receipt before the commit.
                         "Billing..spCash_LedgerCheck 'OR0000200I', 0",
                         "COMMIT TRANSACTION",
                     }));
    EXPECT_EQ(rec.matching(QRegularExpression("tbcorevenuecode")).size(), 2);
    EXPECT_EQ(storedAdjustment(world.server), bothAdjusted);
    EXPECT_EQ(session::Working().DBConnection, program);
    EXPECT_FALSE(window.dialog.isVisible());

    // The receipt has no line left to adjust, and the window says so; a call
    // for one again is refused.
    Window again;
    MessageBoxScript more;
    ASSERT_TRUE(again.lookUp("OR0000200I"));
    EXPECT_EQ(again.list()->topLevelItemCount(), 0);
    EXPECT_FALSE(again.list()->isEnabled());
    EXPECT_EQ(more.texts(), QStringList({"Nothing of OR0000200I is left to give back."}));
    EXPECT_EQ(more.last().icon, ui::Icon::Information);
    EXPECT_FALSE(again.adjust()->isEnabled());
    EXPECT_THROW(world.server.connect()->Execute(texts[1]), std::exception);
    EXPECT_EQ(storedAdjustment(world.server), bothAdjusted);

    // OR Cancellation says the same of it and offers none of its buttons.
    corrections::frmORDisplay cancellation;
    cancellation.setProperty("CancelMode", true);
    auto* number = cancellation.findChild<QLineEdit*>("txtORNumber");
    number->setReadOnly(false);
    number->clear();
    QTest::keyClicks(number, "OR0000200I");
    MessageBoxScript told;
    EXPECT_FALSE(cancellation.ValidateORNumber());
    EXPECT_EQ(told.texts(), QStringList({"Nothing of OR0000200I is left to give back."}));
    EXPECT_EQ(cancellation.findChild<QAbstractItemView*>("grdDetails")->model()->rowCount(), 0);
    for (const char* name : {"cmdCancel(0)", "cmdCancel(1)", "cmdCancel(2)"})
        EXPECT_FALSE(cancellation.findChild<QPushButton*>(name)->isEnabled()) << name;
}

TEST(LineAdjustment, TheTendersStayAsReceivedAndEachLineIsAHandbackOfItsOwn)
{
    // The receipt's 295.00 paid 200.00 in cash and 95.00 by check; no card.
    // The adjusting user's terminal is in the third shift.  Each row: the
    // line tagged (of those still listed: the pharmacy's, then the
    // laboratory's), the receipt's total, cash, check and card, and the
    // handbacks kept: kind, amount, user, shift, collection date, whether it
    // names the adjustment line it wrote and that line names it back.
    struct Case
    {
        int row;
        const char* receipt;
        const char* handbacks;
    };
    const Case cases[] = {
        {1, "45>200>95>", "A>250>C01>3>3/12/2026>1"},
        {0, "0>200>95>", "A>250>C01>3>3/12/2026>1 A>45>C01>3>3/12/2026>1"},
    };
    LineWorld world;
    world.server.exec("UPDATE billing..tbCashORMaster SET CashAmount = 200, CheckAmount = 95, CardAmount = NULL "
                      "WHERE RefNum = 'OR0000200I'");
    world.server.exec("INSERT INTO billing..tbCashReceiptTerminal (TerminalID, Shift) VALUES ('C01', '3')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Window window;
        window.dialog.show();
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp("OR0000200I"));
        window.tag(c.row);
        boxes.answerNext(ui::Answer::OK);
        window.dialog.cmdCancel_Click(1);
        EXPECT_EQ(boxes.texts().value(1), "OR has been Adjusted.");
        EXPECT_EQ(first(world.server, "select Amount, CashAmount, CheckAmount, CardAmount from billing..tbCashORMaster "
                                      "where RefNum = 'OR0000200I'"),
                  c.receipt);
        QStringList handbacks;
        db::Recordset rs = world.server.connect()->OpenRecordset(
            "select h.Kind, h.Amount, h.UserID, h.Shift, h.CutOffDate, count(l.LineID) as Written "
            "from billing..tbCashRefunds h left join billing..tbCashChargeSlips l on l.LineID = h.LineID "
            "and l.HandbackID = h.RefundID and l.TransactionType = 'ADJUSTMENT' and l.NetAmount = -h.Amount "
            "where h.RefNum = 'OR0000200I' group by h.RefundID order by h.RefundID");
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i) cells << rs.Fields(i).Text();
            handbacks << cells.join('>');
        }
        EXPECT_EQ(handbacks.join(' '), QString(c.handbacks));
    }
}

TEST(LineAdjustment, NothingTaggedOrNoAnswerPostsNothing)
{
    LineWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000200I"));
    testsupport::Recorder rec;
    // The button pressed with nothing tagged says so.
    window.dialog.show();
    QTest::mouseClick(window.adjust(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "No line is tagged. Tag the lines to adjust first.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(boxes.last().title, "OR Detailed Cancellation");
    window.tag(1);
    boxes.answerNext(ui::Answer::Cancel);
    window.dialog.cmdCancel_Click(1);
    EXPECT_EQ(boxes.texts().last(), "Are you sure you want to adjust these item(s)?");
    EXPECT_TRUE(postingStatements(rec).empty());
    EXPECT_EQ(storedAdjustment(world.server), untouched);
    EXPECT_TRUE(window.adjust()->isEnabled());
}

// A tagged line without an amount is passed over without a word.
TEST(LineAdjustment, ATaggedLineWithoutAnAmountIsSkipped)
{
    LineWorld world;
    world.server.connect()->Execute("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, "
                                    "IDNum, TransactionType) VALUES ('OR0000200I', 'CS-X', 'LB', 'LB009', '260001', 'LB')");
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000200I"));
    ASSERT_EQ(window.list()->topLevelItemCount(), 3);
    for (int r = 0; r < 3; ++r) window.tag(r);
    testsupport::Recorder rec;
    boxes.answerNext(ui::Answer::OK);
    window.dialog.cmdCancel_Click(1);
    EXPECT_EQ(boxes.texts().last(), "OR has been Adjusted.");
    const QStringList calls = rec.matching(QRegularExpression("^billing..sp_Cash_CancelORDetail_Detailed"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_FALSE(calls.join('|').contains("LB009"));
}

TEST(LineAdjustment, EachStatementFailingLeavesTheReceiptWholeAndTheWindowUsable)
{
    auto tagBoth = [](Window& window) {
        EXPECT_TRUE(window.lookUp("OR0000200I"));
        window.tag(0);
        window.tag(1);
    };
    std::vector<Sent> sent;
    {
        LineWorld world;
        Window window;
        MessageBoxScript boxes;
        tagBoth(window);
        testsupport::Recorder rec;
        boxes.answerNext(ui::Answer::OK);
        window.dialog.cmdCancel_Click(1);
        sent = postingStatements(rec);
        ASSERT_EQ(sent.size(), 7u);
    }
    for (const auto& [statement, fault] : faultsOf(sent)) {
        SCOPED_TRACE(describe(statement, fault));
        LineWorld world;
        const db::ConnectionPtr program = session::Working().DBConnection;
        Window window;
        window.dialog.show();
        MessageBoxScript boxes;
        tagBoth(window);
        testsupport::Recorder rec;
        inject(rec, statement, fault);
        boxes.answerNext(ui::Answer::OK);
        window.dialog.cmdCancel_Click(1);
        EXPECT_EQ(storedAdjustment(world.server), untouched);
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_TRUE(boxes.last().text.startsWith("Posting of OR0000200I was not successful and nothing was stored."))
            << boxes.last().text.toStdString();
        EXPECT_EQ(session::Working().DBConnection, program);
        EXPECT_TRUE(window.adjust()->isEnabled());
        EXPECT_TRUE(window.dialog.isVisible());
        EXPECT_FALSE(window.dialog.findChild<QWidget*>("Animation2")->isVisible());
    }
}

TEST(LineAdjustment, ACommitThatTakesEffectButFailsIsToldAdjustedAndDoneOnce)
{
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "I/O error" : "recorder");
        LineWorld world;
        Window window;
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp("OR0000200I"));
        window.tag(0);
        window.tag(1);
        testsupport::Recorder rec;
        auto io = FailCommitAfterItRan(rec, real);
        boxes.answerNext(ui::Answer::OK);
        window.dialog.cmdCancel_Click(1);
        io.reset();
        EXPECT_EQ(boxes.texts().last(), "OR has been Adjusted.");
        EXPECT_EQ(storedAdjustment(world.server), bothAdjusted);
    }
}

TEST(LineAdjustment, ACrashBetweenTheFilesCommitsKeepsAllOrNothing)
{
    const QStringList outcomes = WindowCrashOutcomes<LineWorld, Window>(
        [](Window& window) {
            EXPECT_TRUE(window.lookUp("OR0000200I"));
            window.tag(0);
            window.tag(1);
        },
        [](Window& window, MessageBoxScript& boxes) {
            boxes.answerNext(ui::Answer::OK);
            window.dialog.cmdCancel_Click(1);
        },
        storedAdjustment, bothAdjusted, untouched);
    ExpectAllOrNothing(outcomes);
}

} // namespace

namespace {

// Closing the window with the number box empty and focused asks nothing.
TEST(LineAdjustment, ClosingTheWindowChecksNoNumber)
{
    for (bool byKey : {true, false}) {
        LineWorld world;
        Window window;
        MessageBoxScript boxes;
        window.dialog.show();
        QApplication::setActiveWindow(&window.dialog);
        window.box()->setFocus();
        if (byKey) QTest::keyClick(&window.dialog, Qt::Key_Escape);
        else window.dialog.close();
        EXPECT_FALSE(window.dialog.isVisible());
        EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('|').toStdString();
    }
}

} // namespace
