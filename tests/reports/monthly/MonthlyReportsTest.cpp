// The monthly, doctors' and tax report files on a month of receipts saved
// through the program's saves (cash and manual): each opened with the values its menu item
// hands the report engine (and the doctors' report forms' longer lists for
// the files they share), rendered, and its totals read: they are what the
// stored fee and collection rows come to for the period, doctor and
// collector. Every file is also viewed, printed to PDF and exported.
#include "MonthOfReceipts.h"

#include "printing/frmReportViewer.h"
#include "../LaunchRecorder.h"
#include "selection/SelectionDialogs.h"
#include "suite/ModalDriver.h"

#include "platform/text/Format.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace monthlytest;

namespace {

// The direct runs pass these texts as report values, while the menu runs take them from the
// working values. Address and hospital name must therefore match what the fixture puts there, or
// the two kinds of run would print different headings.
const QString Address = "12 Harbor Road, Port Elling";
const QString HospitalText = "SAINT ALDERIC MEDICAL CENTER";
const QString Officer = "JUANA P. DELA CRUZ";
const QString Preparer = "MARIA L. SANTOS";

// One subreport's parameters. They are set apart from the main report's and matched by position,
// so the order in the list matters.
struct Sub
{
    QString name;
    QVariantList values;
};

// A report file with its parameters in the file's own order. The folder is part of the run because
// some files exist in both folders and are run from each with lists of different length.
struct ReportRun
{
    QString folder;
    QString file;
    QVariantList values;
    std::vector<Sub> subreports = {};
};

QString inProgramFolder() { return MonthOfReceipts::programFolder(); }
// Read at each call and not kept in a constant, since the path is set by the fixture's constructor
// and is not there while the file's constants are initialised.
QString inReports() { return session::Working().ReportPath; }

// Opens the file as the launcher does and lays it out.
std::shared_ptr<report::RenderedReport> render(const ReportRun& run)
{
    // The subreport calls and the rendering work on the current report, which this call sets, so
    // it has to come first.
    printing::OpenReport("Billing", QDir(run.folder).filePath(run.file), run.values);
    for (const Sub& s : run.subreports) printing::SetSubreportParameters(s.name, s.values);
    return printing::CurrentReport()->Render();
}

// The cells after the first of every line whose first cell is `first`.
std::vector<QStringList> linesStarting(const report::RenderedReport& r, const QString& first)
{
    // The first cell must match in full once trimmed: "TOTAL" does not pick up "GRAND TOTAL" or
    // "TOTAL (1)". The other cells are returned untrimmed, and a line with no further cell gives
    // an empty list, which still counts as a found line.
    std::vector<QStringList> found;
    for (const report::TextLine& l : r.Lines())
        if (!l.cells.isEmpty() && l.cells.first().trimmed() == first) found.push_back(l.cells.mid(1));
    return found;
}

// An empty rows list says that no line may start so, as for a doctor without fees in the period. A
// list holding one empty row says that the text stands once, alone on its line, as a heading or a
// signature does.
struct Expect
{
    QString first;
    std::vector<QStringList> rows;  // every line starting so, in order
};

// Renders once and checks each expected start against that same layout. The whole list of lines is
// compared, so a repeated or surplus line fails as well as a wrong figure.
void expectLines(const ReportRun& run, const std::vector<Expect>& expected)
{
    std::shared_ptr<report::RenderedReport> r;
    try {
        r = render(run);
    } catch (const std::exception& e) {
        // An exception while opening or rendering is recorded as a failure of this run alone, so
        // the caller's remaining cases are still checked.
        ADD_FAILURE() << e.what();
        return;
    }
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.first.toStdString());
        const std::vector<QStringList> found = linesStarting(*r, e.first);
        // The report's whole text goes with the failure, since a list of missing cells alone would
        // not show what was printed in their place.
        EXPECT_EQ(found, e.rows) << r->Text().toStdString();
    }
}

// Reads the first field of the first row, so the query has to return one; a plain sum without
// grouping does. The amount is formatted with separators and two decimals to compare directly with
// the reports' texts: 16850 becomes "16,850.00".
QString sumOf(const testsupport::TestServer& server, const QString& sql)
{
    db::Recordset rs = server.connect()->OpenRecordset(sql);
    return text::Format(rs.Fields(0).Value().toDouble(), "#,##0.00");
}

// The test framework builds a new fixture object for each test, so every test saves its own month
// of receipts and none sees rows or working values changed through another's fixture.
class MonthlyReports : public ::testing::Test
{
protected:
    MonthOfReceipts month;

    // Runs before the month is destroyed, so the current report is released while the server and
    // screen world still stand.
    void TearDown() override { printing::ReleaseCurrentReport(); }
};

const QString Alba = "DR. ALBA, ANA", Bravo = "DR. BRAVO, BEN", Cruz = "DR. CRUZ, CARL";
const QString AlbaTin = "111-222-333-000", BravoTin = "444-555-666-000", CruzTin = "777-888-999-000";

} // namespace

// Checks the stored rows before any report is involved. When this test fails too, the cause of a
// wrong report total lies in the saves or the fixture and not in the report file.
TEST_F(MonthlyReports, TheStoredRowsComeToTheFixturesFigures)
{
    const auto& s = month.server();
    // The upper bound is the first day after the month and is excluded. The ifnull is needed
    // because a null status compared with 'C' is neither true nor false, and the row would drop
    // out of the sum.
    const QString march = "CutOffDate >= '03/01/2026' AND CutOffDate < '04/01/2026' AND ifnull(Status, '') <> 'C'";
    // Receipts 1 to 4 and 9 of the table: 8,000 + 3,300 + 1,200 + 3,500 + 850 = 16,850. The checks
    // below are 3,300 + 2,000, and the one card payment is 1,200.
    EXPECT_EQ(sumOf(s, "select sum(Amount) from billing..tbCashORMaster where " + march), "16,850.00");
    EXPECT_EQ(sumOf(s, "select sum(CheckAmount) from billing..tbCashORMaster where " + march), "5,300.00");
    EXPECT_EQ(sumOf(s, "select sum(CardAmount) from billing..tbCashORMaster where " + march), "1,200.00");
    // The fees on the accounts (a company's net of its tax) and the tax lines.
    const QString lines = "SELECT Amount, TransCode, LineMark, PayorIDNum, RefNum, TransDate FROM billing..tbBillDailyBill "
                          "UNION ALL SELECT Amount, TransCode, LineMark, PayorIDNum, RefNum, TransDate FROM "
                          "billing..tbBillOpDailyOut";
    // The selected columns carry no receipt status, so the cancelled receipt is left out by its
    // number. The list counts from 0, which makes index 7 the table's receipt 8.
    const QString inMarch = " AND TransDate >= '03/01/2026' AND TransDate < '04/01/2026' AND RefNum <> '"
                            + month.numbers[7] + "'";
    // In receipt order: 8,000 + (1,800 + 1,500) + 1,200 + 2,500 + 850 = 15,850. The company's fees
    // enter at 1,800 and 850 after tax, while the patients' own fees enter without their tax taken
    // off.
    EXPECT_EQ(sumOf(s, "select sum(Amount) from (" + lines + ") where TransCode = 'FP' and PayorIDNum <> 'CASH'" + inMarch),
              "15,850.00");
    // Only the company's withheld tax has lines of its own: 200 on receipt 2 and 150 on receipt 9.
    // The percentages on the patients' own payments add nothing here.
    EXPECT_EQ(sumOf(s, "select sum(Amount) from (" + lines + ") where LineMark = 'WT'" + inMarch), "350.00");
}

// Unlike the stored account rows, these reports show each fee before tax, then the tax, then the
// net. A discount is taken off first: 1,500 less 300 is 1,200, and 15 % of that is 180.
TEST_F(MonthlyReports, DoctorsAndTaxReportsTotalTheFeesAndTaxOfTheirPeriod)
{
    const QString m1 = "03/01/2026", m31 = "03/31/2026";
    struct Case
    {
        const char* name;
        ReportRun run;
        std::vector<Expect> expected;
    };
    // March has seven fees: 3,000 + 5,000 + 2,000 + 1,500 + 1,200 + 2,500 + 1,000 = 16,200, with
    // tax 300 + 200 + 180 + 250 + 150 = 1,080. The first quarter adds receipt 5 (4,000, tax 400),
    // giving 20,200 and 1,480; the whole year adds receipt 6 (1,000, tax 100), giving 21,200 and
    // 1,580. The 2025 run sees receipt 7 alone. The bank lists split the March net of 15,120 into
    // 7,250 without an account and 7,870 with one.
    const std::vector<Case> cases = {
        {"doctor's income summary, March", {inProgramFolder(), "MonthlyDoctorSummary.rpt", {m1, m31, "C", Address}},
         {{Alba, {{AlbaTin, "2", "5,000.00", "500.00", "4,500.00"}}},
          {Bravo, {{BravoTin, "2", "7,500.00", "250.00", "7,250.00"}}},
          {Cruz, {{CruzTin, "3", "3,700.00", "330.00", "3,370.00"}}},
          {"TOTAL", {{"7", "16,200.00", "1,080.00", "15,120.00"}}}}},
        {"doctor's performance, March", {inProgramFolder(), "DoctorsPerformanceReport.rpt", {m1, m31, "O", HospitalText}},
         {{Alba, {{"2", "5,000.00", "4,500.00"}}}, {"TOTAL", {{"7", "16,200.00", "15,120.00"}}},
          {HospitalText, {{}}}}},
        {"withholding tax by period, March",
         {inReports(), "MonthWithholdingTaxSummary.rpt", {m1, m31, Address, Officer}},
         {{Bravo, {{BravoTin, "2", "7,500.00", "250.00", "7,250.00"}}},
          {"TOTAL", {{"7", "16,200.00", "1,080.00", "15,120.00"}}}, {Officer, {{}}}}},
        {"list of medical practitioners, first quarter",
         {inReports(), "ListOfMedicalPractitioner.rpt", {"01/01/2026", m31, Address, "1", Officer}},
         {{Alba, {{AlbaTin, "3", "9,000.00", "900.00", "8,100.00"}}},
          {"TOTAL", {{"8", "20,200.00", "1,480.00", "18,720.00"}}}, {Officer, {{}}}}},
        {"withholding tax per quarter, by month of the first quarter",
         {inReports(), "WithholdingTaxPerQuarter.rpt", {"01/01/2026", m31, Address, "1"}},
         {{Alba, {{AlbaTin, "9,000.00", "0.00", "400.00", "500.00", "900.00"}}},
          {Cruz, {{CruzTin, "3,700.00", "0.00", "0.00", "330.00", "330.00"}}},
          {"TOTAL", {{"20,200.00", "0.00", "400.00", "1,080.00", "1,480.00"}}}}},
        {"second quarter", {inReports(), "WithholdingTaxPerQuarter.rpt", {"04/01/2026", "06/30/2026", Address, "2"}},
         {{Alba, {{AlbaTin, "1,000.00", "100.00", "0.00", "0.00", "100.00"}}},
          {"TOTAL", {{"1,000.00", "100.00", "0.00", "0.00", "100.00"}}}}},
        {"year-end alphalist 2026", {inReports(), "YearEndAlphalist.rpt", {"01/01/2026", "12/31/2026", Address}},
         {{Alba, {{AlbaTin, "4", "10,000.00", "1,000.00", "9,000.00"}}},
          {"TOTAL", {{"9", "21,200.00", "1,580.00", "19,620.00"}}}}},
        {"year-end alphalist 2025", {inReports(), "YearEndAlphalist.rpt", {"01/01/2025", "12/31/2025", Address}},
         {{Bravo, {{BravoTin, "1", "600.00", "0.00", "600.00"}}}, {Alba, {}},
          {"TOTAL", {{"1", "600.00", "0.00", "600.00"}}}}},
        {"year-end quarterly alphalist 2026",
         {inReports(), "YearEndQuarterlyAlphalist.rpt", {"01/01/2026", "12/31/2026", Address}},
         {{Alba, {{AlbaTin, "10,000.00", "900.00", "100.00", "0.00", "0.00", "1,000.00"}}},
          {"TOTAL", {{"21,200.00", "1,480.00", "100.00", "0.00", "0.00", "1,580.00"}}}}},
        {"per doctor, all encoders, from the menu",
         {inProgramFolder(), "PerDoctorsReport.rpt", {m1, m31, "", HospitalText, Address, Preparer},
          {{"WithoutBankAccount", {m1, m31, "", HospitalText, Address, Preparer, "", ""}},
           {"WithBankAccount", {m1, m31, "", HospitalText, Address, Preparer, "", ""}}}},
         {{"Total for " + Alba, {{"5,000.00", "500.00", "4,500.00"}}},
          {"GRAND TOTAL", {{"16,200.00", "1,080.00", "15,120.00"}}},
          // The doctor's heading of the list, then his line in the bank lists.
          {Bravo, {{}, {"", "2", "7,250.00"}}},
          {Cruz, {{}, {"0055-1212-90", "3", "3,370.00"}}},
          {"TOTAL", {{"2", "7,250.00"}, {"5", "7,870.00"}}}}},
        {"per doctor, one encoder, from the doctors' report form",
         {inReports(), "PerDoctorsReport.rpt", {m1, m31, "C02", HospitalText, Address, Preparer, "W"},
          {{"WithoutBankAccount", {m1, m31, "C02", HospitalText, Address, Preparer, "", "", "W"}},
           {"WithBankAccount", {m1, m31, "C02", HospitalText, Address, Preparer, "", "", "W"}}}},
         {{"Total for " + Bravo, {{"2,500.00", "250.00", "2,250.00"}}},
          {"Total for " + Cruz, {{"1,200.00", "180.00", "1,020.00"}}}, {"Total for " + Alba, {}},
          {"GRAND TOTAL", {{"3,700.00", "430.00", "3,270.00"}}},
          {"TOTAL", {{"1", "2,250.00"}, {"1", "1,020.00"}}}}},
        {"doctor's copy, one encoder",
         {inProgramFolder(), "DoctorsCopyReport.rpt", {m1, m31, "C01", HospitalText, Address}},
         {{"Total for " + Alba, {{"5,000.00", "500.00", "4,500.00"}}},
          {"Total for " + Bravo, {{"5,000.00", "0.00", "5,000.00"}}},
          {"Total for " + Cruz, {{"2,500.00", "150.00", "2,350.00"}}},
          {"GRAND TOTAL", {{"12,500.00", "650.00", "11,850.00"}}}}},
        {"doctor's copy from the doctors' report form",
         {inReports(), "DoctorsCopyReport.rpt", {m1, m31, "", HospitalText, Address, "W"}},
         {{"GRAND TOTAL", {{"16,200.00", "1,080.00", "15,120.00"}}}}},
        {"sorted per receipt",
         {inProgramFolder(), "PerORDoctorsReport.rpt", {m1, m31, "", HospitalText, Address}},
         {{"Total for " + month.numbers[0], {{"8,000.00", "300.00", "7,700.00"}}},
          {"Total for " + month.numbers[1], {{"3,500.00", "200.00", "3,300.00"}}},
          {"Total for " + month.numbers[2], {{"1,200.00", "180.00", "1,020.00"}}},
          {"Total for " + month.numbers[3], {{"2,500.00", "250.00", "2,250.00"}}},
          {"Total for " + month.numbers[7], {}},
          {"Total for " + month.numbers[8], {{"1,000.00", "150.00", "850.00"}}},
          {"GRAND TOTAL", {{"16,200.00", "1,080.00", "15,120.00"}}}}},
    };
    for (const Case& c : cases) {
        // The name is attached to each failure below, as the cases share one line of code and some
        // of them share a file.
        SCOPED_TRACE(c.name);
        expectLines(c.run, c.expected);
    }
}

// Collections count what was paid, so a company's fee enters net of the tax it withheld, and the
// total is 16,850 where the doctors' reports show other sums for the same receipts.
TEST_F(MonthlyReports, CollectionReportsTotalTheReceiptsOfTheirPeriodCollectorAndShift)
{
    const auto& s = month.server();
    // What the stored receipt lines of a period come to.
    const auto linesSum = [&](const QString& from, const QString& to, const QString& more = {}) {
        // Sums the receipt lines and not the receipt heads, to be held against the reports'
        // departmental totals. Both ends of the period are included here, unlike the half-open
        // range used for the stored rows, and further conditions are appended as they stand, so
        // they must begin with "and".
        return sumOf(s, "select sum(l.NetAmount) from billing..tbCashChargeSlips l join billing..tbCashORMaster r "
                        "on r.RefNum = l.RefNum where r.CutOffDate >= '" + from + "' and r.CutOffDate <= '" + to
                            + "' and ifnull(r.Status, '') <> 'C'" + more);
    };
    const QString marchLines = linesSum("03/01/2026", "03/31/2026");
    // The hospital bill of 1,000 is the only March line that is not a fee, so this comes to
    // 15,850.
    const QString feeLines = linesSum("03/01/2026", "03/31/2026", " and l.RevenueID = 'FP'");
    // Receipts 3 and 4 are this collector's, both on shift 2: 1,200 + 3,500 = 4,700.
    const QString c02Lines = linesSum("03/01/2026", "03/31/2026", " and r.UserID = 'C02' and r.Shift = '2'");
    // Ties the computed sum to a figure reckoned by hand. Without it, a query that found nothing
    // could agree with a report that found nothing.
    EXPECT_EQ(marchLines, "16,850.00");

    const QString m1 = "03/01/2026", m31 = "03/31/2026";
    // The three subreports of the department reports, as the menu item sets them.
    auto departmentRun = [](const QString& file, const QString& from, const QString& collector, const QString& shift,
                            const QString& to) {
        // The orders differ and are matched by position: the main report and the first two
        // subreports start with the first day and end with the last, while Summary takes collector
        // and shift first and both dates at the end. An empty shift stands for all; the only other
        // shift passed here is "2", shown as PM.
        return ReportRun{inReports(), file, {from, collector, shift, Address, "C01", shift.isEmpty() ? "All Shifts" : "PM", to},
                   {{"CHECKS", {from, collector, shift, "C01", to}},
                    {"CREDIT CARD", {from, collector, shift, "C01", to}},
                    {"Summary", {collector, shift, "C01", from, to}}}};
    };
    struct Case
    {
        const char* name;
        ReportRun run;
        std::vector<Expect> expected;
    };
    // One collector's three receipts come to 8,000 + 3,300 + 850 = 12,150, the other's two to
    // 1,200 + 3,500 = 4,700. By means of payment, March is 10,350 cash, 5,300 checks and 1,200
    // card. The number in "TOTAL (2)" counts the payments listed, so a single check and a single
    // card payment give two "TOTAL (1)" lines. The range across the new year takes receipts 7, 5
    // and 1, all in cash: 600 + 4,000 + 8,000 = 12,600.
    const std::vector<Case> cases = {
        {"cashier's monthly summary",
         {inProgramFolder(), "CashiersMonthlySummaryReport.rpt", {m1, m31, Address, Preparer}},
         {{"03/02/2026", {{"1", "8,000.00", "0.00", "0.00", "8,000.00"}}},
          {"03/31/2026", {{"1", "1,500.00", "2,000.00", "0.00", "3,500.00"}}},
          {"03/25/2026", {{"1", "850.00", "0.00", "0.00", "850.00"}}},
          {"Total", {{"3", "8,850.00", "3,300.00", "0.00", "12,150.00"}, {"2", "1,500.00", "2,000.00", "1,200.00", "4,700.00"}}},
          {"GRAND TOTAL", {{"5", "10,350.00", "5,300.00", "1,200.00", "16,850.00"}}}}},
        {"monthly collection of the month's first day",
         {inProgramFolder(), "ReportMonthlyCollection.rpt", {m1, Address}},
         {{"03/15/2026", {{"1", "0.00", "0.00", "1,200.00", "1,200.00"}}}, {"02/27/2026", {}},
          {"TOTAL", {{"5", "10,350.00", "5,300.00", "1,200.00", "16,850.00"}}}}},
        {"departmental income summary",
         {inProgramFolder(), "MonthlyIncomeSummary.rpt", {m1, m31, "C", Address}},
         {{"PROFESSIONAL FEE", {{"7", feeLines}}}, {"HOSPITAL BILL", {{"1", "1,000.00"}}},
          {"TOTAL", {{"8", marchLines}}}}},
        {"detailed per department, all encoders and shifts",
         departmentRun("CollectionDetailedperDept_Card_WithRange.rpt", m1, "", "", m31),
         {{"Total for PROFESSIONAL FEE", {{feeLines}}},
          {"TOTAL BY DEPARTMENT", {{marchLines}}},
          {"TOTAL (2)", {{"5,300.00"}}}, {"TOTAL (1)", {{"1,200.00"}}},
          {"Cash", {{"10,350.00"}}}, {"Checks", {{"5,300.00"}}}, {"Credit cards", {{"1,200.00"}}},
          {"TOTAL COLLECTIONS", {{"16,850.00"}}}}},
        {"summary per department, one encoder and shift",
         departmentRun("CollectionSummaryperDept_New_WithRange.rpt", m1, "C02", "2", m31),
         {{"PROFESSIONAL FEE", {{"2", "3,700.00"}}},
          {"TOTAL BY DEPARTMENT", {{c02Lines}}},
          {"TOTAL (1)", {{"2,000.00"}, {"1,200.00"}}},
          {"TOTAL COLLECTIONS", {{"4,700.00"}}}}},
        // Dates that compare wrongly as text: December before March.
        {"a range across the new year",
         departmentRun("CollectionSummaryperDept_New_WithRange.rpt", "12/15/2025", "", "", "03/05/2026"),
         {{"TOTAL BY DEPARTMENT", {{linesSum("12/15/2025", "03/05/2026")}}},
          {"Cash", {{"12,600.00"}}}, {"TOTAL (0)", {{"0.00"}, {"0.00"}}},
          {"TOTAL COLLECTIONS", {{"12,600.00"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectLines(c.run, c.expected);
    }
}

// Here the figures do not matter, only that each file passes through the viewer, the printer and
// both exports without an exception.
TEST_F(MonthlyReports, EveryFileIsViewedPrintedAndExported)
{
    const QString m1 = "03/01/2026", m31 = "03/31/2026";
    // The parameter lists shared by several subreports: eight for the two bank lists, to which the
    // runs from the reports folder append a ninth value, and five for the check and card lists.
    const QVariantList eight = {m1, m31, "", HospitalText, Address, Preparer, "", ""};
    const QVariantList five = {m1, "", "", "C01", m31};
    // The three doctors' files are run from both folders, and the reports folder's runs give the
    // main report one more value at the end.
    const std::vector<ReportRun> runs = {
        {inProgramFolder(), "CashiersMonthlySummaryReport.rpt", {m1, m31, Address, Preparer}},
        {inProgramFolder(), "MonthlyIncomeSummary.rpt", {m1, m31, "C", Address}},
        {inProgramFolder(), "MonthlyDoctorSummary.rpt", {m1, m31, "C", Address}},
        {inProgramFolder(), "DoctorsPerformanceReport.rpt", {m1, m31, "O", HospitalText}},
        {inProgramFolder(), "ReportMonthlyCollection.rpt", {m1, Address}},
        {inReports(), "CollectionDetailedperDept_Card_WithRange.rpt", {m1, "", "", Address, "C01", "All Shifts", m31},
         {{"CHECKS", five}, {"CREDIT CARD", five}, {"Summary", {"", "", "C01", m1, m31}}}},
        {inReports(), "CollectionSummaryperDept_New_WithRange.rpt", {m1, "", "", Address, "C01", "All Shifts", m31},
         {{"CHECKS", five}, {"CREDIT CARD", five}, {"Summary", {"", "", "C01", m1, m31}}}},
        {inReports(), "MonthWithholdingTaxSummary.rpt", {m1, m31, Address, Officer}},
        {inReports(), "ListOfMedicalPractitioner.rpt", {"01/01/2026", m31, Address, "1", Officer}},
        {inReports(), "WithholdingTaxPerQuarter.rpt", {"01/01/2026", m31, Address, "1"}},
        {inReports(), "YearEndAlphalist.rpt", {"01/01/2026", "12/31/2026", Address}},
        {inReports(), "YearEndQuarterlyAlphalist.rpt", {"01/01/2026", "12/31/2026", Address}},
        {inProgramFolder(), "PerDoctorsReport.rpt", {m1, m31, "", HospitalText, Address, Preparer},
         {{"WithoutBankAccount", eight}, {"WithBankAccount", eight}}},
        {inReports(), "PerDoctorsReport.rpt", {m1, m31, "", HospitalText, Address, Preparer, "W"},
         {{"WithoutBankAccount", eight + QVariantList{"W"}}, {"WithBankAccount", eight + QVariantList{"W"}}}},
        {inProgramFolder(), "DoctorsCopyReport.rpt", {m1, m31, "", HospitalText, Address}},
        {inReports(), "DoctorsCopyReport.rpt", {m1, m31, "", HospitalText, Address, "W"}},
        {inProgramFolder(), "PerORDoctorsReport.rpt", {m1, m31, "", HospitalText, Address}},
        {inReports(), "PerORDoctorsReport.rpt", {m1, m31, "", HospitalText, Address, "W"}},
    };
    // The exports go to a directory of their own, which is deleted with its contents when the test
    // ends.
    QTemporaryDir out;
    for (const ReportRun& run : runs) {
        SCOPED_TRACE((run.folder + "/" + run.file).toStdString());
        // Called once before viewing and again before printing and exporting, so that these start
        // from a newly opened report and do not depend on what the viewer did with the first.
        const auto opened = [&] {
            printing::OpenReport("Billing", QDir(run.folder).filePath(run.file), run.values);
            for (const Sub& s : run.subreports) printing::SetSubreportParameters(s.name, s.values);
        };
        // An exception gives up on this file only and the loop goes on. A failed ASSERT in here
        // instead returns from the whole test, leaving the files after it unchecked.
        try {
            // Viewed: a viewer window of its own with the report's pages.
            opened();
            printing::ShowReport(false, "Viewed", false, false);
            // The viewer is a top-level window which the call does not hand back, so it is looked
            // for among all the application's windows. Hidden ones are passed over, as a viewer
            // closed in an earlier round may still be listed.
            printing::frmReportViewer* viewer = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<printing::frmReportViewer*>(w); v && v->isVisible()) viewer = v;
            ASSERT_NE(viewer, nullptr);
            EXPECT_EQ(viewer->windowTitle(), "Viewed");
            viewer->close();
            // Lets the pending events of the close run before the next report is opened.
            QApplication::processEvents();

            opened();
            // The recorded jobs pile up over the loop, so the count is taken just before printing
            // and must grow by exactly one.
            const size_t printed = month.world.world.printing.jobs.size();
            printing::CurrentReport()->SetDisplayProgressDialog(false);
            printing::CurrentReport()->PrintOut(false, 1);
            EXPECT_EQ(month.world.world.printing.jobs.size(), printed + 1);

            // The folder's name goes in front because the same file is exported from both folders:
            // "ProgramFolder-PerDoctorsReport.pdf" does not overwrite the other folder's copy.
            const QString base = out.filePath(QFileInfo(run.folder).fileName() + "-" + QFileInfo(run.file).baseName());
            printing::CurrentReport()->ExportToPdf(base + ".pdf");
            printing::CurrentReport()->ExportToXlsx(base + ".xlsx");
            QFile pdf(base + ".pdf");
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            // Only the opening bytes are read: "%PDF-" begins a PDF, and "PK" begins a zip
            // archive, which an xlsx file is.
            EXPECT_TRUE(pdf.read(5) == "%PDF-");
            QFile xlsx(base + ".xlsx");
            ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
            EXPECT_TRUE(xlsx.read(2) == "PK");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // The two copies of the doctors' files shipped in both places are the same layout.
    for (const char* file : {"PerDoctorsReport.rpt", "DoctorsCopyReport.rpt", "PerORDoctorsReport.rpt"}) {
        QFile a(QDir(inProgramFolder()).filePath(file)), b(QDir(inReports()).filePath(file));
        // Both files must open before they are compared, since two unopened files would each read
        // as empty and count as equal.
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << file;
        EXPECT_EQ(a.readAll(), b.readAll()) << file;
    }
}

namespace {

// A period dialog answered as the cashier would: the pickers set, the
// quarter chosen, the collector typed ("" for all), the detail box ticked.
struct Answer
{
    // Pairs of a date picker's object name and the day to set; the dialogs do not all use the same
    // picker names.
    std::vector<std::pair<const char*, QDate>> days;
    // The index in the quarter box, 0 being the first quarter; -1 leaves the box alone, for
    // dialogs that have none.
    int quarter = -1;
    // No value leaves the collector field untouched, whereas an empty text is typed into it and
    // asks for all collectors.
    std::optional<QString> collector = {};
    bool detailed = false;
};

// The answer is captured by copy because the step runs later, once the dialog is open. Pickers,
// quarter box, collector field and detail box are used without a check, so an answer may name only
// what its dialog has. The option buttons are looked up and clicked only where they exist.
ModalDriver::Step answered(const Answer& a)
{
    return [a](QWidget& d) {
        for (const auto& [picker, day] : a.days) d.findChild<QDateEdit*>(picker)->setDate(day);
        if (a.quarter >= 0) d.findChild<QComboBox*>("cboQuarter")->setCurrentIndex(a.quarter);
        if (auto* all = d.findChild<QRadioButton*>("optReportOption(0)")) all->click();
        if (auto* shifts = d.findChild<QRadioButton*>("optShift(0)")) shifts->click();
        if (a.collector) d.findChild<QLineEdit*>("txtCollectorID")->setText(*a.collector);
        if (a.detailed) d.findChild<QCheckBox*>("chkDetail")->setChecked(true);
        // Clicked last, because the dialog's fields have to be filled before the report is asked
        // for.
        QTest::mouseClick(d.findChild<QPushButton*>("cmdView"), Qt::LeftButton);
    };
}

} // namespace

// The same reports run from their menu items' rows, each dialog answered:
// the report shown totals what the files opened directly total above.
TEST_F(MonthlyReports, RunFromTheirMenuItemsTheReportsTotalTheSame)
{
    // These are the program's shared working values, so what is set here holds for every launch
    // below. The officer's name is expected on a line of its own in two of the reports.
    session::WorkingValues& w = session::Working();
    w.FinanceOfficer = Officer;
    w.ClientName = "DEMO";
    reports::SetProgramFolder(inProgramFolder());
    selection::ResetSelectionDialogs();
    std::shared_ptr<report::RenderedReport> shown;
    QString caption;
    // Opening and subreport values go through the real functions; only the showing is replaced, by
    // a rendering kept for the checks together with its caption. The replacement refers to local
    // variables, so the former engine has to be put back before this test returns.
    const reports::ReportEngine before = reports::SetReportEngine(
        {printing::OpenReport, printing::SetSubreportParameters, [&](bool, const QString& c, bool, bool) {
             caption = c;
             shown = printing::CurrentReport()->Render();
         }});
    const Answer march = {{{"dtpStartDate", QDate(2026, 3, 1)}, {"dtpEndDate", QDate(2026, 3, 31)}}};
    // Any day of the month will do: the expected totals cover all of March although the 17th is
    // picked.
    const Answer aMarchDay = {{{"dtpReportDate", QDate(2026, 3, 17)}}};
    // The picked day lies in May, yet the expected figures are those of January to March: the
    // quarter comes from the box, and the day serves for its year.
    const Answer firstQuarter = {{{"dtpReportDate", QDate(2026, 5, 2)}}, 0};
    const Answer year = {{{"dtpReportDate", QDate(2026, 7, 1)}}};
    const Answer allEncoders = {march.days, -1, QString()};
    const Answer c01 = {march.days, -1, QString("C01")};
    // This dialog's first day is in the picker named dtpReportDate, beside the dtpEndDate that the
    // range dialogs use too. The collector field is left as the dialog shows it.
    const Answer collection = {{{"dtpReportDate", QDate(2026, 3, 1)}, {"dtpEndDate", QDate(2026, 3, 31)}}, -1, {}, true};
    struct Case
    {
        const char* item;
        const char* dialog;
        Answer answer;
        const char* caption;
        std::vector<Expect> expected;
    };
    // Some items share a caption, such as the doctors' income and performance reports, so the
    // caption alone does not prove that the right file was opened. The number of cells in the
    // total line tells them apart: four for the one and three for the other.
    const std::vector<Case> cases = {
        {"mnuCashierMonthlySummary", "frmSelectMonth", aMarchDay, "Cashier's Monthly Summary Report",
         {{"GRAND TOTAL", {{"5", "10,350.00", "5,300.00", "1,200.00", "16,850.00"}}}}},
        {"mnuDoctorsIncomeSummary", "frmSelectDateRange", march, "Monthly Doctor's Income Report",
         {{Cruz, {{CruzTin, "3", "3,700.00", "330.00", "3,370.00"}}},
          {"TOTAL", {{"7", "16,200.00", "1,080.00", "15,120.00"}}}}},
        {"mnuDoctorsPerformance", "frmSelectDateRange", march, "Monthly Doctor's Income Report",
         {{"TOTAL", {{"7", "16,200.00", "15,120.00"}}}}},
        {"mnuDepartmentalIncomeSummary", "frmSelectDateRange", march, "Monthly Departmental Income Report",
         {{"HOSPITAL BILL", {{"1", "1,000.00"}}}, {"TOTAL", {{"8", "16,850.00"}}}}},
        {"mnuMonthlyCollection", "frmReportDateShift", collection, "Monthly Collection Report",
         {{"TOTAL BY DEPARTMENT", {{"16,850.00"}}}, {"Checks", {{"5,300.00"}}}, {"Credit cards", {{"1,200.00"}}},
          {"TOTAL COLLECTIONS", {{"16,850.00"}}}}},
        {"mnuMonthlyWT", "frmSelectDateRange", march, "Withholding Tax on Professional Fees",
         {{"TOTAL", {{"7", "16,200.00", "1,080.00", "15,120.00"}}}, {Officer, {{}}}}},
        {"mnuQuarterlyList", "frmSelectQuarter", firstQuarter, "List of Medical Practitioner",
         {{"TOTAL", {{"8", "20,200.00", "1,480.00", "18,720.00"}}}, {Officer, {{}}}}},
        {"mnuWithholdingTaxOnProfFee", "frmSelectQuarter", firstQuarter, "Withholding Tax on Professional Fees",
         {{"TOTAL", {{"20,200.00", "0.00", "400.00", "1,080.00", "1,480.00"}}}}},
        {"mnuYearEndAlphalist", "frmSelectYear", year, "Alphalist of Physician on Professional Fees",
         {{"TOTAL", {{"9", "21,200.00", "1,580.00", "19,620.00"}}}}},
        {"mnuYearEndAlphalistQuarterly", "frmSelectYear", year, "Alphalist of Physician on Professional Fees",
         {{"TOTAL", {{"21,200.00", "1,480.00", "100.00", "0.00", "0.00", "1,580.00"}}}}},
        {"mnuPerDoctor", "frmSelectDateRangeCollector", allEncoders, "List of Payments - Per Doctor",
         {{"GRAND TOTAL", {{"16,200.00", "1,080.00", "15,120.00"}}},
          {"TOTAL", {{"2", "7,250.00"}, {"5", "7,870.00"}}}}},
        {"mnuDoctorsCopy", "frmSelectDateRangeCollector", c01, "Doctor's Copy Report",
         {{"GRAND TOTAL", {{"12,500.00", "650.00", "11,850.00"}}}}},
        {"mnuSortedPerOfficialReceipt", "frmSelectDateRangeCollector", allEncoders, "Doctors Report Per OR",
         {{"Total for " + month.numbers[1], {{"3,500.00", "200.00", "3,300.00"}}},
          {"GRAND TOTAL", {{"16,200.00", "1,080.00", "15,120.00"}}}}},
    };
    // Stands over all the launches, so that a message raised by any of them is still there for the
    // check at the end.
    MessageBoxScript boxes;
    // What the saves left for deletion goes first, as the program's event
    // loop would have deleted it long before: deleted inside the first
    // dialog's own loop, it ended that dialog at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The dialog is modal and holds up the launch until it is answered, so the answer is
    // registered before the item is run. The last report is dropped first; otherwise a launch that
    // showed nothing would be checked against the one before it.
    const auto runItem = [&](const char* item, const char* dialog, const Answer& answer) {
        shown.reset();
        ModalDriver driver;
        driver.on(dialog, answered(answer));
        reports::RunLaunch(reportstest::launchOf(item));
        EXPECT_TRUE(driver.done());
    };
    const auto expectShown = [&](const char* wanted, const std::vector<Expect>& expected) {
        // Inside a lambda this returns from the lambda only, so a launch without a report fails
        // its own case and the next ones still run.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(caption, wanted);
        for (const Expect& e : expected) {
            SCOPED_TRACE(e.first.toStdString());
            EXPECT_EQ(linesStarting(*shown, e.first), e.rows) << shown->Text().toStdString();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        runItem(c.item, c.dialog, c.answer);
        expectShown(c.caption, c.expected);
    }
    // ZEL's month of collections, from the same item.
    w.ClientName = "ZEL";
    // With this client name the same item asks for a month instead of a range and shows another
    // report. It runs after the loop because the name is a shared value, and the loop's case for
    // this item expects the range dialog.
    runItem("mnuMonthlyCollection", "frmSelectMonth", aMarchDay);
    expectShown("Report of Collection", {{"TOTAL", {{"5", "10,350.00", "5,300.00", "1,200.00", "16,850.00"}}}});
    // No launch may have raised a message box. This is an EXPECT, so that the lines below it,
    // which put the engine and the program folder back, run even when it fails.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
    reports::SetReportEngine(before);
    reports::SetProgramFolder(QString());
    selection::ResetSelectionDialogs();
}
