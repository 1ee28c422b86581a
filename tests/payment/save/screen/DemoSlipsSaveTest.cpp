// The demo slips brought in as the payment screens bring them in and saved
// with the cash-transaction screen's posters, read back where the reports
// read them.
#include "SaveWorld.h"

#include "payment/save/SlipLinePosters.h"
#include "payment/SlipLoader.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "services/SqlValues.h"

#include "support/RaceTerminals.h"
#include "services/LogInContext.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace savetest;

namespace {

const QString Receipt = "OR001201I";

// Fills the entry of `p` for the slip loaded into `slip`, under `receipt`.
template <class P>
void payFor(P& p, const LoadedSlip& slip, const QString& receipt, const QString& code)
{
    const QString amount = services::sql::Money(slip.SlipAmount);
    p.line(1, LoadedLine(slip));
    p.entry.payor = slip.SlipPayeeName;
    p.entry.receiptNumber = receipt;
    p.entry.paymentCode = code;
    p.entry.idNum = slip.SlipIDNum;
    p.entry.accountNum = "H000103";
    p.entry.totalAmount = p.entry.totalPayment = p.entry.cashAmount = p.entry.cashTendered = TypedAmount::Of(amount);
}

// The demo slips brought in as the screen brings them in (the loader fills
// the item grid, the slip line takes the loaded values), saved through the
// engine with the screen's posters, and read back where the reports read.
class DemoSlips : public ::testing::Test
{
protected:
    std::unique_ptr<SaveWorld> world;
    LoadedSlip slip;

    void SetUp() override
    {
        QStringList rows;
        for (const char* file : {"02-startup.sql", "40-stock-card-revenues.sql", "55-slips.sql", "57-packages.sql"})
            rows += demoStatements(file);
        rows = rows.filter(QRegularExpression("^INSERT INTO (BUILD_FILE|billing)\\.\\.tb(CoRevenueCode|CashStockCard"
                                              "Revenue|CashAssessment|CashChargeSlip)",
                                              QRegularExpression::CaseInsensitiveOption));
        ASSERT_GT(rows.size(), 20);
        world = std::make_unique<SaveWorld>(rows);
        world->posters = LinePosters();
        for (LineKind kind : {LineKind::ChargeSlip, LineKind::Assessment, LineKind::Package}) {
            const LinePoster* poster = CashLinePosters().Find(kind);
            ASSERT_NE(poster, nullptr) << LinePosterName(kind).toStdString();
            world->posters.Register(kind, *poster);
        }
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(14, 5)); });
    }

    // Loads the slip onto line 1 of a fresh payment under this code and ID.
    void bringIn(const QString& number, bool chargeSlip, const QString& code)
    {
        FakeScreen& s = world->screen;
        SlipLoader loader(*session::Working().DBConnection, s.items, slip, session::Working().ClientName);
        const bool loaded = chargeSlip ? loader.LoadChargeSlip(number, "", [](const SlipMessage&) {})
                                       : loader.LoadAssessment(number, "");
        ASSERT_TRUE(loaded) << number.toStdString();
        payFor(s, slip, Receipt, code);
    }

    QStringList read(const QString& sql, const QStringList& columns) const
    {
        QStringList out;
        db::Recordset rs = world->server().connect()->OpenRecordset(sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (const QString& c : columns) row << rs.Fields(c).Text();
            out << row.join('|');
        }
        return out;
    }
};

TEST_F(DemoSlips, ChargeSlipIsCollectedOnItsRevenueTotalAndMarkedPaid)
{
    bringIn("CS000301", true, "CI - INPATIENT");
    MessageBoxScript boxes;
    const auto result = world->save();
    ASSERT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();

    // The in-patient's collection line and the receipt line.
    EXPECT_EQ(read("select TransCode, Amount, LineKind, RefNum, ChargeSlip from billing..tbBillDailyBill",
                   {"TransCode", "Amount", "LineKind", "RefNum", "ChargeSlip"}),
              QStringList({"PY|370|C|OR001201I|CS000301"}));
    EXPECT_EQ(read("select ChargeSlip, Amount, NetAmount from billing..tbCashChargeSlips where RefNum = 'OR001201I'",
                   {"ChargeSlip", "Amount", "NetAmount"}),
              QStringList({"CS000301|370|370"}));
    EXPECT_EQ(read("select Status, RefNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS000301'",
                   {"Status", "RefNum"}),
              QStringList({"P|OR001201I"}));
    // A charge slip's items reach neither the departments nor the stock card.
    EXPECT_EQ(world->server().count("select * from billing..tbCashCommunication"), 0);
    EXPECT_EQ(world->server().count("select * from INVENTORY..tbStockCard"), 0);
    EXPECT_EQ(world->printing.jobs.size(), 1u);
}

TEST_F(DemoSlips, AssessmentReachesDepartmentsStockCardAndCollections)
{
    bringIn("AS000201", false, "CA - OUTPATIENT");
    MessageBoxScript boxes;
    const auto result = world->save();
    ASSERT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();

    EXPECT_EQ(read("select TransCode, ItemID, Amount, Quantity from billing..tbBillOpDailyOut where RefNum = "
                   "'OR001201I' order by LineID",
                   {"TransCode", "ItemID", "Amount", "Quantity"}),
              QStringList({"LB|LB003|180|1", "PH|PH0101|100|20"}));
    EXPECT_EQ(read("select RevenueID, ItemID, SourceID, NetAmount from billing..tbCashCommunication order by "
                   "CommunicationID",
                   {"RevenueID", "ItemID", "SourceID", "NetAmount"}),
              QStringList({"LB|LB003|LB|180", "PH|PH0101|LB|100"}));
    // The laboratory's master, once per item although the stock item asks twice.
    EXPECT_EQ(world->server().count("select * from billing..tbCashDepartmentMaster where Master = 'LAB'"), 2);
    EXPECT_EQ(read("select LocationCode, ItemID, RefNum, Quantity, Amount, LocationID, ChargeSlip from "
                   "INVENTORY..tbStockCard",
                   {"LocationCode", "ItemID", "RefNum", "Quantity", "Amount", "LocationID", "ChargeSlip"}),
              QStringList({"PH|PH0101|OR001201I|20|100|PH1|AS000201"}));
    EXPECT_EQ(read("select ReceiptNum from billing..tbCashAssessment where RefNum = 'AS000201' and Status = 'P'",
                   {"ReceiptNum"}),
              QStringList({"OR001201I", "OR001201I"}));
    EXPECT_EQ(world->server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR001201I'"), 1);
}

TEST_F(DemoSlips, PackageIsCollectedWithItsItemsPosted)
{
    bringIn("AS000205", false, "CA - OUTPATIENT");
    MessageBoxScript boxes;
    const auto result = world->save();
    ASSERT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();

    EXPECT_EQ(read("select TransCode, ItemID, Amount from billing..tbBillOpDailyOut where RefNum = 'OR001201I' "
                   "order by LineID",
                   {"TransCode", "ItemID", "Amount"}),
              QStringList({"||760", "LB|LB001|250", "XR|XR001|450", "PH|PH0101|60"}));
    EXPECT_EQ(read("select Master from billing..tbCashDepartmentMaster order by Master", {"Master"}),
              QStringList({"LAB", "RADIO"}));
    EXPECT_EQ(read("select ItemID, Quantity, Amount from INVENTORY..tbStockCard", {"ItemID", "Quantity", "Amount"}),
              QStringList({"PH0101|12|60"}));
    EXPECT_EQ(world->server().count("select * from billing..tbCashCommunication where RefNum = 'OR001201I'"), 3);
    EXPECT_EQ(world->server().count("select * from billing..tbCashAssessment where RefNum = 'AS000205' "
                                    "and Status = 'P' and ReceiptNum = 'OR001201I'"),
              3);
    EXPECT_EQ(read("select ChargeSlip, Amount from billing..tbCashChargeSlips where RefNum = 'OR001201I'",
                   {"ChargeSlip", "Amount"}),
              QStringList({"AS000205|760"}));
}

// A slip the screen loaded unpaid but that is no longer unpaid when the
// receipt is stored (another terminal collected it first, the cost centre
// withdrew it, or it left the file) is refused inside the transaction: the
// cashier is told which slip and what to do, and nothing is stored, printed
// or counted.
TEST_F(DemoSlips, ASlipNoLongerUnpaidWhenStoredIsRefusedAndNothingMoves)
{
    struct Case
    {
        const char* slip;
        bool chargeSlip;
        const char* code;
        const char* meanwhile;
        const char* refusal;   // the box starts with it
        const char* ending;    // and ends with it
    };
    const Case cases[] = {
        {"CS000301", true, "CI - INPATIENT",
         "UPDATE billing..tbCashChargeSlipMaster SET Status = 'P', RefNum = 'OR000999I' WHERE SlipNum = 'CS000301'",
         "Charge slip CS000301 is already paid by OR000999I.", "Please remove it from this receipt."},
        {"CS000301", true, "CI - INPATIENT",
         "UPDATE billing..tbCashChargeSlipMaster SET Status = 'R' WHERE SlipNum = 'CS000301'",
         "Charge slip CS000301 was revoked by the cost center.", "Please remove it from this receipt."},
        {"CS000301", true, "CI - INPATIENT", "DELETE FROM billing..tbCashChargeSlipMaster WHERE SlipNum = 'CS000301'",
         "Charge slip CS000301 is not on file.", "Please load the slip again."},
        {"AS000201", false, "CA - OUTPATIENT",
         "UPDATE billing..tbCashAssessment SET Status = 'P', ReceiptNum = 'OR000999I' WHERE RefNum = 'AS000201' "
         "AND ItemID = 'PH0101'",
         "Item PH0101 ", "of AS000201 is already paid by OR000999I. Please remove it from this receipt."},
        {"AS000201", false, "CA - OUTPATIENT",
         "UPDATE billing..tbCashAssessment SET Status = 'E' WHERE RefNum = 'AS000201' AND ItemID = 'LB003'",
         "Item LB003 ", "of AS000201 is already expired. Please remove it from this receipt."},
    };
    // Everything a save stores.
    const char* const tables[] = {"billing..tbCashORMaster",      "billing..tbCashChargeSlips",
                                  "billing..tbBillDailyBill",     "billing..tbBillOpDailyOut",
                                  "billing..tbCashCommunication", "INVENTORY..tbStockCard",
                                  "billing..tbCashDepartmentMaster"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        world.reset();   // one hospital at a time
        SetUp();
        bringIn(c.slip, c.chargeSlip, c.code);
        const QString status = c.chargeSlip ? "select SlipNum, Status, RefNum from billing..tbCashChargeSlipMaster"
                                            : "select LineID, Status, ReceiptNum from billing..tbCashAssessment";
        const QStringList columns = c.chargeSlip ? QStringList{"SlipNum", "Status", "RefNum"}
                                                 : QStringList{"LineID", "Status", "ReceiptNum"};
        const QString counter = "select ORNumber from billing..tbCashReceiptTerminal";
        const QStringList counterBefore = read(counter, {"ORNumber"});
        std::vector<int> rowsBefore;
        for (const char* table : tables) rowsBefore.push_back(world->server().count(QString("select * from ") + table));
        world->server().exec(c.meanwhile);
        const QStringList statusBefore = read(status, columns);

        MessageBoxScript boxes;
        const auto result = world->save();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, SaveOutcome::Refused) << result->error.toStdString();
        ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join("|").toStdString();
        EXPECT_TRUE(boxes.texts().front().startsWith(c.refusal)) << boxes.texts().front().toStdString();
        EXPECT_TRUE(boxes.texts().front().endsWith(c.ending)) << boxes.texts().front().toStdString();

        EXPECT_EQ(read(status, columns), statusBefore);
        EXPECT_EQ(read(counter, {"ORNumber"}), counterBefore);
        for (size_t t = 0; t < std::size(tables); ++t)
            EXPECT_EQ(world->server().count(QString("select * from ") + tables[t]), rowsBefore[t]) << tables[t];
        EXPECT_TRUE(world->printing.jobs.empty());
    }
}

// Two cashiers, each a terminal in a process of its own (this test program
// run again as the race's terminal), load the same assessment unpaid and save
// at the same moment.  Whichever is first collects it; the other is refused
// and stores nothing: the slip is paid once, by one receipt.
TEST_F(DemoSlips, TwoTerminalsSavingOneSlipAtOnceCollectItOnce)
{
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        world.reset();
        SetUp();
        world->server().exec(
            "INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, "
            "Batch, CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, "
            "SuffixV, Shift) VALUES ('C02', 1000, 2000, 1301, 'I', 'P0008', '1', 'Pedro Reyes', 'O', 16, 0, 400, 'M', "
            "60, 'V', '1')");
        testsupport::RaceTerminals terminals("DemoSlipsRace.DISABLED_Terminal");
        for (const char* terminal : {"C01", "C02"}) {
            // One or the other saves a few milliseconds later, round by
            // round, so that either is first in some rounds.
            const bool late = (QString(terminal) == "C01") == (round % 2 == 0);
            terminals.start({{"CASHIER_RACE_FOLDER", world->server().folder()},
                             {"CASHIER_RACE_TERMINAL", terminal},
                             {"CASHIER_RACE_DELAY", QString::number(late ? (round / 2) * 15 : 0)}});
        }
        ASSERT_TRUE(terminals.run());
        const QString told = terminals.said();

        // One receipt stored, holding the slip at its amount (no discount here); its items paid
        // by it alone; the other terminal refused, naming what was paid.
        const QStringList receipts = read("select RefNum, Amount from billing..tbCashORMaster where RefNum in "
                                          "('OR001201I', 'OR001301I')",
                                          {"RefNum", "Amount"});
        ASSERT_EQ(receipts.size(), 1) << told.toStdString();
        const QString winner = receipts.front().section('|', 0, 0);
        EXPECT_EQ(receipts.front().section('|', 1), "280") << told.toStdString();
        EXPECT_EQ(read("select distinct ReceiptNum from billing..tbCashAssessment where RefNum = 'AS000201'",
                       {"ReceiptNum"}),
                  QStringList{winner});
        EXPECT_EQ(read("select distinct RefNum from billing..tbCashChargeSlips where ChargeSlip = 'AS000201'",
                       {"RefNum"}),
                  QStringList{winner});
        EXPECT_EQ(told.count("race: outcome saved"), 1) << told.toStdString();
        EXPECT_EQ(told.count("race: outcome refused"), 1) << told.toStdString();
        EXPECT_TRUE(told.contains("is already paid by " + winner + ". Please remove it from this receipt."))
            << told.toStdString();
    }
}

// One terminal of the race, run by the test above in a process of its own:
// logs in to the race's folder as its cashier, loads AS000201 as the screen
// loads it, says it is ready, saves when told to go and says what became of
// the save.
TEST(DemoSlipsRace, DISABLED_Terminal)
{
    const QString folder = qEnvironmentVariable("CASHIER_RACE_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP();
    const QString terminal = qEnvironmentVariable("CASHIER_RACE_TERMINAL");
    testsupport::TestServer server(testsupport::TestServer::Existing{}, folder);
    testsupport::LoggedInUser user(terminal, server);
    session::WorkingValues& w = session::Working();
    w.DBConnection = server.connect();
    UseSaveTerminal();
    if (terminal == "C02") {
        w.ORNumber = 1301;
        w.PRNumber = 16;
        w.ManualORNumber = 400;
        w.ORNumberV = 60;
        w.PrincipalOR = "P0008";
        w.CashierName = "Pedro Reyes";
        w.CollectorID = "C02";
    }
    Payment<CashScreenSeries> payment;
    payment.connection = server.connect();
    LoadedSlip slip;
    SlipLoader loader(*w.DBConnection, payment.items, slip, w.ClientName);
    ASSERT_TRUE(loader.LoadAssessment("AS000201", ""));
    payFor(payment, slip, "OR00" + QString::number(qint64(w.ORNumber)) + "I", "CA - OUTPATIENT");

    testsupport::RaceTerminals::ReadyThenWaitForGo();

    const ReceiptEntry entry = payment.Entry();
    const std::unique_ptr<ReceiptNumbering> numbering = MakeNumbering<CashScreenSeries::Numbering>(entry);
    ReceiptSave save(entry, payment.connection, *numbering, CashLinePosters(), services::LogInContext());
    const SaveResult result = save.StoreReceipt();
    const char* outcome = result.outcome == SaveOutcome::Saved     ? "saved"
                          : result.outcome == SaveOutcome::Refused ? "refused"
                                                                   : "not saved";
    testsupport::RaceTerminals::Done(std::string("race: outcome ") + outcome + " " + result.refusal.toStdString() + " "
                                     + result.error.toStdString());
    session::ResetWorkingValues();
}

} // namespace
