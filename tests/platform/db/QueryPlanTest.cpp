// The embedded server answers the program's statements through indexes:
// a full scan of a table that grows with the hospital's work (receipts,
// lines, assessments, slips, daily bills, stock cards, notices ...) makes
// every save or look-up slower by the day.
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/QueryPlan.h"
#include "support/TestServer.h"

#include <QDir>
#include <gtest/gtest.h>

using testsupport::fullScans;
using testsupport::TestServer;

TEST(QueryPlan, EveryProcedureBodyReadsGrowingTablesThroughAnIndex)
{
    const TestServer server;
    QStringList calls;
    const QDir dir(QDir(db::embedded::serverScriptsFolder()).filePath("procedures"));
    for (const QFileInfo& f : dir.entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        const QString base = f.completeBaseName();
        calls << base.section('.', 0, 0) + ".." + base.section('.', 1);  // functions' bodies too
    }
    const QStringList scans = fullScans(server, calls);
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
        // look-ups, the receipt inquiry and reprint, the cash position
        "select * from BILLING..tbCashORMaster where RefNum = 'OR001201I'",
        "select * from BILLING..tbCashChargeSlips where RefNum = 'OR001201I'",
        "billing..spCash_SearchAssess '0','NAVARRO'",
        "billing..spCash_SearchProfCharges '##','','','1',''",
        "billing..sp_Search_OR '2','OR00'",
        "billing..sp_Search_Voucher '1','RF0001'",
        "BILLING..spCash_InquiryList '03/10/2026','','1'",
        "BILLING..spCash_CashPositionReceiptSeries '03/10/2026'",
        "BILLING..spCash_PrincipalOR '0001200'",
    };
    const QStringList scans = fullScans(server, statements);
    EXPECT_TRUE(scans.isEmpty()) << scans.join('\n').toStdString();
}
