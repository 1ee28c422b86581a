// The doctors' bank copy: per-doctor groups as the listing delivers them,
// their statements and totals, a rerun of the day replacing the earlier run,
// every statement failing in turn (before and after it ran) storing nothing,
// and the total's text whatever the locale.
#include "doctors/BankCopy.h"

#include "platform/db/Error.h"
#include "session/WorkingValues.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace doctors;

namespace {

// Doctor A (D002, private, 10 % withholding) has three vouchers, B (D003,
// an out-patient's, 15 % withholding and 1 % capital stock) two, each
// issued with those rates and the doctor's bank account.
QStringList vouchers()
{
    QStringList sql;
    auto add = [&](const char* no, const char* doctor, const char* id, int fee, const char* date) {
        // The doctor alone decides case type, rates and account: anyone but D002 gets the values
        // of D003.
        const bool a = QString(doctor) == "D002";
        // The case type is the one text placeholder without quotes, because it must be able to
        // carry a bare NULL; its other value brings its own quotes. Each arg call fills the lowest
        // placeholders still open, so the order of the three calls matters.
        sql << QString("INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, FeeAmount, IssuedDate, "
                       "CaseType, WTaxRate, VatRate, CapitalStockRate, AccountNum) "
                       "VALUES ('%1', '%2', '%3', %4, '%5', %6, %7, 0, %8, '%9')")
                   .arg(no, doctor, id)
                   .arg(fee)
                   .arg(date, a ? "'Private Case'" : "NULL", a ? "10" : "15", a ? "0" : "1",
                        a ? "0098-7654-32" : "0055-1212-90");
    };
    // The table is emptied first, so that the totals come from these five vouchers alone.
    sql << "DELETE FROM billing..tbBillRefundVoucher";
    // Over the whole month D002 has 8000, less 10 % = 7200. D003 has 3000, less 15 % = 2550, less
    // 1 % of that = 2524.5. The rates are applied one after the other; 16 % at once would give
    // 2520.
    add("RF00000011", "D002", "260002", 5000, "03/14/2026");
    add("RF00000012", "D002", "260002", 1000, "03/15/2026");
    add("RF00000013", "D002", "260002", 2000, "03/16/2026");
    add("RF00000014", "D003", "O260001", 1000, "03/14/2026");
    add("RF00000015", "D003", "O260001", 2000, "03/15/2026");
    return sql;
}

// The program's connection, which a bank copy opens its own like.
struct Program
{
    // Declare it after the server, as the tests do: it is then destroyed first, and the session
    // lets go of its connection while the server still exists.
    explicit Program(const testsupport::TestServer& server) { session::Working().DBConnection = server.connect(); }
    ~Program() { session::ResetWorkingValues(); }
};

// Runs of one day replace each other, so the tests share this date. The expected statements and
// failure patterns spell it out again and must change with it.
const QString runDate = "03/20/2026";

// Reads over a new connection instead of the session's. Ordering by rowid keeps the rows in the
// order they were stored, which lets the tests check the order of the groups too.
QStringList storedRows(const testsupport::TestServer& server)
{
    QStringList rows;
    db::Recordset rs = server.connect()->OpenRecordset(
        "SELECT DoctorID, LastName, BankAccount, Total FROM billing..tbDocRefundBank ORDER BY rowid");
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Fields("DoctorID").Text() + " " + rs.Fields("LastName").Text() + " "
                    + rs.Fields("BankAccount").Text() + " " + rs.Fields("Total").Text();
    return rows;
}

} // namespace

TEST(BankCopy, OneStatementPerDoctorGroupThenTheListingInOneTransaction)
{
    testsupport::TestServer server{vouchers(), true};
    Program program(server);
    testsupport::Recorder rec;
    // A value no run produces, to show that the total is overwritten and not added to.
    double netTotal = 99;
    StoreBankCopy("03/01/2026", "03/31/2026", runDate, netTotal);
    EXPECT_EQ(rec.matching(QRegularExpression("Doctor|Bank")),
              QStringList({"billing..sp_Bill_DoctorsRefundByOrder '03/01/2026','03/31/2026','','','D'",
                           "Billing..spCash_SaveDocRefundtoBank '03/20/2026', 'D002', 'DR. LIM, ANGELA', 'LIM', "
                           "'ANGELA', '0098-7654-32', '7200', '03/01/2026', '03/31/2026'",
                           "Billing..spCash_SaveDocRefundtoBank '03/20/2026', 'D003', 'DR. BAUTISTA, CARLOS', "
                           "'BAUTISTA', 'CARLOS', '0055-1212-90', '2524.5', '03/01/2026', '03/31/2026'",
                           "Billing.. sp_Report_BankDoctorRefunds_Disk '03/20/2026'",
                           "SELECT DoctorID, DoctorName, LastName, FirstName, BankAccount, Total, StartDate, EndDate, "
                           "Pending FROM billing..tbDocRefundBank WHERE RunDate = '03/20/2026'"}));
    // The total handed back is that of the last doctor group, not the run's sum, which would be
    // 9724.5.
    EXPECT_DOUBLE_EQ(netTotal, 2524.5);
    EXPECT_EQ(storedRows(server), QStringList({"D002 LIM 0098-7654-32 7200", "D003 BAUTISTA 0055-1212-90 2524.5"}));

    // A rerun of the day replaces the earlier run.
    StoreBankCopy("03/15/2026", "03/31/2026", runDate, netTotal);
    // From the 15th on D002 has 1000 + 2000, less 10 % = 2700, and D003 has 2000 x 0.85 x 0.99 =
    // 1683.
    EXPECT_EQ(storedRows(server), QStringList({"D002 LIM 0098-7654-32 2700", "D003 BAUTISTA 0055-1212-90 1683"}));
    // A released voucher has been paid: the payroll leaves it out.
    server.exec("UPDATE billing..tbBillRefundVoucher SET ReleaseDate = '03/18/2026' WHERE VoucherNum = 'RF00000013'");
    StoreBankCopy("03/15/2026", "03/31/2026", runDate, netTotal);
    // Without the released 2000, D002 is left with 1000 less 10 % = 900.
    EXPECT_EQ(storedRows(server), QStringList({"D002 LIM 0098-7654-32 900", "D003 BAUTISTA 0055-1212-90 1683"}));
    // A range with no refunds sends no group, and the day's payroll is empty.
    rec.clear();
    // The recorder was cleared just before, so the counts below are of this run alone. The bank
    // listing is still sent when there is no group to save.
    StoreBankCopy("01/01/2026", "01/31/2026", runDate, netTotal);
    EXPECT_EQ(rec.matching(QRegularExpression("SaveDocRefund")).size(), 0);
    EXPECT_EQ(rec.matching(QRegularExpression("sp_Report_Bank")).size(), 1);
    EXPECT_TRUE(storedRows(server).isEmpty());
}

TEST(BankCopy, RowsOfADoctorSplitByAnotherMakeGroupsOfTheirOwn)
{
    testsupport::TestServer server{{}, true};
    Program program(server);
    testsupport::Recorder rec;
    const QStringList columns = {"ItemID", "DoctorName", "LastName", "FirstName", "BankAccount", "CaseType", "IDNum",
                                 "pf", "PFFee", "pfdiscount", "PHICPF", "vat", "WithHoldingTax", "capitalstock"};
    // The values must stand in the order of the column names above. The last name is a QVariant so
    // that it can be null, as the first name is in each row; withholding is given here as the
    // fraction 0.1.
    auto row = [](const char* code, const QVariant& last, int fee) {
        return db::Row{code, "DR. " + QString(code), last, QVariant(), "ACC'1", "", "1", fee, fee, 0, 0, 0, 0.1, 0};
    };
    // Only the listing's answer is made up; the save statements still reach the server, as the
    // stored rows show at the end.
    rec.answer(QRegularExpression("sp_Bill_DoctorsRefundByOrder"), columns,
               {row("A", "O'HARA", 1000), row("A", "O'HARA", 500), row("B", QVariant(), 2000), row("A", "O'HARA", 100)});
    double netTotal = 0;
    StoreBankCopy("03/01/2026", "03/31/2026", runDate, netTotal);
    // A group ends when the doctor changes: A's first two rows make 1500 less 10 % = 1350, and the
    // row after B makes a group of 90 instead of raising the first to 1440. Null names are sent as
    // empty text.
    EXPECT_EQ(rec.matching(QRegularExpression("SaveDocRefund")),
              QStringList({"Billing..spCash_SaveDocRefundtoBank '03/20/2026', 'A', 'DR. A', 'O''HARA', '', 'ACC''1', "
                           "'1350', '03/01/2026', '03/31/2026'",
                           "Billing..spCash_SaveDocRefundtoBank '03/20/2026', 'B', 'DR. B', '', '', 'ACC''1', '1800', "
                           "'03/01/2026', '03/31/2026'",
                           "Billing..spCash_SaveDocRefundtoBank '03/20/2026', 'A', 'DR. A', 'O''HARA', '', 'ACC''1', "
                           "'90', '03/01/2026', '03/31/2026'"}));
    EXPECT_EQ(storedRows(server), QStringList({"A O'HARA ACC'1 1350", "B  ACC'1 1800", "A O'HARA ACC'1 90"}));
}

TEST(BankCopy, AnyStatementFailingBeforeOrAfterItRanStoresNothing)
{
    // The two save patterns name the doctor, so that the run can fail at its first group or at its
    // second, with one group already saved.
    const char* statements[] = {"sp_Bill_DoctorsRefundByOrder", "SaveDocRefundtoBank '03/20/2026', 'D002'",
                                "SaveDocRefundtoBank '03/20/2026', 'D003'", "sp_Report_BankDoctorRefunds_Disk",
                                "^COMMIT"};
    for (const char* statement : statements) {
        for (bool afterRunning : {false, true}) {
            SCOPED_TRACE(std::string(statement) + (afterRunning ? " after running" : ""));
            testsupport::TestServer server{vouchers(), true};
            Program program(server);
            double netTotal = 0;
            // An earlier run of the day, which a failed rerun must leave whole.
            StoreBankCopy("03/15/2026", "03/31/2026", runDate, netTotal);
            // The earlier run covers a shorter range, so its 2700 and 1683 cannot be mistaken for
            // the 7200 and 2524.5 of the rerun.
            const QStringList before = storedRows(server);
            services::PostingResult result;
            {
                // The recorder lives only in this block: the earlier run comes before it and the
                // reading of the stored rows after it, so neither meets the failure.
                testsupport::Recorder rec;
                const QRegularExpression pattern(statement, QRegularExpression::CaseInsensitiveOption);
                if (afterRunning) rec.failAfter(pattern);
                else rec.failMatching(pattern);
                result = StoreBankCopy("03/01/2026", "03/31/2026", runDate, netTotal);
            }
            const QStringList after = storedRows(server);
            // A commit that took effect but reported failure stored the whole
            // run, and says so; any other failure stored none of it.
            if (QString(statement).contains("COMMIT") && afterRunning) {
                EXPECT_TRUE(result.posted());
                EXPECT_EQ(after, QStringList({"D002 LIM 0098-7654-32 7200", "D003 BAUTISTA 0055-1212-90 2524.5"}));
            } else {
                EXPECT_EQ(result.outcome, services::PostingResult::Outcome::NotPosted);
                EXPECT_EQ(after, before);
            }
        }
    }
}

TEST(BankCopy, TheTotalsTextIsTheSameInEveryLocale)
{
    // Copies the current default, so it has to come before the change. The default holds for the
    // whole process and is put back at the end; the checks between are EXPECTs, which do not leave
    // the test early.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The text keeps 15 significant digits, which drops the noise of binary fractions (0.1 + 0.2
    // gives 0.3) and rounds the twelve-digit amount to three decimals. Small values are written
    // without an exponent, and negative zero loses its sign.
    const struct { double value; const char* text; } cases[] = {
        {3570.0000000000005, "3570"}, {2524.5, "2524.5"},    {0.1 + 0.2, "0.3"},     {1234567.891, "1234567.891"},
        {1e-13, "0.0000000000001"},   {-0.0, "0"},           {-12.25, "-12.25"},     {2856.0000000000005, "2856"},
        {123456789012.345678, "123456789012.346"},
    };
    for (const auto& c : cases) EXPECT_EQ(BankTotalText(c.value), c.text) << c.text;
    QLocale::setDefault(saved);
}

TEST(BankCopy, AMessageLeftByAnyStatementStoresNothing)
{
    // The statements of a whole run, in the order sent.
    QStringList sent;
    {
        testsupport::TestServer server{vouchers(), true};
        Program program(server);
        testsupport::Recorder rec;
        double netTotal = 0;
        StoreBankCopy("03/01/2026", "03/31/2026", runDate, netTotal);
        // This untroubled run supplies the numbering: a statement's place here is its place in the
        // runs below, which are set up the same way.
        sent = rec.texts();
    }
    const QRegularExpression ours("ByOrder|SaveDocRefundtoBank|_Disk");
    int checked = 0;
    // n counts from 1, as messageAt is given it, hence the n - 1 into the list.
    for (int n = 1; n <= sent.size(); ++n) {
        if (!ours.match(sent[n - 1]).hasMatch()) continue;
        SCOPED_TRACE(sent[n - 1].toStdString());
        // A new server for each statement has no earlier run of the day, so an empty table means
        // that this run stored nothing.
        testsupport::TestServer server{vouchers(), true};
        Program program(server);
        testsupport::Recorder rec;
        rec.messageAt(n, "Disk quota nearly reached", 50001);
        double netTotal = 0;
        EXPECT_EQ(StoreBankCopy("03/01/2026", "03/31/2026", runDate, netTotal).error, "Disk quota nearly reached");
        EXPECT_TRUE(storedRows(server).isEmpty());
        ++checked;
    }
    // One listing, two saves and one bank listing. Without this count the test would pass
    // unnoticed if the pattern stopped matching.
    EXPECT_EQ(checked, 4);
}

// A commit that failed, after which another terminal made the day's copy of
// another range: the check finds the day's payroll is not this copy's.
TEST(BankCopy, ACommitThatFailedIsNotTakenForAnotherTerminalsCopyOfTheDay)
{
    testsupport::TestServer server{vouchers(), true};
    Program program(server);
    double netTotal = 0;
    services::PostingResult result;
    {
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression("^COMMIT TRANSACTION$"));
        // A run that succeeds reads the day's rows once. Here the second such read is the check
        // after the failed commit, and the other terminal's copy is put in just before it.
        rec.runBefore(QRegularExpression("FROM billing..tbDocRefundBank WHERE RunDate"), 2, [&] {
            // Sent straight to the server, outside the run under test. It holds D003 alone, from
            // the 15th, so it differs from this run's copy in both rows and range.
            server.exec("Billing..spCash_SaveDocRefundtoBank '03/20/2026', 'D003', 'DR. BAUTISTA, CARLOS', 'BAUTISTA', "
                        "'CARLOS', '0055-1212-90', '1683', '03/15/2026', '03/31/2026'");
            server.exec("Billing.. sp_Report_BankDoctorRefunds_Disk '03/20/2026'");
        });
        result = StoreBankCopy("03/01/2026", "03/31/2026", runDate, netTotal);
    }
    EXPECT_EQ(result.outcome, services::PostingResult::Outcome::NotPosted);
    // The other terminal's row stays as it was stored: the check neither claims it nor removes it.
    EXPECT_EQ(storedRows(server), QStringList({"D003 BAUTISTA 0055-1212-90 1683"}));
}
