// The line posters under the manual receipt's rules beside the cash
// receipt's: one table of lines posted by both, the statements and print
// lines of each (every difference of the manual rules shows as a difference
// between the two goldens), and of the lines a temporary receipt can hold
// under its rules; every statement of each poster failing in turn
// under the manual rules; and the demo slips saved by both rules, their
// records read back where the cash receipt's land.
#include "payment/entry/CellValues.h"
#include "PosterWorld.h"

#include "payment/save/AssessedItem.h"
#include "payment/manual/ManualReceiptSave.h"
#include "payment/temporary/TemporaryReceiptSave.h"
#include "payment/save/PosterValues.h"
#include "payment/save/SlipLinePosters.h"
#include "payment/save/screen/ReceiptPrinting.h"
#include "payment/SlipLoader.h"

#include "services/SqlValues.h"
#include "services/LogInContext.h"

#include <QRegularExpression>

using namespace postertest;

namespace {


// A save that posts by the rules it is given; the screens' saves each post
// by their own.
enum class RulesOf { Cash, Manual, Temporary };

// Cash rules are the fallback of the conditional: any value other than Manual and Temporary gets
// them. A fourth enumerator added to RulesOf would therefore post as a cash receipt until it has a
// branch of its own here.
const PostingRules& postingRules(RulesOf rules)
{
    // The result is a reference that Posting() hands straight on to the save, so nothing is built
    // per save. Two saves of the same RulesOf post by what the same function returned.
    return rules == RulesOf::Manual      ? payment::manual::ManualPostingRules()
           : rules == RulesOf::Temporary ? payment::temporary::TemporaryPostingRules()
                                         : CashPostingRules();
}

// A receipt save whose posting rules are picked by the test instead of being fixed by its class.
// The entry, the numbering and the posters stay the same from run to run, so a difference between
// two goldens of one case comes from the rules alone.
class RulesSave : public ReceiptSave
{
public:
    // The entry, the numbering and the posters arrive by reference. The callers keep them in
    // locals or in the world that outlive the save, and declare the save last so that it is
    // destroyed first. The log-in context is a default one, the same for all three kinds of rules.
    RulesSave(const ReceiptEntry& entry, db::ConnectionPtr connection, ReceiptNumbering& numbering,
              const LinePosters& posters, RulesOf rules)
        : ReceiptSave(entry, std::move(connection), numbering, posters, services::LogInContext()), m_rules(rules)
    {
    }
    // The choice is looked up at the time of the call. While the ReceiptSave constructor is still
    // running m_rules is not set and this override is not yet in effect, so rules asked for in
    // that constructor would not be the ones chosen here.
    const PostingRules& Posting() const override { return postingRules(m_rules); }

private:
    // Set once by the constructor. One save posts all its lines by one set of rules; comparing two
    // sets takes two saves.
    RulesOf m_rules;
};

// The word is put into the failure trace beside the case's name, so that a mismatch tells which of
// the two runs of a case it belongs to. Like postingRules, it treats any value other than Manual
// and Temporary as cash.
const char* rulesName(RulesOf rules)
{
    return rules == RulesOf::Manual ? "manual" : rules == RulesOf::Temporary ? "temporary" : "cash";
}

// The slip and assessment items the posters mark paid, and the pharmacy's
// stock card.
const QStringList assessmentRows = {
    "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, Status) VALUES ('CS000305', '')",
    "INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('PH', 'PH')",
    "INSERT INTO billing..tbCashAssessment (LineID, RefNum, Status) VALUES (1, 'AS5001', ''), (2, 'AS5001', ''), "
    "(3, 'AS5001', ''), (31, 'AS0003', ''), (32, 'AS0003', ''), (41, 'AS0004', ''), (42, 'AS0004', ''), "
    "(61, 'AS0006', ''), (62, 'AS0006', '')",
};

// PosterWorld with the posters of every kind the cash and manual saves
// share registered, an empty item grid, and the save run by chosen rules.
struct RulesWorld : PosterWorld
{
    // The base is given assessmentRows, so the slips and assessment items that the cases refer to
    // by number are on file and unpaid before a save starts. AS0007 is left out of them on purpose
    // of its case: that package has no items to mark.
    RulesWorld() : PosterWorld(assessmentRows)
    {
        // Item rows count from 1, as the loop in DemoWorld::discount shows, so a grid of one row
        // holds the heading row and no item. The package case without items depends on starting
        // from this state.
        screen().items.SetRows(1);
        // Each kind named in cases() has its poster in this list. A new case of another kind needs
        // an entry here as well, otherwise its lines are not posted through the wrapper below and
        // its print lines are not captured.
        const std::vector<std::pair<LineKind, LinePoster>> posters = {
            {LineKind::ChargeSlip, SaveChargeSlipLine},     {LineKind::Assessment, SaveAssessmentLine},
            {LineKind::Package, SavePackageLine},
            {LineKind::CashAssessment, SaveCashAssessmentLine}, {LineKind::Deposit, SaveDepositLine},
            {LineKind::BillPayment, SaveBillPaymentLine},   {LineKind::CompanyPayment, SaveCompanyPaymentLine}};
        // Each poster is wrapped so that the test can look at the printer while the save is still
        // alive. The poster is copied into the lambda because the vector it comes from ends with
        // this constructor. The lambda also keeps a pointer to this world, so a RulesWorld must
        // stay where it was built and must not be moved or copied.
        for (const auto& [kind, poster] : posters)
            world.posters.Register(kind, [this, poster = poster](ReceiptSave& save, int row, const QString& number) {
                // The real poster goes first: the lines it adds to the printer are what is read
                // next. If it throws, the copy below is not reached and printed keeps what it held
                // before.
                poster(save, row, number);
                // The list is rebuilt from the whole printer after each poster instead of being
                // added to. With two lines, appending would show the first line's print lines
                // twice.
                printed.clear();
                // The printer belongs to the save, which is a local of saveBy and gone when that
                // returns. This is why the lines are copied out here and not read by the test
                // afterwards.
                const auto& lines = save.ReceiptPrinter().lines();
                // Print lines are taken from index 1 on, in the order the printer holds them. With
                // nothing at index 1 the list stays empty. The order matters: under the manual
                // rules the FOLQ discount is printed before the items, and under the cash rules no
                // such line is printed at all.
                for (size_t i = 1; i < lines.size(); ++i) printed << printLine(lines[i]);
            });
    }

    // Runs one save of what enter() put on the screen. The numbering is the screen's own whichever
    // rules are chosen, so manual and temporary runs also post under OR001201I and their goldens
    // can be compared with the cash one field by field.
    SaveResult saveBy(RulesOf rules)
    {
        // The entry is taken from the screen once, before the numbering and the save are made from
        // it. Changes made to the screen after this point would not be part of the save, so
        // enter() has to be finished first.
        const ReceiptEntry entry = screen().Entry();
        const std::unique_ptr<ReceiptNumbering> numbering = screen().Numbering(entry);
        // Declared after the entry and the numbering it was given, so it is destroyed before them.
        RulesSave save(entry, screen().connection, *numbering, world.posters, rules);
        // The result is returned even when the save failed. The callers judge the outcome
        // themselves, since the failure tests expect NotSaved where the golden tests expect Saved.
        return SaveReceipt(save);
    }

    // The terminal's counters as stored and as the program holds them.
    QString counters() const
    {
        // The stored numbers are read through a connection of their own and not through the one
        // that saves, so the answer does not depend on the state the save left its connection in.
        // Terminal C01 is the one all cases save from.
        db::Recordset rs = server().connect()->OpenRecordset(
            "select ORNumber, ManualORNumber from billing..tbCashReceiptTerminal where TerminalID = 'C01'");
        // The stored pair comes first and the session's pair follows the word memory. A failed
        // save that put back the stored number but left the session's one moved on, or the other
        // way round, therefore gives a different text.
        return rs.Fields("ORNumber").Text() + "/" + rs.Fields("ManualORNumber").Text() + " memory "
               + QString::number(session::Working().ORNumber) + "/"
               + QString::number(session::Working().ManualORNumber);
    }
};

// What one save is expected to send and to print. Both lists are compared whole and in order, so
// an extra statement or two swapped ones fail the test just as a wrong value does.
struct Golden
{
    // The records of later lines would not be seen here. As each case of the table has one payment
    // line, this is the complete work of its poster.
    QStringList statements;   // of the first line's poster
    // Each entry is one line as printLine writes it, its fields parted by bars, for example
    // D|CS000305|SENIOR CITIZEN|-50.00||1|0.00||0.00|0.00|0.00 for a discount.
    QStringList printed;      // the receipt's print lines after the last poster
};

// One payment with its expected outcome under two sets of rules. The table fills the fields by
// position, so their order is part of the table: cash before manual, and the two fields with
// defaults last so that most rows can leave them out.
struct RulesCase
{
    // The start of this text is also a key: temporaryGoldens() finds its case by it. Rewording the
    // beginning of a name breaks that look-up, while the rest may be changed freely.
    const char* name;         // what the manual rules change
    // Not given to the save. The engine finds the poster from the entry and the line themselves;
    // this field lets caseOf() find a case and lets the payor check leave out walk-ins. A wrong
    // value here would not change what is posted.
    LineKind kind;            // the poster the line goes to
    // The payment code and the ID number together steer the posting: the same bill line gives four
    // records for a lump sum of ACME-01 and one record for an admission number.
    QString paymentCode, idNum;
    std::vector<Cells> lines;
    // Item rows name the slip they belong to in their last argument. Rows of another slip may be
    // mixed in; they are not posted with the line but do count towards the size of the grid.
    std::vector<Cells> items;
    // Positional, cash first. Swapping the two would still compile, and each run would then be
    // held against the other's golden.
    Golden cash, manual;
    // The client the session is working for. The FOLQ case sets it, the others leave it empty, and
    // enter() writes it in either case.
    QString client = QString();
    // True in the typed-line case alone. The cash rules then assess the line first, while the
    // manual rules ignore the mode and write a single slip record.
    bool cashItemMode = false;
};

// Puts a case on the screen of a world that has not been used yet. It adds lines and items without
// clearing what is there, so calling it twice on one world would mix two payments.
void enter(RulesWorld& w, const RulesCase& c)
{
    // The session is shared by all tests of the program. Assigning the empty name as well keeps
    // the FOLQ client of the first case from reaching the cases after it.
    session::Working().ClientName = c.client;
    ReceiptEntry& e = w.screen().entry;
    e.paymentCode = c.paymentCode;
    e.idNum = c.idNum;
    // The transaction code and the deposit type are entered for all cases, deposits or not. That
    // gives the deposit case its point: the type DT1 shows in the cash record and is absent from
    // the manual and the temporary one although it was entered.
    e.transCode = "DE";
    e.depositTypeCode = "DT1";
    // Written even when false, so that the screen's mode always comes from the case.
    w.screen().cashItemMode = c.cashItemMode;
    // The vector counts from 0 and the slip grid from 1, its row 0 being the heading.
    for (size_t i = 0; i < c.lines.size(); ++i) w.line(int(i) + 1, c.lines[i]);
    for (const Cells& item : c.items) w.item(item);
    // The payment comes last, when the lines and items it pays for are in place.
    w.payInCash();
}


// An assessment item (savetest::AssessedItem).
const auto assessed = savetest::AssessedItem;

// Ends with the blank that parts the procedure's name from its first argument. The goldens are
// compared as exact text, so this blank and the lower-case database name count.
const QString PD = "billing..spCash_SavePayment_Discount ";

// One line's spCash_SavePayment_Discount statement, written out in full:
// each field as it stands between its quotes (the quantity and the discount
// bare); a field a line does not name holds what most lines hold.
struct PaymentLine
{
    // Spelled with a backquote in place of the apostrophe. The account payments under the cash
    // rules name the payor with a doubled apostrophe instead and override this. The initialisers
    // that use this struct name fields in the order they are declared here, as the language
    // demands, so moving a field means reordering them.
    QString payor = "ANA D`CRUZ";
    // Filled with the payor's room in both halves of a company payment. In a lump sum's discount
    // the cash rules name it in the second record alone, the manual rules in both.
    QString room = "";
    // Written without trailing zeros, unlike the quantity and the discount: 200.00 in the grid
    // becomes 200 here. Discounts are negative, and where a counter record exists it carries the
    // same amount as a positive one, such as -150 and 150.
    QString amount = "";
    // D in assessment and package records and in a charge slip's discount pair, C in the slip's
    // collection record and in account payments, P where a company pays a fee line.
    QString kind = "D";
    QString check = "";
    // Tells the two halves of a lump sum or company payment apart: the half whose source is CASH
    // leaves it empty, the other half has DS for the discount, WT for the withholding or AR for
    // what remains.
    QString mark = "";
    QString source = "";
    QString reference = "";
    // CASH is the payor of the records that have no account behind them. The second half of a pair
    // names the account here, for example ACME-01 in a lump sum.
    QString payorID = "CASH";
    QString code = "";
    QString item = "";
    QString patientType = "O";
    // Used by two kinds of record: a charge slip puts its source, XR, here, and a lump sum puts
    // the bill's code, HB, into its two discount records.
    QString lineType = "";
    QString slip = "";
    // Goes into the statement without quotes. An item record holds the item's own quantity, and
    // several of the records that stand for no item hold 0.00.
    QString quantity = "1.00";
    QString discountCode = "";
    // In item records this holds the item's amount after the discount and not the discount: an
    // item of 200.00 with 30.00 off has 170.00 here, and one of 250.00 without a discount has
    // 250.00.
    QString discount = "0.00";
    QString letter = "C";
    QString package = "";
    QString patientID = "";
    // N in most goldens and Y in all records of a company payment.
    QString firstMark = "N";
    // Y in the bill records, which agrees with the line's FeeSecondFlag cell.
    QString secondMark = "N";
    // Holds the line's withholding value where the rules write one: 1.00 for the FOLQ items and
    // the charge slip, 0 for the bills. The temporary rules leave it empty in the same cases.
    QString attribute = "";
    // The payor's hospital number. A company payment replaces it by the company's ID, ACME-01, in
    // all its records, while the patient's number moves to patientID.
    QString account = "H000451";
    // Filled in one golden only, the deposit under the cash rules.
    QString depositType = "";
};

// Writes the statement letter for letter as the poster sends it, including two blanks before the
// quantity and none before the final empty argument. The terminal, the date and the receipt number
// are fixed because all cases save with the same ones; a field that a case needs to vary must be
// in PaymentLine.
QString pd(const PaymentLine& l)
{
    // Adds the quotes and changes nothing inside them. A doubled apostrophe has to be written
    // doubled by the golden, which is how the two spellings of the payor stay visible.
    const auto q = [](const QString& text) { return "'" + text + "'"; };
    // The eighteen quoted arguments before the quantity. The third is empty in all goldens and
    // therefore has no field.
    const QStringList head = {q(l.payor), q(l.room), q(""), q(l.amount), q("C01"), q(l.kind), q(l.check),
                              q(l.mark), q(l.source), q(l.reference), q("03/12/2026"), q(l.payorID), q(l.code),
                              q(l.item), q(l.patientType), q("OR001201I"), q(l.lineType), q(l.slip)};
    // The ten arguments after the quantity. The discount is the second of them and the only one
    // without quotes.
    const QStringList tail = {q(l.discountCode), l.discount, q(l.letter), q(l.package), q(l.patientID),
                              q(l.firstMark), q(l.secondMark), q(l.attribute), q(l.account), q(l.depositType)};
    // Joins the parts to thirty arguments in all: eighteen, the quantity, ten and an empty last
    // one.
    return PD + head.join(", ") + ",  " + l.quantity + ", " + tail.join(", ") + ",''";
}

// The account payments' lines: a deposit, a bill with a discount, a company's
// bill with a discount and withholding tax.
const Cells deposit = {{SlipCol::Mark, "*"},           {SlipCol::Reference, "DEPOSIT"},
                       {SlipCol::Code, "DE"},          {SlipCol::Description, "DEPOSIT ON ACCOUNT"},
                       {SlipCol::Net, "2000.00"},      {SlipCol::Amount, "2000.00"},
                       {SlipCol::AccountCode, "2600123"}};
// Net and Amount are both 1000.00 although the line has a discount of 150.00, so taking it off is
// left to the poster. A lump sum under the cash and manual rules gives 1000 - 150 = 850 in its
// last record; an admission's bill and the temporary rules collect the full 1000.
const Cells bill = {
    {SlipCol::Mark, "*"}, {SlipCol::Reference, "HB"}, {SlipCol::Code, "HB"},
    {SlipCol::Description, "HOSPITAL BILL"}, {SlipCol::Net, "1000.00"}, {SlipCol::Amount, "1000.00"},
    {SlipCol::DiscCode, "CD"}, {SlipCol::DiscAmount, "150.00"}, {SlipCol::AccountCode, "2600123"},
    {SlipCol::ItemID, "ROOM"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "Y"},
    {SlipCol::WithholdingTax, "0"}};
// The line's reference is the patient's number, while the entry's ID is the company's. The
// discount and the tax both come off the amount: 500 - 20 - 30 = 450. Without the discount, as in
// the second company case, 470 remains.
const Cells company = {
    {SlipCol::Mark, "*"}, {SlipCol::Reference, "2600123"}, {SlipCol::Code, "HB"},
    {SlipCol::Description, "HOSPITAL BILL"}, {SlipCol::Net, "500.00"}, {SlipCol::Amount, "500.00"},
    {SlipCol::DiscCode, "CD"}, {SlipCol::DiscAmount, "20"}, {SlipCol::ItemID, "ROOM"},
    {SlipCol::WithholdingTax, "30"}};

// A charge slip posts alike under the cash and manual rules.
const Golden chargeSlipGolden = {
    {pd({.amount = "-50", .check = "CK-9", .reference = "1-01-200", .code = "SC", .lineType = "XR",
         .slip = "CS000305", .quantity = "0.00", .patientID = "O260001", .attribute = "1.00"}),
     pd({.amount = "50", .check = "CK-9", .reference = "1-01-200", .payorID = "O260001", .code = "SC",
         .lineType = "XR", .slip = "CS000305", .quantity = "0.00", .attribute = "1.00"}),
     pd({.amount = "600", .kind = "C", .check = "CK-9", .reference = "1-01-200", .payorID = "O260001", .code = "PY",
         .lineType = "XR", .slip = "CS000305", .quantity = "0.00", .patientID = "O260001", .attribute = "1.00"}),
     "billing..spCash_MarkChargeSlip 'CS000305','OR001201I'"},
    {"XR001|CS000305|XR001 ITEM|300.00||1|0.00||0.00|0.00|0.00",
     "XR002|CS000305|XR002 ITEM|150.00||3|0.00||0.00|0.00|0.00",
     "XR003|CS000305|XR003 ITEM|200.00||1|0.00||0.00|0.00|0.00",
     "D|CS000305|SENIOR CITIZEN|-50.00||1|0.00||0.00|0.00|0.00"}};

// The table is built on the first call and the same vector is returned from then on, so iterators
// taken from two separate calls belong together and references to a case stay good. The two long
// item lists are ordinary locals, made again on each call, but the table copies them once.
const std::vector<RulesCase>& cases()
{
    // Amount 300.00 less 30.00 is the net of 270.00. The whole discount sits on the item LB001,
    // whose net is 170.00, so the case shows whether a record was made from the line (one of -30
    // without an item) or from the item (-30 with LB001).
    static const Cells folqAssessment = {
        {SlipCol::Mark, "*"}, {SlipCol::Reference, "AS0003"}, {SlipCol::Description, "NUCLEAR AS0003"},
        {SlipCol::Net, "270.00"}, {SlipCol::Amount, "300.00"}, {SlipCol::AccountCode, "1-01-100"},
        {SlipCol::IDNum, "O260001"}, {SlipCol::SourceID, "NU"}, {SlipCol::DiscCode, "FD"},
        {SlipCol::DiscAmount, "30.00"}, {SlipCol::MSS, "FD-FOLQ DISCOUNT"}, {SlipCol::WithholdingTax, "1.00"}};
    // The line's discount of 60.00 is the sum of its items' shares, 40.00 and 20.00, and its
    // amount of 300.00 the sum of 200.00 and 100.00. The package's own record and its items'
    // records are both posted, which is why 300, 200 and 100 all appear.
    static const Cells package = {
        {SlipCol::Mark, "*"}, {SlipCol::Reference, "AS0006"}, {SlipCol::Description, "PACKAGE AS0006"},
        {SlipCol::Net, "240.00"}, {SlipCol::Amount, "300.00"}, {SlipCol::AccountCode, "1-01-100"},
        {SlipCol::IDNum, "2600123"}, {SlipCol::SourceID, "DI"}, {SlipCol::DiscCode, "SC"},
        {SlipCol::DiscAmount, "60.00"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}, {SlipCol::PackageCode, "PK002"}};
    // The amount of 420.00 is made of the items 120.00 and 300.00, and the discount of 24.00 lies
    // on the first alone: 420 - 24 = 396.
    static const Cells walkIn = {
        {SlipCol::Mark, "*"}, {SlipCol::Reference, "AS5001"}, {SlipCol::Description, "WALK-IN AS5001"},
        {SlipCol::Net, "396.00"}, {SlipCol::Amount, "420.00"}, {SlipCol::AccountCode, "1-01-200"},
        {SlipCol::IDNum, "CASH"}, {SlipCol::SourceID, "LB"}, {SlipCol::DiscCode, "SC"},
        {SlipCol::DiscAmount, "24.00"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}};

    // Three items of AS5001, 120 + 450 + 300 = 870. The third is put into ledger group F, which
    // makes it the fee that is printed on a line of its own. The other two are printed as lines of
    // 120 and 450 under the cash rules and as one line of 570 under the manual rules.
    std::vector<Cells> longWalkIn = {assessed("LB", "LB002", "1", "120.00", "", "1", "", "AS5001"),
                                     assessed("XR", "XR001", "1", "450.00", "", "2", "", "AS5001"),
                                     with(assessed("MD", "DR01", "1", "300.00", "", "3", "", "AS5001"),
                                          {{ItemCol::LedgerGroup, "F"}, {ItemCol::Department, ""}})};
    // Eight rows of another slip bring the grid to eleven. They appear in no statement and no
    // print line; their only effect is that the items are summed up in print instead of being
    // listed one by one.
    for (int n = 0; n < 8; ++n) longWalkIn.push_back(assessed("LB", "LB009", "1", "10.00", "", "", "", "OTHER"));
    // Two items of AS0004, 250 + 120 = 370, printed as a single summary line under both rules.
    std::vector<Cells> longAssessment = {assessed("LB", "LB001", "1", "250.00", "", "41", "", "AS0004"),
                                         assessed("LB", "LB002", "2", "120.00", "", "42", "", "AS0004")};
    // Nine filler rows of another slip, again to reach eleven rows.
    for (int n = 0; n < 9; ++n) longAssessment.push_back(assessed("LB", "LB009", "1", "10.00", "", "", "", "OTHER"));

    // In each row the cash golden stands before the manual one. Two values are easy to misread. In
    // the discounted package the manual print line has quantity 2, taken from the last item and
    // not from a count, and cash has 1. In the typed-line case the assessment made during the save
    // has ID 63, one past 62, the highest in assessmentRows, so mind this golden when adding rows
    // there.
    static const std::vector<RulesCase> all = {
        // ------------------------------------------------ assessments
        {"assessment of FOLQ with FD: one discount record (not one per item), no hospital number on the "
         "items, the ward's own master first, the stock cards at the amount",
         LineKind::Assessment, "CA - OUTPATIENT", "O260001", {folqAssessment},
         {assessed("LB", "LB001", "1", "200.00", "30.00", "31", "CS1", "AS0003"),
          assessed("PH", "KIT1P", "0", "100.00", "0.00", "32", "PH1", "AS0003")},
         {{"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '200.00', '1.00', '1001', "
            "'LB001', 'NU', 'D001', '31', 'H000103', 'FD', '170.00' ",
           pd({.amount = "200", .source = "H000103", .code = "LB", .item = "LB001", .slip = "AS0003",
               .discountCode = "FD", .discount = "170.00", .patientID = "O260001", .attribute = "1.00"}),
           pd({.amount = "-30", .check = "CK-9", .code = "FD", .item = "LB001", .slip = "AS0003", .quantity = "0.00",
               .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveLabMaster '31'",
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','LB001','03/12/2026 09:30AM','PH','OR001201I','1',"
            "'0','170','C01','','FD','D','','CS1','','OPD','','AS0003','O','0','1','','0','0','0.00'",
           "BILLING..sp_Cash_SaveNuclearMaster '31'",
           "billing..spCash_MarkAssessment '31','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '100.00', '1.00', '1001', "
            "'KIT1P', 'NU', 'D001', '32', 'H000103', 'FD', '100.00' ",
           pd({.amount = "100", .source = "H000103", .code = "PH", .item = "KIT1P", .slip = "AS0003",
               .discountCode = "FD", .discount = "100.00", .patientID = "O260001", .attribute = "1.00"}),
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','KIT1P','03/12/2026 09:30AM','PH','OR001201I','1',"
            "'0','100','C01','','FD','D','','PH1','','OPD','','AS0003','O','0','1','','0','0','0.00'",
           "BILLING..spCash_AddPackageToStockcard2 'KIT1P','PH','','O260001','PH','OR001201I','1001',"
            "'1-01-100','D','','PH1','',0,'',0,'','','OPD','',1,'0'",
           "BILLING..sp_Cash_SaveNuclearMaster '32'",
           "billing..spCash_MarkAssessment '32','OR001201I'"},
          {"LB001|AS0003|LB001 ITEM|200.00||1|0.00||0.00|0.00|0.00",
           "KIT1P|AS0003|KIT1P ITEM|100.00||1|0.00||0.00|0.00|0.00"}},
         {{pd({.amount = "-30", .check = "CK-9", .reference = "1-01-100", .code = "FD", .slip = "AS0003",
               .quantity = "0.00", .patientID = "O260001"}),
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '200.00', '1.00', '1001', "
            "'LB001', 'NU', 'D001', '31', 'H000103', 'FD', '170.00' ",
           pd({.amount = "200", .code = "LB", .item = "LB001", .slip = "AS0003", .discountCode = "FD",
               .discount = "170.00", .patientID = "O260001", .attribute = "1.00"}),
           "BILLING..sp_Cash_SaveNuclearMaster '31'",
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','LB001','03/12/2026 09:30AM','PH','OR001201I','1',"
            "'0','200','C01','','FD','D','','CS1','','OPD','','AS0003','O','0','1','','0','1','0.00'",
           "BILLING..sp_Cash_SaveNuclearMaster '31'",
           "billing..spCash_MarkAssessment '31','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '100.00', '1.00', '1001', "
            "'KIT1P', 'NU', 'D001', '32', 'H000103', 'FD', '100.00' ",
           pd({.amount = "100", .code = "PH", .item = "KIT1P", .slip = "AS0003", .discountCode = "FD",
               .discount = "100.00", .patientID = "O260001", .attribute = "1.00"}),
           "BILLING..sp_Cash_SaveNuclearMaster '32'",
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','KIT1P','03/12/2026 09:30AM','PH','OR001201I','1',"
            "'0','100','C01','','FD','D','','PH1','','OPD','','AS0003','O','0','1','','0','1','0.00'",
           "BILLING..spCash_AddPackageToStockcard2 'KIT1P','PH','','O260001','PH','OR001201I','1001',"
            "'1-01-100','D','','PH1','',0,'',0,'','','OPD','',1,'1'",
           "BILLING..sp_Cash_SaveNuclearMaster '32'",
           "billing..spCash_MarkAssessment '32','OR001201I'"},
          {"D|AS0003|FOLQ DISCOUNT|-30.00||1|0.00||0.00|0.00|0.00",
           "LB001|AS0003|LB001 ITEM|200.00||1|0.00||0.00|0.00|0.00",
           "KIT1P|AS0003|KIT1P ITEM|100.00||1|0.00||0.00|0.00|0.00"}}, "FOLQ"},
        {"assessment of department IN, eleven item rows: masters by revenue and one summary line under both",
         LineKind::Assessment, "CA - OUTPATIENT", "O260001",
         {{{SlipCol::Mark, "*"}, {SlipCol::Reference, "AS0004"}, {SlipCol::Description, "LABORATORY AS0004"},
           {SlipCol::Net, "370.00"}, {SlipCol::Amount, "370.00"}, {SlipCol::AccountCode, "1-01-100"},
           {SlipCol::IDNum, "O260001"}, {SlipCol::SourceID, "IN"}}},
         longAssessment,
         {{"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '250.00', '1.00', '1001', "
            "'LB001', 'IN', 'D001', '41', 'H000103', '', '250.00' ",
           pd({.amount = "250", .source = "H000103", .code = "LB", .item = "LB001", .slip = "AS0004",
               .discount = "250.00", .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveLabMaster '41'",
           "billing..spCash_MarkAssessment '41','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '2.00', '1001', "
            "'LB002', 'IN', 'D001', '42', 'H000103', '', '120.00' ",
           pd({.amount = "120", .source = "H000103", .code = "LB", .item = "LB002", .slip = "AS0004",
               .quantity = "2.00", .discount = "120.00", .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveLabMaster '42'",
           "billing..spCash_MarkAssessment '42','OR001201I'"},
          {"|AS0004|LABORATORY AS0004|370.00||1|0.00||0.00|0.00|0.00"}},
         {{"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '250.00', '1.00', '1001', "
            "'LB001', 'IN', 'D001', '41', 'H000103', '', '250.00' ",
           pd({.amount = "250", .code = "LB", .item = "LB001", .slip = "AS0004", .discount = "250.00",
               .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveLabMaster '41'",
           "billing..spCash_MarkAssessment '41','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '2.00', '1001', "
            "'LB002', 'IN', 'D001', '42', 'H000103', '', '120.00' ",
           pd({.amount = "120", .code = "LB", .item = "LB002", .slip = "AS0004", .quantity = "2.00",
               .discount = "120.00", .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveLabMaster '42'",
           "billing..spCash_MarkAssessment '42','OR001201I'"},
          {"|AS0004|LABORATORY AS0004|370.00||1|0.00||0.00|0.00|0.00"}}},

        // ------------------------------------------------ packages
        {"package with a discount: the stock card at the amount, the printed quantity the last item's",
         LineKind::Package, "CI - INPATIENT", "2600123", {package},
         {assessed("DI", "DI001", "3", "200.00", "40.00", "61", "CS1", "AS0006"),
          assessed("LB", "LB001", "2", "100.00", "20.00", "62", "", "AS0006")},
         {{pd({.amount = "300", .code = "DI", .patientType = "I", .slip = "AS0006", .discountCode = "SC",
               .package = "PK002", .patientID = "2600123"}),
           pd({.amount = "-60", .reference = "0", .payorID = "2600123", .code = "SC", .patientType = "I",
               .slip = "AS0006", .quantity = "0.00", .package = "PK002", .patientID = "2600123"}),
           "BILLING..spCash_SaveToCommunication2 'DI', 'OR001201I', 'ANA D`CRUZ', '200.00', '3.00', '1001', "
            "'DI001', 'DI', 'D001', '61', 'H000103', 'SC', '160.00' ",
           pd({.amount = "200", .code = "DI", .item = "DI001", .patientType = "I", .slip = "AS0006",
               .quantity = "3.00", .discountCode = "SC", .discount = "160.00", .package = "PK002",
               .patientID = "2600123"}),
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','DI001','03/12/2026 09:30AM','PH','OR001201I','3',"
            "'0','160','C01','','SC','D','','CS1','','OPD','','AS0006','O','0','1','','0','1','0.00'",
           "billing..spCash_MarkAssessment '61','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '100.00', '2.00', '1001', "
            "'LB001', 'DI', 'D001', '62', 'H000103', 'SC', '80.00' ",
           pd({.amount = "100", .code = "LB", .item = "LB001", .patientType = "I", .slip = "AS0006",
               .quantity = "2.00", .discountCode = "SC", .discount = "80.00", .package = "PK002",
               .patientID = "2600123"}),
           "billing..spCash_MarkAssessment '62','OR001201I'"},
          {"D|AS0006|SENIOR CITIZEN|-60.00||1|0.00||0.00|0.00|0.00",
           "|AS0006|PACKAGE AS0006|300.00||1|0.00||0.00|0.00|0.00"}},
         {{pd({.amount = "300", .code = "DI", .patientType = "I", .slip = "AS0006", .discountCode = "SC",
               .package = "PK002", .patientID = "2600123"}),
           pd({.amount = "-60", .reference = "0", .payorID = "2600123", .code = "SC", .patientType = "I",
               .slip = "AS0006", .quantity = "0.00", .package = "PK002", .patientID = "2600123"}),
           "BILLING..spCash_SaveToCommunication2 'DI', 'OR001201I', 'ANA D`CRUZ', '200.00', '3.00', '1001', "
            "'DI001', 'DI', 'D001', '61', 'H000103', 'SC', '160.00' ",
           pd({.amount = "200", .code = "DI", .item = "DI001", .patientType = "I", .slip = "AS0006",
               .quantity = "3.00", .discountCode = "SC", .discount = "160.00", .package = "PK002",
               .patientID = "2600123"}),
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','DI001','03/12/2026 09:30AM','PH','OR001201I','3',"
            "'0','200','C01','','SC','D','','CS1','','OPD','','AS0006','O','0','1','','0','1','0.00'",
           "billing..spCash_MarkAssessment '61','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '100.00', '2.00', '1001', "
            "'LB001', 'DI', 'D001', '62', 'H000103', 'SC', '80.00' ",
           pd({.amount = "100", .code = "LB", .item = "LB001", .patientType = "I", .slip = "AS0006",
               .quantity = "2.00", .discountCode = "SC", .discount = "80.00", .package = "PK002",
               .patientID = "2600123"}),
           "billing..spCash_MarkAssessment '62','OR001201I'"},
          {"D|AS0006|SENIOR CITIZEN|-60.00||1|0.00||0.00|0.00|0.00",
           "|AS0006|PACKAGE AS0006|300.00||2|0.00||0.00|0.00|0.00"}}},
        {"package without items in the grid: printed with quantity 0",
         LineKind::Package, "CI - INPATIENT", "2600123",
         {with(package, {{SlipCol::Reference, "AS0007"}, {SlipCol::DiscAmount, ""}, {SlipCol::Net, "300.00"}})},
         {},
         {{pd({.amount = "300", .code = "DI", .patientType = "I", .slip = "AS0007", .discountCode = "SC",
               .package = "PK002", .patientID = "2600123"})},
          {"|AS0007|PACKAGE AS0006|300.00||1|0.00||0.00|0.00|0.00"}},
         {{pd({.amount = "300", .code = "DI", .patientType = "I", .slip = "AS0007", .discountCode = "SC",
               .package = "PK002", .patientID = "2600123"})},
          {"|AS0007|PACKAGE AS0006|300.00||0|0.00||0.00|0.00|0.00"}}},

        // ------------------------------------------------ walk-in assessments
        {"walk-in with a discount and a stock item sold with a card: no card line, plain print lines, the "
         "mark and the payor spelled as on the receipt",
         LineKind::CashAssessment, "CA - OUTPATIENT", "CASH", {walkIn},
         {assessed("LB", "LB002", "1", "120.00", "24.00", "1", "", "AS5001"),
          with(assessed("PH", "PARA500", "10", "300.00", "0.00", "2", "20", "AS5001"),
               {{ItemCol::CardNum, "SC-7781"}, {ItemCol::CardType, "SC"}, {ItemCol::CardDiscount, "20"}})},
         {{"billing..spCash_SaveOPDTrans_Slip 'SC', 'OR001201I', '', '0', 'D', 'ANA D''CRUZ', '-24', 'C01', "
            "'3/12/2026', '1-01-200', '0','AS5001','C', '','N', 0",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', 'H000103', 'SC', '96.00' ",
           "BILLING..spCash_SaveToCashTrans2 'LB', 'OR001201I', '03/12/2026', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', '1-01-200', 'SC', '96.00', 'CASH', ''",
           "BILLING..sp_Cash_SaveLabMaster '1'",
           "Billing..spCash_MarkAssessment '1','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', "
            "'PARA500', 'PH', 'D001', '2', 'H000103', 'SC', '300.00' ",
           "BILLING..spCash_SaveToCashTrans2 'PH', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', "
            "'PARA500', 'PH', 'D001', '2', '1-01-200', 'SC', '300.00', 'CASH', ''",
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','PARA500','03/12/2026 09:30AM','PH','OR001201I',"
            "'10','0','300','C01','','SC','D','','20','','OPD','','AS5001','O','0','1','','0','0','0.00'",
           "Billing..spCash_SaveTotbPharmaCardStockcard 'SC-7781', 'PARA500', 'OR001201I', 10, 'SC', 300, 60, "
            "240, '20', '', '', '30'",
           "Billing..spCash_MarkAssessment '2','OR001201I'"},
          {"D|AS5001|SENIOR CITIZEN|-24.00|1|0|0.00||0.00|0.00|0.00",
           "LB002|AS5001|LB002 ITEM|120.00||1|24.00|LB|0.00|120.00|0.00",
           "PARA500|AS5001|PARA500 ITEM|300.00||10|0.00|PH|60.00|30.00|20.00"}},
         {{"billing..spCash_SaveOPDTrans_Slip 'SC', 'OR001201I', '', '0', 'D', 'ANA D`CRUZ', '-24', 'C01', "
            "'3/12/2026', '1-01-200', '0','AS5001','C', '','N', 0",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', 'H000103', 'SC', '96.00' ",
           "BILLING..spCash_SaveToCashTrans2 'LB', 'OR001201I', '03/12/2026', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', '1-01-200', 'SC', '96.00', 'CASH', ''",
           "BILLING..sp_Cash_SaveLabMaster '1'",
           "billing..spCash_MarkAssessment '1','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', "
            "'PARA500', 'PH', 'D001', '2', 'H000103', 'SC', '300.00' ",
           "BILLING..spCash_SaveToCashTrans2 'PH', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', "
            "'PARA500', 'PH', 'D001', '2', '1-01-200', 'SC', '300.00', 'CASH', ''",
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','PARA500','03/12/2026 09:30AM','PH','OR001201I',"
            "'10','0','300','C01','','SC','D','','20','','OPD','','AS5001','O','0','1','','0','0','0.00'",
           "billing..spCash_MarkAssessment '2','OR001201I'"},
          {"D|AS5001|SENIOR CITIZEN|-24.00||1|0.00||0.00|0.00|0.00",
           "LB002|AS5001|LB002 ITEM|120.00||1|0.00||0.00|0.00|0.00",
           "PARA500|AS5001|PARA500 ITEM|300.00||10|0.00||0.00|0.00|0.00"}}},
        {"walk-in, eleven item rows: one line per revenue under cash, one for all but the fee under manual",
         LineKind::CashAssessment, "CA - OUTPATIENT", "CASH",
         {with(walkIn, {{SlipCol::DiscAmount, ""}, {SlipCol::Net, "870.00"}, {SlipCol::Amount, "870.00"}})},
         longWalkIn,
         {{"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', 'H000103', 'SC', '120.00' ",
           "BILLING..spCash_SaveToCashTrans2 'LB', 'OR001201I', '03/12/2026', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', '1-01-200', 'SC', '120.00', 'CASH', ''",
           "BILLING..sp_Cash_SaveLabMaster '1'",
           "Billing..spCash_MarkAssessment '1','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '450.00', '1.00', 'C01', "
            "'XR001', 'XR', 'D001', '2', 'H000103', 'SC', '450.00' ",
           "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '450.00', '1.00', 'C01', "
            "'XR001', 'XR', 'D001', '2', '1-01-200', 'SC', '450.00', 'CASH', ''",
           "BILLING..spCash_SaveRadioMaster '2'",
           "Billing..spCash_MarkAssessment '2','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'MD', 'OR001201I', 'ANA D`CRUZ', '300.00', '1.00', 'C01', "
            "'DR01', '', 'D001', '3', 'H000103', 'SC', '300.00' ",
           "BILLING..spCash_SaveToCashTrans2 'MD', 'OR001201I', '03/12/2026', '300.00', '1.00', 'C01', "
            "'DR01', '', 'D001', '3', '1-01-200', 'SC', '300.00', 'CASH', ''",
           "Billing..spCash_MarkAssessment '3','OR001201I'"},
          {"|AS5001|WALK-IN AS5001|120.00||1|0.00|LB|0.00|0.00|0.00",
           "|AS5001|WALK-IN AS5001|450.00||1|0.00|XR|0.00|0.00|0.00",
           "8-84-900|MDDR01|DR01 ITEM|300.00||1|0.00||0.00|0.00|0.00"}},
         {{"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', 'H000103', 'SC', '120.00' ",
           "BILLING..spCash_SaveToCashTrans2 'LB', 'OR001201I', '03/12/2026', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', '1-01-200', 'SC', '120.00', 'CASH', ''",
           "BILLING..sp_Cash_SaveLabMaster '1'",
           "billing..spCash_MarkAssessment '1','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '450.00', '1.00', 'C01', "
            "'XR001', 'XR', 'D001', '2', 'H000103', 'SC', '450.00' ",
           "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '450.00', '1.00', 'C01', "
            "'XR001', 'XR', 'D001', '2', '1-01-200', 'SC', '450.00', 'CASH', ''",
           "BILLING..spCash_SaveRadioMaster '2'",
           "billing..spCash_MarkAssessment '2','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'MD', 'OR001201I', 'ANA D`CRUZ', '300.00', '1.00', 'C01', "
            "'DR01', '', 'D001', '3', 'H000103', 'SC', '300.00' ",
           "BILLING..spCash_SaveToCashTrans2 'MD', 'OR001201I', '03/12/2026', '300.00', '1.00', 'C01', "
            "'DR01', '', 'D001', '3', '1-01-200', 'SC', '300.00', 'CASH', ''",
           "billing..spCash_MarkAssessment '3','OR001201I'"},
          {"|AS5001|WALK-IN AS5001|570.00||1|0.00||0.00|0.00|0.00",
           "8-84-900|MDDR01|DR01 ITEM|300.00||1|0.00||0.00|0.00|0.00"}}},
        {"a typed line in cash-item mode: assessed under cash; the manual save has no such mode and posts it as "
         "a typed line",
         LineKind::CashAssessment, "CA - OUTPATIENT", "CASH",
         {{{SlipCol::Reference, "TYPED1"}, {SlipCol::Code, "LB"}, {SlipCol::Description, "LABORATORY"},
           {SlipCol::Net, "350.00"}, {SlipCol::Amount, "350.00"}, {SlipCol::AccountCode, "1-01-100"},
           {SlipCol::ItemID, "CBC01"}}},
         {{{ItemCol::DeptCode, "LB"}, {ItemCol::ItemCode, "CBC01"}, {ItemCol::Description, "COMPLETE BLOOD COUNT"},
           {ItemCol::Quantity, "1"}, {ItemCol::GrossAmount, "350.00"}, {ItemCol::RefNo, "CASH"},
           {ItemCol::Department, "LB"}, {ItemCol::HospNum, "H000451"}, {ItemCol::SlipRef, "TYPED1"}}},
         {{"Patient_Data..spPatient_data_Assessment 'OR001201I', 'ANA D''CRUZ', 'CBC01', 'LB', ' 1', ' 350', "
            "'LB', 'C01', 'CASH', 'H000451', '', ''",
           "BILLING..spCash_LoadCashAssessmentID 'OR001201I','H000451','CASH','LB','CBC01'",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '350.00', '1.00', 'C01', "
            "'CBC01', 'LB', '', '63', 'H000451', '', '350.00' ",
           "BILLING..spCash_SaveToCashTrans2 'LB', 'OR001201I', '03/12/2026', '350.00', '1.00', 'C01', "
            "'CBC01', 'LB', '', '63', '1-01-100', '', '350.00', '', ''",
           "BILLING..sp_Cash_SaveLabMaster '63'",
           "Billing..spCash_MarkAssessment '63','OR001201I'"},
          {"CBC01|TYPED1|COMPLETE BLOOD COUNT|350.00||1|0.00|LB|0.00|350.00|0.00"}},
         {{"billing..spCash_SaveOPDTrans_Slip 'LB', 'OR001201I', 'CBC01', '0', '', 'ANA D''CRUZ', '350', 'C01', "
            "'3/12/2026', '1-01-100', '0','TYPED1','C', '','', 0"},
          {"|TYPED1|LABORATORY|350.00||1|0.00||0.00|0.00|0.00"}}, QString(), true},

        // ------------------------------------------------ charge slips
        {"charge slip of three items, one of three units, with a discount: the same under both (the temporary "
         "receipt's: no withholding value, one summary line of quantity 1)",
         LineKind::ChargeSlip, "CA - OUTPATIENT", "O260001",
         {{{SlipCol::Mark, "*"}, {SlipCol::Reference, "CS000305"}, {SlipCol::Description, "X-RAY CS000305"},
           {SlipCol::Net, "600.00"}, {SlipCol::Amount, "650.00"}, {SlipCol::DiscCode, "SC"},
           {SlipCol::DiscAmount, "50.00"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}, {SlipCol::AccountCode, "1-01-200"},
           {SlipCol::FromCharge, "Y"}, {SlipCol::IDNum, "O260001"}, {SlipCol::SourceID, "XR"},
           {SlipCol::WithholdingTax, "1.00"}}},
         {assessed("XR", "XR001", "1", "300.00", "", "", "", "CS000305"),
          assessed("XR", "XR002", "3", "150.00", "", "", "", "CS000305"),
          assessed("XR", "XR003", "1", "200.00", "", "", "", "CS000305")},
         chargeSlipGolden, chargeSlipGolden},

        // ------------------------------------------------ account payments
        {"deposit: no deposit type, the payor spelled as on the receipt",
         LineKind::Deposit, "DE - INPATIENT DEPOSIT", " 2600123 ", {deposit},
         {},
         {{pd({.payor = "ANA D''CRUZ", .amount = "2000", .kind = "C", .check = "CK-9", .reference = "2600123",
               .payorID = "2600123", .code = "DE", .patientType = "I", .quantity = "0.00", .letter = "D",
               .patientID = "2600123", .depositType = "DT1"})},
          {"3|DEPOSIT|DEPOSIT ON ACCOUNT|2000.00||1|0.00||0.00|0.00|0.00"}},
         {{pd({.amount = "2000", .kind = "C", .check = "CK-9", .reference = "2600123", .payorID = "2600123",
               .code = "DE", .patientType = "I", .quantity = "0.00", .letter = "D", .patientID = "2600123"})},
          {"3|DEPOSIT|DEPOSIT ON ACCOUNT|2000.00||1|0.00||0.00|0.00|0.00"}}},
        {"lump sum with a discount: the reversal names the payor's room",
         LineKind::BillPayment, "LUMP SUM (COMPANY)", "ACME-01", {bill}, {},
         {{pd({.payor = "ANA D''CRUZ", .amount = "-150", .kind = "C", .check = "CK-9", .source = "CASH", .code = "CD",
               .item = "ROOM", .lineType = "HB", .letter = "O", .patientID = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "150", .kind = "C", .check = "CK-9", .mark = "DS",
               .source = "H000451", .payorID = "ACME-01", .code = "CD", .item = "ROOM", .lineType = "HB",
               .letter = "O", .patientID = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .amount = "1000", .kind = "C", .check = "CK-9", .source = "CASH",
               .reference = "2600123", .code = "HB", .item = "ROOM", .quantity = "0.00", .letter = "L",
               .patientID = "ACME-01", .secondMark = "Y", .attribute = "0"}),
           pd({.payor = "ANA D''CRUZ", .amount = "850", .kind = "C", .check = "CK-9", .mark = "AR",
               .reference = "2600123", .payorID = "ACME-01", .code = "HB", .item = "ROOM", .quantity = "0.00",
               .letter = "L", .patientID = "ACME-01", .secondMark = "Y", .attribute = "0"})},
          {"2|HB|HOSPITAL BILL|850.00||1|0.00||0.00|0.00|0.00"}},
         {{pd({.room = "R-204", .amount = "-150", .kind = "C", .check = "CK-9", .source = "CASH", .code = "CD",
               .item = "ROOM", .lineType = "HB", .letter = "O", .patientID = "ACME-01"}),
           pd({.room = "R-204", .amount = "150", .kind = "C", .check = "CK-9", .mark = "DS", .source = "H000451",
               .payorID = "ACME-01", .code = "CD", .item = "ROOM", .lineType = "HB", .letter = "O",
               .patientID = "ACME-01"}),
           pd({.amount = "1000", .kind = "C", .check = "CK-9", .source = "CASH", .reference = "2600123", .code = "HB",
               .item = "ROOM", .quantity = "0.00", .letter = "L", .patientID = "ACME-01", .secondMark = "Y",
               .attribute = "0"}),
           pd({.amount = "850", .kind = "C", .check = "CK-9", .mark = "AR", .reference = "2600123",
               .payorID = "ACME-01", .code = "HB", .item = "ROOM", .quantity = "0.00", .letter = "L",
               .patientID = "ACME-01", .secondMark = "Y", .attribute = "0"})},
          {"2|HB|HOSPITAL BILL|850.00||1|0.00||0.00|0.00|0.00"}}},
        {"bill of an admission number: the line discount ignored under both",
         LineKind::BillPayment, "IN - INPATIENT BILL", "2600123", {bill}, {},
         {{pd({.payor = "ANA D''CRUZ", .amount = "1000", .kind = "C", .check = "CK-9", .reference = "2600123",
               .payorID = "2600123", .code = "HB", .item = "ROOM", .patientType = "I", .quantity = "0.00",
               .letter = "I", .patientID = "2600123", .secondMark = "Y", .attribute = "0"})},
          {"2|HB|HOSPITAL BILL|1000.00||1|0.00||0.00|0.00|0.00"}},
         {{pd({.amount = "1000", .kind = "C", .check = "CK-9", .reference = "2600123", .payorID = "2600123",
               .code = "HB", .item = "ROOM", .patientType = "I", .quantity = "0.00", .letter = "I",
               .patientID = "2600123", .secondMark = "Y", .attribute = "0"})},
          {"2|HB|HOSPITAL BILL|1000.00||1|0.00||0.00|0.00|0.00"}}},
        {"company fee line: withholding code 66 under cash, WT under manual",
         LineKind::CompanyPayment, "COMPANY PAYMENT", "ACME-01",
         {with(company, {{SlipCol::Code, "FP"}, {SlipCol::ItemID, "DR015"}})}, {},
         {{pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "-20", .kind = "P", .check = "CK-9",
               .source = "CASH", .code = "CD", .item = "DR015", .letter = "V", .patientID = "2600123",
               .firstMark = "Y", .account = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "20", .kind = "P", .check = "CK-9", .mark = "DS",
               .source = "H000451", .payorID = "2600123", .code = "CD", .item = "DR015", .patientType = "I",
               .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "-30", .kind = "P", .check = "CK-9",
               .source = "CASH", .code = "66", .item = "DR015", .letter = "V", .patientID = "2600123",
               .firstMark = "Y", .account = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "30", .kind = "P", .check = "CK-9", .mark = "WT",
               .source = "H000451", .payorID = "2600123", .code = "66", .item = "DR015", .patientType = "I",
               .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "500", .kind = "P", .check = "CK-9",
               .source = "CASH", .code = "FP", .item = "DR015", .discountCode = "CD", .letter = "V",
               .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "450", .kind = "P", .check = "CK-9", .mark = "AR",
               .source = "H000451", .payorID = "2600123", .code = "FP", .item = "DR015", .patientType = "I",
               .discountCode = "CD", .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"})},
          {"2600123|FPDR015|HOSPITAL BILL|450.00||1|0.00||0.00|0.00|0.00"}},
         {{pd({.room = "R-204", .amount = "-20", .kind = "P", .check = "CK-9", .source = "CASH", .code = "CD",
               .item = "DR015", .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.room = "R-204", .amount = "20", .kind = "P", .check = "CK-9", .mark = "DS", .source = "H000451",
               .payorID = "2600123", .code = "CD", .item = "DR015", .patientType = "I", .letter = "V",
               .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.room = "R-204", .amount = "-30", .kind = "P", .check = "CK-9", .source = "CASH", .code = "WT",
               .item = "DR015", .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.room = "R-204", .amount = "30", .kind = "P", .check = "CK-9", .mark = "WT", .source = "H000451",
               .payorID = "2600123", .code = "WT", .item = "DR015", .patientType = "I", .letter = "V",
               .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.room = "R-204", .amount = "500", .kind = "P", .check = "CK-9", .source = "CASH", .code = "FP",
               .item = "DR015", .discountCode = "CD", .letter = "V", .patientID = "2600123", .firstMark = "Y",
               .account = "ACME-01"}),
           pd({.room = "R-204", .amount = "450", .kind = "P", .check = "CK-9", .mark = "AR", .source = "H000451",
               .payorID = "2600123", .code = "FP", .item = "DR015", .patientType = "I", .discountCode = "CD",
               .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"})},
          {"2600123|FPDR015|HOSPITAL BILL|450.00||1|0.00||0.00|0.00|0.00"}}},
        {"company line other than a fee: withholding code WT under cash, 66 under manual",
         LineKind::CompanyPayment, "COMPANY PAYMENT", "ACME-01", {with(company, {{SlipCol::DiscAmount, ""}})}, {},
         {{pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "-30", .kind = "C", .check = "CK-9",
               .source = "CASH", .code = "WT", .item = "ROOM", .letter = "V", .patientID = "2600123",
               .firstMark = "Y", .account = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "30", .kind = "C", .check = "CK-9", .mark = "WT",
               .source = "H000451", .payorID = "2600123", .code = "WT", .item = "ROOM", .patientType = "I",
               .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "500", .kind = "C", .check = "CK-9",
               .source = "CASH", .code = "HB", .item = "ROOM", .discountCode = "CD", .letter = "V",
               .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.payor = "ANA D''CRUZ", .room = "R-204", .amount = "470", .kind = "C", .check = "CK-9", .mark = "AR",
               .source = "H000451", .payorID = "2600123", .code = "HB", .item = "ROOM", .patientType = "I",
               .discountCode = "CD", .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"})},
          {"2600123|HBROOM|HOSPITAL BILL|470.00||1|0.00||0.00|0.00|0.00"}},
         {{pd({.room = "R-204", .amount = "-30", .kind = "C", .check = "CK-9", .source = "CASH", .code = "66",
               .item = "ROOM", .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.room = "R-204", .amount = "30", .kind = "C", .check = "CK-9", .mark = "WT", .source = "H000451",
               .payorID = "2600123", .code = "66", .item = "ROOM", .patientType = "I", .letter = "V",
               .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"}),
           pd({.room = "R-204", .amount = "500", .kind = "C", .check = "CK-9", .source = "CASH", .code = "HB",
               .item = "ROOM", .discountCode = "CD", .letter = "V", .patientID = "2600123", .firstMark = "Y",
               .account = "ACME-01"}),
           pd({.room = "R-204", .amount = "470", .kind = "C", .check = "CK-9", .mark = "AR", .source = "H000451",
               .payorID = "2600123", .code = "HB", .item = "ROOM", .patientType = "I", .discountCode = "CD",
               .letter = "V", .patientID = "2600123", .firstMark = "Y", .account = "ACME-01"})},
          {"2600123|HBROOM|HOSPITAL BILL|470.00||1|0.00||0.00|0.00|0.00"}}},
    };
    return all;
}

// Runs the table twice, once by each set of rules, and compares the complete text of what was sent
// and printed. It also proves that the goldens that are equal, such as the charge slip's, are
// equal by the posters' work and not merely untested.
TEST(ManualRulesPosters, GoldenStatementsAndPrintLinesUnderBothRules)
{
    for (const RulesCase& c : cases()) {
        // The temporary rules are left to a test of their own, because they cannot hold all the
        // cases and have other goldens.
        for (RulesOf rules : {RulesOf::Cash, RulesOf::Manual}) {
            // The trace names both the case and the rules, since the same comparison lines below
            // serve all runs.
            SCOPED_TRACE(QString("%1 (%2)").arg(c.name, rulesName(rules)).toStdString());
            const Golden& golden = rules == RulesOf::Manual ? c.manual : c.cash;
            // A new world for each run. A save marks the slips paid, so a second save of the same
            // case in the same world would not start from unpaid slips.
            RulesWorld w;
            enter(w, c);
            MessageBoxScript boxes;
            // Made after the payment has been entered, so the statements that set up the world are
            // not recorded.
            testsupport::Recorder rec;
            const SaveResult result = w.saveBy(rules);
            // Stops the whole test, not just this case: when the save failed, the lists below
            // would be cut short and their differences would hide the actual error.
            ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
            // The connection's ID picks out the statements sent on the save's own connection.
            // Look-ups made over the session's connection are not part of a golden.
            const QStringList sent = firstPosterStatements(rec, w.screen().connection->id());
            // On a mismatch the actual statements are printed quoted and separated by commas, in
            // the form of a string list, which makes them easy to lay beside the golden.
            EXPECT_EQ(sent, golden.statements) << "\"" << sent.join("\",\n\"").toStdString() << "\"";
            // Compares the list the wrapper copied after the last poster, because the save and its
            // printer no longer exist here.
            EXPECT_EQ(w.printed, golden.printed) << "\"" << w.printed.join("\",\n\"").toStdString() << "\"";
            // A successful save asks and tells the cashier nothing. A box would not fail the save
            // by itself, so it is checked separately.
            EXPECT_TRUE(boxes.texts().isEmpty());
            // A manual receipt spells the payor one way in every record, as
            // its header does.
            if (rules == RulesOf::Manual && c.kind != LineKind::CashAssessment) {
                // Walk-ins are left out of this check because the typed line of that kind does
                // carry the doubled apostrophe in its slip record, as its manual golden shows.
                EXPECT_FALSE(sent.join('\n').contains("ANA D''CRUZ"));
            }
        }
    }
}

// The temporary receipt's rules on the lines of the table it can hold (no
// company payment, no cash-item mode): by the manual rules, but the FOLQ
// client's "FD" discount item by item as on a cash receipt, no withholding
// value in any record, the walk-in's discount record marked "Y", items
// printed once each and never one per line, a deposit always "DEPOSIT",
// and a bill one record at its full amount.
struct TemporaryGolden
{
    // Must be the beginning of exactly the intended name, since the first case that matches is
    // taken. "package with a discount" and "package without items" are long enough to tell those
    // two apart.
    const char* caseName;   // the start of the table's case
    // Complete lists of their own and not differences from the manual golden, so a change to a
    // manual golden does not carry over to this one.
    Golden golden;
};

// Ten of the thirteen cases. The order is free, as each is found by its name. The mixture of rules
// shows best in the FOLQ case: the discount record names LB001 as on a cash receipt, while the
// stock card has the amount of 200 as on a manual one and not the net of 170. The lump sum has one
// record of 1000 in place of four.
const std::vector<TemporaryGolden>& temporaryGoldens()
{
    static const std::vector<TemporaryGolden> all = {
        {"assessment of FOLQ with FD",
         {{"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '200.00', '1.00', '1001', "
            "'LB001', 'NU', 'D001', '31', 'H000103', 'FD', '170.00' ",
           pd({.amount = "200", .code = "LB", .item = "LB001", .slip = "AS0003", .discountCode = "FD",
               .discount = "170.00", .patientID = "O260001"}),
           pd({.amount = "-30", .check = "CK-9", .code = "FD", .item = "LB001", .slip = "AS0003", .quantity = "0.00",
               .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveNuclearMaster '31'",
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','LB001','03/12/2026 09:30AM','PH','OR001201I','1',"
            "'0','200','C01','','FD','D','','CS1','','OPD','','AS0003','O','0','1','','0','0','0.00'",
           "BILLING..sp_Cash_SaveNuclearMaster '31'",
           "billing..spCash_MarkAssessment '31','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '100.00', '1.00', '1001', "
            "'KIT1P', 'NU', 'D001', '32', 'H000103', 'FD', '100.00' ",
           pd({.amount = "100", .code = "PH", .item = "KIT1P", .slip = "AS0003", .discountCode = "FD",
               .discount = "100.00", .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveNuclearMaster '32'",
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','KIT1P','03/12/2026 09:30AM','PH','OR001201I','1',"
            "'0','100','C01','','FD','D','','PH1','','OPD','','AS0003','O','0','1','','0','0','0.00'",
           "BILLING..spCash_AddPackageToStockcard2 'KIT1P','PH','','O260001','PH','OR001201I','1001','1-01-100',"
            "'D','','PH1','',0,'',0,'','','OPD','',1,'0'",
           "BILLING..sp_Cash_SaveNuclearMaster '32'",
           "billing..spCash_MarkAssessment '32','OR001201I'"},
          {"|AS0003|NUCLEAR AS0003|300.00||1|0.00||0.00|0.00|0.00"}}},
        {"assessment of department IN",
         {{"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '250.00', '1.00', '1001', "
            "'LB001', 'IN', 'D001', '41', 'H000103', '', '250.00' ",
           pd({.amount = "250", .code = "LB", .item = "LB001", .slip = "AS0004", .discount = "250.00",
               .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveLabMaster '41'",
           "billing..spCash_MarkAssessment '41','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '2.00', '1001', "
            "'LB002', 'IN', 'D001', '42', 'H000103', '', '120.00' ",
           pd({.amount = "120", .code = "LB", .item = "LB002", .slip = "AS0004", .quantity = "2.00",
               .discount = "120.00", .patientID = "O260001"}),
           "BILLING..sp_Cash_SaveLabMaster '42'",
           "billing..spCash_MarkAssessment '42','OR001201I'"},
          {"|AS0004|LABORATORY AS0004|370.00||1|0.00||0.00|0.00|0.00"}}},
        {"package with a discount",
         {{pd({.amount = "300", .code = "DI", .patientType = "I", .slip = "AS0006", .discountCode = "SC",
               .package = "PK002", .patientID = "2600123"}),
           pd({.amount = "-60", .reference = "0", .payorID = "2600123", .code = "SC", .patientType = "I",
               .slip = "AS0006", .quantity = "0.00", .package = "PK002", .patientID = "2600123"}),
           "BILLING..spCash_SaveToCommunication2 'DI', 'OR001201I', 'ANA D`CRUZ', '200.00', '3.00', '1001', "
            "'DI001', 'DI', 'D001', '61', 'H000103', 'SC', '160.00' ",
           pd({.amount = "200", .code = "DI", .item = "DI001", .patientType = "I", .slip = "AS0006",
               .quantity = "3.00", .discountCode = "SC", .discount = "160.00", .package = "PK002",
               .patientID = "2600123"}),
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','DI001','03/12/2026 09:30AM','PH','OR001201I','3',"
            "'0','200','C01','','SC','D','','CS1','','OPD','','AS0006','O','0','1','','0','1','0.00'",
           "billing..spCash_MarkAssessment '61','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '100.00', '2.00', '1001', "
            "'LB001', 'DI', 'D001', '62', 'H000103', 'SC', '80.00' ",
           pd({.amount = "100", .code = "LB", .item = "LB001", .patientType = "I", .slip = "AS0006",
               .quantity = "2.00", .discountCode = "SC", .discount = "80.00", .package = "PK002",
               .patientID = "2600123"}),
           "billing..spCash_MarkAssessment '62','OR001201I'"},
          {"D|AS0006|SENIOR CITIZEN|-60.00||1|0.00||0.00|0.00|0.00",
           "|AS0006|PACKAGE AS0006|300.00||1|0.00||0.00|0.00|0.00"}}},
        {"package without items",
         {{pd({.amount = "300", .code = "DI", .patientType = "I", .slip = "AS0007", .discountCode = "SC",
               .package = "PK002", .patientID = "2600123"})},
          {"|AS0007|PACKAGE AS0006|300.00||1|0.00||0.00|0.00|0.00"}}},
        {"walk-in with a discount and a stock item",
         {{"billing..spCash_SaveOPDTrans_Slip 'SC', 'OR001201I', '', '0', 'D', 'ANA D`CRUZ', '-24', 'C01', "
            "'3/12/2026', '1-01-200', '0','AS5001','C', 'Y','N', 0",
           "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', 'H000103', 'SC', '96.00' ",
           "BILLING..spCash_SaveToCashTrans2 'LB', 'OR001201I', '03/12/2026', '120.00', '1.00', 'C01', 'LB002', "
            "'LB', 'D001', '1', '1-01-200', 'SC', '96.00', 'CASH', ''",
           "BILLING..sp_Cash_SaveLabMaster '1'",
           "billing..spCash_MarkAssessment '1','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'ANA D`CRUZ', '300.00', '10.00', 'C01', "
            "'PARA500', 'PH', 'D001', '2', 'H000103', 'SC', '300.00' ",
           "BILLING..spCash_SaveToCashTrans2 'PH', 'OR001201I', '03/12/2026', '300.00', '10.00', 'C01', "
            "'PARA500', 'PH', 'D001', '2', '1-01-200', 'SC', '300.00', 'CASH', ''",
           "BILLING..spCash_SaveToStockCard 'PH','','CASH','PARA500','03/12/2026 09:30AM','PH','OR001201I','10',"
            "'0','300','C01','','SC','D','','20','','OPD','','AS5001','O','0','1','','0','0','0.00'",
           "billing..spCash_MarkAssessment '2','OR001201I'"},
          {"D|AS5001|SENIOR CITIZEN|-24.00||1|0.00||0.00|0.00|0.00",
           "|AS5001|WALK-IN AS5001|420.00||1|0.00||0.00|0.00|0.00"}}},
        {"walk-in, eleven item rows",
         {{"BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'ANA D`CRUZ', '120.00', '1.00', 'C01', "
            "'LB002', 'LB', 'D001', '1', 'H000103', 'SC', '120.00' ",
           "BILLING..spCash_SaveToCashTrans2 'LB', 'OR001201I', '03/12/2026', '120.00', '1.00', 'C01', 'LB002', "
            "'LB', 'D001', '1', '1-01-200', 'SC', '120.00', 'CASH', ''",
           "BILLING..sp_Cash_SaveLabMaster '1'",
           "billing..spCash_MarkAssessment '1','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'XR', 'OR001201I', 'ANA D`CRUZ', '450.00', '1.00', 'C01', "
            "'XR001', 'XR', 'D001', '2', 'H000103', 'SC', '450.00' ",
           "BILLING..spCash_SaveToCashTrans2 'XR', 'OR001201I', '03/12/2026', '450.00', '1.00', 'C01', 'XR001', "
            "'XR', 'D001', '2', '1-01-200', 'SC', '450.00', 'CASH', ''",
           "BILLING..spCash_SaveRadioMaster '2'",
           "billing..spCash_MarkAssessment '2','OR001201I'",
           "BILLING..spCash_SaveToCommunication2 'MD', 'OR001201I', 'ANA D`CRUZ', '300.00', '1.00', 'C01', "
            "'DR01', '', 'D001', '3', 'H000103', 'SC', '300.00' ",
           "BILLING..spCash_SaveToCashTrans2 'MD', 'OR001201I', '03/12/2026', '300.00', '1.00', 'C01', 'DR01', "
            "'', 'D001', '3', '1-01-200', 'SC', '300.00', 'CASH', ''",
           "billing..spCash_MarkAssessment '3','OR001201I'"},
          {"|AS5001|WALK-IN AS5001|570.00||1|0.00||0.00|0.00|0.00",
           "8-84-900|MDDR01|DR01 ITEM|300.00||1|0.00||0.00|0.00|0.00"}}},
        {"deposit: no deposit type",
         {{pd({.amount = "2000", .kind = "C", .check = "CK-9", .reference = "2600123", .payorID = "2600123",
               .code = "DE", .patientType = "I", .quantity = "0.00", .letter = "D", .patientID = "2600123"})},
          {"3|DEPOSIT|DEPOSIT ON ACCOUNT|2000.00||1|0.00||0.00|0.00|0.00"}}},
        {"lump sum with a discount",
         {{pd({.amount = "1000", .kind = "C", .check = "CK-9", .reference = "2600123", .payorID = "ACME-01",
               .code = "HB", .item = "ROOM", .quantity = "0.00", .letter = "L", .patientID = "ACME-01",
               .secondMark = "Y"})},
          {"2|HB|HOSPITAL BILL|1000.00||1|0.00||0.00|0.00|0.00"}}},
        {"charge slip of three items",
         {{pd({.amount = "-50", .check = "CK-9", .reference = "1-01-200", .code = "SC", .lineType = "XR",
               .slip = "CS000305", .quantity = "0.00", .patientID = "O260001"}),
           pd({.amount = "50", .check = "CK-9", .reference = "1-01-200", .payorID = "O260001", .code = "SC",
               .lineType = "XR", .slip = "CS000305", .quantity = "0.00"}),
           pd({.amount = "600", .kind = "C", .check = "CK-9", .reference = "1-01-200", .payorID = "O260001",
               .code = "PY", .lineType = "XR", .slip = "CS000305", .quantity = "0.00", .patientID = "O260001"}),
           "billing..spCash_MarkChargeSlip 'CS000305','OR001201I'"},
          {"|CS000305|X-RAY CS000305|650.00||1|0.00||0.00|0.00|0.00",
           "D|CS000305|SENIOR CITIZEN|-50.00||1|0.00||0.00|0.00|0.00"}}},
        {"bill of an admission number",
         {{pd({.amount = "1000", .kind = "C", .check = "CK-9", .reference = "2600123", .payorID = "2600123",
               .code = "HB", .item = "ROOM", .patientType = "I", .quantity = "0.00", .letter = "I",
               .patientID = "2600123", .secondMark = "Y"})},
          {"2|HB|HOSPITAL BILL|1000.00||1|0.00||0.00|0.00|0.00"}}},
    };
    return all;
}

// Reuses the payments of the table with other expected results, so the three sets of rules are
// compared on the same input.
TEST(ManualRulesPosters, GoldenStatementsAndPrintLinesUnderTheTemporaryRules)
{
    for (const TemporaryGolden& t : temporaryGoldens()) {
        // Begin and end come from two calls, which is valid because cases() returns the same
        // vector each time.
        const auto c = std::find_if(cases().begin(), cases().end(),
                                    [&t](const RulesCase& rc) { return QString(rc.name).startsWith(t.caseName); });
        // Guards the use of the iterator just below. A case that was renamed ends the test here
        // with the text that was not found.
        ASSERT_NE(c, cases().end()) << t.caseName;
        SCOPED_TRACE(QString("%1 (temporary)").arg(c->name).toStdString());
        RulesWorld w;
        enter(w, *c);
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        const SaveResult result = w.saveBy(RulesOf::Temporary);
        // As in the test above, a failed save ends the test with its error, before lists that
        // would be incomplete are compared.
        ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
        const QStringList sent = firstPosterStatements(rec, w.screen().connection->id());
        EXPECT_EQ(sent, t.golden.statements) << "\"" << sent.join("\",\n\"").toStdString() << "\"";
        EXPECT_EQ(w.printed, t.golden.printed) << "\"" << w.printed.join("\",\n\"").toStdString() << "\"";
        EXPECT_TRUE(boxes.texts().isEmpty());
        // Checked for walk-ins too, unlike in the manual test: the walk-in cases used here spell
        // the payor with the backquote throughout, and the typed line that does not is no case of
        // this test.
        EXPECT_FALSE(sent.join('\n').contains("ANA D''CRUZ"));
    }
}

// ---------------------------------------------------------------- failures

// The first case of the table that a poster of this kind posts.
const RulesCase& caseOf(LineKind kind)
{
    // The kind must have a case in the table, as the result is used without a check. The order of
    // the table decides which case is taken: for assessments the FOLQ one, for bills the lump sum
    // and for company payments the fee line, each being the first of its kind.
    return *std::find_if(cases().begin(), cases().end(), [kind](const RulesCase& c) { return c.kind == kind; });
}

// Under the manual rules every statement of the poster fails in turn:
// outright, after it ran, and (on the save's own connection, where the save
// reads them) by a message it leaves.  Each time the receipt is not saved,
// nothing of it stays stored, no counter moves and nothing is printed.
void expectEachFailureLeavesNothing(LineKind kind)
{
    // A reference into the static table, valid through all the worlds built below.
    const RulesCase& c = caseOf(kind);
    SCOPED_TRACE(c.name);
    // The places of the poster's statements among all recorded ones, counted from 1, as the
    // look-up of texts[n - 1] further down shows.
    std::vector<int> positions;
    QStringList texts;   // every statement of a good save, in order
    // Taken from the first world and held against all later ones. This works because each world
    // starts from the same rows and enter() fills it the same way.
    QString storedBefore, countersBefore;
    {
        // A good save comes first, to learn which statements there are to fail. The block ends
        // this world before the next is built, since worlds share the session's values.
        RulesWorld w;
        enter(w, c);
        // Read after the payment is entered but before it is saved, so it describes a state in
        // which nothing of the receipt is stored.
        storedBefore = w.stored();
        countersBefore = w.counters();
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        ASSERT_EQ(w.saveBy(RulesOf::Manual).outcome, SaveOutcome::Saved);
        // Takes in what the poster sends over the save's connection as well as its look-ups over
        // others, which is why the loop below has to ask where a statement ran.
        positions = posterPositions(rec, w.screen().connection->id());
        texts = rec.texts();
        // Without this an empty list of positions would let the function pass without having
        // failed a single statement. There may be more positions than golden statements, as
        // look-ups are not in the golden.
        ASSERT_GE(positions.size(), size_t(c.manual.statements.size()));
    }
    // The three ways differ in what the server has done by then. Outright leaves no effect of the
    // statement to undo; AfterItRan leaves one that the save has to take back although it saw an
    // error; ByMessage lets the statement pass without an error, so the save has to read its
    // messages to notice.
    enum class Fault { Outright, AfterItRan, ByMessage };
    // Repeats the entire save for each statement and each way of failing, in a new world each
    // time. The FOLQ case has fourteen golden statements, which makes at least forty-two saves.
    for (int n : positions) {
        for (Fault fault : {Fault::Outright, Fault::AfterItRan, Fault::ByMessage}) {
            SCOPED_TRACE(QString("statement %1, %2")
                             .arg(n)
                             .arg(fault == Fault::Outright     ? "outright"
                                  : fault == Fault::AfterItRan ? "after it ran"
                                                               : "by message")
                             .toStdString());
            // The previous round may have left its world in any state, so the comparison with
            // storedBefore needs a fresh one.
            RulesWorld w;
            enter(w, c);
            // Asked for again in each round, because each world opens its own connection.
            const int entryId = w.screen().connection->id();
            MessageBoxScript boxes;
            testsupport::Recorder rec;
            // The recorder is told before the save starts, and n counts from 1 just as the
            // positions do.
            if (fault == Fault::Outright) rec.failAt(n);
            // The statement succeeds and a message is left on its connection. Whether that must
            // stop the save depends on the connection, which is worked out after the save.
            if (fault == Fault::ByMessage) rec.messageAt(n, "Simulated message");
            // The statement's text (an earlier statement of the same text
            // fails first, which fails the save all the same).
            if (fault == Fault::AfterItRan)
                rec.failAfter(QRegularExpression("^" + QRegularExpression::escape(texts[n - 1]) + "$"));
            // The result is not asserted at once: for a message on a look-up's connection the save
            // is allowed to succeed, and that round is skipped below.
            const SaveResult result = w.saveBy(RulesOf::Manual);
            // The size is tested first because a save that stopped early has recorded fewer
            // statements, and reading entry n - 1 would then go past the end. A statement that was
            // not reached counts as not being on the save's connection.
            const bool onEntry = rec.statements().size() >= size_t(n)
                                 && rec.statements()[size_t(n) - 1].connectionId == entryId;
            // A message left on a look-up's connection is no failure of the save.
            if (fault == Fault::ByMessage && !onEntry) continue;
            // NotSaved and not Refused: a technical failure is told apart from a slip that may not
            // be collected.
            EXPECT_EQ(result.outcome, SaveOutcome::NotSaved);
            // No receipt number may be reported for a save that stored nothing.
            EXPECT_TRUE(result.receipts.isEmpty());
            // Compares everything stored, so a record left behind by an earlier statement of the
            // same poster shows up, too.
            EXPECT_EQ(w.stored(), storedBefore);
            // Covers the stored numbers and the session's, so the next receipt gets the number
            // this one would have had.
            EXPECT_EQ(w.counters(), countersBefore);
            // Printing must wait until the save is known to have succeeded; a receipt on paper
            // could not be taken back.
            EXPECT_EQ(w.world.printing.jobs.size(), 0u);
            EXPECT_TRUE(boxes.texts().isEmpty());
        }
    }
}

// A walk-in's assessment with a stock item writes the billing and the
// inventory files.  A commit that takes effect but reports an error is found
// stored and counted once; a crash at each journal deletion of the commit
// keeps the receipt in every file or in none.
TEST(ManualRulesFaults, AWalkInsCommitIsAllOrNothingAcrossTheFiles)
{
    // The first walk-in case: its items are a test, which concerns the billing file alone, and
    // PARA500, which also gets a stock card in the inventory file.
    const RulesCase& c = caseOf(LineKind::CashAssessment);
    // The two states allowed after a crash: all of the receipt or none of it.
    QString whole, nothing;
    {
        RulesWorld w;
        enter(w, c);
        // Read before the save, with the payment already on the screen.
        nothing = w.stored();
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        // The commit is carried out and then reported as failed. The pattern is anchored at both
        // ends so that no other statement is hit.
        rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        const SaveResult result = w.saveBy(RulesOf::Manual);
        // Saved in spite of the reported error. Calling it not saved would invite the cashier to
        // collect a second time what is already on file.
        EXPECT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
        // Serves the crash runs below as the complete state, so it has to be taken before this
        // world ends.
        whole = w.stored();
        // One row in the billing file and, next, one in the inventory file: neither lost nor
        // written a second time in answer to the error.
        EXPECT_EQ(w.server().count("select * from billing..tbCashORMaster where RefNum = 'OR001201I'"), 1);
        EXPECT_EQ(w.server().count("select * from INVENTORY..tbStockCard where RefNum = 'OR001201I'"), 1);
        // The receipt is printed although the commit reported an error, and just once.
        EXPECT_EQ(w.world.printing.jobs.size(), 1u);
    }
    // If both texts were equal, any state after a crash would match one of them and the check
    // below would prove nothing.
    ASSERT_NE(whole, nothing);

    // Takes a function that prepares a run, and the two texts to hold the outcome against. The
    // function can be called again for each crash, so each starts from a world in which nothing
    // has been saved yet.
    ExpectEachCrashKeepsAllOrNothing(
        [&c] {
            // Shared, because the run consists of two functions that need the same world after
            // this lambda has returned. It also keeps the world at one address, which the posters
            // registered by RulesWorld depend on.
            auto w = std::make_shared<RulesWorld>();
            enter(*w, c);
            // The first function does the save that is cut short and the second reads what is on
            // file afterwards. Both hold the world, so it lives as long as the run does.
            return CrashRun{[w] {
                                // A box the screen shows in the child is answered, never waited on.
                                MessageBoxScript boxes;
                                // The process that saves opens connections of its own, one for the
                                // save and one for the session's look-ups, in place of those made
                                // while the world was being prepared.
                                w->screen().connection = w->server().connect();
                                session::Working().DBConnection = w->server().connect();
                                // The result is dropped, since a crashed process cannot report it.
                                // What counts is read from the files by the second function.
                                w->saveBy(RulesOf::Manual);
                            },
                            [w] { return w->stored(); }};
        },
        whole, nothing);
}

// The FOLQ case, with fourteen golden statements. It sends sp_Cash_SaveNuclearMaster '31' twice
// with the same text, so failing the second after it ran in fact fails the first; the expected
// result is the same.
TEST(ManualRulesFaults, AssessmentLine) { expectEachFailureLeavesNothing(LineKind::Assessment); }
// The discounted package with nine golden statements. A failure late in the second item has to
// undo the package's record, its discount and the whole first item.
TEST(ManualRulesFaults, PackageLine) { expectEachFailureLeavesNothing(LineKind::Package); }
// The walk-in with a discount. Its nine golden statements write to the slip, request, transaction
// and stock card tables, so the failures fall between writes to two files.
TEST(ManualRulesFaults, WalkInAssessmentLine) { expectEachFailureLeavesNothing(LineKind::CashAssessment); }
// A deposit has one golden statement. What is tested is mainly that the receipt's header and its
// counter do not stay behind without it.
TEST(ManualRulesFaults, DepositLine) { expectEachFailureLeavesNothing(LineKind::Deposit); }
// Takes the lump sum and not the admission's bill. Its four records form two pairs, and a failure
// between the halves of a pair must not leave -150 without its 150.
TEST(ManualRulesFaults, BillPaymentLine) { expectEachFailureLeavesNothing(LineKind::BillPayment); }
// Takes the fee line, with a pair each for the discount, the withholding and the payment: six
// golden statements.
TEST(ManualRulesFaults, CompanyPaymentLine) { expectEachFailureLeavesNothing(LineKind::CompanyPayment); }

// ---------------------------------------------------------------- the demo hospital

const QString DemoReceipt = "OR001201I";

// The demo hospital's look-ups, stock cards and slips, with the posters of
// the save whose rules it posts by.
struct DemoWorld
{
    // Initialised here, before the constructor's body runs, from a static function, so it does not
    // depend on the other member.
    SaveWorld world{demoRows()};
    // Read again by save(), so the posters chosen in the constructor and the rules of the save
    // belong to the same value.
    RulesOf rules;

    // Static because it is called while the object is still being built.
    static QStringList demoRows()
    {
        QStringList rows;
        // The files are read in this order and their statements keep it, so the look-ups come
        // before the slips that use them.
        for (const char* file : {"02-startup.sql", "40-stock-card-revenues.sql", "55-slips.sql", "57-packages.sql"})
            rows += demoStatements(file);
        // Keeps the inserts for revenue codes, stock card revenues and assessments and drops all
        // other statements. Charge slips are not among them, so bringIn() here can load
        // assessments and packages only. The table names are matched by their beginnings, so a
        // table with a longer name that starts the same way is kept too.
        return rows.filter(QRegularExpression("^INSERT INTO (BUILD_FILE|billing)\\.\\.tb(CoRevenueCode|CashStockCard"
                                              "Revenue|CashAssessment)",
                                              QRegularExpression::CaseInsensitiveOption));
    }

    // Sets up an entry that is complete except for the line and the amount; bringIn() or
    // typeLine() supplies these. It also writes to the session and to the server's clock, which
    // are shared, so one such world is used at a time.
    explicit DemoWorld(RulesOf r) : rules(r)
    {
        // Here the posters come from the saves' own registrations and are not wrapped as in
        // RulesWorld, so these tests also show that the real lists cover the demo payments. Values
        // other than Manual get the cash posters.
        world.posters = rules == RulesOf::Manual ? ManualLinePosters() : CashLinePosters();
        // An earlier test may have left a client such as FOLQ in the session, and that would
        // change how discounts are posted.
        session::Working().ClientName.clear();
        // A fixed time keeps the records independent of the day the test is run. The function
        // stays installed for the whole program until the destructor removes it.
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(14, 5)); });
        // A reference to the screen's own entry: the assignments below are what save() later picks
        // up.
        ReceiptEntry& e = world.screen.entry;
        e.payor = "SANTOS, LIZA";
        // The same text is used by landed() to find the records, so the two must agree.
        e.receiptNumber = DemoReceipt;
        e.paymentCode = "CA - OUTPATIENT";
        // The ID of a payor without an account. Both ways of entering a line replace it, by the
        // slip's own ID or by the one that is typed.
        e.idNum = "CASH";
        e.accountNum = "H000451";
        e.payorRoomID = "R-204";
        e.payorHospnum = "H000451";
    }
    // An empty function takes the fixed time away again, so tests that run later do not inherit
    // it.
    ~DemoWorld() { db::embedded::setServerClock({}); }

    // Brings the slip in on line 1 as the screens do: the loader fills the
    // item grid, the line takes the loaded values.
    void bringIn(const QString& number)
    {
        FakeScreen& s = world.screen;
        // Declared before the loader, which fills it by reference; the line and the amount are
        // then read from it.
        LoadedSlip slip;
        SlipLoader loader(*session::Working().DBConnection, s.items, slip, session::Working().ClientName);
        // In a helper this assertion leaves the helper and not the test. After a failed load the
        // test goes on with an empty line, and later failures follow from this one.
        ASSERT_TRUE(loader.LoadAssessment(number, "")) << number.toStdString();
        // Comes after the loading because LoadedLine reads what the loader put into the slip.
        s.line(1, LoadedLine(slip));
        // Replaces the CASH of the constructor by the ID on the slip, so a registered patient's
        // slip is posted to that patient.
        s.entry.idNum = slip.SlipIDNum;
        // Pays the slip in full. A discount entered afterwards makes the sum too high, which is
        // why discount() pays again.
        pay(services::sql::Money(slip.SlipAmount));
    }
    // A discount on the line, all of it the share of the item of this code.
    void discount(const QString& amount, const QString& itemCode)
    {
        // Needs the line that bringIn() left on the screen, as the net is worked out from its
        // amount. Called first, it would have nothing to take the discount from.
        FakeScreen& s = world.screen;
        s.line(1, {{SlipCol::DiscCode, "SC"}, {SlipCol::DiscAmount, amount}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}});
        // Starts at 1 to pass over the heading. Each row with the code would get the full amount,
        // so the code has to occur once for the shares to add up to the line's discount.
        for (int r = 1; r < s.items.Rows(); ++r)
            if (s.items.TextMatrix(r, ItemCol::ItemCode) == itemCode)
                payment::SetTyped(s.items, r, ItemCol::Discount, amount);
        // Calculated in the currency type and not in floating point. For AS000206 it is 170 - 24 =
        // 146.
        const db::Currency net = payment::ValueAt(s.slips, 1, SlipCol::Amount).MoneyOrZero()
                                 - payment::CellValue::Typed(amount).MoneyOrZero();
        // The net is not recalculated by the grid here, so it is written out to match the
        // discount.
        s.line(1, {{SlipCol::Net, services::sql::Money(net)}});
        // Overwrites the sum paid by bringIn(), so that total and payment are both the net, 146 in
        // the example.
        pay(services::sql::Money(net));
    }
    // A typed account payment of one line, paid in cash.
    void typeLine(const QString& paymentCode, const QString& idNum, const Cells& cells, const QString& paid)
    {
        // The payment code and the ID replace the out-patient values of the constructor; together
        // with the cells they decide which poster gets the line.
        world.screen.entry.paymentCode = paymentCode;
        world.screen.entry.idNum = idNum;
        // Entered for all typed payments, as enter() does for the cases above, though only the
        // deposit is about this code.
        world.screen.entry.transCode = "DE";
        // The same cells as in the golden cases, so the counts here can be checked against the
        // statements there.
        world.screen.line(1, cells);
        // The caller states the sum after deductions, as nothing here works it out: 850.00 for the
        // bill of 1000 with 150 off, 450.00 for the company's 500 less 20 and 30.
        pay(paid);
    }
    // Makes the receipt exactly paid in cash: the total, the payment, the cash and the sum
    // tendered are one amount, so there is no change and no balance. A later call replaces an
    // earlier one.
    void pay(const QString& amount)
    {
        ReceiptEntry& e = world.screen.entry;
        e.totalAmount = e.totalPayment = e.cashAmount = e.cashTendered = TypedAmount::Of(amount);
    }

    // The same steps as RulesWorld::saveBy, with the rules fixed for the life of the world: the
    // entry is copied from the screen, the numbering made from it, and the save declared last.
    SaveResult save()
    {
        const ReceiptEntry entry = world.screen.Entry();
        const std::unique_ptr<ReceiptNumbering> numbering = world.screen.Numbering(entry);
        RulesSave save(entry, world.screen.connection, *numbering, world.posters, rules);
        return SaveReceipt(save);
    }

    // How many records of the receipt each table the departments, the stock
    // cards and the collection reports read holds.
    QString landed() const
    {
        // A reference, so all counts below are made on the world's own server.
        const testsupport::TestServer& server = world.server();
        // The blank in front is needed because the clause is put straight after a table's name.
        const QString of = " where RefNum = '" + DemoReceipt + "'";
        QStringList out;
        // The labels and their order are part of the expected texts in demoPayments(), which are
        // compared as a whole. A table added here has to be added to each of them at the same
        // place.
        for (const auto& [name, table] : std::vector<std::pair<QString, QString>>{
                 {"requests", "billing..tbCashCommunication"}, {"walk-in", "billing..tbCashTrans"},
                 {"out-patient", "billing..tbCashOPDTrans"}, {"stock", "INVENTORY..tbStockCard"},
                 {"card", "billing..tbPharmaCardStockcard"}, {"in-patient", "billing..tbBillDailyBill"},
                 {"opd-daily", "billing..tbBillOpDailyOut"}, {"lines", "billing..tbCashChargeSlips"},
                 {"receipt", "billing..tbCashORMaster"}})
            out << name + " " + QString::number(server.count("select * from " + table + of));
        // Counted without regard to the receipt, so the number is right only in a world that has
        // saved nothing else.
        out << "masters " + QString::number(server.count("select * from billing..tbCashDepartmentMaster"));
        // Here the receipt is looked for in ReceiptNum. In this table RefNum holds the number of
        // the slip, so the clause used above would find nothing.
        out << "paid " + QString::number(server.count("select * from billing..tbCashAssessment where Status = 'P' "
                                                      "and ReceiptNum = '" + DemoReceipt + "'"));
        // Gives one line of labels and counts, such as requests 2 walk-in 2 out-patient 1, which
        // shows in a failure message which table differs.
        return out.join(' ');
    }

    // Turns a query into one text per row, its columns joined by bars in the order of the list. No
    // rows give an empty list, which does not match an expected row, so an empty table fails the
    // comparison.
    QStringList rows(const QString& sql, const QStringList& columns) const
    {
        QStringList out;
        // Read through a new connection, so the test sees what the save left on file and not what
        // its own connection still holds.
        db::Recordset rs = world.server().connect()->OpenRecordset(sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            // Each column is fetched by name, so the names must also stand in the query; their
            // order there does not matter.
            for (const QString& c : columns) row << rs.Fields(c).Text();
            out << row.join('|');
        }
        return out;
    }
};

// The demo payments, one line each: the demo slips brought in, and typed
// account payments.
struct DemoPayment
{
    // Appears in the failure trace together with the rules.
    const char* name;
    // Takes the world by reference, so one entry can be replayed in a new world for each set of
    // rules.
    std::function<void(DemoWorld&)> enter;
    // One text for two runs is the claim being tested: the rules may change what a record says,
    // but not how many there are or where they go.
    QString landed;   // under both rules
};

const std::vector<DemoPayment>& demoPayments()
{
    static const std::vector<DemoPayment> all = {
        {"walk-in assessment with a discount on its laboratory test",
         [](DemoWorld& d) {
             // The slip has to be loaded before the discount, which works from the loaded line and
             // its items.
             d.bringIn("AS000206");
             // The full 24.00 goes to LB002, and PH0101 keeps its price.
             d.discount("24.00", "LB002");
         },
         "requests 2 walk-in 2 out-patient 1 stock 1 card 0 in-patient 0 opd-daily 0 lines 1 receipt 1 masters 1 "
         "paid 2"},
        {"registered patient's assessment",
         [](DemoWorld& d) { d.bringIn("AS000201"); },
         "requests 2 walk-in 0 out-patient 0 stock 1 card 0 in-patient 0 opd-daily 2 lines 1 receipt 1 masters 2 "
         "paid 2"},
        {"package",
         [](DemoWorld& d) { d.bringIn("AS000205"); },
         "requests 3 walk-in 0 out-patient 0 stock 1 card 0 in-patient 0 opd-daily 4 lines 1 receipt 1 masters 2 "
         "paid 3"},
        {"in-patient deposit",
         [](DemoWorld& d) { d.typeLine("DE - INPATIENT DEPOSIT", "2600123", deposit, "2000.00"); },
         "requests 0 walk-in 0 out-patient 0 stock 0 card 0 in-patient 1 opd-daily 0 lines 1 receipt 1 masters 0 "
         "paid 0"},
        {"lump sum of a company with a discount",
         [](DemoWorld& d) { d.typeLine("LUMP SUM (COMPANY)", "ACME-01", bill, "850.00"); },
         "requests 0 walk-in 0 out-patient 0 stock 0 card 0 in-patient 0 opd-daily 4 lines 1 receipt 1 masters 0 "
         "paid 0"},
        {"company payment with a discount and withholding tax",
         [](DemoWorld& d) { d.typeLine("COMPANY PAYMENT", "ACME-01", company, "450.00"); },
         "requests 0 walk-in 0 out-patient 0 stock 0 card 0 in-patient 3 opd-daily 3 lines 1 receipt 1 masters 0 "
         "paid 0"},
    };
    return all;
}

// Each demo payment saved through the engine by the cash and by the manual
// rules: the manual receipt's records land in the same tables, as many.
TEST(ManualRulesDemo, RecordsLandWhereTheCashReceiptsDo)
{
    // Unlike the golden tests this one checks no statement texts. It asks whether the records
    // arrive in the tables, which also takes in what the database's procedures do with them.
    for (const DemoPayment& p : demoPayments()) {
        for (RulesOf rules : {RulesOf::Cash, RulesOf::Manual}) {
            SCOPED_TRACE(QString("%1 (%2)").arg(p.name, rulesName(rules)).toStdString());
            // Lives for one run only. Its end resets the clock, and the next world starts with the
            // slips unpaid again.
            DemoWorld d(rules);
            p.enter(d);
            MessageBoxScript boxes;
            const SaveResult result = d.save();
            // Counting the records of a failed save would only repeat the failure as zeros, so the
            // test stops at the error itself.
            ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
            // The same expected text for both rules; the trace tells which run differs.
            EXPECT_EQ(d.landed(), p.landed);
        }
    }
}

// The demo walk-in's assessment on a manual receipt, read back: its discount
// as an out-patient line, each item requested of its department and
// collected as a walk-in's transaction, the pharmacy's item on its stock card
// at its amount, the laboratory's master, both items paid.
TEST(ManualRulesDemo, AWalkInsAssessmentIsReadBackWhereTheReportsReadIt)
{
    // Manual rules alone: the counts were compared with the cash receipt's above, and here the
    // contents are read.
    DemoWorld d(RulesOf::Manual);
    d.bringIn("AS000206");
    d.discount("24.00", "LB002");
    MessageBoxScript boxes;
    // Required, since all the queries below read what this save stored.
    ASSERT_EQ(d.save().outcome, SaveOutcome::Saved);

    // The discount is stored as a negative amount under its own code, with the walk-in's name, as
    // there is no account to refer to.
    EXPECT_EQ(d.rows("select RevenueID, ChargeSlip, Amount, DiscountCode, PatientName from billing..tbCashOPDTrans",
                     {"RevenueID", "ChargeSlip", "Amount", "DiscountCode", "PatientName"}),
              QStringList({"SC|AS000206|-24|D|SANTOS, LIZA"}));
    // Amount and net differ for the discounted item alone: 120 - 24 = 96, while PH0101 stays at
    // 50. The order by ID follows the order in which the items were posted.
    EXPECT_EQ(d.rows("select RevenueID, ItemID, SourceID, Amount, NetAmount from billing..tbCashCommunication "
                     "order by CommunicationID",
                     {"RevenueID", "ItemID", "SourceID", "Amount", "NetAmount"}),
              QStringList({"LB|LB002|LB|120|96", "PH|PH0101|PH|50|50"}));
    // Both transactions have the discount code SC, although only LB002 was reduced. The code comes
    // from the line and the net from the item.
    EXPECT_EQ(d.rows("select RevenueID, ItemID, Amount, NetAmount, DiscountCode from billing..tbCashTrans "
                     "order by CashTransID",
                     {"RevenueID", "ItemID", "Amount", "NetAmount", "DiscountCode"}),
              QStringList({"LB|LB002|120|96|SC", "PH|PH0101|50|50|SC"}));
    // The amount is the price of all ten pieces together, not of one. The test LB002 has no row,
    // as it is not kept in stock.
    EXPECT_EQ(d.rows("select LocationCode, ItemID, RefNum, Quantity, Amount, ChargeSlip from INVENTORY..tbStockCard",
                     {"LocationCode", "ItemID", "RefNum", "Quantity", "Amount", "ChargeSlip"}),
              QStringList({"PH|PH0101|OR001201I|10|50|AS000206"}));
    // One row for two items: LB002 needs a master and the pharmacy's item does not.
    EXPECT_EQ(d.rows("select Master from billing..tbCashDepartmentMaster", {"Master"}), QStringList({"LAB"}));
    // Both items carry the receipt's number, so the slip as a whole counts as paid and not just
    // the part that had a discount.
    EXPECT_EQ(d.rows("select ItemID, Status, ReceiptNum from billing..tbCashAssessment where RefNum = 'AS000206' "
                     "order by LineID",
                     {"ItemID", "Status", "ReceiptNum"}),
              QStringList({"LB002|P|OR001201I", "PH0101|P|OR001201I"}));
    // The receipt's line adds up with the items above: 120 + 50 = 170, less 24 is 146. The query
    // has no condition, so a second line stored by mistake would fail the comparison too.
    EXPECT_EQ(d.rows("select ChargeSlip, Amount, DiscountAmount, NetAmount from billing..tbCashChargeSlips",
                     {"ChargeSlip", "Amount", "DiscountAmount", "NetAmount"}),
              QStringList({"AS000206|170|24|146"}));
}

} // namespace
