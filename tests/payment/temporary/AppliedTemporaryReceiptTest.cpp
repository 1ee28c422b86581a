// Temporary receipts saved on the real screen of the demo hospital and then
// added in the cash-transaction screen's TR # box as the tender of another
// payment: the PR's money settles the charges of the OR it is applied to and
// nothing else, so what the PR itself posted (its lines, the slip it marked
// paid, a deposit on the patient's account, its requests to the departments)
// is reversed or withdrawn in the OR's save, in its transaction: nothing of
// it when the save fails, once when the commit reports an error it did not
// have, all or nothing when the machine stops between the database files'
// commits.
#include "TemporarySaveScreen.h"

#include "payment/cash/frmDataEntry.h"
#include "services/PrintQString.h"
#include "platform/db/ConnectionString.h"
#include "support/JournalFault.h"
#include "support/Recorder.h"

#include "payment/save/screen/SaveFaults.h"
#include "../VoucheredFee.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace temporarytest;

namespace {

class AppliedTemporaryReceipt : public TemporarySaveScreen
{
protected:
    std::unique_ptr<payment::cash::frmDataEntry> cash;

    void TearDown() override
    {
        cash.reset();
        TemporarySaveScreen::TearDown();
    }

    // PR0000123I pays the emergency room's charge slip CS000306 (1,500.00)
    // of NAVARRO, PEDRO, the walk-in payor "CASH" handing the money over (a
    // PR that names no patient is any payment's tender); PR0000124I is a
    // deposit of 370.00 on DELA CRUZ, JUAN's admission.
    void savePRs()
    {
        code(Cash);
        ASSERT_NO_FATAL_FAILURE(bringIn("CS000306"));
        pay("1500", "1500");
        ASSERT_EQ(save(), 1);
        code(Deposit);
        box("txtIDNum")->setText("260001");
        box("txtPatientName")->setText("DELA CRUZ, JUAN");
        screen->Slips().SetTextMatrix(1, SlipCol::Reference, "PY");
        box("txtTotalAmount")->setReadOnly(false);
        type("txtTotalAmount", "370");
        pay("370", "370");
        ASSERT_EQ(save(), 1);
        screen.reset();
    }

    void openCashScreen()
    {
        cash = std::make_unique<payment::cash::frmDataEntry>();
        ASSERT_TRUE(cash->Load());
        cash->show();
        cash->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(cash.get()));
        chooseCashCode();
    }
    // The code of an out-patient's (0) or in-patient's (1) cash
    // transaction, its question of the type of payment cancelled.
    void chooseCashCode(int entry = 0)
    {
        auto* codes = cash->findChild<QComboBox*>("cboPaymentCode");
        codes->setFocus();
        codes->setCurrentIndex(entry);
        boxes.answerNext(ui::Answer::Cancel);   // "... - Type of payment?"
        QTest::keyClick(codes, Qt::Key_Return);
        settle();
    }
    QLineEdit* cashBox(const char* name) const { return cash->findChild<QLineEdit*>(name); }

    // On the cash screen: the slip brought in with its payee, the PR added
    // in the TR # box and the box left empty, so that the PR's amount is the
    // cash amount and the tender; then `cash` typed as the cash amount when
    // given (the PR holding more than the charges).
    void enterPaymentWith(const QString& slip, const QString& pr, const QString& cash = QString())
    {
        QLineEdit* slipBox = cashBox("txtChargeSlip");
        boxes.answerNext(ui::Answer::Yes);   // "Change Payee Name ...?"
        paymenttest::TypeAndLeave(slipBox, slip, cashBox("txtCheckNum"));
        settle();
        QLineEdit* search = cashBox("txtSearch");
        search->setFocus();
        search->setText(pr);
        QTest::keyClick(search, Qt::Key_Return);
        settle();
        search->setFocus();
        QTest::keyClick(search, Qt::Key_Return);
        settle();
        if (cash.isEmpty()) return;
        QLineEdit* amount = cashBox("txtCashAmount");
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, cash);
        QTest::keyClick(amount, Qt::Key_Return);
        settle();
    }
    // On the cash screen: the slip brought in with its payee and paid in
    // cash, the amount due taken and `tendered` handed over.
    void enterCashPaymentFor(const QString& slip, const QString& tendered)
    {
        boxes.answerNext(ui::Answer::Yes);   // "Change Payee Name ...?"
        paymenttest::TypeAndLeave(cashBox("txtChargeSlip"), slip, cashBox("txtCheckNum"));
        settle();
        QTest::mouseClick(cashBox("txtCashAmount"), Qt::LeftButton);
        settle();
        QTest::keyClick(cashBox("txtCashAmount"), Qt::Key_Return);
        settle();
        QTest::keyClicks(cashBox("txtCashTendered"), tendered);
        QTest::keyClick(cashBox("txtCashTendered"), Qt::Key_Return);
        settle();
    }
    // F2, the change shown and closed; the messages shown meanwhile.
    QStringList saveCash()
    {
        const size_t before = shownCount();
        {
            printingtest::ModalCloser closer;
            QTest::keyClick(cash.get(), Qt::Key_F2);
            settle();
        }
        // Back in the screen, which the change took the focus from.
        cash->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(cash.get()));
        return shownSince(before);
    }

    // What the payment left stored, in the tables a PR's and an OR's
    // postings reach.
    QString stored() const
    {
        auto one = [this](const QString& sql, const QStringList& columns) { return rows(sql, columns).join(','); };
        return QStringList{
            "PRs " + one("select RefNum, Status, AppliedOR from billing..tbCashORMaster where RefNum like 'PR000012%' "
                         "order by RefNum",
                         {"RefNum", "Status", "AppliedOR"}),
            "ORs " + one("select RefNum, Amount from billing..tbCashORMaster where RefNum like 'OR00120%' "
                         "order by RefNum",
                         {"RefNum", "Amount"}),
            "lines " + one("select RefNum, count(*) as n, sum(NetAmount) as net from billing..tbCashChargeSlips "
                           "where RefNum like 'PR000012%' or RefNum like 'OR00120%' group by RefNum order by RefNum",
                           {"RefNum", "n", "net"}),
            "slips " + one("select SlipNum, Status, RefNum from billing..tbCashChargeSlipMaster "
                           "where SlipNum in ('CS000301', 'CS000306') order by SlipNum",
                           {"SlipNum", "Status", "RefNum"}),
            "assessment " + one("select Status, ReceiptNum from billing..tbCashAssessment where RefNum = 'AS000101'",
                                {"Status", "ReceiptNum"}),
            "account " + one("select RefNum, count(*) as n, sum(Amount) as amount from (select RefNum, Amount "
                             "from billing..tbBillDailyBill union all select RefNum, Amount from "
                             "billing..tbBillOpDailyOut) where RefNum like 'PR000012%' or RefNum like 'OR00120%' "
                             "group by RefNum order by RefNum",
                             {"RefNum", "n", "amount"}),
            "counter " + one("select ORNumber from billing..tbCashReceiptTerminal where TerminalID = '1001'",
                             {"ORNumber"}),
        }
            .join(" / ");
    }
};

// Both PRs saved, nothing applied yet: the slip paid by the first (its
// fee and the rest on the patient's account), the deposit of the second on
// the account.
const QString PRsSaved = "PRs PR0000123I||,PR0000124I|| / ORs  / lines PR0000123I|1|1500,PR0000124I|1|370 / "
                         "slips CS000301||,CS000306|P|PR0000123I / assessment |,| / "
                         "account PR0000123I|2|1500,PR0000124I|1|370 / counter 1201";
// The first PR applied to OR001201I paying NAVARRO, PEDRO's assessment
// AS000101, the rest handed back as change: its line is reversed beside the
// original and its slip open again and its payments on the patient's
// account reversed, so its money paid AS000101 alone.
const QString FirstApplied = "PRs PR0000123I|P|OR001201I,PR0000124I|| / ORs OR001201I|370 / "
                             "lines OR001201I|1|370,PR0000123I|2|0,PR0000124I|1|370 / slips CS000301||,CS000306|| / "
                             "assessment P|OR001201I,P|OR001201I / "
                             "account OR001201I|2|370,PR0000123I|4|0,PR0000124I|1|370 / counter 1202";

TEST_F(AppliedTemporaryReceipt, APRsMoneySettlesOnlyTheChargesOfTheORItIsAppliedTo)
{
    ASSERT_NO_FATAL_FAILURE(savePRs());
    EXPECT_EQ(stored().toStdString(), PRsSaved.toStdString());
    session::Working().ORNumber = 1201;
    ASSERT_NO_FATAL_FAILURE(openCashScreen());
    ASSERT_EQ(cashBox("txtRefNum")->text(), "OR001201I");

    // The slip paid by the PR cannot be paid again while the PR stands.
    {
        const size_t before = shownCount();
        paymenttest::TypeAndLeave(cashBox("txtChargeSlip"), "CS000306", cashBox("txtCheckNum"));
        settle();
        EXPECT_EQ(shownSince(before),
                  QStringList({"This charge slip is already marked as paid. Please type another slip."}));
        boxes.answerNext(ui::Answer::Yes);   // "Do you want to ignore the data entry ...?"
        cash->findChild<QPushButton*>("cmdReset")->click();
        settle();
    }

    // The first PR as the tender of an assessment, the change handed back.
    ASSERT_NO_FATAL_FAILURE(enterPaymentWith("AS000101", "PR0000123I", "370"));
    ASSERT_EQ(cashBox("txtTotalAmount")->text(), "370.00");
    ASSERT_EQ(cashBox("txtCashAmount")->text(), "370");
    ASSERT_EQ(cashBox("txtChange")->text(), "1,130.00");
    const QStringList shown = saveCash();
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    EXPECT_EQ(stored().toStdString(), FirstApplied.toStdString());
    // The reversing line mirrors the PR's own.
    EXPECT_EQ(rows("select ChargeSlip, Amount, NetAmount, TransactionType from billing..tbCashChargeSlips "
                   "where RefNum = 'PR0000123I' order by LineID",
                   {"ChargeSlip", "Amount", "NetAmount", "TransactionType"}),
              QStringList({"CS000306|1500|1500|", "CS000306|-1500|-1500|REVERSAL"}));
    // Applied once: the TR # box refuses it now.
    EXPECT_EQ(rows("billing..sp_Cash_LoadORNumber 'PR0000123I'", {"Status"}), QStringList({"P"}));

    // The slip is open again.  The deposit PR pays its patient's slip on a
    // second OR: the deposit is reversed on the account, the slip paid by
    // the OR.
    ASSERT_EQ(cashBox("txtRefNum")->text(), "OR001202I");
    chooseCashCode(1);   // the slip is an in-patient's
    ASSERT_NO_FATAL_FAILURE(enterPaymentWith("CS000301", "PR0000124I"));
    ASSERT_EQ(cashBox("txtTotalAmount")->text(), "370.00") << boxes.texts().join("|").toStdString();
    const QStringList again = saveCash();
    EXPECT_TRUE(again.isEmpty()) << again.join("|").toStdString();
    EXPECT_EQ(stored().toStdString(),
              "PRs PR0000123I|P|OR001201I,PR0000124I|P|OR001202I / ORs OR001201I|370,OR001202I|370 / "
              "lines OR001201I|1|370,OR001202I|1|370,PR0000123I|2|0,PR0000124I|2|0 / "
              "slips CS000301|P|OR001202I,CS000306|| / assessment P|OR001201I,P|OR001201I / "
              "account OR001201I|2|370,OR001202I|1|370,PR0000123I|4|0,PR0000124I|2|0 / counter 1203");
    EXPECT_EQ(rows("select Amount, LineKind, Memo from billing..tbBillDailyBill where RefNum = 'PR0000124I' "
                   "order by LineID",
                   {"Amount", "LineKind", "Memo"}),
              QStringList({"370|C|", "-370|C|REVERSAL"}));
}

// The OR's save fails at the closing of the PR (outright, or once its
// reversal has run): nothing of the OR is stored and the PR keeps what it paid,
// open for another try.  A commit that takes effect and reports an error is
// found stored: the PR is applied and reversed once, never twice.
TEST_F(AppliedTemporaryReceipt, AFailedSaveKeepsThePRWholeAndAnInDoubtCommitAppliesItOnce)
{
    ASSERT_NO_FATAL_FAILURE(savePRs());
    session::Working().ORNumber = 1201;
    ASSERT_NO_FATAL_FAILURE(openCashScreen());
    ASSERT_NO_FATAL_FAILURE(enterPaymentWith("AS000101", "PR0000123I", "370"));
    const QRegularExpression closing("^Billing\\.\\.spCash_CancelPR 'PR0000123I'");
    for (const bool afterRunning : {false, true}) {
        SCOPED_TRACE(afterRunning ? "after it ran" : "outright");
        QStringList shown;
        {
            testsupport::Recorder rec;
            if (afterRunning)
                rec.failAfter(closing);   // the reversal made, then undone with the save
            else
                rec.failMatching(closing);
            shown = saveCash();
        }
        EXPECT_EQ(shown, QStringList({payment::NotSavedMessage}));
        EXPECT_EQ(stored().toStdString(), PRsSaved.toStdString());
        // The entry stays for saving again.
        EXPECT_EQ(cashBox("txtRefNum")->text(), "OR001201I");
        EXPECT_EQ(cash->AppliedReceipts().Rows(), 1);
    }
    QStringList shown;
    {
        testsupport::Recorder rec;
        rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        shown = saveCash();
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    EXPECT_EQ(stored().toStdString(), FirstApplied.toStdString());
    EXPECT_EQ(cashBox("txtRefNum")->text(), "OR001202I");
}

// Two terminals on one deposit: the PR is listed on this cash screen, and
// the other terminal applies it first.  F2 here is told what became of it,
// never to save again; the PR comes off the list, the tender with it, and
// the rest of the payment stays on the screen to be paid otherwise, nothing
// stored meanwhile.
TEST_F(AppliedTemporaryReceipt, TheTerminalThatLosesADepositIsToldWhoTookItAndKeepsThePayment)
{
    ASSERT_NO_FATAL_FAILURE(savePRs());
    session::Working().ORNumber = 1201;
    ASSERT_NO_FATAL_FAILURE(openCashScreen());
    chooseCashCode(1);
    ASSERT_NO_FATAL_FAILURE(enterPaymentWith("CS000301", "PR0000124I"));
    ASSERT_EQ(cashBox("txtTRAmount")->text(), "370");
    ASSERT_EQ(cash->AppliedReceipts().Rows(), 1);

    // The other terminal's save closes the PR first.
    server.connect()->Execute("Billing..spCash_CancelPR 'PR0000124I', '2001', 'OR009001I'");

    const QStringList shown = saveCash();
    EXPECT_EQ(shown, QStringList({"Temporary receipt PR0000124I was applied to receipt OR009001I by 2001 since it "
                                  "was listed: it pays nothing more.\n\nNothing was saved; PR0000124I is taken off "
                                  "the TR # list."}));
    EXPECT_EQ(cash->AppliedReceipts().Rows(), 0);
    EXPECT_EQ(cashBox("txtTRAmount")->text(), "");
    EXPECT_EQ(cashBox("txtCashTendered")->text(), "");
    EXPECT_EQ(cashBox("txtRefNum")->text(), "OR001201I");
    EXPECT_EQ(cashBox("txtTotalAmount")->text(), "370.00");
    EXPECT_EQ(cash->Slips().TextMatrix(1, SlipCol::Reference), "CS000301");
    EXPECT_EQ(rows("select count(*) as n from billing..tbCashORMaster where RefNum = 'OR001201I'", {"n"}),
              QStringList({"0"}));
    EXPECT_EQ(rows("select Status, RefNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS000301'",
                   {"Status", "RefNum"}),
              QStringList({"|"}));

    // Paid in cash instead, from the screen as it stands.
    QLineEdit* tendered = cashBox("txtCashTendered");
    tendered->setFocus();
    tendered->selectAll();
    QTest::keyClicks(tendered, "400");
    QTest::keyClick(tendered, Qt::Key_Return);
    settle();
    const QStringList again = saveCash();
    EXPECT_TRUE(again.isEmpty()) << again.join("|").toStdString();
    EXPECT_EQ(rows("select Amount, CashTendered, ChangeAmount from billing..tbCashORMaster where RefNum = 'OR001201I'",
                   {"Amount", "CashTendered", "ChangeAmount"}),
              QStringList({"370|400|30"}));
}

// The closing of the PR writes the receipts' database and the stock card's
// together: the machine stopping at any step of the commit keeps all of it
// or none.  The PR is the program's own: a walk-in's assessment whose
// pharmacy item moved the stock card under it.
TEST_F(AppliedTemporaryReceipt, ACrashWhileClosingThePRKeepsItsReversalWholeOrNothing)
{
    code(Cash);
    ASSERT_NO_FATAL_FAILURE(bringIn("AS000206"));
    pay("170", "200");
    ASSERT_EQ(save(), 1);
    screen.reset();
    const QString sql = "Billing..spCash_CancelPR 'PR0000123I', '1001', 'OR001201I'";
    const QStringList files = QDir(server.folder()).entryList({"*.db"}, QDir::Files);

    auto storedIn = [](const QString& folder) {
        auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
        auto count = [&c](const QString& q) {
            db::Recordset rs = c->OpenRecordset(q);
            return rs.Eof() ? QString() : rs.Fields(0).Text();
        };
        return QStringList{
            count("select Status from billing..tbCashORMaster where RefNum = 'PR0000123I'"),
            count("select count(*) from billing..tbCashChargeSlips where RefNum = 'PR0000123I'"),
            count("select count(*) from INVENTORY..tbStockCard where RefNum = 'PR0000123I'"),
            count("select count(*) from billing..tbCashAssessment where ReceiptNum = 'PR0000123I'"),
        }
            .join(' ');
    };
    const QString before = storedIn(server.folder());
    ASSERT_EQ(before, " 1 1 2");
    std::vector<std::shared_ptr<QTemporaryDir>> copies;
    savetest::ExpectEachCrashKeepsAllOrNothing(
        [&] {
            auto copy = std::make_shared<QTemporaryDir>();
            copies.push_back(copy);
            for (const QString& f : files) QFile::copy(QDir(server.folder()).filePath(f), copy->filePath(f));
            const QString folder = copy->path();
            return savetest::CrashRun{[folder, sql] {
                                          auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
                                          c->BeginTrans();
                                          c->Execute(sql);
                                          c->CommitTrans();
                                      },
                                      [folder, storedIn] { return storedIn(folder); }};
        },
        "P 2 2 0", before, 2);
}

// A PR that paid an assessment sent its exams to the laboratory; applied
// as the tender of another charge, the exams are open again and their
// requests withdrawn (kept, marked with when), so that paying the
// assessment again leaves the laboratory one request to perform per exam.
TEST_F(AppliedTemporaryReceipt, TheRequestsOfWhatAnAppliedPRPaidAreWithdrawnAndPayingAgainSendsOneEach)
{
    code(Cash);
    ASSERT_NO_FATAL_FAILURE(bringIn("AS000101"));
    pay("370", "370");
    ASSERT_EQ(save(), 1);
    screen.reset();
    const auto requests = [this] {
        return rows("select RefNum, ItemID, case when Withdrawn is null then 'standing' else 'withdrawn' end as State "
                    "from billing..tbCashCommunication where RefNum in ('PR0000123I', 'OR001201I', 'OR001202I') "
                    "order by RefNum, ItemID",
                    {"RefNum", "ItemID", "State"});
    };
    ASSERT_EQ(requests(), QStringList({"PR0000123I|LB001|standing", "PR0000123I|LB002|standing"}));

    // The PR as part of the tender of the same patient's emergency-room
    // slip, the rest handed over in cash.
    session::Working().ORNumber = 1201;
    ASSERT_NO_FATAL_FAILURE(openCashScreen());
    ASSERT_NO_FATAL_FAILURE(enterPaymentWith("CS000306", "PR0000123I", "1500"));
    QLineEdit* tendered = cashBox("txtCashTendered");
    tendered->setFocus();
    tendered->selectAll();
    QTest::keyClicks(tendered, "1500");
    QTest::keyClick(tendered, Qt::Key_Return);
    settle();
    const QStringList shown = saveCash();
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    EXPECT_EQ(rows("select Status, ReceiptNum from billing..tbCashAssessment where RefNum = 'AS000101'",
                   {"Status", "ReceiptNum"}),
              QStringList({"|", "|"}));
    EXPECT_EQ(requests(), QStringList({"PR0000123I|LB001|withdrawn", "PR0000123I|LB002|withdrawn"}));

    // The assessment paid again, in cash.
    ASSERT_EQ(cashBox("txtRefNum")->text(), "OR001202I");
    chooseCashCode(0);
    ASSERT_NO_FATAL_FAILURE(enterCashPaymentFor("AS000101", "370"));
    const QStringList again = saveCash();
    EXPECT_TRUE(again.isEmpty()) << again.join("|").toStdString();
    EXPECT_EQ(requests(), QStringList({"OR001202I|LB001|standing", "OR001202I|LB002|standing",
                                       "PR0000123I|LB001|withdrawn", "PR0000123I|LB002|withdrawn"}));
    // The withdrawn requests are kept as they were sent.
    EXPECT_EQ(rows("select count(*) as n from billing..tbCashCommunication where RefNum = 'PR0000123I' "
                   "and Withdrawn >= TransDate and AssessID <> ''",
                   {"n"}),
              QStringList({"2"}));
}

// A PR holding a doctor's fee that a refund voucher pays, added as the
// tender of its own patient's assessment: F2 is refused in the voucher's
// words, the voucher standing or released, and nothing is stored (the PR
// open, no OR, the counter where it was); the entry stays on the screen.
TEST_F(AppliedTemporaryReceipt, APRWhoseFeeAVoucherPaysIsRefusedNamingTheVoucher)
{
    server.exec("INSERT INTO billing..tbCashORMaster (RefNum, Amount, CashAmount, UserID, Status, IDNum, Hospnum, "
                "PaymentFrom, CutOffDate, TransDate) VALUES ('PR0000125I', 370, 370, '1001', '', 'O260001', "
                "'H000103', 'NAVARRO, PEDRO', '03/12/2026', '03/12/2026')");
    for (const QString& sql : paymenttest::VoucheredFeeOn("PR0000125I", "O260001", "370")) server.exec(sql);
    session::Working().ORNumber = 1201;
    ASSERT_NO_FATAL_FAILURE(openCashScreen());
    ASSERT_NO_FATAL_FAILURE(enterPaymentWith("AS000101", "PR0000125I"));
    ASSERT_EQ(cashBox("txtTotalAmount")->text(), "370.00") << boxes.texts().join("|").toStdString();
    const auto nothingStored = [this] {
        EXPECT_EQ(rows("select RefNum, ifnull(Status, '') as Status from billing..tbCashORMaster "
                       "where RefNum in ('PR0000125I', 'OR001201I')",
                       {"RefNum", "Status"}),
                  QStringList({"PR0000125I|"}));
        EXPECT_EQ(rows("select count(*) as n from billing..tbBillOpDailyOut where RefNum = 'PR0000125I'", {"n"}),
                  QStringList({"1"}));
        EXPECT_EQ(rows("select Status from billing..tbCashAssessment where RefNum = 'AS000101'", {"Status"}),
                  QStringList({"", ""}));
        EXPECT_EQ(rows("select ORNumber from billing..tbCashReceiptTerminal where TerminalID = '1001'", {"ORNumber"}),
                  QStringList({"1201"}));
    };
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "released" : "standing");
        if (released) server.exec(paymenttest::ReleaseTheVoucher);
        EXPECT_EQ(saveCash(), QStringList({paymenttest::VoucherRefusal("PR0000125I", released)}));
        nothingStored();
        EXPECT_EQ(cashBox("txtRefNum")->text(), "OR001201I");
        EXPECT_EQ(cash->AppliedReceipts().Rows(), 1);
    }
}

} // namespace
