// Ways of taking money back combined on one receipt, each through the
// program's own saves and windows on the demo hospital: nothing is given
// back twice or beyond what a receipt, line or item still holds, whatever
// window gave some of it back before (a refund then a line adjustment, two
// refund windows, a second window left open while the first posts), what is
// given back is open again, an applied temporary receipt is closed to
// reversals, and a package sold below its items gives each item back at its
// share, every department ending at 0.
#include "session/WorkingValues.h"
#include "../reports/DayOfReceipts.h"

#include "../corrections/RefundWindow.h"
#include "../creditmemo/CreditMemoWorld.h"

#include "controls/TextGrid.h"
#include "corrections/frmORDetailedCancellation.h"
#include "payment/TemporaryReceipts.h"
#include "platform/text/Format.h"
#include "services/PrintQString.h"

#include <QTreeWidget>
#include <map>

using namespace reportstest;

namespace {

const QString Refunded = "Refund has been posted and receipt has been updated.";

class StillHeld : public ::testing::Test
{
protected:
    std::unique_ptr<DayOfReceipts> day;
    MessageBoxScript boxes;

    void SetUp() override
    {
        session::Working().CurrentUserRights = "AS";
        day = std::make_unique<DayOfReceipts>();
        day->logIn(Santos);
    }
    void TearDown() override { day.reset(); }

    QString cash(const std::function<void(savetest::FakeScreen&)>& enter)
    {
        day->cashReceipt(enter);
        return day->saved.value(day->saved.size() - 1);
    }
    QString assessmentPaid(const QString& number)
    {
        return cash([number](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, number); });
    }

    QString read(const QString& sql) const { return day->read(sql); }
    // The receipt's amount and the sum of its lines.
    QString amounts(const QString& receipt) const
    {
        return read("select m.Amount, (select round(sum(NetAmount), 2) from billing..tbCashChargeSlips l "
                    "where l.RefNum = m.RefNum) from billing..tbCashORMaster m where m.RefNum = '" + receipt + "'");
    }
    QString items(const QString& assessment) const
    {
        return read("select ItemID, Status from billing..tbCashAssessment where RefNum = '" + assessment
                    + "' order by LineID");
    }

    // A refund of the receipt's items picked by item code (each from the
    // list as the window offers it), as the cashier posts it.
    QStringList refund(const QString& receipt, const QStringList& itemCodes, QStringList* offered = nullptr)
    {
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        EXPECT_TRUE(window.lookUp(receipt)) << told.texts().join(" | ").toStdString();
        for (int i = 0; i < itemCodes.size(); ++i) window.pickHolding(i + 1, itemCodes[i], i == 0 ? offered : nullptr);
        window.save();
        return told.texts();
    }
    // The receipt's items as the refund window's list offers them: code,
    // amount, discount, net.
    QString offered(const QString& receipt) const
    {
        return columns("billing..spCash_SearchReceiptDetails '0','" + receipt + "','0'",
                       {"Item Code", "Amount", "Discount", "Net Amount"});
    }
    // Rows of a procedure's answer, the columns named, each row "a|b|c".
    QString columns(const QString& call, const QStringList& names) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(call);
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (const QString& name : names) cells << rs.Fields(name).Text();
            rows << cells.join('|');
        }
        return rows.join(' ');
    }

    // The line adjustment window on the receipt: what it lists (description
    // and amount), and, when `tag` is given, the line holding it adjusted.
    // A credit memo line of the receipt's item posted by its procedure, as
    // the memo window sends it: revenue, patient, item, slip, cashier and
    // shift as given, the net amount returned.  The server's refusal, empty
    // when the line was stored.
    struct MemoItem
    {
        QString revenue, idNum, item, slip, cashier, shift;
    };
    QString memoLine(const QString& receipt, const QString& number, const MemoItem& m, const QString& net)
    {
        try {
            day->server.connect()->Execute("Billing..spCash_ProcessCMAdvise '" + m.revenue + "', '" + number + "', '"
                                           + m.idNum + "', '', '" + net + "', '" + m.cashier
                                           + "', '', '', '', '', '', '03/12/2026', 'O', '" + m.item + "','','" + m.slip
                                           + "', '', '', 0, '','','', 1, '03/12/2026', '" + m.shift + "', '" + receipt
                                           + "', '" + m.cashier + "', '" + m.shift + "'");
            return QString();
        } catch (const std::exception& e) {
            return QString(e.what()).section("Embedded SQL Server: ", 1);
        }
    }

    // A walk-in's manual OR of emergency-room fees of one item (ER001), each
    // on its slip with its name and amount, in cash.
    struct Fee
    {
        const char* slip;
        const char* name;
        const char* amount;
    };
    static void twoFees(manualsave::FakeManualScreen& s, const std::vector<Fee>& fees)
    {
        s.entry.payor = "ELSA GO";
        s.entry.paymentCode = "CA - CASH TRANS/OPD";
        s.entry.idNum = "CASH";
        double total = 0;
        int row = 0;
        for (const Fee& f : fees) {
            s.line(++row, {{SlipCol::Reference, f.slip}, {SlipCol::Code, "er"}, {SlipCol::Description, f.name},
                           {SlipCol::Net, f.amount}, {SlipCol::Amount, f.amount}, {SlipCol::AccountCode, "4-01-100"},
                           {SlipCol::ItemID, "ER001"}, {SlipCol::DrCr, "D"}, {SlipCol::Group, "ER"},
                           {SlipCol::SourceID, "ER"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}});
            total += QString(f.amount).toDouble();
        }
        DayOfReceipts::pay(s.entry, text::Format(total, "0.00"), DayOfReceipts::Tender::Cash);
    }

    QStringList adjust(const QString& receipt, const QString& tag, QStringList* listed = nullptr)
    {
        if (tag.isEmpty()) return AdjustLines(receipt, {}, listed);
        return AdjustLines(receipt, [&](const QTreeWidgetItem& row) { return row.text(3) == tag; }, listed);
    }
};

// A refund of one exam, then the whole assessment line
// adjusted: the adjustment lists and gives back only the 250.00 left, and
// the other exam is open again; the other way round, the refund window has
// nothing left to offer.
TEST_F(StillHeld, ARefundThenALineAdjustmentGiveBackWhatTheReceiptHeldOnce)
{
    const QString exams = assessmentPaid("AS000101");
    ASSERT_EQ(amounts(exams), "370|370");
    ASSERT_EQ(refund(exams, {"LB002"}), QStringList({Refunded}));
    EXPECT_EQ(items("AS000101"), "LB001|P LB002|");

    QStringList listed;
    EXPECT_EQ(adjust(exams, QString(), &listed), QStringList());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].endsWith("|250")) << listed[0].toStdString();
    const QString line = listed[0].section('|', 0, 0);
    EXPECT_EQ(adjust(exams, line), QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    EXPECT_EQ(amounts(exams), "0|0");
    EXPECT_EQ(items("AS000101"), "LB001| LB002|");
    EXPECT_EQ(offered(exams), "");

    // The other order, on a second receipt of the same exams.
    const QString again = assessmentPaid("AS000101");
    EXPECT_EQ(adjust(again, line), QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    EXPECT_EQ(items("AS000101"), "LB001| LB002|");
    EXPECT_EQ(offered(again), "");
    EXPECT_EQ(amounts(again), "0|0");
}

// The line adjustment's own bound, inside its transaction: an amount beyond
// what the line holds (a window listing it before the refund) is refused,
// says what is left and stores nothing.
TEST_F(StillHeld, ALineAdjustmentBeyondWhatTheLineHoldsIsRefusedAndSaysWhatIsLeft)
{
    const QString exams = assessmentPaid("AS000101");
    ASSERT_EQ(refund(exams, {"LB002"}), QStringList({Refunded}));
    const QString line = read("select LineID from billing..tbCashChargeSlips where RefNum = '" + exams
                              + "' and TransactionType <> 'REFUND'");
    const QString before = read("select count(*) from billing..tbCashChargeSlips");
    db::ConnectionPtr terminal = day->server.connect();
    try {
        terminal->Execute("billing..sp_Cash_CancelORDetail_Detailed '', '" + exams + "', 'O260001', '', '-370', '1001', "
                          "'', '', '', '', '', '03/12/2026', '', '', '','','', '1', 'AS000101', '" + line + "', '', '', NULL");
        ADD_FAILURE() << "not refused";
    } catch (const std::exception& e) {
        // Named as the adjustment window lists the line: its description.
        const QString shown = read("select Particulars from billing..tbCashChargeSlips where LineID = " + line);
        EXPECT_TRUE(QString(e.what()).contains("Only 250.00 of " + shown + " of " + exams + " is left to give back."))
            << e.what();
    }
    EXPECT_EQ(read("select count(*) from billing..tbCashChargeSlips"), before);
    EXPECT_EQ(amounts(exams), "250|250");
    EXPECT_EQ(items("AS000101"), "LB001|P LB002|");
}

// A company's lump sum whose doctor's fee was refunded offers the
// fee no more, and the server refuses it named again; the hospital bill is
// still offered and refunded once.
TEST_F(StillHeld, ALineRefundedOnceIsNeitherOfferedNorRefundedAgain)
{
    day->logIn(Cruz);
    const QString lump = cash(DayOfReceipts::companyWithDoctorsFee);
    ASSERT_EQ(amounts(lump), "1300|1300");
    ASSERT_EQ(refund(lump, {"DR015"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(lump), "1000|1000");
    EXPECT_EQ(offered(lump), "ROOM|1000|0|1000");
    const QString fee = read("select LineID from billing..tbCashChargeSlips where RefNum = '" + lump
                             + "' and ItemID = 'DR015' and TransactionType <> 'REFUND'");
    db::ConnectionPtr terminal = day->server.connect();
    terminal->BeginTrans();
    try {
        terminal->Execute("BILLING..spCash_RevokePaidItem 'L" + fee + "','" + lump + "'");
        ADD_FAILURE() << "not refused";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString(e.what()).contains("Nothing of DR015 PROFESSIONAL FEE of " + lump + " is left to give back."))
            << e.what();
    }
    terminal->RollbackTrans();
    ASSERT_EQ(refund(lump, {"ROOM"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(lump), "0|0");
    EXPECT_EQ(read("select count(*), sum(Amount) from billing..tbCashRefunds where RefNum = '" + lump + "'"), "2|1300");
}

// Two windows (or terminals) hold the same item in their grids, or the same
// line: the first to post gives it back, the second is refused and stores
// nothing; a refund window whose exam a line adjustment gave back meanwhile
// is refused too.
TEST_F(StillHeld, TwoWindowsGivingBackTheSameItemGiveItBackOnce)
{
    const QString exams = assessmentPaid("AS000101");
    {
        MessageBoxScript told;
        correctionstest::RefundWindow first, second;
        ASSERT_TRUE(first.lookUp(exams));
        ASSERT_TRUE(second.lookUp(exams));
        first.pickHolding(1, "LB002");
        second.pickHolding(1, "LB002");
        second.save();
        first.save();
        // Told what is left, named as the grid shows it, without an
        // invitation to try again; the window shows what is still held.
        EXPECT_EQ(told.texts(),
                  QStringList({Refunded, "Nothing of LB002 URINALYSIS of " + exams + " is left to give back."}));
        EXPECT_TRUE(first.dialog.isVisible());
        EXPECT_EQ(first.cell(1, 1), "");
        EXPECT_EQ(first.box("txtRefund")->text(), text::FormatNumber(0.0));
        EXPECT_EQ(first.box("txtAmount")->text(), text::FormatNumber(250.0));
        EXPECT_FALSE(first.button("cmdSave")->isEnabled());
    }
    EXPECT_EQ(amounts(exams), "250|250");
    EXPECT_EQ(read("select count(*), sum(Amount) from billing..tbCashRefunds where RefNum = '" + exams + "'"), "1|120");

    // A refund window holding the other exam while the line is adjusted.
    MessageBoxScript told;
    correctionstest::RefundWindow late;
    ASSERT_TRUE(late.lookUp(exams));
    late.pickHolding(1, "LB001");
    QStringList listed;
    adjust(exams, QString(), &listed);
    ASSERT_EQ(listed.size(), 1);
    adjust(exams, listed[0].section('|', 0, 0));
    late.save();
    ASSERT_FALSE(told.texts().isEmpty());
    EXPECT_TRUE(told.texts().last().contains("left to give back.")) << told.texts().join(" | ").toStdString();
    EXPECT_EQ(amounts(exams), "0|0");
    // One refund and the adjustment's handback of what was left.
    EXPECT_EQ(read("select Kind, Amount from billing..tbCashRefunds where RefNum = '" + exams + "' order by RefundID"),
              "R|120 A|250");
}

// Refusals are final: the line adjustment window lists the assessment's
// line, its other exam is refunded meanwhile; the adjustment is told what
// is left of the line, named as the window lists it, without an invitation
// to try again, and lists what is still held: nothing.
TEST_F(StillHeld, ARefusedLineAdjustmentSaysWhatIsLeftOfTheLineAndListsWhatIsStillHeld)
{
    const QString exams = assessmentPaid("AS000101");
    ASSERT_EQ(refund(exams, {"LB002"}), QStringList({Refunded}));
    corrections::frmORDetailedCancellation window;
    window.show();
    MessageBoxScript told;
    auto* box = window.findChild<QLineEdit*>("txtORNumber");
    QTest::keyClicks(box, exams);
    ASSERT_TRUE(window.ValidateORNumber()) << told.texts().join(" | ").toStdString();
    auto* list = window.findChild<QTreeWidget*>("grdDetails");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* line = list->topLevelItem(0);
    const QString shown = (line->text(2) + " " + line->text(3)).trimmed();
    line->setCheckState(0, Qt::Checked);
    ASSERT_EQ(refund(exams, {"LB001"}), QStringList({Refunded}));
    told.answerNext(ui::Answer::OK);
    window.cmdCancel_Click(1);
    EXPECT_EQ(told.texts(), QStringList({"Are you sure you want to adjust these item(s)?",
                                         "Nothing of " + shown + " of " + exams + " is left to give back."}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(amounts(exams), "0|0");
}

// The credit memo window: the fee picked into its grid is refunded meanwhile;
// processing it is refused before a memo number is taken, and the row the
// receipt no longer holds leaves the grid.
TEST_F(StillHeld, ACreditMemoRefusedBeforeItsNumberTakesNone)
{
    day->logIn(Cruz);
    const QString lump = cash(DayOfReceipts::companyWithDoctorsFee);
    const QString counter = read("select CMNumber from billing..tbAssessmentNum");
    creditmemotest::Screen s;
    s.lookUp(lump);
    ASSERT_TRUE(s.pickPosted(creditmemotest::answerPicker("DR015")));
    ASSERT_EQ(s.grid()->GetText(1, creditmemo::col::ItemID), "DR015");
    s.box("txtCollectorID")->setText("2001");
    QTest::keyClick(s.box("txtCollectorID"), Qt::Key_Return);
    s.shifts()->setCurrentIndex(0);
    ASSERT_EQ(refund(lump, {"DR015"}), QStringList({Refunded}));

    MessageBoxScript told;
    told.answerNext(ui::Answer::Yes);
    QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
    EXPECT_EQ(told.texts(), QStringList({"Are you sure you want to process the Credit Memo Advise?",
                                         "Nothing of DR015 PROFESSIONAL FEE of " + lump + " is left to give back."}));
    EXPECT_EQ(read("select CMNumber from billing..tbAssessmentNum"), counter);
    EXPECT_EQ(read("select count(*) from billing..tbCashCreditMemo where RefNum = '" + lump + "'"), "0");
    EXPECT_EQ(s.grid()->GetText(1, creditmemo::col::OR), "");
    EXPECT_TRUE(s.dialog.isVisible());
}

// A temporary receipt applied to an official receipt is closed
// to the refund (which names that receipt), to the line adjustment and to
// the server's own checks; one that had a refund before is applied at what
// it still holds, and its application reverses only that.
TEST_F(StillHeld, AnAppliedTemporaryReceiptIsClosedToReversalsAndAppliedAtWhatItHolds)
{
    const QString pr = day->temporaryReceipt(DayOfReceipts::twoDeposits);
    ASSERT_TRUE(pr.startsWith("PR"));
    ASSERT_EQ(amounts(pr), "370|370");
    QStringList list;
    ASSERT_EQ(refund(pr, {"PY2"}, &list), QStringList({Refunded})) << list.join(" ; ").toStdString();
    ASSERT_EQ(amounts(pr), "250|250");

    // Typed into the TR # box: listed at what it holds.
    controls::TextGrid grid;
    payment::TemporaryReceipts trs(grid, "OR Data Entry");
    trs.Clear();
    const controls::TextGrid noLines;
    const auto added = trs.Add(pr, *day->server.connect(), QString(), noLines);
    ASSERT_EQ(added.outcome, payment::TemporaryReceipts::Outcome::Added);
    EXPECT_EQ(grid.TextMatrix(0, 1), "250");

    // Applied to an official receipt as its save applies it.
    day->server.connect()->Execute("billing..spCash_CancelPR '" + pr + "', '1001', 'OR009999I'");
    EXPECT_EQ(amounts(pr), "250|0");
    EXPECT_EQ(offered(pr), "");

    // Closed: the refund window names the receipt it went to, the line
    // adjustment calls it cancelled, and the server refuses both postings.
    {
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        EXPECT_FALSE(window.lookUp(pr));
        EXPECT_EQ(told.texts(), QStringList({pr + " is already applied to OR009999I."}));
    }
    EXPECT_EQ(adjust(pr, QString()), QStringList({pr + " is already cancelled."}));
    db::ConnectionPtr terminal = day->server.connect();
    for (const QString& call : {"BILLING..spCash_RevokePaidItem '','" + pr + "'",
                                "BILLING..spCash_DeductORMaster '" + pr + "','10.00'"}) {
        try {
            terminal->Execute(call);
            ADD_FAILURE() << call.toStdString();
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString(e.what()).contains(pr + " is already")) << e.what();
        }
    }
    EXPECT_EQ(amounts(pr), "250|0");
}

// A temporary receipt of 370.00 in two lines, 120.00 of it refunded, then
// posted as an official receipt in TR posting: the OR holds the 250.00 left
// and carries the refund as its handback, so the day's reports show it
// received in cash and 120.00 handed back, its lines and its total agree,
// and a later line adjustment gives back the 250.00 and no more.
TEST_F(StillHeld, ATemporaryReceiptRefundedInPartIsPostedHoldingWhatIsLeft)
{
    const QString pr = day->temporaryReceipt(DayOfReceipts::twoDeposits);
    ASSERT_EQ(refund(pr, {"PY2"}), QStringList({Refunded}));
    ASSERT_NO_FATAL_FAILURE(day->postTemporaryReceipt(pr));
    const QString official = day->posted.last();

    EXPECT_EQ(amounts(official), "250|250");
    EXPECT_EQ(read("select Kind, Amount from billing..tbCashRefunds where RefNum in ('" + pr + "', '" + official
                   + "') order by RefundID"),
              "R|120");
    EXPECT_EQ(read("select count(*) from billing..tbCashRefunds where RefNum = '" + official + "'"), "1");
    // The day as the reports read it: received 370.00 in cash, 120.00 handed
    // back; the lines the same.
    EXPECT_EQ(read("select sum(Cash), sum(Total), sum(Receipts) from billing..vwReportReceipts where RefNum = '"
                   + official + "'"),
              "250|250|1");
    EXPECT_EQ(columns("billing..spReport_DailyReceipts '03/12/2026', '', '', '', '', ''", {"RefNum", "Cash", "Total"})
                  .split(' ')
                  .filter(official)
                  .join(' '),
              official + "|370|370 " + official + "|-120|-120");
    double lines = 0;
    for (db::Recordset rs = day->server.connect()->OpenRecordset("billing..spReport_DailyReceiptLines '03/12/2026', '', ''");
         !rs.Eof(); rs.MoveNext())
        if (rs.Fields("RefNum").Text() == official) lines += rs.Fields("Amount").Number();
    EXPECT_EQ(text::Format(lines, "0.00"), "250.00");

    QStringList listed;
    EXPECT_EQ(adjust(official, QString(), &listed), QStringList());
    EXPECT_EQ(listed, QStringList({"DEPOSIT|250"}));
    EXPECT_EQ(adjust(official, "DEPOSIT"), QStringList({"Are you sure you want to adjust these item(s)?",
                                                       "OR has been Adjusted."}));
    EXPECT_EQ(amounts(official), "0|0");
    EXPECT_EQ(read("select sum(Amount) from billing..tbCashRefunds where RefNum = '" + official + "'"), "370");
    listed.clear();
    adjust(official, QString(), &listed);
    EXPECT_EQ(listed, QStringList());
}

// The same temporary receipt posted from a detail that lists only what it
// still holds (its 250.00 line, not the refunded line nor its refund): the
// OR still takes the refund over as its handback, beside a line of what it
// gave back, so it holds 250.00 and stands received as 370.00.
TEST_F(StillHeld, ATemporaryReceiptListedAtWhatItHoldsIsPostedHoldingWhatIsLeft)
{
    const QString pr = day->temporaryReceipt(DayOfReceipts::twoDeposits);
    ASSERT_EQ(refund(pr, {"PY2"}), QStringList({Refunded}));
    const QString official = "OR0009001I";
    db::ConnectionPtr posting = day->server.connect();
    posting->BeginTrans();
    posting->Execute("billing..spCash_CancelORDetail_Slip 'DE', '" + pr + "', '" + pr + "', '', '-250', '', '', '', "
                     "'2600123', '', '', '3/12/2026', 'DEPOSIT','','','PY'");
    posting->Execute("billing..spCash_PostTR_Slip 'DE', '" + official + "', '" + pr + "', '', '250', '', '', '', "
                     "'2600123', '', '', '3/12/2026', 'DEPOSIT','','','PY'");
    posting->Execute("Billing..spCash_SaveChargeSlipPRtoOR '" + pr + "', '" + official + "', '1001'");
    posting->CommitTrans();

    EXPECT_EQ(amounts(official), "250|250");
    EXPECT_EQ(read("select RefNum, Kind, Amount from billing..tbCashRefunds where RefNum in ('" + pr + "', '" + official
                   + "')"),
              official + "|R|120");
    EXPECT_EQ(read("select sum(Cash), sum(Total), sum(ShownTotal) from billing..vwReportReceipts where RefNum = '"
                   + official + "' and Receipts = 1"),
              "370|370|370");
    QStringList listed;
    adjust(official, QString(), &listed);
    EXPECT_EQ(listed, QStringList({"DEPOSIT|250"}));
}

// TR posting looked a temporary receipt of 250.00 and 120.00 up; before it
// posts, a refund window gives the 120.00 back.  The posting posts what the
// PR holds as it posts: the OR's header and lines agree at 250.00, and the
// 120.00 is not there to be given back a second time.  With both lines
// given back meanwhile, the posting is refused and stores nothing.
TEST_F(StillHeld, TRPostingPostsWhatThePRHoldsWhenItPostsNotWhatItListed)
{
    for (const QStringList& meanwhile : {QStringList{"PY2"}, QStringList{"PY", "PY2"}}) {
        SCOPED_TRACE(meanwhile.join(' ').toStdString());
        const QString pr = day->temporaryReceipt(DayOfReceipts::twoDeposits);
        payment::temporary::frmTRPosting window;
        window.findChild<QLineEdit*>("txtPRNumber")->setText(pr);
        ASSERT_TRUE(window.ValidatePRNumber());
        const QString official = window.findChild<QLineEdit*>("txtORNumber")->text();
        const double counter = session::Working().ORNumber;

        for (const QString& item : meanwhile) ASSERT_EQ(refund(pr, {item}), QStringList({Refunded}));

        MessageBoxScript told;
        told.answerNext(ui::Answer::Yes);
        printingtest::ModalCloser closer;
        window.findChild<QPushButton*>("cmdCancel(0)")->click();
        if (meanwhile.size() == 1) {
            EXPECT_EQ(told.texts(), QStringList({"This will CANCEL the receipt. Do you want to proceed?"}));
            EXPECT_EQ(amounts(official), "250|250");
            EXPECT_EQ(read("select sum(Amount) from billing..tbCashRefunds where RefNum = '" + official + "'"), "120");
            EXPECT_EQ(offered(official).split(' ').size(), 1) << offered(official).toStdString();
            EXPECT_FALSE(offered(official).contains("120")) << offered(official).toStdString();
            QStringList listed;
            adjust(official, QString(), &listed);
            EXPECT_EQ(listed, QStringList({"DEPOSIT|250"}));
        } else {
            EXPECT_EQ(told.texts(), QStringList({"This will CANCEL the receipt. Do you want to proceed?",
                                                 "Nothing of " + pr + " is left to post."}));
            EXPECT_EQ(read("select Status from billing..tbCashORMaster where RefNum = '" + pr + "'"), "");
            EXPECT_EQ(read("select count(*) from billing..tbCashORMaster where RefNum = '" + official + "'"), "0");
            EXPECT_EQ(session::Working().ORNumber, counter);
            EXPECT_NE(window.result(), QDialog::Accepted);
        }
    }
}

// The one line an assessment puts on a receipt names no item: a memo of it
// is refused by the memo's posting, which would count it against no line,
// so the line could be given back again in full.
TEST_F(StillHeld, AMemoOfALineThatNamesNoItemIsRefused)
{
    const QString paid = assessmentPaid("AS000206");
    const QString before = amounts(paid);
    const QString slip = read("select ChargeSlip from billing..tbCashChargeSlips where RefNum = '" + paid
                              + "' and isnull(ItemID, '') = ''");
    ASSERT_FALSE(slip.isEmpty());
    EXPECT_EQ(memoLine(paid, "CM921", {"LB", "CASH", "", slip, "1001", "1"}, "100"),
              paid + " holds charge slip " + slip + " as one line, which names none of the slip's items: a credit "
                     "memo returns only an item that a receipt line names. Per Item Adjustment gives back its items "
                     "one by one.");
    EXPECT_EQ(read("select count(*) from billing..tbCashCreditMemo where CMNumber = 'CM921'"), "0");
    EXPECT_EQ(amounts(paid), before);
}

// On a site that charges a package at its package price, the
// package's items are offered and given back at their shares of the 700.00
// (by their own prices, in cents, each the difference of two rounded
// running sums, so that they add up to the line); the department reports
// split the receipt by those shares; with every item refunded the receipt,
// its line and every department stand at 0.
TEST_F(StillHeld, APackageSoldBelowItsItemsGivesEachItemBackAtItsShare)
{
    session::Working().ClientName = "ZEL";
    day->server.connect()->Execute("UPDATE billing..tbCashAssessment SET PackageAmount = 700 WHERE RefNum = 'AS000205'");
    const QString package = assessmentPaid("AS000205");
    ASSERT_EQ(amounts(package), "700|700");
    EXPECT_EQ(offered(package), "LB001|230.26|0|230.26 XR001|414.48|0|414.48 PH0101|55.26|0|55.26");

    // Each department's sum of the receipt, as a report's rows give it.
    const auto split = [&](const QString& call, const char* amount) {
        std::map<QString, double> sums;
        db::Recordset rs = day->server.connect()->OpenRecordset(call);
        for (; !rs.Eof(); rs.MoveNext())
            if (rs.Fields("RefNum").Text() == package)
                sums[rs.Fields("RevenueID").Text()] += rs.Fields(amount).Number();
        QStringList out;
        for (const auto& [revenue, sum] : sums) out << revenue + "|" + text::Format(sum, "0.00");
        return out.join(' ');
    };
    const auto departments = [&] {
        return split("billing..spReport_DepartmentLines '03/12/2026', '03/12/2026', '', ''", "NetAmount");
    };
    const auto daily = [&] { return split("billing..spReport_DailyReceiptLines '03/12/2026', '', ''", "Amount"); };
    EXPECT_EQ(departments(), "LB|230.26 PH|55.26 XR|414.48");
    EXPECT_EQ(daily(), "LB|230.26 PH|55.26 XR|414.48");

    ASSERT_EQ(refund(package, {"PH0101"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(package), "644.74|644.74");
    EXPECT_EQ(departments(), "LB|230.26 PH|0.00 XR|414.48");
    EXPECT_EQ(daily(), "LB|230.26 PH|0.00 XR|414.48");
    EXPECT_EQ(offered(package), "LB001|230.26|0|230.26 XR001|414.48|0|414.48");

    ASSERT_EQ(refund(package, {"LB001", "XR001"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(package), "0|0");
    EXPECT_EQ(departments(), "LB|0.00 PH|0.00 XR|0.00");
    EXPECT_EQ(daily(), "LB|0.00 PH|0.00 XR|0.00");
    EXPECT_EQ(items("AS000205"), "LB001| XR001| PH0101|");
    EXPECT_EQ(offered(package), "");
}

// A credit memo never returns more of an item than the receipt still holds
// after earlier memos and refunds, and what it returned is no more offered.
TEST_F(StillHeld, ACreditMemoBeyondWhatTheReceiptHoldsOfTheItemIsRefused)
{
    day->logIn(Cruz);
    const QString lump = cash(DayOfReceipts::companyWithDoctorsFee);
    const auto memo = [&](const QString& number, const QString& net) {
        return memoLine(lump, number, {"FP", "ACME-01", "DR015", "MD015", "2001", "2"}, net);
    };
    EXPECT_EQ(memo("CM901", "200"), "");
    EXPECT_EQ(offered(lump), "ROOM|1000|0|1000 DR015|100|0|100");
    EXPECT_EQ(memo("CM902", "200"), "Only 100.00 of DR015 PROFESSIONAL FEE of " + lump + " is left to give back.");
    EXPECT_EQ(read("select count(*) from billing..tbCashCreditMemo where CMNumber = 'CM902'"), "0");
    ASSERT_EQ(refund(lump, {"DR015"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(lump), "1200|1200");
    EXPECT_EQ(memo("CM903", "1"), "Nothing of DR015 PROFESSIONAL FEE of " + lump + " is left to give back.");
}

// A credit advice whose receipt line was given back whole since (the
// demo's advice of PH0003 from OR0000650I, the line adjusted) loads no line
// into the memo window: the look-up says that nothing of the item is left,
// naming it, and the advice is not loaded.
TEST_F(StillHeld, AnAdviceOfALineGivenBackWholeLoadsNoMore)
{
    ASSERT_EQ(AdjustLines("OR0000650I", [](const QTreeWidgetItem& row) { return row.text(2) == "PH0003"; }),
              QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    creditmemotest::Screen s;
    MessageBoxScript boxes;
    s.lookUp("CA0000101", true);
    EXPECT_EQ(boxes.texts(),
              QStringList({"Nothing of PH0003 CEFUROXIME 750MG VIAL of OR0000650I is left to give back."}));
    EXPECT_EQ(s.box("txtReceivedFrom")->text(), "");
    EXPECT_EQ(s.grid()->GetText(1, creditmemo::col::OR), "");
}

// After a refund of the vials (its line and stock return as the refund
// window writes them; the demo's day is reported, so the window itself
// refuses it) and the demo's memo
// CM41 of six of the ten tablets, the memo window offers what the sale rows
// still have out: its advice of the vials says that nothing of them is
// left, naming them by their sale line (not by the refund's line), before
// any question; Posted Medicines lists the vials as given back (nothing
// left), the ten tablets with the four left and the laboratory test, totals
// what the receipt still holds (360.00 and 250.00), and a pick gives the
// tablets as issued with the four left.
TEST_F(StillHeld, TheMemosPickersOfferWhatTheSaleRowsStillHaveOut)
{
    day->server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                     "DiscountAmount, NetAmount, Particulars, TransactionType, FromCharge) SELECT RefNum, ChargeSlip, "
                     "RevenueID, ItemID, -1500, 0, -1500, 'PH0003 REFUND', 'REFUND', '' || LineID FROM "
                     "billing..tbCashChargeSlips WHERE RefNum = 'OR0000650I' AND ItemID = 'PH0003'");
    day->server.connect()->Execute("BILLING..spCash_SaveToStockCard 'PH','','CASH','PH0003','03/12/2026 10:00AM','PH',"
                                   "'OR0000650I','-3','0','-1500','1001','','','D','','PH1','','OPD','','CS-PH-0281',"
                                   "'O','0','1','','0','0','0.00'");
    {
        creditmemotest::Screen s;
        MessageBoxScript told;
        s.lookUp("CA0000101", true);
        EXPECT_EQ(told.texts(),
                  QStringList({"Nothing of PH0003 CEFUROXIME 750MG VIAL of OR0000650I is left to give back."}));
    }
    creditmemotest::Screen s;
    s.lookUp("OR0000650I");
    QStringList listed;
    QString total;
    ASSERT_TRUE(s.pickPosted(creditmemotest::answerPicker("", &listed, &total)));
    EXPECT_EQ(listed, QStringList({"PH0001", "PH0003", "LB001"}));
    EXPECT_EQ(total, " 610.00");
    ASSERT_TRUE(s.pickPosted(creditmemotest::answerPicker("PH0001")));
    EXPECT_EQ(s.grid()->GetText(1, creditmemo::col::QtyRec), "10");
    EXPECT_EQ(s.grid()->GetText(1, creditmemo::col::Status), "4");
    EXPECT_EQ(s.grid()->GetText(1, creditmemo::col::NetAmount), "900.00");
}

// A credit memo lowers the line its item came back from, not the other
// lines of the same item: a walk-in's two emergency-room fees on two slips,
// a memo of the first leaves the second whole in the adjustment window and
// for a memo of its own; the first, given back, refuses more.
TEST_F(StillHeld, ACreditMemoCountsAgainstItsOwnLineOnly)
{
    day->manualReceipt([](manualsave::FakeManualScreen& s) {
        twoFees(s, {{"ER-21", "ER FEE DAY", "500.00"}, {"ER-22", "ER FEE NIGHT", "300.00"}});
    });
    const QString fees = day->saved.last();
    const auto memo = [&](const QString& number, const QString& slip, const QString& net) {
        return memoLine(fees, number, {"ER", "CASH", "ER001", slip, "1001", "1"}, net);
    };
    EXPECT_EQ(memo("CM911", "ER-21", "500"), "");
    QStringList listed;
    adjust(fees, QString(), &listed);
    EXPECT_EQ(listed, QStringList({"ER FEE NIGHT|300"}));
    EXPECT_EQ(memo("CM912", "ER-22", "300"), "");
    EXPECT_EQ(read("select ReceiptLine from billing..tbCashCreditMemo where CMNumber in ('CM911', 'CM912') "
                   "order by LineID"),
              read("select LineID from billing..tbCashChargeSlips where RefNum = '" + fees + "' order by LineID"));
    EXPECT_EQ(memo("CM913", "ER-21", "1"), "Nothing of ER001 ER FEE DAY of " + fees + " is left to give back.");
}

// A line of no amount is listed by the line adjustment and adjusted like
// any other, once; the line beside it is never given back beyond what it
// holds.
TEST_F(StillHeld, ALineOfNoAmountIsAdjustedOnce)
{
    day->manualReceipt([](manualsave::FakeManualScreen& s) {
        twoFees(s, {{"ER-21", "ER FEE DAY", "500.00"}, {"ER-23", "FREE CHECK-UP", "300.00"}});
    });
    const QString fees = day->saved.last();
    // The check-up given free: its line stored at 0.00 (a screen refuses to
    // save a line of no amount).
    day->server.connect()->Execute("UPDATE billing..tbCashChargeSlips SET Amount = 0, NetAmount = 0 WHERE RefNum = '"
                                   + fees + "' AND ChargeSlip = 'ER-23'");
    day->server.connect()->Execute("UPDATE billing..tbCashORMaster SET Amount = 500, CashAmount = 500 WHERE RefNum = '"
                                   + fees + "'");
    QStringList listed;
    adjust(fees, QString(), &listed);
    EXPECT_EQ(listed, QStringList({"ER FEE DAY|500", "FREE CHECK-UP|0"}));
    EXPECT_EQ(adjust(fees, "FREE CHECK-UP"),
              QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    listed.clear();
    adjust(fees, QString(), &listed);
    EXPECT_EQ(listed, QStringList({"ER FEE DAY|500"}));
    EXPECT_EQ(amounts(fees), "500|500");
}

} // namespace
