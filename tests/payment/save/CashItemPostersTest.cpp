// The posters of walk-in assessments, cash items and typed lines: the exact
// statements and print lines for a table of lines, a cash payment for typed
// items saved and read back, and every statement of it failing in turn.
#include "PosterStore.h"

#include <QRegularExpression>
#include <QSet>

using namespace postertest;

namespace {

// A line's cells, column by column.

const Cells xrayAssessment = {
    {SlipCol::Mark, "*"}, {SlipCol::Reference, "AS5001"}, {SlipCol::Code, "XR"}, {SlipCol::Description, "X-RAY"},
    {SlipCol::Net, "800.00"}, {SlipCol::Amount, "800.00"}, {SlipCol::AccountCode, "1-01-200"},
    {SlipCol::IDNum, "CASH"}, {SlipCol::SourceID, "XR"}};

// The description has outer spaces and quotes on purpose: it prints as CHEST PA `ADULT`, trimmed
// and with each quote turned into a backtick. The item's own discount of 80.00 counts just when
// its line has a discount: the net posted is 800.00 under xrayAssessment and 720.00 under the
// discounted line. DeptCode XR and Department IN differ so that a poster that mixes them up shows
// in the statements.
const Cells chestItem = {
    {ItemCol::DeptCode, "XR"}, {ItemCol::ItemCode, "CHEST01"}, {ItemCol::Description, " CHEST PA 'ADULT' "},
    {ItemCol::Quantity, "1"}, {ItemCol::GrossAmount, "800.00"}, {ItemCol::Discount, "80.00"},
    {ItemCol::AssessLineID, "1"}, {ItemCol::Department, "IN"}, {ItemCol::RequestDocID, "DR7"},
    {ItemCol::AssessIDNum, "CASH"}, {ItemCol::SlipRef, "AS5001"}};

// The walk-in's assessment: items 1 and 2 pending.
const QString xrayAssessmentRow =
    "INSERT INTO billing..tbCashAssessment (RefNum, PayorName, IDNum, RevenueID, ItemID, Quantity, Amount, "
    "Status) VALUES ('AS5001', 'ANA D''CRUZ', 'CASH', 'XR', 'CHEST01', 1, 800, ''), "
    "('AS5001', 'ANA D''CRUZ', 'CASH', 'XR', 'CHEST02', 1, 800, '')";


// One row of a table test: the input cells and the exact output the save must give for them. The
// rows are written as brace lists, so the order of the fields matters, and client stands last with
// a default so that a row for no particular site can leave it out.
struct LineCase
{
    // Shown by the trace when a check fails, so it should tell which rule the row is about.
    const char* name;
    Cells line;
    // Rows of the item grid, matched to the line by their SlipRef. Empty for a typed line that has
    // no items.
    std::vector<Cells> items;
    // Compared as a list, so the order of the statements, their spacing and their number formats
    // all count.
    QStringList statements;
    // Print lines with their eleven values joined by bars. For the pharmacy item sold with a card
    // the last three are 60.00, 30.00 and 20.00: the card discount, the unit price and the card's
    // percentage.
    QStringList printed;
    QString client = QString();
};

// Saves each case as a payment of its own and compares what was sent and what was printed. The
// checks are EXPECTs, so a case that fails still shows its differences and the cases after it
// still run.
void runLineCases(const std::vector<LineCase>& cases)
{
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, since the assessment row must be pending again and the
        // receipt number must be OR001201I again for the expected texts to match.
        PosterStore p({xrayAssessmentRow});
        // Set before the save because the client code picks site variants: ZEL changes the
        // procedure's name, and KRA changes the price that the card line is worked out from.
        p.world.context.client = c.client;
        p.line(1, c.line);
        for (const Cells& item : c.items) p.item(item);
        p.payInCash();
        // Created after the payment is entered and just before the save, as the lists are about
        // the statements of the save itself.
        testsupport::Recorder rec;
        const SaveResult result = p.store();
        EXPECT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
        const QStringList sent = firstPosterStatements(rec, p.payment().connection->id());
        // On a mismatch the message prints the sent statements quoted and separated by commas, in
        // the form of the lists in the tables, so they can be compared with the case or copied
        // into it once the change is known to be wanted.
        EXPECT_EQ(sent, c.statements) << "\"" << sent.join("\",\n\"").toStdString() << "\"";
        EXPECT_EQ(p.printed, c.printed) << "\"" << p.printed.join("\",\n\"").toStdString() << "\"";
        // The stock card of a department and the server's time are asked
        // once in a save, however many stock items it posts.
        QStringList reads;
        // Goes through the recorded statements of whichever connection, unlike the list above,
        // which is taken for the payment's connection.
        for (const testsupport::RecordedStatement& s : rec.statements())
            if (s.sql.contains("GetStockCardRevenueID") || s.sql.contains("getdate() as CurDate")) reads << s.sql;
        // A set drops repeated texts, so the sizes differ as soon as one lookup is sent twice. In
        // the KRA case two pharmacy items are posted: asking again for the second would give a
        // list longer than its set. Lookups with different texts may both occur, and a case with
        // no such reads passes with 0 on both sides.
        EXPECT_EQ(reads.size(), QSet<QString>(reads.begin(), reads.end()).size()) << reads.join('\n').toStdString();
    }
}

// Lines backed by assessment items. The cases start from an X-ray line and a pharmacy line and
// change a few cells at a time with with(), so a difference between two cases can be traced to
// those cells.
TEST(CashAssessmentLine, StatementsAndPrintLinesForATableOfLines)
{
    // Ten pieces for 300.00 with an empty cash price, so the unit price is worked out as 300 / 10
    // = 30, and the 20 percent card gives 60 off and 240 net. With the loaded price of 25.50 in
    // the KRA case the card line is 10 x 25.50 = 255, less 51, net 204, while the other statements
    // keep 300.
    const Cells pharmacyItem = {
        {ItemCol::DeptCode, "PH"}, {ItemCol::ItemCode, "PARA500"}, {ItemCol::Description, "PARACETAMOL 500MG"},
        {ItemCol::Quantity, "10"}, {ItemCol::GrossAmount, "300.00"}, {ItemCol::Department, "PH"},
        {ItemCol::HasLocation, "1"}, {ItemCol::Location, "20"}, {ItemCol::AssessLineID, "1"},
        {ItemCol::AssessIDNum, "CASH"}, {ItemCol::SlipRef, "AS5001"}, {ItemCol::CardNum, "SC-7781"},
        {ItemCol::CardType, "SC"}, {ItemCol::CardDiscount, "20"}, {ItemCol::CashPrice, ""}};
    // The line's IDNum is H000451 but its items say CASH. The expected statements carry CASH,
    // which shows that the value comes from the item and not from the line.
    const Cells pharmacyLine = with(xrayAssessment, {{SlipCol::Code, "PH"}, {SlipCol::Description, "PHARMACY"},
                                                     {SlipCol::Net, "300.00"}, {SlipCol::Amount, "300.00"},
                                                     {SlipCol::SourceID, "PH"}, {SlipCol::IDNum, "H000451"}});
    // 800.00 less 80.00 is 720.00. The print line takes its name from the part of MSS after the
    // code, so "SC-SENIOR CITIZEN" prints as SENIOR CITIZEN.
    const Cells discounted = with(xrayAssessment, {{SlipCol::Net, "720.00"}, {SlipCol::DiscCode, "SC"},
                                                   {SlipCol::DiscAmount, "80.00"},
                                                   {SlipCol::MSS, "SC-SENIOR CITIZEN"}});
    // Two items of this slip with different assessment lines. Both are posted in full, yet they
    // share one print line of 800 + 800 = 1600.00 that has the line's description and no item
    // code.
    std::vector<Cells> longGrid = {chestItem,
                                   with(chestItem, {{ItemCol::ItemCode, "CHEST02"}, {ItemCol::AssessLineID, "2"}})};
    // Nine rows of another slip bring the grid to eleven rows. They add no statement and no amount
    // to this line, so the case shows that the short form of printing depends on the size of the
    // whole grid, not on how many items the line has.
    for (int i = 0; i < 9; ++i) longGrid.push_back(with(chestItem, {{ItemCol::SlipRef, "OTHER"}}));
    // For each item the expected order is communication, cash transaction, then the radiology
    // master or the stock and card entries where they apply, and the mark on the assessment last.
    // The payor's quote becomes a backtick in the communication statement but is doubled in the
    // out-patient discount line, and the date is 03/12/2026 in one and 3/12/2026 in the other;
    // these forms belong to the separate statements and must not be unified. Without an item code,
    // location 21 replaces the revenue code with SC and location 20 with 15; with a code, location
    // 20 leaves PH.
    const std::vector<LineCase> cases = {
        {"no discount: no discount line, item discount 0, master by revenue for department IN",
         xrayAssessment, {chestItem},
         {"BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '800.00', '1.00', 'C01', "
           "'CHEST01', 'IN', 'DR7', '1', '', '', '800.00' ",
          "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '800.00', '1.00', 'C01', "
           "'CHEST01', 'IN', 'DR7', '1', '1-01-200', '', '800.00', 'CASH', ''",
          "BILLING..spCash_SaveRadioMaster '1'",
          "Billing..spCash_MarkAssessment '1','OR001201I'"},
         {"CHEST01|AS5001|CHEST PA `ADULT`|800.00||1|0.00|XR|0.00|800.00|0.00"}},
        {"discount: a negative out-patient line and a D print line first",
         discounted, {chestItem},
         {"billing..spCash_SaveOPDTrans_Slip 'SC', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '-80', 'C01', "
           "'3/12/2026', '1-01-200', '0','AS5001','C', '','N', 0",
          "BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '800.00', '1.00', 'C01', "
           "'CHEST01', 'IN', 'DR7', '1', '', 'SC', '720.00' ",
          "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '800.00', '1.00', 'C01', "
           "'CHEST01', 'IN', 'DR7', '1', '1-01-200', 'SC', '720.00', 'CASH', ''",
          "BILLING..spCash_SaveRadioMaster '1'",
          "Billing..spCash_MarkAssessment '1','OR001201I'"},
         {"D|AS5001|SENIOR CITIZEN|-80.00|1|0|0.00||0.00|0.00|0.00",
          "CHEST01|AS5001|CHEST PA `ADULT`|800.00||1|80.00|XR|0.00|800.00|0.00"}},
        {"pharmacy stock item sold with a card: stock card and card line, no master",
         pharmacyLine, {pharmacyItem},
         {"BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', "
           "'PARA500', 'PH', '', '1', '', '', '300.00' ",
          "BILLING..spCash_SaveToCashTrans2 'PH', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', "
           "'PARA500', 'PH', '', '1', '1-01-200', '', '300.00', 'CASH', ''",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','PARA500','03/12/2026 "
           "09:30AM','PH','OR001201I','10','0','300','C01','','','D','','20','','OPD','','AS5001','O','0','1','',"
           "'0','0','0.00'",
          "Billing..spCash_SaveTotbPharmaCardStockcard 'SC-7781', 'PARA500', 'OR001201I', 10, 'SC', 300, 60, "
           "240, '20', '', '', '30'",
          "Billing..spCash_MarkAssessment '1','OR001201I'"},
         {"PARA500|AS5001|PARACETAMOL 500MG|300.00||10|0.00|PH|60.00|30.00|20.00"}},
        {"stock item without a card: the stock card only",
         pharmacyLine,
         {with(pharmacyItem, {{ItemCol::CardNum, ""}, {ItemCol::CardType, ""}, {ItemCol::CardDiscount, ""}})},
         {"BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', "
           "'PARA500', 'PH', '', '1', '', '', '300.00' ",
          "BILLING..spCash_SaveToCashTrans2 'PH', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', "
           "'PARA500', 'PH', '', '1', '1-01-200', '', '300.00', 'CASH', ''",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','PARA500','03/12/2026 "
           "09:30AM','PH','OR001201I','10','0','300','C01','','','D','','20','','OPD','','AS5001','O','0','1','',"
           "'0','0','0.00'",
          "Billing..spCash_MarkAssessment '1','OR001201I'"},
         {"PARA500|AS5001|PARACETAMOL 500MG|300.00||10|0.00|PH|0.00|30.00|0.00"}},
        {"stock item without item code: no stock card, location 21 posts as SC, 20 as 15",
         pharmacyLine,
         {with(pharmacyItem, {{ItemCol::ItemCode, ""}, {ItemCol::Location, "21"}}),
          with(pharmacyItem, {{ItemCol::ItemCode, ""}, {ItemCol::Location, "20"}, {ItemCol::AssessLineID, "2"}})},
         {"BILLING..spCash_SaveToCommunication2 'SC', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', '', "
           "'PH', '', '1', '', '', '300.00' ",
          "BILLING..spCash_SaveToCashTrans2 'SC', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', '', "
           "'PH', '', '1', '1-01-200', '', '300.00', 'CASH', ''",
          "Billing..spCash_MarkAssessment '1','OR001201I'",
          "BILLING..spCash_SaveToCommunication2 '15', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', '', "
           "'PH', '', '2', '', '', '300.00' ",
          "BILLING..spCash_SaveToCashTrans2 '15', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', '', "
           "'PH', '', '2', '1-01-200', '', '300.00', 'CASH', ''",
          "Billing..spCash_MarkAssessment '2','OR001201I'"},
         {"|AS5001|PARACETAMOL 500MG|300.00||10|0.00|SC|60.00|30.00|20.00",
          "|AS5001|PARACETAMOL 500MG|300.00||10|0.00|15|60.00|30.00|20.00"}},
        {"professional fee: printed under its own account whatever the grid",
         xrayAssessment, {with(chestItem, {{ItemCol::LedgerGroup, "F"}, {ItemCol::Department, ""}})},
         {"BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '800.00', '1.00', 'C01', "
           "'CHEST01', '', 'DR7', '1', '', '', '800.00' ",
          "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '800.00', '1.00', 'C01', "
           "'CHEST01', '', 'DR7', '1', '1-01-200', '', '800.00', 'CASH', ''",
          "BILLING..spCash_SaveRadioMaster '1'",
          "Billing..spCash_MarkAssessment '1','OR001201I'"},
         {"8-84-900|XRCHEST01|CHEST PA `ADULT`|800.00||1|0.00||0.00|0.00|0.00"}},
        {"eleven item rows: one print line per revenue with the line's description",
         xrayAssessment, longGrid,
         {"BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '800.00', '1.00', 'C01', "
           "'CHEST01', 'IN', 'DR7', '1', '', '', '800.00' ",
          "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '800.00', '1.00', 'C01', "
           "'CHEST01', 'IN', 'DR7', '1', '1-01-200', '', '800.00', 'CASH', ''",
          "BILLING..spCash_SaveRadioMaster '1'",
          "Billing..spCash_MarkAssessment '1','OR001201I'",
          "BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '800.00', '1.00', 'C01', "
           "'CHEST02', 'IN', 'DR7', '2', '', '', '800.00' ",
          "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '800.00', '1.00', 'C01', "
           "'CHEST02', 'IN', 'DR7', '2', '1-01-200', '', '800.00', 'CASH', ''",
          "BILLING..spCash_SaveRadioMaster '2'",
          "Billing..spCash_MarkAssessment '2','OR001201I'"},
         {"|AS5001|X-RAY|1600.00||1|0.00|XR|0.00|0.00|0.00"}},
        {"KRA: the loaded cash price, and the worked-out one when the item has none",
         pharmacyLine,
         {with(pharmacyItem, {{ItemCol::CashPrice, "25.50"}}),
          with(pharmacyItem, {{ItemCol::ItemCode, "PARA250"}, {ItemCol::CashPrice, ""}, {ItemCol::AssessLineID, "2"}})},
         {"BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', "
           "'PARA500', 'PH', '', '1', '', '', '300.00' ",
          "BILLING..spCash_SaveToCashTrans2 'PH', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', "
           "'PARA500', 'PH', '', '1', '1-01-200', '', '300.00', 'CASH', ''",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','PARA500','03/12/2026 "
           "09:30AM','PH','OR001201I','10','0','300','C01','','','D','','20','','OPD','','AS5001','O','0','1','',"
           "'0','0','0.00'",
          "Billing..spCash_SaveTotbPharmaCardStockcard 'SC-7781', 'PARA500', 'OR001201I', 10, 'SC', 255, 51, "
           "204, '20', '', '', '25.5'",
          "Billing..spCash_MarkAssessment '1','OR001201I'",
          "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', "
           "'PARA250', 'PH', '', '2', '', '', '300.00' ",
          "BILLING..spCash_SaveToCashTrans2 'PH', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', "
           "'PARA250', 'PH', '', '2', '1-01-200', '', '300.00', 'CASH', ''",
          "BILLING..spCash_SaveToStockCard 'PH','','CASH','PARA250','03/12/2026 "
           "09:30AM','PH','OR001201I','10','0','300','C01','','','D','','20','','OPD','','AS5001','O','0','1','',"
           "'0','0','0.00'",
          "Billing..spCash_SaveTotbPharmaCardStockcard 'SC-7781', 'PARA250', 'OR001201I', 10, 'SC', 300, 60, "
           "240, '20', '', '', '30'",
          "Billing..spCash_MarkAssessment '2','OR001201I'"},
         {"PARA500|AS5001|PARACETAMOL 500MG|300.00||10|0.00|PH|51.00|25.50|20.00",
          "PARA250|AS5001|PARACETAMOL 500MG|300.00||10|0.00|PH|60.00|30.00|20.00"},
         "KRA"},
    };
    runLineCases(cases);
}

// Lines typed by hand without item rows, posted as out-patient entries. However a discount is
// split, the amounts of a case add up to the line's net: 450 + 50 - 50 for department DI, and 500
// - 50 for the others.
TEST(ManualLine, StatementsAndPrintLinesForATableOfLines)
{
    // The spaces around US01 are deliberate. The main statement and the fee's print code keep
    // them, while the FD discount entry sends the item trimmed and the other discount entries send
    // none.
    const Cells ultrasound = {
        {SlipCol::Reference, "TYPED2"}, {SlipCol::Code, "US"}, {SlipCol::Description, "ULTRASOUND"},
        {SlipCol::Net, "450.00"}, {SlipCol::Amount, "500.00"}, {SlipCol::DiscCode, "SC"},
        {SlipCol::DiscAmount, "50.00"}, {SlipCol::AccountCode, "1-02-300"}, {SlipCol::ItemID, " US01 "},
        {SlipCol::DrCr, "D"}, {SlipCol::SourceID, "DI"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"},
        {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}};
    // The second case clears the discount amount but leaves the code SC, and no discount entry
    // follows: here the amount decides, not the code. The last value of the main statement is the
    // net, so department LB sends 500 as the amount and 450 at the end, and a discount entry ends
    // in 0. ZEL sends an empty text there for both. The print line shows the full 500.00 even
    // where 450 is posted, with the discount on a D line of its own.
    const std::vector<LineCase> cases = {
        {"department DI with a discount: the line less the discount, DI and D with reference 0",
         ultrasound, {},
         {"billing..spCash_SaveOPDTrans_Slip 'US', 'OR001201I', ' US01 ', '0', 'D', 'ANA D''CRUZ', '450', "
           "'C01', '3/12/2026', '1-02-300', '0','TYPED2','C', 'N','N', 450",
          "billing..spCash_SaveOPDTrans_Slip 'DI', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '50', 'C01', "
           "'3/12/2026', '0', '0','TYPED2','C', 'Y','N', 0",
          "billing..spCash_SaveOPDTrans_Slip 'SC', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '-50', 'C01', "
           "'3/12/2026', '0', '0','TYPED2','C', 'Y','N', 0"},
         {"|TYPED2|ULTRASOUND|500.00||1|0.00||0.00|0.00|0.00",
          "D|TYPED2|SENIOR CITIZEN|-50.00||1|0.00||0.00|0.00|0.00"}},
        {"department DI without a discount: the line in full only",
         with(ultrasound, {{SlipCol::DiscAmount, ""}, {SlipCol::Net, "500.00"}}), {},
         {"billing..spCash_SaveOPDTrans_Slip 'US', 'OR001201I', ' US01 ', '0', 'D', 'ANA D''CRUZ', '500', "
           "'C01', '3/12/2026', '1-02-300', '0','TYPED2','C', 'N','N', 500"},
         {"|TYPED2|ULTRASOUND|500.00||1|0.00||0.00|0.00|0.00"}},
        {"another department, discount FD: the trimmed item and the account code in the discount",
         with(ultrasound, {{SlipCol::SourceID, "LB"}, {SlipCol::DiscCode, "FD"}}), {},
         {"billing..spCash_SaveOPDTrans_Slip 'US', 'OR001201I', ' US01 ', '0', 'D', 'ANA D''CRUZ', '500', "
           "'C01', '3/12/2026', '1-02-300', '0','TYPED2','C', 'N','N', 450",
          "billing..spCash_SaveOPDTrans_Slip 'FD', 'OR001201I', 'US01', '0', 'D', 'ANA D''CRUZ', '-50', 'C01', "
           "'3/12/2026', '1-02-300', '0','TYPED2','C', 'Y','N', 0"},
         {"|TYPED2|ULTRASOUND|500.00||1|0.00||0.00|0.00|0.00",
          "D|TYPED2|SENIOR CITIZEN|-50.00||1|0.00||0.00|0.00|0.00"}},
        {"professional fee: printed under code and item; a short discount class prints no name",
         with(ultrasound, {{SlipCol::SourceID, "MD"}, {SlipCol::Group, "F"}, {SlipCol::Code, "FP"},
                           {SlipCol::MSS, "SC"}, {SlipCol::FeeWithTax, "Y"}}),
         {},
         {"billing..spCash_SaveOPDTrans_Slip 'FP', 'OR001201I', ' US01 ', '0', 'D', 'ANA D''CRUZ', '500', "
           "'C01', '3/12/2026', '1-02-300', '0','TYPED2','C', 'Y','N', 450",
          "billing..spCash_SaveOPDTrans_Slip 'SC', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '-50', 'C01', "
           "'3/12/2026', '1-02-300', '0','TYPED2','C', 'Y','N', 0"},
         {"|FP US01 |ULTRASOUND|500.00||1|0.00||0.00|0.00|0.00",
          "D|TYPED2||-50.00||1|0.00||0.00|0.00|0.00"}},
        {"ZEL: the site variant with its empty last value",
         with(ultrasound, {{SlipCol::SourceID, "LB"}}), {},
         {"billing..spCash_SaveOPDTrans_Slip_ZEL 'US', 'OR001201I', ' US01 ', '0', 'D', 'ANA D''CRUZ', '500', "
           "'C01', '3/12/2026', '1-02-300', '0','TYPED2','C', 'N','N', ''",
          "billing..spCash_SaveOPDTrans_Slip_ZEL 'SC', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '-50', 'C01', "
           "'3/12/2026', '1-02-300', '0','TYPED2','C', 'Y','N', ''"},
         {"|TYPED2|ULTRASOUND|500.00||1|0.00||0.00|0.00|0.00",
          "D|TYPED2|SENIOR CITIZEN|-50.00||1|0.00||0.00|0.00|0.00"}, "ZEL"},
    };
    runLineCases(cases);
}

TEST(ManualLine, ANetThatIsNoNumberFailsTheSaveRatherThanStoreAnotherAmount)
{
    PosterStore p;
    // The net is empty while the amount is a good number, so a save that fell back on 500.00, or
    // took the empty text as zero, would be caught.
    p.line(1, {{SlipCol::Reference, "TYPED2"}, {SlipCol::Code, "US"}, {SlipCol::Net, ""},
               {SlipCol::Amount, "500.00"}});
    p.payInCash();
    // Taken after the payment is entered, so that a difference later can come only from the save.
    const QString before = p.stored();
    const SaveResult result = p.store();
    EXPECT_EQ(result.outcome, SaveOutcome::NotSaved);
    EXPECT_TRUE(PlainlyNotSaved(result)) << result.error.toStdString();
    EXPECT_EQ(p.stored(), before);
}

// ---------------------------------------------------------------- a whole cash-item payment

// A cash payor with a hospital number pays for two typed items (a test and a
// drug sold with a discount card), a typed ultrasound with a discount, and a
// walk-in X-ray assessment with a discount.
void enterCashItemPayment(PosterStore& p)
{
    // Inserted here rather than by the caller, so that this function sets up the whole payment on
    // an empty store and can be handed over by itself. It also fixes the numbering: the two
    // pending items take assessment IDs 1 and 2, so the typed items get 3 and 4 during the save.
    p.world.server().exec(xrayAssessmentRow);
    p.payment().cashItemMode = true;
    // 650.00 is the sum of the two items below, 350.00 and 300.00. With 450.00 and 720.00 from the
    // other two lines the receipt comes to 1820, the total in the receipt statement.
    p.line(1, {{SlipCol::Reference, "TYPED1"}, {SlipCol::Code, "LB"}, {SlipCol::Description, "LABORATORY"},
               {SlipCol::Net, "650.00"}, {SlipCol::Amount, "650.00"}, {SlipCol::AccountCode, "1-01-100"},
               {SlipCol::ItemID, "CBC01"}});
    // Typed items carry the code twice, "CASH" and the payor's hospital number.
    p.item({{ItemCol::DeptCode, "LB"}, {ItemCol::ItemCode, "CBC01"}, {ItemCol::Description, "COMPLETE BLOOD COUNT"},
            {ItemCol::Quantity, "1"}, {ItemCol::GrossAmount, "350.00"}, {ItemCol::RefNo, "CASH"},
            {ItemCol::Department, "LB"}, {ItemCol::HospNum, "H000451"}, {ItemCol::SlipRef, "TYPED1"}});
    // The card's 20 percent is recorded separately as 60 off 300. It does not lower what is paid:
    // the item still counts for 300.00 in the line.
    p.item({{ItemCol::DeptCode, "PH"}, {ItemCol::ItemCode, "PARA500"}, {ItemCol::Description, "PARACETAMOL 500MG"},
            {ItemCol::Quantity, "10"}, {ItemCol::GrossAmount, "300.00"}, {ItemCol::RefNo, "CASH"},
            {ItemCol::Department, "PH"}, {ItemCol::HasLocation, "1"}, {ItemCol::Location, "20"},
            {ItemCol::HospNum, "H000451"}, {ItemCol::SlipRef, "TYPED1"}, {ItemCol::CardNum, "SC-7781"},
            {ItemCol::CardType, "SC"}, {ItemCol::CardDiscount, "20"}});
    p.line(2, {{SlipCol::Reference, "TYPED2"}, {SlipCol::Code, "US"}, {SlipCol::Description, "ULTRASOUND"},
               {SlipCol::Net, "450.00"}, {SlipCol::Amount, "500.00"}, {SlipCol::DiscCode, "SC"},
               {SlipCol::DiscAmount, "50.00"}, {SlipCol::AccountCode, "1-02-300"}, {SlipCol::ItemID, "US01"},
               {SlipCol::DrCr, "D"}, {SlipCol::SourceID, "DI"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"},
               {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}});
    // The assessment has two pending items but the grid gets just CHEST01, so CHEST02 must still
    // be pending after the save.
    p.line(3, with(xrayAssessment, {{SlipCol::Net, "720.00"}, {SlipCol::DiscCode, "SC"},
                                    {SlipCol::DiscAmount, "80.00"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}}));
    p.item(chestItem);
    p.payInCash();
}

// Checks one mixed payment from four sides: the result, the exact statements, the print lines, and
// the rows read back from the tables. The read-back catches statements that look right but store
// the wrong thing.
TEST(CashItemPayment, IsSavedWithItsAssessmentsAndReadBack)
{
    PosterStore p;
    enterCashItemPayment(p);
    testsupport::Recorder rec;
    const SaveResult result = p.store();
    // An ASSERT, since the comparisons after it would mean nothing for a payment that was not
    // saved.
    ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
    EXPECT_FALSE(result.cashItemMode);   // the mode the screen takes after the save

    QStringList sent;
    // Keeps the statements of the payment's own connection, where the transaction runs. Reads made
    // on other connections are left out of the exact list.
    for (const testsupport::RecordedStatement& s : rec.statements())
        if (s.connectionId == p.payment().connection->id()) sent << s.sql;
    // Lines are posted in order: first a line's items or entries, then its charge slip. A typed
    // item has no assessment yet, so one is stored and its ID loaded back before the statements
    // that need it, which is where 3 and 4 come from. The receipt statements come after all three
    // lines, and the ledger check is the last step before the commit. BEGIN and COMMIT are in the
    // list, so a posting that moved outside the transaction would fail the test.
    const QStringList golden = {
        "BEGIN TRANSACTION",
        "Patient_Data..spPatient_data_Assessment 'OR001201I', 'ANA D''CRUZ', 'CBC01', 'LB', ' 1', ' 350', "
            "'LB', 'C01', 'CASH', 'H000451', '', ''",
        "BILLING..spCash_LoadCashAssessmentID 'OR001201I','H000451','CASH','LB','CBC01'",
        "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '350.00', '1.00', 'C01', "
            "'CBC01', 'LB', '', '3', 'H000451', '', '350.00' ",
        "BILLING..spCash_SaveToCashTrans2 'LB', 'OR001201I', '03/12/2026', '350.00', '1.00', 'C01', 'CBC01', "
            "'LB', '', '3', '1-01-100', '', '350.00', '', ''",
        "BILLING..sp_Cash_SaveLabMaster '3'",
        "Billing..spCash_MarkAssessment '3','OR001201I'",
        "Patient_Data..spPatient_data_Assessment 'OR001201I', 'ANA D''CRUZ', 'PARA500', 'PH', ' 10', ' 300', "
            "'PH', 'C01', 'CASH', 'H000451', '', ''",
        "BILLING..spCash_LoadCashAssessmentID 'OR001201I','H000451','CASH','PH','PARA500'",
        "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', "
            "'PARA500', 'PH', '', '4', 'H000451', '', '300.00' ",
        "BILLING..spCash_SaveToCashTrans2 'PH', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', "
            "'PARA500', 'PH', '', '4', '1-01-100', '', '300.00', '', ''",
        "BILLING..spCash_SaveToStockCard 'PH','','CASH','PARA500','03/12/2026 "
            "09:30AM','PH','OR001201I','10','0','300','C01','','','D','','20','','OPD','','TYPED1','O','0','1','',"
            "'0','0','0.00'",
        "Billing..spCash_SaveTotbPharmaCardStockcard 'SC-7781', 'PARA500', 'OR001201I', 10, 'SC', 300, 60, "
            "240, '20', '', '', '30'",
        "Billing..spCash_MarkAssessment '4','OR001201I'",
        "BILLING..spCash_SaveChargeSlips4 'OR001201I', 'TYPED1', 'LB', 'CBC01', 650.00, '', 0, 0.00, 650.00, "
            "'1-01-100', 'P0007', 'C01', 'LABORATORY', '', '', '', '', '', '', 0, 0, 0 ",
        "billing..spCash_SaveOPDTrans_Slip 'US', 'OR001201I', 'US01', '0', 'D', 'ANA D''CRUZ', '450', 'C01', "
            "'3/12/2026', '1-02-300', '0','TYPED2','C', 'N','N', 450",
        "billing..spCash_SaveOPDTrans_Slip 'DI', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '50', 'C01', "
            "'3/12/2026', '0', '0','TYPED2','C', 'Y','N', 0",
        "billing..spCash_SaveOPDTrans_Slip 'SC', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '-50', 'C01', "
            "'3/12/2026', '0', '0','TYPED2','C', 'Y','N', 0",
        "BILLING..spCash_SaveChargeSlips4 'OR001201I', 'TYPED2', 'US', 'US01', 500.00, 'SC', 0, 50.00, "
            "450.00, '1-02-300', 'P0007', 'C01', 'ULTRASOUND', 'SC-SENIOR CITIZEN', 'D', '', '', '', 'DI', 0, 0, "
            "0 ",
        "billing..spCash_SaveOPDTrans_Slip 'SC', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '-80', 'C01', "
            "'3/12/2026', '1-01-200', '0','AS5001','C', '','N', 0",
        "BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '800.00', '1.00', 'C01', "
            "'CHEST01', 'IN', 'DR7', '1', '', 'SC', '720.00' ",
        "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '800.00', '1.00', 'C01', "
            "'CHEST01', 'IN', 'DR7', '1', '1-01-200', 'SC', '720.00', 'CASH', ''",
        "BILLING..spCash_SaveRadioMaster '1'",
        "Billing..spCash_MarkAssessment '1','OR001201I'",
        "BILLING..spCash_SaveChargeSlips4 'OR001201I', 'AS5001', 'XR', '', 800.00, 'SC', 0, 80.00, 720.00, "
            "'1-01-200', 'P0007', 'C01', 'X-RAY', 'SC-SENIOR CITIZEN', '', '', '', 'CASH', 'XR', 0, 0, 0 ",
        "billing..spCash_UpdateReceipt3 'C01','1000','2000','1202','I','P0007','1','Maria L. Santos','O', ' "
            "15', ' 0', '300', 'M', '50','V', '1'",
        "billing..spCash_SaveOR_Master'OR001201I', '03/12/2026', '1820', '1370', 'CK-9', '', '0', '', '0', "
            "'C01', 'CASH', '', 'ANA D`CRUZ', 'O', 'C','TYPED1; TYPED2; AS5001', '1','P0007','1', 'C01', "
            "'X-RAY', 'XR', '', '', '', '', '0', '1370', '0', ''",
        "Billing..spCash_LedgerCheck 'OR001201I', 0",
        "COMMIT TRANSACTION"};
    EXPECT_EQ(sent, golden);
    // The D line of a typed line follows it, but the one of an assessment comes before its items.
    // The amounts add up to the receipt: 350 + 300 + 500 - 50 - 80 + 800 = 1820. The card discount
    // of 60.00 stands in its own column and is not part of that sum.
    EXPECT_EQ(p.printed, QStringList({"CBC01|TYPED1|COMPLETE BLOOD COUNT|350.00||1|0.00|LB|0.00|350.00|0.00",
                                     "PARA500|TYPED1|PARACETAMOL 500MG|300.00||10|0.00|PH|60.00|30.00|20.00",
                                     "|TYPED2|ULTRASOUND|500.00||1|0.00||0.00|0.00|0.00",
                                     "D|TYPED2|SENIOR CITIZEN|-50.00||1|0.00||0.00|0.00|0.00",
                                     "D|AS5001|SENIOR CITIZEN|-80.00|1|0|0.00||0.00|0.00|0.00",
                                     "CHEST01|AS5001|CHEST PA `ADULT`|800.00||1|80.00|XR|0.00|800.00|0.00"}));

    // What the departments, the stock and the cashier's reports read back.
    const testsupport::TestServer& server = p.server();
    // Reads through a connection asked from the server, not the payment's own. Each row becomes
    // the chosen columns joined by bars, in the order given, and a table without rows gives an
    // empty list.
    auto rows = [&server](const QString& sql, const QStringList& columns) {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (const QString& c : columns) values << rs.Fields(c).Text();
            out << values.join('|');
        }
        return out;
    };
    // Item 1 is marked paid with the receipt number and item 2 is untouched. The typed items were
    // stored under the receipt number as their reference, since they had no assessment slip, and
    // carry the payor's hospital number.
    EXPECT_EQ(rows("select * from billing..tbCashAssessment order by LineID",
                   {"LineID", "RefNum", "PayorName", "RevenueID", "ItemID", "Quantity", "Amount", "HospNum",
                    "Status", "ReceiptNum"}),
              QStringList({"1|AS5001|ANA D'CRUZ|XR|CHEST01|1|800||P|OR001201I",
                           "2|AS5001|ANA D'CRUZ|XR|CHEST02|1|800|||",
                           "3|OR001201I|ANA D'CRUZ|LB|CBC01|1|350|H000451|P|OR001201I",
                           "4|OR001201I|ANA D'CRUZ|PH|PARA500|10|300|H000451|P|OR001201I"}));
    // The assessment IDs come out as 3, 4, 1 because the rows are in posting order and the walk-in
    // line is posted last. The line discount lowers the net of the X-ray to 720; the drug keeps
    // 300, as its card discount does not reach this table.
    EXPECT_EQ(rows("select * from billing..tbCashTrans order by CashTransID",
                   {"RevenueID", "RefNum", "AssessID", "Amount", "NetAmount"}),
              QStringList({"LB|OR001201I|3|350|350",
                           "PH|OR001201I|4|300|300",
                           "XR|OR001201I|1|800|720"}));
    EXPECT_EQ(rows("select * from billing..tbPharmaCardStockcard",
                   {"CardNum", "ItemID", "RefNum", "Quantity", "GrossAmount", "DiscountAmount", "NetAmount"}),
              QStringList({"SC-7781|PARA500|OR001201I|10|300|60|240"}));
    // One row, because the drug is the only item with a stock location.
    EXPECT_EQ(rows("select * from INVENTORY..tbStockCard", {"ItemID", "RefNum", "Quantity", "Amount"}),
              QStringList({"PARA500|OR001201I|10|300"}));
    // The DiscountCode column holds the account code sent with the entry, or 0 for the two entries
    // that department DI adds. The TYPED1 line has no row here since it is posted through its
    // items.
    EXPECT_EQ(rows("select * from billing..tbCashOPDTrans order by OPDTransID",
                   {"RevenueID", "ChargeSlip", "Amount", "DiscountCode"}),
              QStringList({"US|TYPED2|450|1-02-300",
                           "DI|TYPED2|50|0",
                           "SC|TYPED2|-50|0",
                           "SC|AS5001|-80|1-01-200"}));
    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR001201I'"), 1);
}

// Takes the function and not a filled store, so the same payment can be entered afresh for another
// failing statement. A step added to enterCashItemPayment is therefore covered here as well.
TEST(CashItemPayment, EachStatementFailingLeavesNothingBehind)
{
    expectEachFailureLeavesNothing(enterCashItemPayment);
}

} // namespace
