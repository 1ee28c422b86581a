// A payment given back takes back what it wrote on the patients' accounts
// and the discharge notice, for what it gives back: the receipt cancelled or
// adjusted whole, a slip's items refunded, its lines adjusted.  Each slip's
// account lines (in-patients' and out-patients' tables, each patient of a
// receipt of two patients' slips on his own) stand at what the receipt
// still holds of the slip; a slip given back whole stands at nothing, so
// that paid again it is credited once.  A correction keeps them.
#include "CorrectionsWorld.h"

#include "CancellationWindow.h"
#include "GiveBackOnWindows.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

// A payment line on a patient's account as the save writes it.
QString account(const QString& table, const QString& idNum, const QString& slip, const QString& code,
                const QString& amount)
{
    return "INSERT INTO billing.." + table
           + " (IDNum, Payor, Amount, UserID, LineKind, PayorIDNum, TransCode, PatientType, RefNum, ChargeSlip, "
             "TransDate, Memo) VALUES ('"
           + idNum + "', 'DELA CRUZ, JUAN', " + amount + ", 'C01', 'D', 'CASH', '" + code + "', '"
           + (table == "tbBillDailyBill" ? "I" : "O") + "', 'OR0000200I', '" + slip + "', '03/12/2026', '')";
}

// OR0000200I as the fixture stores it, with a second test (URINALYSIS) on
// the laboratory's slip, and an out-patient's slip (CS-LB003, OP0001) beside
// DELA CRUZ, JUAN's: its payment lines on each patient's account, and his
// discharge notice saying he paid 395.00 (his slips' net) that day.
const QStringList accountRows = {
    line("OR0000200I", "LB", "LB002", "100", "0", "0", "100", "URINALYSIS"),
    "UPDATE billing..tbCashChargeSlips SET ChargeSlip = 'CS-LB001', RefNo = 'CS-LB001' WHERE RefNum = 'OR0000200I' "
    "AND ItemID = 'LB002'",
    line("OR0000200I", "LB", "LB003", "400", "0", "0", "400", "LIPID PANEL"),
    "UPDATE billing..tbCashChargeSlips SET IDNum = 'OP0001' WHERE RefNum = 'OR0000200I' AND ItemID = 'LB003'",
    "UPDATE billing..tbCashORMaster SET Amount = 795 WHERE RefNum = 'OR0000200I'",
    "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, "
    "Status, RefNum) VALUES ('CS-PH0002', '03/12/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 'PH', 'D', 'P', "
    "'OR0000200I'), ('CS-LB001', '03/12/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 'LB', 'D', 'P', 'OR0000200I'), "
    "('CS-LB003', '03/12/2026', 'LIM, ROSA', 'OP0001', 'H000300', 'LB', 'D', 'P', 'OR0000200I')",
    "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount) VALUES "
    "('CS-PH0002', 'PH', 'PH0002', 'AMOXICILLIN', 3, 50), ('CS-LB001', 'LB', 'LB001', 'CBC', 1, 250), "
    "('CS-LB001', 'LB', 'LB002', 'URINALYSIS', 1, 100), ('CS-LB003', 'LB', 'LB003', 'LIPID PANEL', 1, 400)",
    account("tbBillDailyBill", "260001", "CS-PH0002", "PH", "50"),
    account("tbBillDailyBill", "260001", "CS-PH0002", "SC", "-5"),
    account("tbBillDailyBill", "260001", "CS-LB001", "LB", "350"),
    account("tbBillOpDailyOut", "OP0001", "CS-LB003", "LB", "400"),
    "INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate, PaidDate, AmountPaid) VALUES ('260001', "
    "'03/11/2026', '03/12/2026', 395)",
};

struct AccountWorld : World
{
    AccountWorld()
    {
        for (const QString& sql : accountRows) server.exec(sql);
    }
};

// What each slip's account lines under the receipt add up to, both tables,
// as "slip=amount"; then the notice.
QString accounts(const testsupport::TestServer& server)
{
    QStringList shown;
    for (const QString slip : {"CS-PH0002", "CS-LB001", "CS-LB003"}) {
        const QString where = " where RefNum = 'OR0000200I' and ChargeSlip = '" + slip + "'";
        db::Recordset rs = server.connect()->OpenRecordset(
            "select (select isnull(sum(Amount), 0) from billing..tbBillDailyBill" + where
            + ") + (select isnull(sum(Amount), 0) from billing..tbBillOpDailyOut" + where + ") as Standing");
        shown << slip + "=" + QString::number(rs.Fields(0).Number(), 'f', 2);
    }
    shown << "notice " + first(server, "select AmountPaid, PaidDate from station..tbNurseDischargeNotice");
    return shown.join(' ');
}

const QString paid = "CS-PH0002=45.00 CS-LB001=350.00 CS-LB003=400.00 notice 395>3/12/2026";

struct GiveBack
{
    const char* what;
    std::function<QStringList()> post;
    QString after;
};

const GiveBack giveBacks[] = {
    {"Cancel OR", [] { return CancelInWindow("OR0000200I", 0); },
     "CS-PH0002=0.00 CS-LB001=0.00 CS-LB003=0.00 notice >"},
    {"Adjust", [] { return CancelInWindow("OR0000200I", 1); }, "CS-PH0002=0.00 CS-LB001=0.00 CS-LB003=0.00 notice >"},
    {"Correction", [] { return CancelInWindow("OR0000200I", 2); }, paid},
    {"the pharmacy item refunded", [] { return refund({"PH0002"}); },
     "CS-PH0002=0.00 CS-LB001=350.00 CS-LB003=400.00 notice 350>3/12/2026"},
    {"one of the slip's two tests refunded", [] { return refund({"LB001"}); },
     "CS-PH0002=45.00 CS-LB001=100.00 CS-LB003=400.00 notice 145>3/12/2026"},
    {"both tests refunded", [] { return refund({"LB001", "LB002"}); },
     "CS-PH0002=45.00 CS-LB001=0.00 CS-LB003=400.00 notice 45>3/12/2026"},
    {"the other patient's test refunded", [] { return refund({"LB003"}); },
     "CS-PH0002=45.00 CS-LB001=350.00 CS-LB003=0.00 notice 395>3/12/2026"},
    {"the pharmacy line adjusted", [] { return adjust({"PH0002"}); },
     "CS-PH0002=0.00 CS-LB001=350.00 CS-LB003=400.00 notice 350>3/12/2026"},
    {"one of the slip's two lines adjusted", [] { return adjust({"LB002"}); },
     "CS-PH0002=45.00 CS-LB001=250.00 CS-LB003=400.00 notice 295>3/12/2026"},
    {"both lines of the slip adjusted", [] { return adjust({"LB001", "LB002"}); },
     "CS-PH0002=45.00 CS-LB001=0.00 CS-LB003=400.00 notice 45>3/12/2026"},
    {"the other patient's line adjusted", [] { return adjust({"LB003"}); },
     "CS-PH0002=45.00 CS-LB001=350.00 CS-LB003=0.00 notice 395>3/12/2026"},
    {"one test refunded, the other's line adjusted",
     [] {
         const QStringList first = refund({"LB002"});
         return first + adjust({"LB001"});
     },
     "CS-PH0002=45.00 CS-LB001=0.00 CS-LB003=400.00 notice 45>3/12/2026"},
    {"a line adjusted, then the receipt cancelled",
     [] {
         const QStringList first = adjust({"LB002"});
         return first + CancelInWindow("OR0000200I", 0);
     },
     "CS-PH0002=0.00 CS-LB001=0.00 CS-LB003=0.00 notice >"},
};

// Each group of account lines alike (patient, kind, code, slip, item) that
// does not add up to nothing once its slip is given back whole.
long unevenGroups(const testsupport::TestServer& server, const QString& slips)
{
    long uneven = 0;
    for (const QString table : {"tbBillDailyBill", "tbBillOpDailyOut"})
        uneven += server.count("select IDNum from billing.." + table + " where RefNum = 'OR0000200I' and ChargeSlip "
                               "in (" + slips + ") group by IDNum, LineKind, TransCode, ChargeSlip, isnull(ItemID, ''), "
                               "isnull(PayorIDNum, ''), isnull(LineMark, '') having round(sum(Amount), 2) <> 0");
    return uneven;
}

TEST(AccountGivenBack, EachWayOfGivingBackTakesBackTheAccountLinesAndTheNoticeForWhatItGaveBack)
{
    for (const GiveBack& g : giveBacks) {
        SCOPED_TRACE(g.what);
        AccountWorld world;
        ASSERT_EQ(accounts(world.server), paid);
        const QStringList told = g.post();
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(accounts(world.server), g.after) << told.join(" | ").toStdString();
        // A slip given back whole leaves no line of it standing on any
        // account, whatever kinds of lines its handbacks wrote.
        QStringList whole;
        for (const QString slip : {"CS-PH0002", "CS-LB001", "CS-LB003"})
            if (g.after.contains(slip + "=0.00")) whole << "'" + slip + "'";
        if (!whole.isEmpty()) {
            EXPECT_EQ(unevenGroups(world.server, whole.join(',')), 0);
        }

        // Asked again for what stands given back, the rule writes nothing.
        const long lines = world.server.count("select * from billing..tbBillDailyBill")
                           + world.server.count("select * from billing..tbBillOpDailyOut");
        QStringList asked = whole;
        if (whole.size() == 3 && g.after != paid) asked << "''";
        for (const QString& slip : asked)
            world.server.exec("billing..spCash_GiveBackAccount 'OR0000200I', " + slip + ", 'C01', '03/12/2026', 0, '1'");
        EXPECT_EQ(world.server.count("select * from billing..tbBillDailyBill")
                      + world.server.count("select * from billing..tbBillOpDailyOut"),
                  lines);
        EXPECT_EQ(accounts(world.server), g.after);
    }
}

// The doctors' fee list reads a slip's fee by its receipt line, never the
// lines that take the slip off the patient's account.
TEST(AccountGivenBack, TheLinesTakingASlipsFeeBackAreNoFeeOfTheirOwn)
{
    AccountWorld world;
    world.server.exec("INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, PayorIDNum, "
                      "TransCode, ItemID, PatientType, RefNum, ChargeSlip, TransDate) VALUES ('260001', "
                      "'DELA CRUZ, JUAN', 100, 'C01', 'P', '260001', 'FP', 'DR001', 'I', 'OR0000200I', 'CS-LB001', "
                      "'03/12/2026')");
    const auto fees = [&] {
        return world.server.count("select * from billing..vwFeeReceiptLines where RefNum = 'OR0000200I'");
    };
    ASSERT_EQ(fees(), 1);
    adjust({"LB001", "LB002"});
    EXPECT_EQ(fees(), 1);
    EXPECT_EQ(unevenGroups(world.server, "'CS-LB001'"), 0);
}

// Every statement of each posting failing in turn leaves the accounts and
// the notice as paid; a commit that takes effect but reports an error
// takes them back once.
TEST(AccountGivenBack, AFailingPostingTakesNothingBackAndACommitInDoubtTakesItBackOnce)
{
    for (const GiveBack& g : {giveBacks[0], giveBacks[3], giveBacks[4], giveBacks[8]}) {
        SCOPED_TRACE(g.what);
        std::vector<Sent> sent;
        {
            AccountWorld world;
            testsupport::Recorder rec;
            g.post();
            sent = postingStatements(rec);
            ASSERT_EQ(accounts(world.server), g.after);
        }
        ASSERT_TRUE(std::any_of(sent.begin(), sent.end(), [](const Sent& s) {
            return s.sql.contains("spCash_GiveBackAccount");
        }));
        for (const auto& [statement, fault] : faultsOf(sent)) {
            SCOPED_TRACE(describe(statement, fault));
            AccountWorld world;
            testsupport::Recorder rec;
            inject(rec, statement, fault);
            g.post();
            EXPECT_EQ(accounts(world.server), paid);
        }
        AccountWorld world;
        {
            testsupport::Recorder rec;
            FailCommitAfterItRan(rec, false);
            g.post();
        }
        EXPECT_EQ(accounts(world.server), g.after);
    }
}

} // namespace
