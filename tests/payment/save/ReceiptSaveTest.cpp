// The engine's save of one payment as official receipts: the exact
// statements of a complete save and the print lines it hands over, every
// statement failing in turn, the admission warning, and the company split
// over several receipts in one transaction.
#include "PosterStore.h"
#include "StoreWorld.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace savetest;

namespace {

// The statements of the screen's own connection, transaction marks included.
QStringList entryStatements(const testsupport::Recorder& rec, int connectionId)
{
    QStringList out;
    for (const testsupport::RecordedStatement& s : rec.statements())
        if (s.connectionId == connectionId) out << s.sql;
    return out;
}

const QStringList goldenSave = {
    "BEGIN TRANSACTION",
    "billing..spCash_SavePayment_Discount 'JUAN O''BRIEN', '', '', '900', 'C01', 'P', '', '', '', '1-01-100', "
    "'03/12/2026', '2600123', 'LB', '', 'I', 'OR001201I', '', 'CS1001',  1.00, '', 0.00, '', '', '', '', '', '', "
    "'', '',''",
    "BILLING..spCash_SaveChargeSlips4 'OR001201I', 'CS1001', 'LB', '', 1000.00, 'SC', 10, 100.00, 900.00, "
    "'1-01-100', 'P0007', 'C01', 'LABORATORY', '', '', '', 'Y', '2600123', 'LB', 0, 0, 0 ",
    "billing..spCash_SavePayment_Discount 'JUAN O''BRIEN', '', '', '500', 'C01', 'P', '', '', '', '1-01-200', "
    "'03/12/2026', '2600123', 'XR', '', 'I', 'OR001201I', '', 'CS1002',  1.00, '', 0.00, '', '', '', '', '', '', "
    "'', '',''",
    "BILLING..spCash_SaveChargeSlips4 'OR001201I', 'CS1002', 'XR', '', 500.00, '', 0, 0.00, 500.00, "
    "'1-01-200', 'P0007', 'C01', 'X-RAY', '', '', '', 'Y', '2600123', 'XR', 0, 0, 0 ",
    // The overall discount.
    "billing..spCash_SavePayment_Discount 'JUAN O''BRIEN', '', '', '-50', 'C01', 'D', '', '', '', '', "
    "'03/12/2026', 'CASH', 'SC', '', 'I', 'OR001201I', '', 'CS1002',  1.00, '', 0.00, 'C', '', '2600123', '', '', "
    "'', '', '',''",
    "BILLING..spCash_SaveChargeSlips4 'OR001201I', 'CS1002', 'SC', '', -50.00, '', 0, 0.00, -50.00, "
    "'1-01-200', 'P0007', 'C01', '', '', '', '', 'Y', '2600123', 'XR', 0, 0, 0 ",
    // The counters: the non-VAT one a step further.
    "billing..spCash_UpdateReceipt3 'C01','1000','2000','1202','I','P0007','1','Maria L. Santos','O', ' 15', "
    "' 0', '300', 'M', '50','V', '1'",
    "billing..spCash_SaveOR_Master'OR001201I', '03/12/2026', '1400', '350', 'CK-778', 'HARBOUR COMMERCIAL BANK', "
    "'500', '', '0', 'C01', '2600123', '', 'JUAN O`BRIEN', 'I', 'I','CS1001; CS1002', '1','P0007','1', 'C01', "
    "'X-RAY', 'XR', '03/12/2026', 'VISA', 'AP-1', '03/12/2026', '500', '500', '150', ''",
    "Update Station..tbNurseDischargeNotice set PaidDate = '03/12/2026', AmountPaid = '1400.00' where IDNum = "
    "'2600123'",
    "Billing..spCash_CancelPR 'PR0000290I', 'C01', 'OR001201I'",
    "BILLING..spCash_SaveCardMaster 'OR001201I', 'VISA', '03/12/2026', 500.00, 'C01', '2600123', '', "
    "'JUAN O`BRIEN', 'CS1001; CS1002', 'C01', 'OR001201I'",
    // The books asked of the receipt and of the temporary receipt it applied.
    "Billing..spCash_LedgerCheck 'OR001201I', 0",
    "Billing..spCash_LedgerCheck 'PR0000290I', 0",
    "COMMIT TRANSACTION",
};

TEST(ReceiptSave, CompleteSaveSendsTheGoldenStatementsAndHandsOverItsPrintLines)
{
    CashStoreWorld world;
    world.payment.completePayment();
    testsupport::Recorder rec;

    const SaveResult result = world.store();
    EXPECT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
    EXPECT_EQ(entryStatements(rec, world.payment.connection->id()), goldenSave);
    EXPECT_TRUE(result.refusal.isEmpty());
    EXPECT_TRUE(result.notices.isEmpty());
    EXPECT_EQ(result.receipts, QStringList({"OR001201I"}));
    // Nothing is printed inside the save: the print buffer is the printing's.
    EXPECT_TRUE(rec.matching(QRegularExpression("spCash_SaveDumpTableVESK")).isEmpty());

    // The receipt handed over for printing: the stand-in's line of each
    // slip, and the nets of the lines, as the header's amount.
    ASSERT_EQ(world.toPrint.size(), 1u);
    const ReceiptSave::ReceiptToPrint& receipt = world.toPrint[0];
    EXPECT_EQ(receipt.receiptNumber, "OR001201I");
    EXPECT_EQ(receipt.netTotal, db::Currency::fromInt(1400));
    EXPECT_TRUE(receipt.directPrint);
    QStringList lines;
    for (size_t i = 1; i < receipt.lines.lines().size(); ++i) lines << postertest::printLine(receipt.lines.lines()[i]);
    EXPECT_EQ(lines, QStringList({"1-01-100|CS1001|LABORATORY|900.00|C|1|0.00|LB|0.00|0.00|0.00",
                                  "1-01-200|CS1002|X-RAY|500.00|C|1|0.00|XR|0.00|0.00|0.00"})) << "\"" << lines.join("\",\n\"").toStdString() << "\"";

    EXPECT_EQ(world.counters(), "1202/50 memory 1202/50");
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), "master 1 lines 3 payments 3 card 1 pr-open 0 notice-paid 1");
}

// What the save is handed decides what it stores under, whatever the
// session holds: each value of its context changed alone shows in the
// statements it belongs to, the receipt goes to the viewer when the
// context says so.
TEST(ReceiptSave, TheReceiptIsStoredUnderTheContextItIsHanded)
{
    const struct
    {
        const char* name;
        std::function<void(services::PostingContext&)> change;
        QStringList statements;   // each the start of a statement sent, or a part of one
    } cases[] = {
        {"another day", [](services::PostingContext& c) { c.collectionDate = QDateTime(QDate(2026, 3, 13), QTime()); },
         {"'OR001201I', '03/13/2026', '1400'", "set PaidDate = '03/13/2026'",
          "BILLING..spCash_SaveCardMaster 'OR001201I', 'VISA', '03/13/2026'",
          "'-50', 'C01', 'D', '', '', '', '', '03/13/2026'"}},
        {"another shift", [](services::PostingContext& c) { c.shift = "3"; },
         {"'CS1001; CS1002', '3','P0007','1', 'C01'", "'50','V', '3'"}},
        {"another principal OR and batch",
         [](services::PostingContext& c) {
             c.principalOR = "P0099";
             c.batch = "7";
         },
         {"'1-01-100', 'P0099', 'C01'", "'1','P0099','7', 'C01'", "'1202','I','P0099','7','Maria L. Santos'"}},
        {"another collector", [](services::PostingContext& c) { c.collector = "C09"; },
         {"'-50', 'C09', 'D'", "'1-01-200', 'P0007', 'C09', ''"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CashStoreWorld world;
        world.payment.completePayment();
        c.change(world.context);
        testsupport::Recorder rec;
        ASSERT_EQ(world.store().outcome, SaveOutcome::Saved);
        const QString sent = entryStatements(rec, world.payment.connection->id()).join("\n");
        for (const QString& part : c.statements) EXPECT_TRUE(sent.contains(part)) << part.toStdString();
    }
    CashStoreWorld viewer;
    viewer.payment.completePayment();
    viewer.context.directPrint = false;
    ASSERT_EQ(viewer.store().outcome, SaveOutcome::Saved);
    ASSERT_EQ(viewer.toPrint.size(), 1u);
    EXPECT_FALSE(viewer.toPrint[0].directPrint);
}

// Every statement of the save fails in turn, outright, and every checked
// statement of the screen's connection leaves a message in turn: the save
// comes back plainly not saved and shows nothing, nothing is stored or
// handed over for printing, the counters stay, and saving again issues the
// same number.
TEST(ReceiptSave, EachStatementFailingLeavesNothingAndTheRetryKeepsTheNumber)
{
    std::vector<std::pair<int, bool>> positions;   // statement number, by message
    {
        CashStoreWorld world;
        world.payment.completePayment();
        testsupport::Recorder rec;
        ASSERT_EQ(world.store().outcome, SaveOutcome::Saved);
        const int entry = world.payment.connection->id();
        const auto& all = rec.statements();
        for (size_t i = 0; i < all.size(); ++i) {
            positions.push_back({int(i) + 1, false});
            const bool checked = all[i].connectionId == entry && all[i].inTransaction
                                 && !all[i].sql.endsWith("TRANSACTION");
            if (checked) positions.push_back({int(i) + 1, true});
            if (all[i].sql == "COMMIT TRANSACTION") break;
        }
        ASSERT_GT(positions.size(), 20u);
    }

    for (const auto& [n, byMessage] : positions) {
        SCOPED_TRACE(QString("statement %1%2").arg(n).arg(byMessage ? " by message" : "").toStdString());
        CashStoreWorld world;
        world.payment.completePayment();
        testsupport::Recorder rec;
        if (byMessage) rec.messageAt(n, "Simulated message");
        else rec.failAt(n);

        const SaveResult failed = world.store();
        EXPECT_TRUE(PlainlyNotSaved(failed)) << int(failed.outcome) << " " << failed.error.toStdString();
        EXPECT_EQ(storedCounts(world.server(), "OR001201I"),
                  "master 0 lines 0 payments 0 card 0 pr-open 1 notice-paid 0");
        EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");
        EXPECT_TRUE(world.toPrint.empty());

        rec.clear();
        const SaveResult retry = world.store();
        EXPECT_EQ(retry.outcome, SaveOutcome::Saved) << retry.error.toStdString();
        EXPECT_EQ(retry.receipts, QStringList({"OR001201I"}));
        EXPECT_EQ(world.counters(), "1202/50 memory 1202/50");
    }
}

// The overall discount is written at the amount the save's checks read,
// thousands separators and all; a box of blanks is no discount.
TEST(ReceiptSave, TheOverallDiscountIsWrittenAsTheChecksReadIt)
{
    struct Case
    {
        const char* typed;
        QStringList written;
        const char* stored;
    };
    const Case cases[] = {
        {"1,050.00",
         {"billing..spCash_SavePayment_Discount 'JUAN O''BRIEN', '', '', '-1050', 'C01', 'D',",
          "BILLING..spCash_SaveChargeSlips4 'OR001201I', 'CS1002', 'SC', '', -1050.00, '', 0, 0.00, -1050.00,"},
         "master 1 lines 3 payments 3 card 1 pr-open 0 notice-paid 1"},
        {"  ", {}, "master 1 lines 2 payments 2 card 1 pr-open 0 notice-paid 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CashStoreWorld world;
        world.payment.completePayment();
        world.payment.entry.discount = TypedAmount::Of(c.typed);
        testsupport::Recorder rec;
        ASSERT_EQ(world.store().outcome, SaveOutcome::Saved);
        EXPECT_EQ(rec.matching(QRegularExpression("'C01', 'D',|'SC', '', -")).size(), c.written.size());
        for (const QString& sql : c.written)
            EXPECT_EQ(rec.matching(QRegularExpression("^" + QRegularExpression::escape(sql))).size(), 1)
                << sql.toStdString();
        EXPECT_EQ(storedCounts(world.server(), "OR001201I"), c.stored);
    }
}

// The admission warning refuses the save before its transaction opens: it
// comes back with the result, for the screen to show, and nothing is sent
// on the screen's connection.
TEST(ReceiptSave, TheAdmissionWarningComesBackWithTheResult)
{
    struct Case
    {
        const char* paymentCode;
        const char* idNum;
        const char* refusal;
    };
    for (const Case& c : {Case{"CI - INPATIENT", "O260001", OutpatientAdmissionWarning},
                          Case{"CA - OUTPATIENT", "2600123", InpatientAdmissionWarning}}) {
        SCOPED_TRACE(c.refusal);
        CashStoreWorld world;
        world.payment.completePayment();
        world.payment.entry.paymentCode = c.paymentCode;
        world.payment.entry.idNum = c.idNum;
        testsupport::Recorder rec;
        const SaveResult result = world.store();
        // Saving again would meet it again: refused, not failed.
        EXPECT_EQ(result.outcome, SaveOutcome::Refused);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_TRUE(entryStatements(rec, world.payment.connection->id()).isEmpty());
        EXPECT_EQ(storedCounts(world.server(), "OR001201I"),
                  "master 0 lines 0 payments 0 card 0 pr-open 1 notice-paid 0");
        EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");
    }
}

// A temporary receipt pays only a receipt of its own patient: the receipt's
// ID number or the patient of one of its slips; a walk-in's only a walk-in's
// own charges.  The save refuses another patient's before its transaction,
// and the server refuses it by itself too (a list that does not carry the
// patient, a walk-in's): refused, nothing stored, the TR named and open, the
// counters where they were.
TEST(ReceiptSave, ATemporaryReceiptPaysOnlyAReceiptOfItsOwnPatient)
{
    const QString taken = "\n\nNothing was saved; PR0000290I is taken off the TR # list.";
    const QString others = "Temporary receipt PR0000290I is a payment of NAVARRO, PEDRO (O260001): it pays only a "
                           "receipt of that patient. Please apply it to a payment of NAVARRO, PEDRO." + taken;
    const QString walkIns = "Temporary receipt PR0000290I is a payment of NAVARRO, PEDRO (walk-in): it pays only "
                            "that walk-in's own charges. Please apply it to a payment of NAVARRO, PEDRO." + taken;
    struct Case
    {
        const char* what;
        const char* onFile;   // the TR's ID number on file
        const char* listed;   // as the TR # list carries it
        const char* slipPatient;  // of line 2
        QString refusal;          // empty: stored
    };
    for (const Case& c : {Case{"another patient's, listed", "O260001", "O260001", "2600123", others},
                          Case{"another patient's, the list naming no one", "O260001", "", "2600123", others},
                          Case{"the patient of a slip", "O260001", "O260001", "O260001", {}},
                          Case{"the receipt's admission number", "2600123", "2600123", "2600123", {}},
                          Case{"a walk-in's", "CASH", "CASH", "2600123", walkIns}}) {
        SCOPED_TRACE(c.what);
        CashStoreWorld world;
        world.payment.completePayment();
        world.server().exec(QString("UPDATE billing..tbCashORMaster SET IDNum = '%1', PaymentFrom = 'NAVARRO, PEDRO' "
                                    "WHERE RefNum = 'PR0000290I'")
                                .arg(c.onFile));
        world.payment.applied.SetTextMatrix(0, TRCol::IDNum, c.listed);
        world.payment.applied.SetTextMatrix(0, TRCol::Payor, "NAVARRO, PEDRO");
        world.payment.line(2, {{SlipCol::IDNum, c.slipPatient}});
        const SaveResult result = world.store();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
            EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = 'PR0000290I' "
                                           "and AppliedOR = 'OR001201I'"),
                      1);
            continue;
        }
        EXPECT_EQ(result.outcome, SaveOutcome::Refused) << result.error.toStdString();
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(result.refusedReceipt, "PR0000290I");
        EXPECT_EQ(storedCounts(world.server(), "OR001201I"),
                  "master 0 lines 0 payments 0 card 0 pr-open 1 notice-paid 0");
        EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");
    }
}

// ---------------------------------------------------------------- company split

class CompanySplit : public ::testing::Test
{
protected:
    CashStoreWorld world;
    void SetUp() override
    {
        world.posters.Register(LineKind::CompanyPayment, StandInPoster);
        EnterCompanySplit(world.payment);
    }
};

TEST_F(CompanySplit, TwentyFiveLinesGiveThreeReceiptsInOneTransaction)
{
    testsupport::Recorder rec;
    const SaveResult result = world.store();
    ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
    EXPECT_EQ(result.receipts, QStringList({"OR001201I", "OR001202I", "OR001203I"}));
    EXPECT_EQ(world.counters(), "1204/50 memory 1204/50");
    EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR001202I'"), 10);
    EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR001203I'"), 5);
    EXPECT_EQ(rec.matching(QRegularExpression("^(BEGIN|COMMIT) TRANSACTION")),
              QStringList({"BEGIN TRANSACTION", "COMMIT TRANSACTION"}));
    // Each receipt handed over for printing with its own lines and total.
    ASSERT_EQ(world.toPrint.size(), 3u);
    QStringList handed;
    for (const ReceiptSave::ReceiptToPrint& r : world.toPrint)
        handed << r.receiptNumber + " " + r.netTotal.toFixed(2) + " " + QString::number(r.lines.lines().size() - 1);
    EXPECT_EQ(handed, QStringList({"OR001201I 100.00 10", "OR001202I 100.00 10", "OR001203I 50.00 5"}));
}

TEST_F(CompanySplit, AFailureInTheLastReceiptKeepsNoneOfThem)
{
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("spCash_SaveChargeSlips4 'OR001203I', 'HB025'"));
    const SaveResult result = world.store();
    EXPECT_EQ(result.outcome, SaveOutcome::NotSaved);
    EXPECT_TRUE(PlainlyNotSaved(result)) << result.error.toStdString();
    EXPECT_TRUE(world.toPrint.empty());
    EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum like 'OR%'"), 0);
    EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips"), 0);
    EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");
}

// A number of the series taken by another cashier is stepped over inside the
// transaction and handed back with the result, not shown while the
// transaction holds its locks.
TEST_F(CompanySplit, ATakenNumberInsideTheTransactionIsHandedBackWithTheResult)
{
    world.server().exec("INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('OR001202I', 'C02')");
    const SaveResult result = world.store();
    ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
    EXPECT_EQ(result.receipts, QStringList({"OR001201I", "OR001203I", "OR001204I"}));
    EXPECT_EQ(result.notices, QStringList({"OR001202I was already used by Pedro Reyes"}));
    EXPECT_EQ(world.counters(), "1205/50 memory 1205/50");
}

} // namespace
