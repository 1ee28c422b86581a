// Collecting refund vouchers into a voucher batch on the second tab: the
// grid as vouchers are added, refused and removed, the exact inserts, and a
// batch stored whole or not at all.
#include "BankFixture.h"

#include "services/LedgerCheck.h"
#include "support/PostingFaults.h"
#include "services/LogInContext.h"

using namespace banktest;
namespace faults = testsupport::postingfaults;

namespace {

const QString kMessage = "MESSAGE";

class Batch : public BankWindow
{
protected:
    void SetUp() override
    {
        BankWindow::SetUp();
        find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    }
    // Looks the voucher up with the "..." button.
    void lookUp(const QString& number)
    {
        type("txtVoucherNum", number);
        click("cmdVoucherID");
    }
    void add(const QString& number)
    {
        lookUp(number);
        click("cmdAdd");
    }
    void batchNumber(const QString& year, const QString& month, const QString& batch)
    {
        box("txtRefundYear")->setText(year);
        box("txtRefundMonth")->setText(month);
        box("txtRefundBatch")->setText(batch);
    }
    QStringList stored() const
    {
        return server.rows("select VoucherNum, DoctorID, IDNum, RefundAmount, AccountNum, WTaxAmount, WTaxRate, "
                           "VATRate, BatchNo from billing..tbRefundVoucher order by VoucherNum",
                           {"VoucherNum", "DoctorID", "IDNum", "RefundAmount", "AccountNum", "WTaxAmount", "WTaxRate",
                            "VATRate", "BatchNo"});
    }
    QString insertOf(const QString& values) const
    {
        return "Insert into Billing..tbRefundVoucher  ( VoucherNum, DoctorID, IDNum,  RefundAmount, AccountNum,  "
               "WTaxAmount, WTaxRate, VATRate, DateIssue, BatchNo )  values("
               + values + ")";
    }
    void expectOne(const MessageBoxScript& script, const QString& text, ui::Icon icon = ui::Icon::None)
    {
        ASSERT_EQ(script.texts(), QStringList({text}));
        EXPECT_EQ(script.last().icon, icon);
        EXPECT_EQ(script.last().title, kMessage);
    }
};

TEST_F(Batch, ALookedUpVoucherFillsTheBoxesWithPlainNumbers)
{
    lookUp("RF00000002");
    QStringList texts;
    for (const char* name : {"txtVoucherNum", "txtDoctor", "txtIDNum", "txtAccountNum", "txtRefundAmt", "txtWTax",
                             "txtWRate", "txtVRate", "txtDoctorID", "txtDateIssue"})
        texts << box(name)->text();
    EXPECT_EQ(texts.mid(2, 7), QStringList({"260002", "0098-7654-32", "4500", "500", "10", "0", "D002"}));
    EXPECT_EQ(texts[0], "RF00000002");
    EXPECT_TRUE(box("txtVoucherNum")->hasFocus());
    // Leaving an empty box looks nothing up; an unknown number is refused
    // and keeps the focus.
    {
        testsupport::Recorder rec;
        box("txtVoucherNum")->clear();
        box("txtVoucherNum")->setFocus();
        box("txtRefundYear")->setFocus();
        QTest::qWait(20);
        EXPECT_TRUE(rec.texts().isEmpty());
    }
    MessageBoxScript script;
    type("txtVoucherNum", "XX");
    box("txtVoucherNum")->setFocus();
    box("txtRefundYear")->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(script.texts(), QStringList({"Item does not exists."}));
    EXPECT_TRUE(box("txtVoucherNum")->hasFocus());
    EXPECT_EQ(box("txtDoctorID")->text(), "D002");
}

// The grid's cases in the order a user meets them.
TEST_F(Batch, TheGridAddsRefusesRemovesSavesAndAddsAgain)
{
    {
        MessageBoxScript script;
        click("cmdAdd");
        expectOne(script, "There is no selected voucher to add!");
    }
    add("RF00000001");
    EXPECT_EQ(gridVouchers(), QStringList({"RF00000001", ""}));
    EXPECT_EQ(grid().GetText(1, frmUnionBank::ColRefund), "1785");
    EXPECT_EQ(grid().GetText(1, frmUnionBank::ColDoctorID), "D001");
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(window->LineCount(), 1);
    EXPECT_TRUE(box("txtVoucherNum")->text().isEmpty());
    EXPECT_TRUE(box("txtRefundAmt")->text().isEmpty());
    {
        // The same voucher again: the list refuses it before the server is asked.
        lookUp("RF00000001");
        testsupport::Recorder rec;
        MessageBoxScript script;
        click("cmdAdd");
        expectOne(script, "The entered Voucher is already added in the list!");
        EXPECT_TRUE(rec.texts().isEmpty());
        EXPECT_TRUE(box("txtVoucherNum")->hasFocus());
    }
    // The only line removed: the grid is empty again.
    grid().SetRow(1);
    click("cmdRemove");
    EXPECT_EQ(gridVouchers(), QStringList({""}));
    EXPECT_EQ(window->LineCount(), 0);
    // Added again, then saved.
    click("cmdAdd");
    EXPECT_EQ(gridVouchers(), QStringList({"RF00000001", ""}));
    {
        MessageBoxScript script;
        click("cmdSave");
        expectOne(script, "Check values provided in DV Number(YEAR, MONTH, BATCH)!");
        EXPECT_TRUE(box("txtRefundYear")->hasFocus());
    }
    {
        MessageBoxScript script;
        batchNumber("2026", "03", "0001");
        click("cmdSave");
        expectOne(script, "Data successfully saved!", ui::Icon::Information);
    }
    EXPECT_EQ(stored(), QStringList({"RF00000001|D001|260001|1785|0012-3456-78|178.5714|10|12|2026030001"}));
    EXPECT_EQ(find<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(window->LineCount(), 0);
    for (const char* name : {"txtRefundYear", "txtRefundMonth", "txtRefundBatch"}) EXPECT_TRUE(box(name)->text().isEmpty());
    // A voucher in a saved batch is refused; the next one goes into the
    // first line.
    find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    {
        MessageBoxScript script;
        add("RF00000001");
        expectOne(script, "The entered Voucher has already been processed!");
    }
    box("txtVoucherNum")->clear();
    add("RF00000002");
    EXPECT_EQ(gridVouchers(), QStringList({"RF00000002", ""}));
    // A batch of a voucher number of blanks only is no batch.
    grid().SetRow(1);
    click("cmdRemove");
    type("txtVoucherNum", "   ");
    click("cmdAdd");
    EXPECT_EQ(gridVouchers(), QStringList({"   ", ""}));
    batchNumber("2026", "03", "0002");
    {
        testsupport::Recorder rec;
        MessageBoxScript script;
        click("cmdSave");
        expectOne(script, "You have not entered any vouchers yet.", ui::Icon::Information);
        EXPECT_TRUE(rec.texts().isEmpty());
    }
    EXPECT_EQ(stored().size(), 1);
}

// Vouchers typed without a look-up: one not on file, one whose amounts are
// empty.  Either refuses the whole batch before anything is stored.
TEST_F(Batch, AVoucherNotOnFileOrWithoutNumbersRefusesTheBatch)
{
    struct Case
    {
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {"RF09999999", "Voucher RF09999999 is not on file.\nEntries not saved."},
        {"RF00000002", "The refund amount, withholding tax and rates of voucher RF00000002 must be numbers.\n"
                       "Entries not saved."},
        // Typed over the looked-up RF00000001 without leaving the box.
        {"RF00000002*", "The doctor or refund amount of voucher RF00000002 is not the voucher's on file. Look the "
                        "voucher up again.\nEntries not saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        open();
        find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        add("RF00000001");
        const QString typed = c.typed.endsWith('*') ? c.typed.chopped(1) : c.typed;
        if (typed != c.typed) lookUp("RF00000001");
        type("txtVoucherNum", typed);
        click("cmdAdd");
        batchNumber("2026", " 3", "0001");
        testsupport::Recorder rec;
        MessageBoxScript script;
        click("cmdSave");
        ASSERT_EQ(script.texts(), QStringList({c.message}));
        EXPECT_EQ(script.last().icon, ui::Icon::Critical);
        EXPECT_TRUE(rec.matching(QRegularExpression("^(Insert|BEGIN)")).isEmpty());
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_EQ(gridVouchers(), QStringList({"RF00000001", typed, ""}));
        EXPECT_EQ(box("txtRefundMonth")->text(), " 3");
    }
}

// Every statement of a batch failed in turn: nothing is stored, the grid
// and batch number stay for another try, and that try stores each voucher
// once.  A commit that took effect is reported saved, and a save again of
// the same vouchers is refused by the server, never stored twice.
TEST_F(Batch, AFailureAnywhereStoresNoneAndARetryStoresEachOnce)
{
    const auto ready = [&] {
        open();
        find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        add("RF00000001");
        add("RF00000002");
        batchNumber("2026", " 3", "0001");
    };
    std::vector<faults::Sent> sent;
    {
        ready();
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression("^COMMIT TRANSACTION$"));
        MessageBoxScript script;
        click("cmdSave");
        sent = faults::postingStatements(rec);
        ASSERT_EQ(sent.size(), 7u);   // the books asked of the vouchers' receipts before the commit
        sent.pop_back();  // the rollback
        EXPECT_TRUE(stored().isEmpty());
    }
    for (const auto& [statement, fault] : faults::faultsOf(sent)) {
        SCOPED_TRACE(faults::describe(statement, fault));
        ready();
        {
            testsupport::Recorder rec;
            faults::inject(rec, statement, fault);
            MessageBoxScript script;
            click("cmdSave");
            EXPECT_TRUE(stored().isEmpty());
            ASSERT_EQ(script.texts().size(), 1);
            EXPECT_TRUE(script.texts()[0].endsWith("\nEntries not saved.")) << script.texts()[0].toStdString();
            EXPECT_EQ(script.last().icon, ui::Icon::Critical);
        }
        EXPECT_EQ(gridVouchers(), QStringList({"RF00000001", "RF00000002", ""}));
        EXPECT_EQ(box("txtRefundBatch")->text(), "0001");
        // The retry.
        MessageBoxScript again;
        click("cmdSave");
        EXPECT_EQ(again.texts(), QStringList({"Data successfully saved!"}));
        EXPECT_EQ(stored().size(), 2);
        server.exec("DELETE FROM billing..tbRefundVoucher");
    }
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "real" : "recorded");
        ready();
        testsupport::Recorder rec;
        MessageBoxScript script;
        {
            const auto fault = faults::FailCommitAfterItRan(rec, real);
            click("cmdSave");
        }
        EXPECT_EQ(script.texts(), QStringList({"Data successfully saved!"}));
        EXPECT_EQ(stored().size(), 2);
        // The same vouchers saved again, as a user unsure of the first save
        // would: the server refuses the batch whole.
        find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        add("RF00000001");
        EXPECT_EQ(script.texts().last(), "The entered Voucher has already been processed!");
        server.exec("DELETE FROM billing..tbRefundVoucher");
    }
}

// A commit that failed, after which another terminal stored the same
// vouchers in a batch of its own: the check does not take them for this
// batch, and the user is told it was not saved.
TEST_F(Batch, ACommitThatFailedIsNotTakenForTheSameVouchersStoredByAnotherTerminal)
{
    add("RF00000001");
    add("RF00000002");
    batchNumber("2026", "03", "0001");
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("^COMMIT TRANSACTION$"));
    rec.runBefore(QRegularExpression("from Billing..tbRefundVoucher where VoucherNum in"), 2, [&] {
        for (const char* values : {"'RF00000001',  'D001',  '260001',  1785,  '0012-3456-78',  178.5714,  10,  12,  "
                                   "'03/13/2026',  '2026030002'",
                                   "'RF00000002',  'D002',  '260002',  4500,  '0098-7654-32',  500,  10,  0,  "
                                   "'03/14/2026',  '2026030002'"})
            server.exec(insertOf(values));
    });
    MessageBoxScript script;
    click("cmdSave");
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].endsWith("\nEntries not saved.")) << script.texts()[0].toStdString();
    EXPECT_EQ(stored(), QStringList({"RF00000001|D001|260001|1785|0012-3456-78|178.5714|10|12|2026030002",
                                     "RF00000002|D002|260002|4500|0098-7654-32|500|10|0|2026030002"}));
    EXPECT_EQ(gridVouchers(), QStringList({"RF00000001", "RF00000002", ""}));
}

// A voucher added while the user has clicked an earlier line goes after
// the last one: none is written over, none is left out.
TEST_F(Batch, AVoucherAddedWithAnEarlierLineCurrentGoesAfterTheLast)
{
    add("RF00000001");
    grid().SetRow(1);
    add("RF00000002");
    grid().SetRow(1);
    type("txtVoucherNum", "RF00000003");
    click("cmdAdd");
    EXPECT_EQ(gridVouchers(), QStringList({"RF00000001", "RF00000002", "RF00000003", ""}));
    // Removing the first line, then adding, keeps the others.
    grid().SetRow(1);
    click("cmdRemove");
    type("txtVoucherNum", "RF00000004");
    click("cmdAdd");
    EXPECT_EQ(gridVouchers(), QStringList({"RF00000002", "RF00000003", "RF00000004", ""}));
}

TEST_F(Batch, TheInsertsAreExactAndTheBatchIsOneTransaction)
{
    add("RF00000001");
    add("RF00000002");
    const QString date1 = grid().GetText(1, frmUnionBank::ColDateIssue);
    const QString date2 = grid().GetText(2, frmUnionBank::ColDateIssue);
    EXPECT_FALSE(date1.isEmpty());
    batchNumber("2026", " 3", "0001");
    testsupport::Recorder rec;
    MessageBoxScript script;
    click("cmdSave");
    QStringList texts;
    for (const auto& s : faults::postingStatements(rec)) texts << s.sql;
    EXPECT_EQ(texts, QStringList({"BEGIN TRANSACTION",
                                  insertOf("'RF00000001',  'D001',  '260001',  1785,  '0012-3456-78',  178.5714,  10,  12,  '"
                                           + date1 + "',  '202630001'"),
                                  insertOf("'RF00000002',  'D002',  '260002',  4500,  '0098-7654-32',  500,  10,  0,  '"
                                           + date2 + "',  '202630001'"),
                                  // Neither voucher pays a fee of a receipt: no receipt to ask the books of.
                                  services::VoucherReceiptsSQL({"RF00000001", "RF00000002"}),
                                  "select * from Billing..tbRefundVoucher where VoucherNum in ('RF00000001', 'RF00000002')",
                                  "COMMIT TRANSACTION"}));
    EXPECT_EQ(script.texts(), QStringList({"Data successfully saved!"}));
    EXPECT_EQ(stored(), QStringList({"RF00000001|D001|260001|1785|0012-3456-78|178.5714|10|12|202630001",
                                     "RF00000002|D002|260002|4500|0098-7654-32|500|10|0|202630001"}));
    // The dates of issue are stored as dates, for the batch's report to select.
    EXPECT_EQ(server.count("select * from billing..tbRefundVoucher where DateIssue >= '2026-03-13' and "
                           "DateIssue < '2026-03-15'"),
              2);
}

} // namespace

namespace {

// The process dies while the batch commits: the batch is stored whole or
// not at all.
TEST_F(Batch, ACrashDuringTheCommitStoresTheBatchWholeOrNot)
{
    std::vector<doctors::BatchVoucher> vouchers(2);
    vouchers[0] = {"RF00000001", "", "260001", "0012-3456-78", "1785", "178.5714", "10", "12", "D001", "03/13/2026"};
    vouchers[1] = {"RF00000002", "", "260002", "0098-7654-32", "4500", "500", "10", "0", "D002", "03/14/2026"};
    const QStringList outcomes = faults::CrashOutcomes(
        [&] { server.exec("DELETE FROM billing..tbRefundVoucher"); },
        [&] { doctors::SaveRefundVoucherBatch(vouchers, "202630001", services::LogInContext()); },
        [&] {
            const qsizetype n = stored().size();
            return n == 2 ? QString("whole") : n == 0 ? QString("none") : stored().join(" / ");
        });
    faults::ExpectAllOrNothing(outcomes);
}

} // namespace
