// The posters of charge slips, assessments and packages: the exact statements
// each sends for a table of lines (every client and discount variant), the
// receipt's print lines, and every one of its statements failing in turn
// with nothing left behind.
#include "payment/entry/CellValues.h"
#include "StoreWorld.h"

#include "payment/entry/LineAmounts.h"
#include "payment/save/SlipLinePosters.h"


#include "platform/db/embedded/EmbeddedServer.h"
#include "services/SqlValues.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace savetest;

namespace {

// The goldens below spell this number out inside their statements, so a new value here has to be
// put into them as well. stored() also uses it to find the receipt's own master row.
const QString Receipt = "OR001201I";

// Open slips and assessment items the posters mark paid, and the stock card
// of the pharmacy.
const QStringList slipRows = {
    "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, Status) VALUES ('CS1001', '')",
    "INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('PH', 'PH')",
    "INSERT INTO billing..tbCashAssessment (LineID, RefNum, Status) VALUES (11, 'AS0001', ''), (21, 'AS0002', ''), "
    "(22, 'AS0002', ''), (31, 'AS0003', ''), (32, 'AS0003', ''), (41, 'AS0004', ''), (51, 'AS0005', ''), "
    "(52, 'AS0005', ''), (53, 'AS0005', ''), (61, 'AS0006', '')",
};

// Everything a poster or the save stores.
QString stored(const testsupport::TestServer& server)
{
    // Each figure is a row count, and the first adds two payment tables together. The arguments
    // fill the markers from %1 upwards, so a new table needs its marker and its argument at the
    // same place. The two last figures count only rows with Status 'P', so the open rows of
    // slipRows do not show in them.
    return QString("payments %1 requests %2 masters %3 stock %4 lines %5 receipt %6 slips-paid %7 items-paid %8")
        .arg(server.count("select * from billing..tbBillDailyBill")
             + server.count("select * from billing..tbBillOpDailyOut"))
        .arg(server.count("select * from billing..tbCashCommunication"))
        .arg(server.count("select * from billing..tbCashDepartmentMaster"))
        .arg(server.count("select * from INVENTORY..tbStockCard"))
        .arg(server.count("select * from billing..tbCashChargeSlips"))
        .arg(server.count("select * from billing..tbCashORMaster where RefNum = '" + Receipt + "'"))
        .arg(server.count("select * from billing..tbCashChargeSlipMaster where Status = 'P'"))
        .arg(server.count("select * from billing..tbCashAssessment where Status = 'P'"));
}

// This must match the text built by stored() character for character, labels and spaces included.
// Zeros are right even for a freshly filled world: slipRows leaves each Status empty, and its
// stock card row goes into tbCashStockCardRevenue, which is not counted.
const QString nothingStored = "payments 0 requests 0 masters 0 stock 0 lines 0 receipt 0 slips-paid 0 items-paid 0";


// One row of the item grid, held as the text of its cells. The cases fill it by position, so
// moving or inserting a field shifts the meaning of each row in the table below without a compile
// error.
struct Item
{
    // The quantity may be blank or "0", and the goldens then expect 1. The gross has to be a plain
    // number because for charge slips it is pasted unquoted into an INSERT. The assessID must be a
    // LineID of slipRows, or the mark would find no open item to set to 'P'.
    QString revenue, code, description, quantity, gross, discount, group, assessID, stock, location;
};

// The cases are aggregates written in field order, so a new field belongs at the end, or every
// case needs a value for it at the right place.
struct PosterCase
{
    // Shown in the trace of a failing case and also used as a key: the already-paid test looks up
    // two cases by their exact names.
    const char* name;
    LineKind kind;
    // Blank or "FOLQ" here. With discount code FD it decides how the discount is posted: for FOLQ
    // as a negative payment after the discounted item, otherwise as one negative payment for the
    // whole slip before the items.
    QString client;
    // The goldens show its effect as 'I' for "CI - INPATIENT" and 'O' for "CA - OUTPATIENT". The
    // exception is the positive half of a charge slip's discount pair, which is 'O' even for an
    // in-patient.
    QString paymentCode;
    // Goes into both the receipt entry and the line's IDNum cell, so that the two agree. "CASH"
    // stands in for a payor without a number.
    QString idNum;
    // The first cell has to be SlipCol::Reference: CaseWorld takes front() as the slip's number
    // for the line, its items and its charge detail rows. With another cell in front, the items
    // would hang on a slip that does not exist.
    Cells line;                 // the slip line's cells beyond the common ones
    std::vector<Item> items;
    // These rows carry the reference CS9999, and neither their amounts nor their codes may turn up
    // in the goldens. The one case that uses them has 1 own row + 10 others = 11 rows, and there
    // the print shows a single line for the slip in place of one per item.
    int otherSlipItems = 0;     // rows of another slip in the item grid
    // Compared as exact text, so the doubled spaces and the mix of "billing.." and "BILLING.."
    // count. BEGIN TRANSACTION, the line's own receipt record and look-ups on other connections do
    // not belong in the list, since posterStatements drops them.
    QStringList statements;     // the poster's, on the screen's connection
    // One text per print line in the form printLines() builds, for example
    // "LB001|CS1001|CBC|250.00|1". The first print line is not listed because printLines() leaves
    // it out.
    QStringList printed;        // account|slip|description|amount|quantity
};

// The default branch hands any kind other than the first two to the package poster, so a new
// LineKind needs its own case here before it can be tested.
LinePoster posterOf(LineKind kind)
{
    switch (kind) {
    case LineKind::ChargeSlip: return SaveChargeSlipLine;
    case LineKind::Assessment: return SaveAssessmentLine;
    default: return SavePackageLine;
    }
}

// A world with one payment of the case's single line, its poster registered
// (capturing the print lines it made).
struct CaseWorld
{
    // Built from slipRows, so each case starts with its slip and assessment items on file and
    // unpaid. The poster registered in the constructor keeps a pointer to this CaseWorld, so the
    // object must stay where it was built and not be copied or moved.
    CashStoreWorld world{slipRows};
    // Filled when the registered poster returns and empty until then. A case has a single line, so
    // one copy is enough; with several lines, each run would replace the copy of the run before.
    std::vector<services::ReceiptPrintLine> printed;

    // The steps have an order: the grids must be complete before the amounts at the end are set,
    // because LinesTotal works them out from the slip line and its items.
    explicit CaseWorld(const PosterCase& c)
    {
        world.context.client = c.client;
        // Fixes the server's time so that dates can be compared as text: payments carry
        // '03/12/2026' and stock cards '03/12/2026 09:30AM'. A change of this moment changes
        // nearly each golden.
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(9, 30)); });
        const LinePoster poster = posterOf(c.kind);
        // The wrapper runs the real poster first and copies the print lines straight after it, so
        // that the copy holds them as the poster left them. The poster is captured by value
        // because the local variable is gone by the time store() calls the wrapper.
        world.posters.Register(c.kind, [this, poster](ReceiptSave& save, int row, const QString& number) {
            poster(save, row, number);
            printed = save.ReceiptPrinter().lines();
        });
        // A reference, not a copy: the values set through it are the ones store() reads.
        ReceiptEntry& e = world.payment.entry;
        // The apostrophe is deliberate. The payment and communication statements are expected to
        // carry it as a backtick, 'ANA O`NEIL', so that it cannot end the quoted text early.
        e.payor = "ANA O'NEIL";
        e.receiptNumber = Receipt;
        e.paymentCode = c.paymentCode;
        e.idNum = c.idNum;
        e.accountNum = "H000103";
        // Appears in the goldens as 'CK-1' for charge slip payments and for an assessment's
        // discount, while the payments of single items and of packages have a blank in its place.
        e.checkNum = "CK-1";
        // The cells common to the cases. FromCharge is "Y" for charge slips only, and the account
        // code comes back in the goldens as '1-01-100'.
        world.payment.line(1, {{SlipCol::Mark, "*"}, {SlipCol::Reference, c.line.front().second},
                              {SlipCol::AccountCode, "1-01-100"}, {SlipCol::IDNum, c.idNum},
                              {SlipCol::FromCharge, c.kind == LineKind::ChargeSlip ? "Y" : ""}});
        // Written after the common cells, so a case may replace one of them as well as add its
        // own.
        world.payment.line(1, c.line);
        TextGrid& items = world.payment.items;
        // Drops the item rows the payment came with, apart from row 0, so that only the rows added
        // below can reach the poster.
        items.SetRows(1);
        // The slip reference is a separate argument because it is what ties a row to a line: the
        // same function adds the line's own items and the foreign ones. Document D001, number
        // H000103 and user 1001 are the same for each row and return in the
        // spCash_SaveToCommunication2 goldens.
        auto add = [&items](const QString& slip, const Item& i) {
            const int r = items.AddRow();
            for (const auto& [col, text] : Cells{{ItemCol::DeptCode, i.revenue}, {ItemCol::ItemCode, i.code},
                                                 {ItemCol::Description, i.description}, {ItemCol::Quantity, i.quantity},
                                                 {ItemCol::GrossAmount, i.gross}, {ItemCol::Discount, i.discount},
                                                 {ItemCol::LedgerGroup, i.group}, {ItemCol::AssessLineID, i.assessID},
                                                 {ItemCol::HasLocation, i.stock}, {ItemCol::Location, i.location},
                                                 {ItemCol::RequestDocID, "D001"}, {ItemCol::HospNum, "H000103"},
                                                 {ItemCol::AssessUser, "1001"}, {ItemCol::SlipRef, slip}})
                payment::SetItemCell(items, r, col, text);
        };
        // The own items are added before the foreign ones, and their order sets the order of the
        // per-item statements and print lines in the goldens.
        for (const Item& i : c.items) add(c.line.front().second, i);
        // A charge slip's items are on file, as the slip box loaded them.
        if (c.kind == LineKind::ChargeSlip)
            for (const Item& i : c.items)
                world.server().exec("INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, "
                                    "Description, Quantity, Amount) VALUES ('" + c.line.front().second + "', '"
                                    + i.revenue + "', '" + i.code + "', 'ITEM', 1, " + i.gross + ")");
        // Worth 10.00 each but not part of the payment: the case with ten of them still comes to
        // 100.00 - 100.00 = 0.00.
        for (int n = 0; n < c.otherSlipItems; ++n) add("CS9999", {"LB", "LB009", "OTHER", "1", "10.00", "", "R", "", "", ""});
        // Paid in cash, exactly what the line comes to.
        e.totalAmount = e.totalPayment = e.cashAmount = e.cashTendered = TypedAmount::Of(
            LinesTotal(world.payment.slips, items, false, e.paymentCode).value_or(db::Currency()).toFixed(2));
    }

    // Turns the captured lines into text so that a mismatch is readable in the test's output.
    QStringList printLines() const
    {
        QStringList out;
        // Starts at 1 to leave out the first print line, which the cases do not check. If the
        // poster never ran, the list is empty, the loop does not start and the comparison fails on
        // an empty result.
        for (size_t n = 1; n < printed.size(); ++n) {
            const services::ReceiptPrintLine& p = printed[n];
            out << QStringList({p.AccountCode, p.ChargeSlip, p.Description, services::sql::Money(p.Amount),
                                services::sql::Number(p.Quantity)})
                       .join('|');
        }
        return out;
    }
};

// The poster's statements: those of the screen's connection after the
// transaction began and before the line's receipt record.
QStringList posterStatements(const testsupport::Recorder& rec, int connectionId)
{
    // Without the receipt record to stop at, the list would run on to the last statement on the
    // connection, and the comparison with the golden would show the extra ones.
    QStringList out;
    bool in = false;
    for (const testsupport::RecordedStatement& s : rec.statements()) {
        // Look-ups run on other connections, and their number and order are no part of what a
        // poster promises to send.
        if (s.connectionId != connectionId) continue;
        // The order of the branches matters: BEGIN TRANSACTION only opens the range and is not
        // collected itself, and the receipt record ends the loop before it could be added. The
        // prefix is compared with case, so "BILLING" must stay in capitals.
        if (s.sql == "BEGIN TRANSACTION") in = true;
        else if (s.sql.startsWith("BILLING..spCash_SaveChargeSlips4")) break;
        else if (in) out << s.sql;
    }
    return out;
}

// The opening shared by the payment statements: the payor with the apostrophe already replaced,
// and two blanks. The amount follows directly, so each case begins its own part with it.
const QString PD = "billing..spCash_SavePayment_Discount 'ANA O`NEIL', '', '', ";
// The two flags in front of the withholding tax. The next value is that cell's text, such as
// '5.00', or blank when the line has none.
const QString Tail = "'N', 'N', ";

// The amounts can be checked by hand. In the DI charge slip the items are 250.00 and two fees of
// one doctor, 500.00 + 300.00 = 800.00. The discount of 300.00 is posted as -300 and +300, then
// taken off the items: 250 - 300 = -50. The fees follow as one payment of 800, and -300 + 300 - 50
// + 800 = 750, the line's net. Where discount and items are equal, 100 - 100 = 0, no item payment
// is sent.
const std::vector<PosterCase>& cases()
{
    // Assessments pay per item: AS0002 sends -40, 100 and 450, which makes its net of 510. The
    // last figure of a communication is gross less discount, 100.00 - 20.00 = 80.00, but only when
    // the slip has a discount code; without one the gross is repeated. A package pays its own
    // amount first (760 for AS0005) and then lists its items, which need not add up to it. Its
    // item of 0.00 gets a communication, a master and a mark but no payment.
    static const std::vector<PosterCase> all = {
        // ------------------------------------------------ charge slips
        {"charge slip, plain", LineKind::ChargeSlip, "", "CI - INPATIENT", "2600123",
         {{SlipCol::Reference, "CS1001"}, {SlipCol::Description, "LABORATORY CS1001"}, {SlipCol::Net, "370.00"},
          {SlipCol::Amount, "370.00"}, {SlipCol::SourceID, "LB"}},
         {{"LB", "LB001", "CBC", "1.00", "250.00", "", "R", "", "", ""}, {"LB", "LB002", "URINALYSIS", "", "120.00", "", "R", "", "", ""}},
         0,
         {PD + "'370', 'C01', 'C', 'CK-1', '', '', '1-01-100', '03/12/2026', '2600123', 'PY', '', 'I', 'OR001201I', "
               "'LB', 'CS1001',  0.00, '', 0.00, 'C', '', '2600123', " + Tail + "'', 'H000103', '',''",
          "billing..spCash_MarkChargeSlip 'CS1001','OR001201I'"},
         {"LB001|CS1001|CBC|250.00|1", "LB002|CS1001|URINALYSIS|120.00|1"}},
        {"charge slip of DI, discount beyond its items, fees", LineKind::ChargeSlip, "", "CI - INPATIENT", "2600123",
         {{SlipCol::Reference, "CS1001"}, {SlipCol::Description, "DIAGNOSTICS CS1001"}, {SlipCol::Net, "750.00"},
          {SlipCol::Amount, "1050.00"}, {SlipCol::SourceID, "DI"}, {SlipCol::DiscCode, "SC"},
          {SlipCol::DiscAmount, "300.00"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}, {SlipCol::WithholdingTax, "5.00"}},
         {{"DI", "DI001", " ULTRASOUND'S ", "0", "250.00", "", "R", "", "", ""}, {"MD", "DR01", "DR. CRUZ", "", "500.00", "", "F", "", "", ""},
          {"MD", "DR01", "DR. CRUZ", "", "300.00", "", "F", "", "", ""}},
         0,
         {PD + "'-300', 'C01', 'D', 'CK-1', '', '', '0', '03/12/2026', 'CASH', 'SC', '', 'I', 'OR001201I', 'DI', "
               "'CS1001',  0.00, '', 0.00, 'C', '', '2600123', " + Tail + "'5.00', 'H000103', '',''",
          PD + "'300', 'C01', 'D', 'CK-1', '', '', '0', '03/12/2026', '2600123', 'SC', '', 'O', 'OR001201I', 'DI', "
               "'CS1001',  0.00, '', 0.00, 'C', '', '', " + Tail + "'5.00', 'H000103', '',''",
          PD + "'-50', 'C01', 'C', 'CK-1', '', '', '1-01-100', '03/12/2026', '2600123', 'PY', '', 'I', 'OR001201I', "
               "'DI', 'CS1001',  0.00, '', 0.00, 'C', '', '2600123', " + Tail + "'5.00', 'H000103', '',''",
          PD + "'800', 'C01', 'P', 'CK-1', '', '', '1-01-100', '03/12/2026', '2600123', 'FP', 'DR01', 'I', "
               "'OR001201I', 'DI', 'CS1001',  0.00, '', 0.00, 'C', '', '2600123', " + Tail + "'5.00', 'H000103', '',''",
          "billing..spCash_MarkChargeSlip 'CS1001','OR001201I'"},
         {"DI001|CS1001|ULTRASOUND`S|250.00|1", "8-84-900|MDDR01|DR. CRUZ|800.00|1",
          "D|CS1001|SENIOR CITIZEN|-300.00|1"}},
        {"charge slip, discount equal to its items, 11 item rows, short class", LineKind::ChargeSlip, "",
         "CA - OUTPATIENT", "CASH",
         {{SlipCol::Reference, "CS1001"}, {SlipCol::Description, "LABORATORY CS1001"}, {SlipCol::Net, "0.00"},
          {SlipCol::Amount, "100.00"}, {SlipCol::SourceID, "LB"}, {SlipCol::DiscCode, "SC"},
          {SlipCol::DiscAmount, "100.00"}, {SlipCol::MSS, "SC"}},
         {{"LB", "LB001", "CBC", "1.00", "100.00", "", "R", "", "", ""}},
         10,
         {PD + "'-100', 'C01', 'D', 'CK-1', '', '', '1-01-100', '03/12/2026', 'CASH', 'SC', '', 'O', 'OR001201I', "
               "'LB', 'CS1001',  0.00, '', 0.00, 'C', '', 'CASH', " + Tail + "'', 'H000103', '',''",
          PD + "'100', 'C01', 'D', 'CK-1', '', '', '1-01-100', '03/12/2026', 'CASH', 'SC', '', 'O', 'OR001201I', "
               "'LB', 'CS1001',  0.00, '', 0.00, 'C', '', '', " + Tail + "'', 'H000103', '',''",
          "billing..spCash_MarkChargeSlip 'CS1001','OR001201I'"},
         {"|CS1001|LABORATORY CS1001|100.00|1", "D|CS1001||-100.00|1"}},
        {"charge slip with no item rows, discount", LineKind::ChargeSlip, "", "CI - INPATIENT", "2600123",
         {{SlipCol::Reference, "CS1001"}, {SlipCol::Description, "LABORATORY CS1001"}, {SlipCol::Net, "0.00"},
          {SlipCol::Amount, "50.00"}, {SlipCol::SourceID, "LB"}, {SlipCol::DiscCode, "SC"},
          {SlipCol::DiscAmount, "50.00"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}},
         {},
         0,
         {PD + "'-50', 'C01', 'D', 'CK-1', '', '', '1-01-100', '03/12/2026', 'CASH', 'SC', '', 'I', 'OR001201I', "
               "'LB', 'CS1001',  0.00, '', 0.00, 'C', '', '2600123', " + Tail + "'', 'H000103', '',''",
          PD + "'50', 'C01', 'D', 'CK-1', '', '', '1-01-100', '03/12/2026', '2600123', 'SC', '', 'O', 'OR001201I', "
               "'LB', 'CS1001',  0.00, '', 0.00, 'C', '', '', " + Tail + "'', 'H000103', '',''",
          PD + "'-50', 'C01', 'C', 'CK-1', '', '', '1-01-100', '03/12/2026', '2600123', 'PY', '', 'I', 'OR001201I', "
               "'LB', 'CS1001',  0.00, '', 0.00, 'C', '', '2600123', " + Tail + "'', 'H000103', '',''",
          "billing..spCash_MarkChargeSlip 'CS1001','OR001201I'"},
         {"D|CS1001|SENIOR CITIZEN|-50.00|1"}},

        // ------------------------------------------------ assessments
        {"assessment, plain, in-patient", LineKind::Assessment, "", "CI - INPATIENT", "2600123",
         {{SlipCol::Reference, "AS0001"}, {SlipCol::Description, "LABORATORY AS0001"}, {SlipCol::Net, "250.00"},
          {SlipCol::Amount, "250.00"}, {SlipCol::SourceID, "LB"}},
         {{"LB", "LB001", "CBC", "2.00", "250.00", "50.00", "R", "11", "0", ""}},
         0,
         {"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA O`NEIL', '250.00', '2.00', '1001', 'LB001', "
          "'LB', 'D001', '11', 'H000103', '', '250.00' ",
          PD + "'250', 'C01', 'D', '', '', 'H000103', '', '03/12/2026', 'CASH', 'LB', 'LB001', 'I', 'OR001201I', '', "
               "'AS0001',  2.00, '', 250.00, 'C', '', '2600123', " + Tail + "'', 'H000103', '',''",
          "BILLING..sp_Cash_SaveLabMaster '11'",
          "billing..spCash_MarkAssessment '11','OR001201I'"},
         {"LB001|AS0001|CBC|250.00|2"}},
        {"assessment with discount, stock item, department with a master (asked twice)", LineKind::Assessment, "",
         "CA - OUTPATIENT", "O260001",
         {{SlipCol::Reference, "AS0002"}, {SlipCol::Description, "X-RAY AS0002"}, {SlipCol::Net, "510.00"},
          {SlipCol::Amount, "550.00"}, {SlipCol::SourceID, "XR"}, {SlipCol::DiscCode, "SC"},
          {SlipCol::DiscAmount, "40.00"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}},
         {{"PH", "PH0101", "PARACETAMOL", "10.00", "100.00", "20.00", "R", "21", "1", "PH1"},
          {"XR", "XR001", "CHEST PA", "1.00", "450.00", "20.00", "R", "22", "0", ""}},
         0,
         {PD + "'-40', 'C01', 'D', 'CK-1', '', '', '1-01-100', '03/12/2026', 'CASH', 'SC', '', 'O', 'OR001201I', "
               "'', 'AS0002',  0.00, '', 0.00, 'C', '', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA O`NEIL', '100.00', '10.00', '1001', "
          "'PH0101', 'XR', 'D001', '21', 'H000103', 'SC', '80.00' ",
          PD + "'100', 'C01', 'D', '', '', 'H000103', '', '03/12/2026', 'CASH', 'PH', 'PH0101', 'O', 'OR001201I', '', "
               "'AS0002',  10.00, 'SC', 80.00, 'C', '', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..spCash_SaveRadioMaster '21'",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','PH0101','03/12/2026 09:30AM','PH','OR001201I','10','0',"
          "'80','C01','','SC','D','','PH1','','OPD','','AS0002','O','0','1','','0','1','0.00'",
          "BILLING..spCash_SaveRadioMaster '21'",
          "billing..spCash_MarkAssessment '21','OR001201I'",
          "BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA O`NEIL', '450.00', '1.00', '1001', "
          "'XR001', 'XR', 'D001', '22', 'H000103', 'SC', '430.00' ",
          PD + "'450', 'C01', 'D', '', '', 'H000103', '', '03/12/2026', 'CASH', 'XR', 'XR001', 'O', 'OR001201I', '', "
               "'AS0002',  1.00, 'SC', 430.00, 'C', '', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..spCash_SaveRadioMaster '22'",
          "billing..spCash_MarkAssessment '22','OR001201I'"},
         {"D|AS0002|SENIOR CITIZEN|-40.00|1", "PH0101|AS0002|PARACETAMOL|100.00|10",
          "XR001|AS0002|CHEST PA|450.00|1"}},
        {"assessment of FOLQ, FD per item, nuclear department, package stock item", LineKind::Assessment, "FOLQ",
         "CA - OUTPATIENT", "O260001",
         {{SlipCol::Reference, "AS0003"}, {SlipCol::Description, "NUCLEAR AS0003"}, {SlipCol::Net, "270.00"},
          {SlipCol::Amount, "300.00"}, {SlipCol::SourceID, "NU"}, {SlipCol::DiscCode, "FD"},
          {SlipCol::DiscAmount, "30.00"}, {SlipCol::MSS, "FD-FOLQ DISCOUNT"}, {SlipCol::WithholdingTax, "1.00"}},
         {{"LB", "LB001", "CBC", "1.00", "200.00", "30.00", "R", "31", "1", "CS1"},
          {"PH", "KIT1P", "KIT", "1.00", "100.00", "0.00", "R", "32", "1", "PH1"}},
         0,
         {"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA O`NEIL', '200.00', '1.00', '1001', "
          "'LB001', 'NU', 'D001', '31', 'H000103', 'FD', '170.00' ",
          PD + "'200', 'C01', 'D', '', '', 'H000103', '', '03/12/2026', 'CASH', 'LB', 'LB001', 'O', 'OR001201I', '', "
               "'AS0003',  1.00, 'FD', 170.00, 'C', '', 'O260001', " + Tail + "'1.00', 'H000103', '',''",
          PD + "'-30', 'C01', 'D', 'CK-1', '', '', '', '03/12/2026', 'CASH', 'FD', 'LB001', 'O', 'OR001201I', '', "
               "'AS0003',  0.00, '', 0.00, 'C', '', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..sp_Cash_SaveLabMaster '31'",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','LB001','03/12/2026 09:30AM','PH','OR001201I','1','0',"
          "'170','C01','','FD','D','','CS1','','OPD','','AS0003','O','0','1','','0','0','0.00'",
          "BILLING..sp_Cash_SaveNuclearMaster '31'",
          "billing..spCash_MarkAssessment '31','OR001201I'",
          "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA O`NEIL', '100.00', '1.00', '1001', "
          "'KIT1P', 'NU', 'D001', '32', 'H000103', 'FD', '100.00' ",
          PD + "'100', 'C01', 'D', '', '', 'H000103', '', '03/12/2026', 'CASH', 'PH', 'KIT1P', 'O', 'OR001201I', '', "
               "'AS0003',  1.00, 'FD', 100.00, 'C', '', 'O260001', " + Tail + "'1.00', 'H000103', '',''",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','KIT1P','03/12/2026 09:30AM','PH','OR001201I','1','0',"
          "'100','C01','','FD','D','','PH1','','OPD','','AS0003','O','0','1','','0','0','0.00'",
          "BILLING..spCash_AddPackageToStockcard2 'KIT1P','PH','','O260001','PH','OR001201I','1001','1-01-100','D',"
          "'','PH1','',0,'',0,'','','OPD','',1,'0'",
          "BILLING..sp_Cash_SaveNuclearMaster '32'",
          "billing..spCash_MarkAssessment '32','OR001201I'"},
         {"LB001|AS0003|CBC|200.00|1", "KIT1P|AS0003|KIT|100.00|1"}},
        {"assessment of another client with FD, no department, stock item (master asked twice)", LineKind::Assessment,
         "",
         "CA - OUTPATIENT", "O260001",
         {{SlipCol::Reference, "AS0004"}, {SlipCol::Description, "LABORATORY AS0004"}, {SlipCol::Net, "170.00"},
          {SlipCol::Amount, "200.00"}, {SlipCol::DiscCode, "FD"}, {SlipCol::DiscAmount, "30.00"},
          {SlipCol::MSS, "FD-FOLQ DISCOUNT"}},
         {{"LB", "LB001", "CBC", "1.00", "200.00", "30.00", "R", "41", "1", "CS1"}},
         0,
         {PD + "'-30', 'C01', 'D', 'CK-1', '', '', '1-01-100', '03/12/2026', 'CASH', 'FD', '', 'O', 'OR001201I', "
               "'', 'AS0004',  0.00, '', 0.00, 'C', '', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA O`NEIL', '200.00', '1.00', '1001', "
          "'LB001', '', 'D001', '41', 'H000103', 'FD', '170.00' ",
          PD + "'200', 'C01', 'D', '', '', 'H000103', '', '03/12/2026', 'CASH', 'LB', 'LB001', 'O', 'OR001201I', '', "
               "'AS0004',  1.00, 'FD', 170.00, 'C', '', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..sp_Cash_SaveLabMaster '41'",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','LB001','03/12/2026 09:30AM','PH','OR001201I','1','0',"
          "'170','C01','','FD','D','','CS1','','OPD','','AS0004','O','0','1','','0','1','0.00'",
          "BILLING..sp_Cash_SaveLabMaster '41'",
          "billing..spCash_MarkAssessment '41','OR001201I'"},
         {"D|AS0004|FOLQ DISCOUNT|-30.00|1", "LB001|AS0004|CBC|200.00|1"}},

        // ------------------------------------------------ packages
        {"package, plain, item of amount 0", LineKind::Package, "", "CA - OUTPATIENT", "O260001",
         {{SlipCol::Reference, "AS0005"}, {SlipCol::Description, "EXECUTIVE CHECK-UP AS0005"},
          {SlipCol::Net, "760.00"}, {SlipCol::Amount, "760.00"}, {SlipCol::PackageCode, "PK001"}},
         {{"LB", "LB001", "CBC", "1.00", "250.00", "", "R", "51", "0", ""},
          {"XR", "XR001", "CHEST PA", "1.00", "0.00", "", "R", "52", "0", ""},
          {"PH", "PH0101", "PARACETAMOL", "12.00", "60.00", "5.00", "R", "53", "1", "PH1"}},
         0,
         {PD + "'760', 'C01', 'D', '', '', '', '', '03/12/2026', 'CASH', '', '', 'O', 'OR001201I', '', 'AS0005',  "
               "1.00, '', 0.00, 'C', 'PK001', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA O`NEIL', '250.00', '1.00', '1001', "
          "'LB001', '', 'D001', '51', 'H000103', '', '250.00' ",
          PD + "'250', 'C01', 'D', '', '', '', '', '03/12/2026', 'CASH', 'LB', 'LB001', 'O', 'OR001201I', '', "
               "'AS0005',  1.00, '', 250.00, 'C', 'PK001', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..sp_Cash_SaveLabMaster '51'",
          "billing..spCash_MarkAssessment '51','OR001201I'",
          "BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA O`NEIL', '0.00', '1.00', '1001', "
          "'XR001', '', 'D001', '52', 'H000103', '', '0.00' ",
          "BILLING..spCash_SaveRadioMaster '52'",
          "billing..spCash_MarkAssessment '52','OR001201I'",
          "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA O`NEIL', '60.00', '12.00', '1001', "
          "'PH0101', '', 'D001', '53', 'H000103', '', '60.00' ",
          PD + "'60', 'C01', 'D', '', '', '', '', '03/12/2026', 'CASH', 'PH', 'PH0101', 'O', 'OR001201I', '', "
               "'AS0005',  12.00, '', 60.00, 'C', 'PK001', 'O260001', " + Tail + "'', 'H000103', '',''",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','PH0101','03/12/2026 09:30AM','PH','OR001201I','12','0',"
          "'60','C01','','','D','','PH1','','OPD','','AS0005','O','0','1','','0','0','0.00'",
          "billing..spCash_MarkAssessment '53','OR001201I'"},
         {"|AS0005|EXECUTIVE CHECK-UP AS0005|760.00|1"}},
        {"package of DI with discount, in-patient, stock item", LineKind::Package, "", "CI - INPATIENT", "2600123",
         {{SlipCol::Reference, "AS0006"}, {SlipCol::Description, "PACKAGE AS0006"}, {SlipCol::Net, "240.00"},
          {SlipCol::Amount, "300.00"}, {SlipCol::SourceID, "DI"}, {SlipCol::DiscCode, "SC"},
          {SlipCol::DiscAmount, "60.00"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}, {SlipCol::PackageCode, "PK002"},
          {SlipCol::WithholdingTax, "2.50"}},
         {{"DI", "DI001", "ULTRASOUND", "", "300.00", "60.00", "R", "61", "1", "CS1"}},
         0,
         {PD + "'300', 'C01', 'D', '', '', '', '', '03/12/2026', 'CASH', 'DI', '', 'I', 'OR001201I', '', 'AS0006',  "
               "1.00, 'SC', 0.00, 'C', 'PK002', '2600123', " + Tail + "'2.50', 'H000103', '',''",
          PD + "'-60', 'C01', 'D', '', '', '', '0', '03/12/2026', '2600123', 'SC', '', 'I', 'OR001201I', '', "
               "'AS0006',  0.00, '', 0.00, 'C', 'PK002', '2600123', " + Tail + "'2.50', 'H000103', '',''",
          "BILLING..spCash_SaveToCommunication2 'DI', 'OR001201I', 'ANA O`NEIL', '300.00', '1.00', '1001', "
          "'DI001', 'DI', 'D001', '61', 'H000103', 'SC', '240.00' ",
          PD + "'300', 'C01', 'D', '', '', '', '', '03/12/2026', 'CASH', 'DI', 'DI001', 'I', 'OR001201I', '', "
               "'AS0006',  1.00, 'SC', 240.00, 'C', 'PK002', '2600123', " + Tail + "'2.50', 'H000103', '',''",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','DI001','03/12/2026 09:30AM','PH','OR001201I','1','0',"
          "'240','C01','','SC','D','','CS1','','OPD','','AS0006','O','0','1','','0','1','0.00'",
          "billing..spCash_MarkAssessment '61','OR001201I'"},
         {"D|AS0006|SENIOR CITIZEN|-60.00|1", "|AS0006|PACKAGE AS0006|300.00|1"}},
    };
    // The table is built once, on the first call, and returned by reference. Tests may therefore
    // keep a reference to a case, and begin() and end() from separate calls belong to the same
    // vector.
    return all;
}

TEST(SlipLinePosters, GoldenStatementsAndPrintLines)
{
    // Each case gets a new world, so payments and marks of one case cannot affect the next.
    for (const PosterCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // The world is built before the recorder, so the inserts that prepare it are not among the
        // recorded statements.
        CaseWorld w(c);
        testsupport::Recorder rec;
        const SaveResult result = w.world.store();
        // An ASSERT leaves the whole test function, so the cases after a failing one are not run.
        // Going on would be of little use, as a save that stopped early has incomplete statements.
        ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
        // Filters by the id of the payment's connection, the one the receipt's transaction runs
        // on.
        const QStringList sent = posterStatements(rec, w.world.payment.connection->id());
        EXPECT_EQ(sent, c.statements);
        // Repeats the comparison one statement at a time to name the position that differs,
        // counted from 1. The shorter length bounds the loop, since a missing or extra statement
        // makes the lists unequal in size.
        for (int n = 0; n < std::min(sent.size(), c.statements.size()); ++n)
            EXPECT_EQ(sent[n], c.statements[n]) << "statement " << n + 1;
        EXPECT_EQ(w.printLines(), c.printed);
    }
}

// Every statement sent while a poster runs fails in turn, outright and by a
// message left on the connection: the receipt is not saved and nothing of it
// stays, marks included.
TEST(SlipLinePosters, EachStatementFailingLeavesNothingBehind)
{
    // Works in two passes: a clean save finds the positions of the poster's statements, then a new
    // world is saved for each position and each way of failing.
    for (const PosterCase& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<int> positions;
        int entryId = 0;
        {
            // The inner block ends the trial world and its recorder before the failing runs create
            // their own.
            CaseWorld w(c);
            testsupport::Recorder rec;
            { const auto stored = w.world.store(); ASSERT_EQ(stored.outcome, SaveOutcome::Saved) << stored.error.toStdString(); }
            entryId = w.world.payment.connection->id();
            // Positions count from 1 over the recorded statements of all connections, in the form
            // failAt and messageAt take. They stay valid in the later runs because those build
            // world and recorder in the same order.
            positions = posterPositions(rec, entryId);
            // At least, not exactly, because look-ups on other connections may be counted too. The
            // check also keeps the loop below from passing with no positions to try.
            ASSERT_GE(positions.size(), size_t(c.statements.size()));
        }
        for (int n : positions) {
            // Outright failure and a message are separate ways for a statement to go wrong, and
            // the save has to notice both.
            for (bool byMessage : {false, true}) {
                SCOPED_TRACE(QString("statement %1%2").arg(n).arg(byMessage ? " by message" : "").toStdString());
                CaseWorld w(c);
                testsupport::Recorder rec;
                // Has to be set before store(), which sends the statements being counted.
                if (byMessage) rec.messageAt(n, "Simulated message");
                else rec.failAt(n);
                const SaveResult result = w.world.store();
                // The size is tested first because a save that stopped early may have recorded
                // fewer than n statements. Position n is index n - 1 in the list.
                const bool onEntry = rec.statements().size() >= size_t(n)
                                     && rec.statements()[n - 1].connectionId == w.world.payment.connection->id();
                // A message left on a look-up's connection is no failure of the save.
                if (byMessage && !onEntry) continue;
                // Reached for an outright failure on any connection, look-ups included, but for a
                // message only when it was left on the payment's own connection.
                EXPECT_EQ(result.outcome, SaveOutcome::NotSaved);
                EXPECT_TRUE(PlainlyNotSaved(result)) << result.error.toStdString();
                // A receipt that was not saved must not be left waiting for the printer either.
                EXPECT_TRUE(w.world.toPrint.empty());
                // Reads the tables after the save has given up, so it shows what the rollback
                // really left. The paid counts matter here because the marks change rows that were
                // already there, which a count of new rows would not reveal.
                EXPECT_EQ(stored(w.world.server()), nothingStored);
            }
        }
    }
}

// Amounts with the same code and subcode are added into one entry, and the order of the entries
// decides the order of a charge slip's payment statements.
TEST(SlipLinePosters, RevenueTotalsKeepFirstOccurrenceOrder)
{
    RevenueTotals totals;
    totals.AddRevenueAmount("FP", "DR02", db::Currency::fromInt(100));
    totals.AddRevenueAmount("PY", "", db::Currency::fromInt(50));
    totals.AddRevenueAmount("FP", "DR01", db::Currency::fromInt(30));
    // Joins the first entry instead of making a new one: 100 + 5 = 105.00, at the place DR02
    // already had.
    totals.AddRevenueAmount("FP", "DR02", db::Currency::fromInt(5));
    // Codes are compared with case, so "fp" starts an entry of its own.
    totals.AddRevenueAmount("fp", "DR02", db::Currency::fromInt(1));
    QStringList got;
    for (const RevenueTotals::RevenueTotal& e : totals.Entries())
        got << e.Code + "/" + e.SubCode + "/" + services::sql::Money(e.Amount);
    // PY is expected in front although it was added second. The others follow in the order they
    // first appeared, DR02 before DR01, not sorted by subcode.
    EXPECT_EQ(got, QStringList({"PY//50.00", "FP/DR02/105.00", "FP/DR01/30.00", "fp/DR02/1.00"}));
}

// Unlike the payor's name, a slip or receipt number keeps its apostrophe, doubled as SQL requires.
TEST(SlipLinePosters, MarksKeepTextInsideItsApostrophes)
{
    // The server reads 'CS''1' back as CS'1. With a backtick in its place the mark would look for
    // a slip of another number.
    EXPECT_EQ(MarkChargeSlipSQL("CS'1", "OR1"), "billing..spCash_MarkChargeSlip 'CS''1','OR1'");
    EXPECT_EQ(MarkAssessmentSQL("7", "OR'1"), "billing..spCash_MarkAssessment '7','OR''1'");
}

// A slip another cashier has paid in the meantime is not collected twice:
// the mark refuses it and the whole receipt is rolled back.
TEST(SlipLinePosters, AnAlreadyPaidSlipOrItemFailsTheSave)
{
    // One case for each kind of mark, on slips and on assessment items. The texts must equal the
    // names in cases() exactly, because the result of the search is used without a check for a
    // case that was not found.
    for (const QString name : {"charge slip, plain", "assessment, plain, in-patient"}) {
        const PosterCase& c = *std::find_if(cases().begin(), cases().end(),
                                            [&name](const PosterCase& p) { return name == p.name; });
        SCOPED_TRACE(c.name);
        CaseWorld w(c);
        w.world.server().exec(c.kind == LineKind::ChargeSlip ? "UPDATE billing..tbCashChargeSlipMaster SET Status = 'P' WHERE SlipNum = 'CS1001'"
                                     : "UPDATE billing..tbCashAssessment SET Status = 'P' WHERE LineID = 11");
        // In both cases the mark is the poster's last statement, so the payments have already been
        // sent when it refuses, and the rollback has to take them back.
        const SaveResult result = w.world.store();
        // Saving again would be refused again: the refusal is final and says why.
        EXPECT_EQ(result.outcome, SaveOutcome::Refused);
        // The cashier needs the reason, so the text is checked as well as the outcome.
        EXPECT_TRUE(result.refusal.contains("is already paid")) << result.refusal.toStdString();
        // No receipt line may remain.
        EXPECT_EQ(w.world.server().count("select * from billing..tbCashChargeSlips"), 0);
    }
}

} // namespace
