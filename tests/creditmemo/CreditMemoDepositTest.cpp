// The credit memo applied as a deposit, as the cashier starts it on the
// deposit screen: its checks, the statements each button sends (memo lines
// of their own shape and the payment onto the patient's bill, in the memo's
// transaction), every statement failed in turn, a crash between the
// database files' commits, apostrophes stored as they stood, and a pharmacy
// advice applied on the demo hospital and read back from the patient's bill.
#include "ProcessingWorld.h"

#include "creditmemo/CreditMemoProcessing.h"
#include "platform/db/Currency.h"
#include "services/LogInContext.h"


#include <gtest/gtest.h>

using namespace creditmemotest;

namespace {

const frmCreditMemo::Variant Deposit = frmCreditMemo::Variant::Deposit;

const QString patient = "'DELA CRUZ, JUAN SORIANO'";
QString depositLine(const QString& amount, const QString& reference, const QString& memo)
{
    return "billing..spCash_SavePayment_Discount " + patient + ", '', '', '" + amount + "', '1001', 'C', '', '', '', '', "
           "'03/10/2026', '260001', 'RP', '', 'I', '" + reference + "', '', '',  0.00, '', 0.00, '', '', '260001', "
           "'N', 'N', '', '', '','" + memo + "'";
}

} // namespace

TEST(CreditMemoDeposit, EachButtonSendsTheMemoAndItsDepositInOneTransaction)
{
    const QString cm = "CM42";
    // A memo line of the deposit screen: no cashier on duty, no shift of the
    // memo, the database named in lower case.
    const QString tail = ", '1001', '1'";
    const QString advicePH0001 = linePH0001.arg(cm, "billing").chopped(tail.size());
    const QString advicePH0003 = linePH0003.arg(cm, "billing").chopped(tail.size());
    struct Case
    {
        const char* name;
        bool typed;             // the two typed rows instead of the advice
        const char* button;
        int highlighted;
        QStringList statements; // of the posting, between its BEGIN and COMMIT
        const char* deposits;
    };
    const Case cases[] = {
        {"typed lines of a receipt, 250.00 and 99.50, all", true, "cmdCancel(0)", 0,
         typedStatements(cm, "billing", "") << depositLine("349.5", "RP0000650I", cm), "1 of 349.5"},
        {"advice rows, all", false, "cmdCancel(0)", 0,
         {cardPH0001.arg(cm), advicePH0001, cardPH0003.arg(cm), advicePH0003,
          depositLine("680", "RP0000650I", cm)},
         "1 of 680"},
        {"the second advice row individually", false, "cmdProcessInv", 2,
         {cardPH0003.arg(cm), advicePH0003, depositLine("500", "RP0000650I", cm)}, "1 of 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Processing p;
        Screen s(Deposit);
        readyDeposit(s, c.typed ? "OR0000650I" : "CA0000104", !c.typed);
        if (c.typed) typeReceiptLines(s);
        if (c.highlighted) s.clickCell(c.highlighted, col::Description);
        testsupport::Recorder rec;
        MessageBoxScript boxes;
        const Viewed seen = processWith(s, c.button, boxes);
        QStringList expected = {"BEGIN TRANSACTION", "UPDATE Billing..tbAssessmentNum SET CMNumber = CMNumber + 1",
                                "SELECT CMNumber FROM Billing..tbAssessmentNum", "COMMIT TRANSACTION",
                                "BEGIN TRANSACTION"};
        expected << c.statements << "COMMIT TRANSACTION";
        EXPECT_EQ(written(rec), expected);
        EXPECT_EQ(boxes.texts(), QStringList({"Are you sure you want to process the Credit Memo Advise?",
                                               "Credit Memo Advise has been processed."}));
        EXPECT_EQ(counters(), "43/12");
        EXPECT_EQ(deposits(), c.deposits);
        EXPECT_EQ(seen.file, "CreditMemo.rpt");
        EXPECT_EQ(seen.values, QStringList({cm, c.typed ? "2" : "1", "", "DEMO GENERAL HOSPITAL", "1 MAIN ST."}));
        EXPECT_EQ(seen.caption, "Credit Memo");
        EXPECT_FALSE(s.dialog.isVisible());
    }
}

TEST(CreditMemoDeposit, ThePaymentNamesThePatientsTypeAndKeepsAnApostropheInTheName)
{
    session::WorkingValues& w = session::Working();
    w.CutOffDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    const struct
    {
        const char* admission;
        const char* name;
        const char* receipt;
        const char* payor;      // as sent
        const char* typeAndReference;
    } cases[] = {
        {"260001", "DELA CRUZ, JUAN", "OR0012345", "'DELA CRUZ, JUAN'", "'I', 'RP0012345'"},
        {"OP26001", "O'BRIEN, ANA", "OR0012345", "'O''BRIEN, ANA'", "'O', 'RP0012345'"},
        {"260001", "DELA CRUZ, JUAN", "XOR1OR2", "'DELA CRUZ, JUAN'", "'I', 'XRP1RP2'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admission);
        const QString sql = creditmemo::PostCreditAsDepositSQL({c.admission, c.name},
                                                               creditmemo::DepositReference(c.receipt),
                                                               db::Currency::fromDouble(1350), "CM42",
                                                               services::LogInContext());
        EXPECT_TRUE(sql.startsWith(QString("billing..spCash_SavePayment_Discount ") + c.payor + ", '', '', '1350', "))
            << sql.toStdString();
        EXPECT_TRUE(sql.contains(QString(", 'RP', '', ") + c.typeAndReference + ", '', '',  0.00, "))
            << sql.toStdString();
        EXPECT_TRUE(sql.endsWith(QString("', '") + c.admission + "', 'N', 'N', '', '', '','CM42'")) << sql.toStdString();
    }
}

TEST(CreditMemoDeposit, EachCheckRefusesWithItsMessageAndChangesNothing)
{
    struct Case
    {
        const char* name;
        const char* rights;
        const char* source;
        bool advice;
        bool patient;
        const char* button;
        int highlighted;
        QString message;
        ui::Icon icon;
        QString title;
    };
    const QString choose = "Please select the desired patient you wanted to apply the deposit.";
    const QString confirm = "Are you sure you want to process the Credit Memo Advise?";
    const QString notAuthorized = "Sorry you are not authorized to process Credit Memo Advise!";
    const Case cases[] = {
        {"no patient", "S", "CA0000104", true, false, "cmdCancel(0)", 0, choose, ui::Icon::Information, "MESSAGE"},
        {"no patient comes before the right", "s", "OR0000650I", false, false, "cmdCancel(0)", 0, choose,
         ui::Icon::Information, "MESSAGE"},
        {"lower-case right on a receipt", "s", "OR0000650I", false, true, "cmdCancel(0)", 0, notAuthorized,
         ui::Icon::Information, ""},
        {"lower-case right on a receipt, individually", "s", "OR0000650I", false, true, "cmdProcessInv", 1,
         notAuthorized, ui::Icon::Information, ""},
        {"an advice needs no right, answered No", "", "CA0000104", true, true, "cmdCancel(0)", 0, confirm,
         ui::Icon::Critical, ""},
        {"heading row highlighted", "S", "CA0000104", true, true, "cmdProcessInv", 0,
         "Please Highlight the desired item to Process.", ui::Icon::Information, "MESSAGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Processing p;
        Rights rights(c.rights);
        Screen s(Deposit);
        s.lookUp(c.source, c.advice);
        if (c.patient) choosePatient(s);
        s.grid()->SetRow(c.highlighted);
        const bool confirmed = c.icon == ui::Icon::Information && QString(c.title) == "MESSAGE" && c.patient;
        std::optional<ui::Answer> answer;
        if (confirmed || c.message == confirm) answer = confirmed ? ui::Answer::Yes : ui::Answer::No;
        expectRefused(s, c.button, answer, c.message, c.icon, c.title);
    }
}

TEST(CreditMemoDeposit, AFailureAnywhereInProcessAllStoresNeitherMemoNorDeposit)
{
    const auto readied = [](Screen& s) { readyDeposit(s, "CA0000104", true); };
    expectEachFailureStoresNothing(Deposit, readied, "cmdCancel(0)", 14);  // the books asked before the commit
}

TEST(CreditMemoDeposit, AFailureAnywhereInProcessIndividuallyStoresNeitherMemoNorDeposit)
{
    const auto readied = [](Screen& s) {
        readyDeposit(s, "CA0000104", true);
        s.clickCell(2, col::Description);
    };
    expectEachFailureStoresNothing(Deposit, readied, "cmdProcessInv", 11);  // the books asked before the commit
}

// A crash between the files' commits of Process All's posting: memo and
// deposit are kept together or neither.
TEST(CreditMemoDeposit, ACrashBetweenTheFilesCommitsKeepsMemoAndDepositTogether)
{
    creditmemo::MemoHeader header;
    header.deposit = creditmemo::DepositTarget{"260001", "DELA CRUZ, JUAN SORIANO"};
    const QStringList outcomes = MemoCrashOutcomes(
        Deposit, [](Screen& s) { readyDeposit(s, "CA0000104", true); }, header,
        [] {
            const QString now = memoLines() + ", " + deposits();
            return now == "2 lines, 2 stock, 2 pharmacy, 1 of 680" ? QString("whole")
                   : now == "0 lines, 0 stock, 0 pharmacy, 0 of 0" ? QString("none") : now;
        });
    ASSERT_GE(outcomes.size(), 2) << outcomes.join(" | ").toStdString();
    EXPECT_EQ(outcomes.first(), "none");
    faults::ExpectAllOrNothing(outcomes);
}

// On the demo hospital: the pharmacy advice CA0000101 (two vials of
// cefuroxime) applied to Juan Dela Cruz's bill, read back from the bill.
TEST(CreditMemoDeposit, APharmacyAdviceAppliedAsADepositIsOnThePatientsBill)
{
    Processing p;
    Screen s(Deposit);
    readyDeposit(s, "CA0000101", true);
    MessageBoxScript boxes;
    const Viewed seen = processWith(s, "cmdCancel(0)", boxes);
    EXPECT_EQ(seen.values.value(0), "CM42");
    EXPECT_TRUE(seen.text.contains("CEFUROXIME 750MG VIAL")) << seen.text.toStdString();
    db::Recordset bill = services::CurrentUserConnection().OpenRecordset(
        "SELECT Payor, Amount, TransCode, RefNum, PatientType, Memo FROM billing..tbBillDailyBill "
        "WHERE IDNum = '260001' AND Memo = 'CM42'");
    ASSERT_FALSE(bill.Eof());
    EXPECT_EQ(bill.Fields("Payor").Text(), "DELA CRUZ, JUAN SORIANO");
    EXPECT_EQ(bill.Fields("Amount").Value().toDouble(), 1000);
    EXPECT_EQ(bill.Fields("TransCode").Text(), "RP");
    EXPECT_EQ(bill.Fields("RefNum").Text(), "RP0000650I");
    EXPECT_EQ(bill.Fields("PatientType").Text(), "I");
    bill.MoveNext();
    EXPECT_TRUE(bill.Eof());
}

// Apostrophes in a line of the grid and in the patient's name neither break
// the statements nor are lost: the memo line and the payment are stored
// with them as they stood.
TEST(CreditMemoDeposit, ApostrophesInCellsAndTheNameAreStoredAsTheyStood)
{
    Processing p;
    Screen s(Deposit);
    readyDeposit(s, "CA0000101", true);
    s.box("txtPatientName")->setText("O'BRIEN, ANA");
    creditmemo::MemoLine line = *s.dialog.Grid().LineOf(1);
    line.idNum = "26'0001";
    s.dialog.Grid().SetLine(1, line);
    MessageBoxScript boxes;
    processWith(s, "cmdCancel(0)", boxes);
    EXPECT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
    EXPECT_EQ(scalar("SELECT IDNum FROM Billing..tbCashCreditMemo WHERE CMNumber = 'CM42'"), "26'0001");
    EXPECT_EQ(scalar("SELECT Payor FROM billing..tbBillDailyBill WHERE Memo = 'CM42'"), "O'BRIEN, ANA");
}
