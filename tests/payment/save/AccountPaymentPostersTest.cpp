// The posters of deposits, bill payments and company payments: the exact
// statements and print lines for a table of lines, a lump-sum payment saved
// and read back, and every statement of it failing in turn.
#include "PosterStore.h"

using namespace postertest;

namespace {


// One row is one receipt: what is entered, and what must come out of it as statements and as print
// lines.
struct AccountCase
{
    const char* name;
    // These go into the entry exactly as written. Some ID numbers carry blanks on both sides, as
    // in " 2600123 ", and the statements must show them trimmed.
    QString paymentCode, idNum, transCode;
    std::vector<Cells> lines;
    // A case with several lines says nothing here about the later ones; they show only in the
    // printed lines.
    QStringList statements;   // of the first line
    QStringList printed;      // of the whole receipt
};

// Enters each case into a store of its own, saves it and compares three things: the outcome, the
// statements of the first line and the print lines. The comparisons do not stop the case, so one
// run shows all that differs.
void runAccountCases(const std::vector<AccountCase>& cases)
{
    for (const AccountCase& c : cases) {
        // The checks below are shared by all cases; the trace puts the case's name into each
        // failure.
        SCOPED_TRACE(c.name);
        // A new store for each case means no receipt is left from the one before, which is why
        // every case can expect the same number OR001201I.
        PosterStore p;
        p.payment().entry.paymentCode = c.paymentCode;
        p.payment().entry.idNum = c.idNum;
        p.payment().entry.transCode = c.transCode;
        // Set for every case, though only the deposit statements may carry it. Bills and company
        // payments must send '' in that place, so a type that slips into them is caught.
        p.payment().entry.depositTypeCode = "DT1";
        // Lines are numbered from 1, as row 0 of the slip grid is the heading.
        for (size_t i = 0; i < c.lines.size(); ++i) p.line(int(i) + 1, c.lines[i]);
        // This follows the lines because the cash amount depends on what they come to.
        p.payInCash();
        // Lines that come to less than nothing would pay a negative cash
        // amount, which the books refuse at the commit; what the line's
        // poster sent before the refusal is still its statements.
        const bool belowZero = p.payment().entry.cashAmount.Money().value_or(db::Currency()) < db::Currency();
        // The recorder starts after the entry is filled in, so that it holds the statements of the
        // save.
        testsupport::Recorder rec;
        const SaveResult result = p.store();
        EXPECT_EQ(result.outcome, belowZero ? SaveOutcome::Refused : SaveOutcome::Saved) << result.error.toStdString();
        // Only the payment's own connection is looked at, as other connections may send statements
        // too.
        const QStringList sent = firstPosterStatements(rec, p.payment().connection->id());
        // On failure the statements are printed in quotes with commas between them, in the form
        // the tables use, so they can be laid beside the expected ones.
        EXPECT_EQ(sent, c.statements) << "\"" << sent.join("\",\n\"").toStdString() << "\"";
        EXPECT_EQ(p.printed, c.printed) << "\"" << p.printed.join("\",\n\"").toStdString() << "\"";
    }
}

// The base line for the bill cases, which change single cells of it through with(). The amount has
// a thousands separator on purpose of the check: "1,000.00" must reach the statement as 1000. The
// account code, the two fee flags and the withholding text appear again in the payment and
// receivable statements, while the discount statements carry 'N', 'N' and '' in place of the last
// three.
const Cells hospitalBill = {
    {SlipCol::Mark, "*"}, {SlipCol::Reference, "HB"}, {SlipCol::Code, "HB"},
    {SlipCol::Description, "HOSPITAL BILL"}, {SlipCol::Net, "1000.00"}, {SlipCol::Amount, "1,000.00"},
    {SlipCol::DiscCode, "CD"}, {SlipCol::DiscAmount, "150.00"}, {SlipCol::AccountCode, "2600123"},
    {SlipCol::ItemID, "ROOM"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "Y"},
    {SlipCol::WithholdingTax, "0"}};


TEST(BillPaymentLine, StatementsAndPrintLinesForATableOfLines)
{
    // The print line carries what is left after the discount, 1000 - 150 = 850. Bills are printed
    // under 2 and summed by code, so 1000 and 250 give one line of 1250 although their references
    // differ. A professional fee goes under 8 with code and item joined, as in FPDR015. The
    // apostrophe in the patient's name must arrive doubled, or it would end the SQL string early.
    const std::vector<AccountCase> cases = {
        {"lump sum, not an admission number, discount 150: discount, counter-discount, payment, receivable",
         "LUMP SUM (COMPANY)", "ACME-01", "", {hospitalBill},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '-150', 'C01', 'C', 'CK-9', '', 'CASH', "
           "'', '03/12/2026', 'CASH', 'CD', 'ROOM', 'O', 'OR001201I', 'HB', '',  1.00, '', 0.00, 'O', '', "
           "'ACME-01', 'N', 'N', '', 'H000451', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '150', 'C01', 'C', 'CK-9', 'DS', "
           "'H000451', '', '03/12/2026', 'ACME-01', 'CD', 'ROOM', 'O', 'OR001201I', 'HB', '',  1.00, '', 0.00, "
           "'O', '', 'ACME-01', 'N', 'N', '', 'H000451', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '1000', 'C01', 'C', 'CK-9', '', 'CASH', "
           "'2600123', '03/12/2026', 'CASH', 'HB', 'ROOM', 'O', 'OR001201I', '', '',  0.00, '', 0.00, 'L', '', "
           "'ACME-01', 'N', 'Y', '0', 'H000451', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '850', 'C01', 'C', 'CK-9', 'AR', '', "
           "'2600123', '03/12/2026', 'ACME-01', 'HB', 'ROOM', 'O', 'OR001201I', '', '',  0.00, '', 0.00, 'L', "
           "'', 'ACME-01', 'N', 'Y', '0', 'H000451', '',''"},
         {"2|HB|HOSPITAL BILL|850.00||1|0.00||0.00|0.00|0.00"}},
        {"not an admission number, no discount: the payment only",
         "LUMP SUM (COMPANY)", "ACME-01", "", {with(hospitalBill, {{SlipCol::DiscAmount, ""}})},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '1000', 'C01', 'C', 'CK-9', '', '', "
           "'2600123', '03/12/2026', 'ACME-01', 'HB', 'ROOM', 'O', 'OR001201I', '', '',  0.00, '', 0.00, 'L', "
           "'', 'ACME-01', 'N', 'Y', '0', 'H000451', '',''"},
         {"2|HB|HOSPITAL BILL|1000.00||1|0.00||0.00|0.00|0.00"}},
        {"an admission number: the discount is dropped, the payment and print line carry the full amount",
         "IN - INPATIENT BILL", " 2600123 ", "", {hospitalBill},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '1000', 'C01', 'C', 'CK-9', '', '', "
           "'2600123', '03/12/2026', '2600123', 'HB', 'ROOM', 'I', 'OR001201I', '', '',  0.00, '', 0.00, 'I', "
           "'', '2600123', 'N', 'Y', '0', 'H000451', '',''"},
         {"2|HB|HOSPITAL BILL|1000.00||1|0.00||0.00|0.00|0.00"}},
        {"professional fee: line type P, printed under 8 with code and item",
         "LUMP SUM (COMPANY)", "ACME-01", "",
         {with(hospitalBill, {{SlipCol::Code, "FP"}, {SlipCol::ItemID, "DR015"}, {SlipCol::DiscAmount, ""},
                              {SlipCol::FeeWithTax, "Y"}, {SlipCol::WithholdingTax, "25.00"}})},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '1000', 'C01', 'P', 'CK-9', '', '', "
           "'2600123', '03/12/2026', 'ACME-01', 'FP', 'DR015', 'O', 'OR001201I', '', '',  0.00, '', 0.00, 'L', "
           "'', 'ACME-01', 'Y', 'Y', '25.00', 'H000451', '',''"},
         {"8|FPDR015|HOSPITAL BILL|1000.00||1|0.00||0.00|0.00|0.00"}},
        {"two bills: one printed line with the summed amount",
         "LUMP SUM (COMPANY)", "ACME-01", "",
         {with(hospitalBill, {{SlipCol::DiscAmount, ""}}),
          with(hospitalBill, {{SlipCol::Reference, "HB2"}, {SlipCol::DiscAmount, ""}, {SlipCol::Amount, "250"}})},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '1000', 'C01', 'C', 'CK-9', '', '', "
           "'2600123', '03/12/2026', 'ACME-01', 'HB', 'ROOM', 'O', 'OR001201I', '', '',  0.00, '', 0.00, 'L', "
           "'', 'ACME-01', 'N', 'Y', '0', 'H000451', '',''"},
         {"2|HB|HOSPITAL BILL|1250.00||1|0.00||0.00|0.00|0.00"}},
    };
    // No case here comes to less than zero, so each must end as saved.
    runAccountCases(cases);
}

// Here the ID number is the company's, and the line's reference names the account the bill belongs
// to. The statements come in a fixed order: the discount pair, the withholding pair, the payment,
// then the receivable. The first of each pair is negative and booked under CASH; its counterpart
// is positive and booked under the reference.
TEST(CompanyPaymentLine, StatementsAndPrintLinesForATableOfLines)
{
    // The base line has both a discount and withholding, so it sends all six statements; the other
    // cases take something away or change the code.
    const Cells companyBill = {
        {SlipCol::Mark, "*"}, {SlipCol::Reference, "2600123"}, {SlipCol::Code, "HB"},
        {SlipCol::Description, "HOSPITAL BILL"}, {SlipCol::Net, "500.00"}, {SlipCol::Amount, "500.00"},
        {SlipCol::DiscCode, "CD"}, {SlipCol::DiscAmount, "20"}, {SlipCol::ItemID, "ROOM"},
        {SlipCol::WithholdingTax, "30"}};
    const std::vector<AccountCase> cases = {
        {"no discount, withholding text not a number: payment and receivable in full",
         "COMPANY PAYMENT", "ACME-01", "",
         {with(companyBill, {{SlipCol::DiscAmount, "0"}, {SlipCol::WithholdingTax, "N/A"},
                             {SlipCol::Reference, "O2600"}})},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '500', 'C01', 'C', 'CK-9', '', "
           "'CASH', '', '03/12/2026', 'CASH', 'HB', 'ROOM', 'O', 'OR001201I', '', '',  1.00, 'CD', 0.00, 'V', "
           "'', 'O2600', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '500', 'C01', 'C', 'CK-9', 'AR', "
           "'H000451', '', '03/12/2026', 'O2600', 'HB', 'ROOM', 'O', 'OR001201I', '', '',  1.00, 'CD', 0.00, "
           "'V', '', 'O2600', 'Y', 'N', '', 'ACME-01', '',''"},
         {"O2600|HBROOM|HOSPITAL BILL|500.00||1|0.00||0.00|0.00|0.00"}},
        {"discount 20, withholding 30: each with its counterpart, receivable 450",
         "COMPANY PAYMENT", "ACME-01", "", {companyBill},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '-20', 'C01', 'C', 'CK-9', '', "
           "'CASH', '', '03/12/2026', 'CASH', 'CD', 'ROOM', 'O', 'OR001201I', '', '',  1.00, '', 0.00, 'V', '', "
           "'2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '20', 'C01', 'C', 'CK-9', 'DS', "
           "'H000451', '', '03/12/2026', '2600123', 'CD', 'ROOM', 'I', 'OR001201I', '', '',  1.00, '', 0.00, "
           "'V', '', '2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '-30', 'C01', 'C', 'CK-9', '', "
           "'CASH', '', '03/12/2026', 'CASH', 'WT', 'ROOM', 'O', 'OR001201I', '', '',  1.00, '', 0.00, 'V', '', "
           "'2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '30', 'C01', 'C', 'CK-9', 'WT', "
           "'H000451', '', '03/12/2026', '2600123', 'WT', 'ROOM', 'I', 'OR001201I', '', '',  1.00, '', 0.00, "
           "'V', '', '2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '500', 'C01', 'C', 'CK-9', '', "
           "'CASH', '', '03/12/2026', 'CASH', 'HB', 'ROOM', 'O', 'OR001201I', '', '',  1.00, 'CD', 0.00, 'V', "
           "'', '2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '450', 'C01', 'C', 'CK-9', 'AR', "
           "'H000451', '', '03/12/2026', '2600123', 'HB', 'ROOM', 'I', 'OR001201I', '', '',  1.00, 'CD', 0.00, "
           "'V', '', '2600123', 'Y', 'N', '', 'ACME-01', '',''"},
         {"2600123|HBROOM|HOSPITAL BILL|450.00||1|0.00||0.00|0.00|0.00"}},
        {"professional fee: withholding code 66",
         "COMPANY PAYMENT", "ACME-01", "",
         {with(companyBill, {{SlipCol::Code, "FP"}, {SlipCol::ItemID, "DR015"}, {SlipCol::DiscAmount, ""}})},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '-30', 'C01', 'P', 'CK-9', '', "
           "'CASH', '', '03/12/2026', 'CASH', '66', 'DR015', 'O', 'OR001201I', '', '',  1.00, '', 0.00, 'V', "
           "'', '2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '30', 'C01', 'P', 'CK-9', 'WT', "
           "'H000451', '', '03/12/2026', '2600123', '66', 'DR015', 'I', 'OR001201I', '', '',  1.00, '', 0.00, "
           "'V', '', '2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '500', 'C01', 'P', 'CK-9', '', "
           "'CASH', '', '03/12/2026', 'CASH', 'FP', 'DR015', 'O', 'OR001201I', '', '',  1.00, 'CD', 0.00, 'V', "
           "'', '2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '470', 'C01', 'P', 'CK-9', 'AR', "
           "'H000451', '', '03/12/2026', '2600123', 'FP', 'DR015', 'I', 'OR001201I', '', '',  1.00, 'CD', 0.00, "
           "'V', '', '2600123', 'Y', 'N', '', 'ACME-01', '',''"},
         {"2600123|FPDR015|HOSPITAL BILL|470.00||1|0.00||0.00|0.00|0.00"}},
        {"amount below zero: discount and withholding only, no print line",
         "COMPANY PAYMENT", "ACME-01", "", {with(companyBill, {{SlipCol::Amount, "-10"}})},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '-20', 'C01', 'C', 'CK-9', '', "
           "'CASH', '', '03/12/2026', 'CASH', 'CD', 'ROOM', 'O', 'OR001201I', '', '',  1.00, '', 0.00, 'V', '', "
           "'2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '20', 'C01', 'C', 'CK-9', 'DS', "
           "'H000451', '', '03/12/2026', '2600123', 'CD', 'ROOM', 'I', 'OR001201I', '', '',  1.00, '', 0.00, "
           "'V', '', '2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '-30', 'C01', 'C', 'CK-9', '', "
           "'CASH', '', '03/12/2026', 'CASH', 'WT', 'ROOM', 'O', 'OR001201I', '', '',  1.00, '', 0.00, 'V', '', "
           "'2600123', 'Y', 'N', '', 'ACME-01', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', 'R-204', '', '30', 'C01', 'C', 'CK-9', 'WT', "
           "'H000451', '', '03/12/2026', '2600123', 'WT', 'ROOM', 'I', 'OR001201I', '', '',  1.00, '', 0.00, "
           "'V', '', '2600123', 'Y', 'N', '', 'ACME-01', '',''"}, {}},
    };
    // The last case is the one that runAccountCases() expects to be refused, because its cash
    // comes to -10.
    runAccountCases(cases);
}

// The transaction code of the entry decides between deposit and partial payment, not the code in
// the line: the line says DE in both cases, yet the second statement carries PP. The printed name
// follows the same choice, and both kinds are printed under 3.
TEST(DepositLine, StatementsAndPrintLinesForATableOfLines)
{
    // The line has no item and no discount cells, so the item goes out as ''.
    const Cells deposit = {{SlipCol::Mark, "*"}, {SlipCol::Reference, "DEPOSIT"}, {SlipCol::Code, "DE"},
                           {SlipCol::Description, "DEPOSIT ON ACCOUNT"}, {SlipCol::Net, "2000.00"},
                           {SlipCol::Amount, "2000.00"}, {SlipCol::AccountCode, "2600123"}};
    // The payment code is the same in both cases. The ID number differs as well: the admission
    // number gives patient type I, and CASH gives O.
    const std::vector<AccountCase> cases = {
        {"transaction code DE: a deposit", "DE - INPATIENT DEPOSIT", " 2600123 ", "DE", {deposit},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '2000', 'C01', 'C', 'CK-9', '', '', "
           "'2600123', '03/12/2026', '2600123', 'DE', '', 'I', 'OR001201I', '', '',  0.00, '', 0.00, 'D', '', "
           "'2600123', 'N', 'N', '', 'H000451', 'DT1',''"},
         {"3|DEPOSIT|DEPOSIT ON ACCOUNT|2000.00||1|0.00||0.00|0.00|0.00"}},
        {"any other code: a partial payment", "DE - INPATIENT DEPOSIT", "CASH", "PP", {deposit},
         {"billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '2000', 'C01', 'C', 'CK-9', '', '', "
           "'2600123', '03/12/2026', 'CASH', 'PP', '', 'O', 'OR001201I', '', '',  0.00, '', 0.00, 'D', '', "
           "'CASH', 'N', 'N', '', 'H000451', 'DT1',''"},
         {"3|PARTIAL PAYMENT|DEPOSIT ON ACCOUNT|2000.00||1|0.00||0.00|0.00|0.00"}},
    };
    runAccountCases(cases);
}

// ---------------------------------------------------------------- a whole lump-sum payment

void enterLumpSum(PosterStore& p)
{
    // Only fills in the payment and leaves the saving to the caller, so the same entry serves the
    // test that reads it back and the one that makes its statements fail.
    p.payment().entry.paymentCode = "LUMP SUM (COMPANY)";
    p.payment().entry.idNum = "ACME-01";
    p.line(1, hospitalBill);
    // The fee starts from the bill's cells, so the discount has to be emptied, or the bill's 150
    // would come with it. Its own code and item give it a print line apart from the bill.
    p.line(2, with(hospitalBill, {{SlipCol::Reference, "MD015"}, {SlipCol::Code, "FP"}, {SlipCol::ItemID, "DR015"},
                                  {SlipCol::Description, "PROFESSIONAL FEE"}, {SlipCol::DiscAmount, ""},
                                  {SlipCol::Amount, "300.00"}, {SlipCol::Net, "300.00"}}));
    p.payInCash();
}

TEST(LumpSumPayment, IsSavedAndReadBack)
{
    PosterStore p;
    enterLumpSum(p);
    const SaveResult result = p.store();
    // Fatal, as there would be nothing to read back after a failed save.
    ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
    // The bill is printed at 1000 - 150 = 850, the fee at its full 300.
    EXPECT_EQ(p.printed, QStringList({"2|HB|HOSPITAL BILL|850.00||1|0.00||0.00|0.00|0.00",
                                     "8|FPDR015|PROFESSIONAL FEE|300.00||1|0.00||0.00|0.00|0.00"}));

    // Without an order the server may return the rows in any sequence. The list expected below
    // relies on sorting by the table's first column.
    db::Recordset rs = p.server().connect()->OpenRecordset(
        "select * from billing..tbBillOpDailyOut order by 1");
    // Each row becomes one text with bars between its seven values, so a difference shows the
    // whole row. If nothing was stored, the list stays empty and the comparison fails.
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << QStringList({rs.Fields("IDNum").Text(), rs.Fields("Amount").Text(), rs.Fields("LineKind").Text(),
                             rs.Fields("LineMark").Text(), rs.Fields("TransCode").Text(),
                             rs.Fields("PatientType").Text(), rs.Fields("RefNum").Text()})
                    .join('|');
    // The discount and its counterpart, the payment and the receivable of
    // the bill; the fee's payment.
    EXPECT_EQ(rows, QStringList({"ACME-01|-150|C||CD|O|OR001201I", "ACME-01|150|C|DS|CD|O|OR001201I",
                                 "ACME-01|1000|C||HB|O|OR001201I", "ACME-01|850|C|AR|HB|O|OR001201I",
                                 "ACME-01|300|P||FP|O|OR001201I"}));
    // One charge slip for each entered line, however many billing rows it led to: two slips here
    // against five rows.
    EXPECT_EQ(p.server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR001201I'"), 2);
    // A receipt has one master row. The name is stored there with a backtick in place of the
    // apostrophe, whereas the payment statements double it.
    EXPECT_EQ(p.server().count("select * from billing..tbCashORMaster where RefNum = 'OR001201I' "
                               "and PaymentFrom = 'ANA D`CRUZ'"), 1);
}

// The helper gets the entry function itself and not a filled store, so it can enter the payment
// afresh whenever it needs one.
TEST(LumpSumPayment, EachStatementFailingLeavesNothingBehind)
{
    // The entry has a bill with a discount and a fee without one, so both the four-statement and
    // the one-statement form are covered.
    expectEachFailureLeavesNothing(enterLumpSum);
}

TEST(CompanyPayment, EachStatementFailingLeavesNothingBehind)
{
    // The lambda captures nothing and writes only to the store it is given, so no run can affect
    // the next.
    expectEachFailureLeavesNothing([](PosterStore& p) {
        p.payment().entry.paymentCode = "COMPANY PAYMENT";
        p.payment().entry.idNum = "ACME-01";
        // The discount of 20 and the withholding of 30 are both needed: without them the two pairs
        // would not be sent, and their failures would go untested.
        p.line(1, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "2600123"}, {SlipCol::Code, "HB"},
                   {SlipCol::Net, "500.00"}, {SlipCol::Amount, "500.00"}, {SlipCol::DiscCode, "CD"},
                   {SlipCol::DiscAmount, "20"}, {SlipCol::WithholdingTax, "30"}});
        p.payInCash();
    });
}

} // namespace
