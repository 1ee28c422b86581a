// A department's charge slip paid by a receipt is open again, to be paid
// once more, when the receipt gives it back whole: the receipt cancelled or
// adjusted in OR Cancellation, the slip's items refunded, its lines
// adjusted, or both in turn.  A correction keeps the slips paid, and so does
// a handback that leaves part of a slip on the receipt.  A failing posting
// opens no slip; a commit that takes effect but reports an error opens them
// once.
#include "CorrectionsWorld.h"

#include "CancellationWindow.h"
#include "GiveBackOnWindows.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

// OR0000200I as the fixture stores it, with a second test (URINALYSIS) on
// the laboratory's slip: CS-PH0002 holds the pharmacy item, CS-LB001 the
// two tests.  CS-OTHER is paid by another receipt.
const QStringList slipRows = {
    line("OR0000200I", "LB", "LB002", "100", "0", "0", "100", "URINALYSIS"),
    "UPDATE billing..tbCashChargeSlips SET ChargeSlip = 'CS-LB001', RefNo = 'CS-LB001' WHERE RefNum = 'OR0000200I' "
    "AND ItemID = 'LB002'",
    "UPDATE billing..tbCashORMaster SET Amount = 395 WHERE RefNum = 'OR0000200I'",
    "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, "
    "Status, RefNum) VALUES ('CS-PH0002', '03/12/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 'PH', 'D', 'P', "
    "'OR0000200I'), ('CS-LB001', '03/12/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 'LB', 'D', 'P', 'OR0000200I'), "
    "('CS-OTHER', '03/12/2026', 'REYES, ANA', '260003', 'H000104', 'LB', 'D', 'P', 'OR0000202I')",
    "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount) VALUES "
    "('CS-PH0002', 'PH', 'PH0002', 'AMOXICILLIN', 3, 50), ('CS-LB001', 'LB', 'LB001', 'CBC', 1, 250), "
    "('CS-LB001', 'LB', 'LB002', 'URINALYSIS', 1, 100)",
};

struct SlipWorld : World
{
    SlipWorld()
    {
        for (const QString& sql : slipRows) server.exec(sql);
    }
};

// Each slip as "number:status>receipt".
QString slips(const testsupport::TestServer& server)
{
    db::Recordset rs = server.connect()->OpenRecordset(
        "select SlipNum, Status, RefNum from billing..tbCashChargeSlipMaster where SlipNum like 'CS-%' order by SlipNum");
    QStringList shown;
    for (; !rs.Eof(); rs.MoveNext())
        shown << rs.Fields(0).Text() + ":" + rs.Fields(1).Text() + ">" + rs.Fields(2).Text();
    return shown.join(' ');
}

const QString allPaid = "CS-LB001:P>OR0000200I CS-OTHER:P>OR0000202I CS-PH0002:P>OR0000200I";
const QString pharmacyOpen = "CS-LB001:P>OR0000200I CS-OTHER:P>OR0000202I CS-PH0002:>";
const QString laboratoryOpen = "CS-LB001:> CS-OTHER:P>OR0000202I CS-PH0002:P>OR0000200I";
const QString bothOpen = "CS-LB001:> CS-OTHER:P>OR0000202I CS-PH0002:>";

const QString refunded = "Refund has been posted and receipt has been updated.";
const QString adjusted = "OR has been Adjusted.";

struct GiveBack
{
    const char* what;
    std::function<QStringList()> post;
    QString told;  // the last message of the posting
    QString after;
};

const GiveBack giveBacks[] = {
    {"Cancel OR", [] { return CancelInWindow("OR0000200I", 0); }, "OR has been CANCELLED.", bothOpen},
    {"Adjust", [] { return CancelInWindow("OR0000200I", 1); }, "OR has been ADJUSTED.", bothOpen},
    {"Correction", [] { return CancelInWindow("OR0000200I", 2); }, "OR has been ADJUSTED.", allPaid},
    {"the pharmacy item refunded", [] { return refund({"PH0002"}); }, refunded, pharmacyOpen},
    {"one of the slip's two tests refunded", [] { return refund({"LB001"}); }, refunded, allPaid},
    {"both tests refunded", [] { return refund({"LB001", "LB002"}); }, refunded, laboratoryOpen},
    {"the pharmacy line adjusted", [] { return adjust({"PH0002"}); }, adjusted, pharmacyOpen},
    {"one of the slip's two lines adjusted", [] { return adjust({"LB002"}); }, adjusted, allPaid},
    {"both lines of the slip adjusted", [] { return adjust({"LB001", "LB002"}); }, adjusted, laboratoryOpen},
    {"one test refunded, the other's line adjusted",
     [] { return refund({"LB002"}) + adjust({"LB001"}); }, adjusted, laboratoryOpen},
};

TEST(SlipsOpenAgain, ASlipGivenBackWholeIsOpenAndPaidAgainOneGivenBackInPartStaysPaid)
{
    for (const GiveBack& g : giveBacks) {
        SCOPED_TRACE(g.what);
        SlipWorld world;
        ASSERT_EQ(slips(world.server), allPaid);
        const QStringList told = g.post();
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.last(), g.told) << told.join(" | ").toStdString();
        EXPECT_EQ(slips(world.server), g.after);

        // An open slip loads and is paid by the next receipt that brings it
        // in; a slip still paid is refused to it, naming its receipt.
        for (const QString slip : {"CS-PH0002", "CS-LB001"}) {
            SCOPED_TRACE(slip.toStdString());
            const bool open = g.after.contains(slip + ":>");
            EXPECT_EQ(world.server.count("billing..spCash_LoadChargeSlip '" + slip + "'") > 0, open);
            const db::ConnectionPtr next = world.server.connect();
            try {
                next->Execute("billing..spCash_MarkChargeSlip '" + slip + "', 'OR0000300I'");
                EXPECT_TRUE(open);
                EXPECT_TRUE(slips(world.server).contains(slip + ":P>OR0000300I"));
            } catch (const std::exception& e) {
                EXPECT_FALSE(open) << e.what();
                EXPECT_TRUE(QString(e.what()).contains("Charge slip " + slip + " is already paid by OR0000200I."))
                    << e.what();
            }
        }
        EXPECT_TRUE(slips(world.server).contains("CS-OTHER:P>OR0000202I"));
    }
}

// Each posting that opens a slip: every statement failing in turn opens
// none; a commit that takes effect and reports an error has opened it,
// once, and given back no more than the posting does.
TEST(SlipsOpenAgain, AFailingPostingOpensNoSlipAndACommitInDoubtOpensItOnce)
{
    const auto givenBack = [](const testsupport::TestServer& server) {
        return server.count("select * from billing..tbCashChargeSlips where RefNum = 'OR0000200I' and "
                            "TransactionType in ('REVERSAL', 'REFUND', 'ADJUSTMENT')");
    };
    for (const GiveBack& g : {giveBacks[0], giveBacks[3], giveBacks[6]}) {
        SCOPED_TRACE(g.what);
        std::vector<Sent> sent;
        long lines = 0;
        {
            SlipWorld world;
            testsupport::Recorder rec;
            g.post();
            sent = postingStatements(rec);
            ASSERT_EQ(slips(world.server), g.after);
            lines = givenBack(world.server);
        }
        ASSERT_GE(sent.size(), 3u);
        for (const auto& [statement, fault] : faultsOf(sent)) {
            SCOPED_TRACE(describe(statement, fault));
            SlipWorld world;
            testsupport::Recorder rec;
            inject(rec, statement, fault);
            const QStringList told = g.post();
            EXPECT_NE(told.value(told.size() - 1), g.told);
            EXPECT_EQ(slips(world.server), allPaid);
        }
        SlipWorld world;
        {
            testsupport::Recorder rec;
            FailCommitAfterItRan(rec, false);
            EXPECT_EQ(g.post().last(), g.told);
        }
        EXPECT_EQ(slips(world.server), g.after);
        EXPECT_EQ(givenBack(world.server), lines);
    }
}

} // namespace
