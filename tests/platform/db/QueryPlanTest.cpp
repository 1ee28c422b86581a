// The embedded server answers the program's statements through indexes:
// a full scan of a table that grows with the hospital's work (receipts,
// lines, assessments, slips, daily bills, stock cards, notices ...) makes
// every save or look-up slower by the day.
#include "platform/db/embedded/EmbeddedBackend.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"
#include "platform/db/embedded/SqliteFunctions.h"
#include "support/QueryPlan.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

using testsupport::fullScans;
using testsupport::planSteps;
using testsupport::TestServer;

namespace {

// Plan steps that read a growing table from end to end on purpose; any
// other report is a fault.
QStringList unexpected(QStringList scans)
{
    static const QStringList intended = {
        // The patient search typed a short number prefix: it walks the name
        // index in order and stops once 500 patients have matched (the
        // pick list's cap), which is soon as such numbers are many.
        "billing..spCash_SearchHospitalNumber -> SCAN m USING INDEX tbMaster_PatientName ",
        // The regular patient search with nothing typed and every
        // registration asked for: every row is the answer.
        "billing..spGlobal_RegularPatients -> SCAN everyAdmission ",
        "billing..spGlobal_RegularPatients -> SCAN everyVisit ",
    };
    scans.removeIf([](const QString& scan) {
        return std::any_of(intended.begin(), intended.end(), [&](const QString& i) { return scan.startsWith(i); });
    });
    return scans;
}

} // namespace

TEST(QueryPlan, EveryProcedureBodyReadsGrowingTablesThroughAnIndex)
{
    const TestServer server;
    QStringList calls;
    const QDir dir(QDir(db::embedded::serverScriptsFolder()).filePath("procedures"));
    for (const QFileInfo& f : dir.entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        const QString base = f.completeBaseName();
        calls << base.section('.', 0, 0) + ".." + base.section('.', 1);  // functions' bodies too
    }
    const QStringList scans = unexpected(fullScans(server, calls));
    EXPECT_TRUE(scans.isEmpty()) << scans.join('\n').toStdString();
}

// The program's own statements on growing tables, as it sends them.  Tests
// that drive a screen add the statements they recorded (see fullScans).
TEST(QueryPlan, TheProgramsStatementsReadGrowingTablesThroughAnIndex)
{
    const TestServer server;
    const QStringList statements = {
        // the save and the receipt's printing
        "select * from station..tbnursedischargenotice where IDNum = 'O260001' and len(NoticeDate) > 0 ",
        "Update Station..tbNurseDischargeNotice set PaidDate = '03/12/2026', AmountPaid = '224' where IDNum = 'O260001'",
        "Select Discount from billing..tbcashassessment where refnum = 'AS000201' and ItemID = 'LB003'",
        "delete from BILLING..tbCashDumpOR where userid = '1001'",
        "SELECT B.ItemName FROM BILLING..TBCASHCHARGESLIPS A LEFT JOIN Build_file..tbCoRevenueCode B ON A.RevenueID = "
        "B.RevenueID WHERE A.RefNum  = 'OR001201I' AND  B.LGRP = 'D'",
        "billing..spCash_MarkAssessment '5','OR001201I'",
        // the receipt's entry asks whether it sold drugs (a function)
        "Select Billing.dbo.fn_CheckPHRevenue('OR001201I') as isPharmacy",
        // look-ups, the receipt inquiry and reprint, the cash position
        "select * from BILLING..tbCashORMaster where RefNum = 'OR001201I'",
        "select * from BILLING..tbCashChargeSlips where RefNum = 'OR001201I'",
        // the credit memo's advice look-up and what a line still holds
        "SELECT a.LineID, a.RefNum, a.ChargeSlip, a.ItemID, MAX(c.Particulars) AS Description FROM "
        "Billing..tbCashCreditAdvice a LEFT JOIN Billing..vwOwnLines c ON c.RefNum = a.RefNum AND c.ItemID = a.ItemID "
        "AND ISNULL(c.ChargeSlip, '') = ISNULL(a.ChargeSlip, '') WHERE a.CANumber = 'CA0000101' AND "
        "ISNULL(a.RecordStatus, '') <> 'P' GROUP BY a.LineID, a.RefNum, a.ChargeSlip, a.ItemID ORDER BY a.LineID",
        "SELECT MAX(Held) AS Held FROM Billing..vwHeldLines WHERE RefNum = 'OR0000650I' AND ItemID = 'PH0003' AND "
        "ISNULL(ChargeSlip, '') = 'CS-PH-0281'",
        "billing..spCash_SearchAssess '0','NAVARRO'",
        "billing..spCash_SearchProfCharges '##','','','1',''",
        "Billing..spCash_SearchProfCharges '260002','UB1003','MD','2', ''",
        "billing..sp_Search_OR '2','OR00'",
        "billing..sp_Search_Voucher '1','RF0001'",
        // the receipts whose fees refund vouchers pay, which the books are
        // asked of: by the vouchers' numbers and the fees' own lines
        "SELECT f.RefNum FROM billing..tbBillRefundVoucher v JOIN billing..tbBillDailyBill f ON f.LineID = "
        "CAST(SUBSTRING(v.FeeLine, 2, 20) AS int) WHERE LEFT(v.FeeLine, 1) = 'I' AND v.VoucherNum IN ('RF00000126', 'RF00000127') UNION SELECT f.RefNum "
        "FROM billing..tbBillRefundVoucher v JOIN billing..tbBillOpDailyOut f ON f.LineID = "
        "CAST(SUBSTRING(v.FeeLine, 2, 20) AS int) WHERE LEFT(v.FeeLine, 1) = 'O' AND v.VoucherNum IN ('RF00000126', 'RF00000127')",
        "SELECT f.RefNum FROM billing..tbBillRefundVoucher v JOIN billing..tbBillDailyBill f ON f.LineID = "
        "CAST(SUBSTRING(v.FeeLine, 2, 20) AS int) WHERE LEFT(v.FeeLine, 1) = 'I' AND v.VoucherNum >= 'RF00000001' AND v.VoucherNum <= 'RF00000128' UNION SELECT f.RefNum "
        "FROM billing..tbBillRefundVoucher v JOIN billing..tbBillOpDailyOut f ON f.LineID = "
        "CAST(SUBSTRING(v.FeeLine, 2, 20) AS int) WHERE LEFT(v.FeeLine, 1) = 'O' AND v.VoucherNum >= 'RF00000001' AND v.VoucherNum <= 'RF00000128'",
        "BILLING..spCash_InquiryList '03/10/2026','','1'",
        "BILLING..spCash_CashPositionReceiptSeries '03/10/2026'",
        "BILLING..spCash_PrincipalOR '0001200'",
        // the patient searches: by name or number, and the regular patients
        // by admission number, last name, or nothing typed
        "billing..spCash_SearchHospitalNumber 'SANTOS, J'",
        "billing..spCash_SearchHospitalNumber '000'",
        "BILLING..spGlobal_RegularPatients '','1', 'A260001'",
        "BILLING..spGlobal_RegularPatients '1','0','SANTOS'",
        "BILLING..spGlobal_RegularPatients '1','0',''",
        "Select DcrDate, BillingDate from Patient_data..tbPatient where IDNum = 'A260001'",
        // the suite's look-ups of an admission or visit by its number, of a
        // company and of an item of other revenue
        "select P.IDNum as ResultCode, isnull(M.LastName,'') + ', ' + isnull(M.FirstName,'') as Name, M.LastName, "
        "M.FirstName, M.MiddleName, P.HospNum, P.AdmDate, P.DcrDate, P.DcrTime, P.RoomID, P.BillingDate from "
        "patient_Data..tbPatient P left join patient_Data..tbMaster M on M.HospNum = P.HospNum where 1 = 1 and "
        "P.IDNum = 'A260001'",
        "select P.IDNum as ResultCode, isnull(M.LastName,'') + ', ' + isnull(M.FirstName,'') as Name, M.LastName, "
        "M.FirstName, M.MiddleName, P.HospNum, P.AdmDate, P.DcrDate, P.DcrTime from patient_Data..tbOutPatient P "
        "left join patient_Data..tbMaster M on M.HospNum = P.HospNum where 1 = 1 and P.IDNum = 'O260001'",
        "select CompanyID as ResultCode, CompanyName as Name, Class from BUILD_FILE..tbCoCompany where 1 = 1 and "
        "CompanyID = 'C00001'",
        "select ItemID as ResultCode, OtherRevenue as Name, RateA, RateB, RateC, RateD, RateE from "
        "BUILD_FILE..tbCoOtherRevenue where RevenueID = 'LB' and (ItemID like 'CBC%' or OtherRevenue like 'CBC%') "
        "order by Name, ResultCode",
    };
    const QStringList scans = unexpected(fullScans(server, statements));
    EXPECT_TRUE(scans.isEmpty()) << scans.join('\n').toStdString();
}

// The credit memo look-up reads, for each line of a receipt, the stock card
// and the credit memos of that line's item: searched by the receipt alone,
// each line would read every line's rows, and the look-up would grow as the
// square of the receipt's lines.
TEST(QueryPlan, TheCreditMemoLookUpReadsEachLinesRowsByReceiptAndItem)
{
    const TestServer server;
    const QStringList steps = testsupport::planSteps(server, {"Billing..spCash_ORDetailCredit 'OR001201I',''"});
    QStringList perLine;
    // The stock card's sale rows and the memos' rows of each line (what the
    // line holds reads the receipt's own lines by their receipt, under its
    // own aliases; a sale row's returns are read by the row).
    for (const QString& step : steps)
        if ((step.contains(" SEARCH s ") || step.contains(" SEARCH r ")) && !step.contains("ixCashChargeSlips")
            && !step.contains("ixStockCardSale (SaleID=?)"))
            perLine << step;
    ASSERT_FALSE(perLine.isEmpty()) << steps.join('\n').toStdString();
    for (const QString& step : perLine)
        EXPECT_TRUE(step.contains("(RefNum=? AND ItemID=?)")) << step.toStdString();
}

// A sale's own stock rows name no sale row (SaleID Null), the returns do:
// every body that reads the goods still out seeks a receipt's sale rows by
// the receipt, and the sale-row index only for a row's returns.  Sought by
// their Null sale row, the sales would be every sale ever stored, as many
// more each day as the hospital sells.
TEST(QueryPlan, AReceiptsSaleRowsAreSoughtByTheReceiptAndOnlyReturnsByTheirSaleRow)
{
    const TestServer server;
    QStringList calls;
    const QDir dir(QDir(db::embedded::serverScriptsFolder()).filePath("procedures"));
    for (const QFileInfo& f : dir.entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile body(f.filePath());
        if (!body.open(QIODevice::ReadOnly) || !body.readAll().contains("vwGoodsOut")) continue;
        const QString base = f.completeBaseName();
        calls << base.section('.', 0, 0) + ".." + base.section('.', 1);
    }
    ASSERT_GE(calls.size(), 5);
    QStringList bySaleRow;
    for (const QString& step : testsupport::planSteps(server, calls))
        if (step.contains("USING INDEX ixStockCardSale") && !step.contains(" SEARCH r USING")) bySaleRow << step;
    EXPECT_TRUE(bySaleRow.isEmpty()) << bySaleRow.join('\n').toStdString();
}

// A view's tables are read inside the statement that names the view, under
// the aliases of the view's own text: the report follows the view into its
// body.  A receipt's number written on the view's side reaches its tables;
// one joined from another table's column of the same collation does not.
TEST(QueryPlan, AScanInsideAViewIsSeen)
{
    const TestServer server;
    const struct {
        const char* statement;
        bool scans;
    } cases[] = {
        {"select sum(Held) from billing..vwHeldItems", true},
        {"select sum(Held) from billing..vwHeldItems where RefNum = 'OR001201I'", false},
        {"select sum(h.Held) from billing..tbCashORMaster r join billing..vwHeldItems h on h.RefNum = r.RefNum "
         "where r.RefNum = 'OR001201I'",
         true},
        {"select * from billing..vwReceiptLineItems where RefNum = 'OR001201I'", false},
    };
    for (const auto& c : cases) {
        const QStringList scans = fullScans(server, {c.statement});
        EXPECT_EQ(!scans.isEmpty(), c.scans) << c.statement << "\n" << scans.join('\n').toStdString();
    }
}

// A statement is followed into the scalar functions it calls (and those into
// theirs), and a seek by an item alone is a fault as much as a scan: it reads
// every row of that item the hospital ever stored.  The stock card gets an
// index by item here, as a careless upgrade might give it.  So is a seek by a
// kind of row where one receipt's rows were asked: a receipt's fee lines
// (which every path giving money back reads, to see whether a voucher pays
// one) sought by the fee index read every fee line ever stored, and Cancel OR
// and the memo's posting grew with history.  A kind read over a day's range,
// or with no receipt asked, is no such read.
TEST(QueryPlan, AStatementIsFollowedIntoItsFunctionsAndASeekByItemAloneOrByKindIsSeen)
{
    const TestServer server;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QDir(server.folder()).filePath("inventory.db").toUtf8().constData(), &db), SQLITE_OK);
        db::embedded::CallContext context;
        db::embedded::registerFunctions(db, &context);  // the columns' collation
        ASSERT_EQ(sqlite3_exec(db, "CREATE INDEX ixPlanTestItem ON tbStockCard (ItemID)", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    db::embedded::defineProcedure("billing", "fn_PlanTestByItem",
                                  "SELECT sum(Quantity) FROM INVENTORY.tbStockCard WHERE ItemID = ?1");
    db::embedded::defineProcedure("billing", "fn_PlanTestByReceipt",
                                  "SELECT sum(Quantity) FROM INVENTORY.tbStockCard WHERE RefNum = ?1 AND ItemID = ?2");
    db::embedded::defineProcedure("billing", "fn_PlanTestEveryMemo",
                                  "SELECT count(*) FROM tbCashCreditMemo WHERE IFNULL(Status, '') <> 'C'");
    db::embedded::defineProcedure("billing", "fn_PlanTestOuter",
                                  "SELECT tsql_udf('billing', 'fn_PlanTestByReceipt', ?1, ?2) + "
                                  "tsql_udf('billing', 'fn_PlanTestByItem', ?2)");
    db::embedded::defineProcedure("billing", "spPlanTestCaller",
                                  "SELECT d.ItemID, tsql_udf('billing', 'fn_PlanTestEveryMemo') AS n "
                                  "FROM tbCashChargeSlips d WHERE d.RefNum = ?1");
    db::embedded::defineProcedure("billing", "spPlanTestFeesOfReceipt",
                                  "SELECT count(*) FROM tbBillDailyBill WHERE RefNum = ?1 AND TransCode = 'FP'");
    // The receipt's own index kept out of reach: the fee index alone is left.
    db::embedded::defineProcedure("billing", "spPlanTestFeesByKind",
                                  "SELECT count(*) FROM tbBillOpDailyOut WHERE +RefNum = ?1 AND TransCode = 'FP'");
    db::embedded::defineProcedure("billing", "spPlanTestFeesOfADay",
                                  "SELECT count(*) FROM tbBillDailyBill WHERE TransCode = 'FP' "
                                  "AND TransDate >= ?1 AND TransDate < ?2");
    const struct {
        const char* statement;
        const char* reported;  // in the report's line; none when empty
    } cases[] = {
        {"select sum(Quantity) as n from INVENTORY..tbStockCard where ItemID = 'PH0001'", "ixPlanTestItem"},
        {"select sum(Quantity) as n from INVENTORY..tbStockCard where RefNum = 'OR1' and ItemID = 'PH0001'", ""},
        {"select billing.dbo.fn_PlanTestByReceipt('OR1', 'PH0001') as n", ""},
        {"select billing.dbo.fn_PlanTestByItem('PH0001') as n", "billing..fn_PlanTestByItem -> SEARCH"},
        {"select billing.dbo.fn_PlanTestOuter('OR1', 'PH0001') as n",
         "billing..fn_PlanTestOuter -> billing..fn_PlanTestByItem -> SEARCH"},
        {"billing..spPlanTestCaller 'OR1'", "billing..spPlanTestCaller -> billing..fn_PlanTestEveryMemo -> SCAN"},
        {"billing..spPlanTestFeesOfReceipt 'OR1'", ""},
        {"billing..spPlanTestFeesByKind 'OR1'", "every row of one kind in tbBillOpDailyOut"},
        {"billing..spPlanTestFeesOfADay '03/12/2026', '03/13/2026'", ""},
        {"select count(*) as n from billing..vwFeeVouchers where RefNum = 'OR1'", ""},
        {"select count(*) as n from billing..tbCashChargeSlips c join billing..vwFeeVouchers v on v.RefNum = 'OR1' "
         "and v.ItemID = c.ItemID where c.RefNum = 'OR1'",
         ""},
    };
    for (const auto& c : cases) {
        const QStringList reports = fullScans(server, {c.statement});
        if (*c.reported == 0) {
            EXPECT_TRUE(reports.isEmpty()) << c.statement << "\n" << reports.join('\n').toStdString();
            continue;
        }
        EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                                [&](const QString& r) { return r.contains(c.reported); }))
            << c.statement << "\n" << reports.join('\n').toStdString();
    }
    db::embedded::reloadProcedures();
}


// A fee's slip worth is worked out once wherever the fees are read.  Merged
// into the statements above it, the slip shares' subquery was copied into
// every expression reading a fee's amount, tax or net (46 copies in the
// doctors' report, 16 in the pending list), each a program SQLite prepared
// on a new connection's first call and ran again per fee line.
TEST(QueryPlan, TheFeesReadersHoldEachFeesSlipWorthOnce)
{
    const TestServer server;
    const auto slipSeeks = [&](const QString& statement) {
        const QStringList steps = planSteps(server, {statement});
        return std::count_if(steps.begin(), steps.end(),
                             [](const QString& step) { return step.contains("ixCashChargeSlipDetailSlip"); });
    };
    const auto once = slipSeeks("select sum(Worth) from billing..vwSlipShares where RefNum = 'OR001201I'");
    ASSERT_GT(once, 0);
    for (const char* reader : {"BILLING..spReport_DoctorFees '03/12/2026','03/12/2026','','',''",
                               "billing..sp_Bill_xDoctorsReport '03/12/2026','03/12/2026','',''",
                               "Select Billing.dbo.fn_LedgerFeeWithinShare('OR001201I')"})
        EXPECT_EQ(slipSeeks(reader), once) << reader;
}

// A receipt's own lines are every line but those that reverse, adjust or
// refund one: a line of no kind, or of another, is the receipt's own.
TEST(QueryPlan, AReceiptsOwnLinesAreEveryLineButThoseGivingOneBack)
{
    const TestServer server;
    const struct {
        const char* kind;   // nullptr: no kind at all
        bool own;
    } cases[] = {
        {nullptr, true},       {"", true},       {"SALE", true},       {"REFUNDS", true},
        {"REVERSAL", false}, {"ADJUSTMENT", false}, {"REFUND", false},
    };
    QStringList expected;
    for (const auto& c : cases) {
        const QString kind = c.kind ? "'" + QString(c.kind) + "'" : "NULL";
        server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ItemID, TransactionType) VALUES ('OR-OWN', "
                    + kind + ", " + kind + ")");
        if (c.own) expected << (c.kind ? QString(c.kind) : QString());
    }
    EXPECT_EQ(server.rows("SELECT ItemID FROM billing..vwOwnLines WHERE RefNum = 'OR-OWN' ORDER BY LineID",
                          {"ItemID"}),
              expected);
}

// Reading a receipt's own lines builds no table of its own: the view is read
// at every place a rule of the books' check, a report or a handback asks for
// a receipt's lines, and a list of kinds made into a table at each of them
// cost more than the rows read.
TEST(QueryPlan, AReceiptsOwnLinesAreReadWithoutAScratchTable)
{
    const TestServer server;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(server.folder()).filePath("billing.db").toUtf8().constData(), &db), SQLITE_OK);
    db::embedded::CallContext context;
    db::embedded::registerFunctions(db, &context);
    sqlite3_stmt* program = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "EXPLAIN SELECT * FROM vwOwnLines WHERE RefNum = ?1", -1, &program, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    int scratch = 0;
    while (sqlite3_step(program) == SQLITE_ROW)
        if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(program, 1)), "OpenEphemeral") == 0) ++scratch;
    sqlite3_finalize(program);
    sqlite3_close(db);
    EXPECT_EQ(scratch, 0);
}

// The books' check asks every rule below of each document a posting
// touched, inside the posting's transaction; most are receipts standing as
// they were saved.  A rule's own body builds no scratch table or sorter
// (each a b-tree opened, its first page cleared and closed again at every
// call, whatever it finds): the slips kept apart, the account summed per
// slip, the handbacks' lines kept apart are worked out by a function of
// their own, asked only of a receipt that can break the rule (one given back
// in some way, with a slip on file not marked paid by it, with a handback).
// The fees' share (fn_LedgerFeeWithinShare) is asked by the check only of a
// receipt with a fee line.
TEST(QueryPlan, TheRulesAskedOfEveryDocumentBuildNoScratchTable)
{
    const TestServer server;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db::embedded::catalogueFile(server.folder()).toUtf8().constData(), &db), SQLITE_OK);
    db::embedded::CallContext context;
    db::embedded::registerFunctions(db, &context);
    for (const QString& n : db::embedded::databaseNames())
        ASSERT_EQ(sqlite3_exec(db,
                               QString("ATTACH DATABASE '%1' AS \"%2\"")
                                   .arg(db::embedded::databaseFile(server.folder(), n), n)
                                   .toUtf8()
                                   .constData(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
    for (const char* rule : {"ReceiptIsItsLines", "TendersNotNegative", "LinesNotNegative", "TendersCover",
                             "GivenBackWithinHeld", "WholeHandback", "SlipPaidOnce", "AccountOnce", "DischargeNotice",
                             "DepositApplied", "GoodsOnce", "FeeVoucheredOnce", "HandbackShift"}) {
        const db::embedded::Procedure* body =
            db::embedded::findProcedure("billing", QString("fn_Ledger") + rule, {});
        ASSERT_NE(body, nullptr) << rule;
        sqlite3_stmt* program = nullptr;
        const QByteArray explain = "EXPLAIN " + body->utf8;
        ASSERT_EQ(sqlite3_prepare_v2(db, explain.constData(), -1, &program, nullptr), SQLITE_OK)
            << rule << ": " << sqlite3_errmsg(db);
        QStringList scratch;
        while (sqlite3_step(program) == SQLITE_ROW) {
            const QString op = reinterpret_cast<const char*>(sqlite3_column_text(program, 1));
            if (op == "OpenEphemeral" || op == "SorterOpen") scratch << op;
        }
        sqlite3_finalize(program);
        EXPECT_TRUE(scratch.isEmpty()) << rule << ": " << scratch.join(", ").toStdString();
    }
    db::embedded::finalizeFunctionBodies(context);
    sqlite3_close(db);
}

// Where a rule reads rows that few documents have, it asks first whether
// there are any, by a key, before the reads each row would cost: the goods'
// rule seeks a sale row's returns before it sums what the row sold (a sale
// row nothing came back of has all it sold out); the tenders' rule reads the
// receipt once for a negative amount before it names each of its six on its
// own; the deposits' rule reads the document once for a receipt it is
// applied to before it looks for each of its three breaches.
TEST(QueryPlan, TheRulesAskFirstWhetherTheDocumentHasWhatTheyRead)
{
    const TestServer server;
    const struct {
        const char* statement;
        const char* first;  // the key's read that decides
        const char* then;   // a read it spares
    } cases[] = {
        {"Select Billing.dbo.fn_LedgerGoodsOnce('OR001201I')", "SEARCH r USING COVERING INDEX ixStockCardSale (SaleID=?)",
         "SEARCH t USING INDEX ixStockCardRef (RefNum=? AND ItemID=?)"},
        {"Select Billing.dbo.fn_LedgerTendersNotNegative('OR001201I')",
         "SEARCH m USING INDEX sqlite_autoindex_tbCashORMaster_1 (RefNum=?)", "CO-ROUTINE"},
        {"Select Billing.dbo.fn_LedgerDepositApplied('PR000101')",
         "SEARCH m USING INDEX sqlite_autoindex_tbCashORMaster_1 (RefNum=?)", "CO-ROUTINE"},
    };
    for (const auto& c : cases) {
        const QStringList steps = planSteps(server, {c.statement});
        const auto at = [&](const char* part) {
            const auto found =
                std::find_if(steps.begin(), steps.end(), [&](const QString& s) { return s.contains(part); });
            return found == steps.end() ? -1 : int(found - steps.begin());
        };
        ASSERT_GE(at(c.then), 0) << c.statement << "\n" << steps.join('\n').toStdString();
        EXPECT_GE(at(c.first), 0) << c.statement << "\n" << steps.join('\n').toStdString();
        EXPECT_LT(at(c.first), at(c.then)) << c.statement << "\n" << steps.join('\n').toStdString();
    }
}
