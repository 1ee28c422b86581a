// Numbering and processing the tagged pending fees as refund vouchers: the
// numbers, the statements of a Save in their one transaction, each of them
// failing in turn, a commit that takes effect but reports an error, and two
// terminals saving at once.
#include "RefundFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Currency.h"
#include "services/LedgerCheck.h"
#include "session/WorkingValues.h"
#include "support/JournalFault.h"
#include "support/Recorder.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace doctors;
using namespace refundtest;

namespace {

// A list of `rows` data rows, the given ones tagged in that order.
std::unique_ptr<TextGrid> taggedList(int rows, const std::vector<int>& tagged)
{
    auto list = std::make_unique<TextGrid>(1);
    TextGrid& grid = *list;
    TextGrid vouchers(1);
    InitializeGrids(grid, vouchers);
    grid.SetRows(rows + 1);
    RefundTags tags(grid, QIcon());
    for (int r = 1; r <= rows; ++r) grid.SetTextMatrix(r, PendingCol::TrnDate, "03/11/2026");
    for (int r : tagged) tags.Tag(r);
    return list;
}

// The program's connection, which a Save opens its own like.
struct Program
{
    explicit Program(db::ConnectionPtr connection) { session::Working().DBConnection = std::move(connection); }
    explicit Program(const testsupport::TestServer& server) : Program(server.connect()) {}
    ~Program() { session::ResetWorkingValues(); }
    db::Connection& connection() { return *session::Working().DBConnection; }
};

struct Pending
{
    TextGrid grid{1};
    Pending(db::Connection& connection, const std::vector<int>& tagged)
    {
        TextGrid vouchers(1);
        InitializeGrids(grid, vouchers);
        LoadPendingTransactions(connection, grid, march());
        RefundTags tags(grid, QIcon());
        for (int r : tagged) tags.Tag(r);
    }
};

} // namespace

TEST(RefundNumbering, NumbersFollowTheListsOrderFromTheLastNumberUsed)
{
    struct Case
    {
        const char* name;
        QString lastUsed;          // as GetNextVoucherNo gives it
        std::vector<int> tagged;   // in the order tagged
        QStringList numbers;       // column 10 of rows 1 to 5
        QString last;
    };
    const Case cases[] = {
        {"tagged 2, 5, 3", "00000125", {2, 5, 3}, {"", "RF00000126", "RF00000127", "", "RF00000128"}, "RF00000128"},
        {"no row in the table", "1", {1}, {"RF00000002", "", "", "", ""}, "RF00000002"},
        {"RF12 reads as 0", QString("RF12").right(8), {4}, {"", "", "", "RF00000001", ""}, "RF00000001"},
        {"past 16 bits", "00032767", {1, 2}, {"RF00032768", "RF00032769", "", "", ""}, "RF00032769"},
        {"up to the last number", "99999998", {3}, {"", "", "RF99999999", "", ""}, "RF99999999"},
        {"nothing tagged", "00000125", {}, {"", "", "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = taggedList(5, c.tagged);
        EXPECT_EQ(AssignRefundNumbers(*grid, c.lastUsed), c.last);
        EXPECT_EQ(column(*grid, PendingCol::RefundNo), c.numbers);
    }

    // Passing RF99999999 is refused before a row is numbered.
    const auto grid = taggedList(3, {1, 2});
    EXPECT_THROW(AssignRefundNumbers(*grid, "99999998"), std::overflow_error);
    EXPECT_EQ(column(*grid, PendingCol::RefundNo), QStringList({"", "", ""}));
}

TEST(RefundNumbering, TheLastNumberReadsFromTheRightmostEightCharacters)
{
    const struct
    {
        QStringList fixture;
        QString expected;
    } cases[] = {
        {lastUsed("RF00000125"), "00000125"},
        {lastUsed("RF12"), "RF12"},
        {{"DELETE FROM billing..tbCashNextVoucher"}, "1"},
        {{"UPDATE billing..tbCashNextVoucher SET NextVoucherNo = NULL"}, ""},
    };
    for (const auto& c : cases) {
        const testsupport::TestServer server(c.fixture, true);
        db::ConnectionPtr connection = server.connect();
        EXPECT_EQ(GetNextVoucherNo(*connection), c.expected);
    }
}

// The whole Save as the server sees it: one transaction that locks the
// counter before reading it; each row with its values and the process date.
TEST(RefundNumbering, ASaveIsOneTransactionLockingTheCounterBeforeReadingIt)
{
    const testsupport::TestServer server(lastUsed("RF00000125"), true);
    Program program(server);
    db::Connection* connection = &program.connection();
    Pending pending(*connection, {3, 1});
    EXPECT_EQ(column(pending.grid, PendingCol::ItemID), QStringList({"D001", "D002", "D003"}));

    testsupport::Recorder rec;
    const ProcessResult result = ProcessRefunds(pending.grid, "03/12/2026");
    ASSERT_TRUE(result.processed) << result.error.toStdString();
    EXPECT_EQ(rec.texts(), QStringList({
                               "BEGIN TRANSACTION",
                               "UPDATE billing..tbCashNextVoucher SET NextVoucherNo = NextVoucherNo",
                               "SELECT NextVoucherNo FROM billing..tbCashNextVoucher",
                               "Billing..spCash_UpdateVoucherNo 'RF00000126', '03/11/2026', '03/11/2026', '260001', "
                               "'D001', '03/12/2026' ",
                               "Billing..spCash_UpdateVoucherNo 'RF00000127', '03/11/2026', '03/11/2026', 'O260001', "
                               "'D003', '03/12/2026' ",
                               "Billing..spCash_UpdatNextVoucher 'RF00000127' ",
                               "SELECT VoucherNum, DoctorID, IDNum, FeeLine, TransDate, IssuedDate, FeeAmount, "
                               "NetAmount, ProcessedAt FROM billing..tbBillRefundVoucher WHERE VoucherNum IN "
                               "('RF00000126', 'RF00000127')",
                               // The books asked of the receipts whose fees the vouchers pay.
                               services::VoucherReceiptsSQL({"RF00000126", "RF00000127"}),
                               "Billing..spCash_LedgerCheck 'OR0002061', 0",
                               "Billing..spCash_LedgerCheck 'OR0002062', 0",
                               "COMMIT TRANSACTION",
                           }));
    for (size_t i = 1; i + 1 < rec.statements().size(); ++i) EXPECT_TRUE(rec.statements()[i].inTransaction) << i;
    // On a connection of the Save's own, not the program's.
    EXPECT_NE(rec.statements()[0].connectionId, connection->id());
    EXPECT_EQ(lastNumber(server), "RF00000127");
    // Each fee once, at what its doctor is paid: Dr. Bautista's discounted
    // fee at what the walk-in's account paid.
    EXPECT_EQ(newVouchers(server), QStringList({"RF00000126 D001 260001 1428", "RF00000127 D003 O260001 1009.8"}));
    // The vouchers are where the voucher look-up reads them.
    db::Recordset found = server.connect()->OpenRecordset("sp_Search_Voucher '1','RF00000127'");
    ASSERT_FALSE(found.Eof());
    EXPECT_EQ(found.Fields("WTaxAmount").Text(), "180");
    EXPECT_EQ(found.Fields("WTaxRate").Text(), "15");
    EXPECT_EQ(found.Fields("VatRate").Text(), "0");
    EXPECT_EQ(found.Fields("AccountNum").Text(), "0055-1212-90");
    EXPECT_EQ(found.Fields("DoctorID").Text(), "D003");

    // The fees refunded are no longer pending; the other one is.
    Pending after(*connection, {});
    EXPECT_EQ(column(after.grid, PendingCol::ItemID), QStringList({"D002"}));
}

// The list sorted (its rows in the other order) and its cells shown in
// other forms before the Save: the vouchers pay the fees the tagged rows
// were loaded with, each at its own amount.
TEST(RefundNumbering, ASortedOrReformattedListVouchersTheFeesItsTaggedRowsHold)
{
    const struct
    {
        const char* name;
        bool sorted;
        bool reformatted;
    } cases[] = {{"as loaded", false, false}, {"sorted", true, false}, {"reformatted", false, true},
                 {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TestServer server(lastUsed("RF00000125"), true);
        Program program(server);
        Pending pending(program.connection(), {});
        TextGrid& grid = pending.grid;
        ASSERT_EQ(column(grid, PendingCol::ItemID), QStringList({"D001", "D002", "D003"}));
        if (c.sorted) {
            const TextGrid::RowCells first = grid.Row(1);
            grid.SetRow(1, grid.Row(3));
            grid.SetRow(3, first);
        }
        if (c.reformatted)
            for (int r = 1; r < grid.Rows(); ++r)
                for (int col : {int(PendingCol::TrnDate), int(PendingCol::PatientID), int(PendingCol::ProfFee)})
                    grid.SetTextMatrix(r, col, "[" + grid.TextMatrix(r, col) + "]");
        // The rows of Dr. D001's and Dr. D003's fees tagged, wherever they stand.
        RefundTags tags(grid, QIcon());
        for (int r = 1; r < grid.Rows(); ++r)
            if (PendingFeeOf(grid, r).itemID != "D002") tags.Tag(r);
        ASSERT_TRUE(ProcessRefunds(grid, "03/12/2026").processed);
        const QStringList paid = c.sorted ? QStringList({"RF00000126 D003 O260001 1009.8", "RF00000127 D001 260001 1428"})
                                          : QStringList({"RF00000126 D001 260001 1428", "RF00000127 D003 O260001 1009.8"});
        EXPECT_EQ(newVouchers(server), paid);
    }
}

// A fee line whose patient, payor and doctor are Null lists with blanks.
TEST(RefundNumbering, NullColumnsOfAFeeReadAsEmpty)
{
    QStringList fixture = lastUsed("RF00000125");
    fixture << "DELETE FROM billing..tbBillDailyBill" << "DELETE FROM billing..tbBillOpDailyOut"
            << "INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, TransCode, ItemID, PayorIDNum, TransDate) "
               "VALUES (NULL, NULL, 500, 'FP', NULL, NULL, '03/11/2026')";
    const testsupport::TestServer server(fixture, true);
    db::ConnectionPtr connection = server.connect();
    Pending pending(*connection, {});
    ASSERT_EQ(pending.grid.Rows(), 2);
    EXPECT_EQ(pending.grid.RowTexts(1), QStringList({"", "03/11/2026", "", "", "500.00", "0.00", "500.00",
                                                     "In Patient", "", "", "", ""}));
}

// Every statement of a Save failing in turn, outright and by a message the
// server leaves: nothing stored, the last number unmoved, the tags kept and
// the numbers blanked; the next Save gives the same numbers.
TEST(RefundNumbering, AStatementThatFailsStoresNothingAndTheNextSaveGivesTheSameNumbers)
{
    enum class How { Outright, Message };
    const int statements = 10;   // BEGIN ... COMMIT with two rows, the books asked of their receipt
    for (How how : {How::Outright, How::Message}) {
        for (int n = 1; n <= statements; ++n) {
            if (how == How::Message && (n == 1 || n == statements)) continue;
            SCOPED_TRACE((how == How::Outright ? "outright at " : "message at ") + std::to_string(n));
            const testsupport::TestServer server(lastUsed("RF00000125"), true);
            Program program(server);
            db::Connection* connection = &program.connection();
            Pending pending(*connection, {1, 2});

            ProcessResult failed;
            {
                testsupport::Recorder rec;
                if (how == How::Outright) rec.failAt(n);
                else rec.messageAt(n, "Informational message");
                failed = ProcessRefunds(pending.grid, "03/12/2026");
            }
            EXPECT_FALSE(failed.processed);
            EXPECT_FALSE(failed.inDoubt);
            EXPECT_EQ(failed.error, how == How::Outright ? "Simulated failure" : "Informational message");
            EXPECT_EQ(lastNumber(server), "RF00000125");
            EXPECT_TRUE(newVouchers(server).isEmpty());
            EXPECT_EQ(column(pending.grid, PendingCol::Mark), QStringList({"*", "*", ""}));
            EXPECT_EQ(column(pending.grid, PendingCol::RefundNo), QStringList({"", "", ""}));
            EXPECT_FALSE(connection->InTransaction());

            const ProcessResult again = ProcessRefunds(pending.grid, "03/12/2026");
            ASSERT_TRUE(again.processed) << again.error.toStdString();
            EXPECT_EQ(newVouchers(server),
                      QStringList({"RF00000126 D001 260001 1428", "RF00000127 D002 260001 504"}));
            EXPECT_EQ(lastNumber(server), "RF00000127");
        }
    }
}

// A commit that reports an error is read back on a new connection: this
// Save's vouchers as it wrote them count as processed, once; the same
// number stored meanwhile by another terminal, for another fee, does not.
TEST(RefundNumbering, ACommitThatReportsAnErrorCountsOnlyThisSavesOwnVouchers)
{
    enum class Commit { TookEffect, TookEffectOnDisk, FailedAndAnotherTerminalNumbered };
    for (Commit commit : {Commit::TookEffect, Commit::TookEffectOnDisk, Commit::FailedAndAnotherTerminalNumbered}) {
        SCOPED_TRACE(int(commit));
        const testsupport::TestServer server(lastUsed("RF00000125"), true);
        Program program(server);
        Pending pending(program.connection(), {2});
        ProcessResult result;
        {
            testsupport::Recorder rec;
            std::unique_ptr<testsupport::JournalFault> disk;
            if (commit == Commit::TookEffect) rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
            if (commit == Commit::TookEffectOnDisk)
                disk = std::make_unique<testsupport::JournalFault>(1, testsupport::JournalFault::Mode::FailAfterDeleting);
            if (commit == Commit::FailedAndAnotherTerminalNumbered) {
                rec.failMatching(QRegularExpression("^COMMIT TRANSACTION$"));
                // Before the check reads: RF00000126 issued for Dr. Reyes's fee.
                rec.runBefore(QRegularExpression("FROM billing..tbBillRefundVoucher WHERE VoucherNum IN"), 2, [&] {
                    server.exec("Billing..spCash_UpdateVoucherNo 'RF00000126', '03/11/2026', '03/11/2026', "
                                "'260001', 'D001', '03/12/2026' ");
                    server.exec("Billing..spCash_UpdatNextVoucher 'RF00000126' ");
                });
            }
            result = ProcessRefunds(pending.grid, "03/12/2026");
            EXPECT_EQ(rec.matching(QRegularExpression("^BEGIN TRANSACTION$")).size(), 1);
        }
        EXPECT_FALSE(result.inDoubt);
        if (commit != Commit::FailedAndAnotherTerminalNumbered) {
            EXPECT_TRUE(result.processed) << result.error.toStdString();
            EXPECT_EQ(result.last, "RF00000126");
            EXPECT_EQ(newVouchers(server), QStringList({"RF00000126 D002 260001 504"}));
            EXPECT_EQ(lastNumber(server), "RF00000126");
            continue;
        }
        EXPECT_FALSE(result.processed);
        EXPECT_EQ(result.error, "Simulated failure");
        EXPECT_EQ(newVouchers(server), QStringList({"RF00000126 D001 260001 1428"}));
        EXPECT_EQ(column(pending.grid, PendingCol::Mark), QStringList({"", "*", ""}));
        EXPECT_EQ(column(pending.grid, PendingCol::RefundNo), QStringList({"", "", ""}));
        // Saved again, the fee takes the next number.
        ASSERT_TRUE(ProcessRefunds(pending.grid, "03/12/2026").processed);
        EXPECT_EQ(newVouchers(server), QStringList({"RF00000126 D001 260001 1428", "RF00000127 D002 260001 504"}));
        EXPECT_EQ(lastNumber(server), "RF00000127");
    }
}

// A Save that would pass RF99999999 sends no voucher and moves nothing.
TEST(RefundNumbering, ASavePassingTheLastNumberIsRefused)
{
    const testsupport::TestServer server(lastUsed("RF99999998"), true);
    Program program(server);
    db::Connection* connection = &program.connection();
    Pending pending(*connection, {1, 2});
    testsupport::Recorder rec;
    const ProcessResult result = ProcessRefunds(pending.grid, "03/12/2026");
    EXPECT_FALSE(result.processed);
    EXPECT_EQ(result.error, "The refund numbers would pass RF99999999.");
    EXPECT_TRUE(rec.matching(QRegularExpression("spCash_Update")).isEmpty());
    EXPECT_EQ(lastNumber(server), "RF99999998");
}

// The server refuses a voucher number or a fee already used, so a Save
// whose numbers or fees another terminal took meanwhile stores nothing; a
// fee whose voucher was recalled is pending again.
TEST(RefundNumbering, TheServerRefusesANumberOrAFeeAlreadyUsed)
{
    const testsupport::TestServer server(lastUsed("RF00000125"), true);
    Program program(server);
    db::Connection* connection = &program.connection();
    Pending first(*connection, {1});
    Pending stale(*connection, {1});
    ASSERT_TRUE(ProcessRefunds(first.grid, "03/12/2026").processed);

    const ProcessResult again = ProcessRefunds(stale.grid, "03/12/2026");
    EXPECT_FALSE(again.processed);
    EXPECT_EQ(again.error, "The fee of 260001 for D001 on 03/11/2026 is not pending.");
    EXPECT_EQ(lastNumber(server), "RF00000126");

    server.exec("UPDATE billing..tbCashNextVoucher SET NextVoucherNo = 'RF00000125'");
    Pending other(*connection, {1});
    const ProcessResult reused = ProcessRefunds(other.grid, "03/12/2026");
    EXPECT_FALSE(reused.processed);
    EXPECT_EQ(reused.error, "Refund voucher RF00000126 is already used.");

    server.exec("UPDATE billing..tbBillRefundVoucher SET Status = 'R' WHERE VoucherNum = 'RF00000126'");
    server.exec("UPDATE billing..tbCashNextVoucher SET NextVoucherNo = 'RF00000126'");
    Pending recalled(*connection, {});
    EXPECT_EQ(column(recalled.grid, PendingCol::ItemID), QStringList({"D001", "D002", "D003"}));
    RefundTags(recalled.grid, QIcon()).Tag(1);
    EXPECT_TRUE(ProcessRefunds(recalled.grid, "03/12/2026").processed);
    EXPECT_EQ(stored(server, "SELECT DoctorID FROM billing..tbBillRefundVoucher WHERE VoucherNum = 'RF00000127'"),
              "D001");
}

// Two terminals saving at once (two processes, started together): the
// second waits for the first's counter and numbers after it; one whose fee
// the other took is told and stores nothing.  No number is issued twice.
// The terminals wait for each other as long as the program's own time-out
// allows and more: however slow the machine, the wait never runs out, so
// only the numbering decides the outcome.
TEST(RefundNumbering, TwoTerminalsSavingAtOnceNeverIssueANumberTwice)
{
    for (bool sameFee : {false, true}) {
        SCOPED_TRACE(sameFee ? "the same fee" : "different fees");
        const testsupport::TestServer server(lastUsed("RF00000125"), true);
        int start[2], ready[2];
        ASSERT_EQ(pipe(start), 0);
        ASSERT_EQ(pipe(ready), 0);
        pid_t terminals[2];
        for (int which = 0; which < 2; ++which) {
            terminals[which] = fork();
            ASSERT_NE(terminals[which], -1);
            if (terminals[which] == 0) {
                close(start[1]);
                Program program(
                    db::Connection::Open(db::ConnectionString::embedded(server.folder()) + ";Busy Timeout=120"));
                Pending pending(program.connection(), {sameFee ? 1 : 1 + 2 * which});
                char go = 'r';
                (void)!write(ready[1], &go, 1);  // listed before either saves
                (void)!read(start[0], &go, 1);   // both begin once the pipe closes
                const ProcessResult result = ProcessRefunds(pending.grid, "03/12/2026");
                if (!result.processed) fprintf(stderr, "terminal %d: %s\n", which, qPrintable(result.error));
                _exit(result.processed ? 0 : result.error.isEmpty() ? 2 : 1);
            }
        }
        for (int listed = 0; listed < 2; ++listed) {
            char r;
            ASSERT_EQ(read(ready[0], &r, 1), 1);
        }
        close(start[0]);
        close(start[1]);
        close(ready[0]);
        close(ready[1]);
        int processed = 0, told = 0;
        for (pid_t terminal : terminals) {
            int status = 0;
            ASSERT_EQ(waitpid(terminal, &status, 0), terminal);
            ASSERT_TRUE(WIFEXITED(status));
            processed += WEXITSTATUS(status) == 0;
            told += WEXITSTATUS(status) == 1;
        }

        const QStringList vouchers = newVouchers(server);
        if (sameFee) {
            EXPECT_EQ(processed, 1);
            EXPECT_EQ(told, 1);
            EXPECT_EQ(vouchers.size(), 1);
            EXPECT_EQ(lastNumber(server), "RF00000126");
        } else {
            EXPECT_EQ(processed, 2);
            ASSERT_EQ(vouchers.size(), 2);
            EXPECT_TRUE(vouchers[0].startsWith("RF00000126 "));
            EXPECT_TRUE(vouchers[1].startsWith("RF00000127 "));
            EXPECT_EQ(lastNumber(server), "RF00000127");
        }
    }
}

// Only a full number is stored, and none behind the highest number used
// (RF00000004 here; a malformed number on file does not count).
TEST(RefundNumbering, TheLastNumberDialogStoresOnlyAFullNumberNotBehindOnesUsed)
{
    const testsupport::TestServer server(lastUsed("RF00000125") + QStringList{
        "INSERT INTO billing..tbBillRefundVoucher (VoucherNum, Status) VALUES ('RF00000004', 'R')",
        "INSERT INTO billing..tbBillRefundVoucher (VoucherNum) VALUES ('RF9')"}, true);
    Program program(server);
    db::Connection* connection = &program.connection();
    const struct
    {
        QString typed;
        StoreOutcome outcome;
        QString stored;
    } cases[] = {
        {"RF00000125", StoreOutcome::Unchanged, "RF00000125"},
        {"PF", StoreOutcome::Refused, "RF00000125"},
        {"RF12", StoreOutcome::Refused, "RF00000125"},
        {"rf00000500", StoreOutcome::Refused, "RF00000125"},
        {"RF0000000001", StoreOutcome::Refused, "RF00000125"},
        {"RF00000500'", StoreOutcome::Refused, "RF00000125"},
        {"RF00000002", StoreOutcome::BelowUsed, "RF00000125"},
        {"RF00000003", StoreOutcome::BelowUsed, "RF00000125"},
        {"RF00000004", StoreOutcome::Stored, "RF00000004"},
        {"RF00000500", StoreOutcome::Stored, "RF00000500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString highest;
        EXPECT_EQ(StoreLastVoucherNumber(*connection, c.typed, "RF00000125", &highest), c.outcome);
        EXPECT_EQ(highest, c.outcome == StoreOutcome::BelowUsed ? "RF00000004" : "");
        EXPECT_EQ(lastNumber(server), c.stored);
        EXPECT_FALSE(connection->InTransaction());
    }
    // The next Save starts after the number stored.
    Pending pending(*connection, {1});
    ASSERT_TRUE(ProcessRefunds(pending.grid, "03/12/2026").processed);
    EXPECT_EQ(lastNumber(server), "RF00000501");
}

namespace {

// One in-patient's fees of Dr. Lim on one day (03/13/2026), in the order the
// receipt posted them: a company's lump sum paying several of his fees.
QStringList feesOfOneDay(const std::vector<int>& amounts)
{
    QStringList fixture = lastUsed("RF00000125");
    fixture << "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, "
               "Hospnum, PaymentFrom, PaymentType, PrintType, Shift, Batch, EncodedBy, Particulars, TransactionCode, "
               "Status) VALUES ('OR0002071', '03/13/2026 09:00:00', '03/13/2026', 600, 600, '1001', '260001', "
               "'H000101', 'DELA CRUZ, JUAN', 'I', 'I', '1', '1', '1001', 'PROFESSIONAL FEE', 'IF', '')";
    for (int amount : amounts)
        fixture << QString("INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, TransDate, "
                           "PayorIDNum, TransCode, ItemID, PatientType, RefNum, PaymentLetter, FirstMark, SecondMark) "
                           "VALUES ('260001', 'DELA CRUZ, JUAN', %1, '1001', 'P', '03/13/2026', '260001', 'FP', "
                           "'D002', 'I', 'OR0002071', 'I', 'Y', 'N')")
                       .arg(amount);
    return fixture;
}

const PendingFilter& thirteenth()
{
    static const PendingFilter filter{QDate(2026, 3, 13), QDate(2026, 3, 13), QString(), QString()};
    return filter;
}

// The vouchers of the day's fees: "fee amount|the fee line it pays".
QStringList vouchersOfTheDay(const testsupport::TestServer& server)
{
    QStringList rows;
    db::Recordset rs = server.connect()->OpenRecordset(
        "SELECT FeeAmount, FeeLine FROM billing..tbBillRefundVoucher WHERE IDNum = '260001' "
        "AND TransDate >= '2026-03-13' ORDER BY VoucherNum");
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Fields("FeeAmount").Money().toFixed(2) + "|" + rs.Fields("FeeLine").Text();
    return rows;
}

} // namespace

// Two and three fees of one doctor, patient and day, each set of them
// tagged: the Save vouchers exactly the fees of the tagged rows, or, when a
// tag passes over an untagged fee listed above it (the server's call pays
// the first fee of the three still pending), refuses it naming that fee and
// stores nothing.
TEST(RefundNumbering, AVoucherPaysTheFeeOfItsTaggedRowOrTheSaveStoresNothing)
{
    for (const std::vector<int>& amounts : {std::vector<int>{300, 200}, std::vector<int>{300, 200, 100}}) {
        const int rows = int(amounts.size());
        for (int set = 1; set < (1 << rows); ++set) {
            std::vector<int> tagged;
            for (int r = 1; r <= rows; ++r)
                if (set & (1 << (r - 1))) tagged.push_back(r);
            // The rows tagged are the first ones listed, or some fee above a
            // tagged one is left out.
            const bool fromTheTop = (set & (set + 1)) == 0;
            SCOPED_TRACE(QString("%1 fees, set %2").arg(rows).arg(set).toStdString());

            const testsupport::TestServer server(feesOfOneDay(amounts), true);
            Program program(server);
            TextGrid grid(1), vouchers(1);
            InitializeGrids(grid, vouchers);
            ASSERT_TRUE(LoadPendingTransactions(program.connection(), grid, thirteenth()));
            ASSERT_EQ(grid.Rows(), rows + 1);
            RefundTags tags(grid, QIcon());
            QStringList expected;
            for (int r : tagged) {
                tags.Tag(r);
                expected << grid.TextMatrix(r, PendingCol::ProfFee).remove(',') + "|" + PendingFee(grid, r);
            }
            for (int r = 1; r <= rows; ++r) ASSERT_FALSE(PendingFee(grid, r).isEmpty());

            const ProcessResult result = ProcessRefunds(grid, "03/13/2026");
            if (fromTheTop) {
                ASSERT_TRUE(result.processed) << result.error.toStdString();
                EXPECT_EQ(vouchersOfTheDay(server), expected);
                continue;
            }
            EXPECT_FALSE(result.processed);
            EXPECT_FALSE(result.stale);
            int skipped = 1;
            while (set & (1 << (skipped - 1))) ++skipped;
            EXPECT_TRUE(result.error.contains(
                "cannot be vouchered without the fee of " + grid.TextMatrix(skipped, PendingCol::ProfFee)
                + " of DELA CRUZ, JUAN (260001) for DR. LIM, ANGELA on 03/13/2026 listed above it (row "
                + QString::number(skipped) + ")"))
                << result.error.toStdString();
            EXPECT_EQ(SkippedFeeRefusal(grid), result.error);
            EXPECT_EQ(vouchersOfTheDay(server), QStringList());
            EXPECT_EQ(lastNumber(server), "RF00000125");
            // The tags stay for the clerk to mend; no number was written.
            for (int r : tagged) EXPECT_TRUE(tags.IsTagged(r));
            EXPECT_EQ(column(grid, PendingCol::RefundNo), QStringList(rows, QString()));
        }
    }
}

// A list read before another terminal vouchered the day's first fee: its
// first row, tagged, would have the server pay the second fee in its place.
// The Save is refused whole and the window told its list is stale.
TEST(RefundNumbering, AListThatNoLongerShowsTheFirstPendingFeeVouchersNothing)
{
    const testsupport::TestServer server(feesOfOneDay({300, 200}), true);
    Program program(server);
    TextGrid stale(1), other(1), vouchers(1);
    InitializeGrids(stale, vouchers);
    InitializeGrids(other, vouchers);
    ASSERT_TRUE(LoadPendingTransactions(program.connection(), stale, thirteenth()));
    ASSERT_TRUE(LoadPendingTransactions(program.connection(), other, thirteenth()));
    RefundTags(stale, QIcon()).Tag(1);
    RefundTags(other, QIcon()).Tag(1);
    ASSERT_TRUE(ProcessRefunds(other, "03/13/2026").processed);
    const QStringList before = vouchersOfTheDay(server);
    ASSERT_EQ(before, QStringList({"300.00|" + PendingFee(other, 1)}));

    const ProcessResult result = ProcessRefunds(stale, "03/13/2026");
    EXPECT_FALSE(result.processed);
    EXPECT_TRUE(result.stale);
    EXPECT_EQ(result.error, "The fee of 300.00 of DELA CRUZ, JUAN (260001) for DR. LIM, ANGELA on 03/13/2026 is no "
                            "longer the fee pending as listed: another fee of that day, patient and doctor was "
                            "vouchered, given back or recalled since the list was read.");
    EXPECT_EQ(vouchersOfTheDay(server), before);
    EXPECT_EQ(lastNumber(server), "RF00000126");
    EXPECT_EQ(column(stale, PendingCol::RefundNo), QStringList({"", ""}));
}
