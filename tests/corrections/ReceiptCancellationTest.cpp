// Receipt cancellation as the cashier uses it: the number's completion and
// refusals, the supervisor's right, Cancel, Adjust and Correction as a
// checklist (kept, marked, lines reversed to zero, stock returned, a second
// cancellation refused), every statement of the posting failing in turn,
// and a commit that takes effect but reports an error.
#include "session/WorkingValues.h"
#include "CorrectionsWorld.h"

#include "corrections/frmCardCancel.h"
#include "corrections/frmORDisplay.h"

#include "CancellationWindow.h"
#include "support/JournalFault.h"

#include <QGroupBox>
#include <optional>
#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

// The window as the main window opens it.
struct Window
{
    corrections::frmORDisplay dialog;
    Window()
    {
        dialog.setProperty("CancelMode", true);
        dialog.setWindowTitle("OR Cancellation");
        for (const char* name : {"cmdCancel(0)", "cmdCancel(1)"}) button(name)->setVisible(true);
        box()->setReadOnly(false);
        box()->setText("OR");
    }
    QLineEdit* box() { return dialog.findChild<QLineEdit*>("txtORNumber"); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    bool lookUp(const QString& typed)
    {
        box()->clear();
        QTest::keyClicks(box(), typed);
        return dialog.ValidateORNumber();
    }
};

const QString open200 = "header > lines 2>295 stock 3 open-items 0";
const QString cancelled200 = "header C>C lines 4>0 stock 0 open-items 1";

TEST(ReceiptCancellation, TheNumberIsCompletedAndRefusedAsTheCashierIsTold)
{
    struct Case
    {
        const char* typed;
        const char* number;   // the box after the look-up
        const char* message;  // empty: accepted
        ui::Icon icon;
        const char* title;
    };
    const Case cases[] = {
        // A number on no receipt is named, and left in the box, as typed:
        // the look-up's "OR" in front is not the cashier's.
        {"123", "123", "Receipt 123 is not on file.", ui::Icon::Information, ""},
        {"CC000101", "CC000101", "Receipt CC000101 is not on file.", ui::Icon::Information, ""},
        {"OR0000299I", "OR0000299I", "Receipt OR0000299I is not on file.", ui::Icon::Information, ""},
        {"OR0000201I", "OR0000201I", "OR0000201I is already cancelled.", ui::Icon::Exclamation, "OR Cancellation"},
        {"PR0000021I", "PR0000021I", "PR0000021I is already cancelled.", ui::Icon::Exclamation, "OR Cancellation"},
        {"OR0000202I", "OR0000202I", "Cannot cancel receipt because it was already posted.", ui::Icon::Information, ""},
        {"0000200I", "OR0000200I", "", ui::Icon::None, ""},
        {"PR0000020I", "PR0000020I", "", ui::Icon::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        World world;
        Window window;
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        const bool accepted = window.lookUp(c.typed);
        if (accepted) {
            const QString type = QString(c.number).startsWith("OR") ? "I" : "O";
            EXPECT_EQ(rec.matching(QRegularExpression("spCash_ORDetail")),
                      QStringList({"billing..spCash_ORDetail '" + QString(c.number) + "', '" + type + "'"}));
        }
        EXPECT_EQ(window.box()->text(), c.number);
        EXPECT_EQ(accepted, QString(c.message).isEmpty());
        for (const char* name : {"cmdCancel(0)", "cmdCancel(1)", "cmdCancel(2)"})
            EXPECT_EQ(window.button(name)->isEnabled(), accepted) << name;
        if (!accepted) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, c.icon);
            if (QString(c.title).size()) {
                EXPECT_EQ(boxes.last().title, c.title);
            }
            continue;
        }
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(window.dialog.findChild<QLineEdit*>("txtCutOffDate")->text(), "3/12/2026");
        auto* grid = window.dialog.findChild<QAbstractItemView*>("grdDetails");
        ASSERT_TRUE(grid);
        const int lines = QString(c.number).startsWith("OR") ? 2 : 1;
        EXPECT_EQ(grid->model()->rowCount(), lines);
        EXPECT_GE(grid->model()->columnCount(), 26);
        // Headings the cashier reads, and the lines numbered down the grid.
        QStringList headings;
        for (int col = 1; col <= 25; ++col) headings << grid->model()->headerData(col, Qt::Horizontal).toString();
        EXPECT_EQ(headings, QStringList({"Line #", "Revenue Code", "Discount Code", "Amount", "Receipt #", "Hosp #",
                                         "DR/CR", "Group Code", "Adm #", "Room #", "MSS", "Date", "Item Code",
                                         "Quantity", "Particulars", "Description", "Source", "Charge Slip",
                                         "Gross Amount", "Discount", "Discount %", "Card Discount", "Cash Price",
                                         "Card Discount %", "Stock Amount"}));
        for (int row = 0; row < lines; ++row)
            EXPECT_EQ(grid->model()->index(row, 1).data().toString(), QString::number(row + 1));
    }
}

// A refusal leaves the window showing nothing of the receipt looked up
// before: no payor, date or lines, no button to press; at a button, a
// refusal of what the receipt no longer holds is final and says so alone.
TEST(ReceiptCancellation, ARefusalLeavesNothingOfTheReceiptBeforeShown)
{
    const auto shows = [](Window& window) {
        return QStringList({window.dialog.findChild<QLineEdit*>("txtReceivedFrom")->text(),
                            window.dialog.findChild<QLineEdit*>("txtCutOffDate")->text(),
                            QString::number(window.dialog.findChild<QAbstractItemView*>("grdDetails")
                                                ->model()->rowCount()),
                            window.button("cmdCancel(0)")->isEnabled() ? "enabled" : "disabled"});
    };
    for (const char* refused : {"CC000101", "OR0000201I", "OR0000202I"}) {
        SCOPED_TRACE(refused);
        World world;
        Window window;
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp("0000200I"));
        ASSERT_EQ(shows(window).mid(1), QStringList({"3/12/2026", "2", "enabled"}));
        EXPECT_FALSE(window.lookUp(refused));
        EXPECT_EQ(shows(window), QStringList({"", "", "0", "disabled"}));
    }

    // Adjusted at another terminal after the look-up here: Cancel OR finds
    // nothing left and is refused for good, without an invitation to try
    // again, and the window no longer lists the lines it does not hold.
    // Cancelled there: she is told so, and the window lists nothing either.
    struct Elsewhere
    {
        int button;
        const char* question;
        const char* posted;
        const char* told;
    };
    for (const Elsewhere& c : {Elsewhere{1, "This will ADJUST the receipt. Do you want to proceed?",
                                         "OR has been ADJUSTED.", "Nothing of OR0000200I is left to give back."},
                               Elsewhere{0, "This will CANCEL the receipt. Do you want to proceed?",
                                         "OR has been CANCELLED.", "OR0000200I is already cancelled."}}) {
        SCOPED_TRACE(c.posted);
        World world;
        Window window;
        ASSERT_TRUE(window.lookUp("0000200I"));
        ASSERT_EQ(CancelInWindow("OR0000200I", c.button), QStringList({c.question, c.posted}));
        MessageBoxScript boxes;
        boxes.answerNext(ui::Answer::Yes);
        window.button("cmdCancel(0)")->click();
        EXPECT_EQ(boxes.texts(), QStringList({"This will CANCEL the receipt. Do you want to proceed?", c.told}));
        if (c.button == 1) {
            EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
        }
        EXPECT_EQ(shows(window), QStringList({"", "", "0", "disabled"}));
    }
}

// Each button on the open OR: the question, the statements in order, and
// what is left: kept, marked, lines reversed to zero, stock returned, the
// assessment item open again except for a correction; then refused.
TEST(ReceiptCancellation, CancelAdjustAndCorrectionReverseTheWholeReceiptOnce)
{
    struct Case
    {
        int button;
        const char* question;
        const char* header;
        const char* done;
        const char* storedAfter;
    };
    const Case cases[] = {
        {0, "This will CANCEL the receipt. Do you want to proceed?", "billing..spCash_CancelORHeader",
         "OR has been CANCELLED.", "header C>C lines 4>0 stock 0 open-items 1"},
        {1, "This will ADJUST the receipt. Do you want to proceed?", "billing..spCash_AdjustORHeader",
         "OR has been ADJUSTED.", "header C>A lines 4>0 stock 0 open-items 1"},
        {2, "This will ADJUST the receipt. Do you want to proceed?", "billing..spCash_AdjustORHeader",
         "OR has been ADJUSTED.", "header C>A lines 4>0 stock 0 open-items 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        World world;
        Window window;
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp("OR0000200I"));
        EXPECT_EQ(stored(world.server, "OR0000200I"), open200);
        testsupport::Recorder rec;
        boxes.answerNext(ui::Answer::Yes);
        window.dialog.cmdCancel_Click(c.button);
        // The receipt's lines were read for an in-patient's ID number.
        EXPECT_EQ(window.dialog.findChild<QAbstractItemView*>("grdDetails")->model()->rowCount(), 2);
        EXPECT_EQ(boxes.texts(), QStringList({c.question, c.done}));
        EXPECT_EQ(boxes.shown()[0].icon, ui::Icon::Critical);
        EXPECT_EQ(boxes.shown()[0].defaultButton, ui::DefaultButton::Second);
        EXPECT_EQ(boxes.shown()[1].icon, ui::Icon::Information);

        QStringList heads;
        QStringList texts;
        for (const auto& s : postingStatements(rec)) {
            heads << s.sql.section(' ', 0, 0);
            texts << s.sql;
        }
        // What the receipt still holds is asked and read first, inside the
        // transaction.
        QStringList expected = {"BEGIN", "billing..spCash_RefuseNothingLeft", "billing..spCash_ORDetail"};
        if (c.button != 2) expected << "billing..spCash_CancelAssessReceipt";
        expected << c.header << "BILLING..spCash_SaveToStockCard" << "billing..spCash_CancelORDetail_Slip"
                 << "billing..spCash_CancelORDetail_Slip";
        // Cancelled or adjusted, the receipt takes back its account lines and
        // notice; a correction keeps its slips paid, and them.
        if (c.button != 2) expected << "billing..spCash_GiveBackAccount";
        expected << "Billing..spCash_LedgerCheck" << "COMMIT";
        EXPECT_EQ(heads, expected);
        // With what the window listed: 295.00, and sale row 1's 3 tablets.
        EXPECT_EQ(texts[1], "billing..spCash_RefuseNothingLeft 'OR0000200I', 'give back', '295.00 1:3'");
        const int slip = c.button == 2 ? 4 : 5;
        EXPECT_EQ(texts[slip - 1], QString(c.header) + " 'OR0000200I', 'C01'");
        // The pharmacy item returns 3 for 45; its reversal carries 22 values.
        EXPECT_TRUE(texts[slip].contains("','OR0000200I','-3','0','-45','C01'")) << texts[slip].toStdString();
        EXPECT_EQ(texts[slip + 1],
                  "billing..spCash_CancelORDetail_Slip 'PH', 'OR0000200I', 'OR0000200I', 'H000101', '-45', 'SC', "
                  "'CR', '', '260001', '', '', '3/12/2026 9:05:00 AM', 'AMOXICILLIN','PH0002','PH','CS-PH0002', "
                  "'50', '5', 10, '','',''");
        EXPECT_TRUE(texts[slip + 2].contains("'O''NEIL PANEL'")) << texts[slip + 2].toStdString();

        EXPECT_EQ(stored(world.server, "OR0000200I"), c.storedAfter);
        EXPECT_EQ(window.dialog.result(), QDialog::Accepted);

        Window again;
        MessageBoxScript more;
        EXPECT_FALSE(again.lookUp("OR0000200I"));
        EXPECT_EQ(more.texts(), QStringList({"OR0000200I is already cancelled."}));
    }
}

TEST(ReceiptCancellation, AnORNeedsTheCapitalSRightAPRNone)
{
    struct Case
    {
        const char* rights;
        const char* number;
        bool posts;
    };
    const Case cases[] = {
        {"AC", "OR0000200I", false}, {"as", "OR0000200I", false}, {"AS", "OR0000200I", true},
        {"", "PR0000020I", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.number);
        World world(c.rights);
        Window window;
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp(c.number));
        if (c.posts) boxes.answerNext(ui::Answer::Yes);
        window.dialog.cmdCancel_Click(0);
        if (c.posts) {
            EXPECT_EQ(boxes.texts().last(), "OR has been CANCELLED.");
            EXPECT_TRUE(stored(world.server, c.number).startsWith("header C>C"));
        } else {
            EXPECT_EQ(boxes.texts(), QStringList({"Sorry you are not authorized to adjust/cancel Official Receipts!"}));
            EXPECT_EQ(stored(world.server, c.number), open200);
        }
    }
    // Answering No posts nothing and leaves the button enabled.
    World world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("OR0000200I"));
    boxes.answerNext(ui::Answer::No);
    window.dialog.cmdCancel_Click(1);
    EXPECT_EQ(stored(world.server, "OR0000200I"), open200);
    EXPECT_TRUE(window.button("cmdCancel(1)")->isEnabled());
}

const ReversalFaults<Window> cancel200{"OR0000200I",
                                      [](Window& w) { w.dialog.CancelOrAdjustOR(0); },
                                      open200,
                                      cancelled200,
                                      "cmdCancel(0)",
                                      11,   // the account given back, the books asked before the commit
                                      "OR has been CANCELLED."};

TEST(ReceiptCancellation, EachStatementFailingLeavesTheReceiptWholeAndTheWindowUsable)
{
    cancel200.ExpectEachStatementFailingStoresNothing();
}

// The commit takes effect and then reports an error, through the recorder
// and for real (the super-journal deleted, then an I/O error): the receipt
// is read back cancelled, the cashier told so, and it is cancelled once.
TEST(ReceiptCancellation, ACommitThatTakesEffectButFailsIsToldCancelledAndDoneOnce)
{
    cancel200.ExpectACommitThatTookEffectIsToldDoneOnce();
}

// Two terminals cancelling one receipt, and a click after a cancellation in
// doubt: the server's refusal is told as done.
TEST(ReceiptCancellation, AReceiptCancelledAlreadyIsToldCancelledNotUnsaved)
{
    cancel200.ExpectADocumentReversedAlreadyIsToldDone(
        "OR0000200I is already cancelled.",
        "The server cannot be reached, so it is not known whether OR0000200I was cancelled. Please look it up once "
        "the server can be reached, before trying again.");
}

TEST(ReceiptCancellation, ACrashBetweenTheFilesCommitsKeepsAllOrNothing)
{
    cancel200.ExpectACrashKeepsAllOrNothing();
}

} // namespace

namespace {

// The demo hospital's documents of 03/12/2026 reverse as the cashier would
// reverse them in the demo run.
TEST(DemoReversals, TheDemoReceiptAndCardTransactionAreReversedOnce)
{
    testsupport::TestServer server({}, true);
    testsupport::CurrentUserFixture user("1001", server);
    WorkingDay day("S");
    MessageBoxScript boxes;
    {
        corrections::frmORDisplay dialog;
        auto* box = dialog.findChild<QLineEdit*>("txtORNumber");
        box->setText("OR0001199I");
        ASSERT_TRUE(dialog.ValidateORNumber());
        boxes.answerNext(ui::Answer::Yes);
        dialog.cmdCancel_Click(0);
        EXPECT_EQ(boxes.texts().last(), "OR has been CANCELLED.");
        EXPECT_EQ(stored(server, "OR0001199I").section(" open-items", 0, 0), "header C>C lines 4>0 stock 0");
        EXPECT_FALSE(dialog.ValidateORNumber());
        EXPECT_EQ(boxes.texts().last(), "OR0001199I is already cancelled.");
    }
    {
        corrections::frmCardCancel dialog;
        dialog.findChild<QLineEdit*>("txtSearch")->setText("101");
        ASSERT_TRUE(dialog.ValidateSearch());
        boxes.answerNext(ui::Answer::Yes);
        dialog.cmdCancel_Click(1);
        EXPECT_EQ(boxes.texts().last(), "OR has been ADJUSTED.");
        EXPECT_EQ(stored(server, "CC000101").section(" open-items", 0, 0), "header C>A lines 4>0 stock 0");
        dialog.findChild<QLineEdit*>("txtSearch")->setText("CC000102");
        EXPECT_FALSE(dialog.ValidateSearch());
        EXPECT_EQ(boxes.texts().last(), "This transaction has already been cancelled.");
    }
}

// Opened to display rather than cancel, the window shows what it is given.
TEST(ReceiptCancellation, OpenedToDisplayItShowsWhatItIsGiven)
{
    World world;
    corrections::frmORDisplay dialog;
    dialog.setProperty("ORNumber", "OR0000200I");
    dialog.setProperty("CutOffDate", "3/12/2026");
    dialog.setProperty("ReceivedFrom", "DELA CRUZ, JUAN");
    dialog.setProperty("Query", "billing..spCash_ORDetail 'OR0000200I', 'I'");
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtORNumber")->text(), "OR0000200I");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtReceivedFrom")->text(), "DELA CRUZ, JUAN");
    EXPECT_EQ(dialog.findChild<QAbstractItemView*>("grdDetails")->model()->rowCount(), 2);
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("txtORNumber")->isReadOnly());
    dialog.close();
}

} // namespace
