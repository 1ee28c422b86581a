// The Save of the cash-transaction screen's payment: what the handler
// checks and asks before the engine's save, what the cashier is told after
// it, the receipts printed, the screen cleared with the next number, and the
// screen's own numbering.  The statements of the save are the engine's
// (../ReceiptSaveTest.cpp).
#include "payment/entry/CellValues.h"
#include "SaveWorld.h"

#include "lookups/clsOfficialReceipt.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace savetest;

namespace {

// The plain success path, which the other tests depart from: one complete payment is saved as
// OR001201I, then checked in the print buffer, the printed job, the steps done to the screen, the
// counters, the stored rows and finally through the lookup class that reads a receipt back.
TEST(SaveHandler, CompleteSavePrintsTheReceiptAndResetsTheScreen)
{
    SaveWorld world;
    world.screen.completePayment();
    MessageBoxScript boxes;
    // No fault is set on this recorder; it only listens. It must exist before the save, since the
    // print buffer statement is searched for afterwards in what it has heard.
    testsupport::Recorder rec;

    const auto result = world.save();
    // The save returns an optional that can be empty when the handler stops early, so this has to
    // hold before the result is dereferenced.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();

    // The print buffer row, written after the commit on the program's
    // connection, and the receipt printed.  The overall discount's line has
    // no account, slip or department, so it joins the buffer's first line.
    const QStringList buffer = rec.matching(QRegularExpression("spCash_SaveDumpTableVESK"));
    ASSERT_EQ(buffer.size(), 1);
    // The whole statement is compared, so a change in argument order or number format shows up
    // here. The amount is what the cashier received, 1350.00, which also has to match the amount
    // in words.
    EXPECT_EQ(buffer[0],
              "billing..spCash_SaveDumpTableVESK 'C01', '3', '1-01-200', 'LABORATORY, X-RAY', '0.00', "
              "'1350.00','OR001201I','One Thousand Three Hundred Fifty Pesos', '*', '*', '*','','','1350', 0, 0, 0 ");
    ASSERT_EQ(world.printing.jobs.size(), 1u);
    EXPECT_TRUE(QFile::exists(world.printing.jobs[0].destination));
    EXPECT_TRUE(world.printing.jobs[0].text.contains("OR001201I"));
    EXPECT_TRUE(world.printing.jobs[0].text.contains("JUAN O`BRIEN"));

    // The change, then the screen cleared with the next number.
    EXPECT_EQ(world.screen.done, QStringList({"disable total", "change", "number OR001202I", "reset"}));
    // The first number is the ordinary receipt counter, moved from 1201 to 1202; the second is the
    // VAT counter, untouched at 50. The pair after "memory" has to agree with the pair before it.
    EXPECT_EQ(world.counters(), "1202/50 memory 1202/50");

    // What inquiry and reprint read back.
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), "master 1 lines 3 payments 3 card 1 pr-open 0 notice-paid 1");
    lookups::clsOfficialReceipt stored;
    stored.RetrieveReceipt("OR001201I");
    EXPECT_EQ(stored.UserID(), "C01");
    EXPECT_EQ(stored.PaymentFrom(), "JUAN O`BRIEN");
    // The receipt reads back as 1400 although 1350 was paid: the stored amount is the charges
    // before the overall discount of 50.00, while the print buffer carries the amount after it.
    EXPECT_EQ(stored.Amount(), db::Currency::fromInt(1400));
}

// A save that fails, at the handler's look-up of the number or inside the
// transaction (outright, or after the statement ran):
// the cashier is told to save again, the screen keeps its number, nothing
// is printed; saving again stores the payment under that number.
TEST(SaveHandler, AFailedSaveTellsTheCashierToSaveAgainAndKeepsTheNumber)
{
    struct Case
    {
        const char* name;
        // Sets the failure on a recorder the test has already created, so each case chooses its
        // own moment without repeating the rest of the test.
        std::function<void(testsupport::Recorder&)> fault;
    };
    const std::vector<Case> cases = {
        {"the number's look-up", [](testsupport::Recorder& rec) { rec.failAt(1); }},
        {"the receipt header", [](testsupport::Recorder& rec) {
             rec.failMatching(QRegularExpression("spCash_SaveOR_Master"));
         }},
        {"the card payment, after it ran", [](testsupport::Recorder& rec) {
             // Unlike the header case, the statement has run by the time the error is reported, so
             // the rows it wrote must be undone with the transaction rather than simply never
             // written.
             rec.failAfter(QRegularExpression("spCash_SaveCardMaster"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveWorld world;
        world.screen.completePayment();
        MessageBoxScript boxes;
        // Held by pointer so that the fault can be ended in the middle of the test, before the
        // retry, while the world, the screen and the message boxes live on.
        auto rec = std::make_unique<testsupport::Recorder>();
        c.fault(*rec);
        const auto failed = world.save();
        // Two outcomes count as failure: an empty result, when the save stops before it starts,
        // and a result whose outcome is not Saved. Testing the optional first keeps the empty one
        // from being dereferenced.
        EXPECT_FALSE(failed && failed->outcome == SaveOutcome::Saved);
        EXPECT_EQ(boxes.texts(), QStringList({NotSavedMessage}));
        EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
        // The total is disabled before the save is tried, so that step remains; no change, new
        // number or reset may follow, or the cashier would lose the entry needed for saving again.
        EXPECT_EQ(world.screen.done, QStringList({"disable total"}));
        EXPECT_EQ(world.screen.entry.receiptNumber, "OR001201I");
        EXPECT_EQ(world.printing.jobs.size(), 0u);
        EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");

        // Destroying the recorder ends the fault, so the retry runs against a working server with
        // the screen exactly as the failed attempt left it.
        rec.reset();
        const auto retry = world.save();
        ASSERT_TRUE(retry);
        EXPECT_EQ(retry->outcome, SaveOutcome::Saved);
        // The failed attempt must not use up a number: the counter stayed at 1201, so the retry
        // stores OR001201I and leaves no gap in the series.
        EXPECT_EQ(retry->receipts, QStringList({"OR001201I"}));
        EXPECT_EQ(world.printing.jobs.size(), 1u);
    }
}

// The print buffer is written after the commit, so a failure there can no longer undo the payment.
// The screen is cleared and the counter moved as after a full success; leaving the entry in place
// would invite a second save of the same money.
TEST(ReceiptSave, PrintFailureAfterCommitSaysSavedClearsTheScreenAndKeepsTheCounter)
{
    SaveWorld world;
    world.screen.completePayment();
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("spCash_SaveDumpTableVESK"));

    const auto result = world.save();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, SaveOutcome::SavedNotPrinted);
    EXPECT_EQ(boxes.texts(), QStringList({"Receipt OR001201I was saved but could not be printed. Please reprint it "
                                          "with Receipt Reprinting; do not save the payment again."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), "master 1 lines 3 payments 3 card 1 pr-open 0 notice-paid 1");
    EXPECT_EQ(world.counters(), "1202/50 memory 1202/50");
    EXPECT_EQ(world.screen.done, QStringList({"disable total", "change", "number OR001202I", "reset"}));
}

// ---------------------------------------------------------------- handler checks

struct HandlerCase
{
    // More than a label: the test reads it to script the answer box. A name starting with "number
    // taken" gets an answer, Yes if it ends with "Yes" and otherwise No, so renaming those cases
    // changes what they test.
    const char* name;
    // Applied on top of a complete payment, so whatever the case shows comes from this one change.
    std::function<void(FakeScreen&)> change;
    QStringList messages;
    QStringList done;            // what was done to the screen
    QString savedAs;             // the receipt stored, empty: none
};

TEST(ReceiptSave, HandlerChecksQuestionsAndAdmissionWarnings)
{
    const QStringList savedDone = {"disable total", "change", "number OR001202I", "reset"};
    const std::vector<HandlerCase> cases = {
        {"payor of blanks", [](FakeScreen& s) { s.entry.payor = "   "; },
         {"Please type the payor's name."}, {"disable total", "focus payor"}, ""},
        {"totals differ by 0.01", [](FakeScreen& s) { s.entry.totalPayment = TypedAmount::Of("1349.99"); },
         {"Total Payment should not be greater or lesser than Total Amount Of Charges"}, {"disable total"}, ""},
        {"no mode of payment", [](FakeScreen& s) { s.entry.cashAmount = s.entry.checkAmount = s.entry.cardAmount = TypedAmount::Of(" "); },
         {"Please Input Any Of The Mode Of Payment."}, {"disable total"}, ""},
        {"a card amount alone is a mode",
         [](FakeScreen& s) {
             // With cash and check emptied, the card has to carry the full 1,350.00, or the
             // payment would no longer cover the total.
             s.entry.cashAmount = s.entry.checkAmount = TypedAmount();
             s.entry.cardAmount = TypedAmount::Of("1,350.00");
         },
         {}, savedDone, "OR001201I"},
        {"one line without its slip",
         [](FakeScreen& s) { s.slips.SetRows(2); s.slips.SetTextMatrix(1, SlipCol::Reference, " "); },
         {"Please enter the charge slip to be paid."}, {"disable total", "focus slip"}, ""},
        {"number taken, No",
         [](FakeScreen& s) { s.entry.receiptNumber = "OR001200I"; },
         {"OR001200I was already used by Pedro Reyes\r\nDo you want to proceed to the next OR?"}, {"disable total"}, ""},
        {"number taken, Yes",
         [](FakeScreen& s) { s.entry.receiptNumber = "OR001200I"; },
         {"OR001200I was already used by Pedro Reyes\r\nDo you want to proceed to the next OR?"},
         {"disable total", "number OR001201I", "change", "number OR001202I", "reset"}, "OR001201I"},
        {"in-patient code, out-patient ID",
         [](FakeScreen& s) { s.entry.idNum = "O260001"; },
         {OutpatientAdmissionWarning}, {"disable total"}, ""},
        // The walk-in's "CASH" passes the in-patient code's admission test;
        // each line goes to its own patient's account.
        {"in-patient code, walk-in payor", [](FakeScreen& s) { s.entry.idNum = "CASH"; }, {}, savedDone,
         "OR001201I"},
        {"out-patient code, numeric ID", [](FakeScreen& s) { s.entry.paymentCode = "CA - OUTPATIENT"; },
         {InpatientAdmissionWarning}, {"disable total"}, ""},
        {"a line whose poster is missing",
         [](FakeScreen& s) { s.slips.SetTextMatrix(2, SlipCol::FromCharge, ""); },
         {NotSavedMessage}, {"disable total"}, ""},
        {"a typed line of amount 0 is refused",
         [](FakeScreen& s) { s.slips.SetTextMatrix(2, SlipCol::Mark, ""); payment::SetTyped(s.slips, 2, SlipCol::Amount, "0"); },
         {"Line 2: Amount must not be equal or less than zero."}, {"disable total"}, ""},
        // A package has no poster here: posted, it would fail the save.
        {"a loaded slip of amount 0 is not posted",
         [](FakeScreen& s) {
             // The line drops to zero, so the total has to fall by the 500.00 it was worth, from
             // 1,350.00 to 850.00, in both the charges and the payment; otherwise the totals check
             // would stop the save first.
             s.line(2, {{SlipCol::PackageCode, "PK1"}, {SlipCol::Amount, "0"}, {SlipCol::Net, "0.00"}});
             s.entry.totalAmount = s.entry.totalPayment = TypedAmount::Of("850.00");
             s.entry.cardAmount = TypedAmount();
         },
         {}, savedDone, "OR001201I"},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with OR001200I already taken by C02. Only the "number taken" cases put
        // that number on the screen; the others keep OR001201I.
        SaveWorld world({"INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) "
                         "VALUES ('OR001200I', 10, 'C02', '')"});
        world.screen.completePayment();
        c.change(world.screen);
        MessageBoxScript boxes;
        if (QString(c.name).startsWith("number taken"))
            boxes.answerNext(QString(c.name).endsWith("Yes") ? ui::Answer::Yes : ui::Answer::No);
        world.save();
        // Only entries equal to the whole notice are dropped from this list. The question that
        // starts with the same words goes on to ask about the next OR, so it stays and is
        // compared.
        QStringList shown = boxes.texts();
        // The series announces the taken number it steps over.
        shown.removeAll("OR001200I was already used by Pedro Reyes");
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(world.screen.done, c.done);
        // The seeded OR001200I also matches the pattern, so the filter on C01 is what limits the
        // count to receipts this cashier stored.
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum like 'OR0012%' "
                                       "and UserID = 'C01'"),
                  c.savedAs.isEmpty() ? 0 : 1);
        if (!c.savedAs.isEmpty()) {
            EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = '" + c.savedAs + "'"), 1);
        }
    }
}

TEST(ReceiptSave, MessageIconsAndTitles)
{
    SaveWorld world;
    world.screen.completePayment();
    world.screen.entry.totalPayment = TypedAmount::Of("1");
    MessageBoxScript boxes;
    world.save();
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(boxes.last().title, "Information");

    // Puts the totals back in agreement; otherwise the second save would stop at the totals check
    // again and never reach the admission warning.
    world.screen.entry.totalPayment = world.screen.entry.totalAmount;
    world.screen.entry.idNum = "O260001";
    world.save();
    // The admission warning alone: no "save again" after it.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].icon, ui::Icon::None);
    EXPECT_EQ(boxes.shown()[1].buttons, ui::Buttons::OKOnly);
}

// ---------------------------------------------------------------- series, modes, split

TEST(ReceiptSave, SeparateVatReceiptsPromptThePrinterAndMoveTheVatCounter)
{
    SaveWorld world;
    session::Working().SeparateVATOR = true;
    world.screen.completePayment();
    // The number has to belong to the VAT series and match its counter, 50, just as the option
    // chosen below has to be VAT.
    world.screen.entry.receiptNumber = "OR000050V";
    world.screen.entry.vatChosen = true;
    world.screen.entry.nonVatChosen = false;
    MessageBoxScript boxes;
    ASSERT_EQ(world.save()->outcome, SaveOutcome::Saved);
    EXPECT_EQ(world.screen.done.first(2), QStringList({"disable total", "printer VAT"}));
    // Only the VAT counter moves, from 50 to 51; the ordinary one stays at 1201.
    EXPECT_EQ(world.counters(), "1201/51 memory 1201/51");
    EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = 'OR000050V'"), 1);
}

TEST(ReceiptSave, CashItemModeSurvivesAFailedSave)
{
    SaveWorld world;
    std::vector<LineKind> posted;
    auto record = [&posted](LineKind kind) {
        return [&posted, kind](ReceiptSave& save, int row, const QString& number) {
            posted.push_back(kind);
            StandInPoster(save, row, number);
        };
    };
    world.posters.Register(LineKind::CashAssessment, record(LineKind::CashAssessment));
    world.posters.Register(LineKind::Manual, record(LineKind::Manual));
    world.screen.completePayment();
    world.screen.entry.idNum = "CASH";
    world.screen.slips.SetTextMatrix(1, SlipCol::Mark, "");
    world.screen.slips.SetTextMatrix(2, SlipCol::Mark, "");
    world.screen.cashItemMode = true;
    // The walk-in payor's items make the charges: 1,400.00 less the overall
    // discount.  No slip's items are on the grid.
    world.screen.items.SetRows(1);
    world.screen.items.AddRow();
    // The items come to 1,000.00 - 100.00 + 500.00 = 1,400.00; less the overall discount of 50.00
    // that gives the 1,350.00 paid, so the totals check passes.
    for (const auto& [gross, discount] : {std::pair{"1000.00", "100.00"}, std::pair{"500.00", ""}}) {
        const int r = world.screen.items.AddRow();
        world.screen.items.SetTextMatrix(r, ItemCol::Mark, "*");
        payment::SetTyped(world.screen.items, r, ItemCol::GrossAmount, gross);
        payment::SetTyped(world.screen.items, r, ItemCol::Discount, discount);
    }
    MessageBoxScript boxes;
    {
        // The recorder lives only inside this block, so the fault ends before the second save.
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression("spCash_SaveOR_Master"));
        EXPECT_EQ(world.save()->outcome, SaveOutcome::NotSaved);
    }
    EXPECT_TRUE(world.screen.cashItemMode);
    // Forgets anything the failed attempt posted, so the list below describes the second save
    // alone.
    posted.clear();
    EXPECT_EQ(world.save()->outcome, SaveOutcome::Saved);
    // Had the failed save dropped the mode, the retry would class the lines differently; one cash
    // assessment and one manual line show that it survived. Only the successful save switches it
    // off.
    EXPECT_EQ(posted, std::vector<LineKind>({LineKind::CashAssessment, LineKind::Manual}));
    EXPECT_FALSE(world.screen.cashItemMode);
}

// Gives each test a fresh world with a company payment entered that is too long for one receipt.
// The poster for company lines is registered here because the save needs one for every kind of
// line it posts.
class CompanySplit : public ::testing::Test
{
protected:
    SaveWorld world;
    void SetUp() override
    {
        world.posters.Register(LineKind::CompanyPayment, StandInPoster);
        EnterCompanySplit(world.screen);
    }
};

// Each receipt of the payment spread over three is printed.
TEST_F(CompanySplit, TwentyFiveLinesPrintThreeReceipts)
{
    MessageBoxScript boxes;
    const auto result = world.save();
    ASSERT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    ASSERT_EQ(world.printing.jobs.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        // Jobs and receipt numbers are matched by position, so the receipts must also be printed
        // in the order they were numbered.
        EXPECT_TRUE(world.printing.jobs[n].text.contains(result->receipts[n])) << n;
    }
}

// A number of the series taken by another cashier is stepped over inside the
// transaction, and announced only once it has ended: the notice holds no lock.
TEST_F(CompanySplit, ATakenNumberInsideTheTransactionIsAnnouncedAfterIt)
{
    // Takes the second of the three numbers the split will need. The save uses OR001201I, steps
    // over OR001202I and goes on with OR001203I and OR001204I.
    world.server().exec("INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('OR001202I', 'C02')");
    OtherTerminal other(world.server(), "OR001202I was already used");
    const auto result = world.save();
    ASSERT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
    EXPECT_EQ(result->receipts, QStringList({"OR001201I", "OR001203I", "OR001204I"}));
    EXPECT_EQ(other.texts, QStringList({"OR001202I was already used by Pedro Reyes"}));
    // An empty error alone would also pass if the other terminal had never tried to write, so the
    // row it stores for C02 is counted as well.
    EXPECT_TRUE(other.writeFailed.isEmpty()) << other.writeFailed.toStdString();
    EXPECT_EQ(world.server().count("select * from billing..tbCashReceiptTerminal where TerminalID = 'C02'"), 1);
}

// ---------------------------------------------------------------- pure parts

TEST(ReceiptSave, FindNextReceiptNumberAnnouncesEachTakenNumber)
{
    // Three ordinary numbers in a row are taken, the last by C01, the cashier at work: a number
    // counts as taken whoever used it. The VAT number is seeded for the last part of the test.
    SaveWorld world({"INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('OR001201I', 'C02')",
                     "INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('OR001202I', 'C02')",
                     "INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('OR001203I', 'C01')",
                     "INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('OR000050V', 'C02')"});
    QStringList notices;
    auto notice = [&notices](const QString& m) { notices << m; };
    // Without separate VAT receipts the VAT option is not looked at.
    EXPECT_EQ(FindNextReceiptNumber(true, notice), "OR001204I");
    EXPECT_EQ(notices, QStringList({"OR001201I was already used by Pedro Reyes",
                                    "OR001202I was already used by Pedro Reyes",
                                    "OR001203I was already used by Maria L. Santos"}));
    // The search moves the session's counter to the free number it found, which is why the next
    // call starts at 1204 and has nothing to announce.
    EXPECT_EQ(session::Working().ORNumber, 1204);
    notices.clear();
    EXPECT_EQ(FindNextReceiptNumber(false, notice), "OR001204I");
    EXPECT_TRUE(notices.isEmpty());

    // From here the VAT option counts: the search runs in the other series, finds 50 taken and
    // returns 51, with a notice for that number only.
    session::Working().SeparateVATOR = true;
    EXPECT_EQ(FindNextReceiptNumber(true, notice), "OR000051V");
    EXPECT_EQ(notices, QStringList({"OR000050V was already used by Pedro Reyes"}));
}

} // namespace
