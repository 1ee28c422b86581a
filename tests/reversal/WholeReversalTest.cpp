// A whole receipt given back after part of it was given back, each step
// through the program's own saves and windows on the demo hospital: OR
// Cancellation's three buttons give back only what the receipt still holds
// after a per-item refund, a line adjustment or a credit memo, read inside
// their own transaction, and never less than the window listed (a window
// looked up before a refund, another terminal refunding at the same moment,
// is refused and lists what is held), and every item's stock card ends
// where it stood before the sale, whatever the order.
#include "session/WorkingValues.h"
#include "../reports/DayOfReceiptsTest.h"

#include "../corrections/RefundWindow.h"
#include "../creditmemo/CreditMemoWorld.h"

#include "platform/db/ConnectionString.h"
#include "reversal/WholeReversal.h"
#include "suite/ModalDriver.h"
#include "support/RaceTerminals.h"

#include <stdexcept>
#include <string>

using namespace reportstest;

namespace {

const QString Refunded = "Refund has been posted and receipt has been updated.";
const QString Adjusted = "OR has been Adjusted.";
const QStringList Buttons = {"This will CANCEL the receipt. Do you want to proceed?", "OR has been CANCELLED."};

// The OR Cancellation window as the main window opens it, the receipt typed
// and looked up (and refused, with what it said, when `refused` is given).
struct Cancellation
{
    corrections::frmORDisplay dialog;
    explicit Cancellation(const QString& receipt, QStringList* refused = nullptr)
    {
        dialog.setProperty("CancelMode", true);
        dialog.setWindowTitle("OR Cancellation");
        for (const char* name : {"cmdCancel(0)", "cmdCancel(1)"}) dialog.findChild<QPushButton*>(name)->setVisible(true);
        auto* box = dialog.findChild<QLineEdit*>("txtORNumber");
        box->setReadOnly(false);
        box->clear();
        QTest::keyClicks(box, receipt);
        MessageBoxScript told;
        EXPECT_EQ(dialog.ValidateORNumber(), refused == nullptr) << told.texts().join(" | ").toStdString();
        if (refused) *refused = told.texts();
    }
    // The button pressed and confirmed; the boxes shown.
    QStringList press(int button)
    {
        MessageBoxScript told;
        told.answerNext(ui::Answer::Yes);
        dialog.cmdCancel_Click(button);
        return told.texts();
    }
    QStringList questionAndDone(int button) const
    {
        return {QString("This will ") + (button == 0 ? "CANCEL" : "ADJUST") + " the receipt. Do you want to proceed?",
                button == 0 ? "OR has been CANCELLED." : "OR has been ADJUSTED."};
    }
};

// What a receipt and an item stand at, read from the stored rows.
struct Books
{
    const testsupport::TestServer& server;
    QString read(const QString& sql) const
    {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        return rs.Eof() || rs.Fields(0).IsNull() ? QString("0") : QString::number(rs.Fields(0).Number(), 'f', 2);
    }
    // The item's stock card: how many are out of stock in all.
    double card(const QString& item) const
    {
        return read("select sum(Quantity) from INVENTORY..tbStockCard where ItemID = '" + item + "'").toDouble();
    }
    // What the reversal of the receipt gave back, and what its lines come
    // to after every handback (0: the receipt wholly given back once).
    QString reversed(const QString& receipt) const
    {
        return read("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = '" + receipt
                    + "' and TransactionType = 'REVERSAL'");
    }
    QString lines(const QString& receipt) const
    {
        return read("select round(sum(NetAmount), 2) from billing..tbCashChargeSlips where RefNum = '" + receipt + "'");
    }
    QString status(const QString& receipt) const
    {
        db::Recordset rs = server.connect()->OpenRecordset("select isnull(Status, '') from billing..tbCashORMaster "
                                                           "where RefNum = '" + receipt + "'");
        return rs.Eof() ? QString("none") : rs.Fields(0).Text();
    }
};

class WholeReversal : public DayOfReceiptsTest
{
protected:
    Books books() const { return {day->server}; }
    QString assessmentPaid(const QString& number)
    {
        day->cashReceipt([number](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, number); });
        return day->saved.value(day->saved.size() - 1);
    }
};

// An assessment of an exam (180.00) and 20 tablets of PH0101
// (95.00), paid by an out-patient, and a walk-in's of a urinalysis (120.00)
// and 10 tablets (50.00); the tablets refunded, then each button: the rest
// of the money comes back, the tablets do not come back a second time.
TEST_F(WholeReversal, AfterARefundEachButtonGivesBackOnlyTheRest)
{
    struct Case
    {
        const char* assessment;
        int button;
        const char* rest;  // what the reversal gives back
    };
    const Case cases[] = {
        {"AS000201", 0, "-180.00"}, {"AS000201", 1, "-180.00"}, {"AS000201", 2, "-180.00"},
        {"AS000206", 0, "-120.00"}, {"AS000206", 2, "-120.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.assessment) + " button " + std::to_string(c.button));
        fresh();
        const double before = books().card("PH0101");
        const QString receipt = assessmentPaid(c.assessment);
        ASSERT_FALSE(receipt.isEmpty());
        ASSERT_GT(books().card("PH0101"), before);
        ASSERT_EQ(correctionstest::RefundOneItem(receipt, "PH0101"), QStringList({Refunded}));
        EXPECT_EQ(books().card("PH0101"), before);
        Cancellation window(receipt);
        EXPECT_EQ(window.press(c.button), window.questionAndDone(c.button));
        EXPECT_EQ(books().reversed(receipt), c.rest);
        EXPECT_EQ(books().lines(receipt), "0.00");
        EXPECT_EQ(books().card("PH0101"), before);
        EXPECT_EQ(books().status(receipt), "C");
    }
}

// A line whose money was given back without its goods (as the release
// before adjusted a line: the money back, the tablets left out): each
// button gives the tablets back at no more money than the line still holds,
// so the receipt's lines never come to less than nothing and the stock card
// ends where it stood before the sale, in quantity and value.
TEST_F(WholeReversal, GoodsOutUnderALineWhoseMoneyWasGivenBackComeBackWithoutMoney)
{
    struct Case
    {
        const char* givenBack;  // of the walk-in's 170.00 (120.00 and the tablets' 50.00)
        int button;
        const char* rest;
    };
    const Case cases[] = {{"170", 0, "0.00"}, {"170", 2, "0.00"}, {"150", 0, "-20.00"}, {"150", 2, "-20.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.givenBack) + " button " + std::to_string(c.button));
        fresh();
        const double before = books().card("PH0101");
        const double value =
            books().read("select sum(Amount) from INVENTORY..tbStockCard where ItemID = 'PH0101'").toDouble();
        const QString receipt = assessmentPaid("AS000206");
        ASSERT_FALSE(receipt.isEmpty());
        ASSERT_EQ(books().lines(receipt), "170.00");
        day->server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                         "DiscountAmount, NetAmount, Particulars, TransactionType, FromCharge) SELECT RefNum, "
                         "ChargeSlip, RevenueID, ItemID, -" + QString(c.givenBack) + ", 0, -" + c.givenBack
                         + ", Particulars, 'ADJUSTMENT', '' || LineID FROM billing..tbCashChargeSlips WHERE RefNum = '"
                         + receipt + "'");
        day->server.exec("UPDATE billing..tbCashORMaster SET Amount = Amount - " + QString(c.givenBack)
                         + " WHERE RefNum = '" + receipt + "'");
        Cancellation window(receipt);
        EXPECT_EQ(window.press(c.button), window.questionAndDone(c.button));
        EXPECT_EQ(books().reversed(receipt), c.rest);
        EXPECT_EQ(books().lines(receipt), "0.00");
        EXPECT_EQ(books().card("PH0101"), before);
        EXPECT_EQ(books().read("select sum(Amount) from INVENTORY..tbStockCard where ItemID = 'PH0101'").toDouble(),
                  value);
    }
}

// The line adjustment gives the goods of its line back with its
// money, as a refund of the line's items would; a later cancellation gives
// back only what is left, and when nothing is says so at the look-up and
// offers none of its buttons.
TEST_F(WholeReversal, AfterALineAdjustmentTheCancellationGivesBackOnlyWhatIsLeft)
{
    const double before = books().card("PH0101");
    const QString receipt = assessmentPaid("AS000201");
    ASSERT_EQ(AdjustLines(receipt, [](const QTreeWidgetItem&) { return true; }),
              QStringList({"Are you sure you want to adjust these item(s)?", Adjusted}));
    EXPECT_EQ(books().card("PH0101"), before);
    EXPECT_EQ(books().lines(receipt), "0.00");
    QStringList refused;
    Cancellation window(receipt, &refused);
    EXPECT_EQ(refused, QStringList({"Nothing of " + receipt + " is left to give back."}));
    for (const char* name : {"cmdCancel(0)", "cmdCancel(1)", "cmdCancel(2)"})
        EXPECT_FALSE(window.dialog.findChild<QPushButton*>(name)->isEnabled()) << name;
    EXPECT_EQ(books().status(receipt), "");
    EXPECT_EQ(books().card("PH0101"), before);
    EXPECT_EQ(books().reversed(receipt), "0");
}

// The cancellation window looked the walk-in's receipt up before
// another window refunded its tablets: the cancellation gives back no less
// than it listed.  It is refused, stores nothing and lists what the receipt
// holds when it posts; pressed again, it gives that back.
TEST_F(WholeReversal, AWindowLookedUpBeforeARefundGivesBackOnlyWhatIsLeftWhenItPosts)
{
    const double before = books().card("PH0101");
    const QString receipt = assessmentPaid("AS000206");
    Cancellation window(receipt);
    auto* grid = window.dialog.findChild<QAbstractItemView*>("grdDetails");
    const int listed = grid->model()->rowCount();
    ASSERT_EQ(correctionstest::RefundOneItem(receipt, "PH0101"), QStringList({Refunded}));
    EXPECT_EQ(grid->model()->rowCount(), listed);
    EXPECT_EQ(window.press(0), QStringList({Buttons[0], "Only 120.00 of " + receipt + " is left to give back."}));
    EXPECT_EQ(books().reversed(receipt), "0");
    EXPECT_EQ(books().lines(receipt), "120.00");
    EXPECT_EQ(window.press(0), Buttons);
    EXPECT_EQ(books().reversed(receipt), "-120.00");
    EXPECT_EQ(books().lines(receipt), "0.00");
    EXPECT_EQ(books().card("PH0101"), before);
}

// A company's lump sum of 1,300.00 with a memo of 200.00 on the
// doctor's fee: the cancellation gives back 1,100.00.
TEST_F(WholeReversal, ACreditMemoCountsAgainstTheCancellation)
{
    day->logIn(Cruz);
    day->cashReceipt(DayOfReceipts::companyWithDoctorsFee);
    const QString lump = day->saved.last();
    day->server.connect()->Execute("Billing..spCash_ProcessCMAdvise 'FP', 'CM90', 'ACME-01', 'H000451', '200', "
                                   "'2001', '', 'FP', '', '', '', '3/12/2026', 'O','DR015','','MD015', 'N', '', 0, "
                                   "'','ACME-01','', 1, '03/12/2026', '2', '" + lump + "', '2001', '2'");
    Cancellation window(lump);
    EXPECT_EQ(window.press(0), Buttons);
    EXPECT_EQ(books().reversed(lump), "-1100.00");
}

// The demo's receipts, in the demo run's own folder: a memo
// or a line adjustment of AMOXICILLIN on OR0001185I and the memo CM41 of
// six of ten tablets on OR0000650I (of 03/06/2026), then Cancel OR: the
// goods come back once, the lines' money once.
struct Demo
{
    testsupport::TestServer server{{}, true};
    testsupport::CurrentUserFixture user{"1001", server};
    explicit Demo(QDate day)
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.CutOffDate = QDateTime(day, QTime());
        w.ServerDate = day.toString("MM/dd/yyyy") + " 09:00:00";
        w.ReportPath = printingtest::shippedReports();
        session::Working().CurrentUserRights = "AS";
    }
    ~Demo() { session::ResetWorkingValues(); }
    Books books() const { return {server}; }
};

TEST(DemoWholeReversal, TheDemoReceiptsGiveBackTheirGoodsAndMoneyOnce)
{
    {
        SCOPED_TRACE("memo of AMOXICILLIN on OR0001185I");
        Demo demo(QDate(2026, 3, 12));
        const double sold = demo.books().card("PH0002");
        ASSERT_EQ(creditmemotest::ProcessReceiptMemo("OR0001185I", "PH0002", "1001"),
                  QStringList({"Are you sure you want to process the Credit Memo Advise?",
                               "Credit Memo Advise has been processed."}));
        EXPECT_EQ(demo.books().card("PH0002"), sold - 3);
        Cancellation window("OR0001185I");
        EXPECT_EQ(window.press(0), Buttons);
        EXPECT_EQ(demo.books().card("PH0002"), sold - 3);
        EXPECT_EQ(demo.books().reversed("OR0001185I"), "-370.00");
    }
    {
        SCOPED_TRACE("line adjustment of AMOXICILLIN on OR0001185I");
        Demo demo(QDate(2026, 3, 12));
        const double sold = demo.books().card("PH0002");
        ASSERT_EQ(AdjustLines("OR0001185I", [](const QTreeWidgetItem& row) { return row.text(2) == "PH0002"; }),
                  QStringList({"Are you sure you want to adjust these item(s)?", Adjusted}));
        EXPECT_EQ(demo.books().card("PH0002"), sold - 3);
        Cancellation window("OR0001185I");
        EXPECT_EQ(window.press(0), Buttons);
        EXPECT_EQ(demo.books().card("PH0002"), sold - 3);
        EXPECT_EQ(demo.books().reversed("OR0001185I"), "-370.00");
        EXPECT_EQ(demo.books().lines("OR0001185I"), "0.00");
    }
    {
        SCOPED_TRACE("OR0000650I, six of ten tablets credited on CM41");
        Demo demo(QDate(2026, 3, 6));
        const double tablets = demo.books().card("PH0001"), vials = demo.books().card("PH0003");
        Cancellation window("OR0000650I");
        EXPECT_EQ(window.press(0), Buttons);
        // 360.00 of the paracetamol line, 1,500.00 and 250.00 of the others.
        EXPECT_EQ(demo.books().reversed("OR0000650I"), "-2110.00");
        EXPECT_EQ(demo.books().card("PH0001"), tablets - 4);
        EXPECT_EQ(demo.books().card("PH0003"), vials - 3);
    }
}

// Two terminals, each a process of its own (this program run again as the
// race's terminal), on one walk-in's receipt: one refunds its tablets, the
// other cancels it, both windows looked up before either posts, both pressed
// at once.  Whichever posts first, the receipt is given back once and the
// tablets are back on the stock card once: cancelled first, its lines come
// to nothing and the refund is refused; refunded first, the cancellation,
// which listed the tablets, is refused and the receipt holds the rest.
TEST_F(WholeReversal, ARefundAndACancellationAtTheSameMomentGiveBackOnce)
{
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE(round);
        fresh();
        const double before = books().card("PH0101");
        const QString receipt = assessmentPaid("AS000206");
        ASSERT_FALSE(receipt.isEmpty());
        testsupport::RaceTerminals terminals("WholeReversalRace.DISABLED_Terminal");
        for (const char* role : {"refund", "cancel"}) {
            // One terminal or the other presses a few milliseconds later,
            // round by round, so that either is first in some rounds.
            const bool late = (QString(role) == "refund") == (round % 2 == 0);
            terminals.start({{"CASHIER_RACE_FOLDER", day->server.folder()},
                             {"CASHIER_RACE_ROLE", role},
                             {"CASHIER_RACE_RECEIPT", receipt},
                             {"CASHIER_RACE_DELAY", QString::number(late ? (round / 2) * 20 : 0)}});
        }
        ASSERT_TRUE(terminals.run());
        const std::string said = terminals.said().toStdString();
        const bool cancelled = terminals.out(1).contains("OR has been CANCELLED.");
        EXPECT_TRUE(cancelled || terminals.out(1).contains("Only 120.00 of " + receipt + " is left to give back."))
            << said;
        EXPECT_EQ(books().status(receipt), cancelled ? "C" : "") << said;
        EXPECT_EQ(books().lines(receipt), cancelled ? "0.00" : "120.00") << said;
        EXPECT_EQ(books().card("PH0101"), before) << said;
    }
}

// One terminal of the race, run by the test above in a process of its own:
// logs in to the race's folder, looks the receipt up in its window, says it
// is ready, posts when told to go and says what it was told.
// A card transaction has no correction and is posted under no other number:
// asked for either, the reversal refuses before anything is sent.
TEST(WholeReversalKinds, ACardTransactionIsOnlyCancelledOrAdjusted)
{
    using reversal::WholeKind;
    for (const WholeKind kind : {WholeKind::Cancel, WholeKind::Adjust, WholeKind::Correct, WholeKind::PostAgain}) {
        const auto make = [kind] {
            reversal::WholeReversal whole(
                {.document = reversal::WholeDocument::CardTransaction, .kind = kind, .number = "CC000101"},
                services::PostingContext());
        };
        if (kind == WholeKind::Cancel || kind == WholeKind::Adjust) EXPECT_NO_THROW(make());
        else EXPECT_THROW(make(), std::invalid_argument);
    }
}

TEST(WholeReversalRace, DISABLED_Terminal)
{
    const QString folder = qEnvironmentVariable("CASHIER_RACE_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP();
    const QString role = qEnvironmentVariable("CASHIER_RACE_ROLE");
    const QString receipt = qEnvironmentVariable("CASHIER_RACE_RECEIPT");
    auto user = std::make_shared<suite::clsCurrentUser>();
    // Each terminal waits its turn behind the other's posting.
    user->ConnectionString = db::ConnectionString::embedded(folder) + ";Busy Timeout=30";
    ASSERT_EQ(user->LogInWithoutDialog("1001", "PW"), suite::clsCurrentUser::Check::Accepted);
    session::WorkingValues& w = session::Working();
    w.CurrentUser = user;
    w.DBConnection = user->SQLConnection();
    w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
    w.ServerDate = "03/12/2026 10:00:00";
    session::Working().CurrentUserRights = "AS";
    MessageBoxScript told;
    const auto go = testsupport::RaceTerminals::ReadyThenWaitForGo;
    if (role == "refund") {
        correctionstest::RefundWindow window;
        ASSERT_TRUE(window.lookUp(receipt));
        window.pickHolding(1, "PH0101", nullptr);
        go();
        window.save();
    } else {
        Cancellation window(receipt);
        go();
        told.answerNext(ui::Answer::Yes);
        window.dialog.cmdCancel_Click(0);
    }
    testsupport::RaceTerminals::Done("race: told " + told.texts().join(" | ").toStdString());
    session::ResetWorkingValues();
}

} // namespace
