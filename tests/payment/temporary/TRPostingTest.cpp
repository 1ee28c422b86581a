// TR posting as the cashier uses it: the PR's look-up with its refusals and
// the proposal of the next free OR, the posting's statements in order, what
// it leaves stored and printed, every statement failing in turn, a commit
// that takes effect but reports an error, a crash between the database
// files' commits, and the typed OR number.
#include "TRPostingWorld.h"

#include "printing/ReceiptInfo.h"
#include "session/Screens.h"
#include "support/JournalFault.h"
#include "support/LockHolder.h"
#include "support/PostingFaults.h"

#include <QMdiArea>
#include <optional>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>


using namespace trposting;

namespace {

const QString postQuestion = "This will CANCEL the receipt. Do you want to proceed?";

// The statements of the posting's own connection, as sent.
QStringList postingStatements(const testsupport::Recorder& rec)
{
    QStringList texts;
    for (const auto& s : testsupport::postingfaults::postingStatements(rec)) texts << s.sql;
    return texts;
}

TEST(TRPosting, TheLookUpRefusesCompletesAndProposesTheNextFreeNumber)
{
    struct Case
    {
        const char* typed;
        const char* number;   // as the box shows it after the look-up
        const char* message;  // empty: accepted
        const char* title;
    };
    const Case cases[] = {
        {"pr12", "PR12", "Receipt PR12 is not on file.", ""},
        {" 0000016I ", "PR0000016I", "PR0000016I is already cancelled.", "TR Posting"},
        {"PR0000017I", "PR0000017I", "PR0000017I is already posted.", "TR Posting"},
        {"0000015I", "PR0000015I", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        World world;
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        const bool accepted = world.lookUp(c.typed);
        EXPECT_EQ(world.box("txtPRNumber")->text(), c.number);
        EXPECT_EQ(accepted, QString(c.message).isEmpty());
        if (accepted) {
            EXPECT_TRUE(boxes.shown().empty());
            EXPECT_EQ(world.box("txtReceivedFrom")->text(), "REYES, ANA");
            EXPECT_EQ(world.box("txtCutOffDate")->text(), "3/12/2026");
            // OR0000100I is on file, and OR0000101I in the cash screen's
            // spelling: both are skipped without a word.
            EXPECT_EQ(world.box("txtORNumber")->text(), "OR0000102I");
            EXPECT_EQ(session::Working().ORNumber, 102);
            EXPECT_TRUE(world.post()->isEnabled());
            // A walk-in's ID number is no number: the lines are read as an
            // out-patient's.
            EXPECT_EQ(rec.matching(QRegularExpression("spCash_ORDetail")),
                      QStringList({"billing..spCash_ORDetail 'PR0000015I', 'O'"}));
        } else {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().title, QString(c.title).isEmpty() ? boxes.last().title : QString(c.title));
            EXPECT_FALSE(world.post()->isEnabled());
            EXPECT_EQ(world.box("txtORNumber")->text(), "");
        }
    }
}

TEST(TRPosting, TheBoxIsCheckedWhenTheCashierLeavesItAndCloseLeavesWithoutAWord)
{
    World world;
    MessageBoxScript boxes;
    world.dialog.show();
    world.dialog.activateWindow();
    QApplication::setActiveWindow(&world.dialog);
    QLineEdit* pr = world.box("txtPRNumber");
    pr->setFocus();
    QTest::keyClicks(pr, "pr12");
    EXPECT_EQ(pr->text(), "PR12");
    QTest::keyClick(pr, Qt::Key_Return);
    EXPECT_EQ(boxes.texts(), QStringList({"Receipt PR12 is not on file."}));
    QApplication::processEvents();
    EXPECT_TRUE(pr->hasFocus());

    QTest::keyClick(pr, Qt::Key_Escape);
    EXPECT_FALSE(world.dialog.isVisible());
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// The PR's lines reversed and posted again under the OR, the pharmacy
// item's stock card moved first, then the counters and the charge slip, in
// one transaction; the PR is then refused as posted, and the OR prints.
TEST(TRPosting, APostedPRIsReversedPostedUnderTheORCountedAndPrinted)
{
    World world;
    MessageBoxScript boxes;
    ASSERT_TRUE(world.lookUp());
    testsupport::Recorder rec;
    boxes.answerNext(ui::Answer::Yes);
    world.dialog.cmdCancel_Click(0);

    ASSERT_GE(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, postQuestion);
    EXPECT_EQ(boxes.shown()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(boxes.shown()[0].defaultButton, ui::DefaultButton::Second);
    EXPECT_EQ(boxes.shown().size(), 1u) << boxes.texts().join("|").toStdString();

    const QStringList sent = postingStatements(rec);
    const QStringList heads = [&] {
        QStringList h;
        for (const QString& s : sent) h << s.section(' ', 0, 0);
        return h;
    }();
    // The PR's lines are read inside the transaction: what it holds then is
    // what is posted.
    EXPECT_EQ(heads, QStringList({"BEGIN", "select", "billing..spCash_RefuseNothingLeft", "billing..spCash_ORDetail",
                                  "INVENTORY..Drug_AppendStockCard",
                                  "INVENTORY..Drug_AppendStockCard", "billing..spCash_CancelORDetail_Slip",
                                  "billing..spCash_PostTR_Slip", "billing..spCash_CancelORDetail_Slip",
                                  "billing..spCash_PostTR_Slip", "billing..spCash_UpdateReceipt3",
                                  "Billing..spCash_SaveChargeSlipPRtoOR", "Billing..spCash_LedgerCheck",
                                  "Billing..spCash_LedgerCheck", "COMMIT"}));
    ASSERT_EQ(sent.size(), 15);
    EXPECT_EQ(sent[2], "billing..spCash_RefuseNothingLeft 'PR0000015I', 'post'");
    EXPECT_EQ(sent[3], "billing..spCash_ORDetail 'PR0000015I', 'O'");
    EXPECT_TRUE(sent[4].contains("'PR0000015I','-2','0','-90'")) << sent[4].toStdString();
    EXPECT_TRUE(sent[5].contains("'OR0000102I','2','0','90'")) << sent[5].toStdString();
    // The second line: its apostrophe doubled, no line date so the server's.
    EXPECT_EQ(sent[8], "billing..spCash_CancelORDetail_Slip 'LB', 'PR0000015I', 'PR0000015I', '', '-250', '', "
                       "'CR', '', 'CASH', '', '', '3/12/2026 9:00:00 AM', 'O''NEIL TEST','LB001','LB','CS-LB-02'");
    EXPECT_TRUE(sent[9].startsWith("billing..spCash_PostTR_Slip 'LB', 'OR0000102I', 'PR0000015I', '', '250', "));
    EXPECT_TRUE(sent[10].contains("'103'")) << sent[10].toStdString();
    EXPECT_EQ(sent[11], "Billing..spCash_SaveChargeSlipPRtoOR 'PR0000015I', 'OR0000102I', 'C01'");

    EXPECT_EQ(stored(world.server()), storedWhole);
    EXPECT_EQ(session::Working().ORNumber, 103);
    EXPECT_EQ(world.dialog.result(), QDialog::Accepted);
    // The OR is read back as any receipt: header, lines, printout.
    printing::ORInfo info;
    info.Load("OR0000102I");
    EXPECT_EQ(info.PaymentFrom, "REYES, ANA");
    EXPECT_EQ(info.CashAmount, 340);
    ASSERT_EQ(world.printing.jobs.size(), 1u);

    World again;
    MessageBoxScript more;
    session::Working().DBConnection = world.server().connect();
    again.box("txtPRNumber")->setText("PR0000015I");
    EXPECT_FALSE(again.dialog.ValidatePRNumber());
    EXPECT_EQ(more.texts(), QStringList({"PR0000015I is already posted."}));
}

// Every statement of the posting fails in turn, outright and by a message
// the server leaves on it, and every one takes effect and then fails:
// nothing is stored, the counter stays, the cashier is told, and the
// dialog stays open with its button enabled to post again.
TEST(TRPosting, EachStatementFailingLeavesNothingAndTheDialogUsable)
{
    namespace pf = testsupport::postingfaults;
    std::vector<pf::Sent> sent;
    {
        World world;
        MessageBoxScript boxes;
        ASSERT_TRUE(world.lookUp());
        testsupport::Recorder rec;
        world.dialog.PostTemporaryReceipt(0);
        sent = pf::postingStatements(rec);
        ASSERT_EQ(sent.size(), 15u);  // the books asked of the PR and the OR
    }
    for (const auto& [statement, fault] : pf::faultsOf(sent)) {
        SCOPED_TRACE(pf::describe(statement, fault));
        World world;
        MessageBoxScript boxes;
        ASSERT_TRUE(world.lookUp());
        testsupport::Recorder rec;
        pf::inject(rec, statement, fault);
        world.dialog.PostTemporaryReceipt(0);
        EXPECT_EQ(stored(world.server()), storedNothing);
        EXPECT_EQ(session::Working().ORNumber, 102);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.last().text.startsWith("Posting of PR0000015I was not successful and nothing was stored."))
            << boxes.last().text.toStdString();
        EXPECT_TRUE(world.post()->isEnabled());
        EXPECT_NE(world.dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(world.printing.jobs.empty());
    }
}

// The commit takes effect and then reports an error, through the recorder
// and for real (the super-journal deleted, then an I/O error): the PR is
// read back posted, the cashier is told nothing failed, and it is posted
// once.
TEST(TRPosting, ACommitThatTakesEffectButFailsIsFoundPostedOnce)
{
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "I/O error" : "recorder");
        World world;
        MessageBoxScript boxes;
        ASSERT_TRUE(world.lookUp());
        testsupport::Recorder rec;
        std::unique_ptr<testsupport::JournalFault> io;
        if (real) io = std::make_unique<testsupport::JournalFault>(1, testsupport::JournalFault::Mode::FailAfterDeleting);
        else rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        world.dialog.PostTemporaryReceipt(0);
        io.reset();
        EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(stored(world.server()), storedWhole);
        EXPECT_EQ(session::Working().ORNumber, 103);
        EXPECT_EQ(world.dialog.result(), QDialog::Accepted);
    }
}

// Another terminal's lock met as the posting empties the print buffer, as
// it prints and as it commits: waited for, posted and printed once, nothing
// shown.
TEST(TRPosting, AnotherTerminalsLocksAreWaitedFor)
{
    for (const testsupport::LockMet& lock : testsupport::LocksASaveMeets()) {
        SCOPED_TRACE(lock.name);
        World world;
        MessageBoxScript boxes;
        ASSERT_TRUE(world.lookUp());
        testsupport::Recorder rec;
        testsupport::MeetsLock other(rec, world.server().folder(), lock);
        world.dialog.PostTemporaryReceipt(0);
        EXPECT_EQ(other.taken(), 1);
        EXPECT_EQ(other.waits, QStringList({"waiting", "done"}));
        EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(stored(world.server()), storedWhole);
        EXPECT_EQ(world.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(world.printing.jobs.size(), 1u);
    }
}

// The commit reports an error and the server cannot be asked whether it
// took effect: the cashier is told it is not known, and posting again is
// refused by the server rather than posted twice.
TEST(TRPosting, ACommitInDoubtIsToldSoAndNeverPostedTwice)
{
    World world;
    MessageBoxScript boxes;
    ASSERT_TRUE(world.lookUp());
    {
        testsupport::Recorder rec;
        rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        rec.failMatching(QRegularExpression("^select Status, AppliedOR "));
        world.dialog.PostTemporaryReceipt(0);
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "The server cannot be reached, so it is not known whether PR0000015I was posted. "
                                 "Please look it up once the server can be reached, before trying again.");
    EXPECT_EQ(stored(world.server()), storedWhole);
    EXPECT_TRUE(world.post()->isEnabled());
    // The counter moved in the file with the commit, not in memory: the next
    // number is proposed from the file.
    EXPECT_EQ(session::Working().ORNumber, 102);
    EXPECT_EQ(world.dialog.FindNextReceiptNumber(), "OR0000103I");
    EXPECT_EQ(session::Working().ORNumber, 103);

    // Clicking again: the server refuses, and the PR is told posted.
    world.dialog.PostTemporaryReceipt(0);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.last().text, "PR0000015I is already posted.");
    EXPECT_EQ(stored(world.server()), storedWhole);
}

// A child process posts and dies at the nth journal deletion of the commit:
// the posting is in every file it writes or in none.
TEST(TRPosting, ACrashBetweenTheFilesCommitsKeepsAllOrNothing)
{
    std::optional<World> world;
    const QStringList outcomes = testsupport::postingfaults::CrashOutcomes(
        [&] {
            world.reset();
            world.emplace();
            MessageBoxScript boxes;
            EXPECT_TRUE(world->lookUp());
        },
        [&] {
            MessageBoxScript boxes;
            world->dialog.PostTemporaryReceipt(0);
        },
        [&] {
            const QString now = stored(world->server());
            return now == storedWhole ? QString("whole") : now == storedNothing ? QString("none") : now;
        });
    // Before the commit point nothing is kept, after it everything.
    ASSERT_GE(outcomes.size(), 3) << outcomes.join(" | ").toStdString();
    EXPECT_EQ(outcomes.first(), "none");
    EXPECT_EQ(outcomes.last(), "completed:whole");
    for (const QString& outcome : outcomes) EXPECT_TRUE(outcome.endsWith("whole") || outcome == "none") << outcome.toStdString();
}

// A typed OR number must be of the series and free in either spelling of
// its counter, when the box is left and again inside the posting; the
// counter stored is past the higher of the typed and the proposed one.
TEST(TRPosting, ATypedORNumberIsCheckedTwiceAndTheCounterPassesIt)
{
    struct Case
    {
        const char* typed;
        const char* refusal;
    };
    const Case cases[] = {
        {"OR0000101I", "OR0000101I was already used."},
        {"OR000100I", "OR000100I was already used."},
        {"OR0000150", "OR0000150 is not a valid official receipt number."},
        {"XX0000150I", "XX0000150I is not a valid official receipt number."},
        {"OR00001'0I", "OR00001'0I is not a valid official receipt number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        World world;
        MessageBoxScript boxes;
        ASSERT_TRUE(world.lookUp());
        world.box("txtORNumber")->setText(c.typed);
        world.dialog.cmdCancel_Click(0);
        EXPECT_EQ(boxes.texts(), QStringList({c.refusal}));
        EXPECT_EQ(stored(world.server()), storedNothing);
    }
    {
        SCOPED_TRACE("a higher number typed");
        World world;
        MessageBoxScript boxes;
        ASSERT_TRUE(world.lookUp());
        world.box("txtORNumber")->setText("OR0000150I");
        boxes.answerNext(ui::Answer::Yes);
        world.dialog.cmdCancel_Click(0);
        EXPECT_EQ(boxes.texts(), QStringList({postQuestion}));
        EXPECT_TRUE(stored(world.server(), "OR0000150I").endsWith("counter 151"));
        EXPECT_EQ(session::Working().ORNumber, 151);
    }
    {
        SCOPED_TRACE("taken by another terminal after the check");
        World world;
        MessageBoxScript boxes;
        ASSERT_TRUE(world.lookUp());
        world.server().exec("INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) "
                            "VALUES ('OR000102I', 1, 'C02', '')");
        world.dialog.PostTemporaryReceipt(0);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.last().text.contains("OR0000102I was already used.")) << boxes.last().text.toStdString();
        EXPECT_EQ(stored(world.server()), storedNothing);
        EXPECT_EQ(session::Working().ORNumber, 102);
    }
}

TEST(TRPosting, APrintingFailureAfterTheCommitSaysPostedButNotPrinted)
{
    World world;
    MessageBoxScript boxes;
    ASSERT_TRUE(world.lookUp());
    session::Working().ReportPath = world.printing.pdfs.path() + "/no-such-folder";
    world.dialog.PostTemporaryReceipt(0);
    EXPECT_EQ(stored(world.server()), storedWhole);
    EXPECT_EQ(boxes.texts(), QStringList({"PR0000015I was posted as OR0000102I but the receipt could not be printed. "
                                          "Please reprint it with Receipt Reprinting; do not post it again."}));
    EXPECT_EQ(world.dialog.result(), QDialog::Accepted);
}

} // namespace

namespace {

// The demo hospital's open temporary receipt is posted as the next OR of
// the demo terminal, found by the receipt inquiry with its lines, and the
// cash-transaction screen comes up.
TEST(TRPosting, TheDemoTemporaryReceiptIsPostedAndTheCashScreenShown)
{
    printingtest::PrintingWorld printing({}, true);
    session::WorkingValues& w = session::Working();
    w.DBConnection = w.CurrentUser->SQLConnection();
    w.ORNumber = 1201;
    w.ORSuffix = "I";
    w.DirectPrint = true;
    w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
    w.ServerDate = "03/12/2026 09:00:00";
    QMdiArea area;
    session::Screens::setArea(&area);
    session::Screens::registerFactory("frmDataEntry", [] {
        auto* screen = new QWidget;
        screen->setWindowTitle("OR Data Entry");
        return screen;
    });
    MessageBoxScript boxes;
    {
        payment::temporary::frmTRPosting dialog;
        dialog.findChild<QLineEdit*>("txtPRNumber")->setText("PR0000293I");
        ASSERT_TRUE(dialog.ValidatePRNumber());
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtORNumber")->text(), "OR0001201I");
        dialog.PostTemporaryReceipt(0);
        EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(session::Screens::isShown("frmDataEntry"));
    db::Recordset lines = w.DBConnection->OpenRecordset("BILLING..spCash_InquiryDetail 'OR0001201I'");
    EXPECT_EQ(lines.RecordCount(), 2);
    EXPECT_EQ(printing.server.count("select * from billing..tbCashORMaster where RefNum = 'PR0000293I' and "
                                    "Status = 'P' and AppliedOR = 'OR0001201I'"),
              1);
    EXPECT_EQ(printing.jobs.size(), 1u);
    session::Screens::setArea(nullptr);
}

} // namespace
