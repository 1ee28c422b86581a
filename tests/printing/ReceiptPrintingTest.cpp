// The receipt printing object: lines merged, the buffer statement, the
// amount in words, and OR.rpt printed or shown.
#include "PrintingTestSupport.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modReports.h"
#include "support/Recorder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace printingtest;
using printing::clsReceiptPrinting;

namespace {

// Follows a receipt through clsReceiptPrinting, from the wording of its amount to the printed
// page. Connect() empties the user's rows in tbCashDumpOR, AddDetail() gathers lines in the
// object, SaveBuffer() writes them as one row, and PrintReceipt() takes the amounts and
// particulars from that row, so the calls have to come in this order. Statements are checked
// through a Recorder, printed text through the jobs PrintingWorld collects, and the viewer through
// ModalCloser. The helpers keep the cases short; money() expects a text that parses.
db::Currency money(const char* text) { return *db::Currency::parse(QString(text)); }

TEST(AmountInWords, SpellsPesosAndCentavos)
{
    // The amount is rounded to whole centavos before it is worded: 0.999 becomes "One Peso", while
    // 0.0049 and -0.001 become nothing, without a stray "Negative". A part that is zero is left
    // out, as in "Fifty Centavos". The singular is for exactly one, so 1000001 ends in "Pesos".
    const std::vector<std::pair<const char*, QString>> cases = {
        {"0", ""},
        {"1", "One Peso"},
        {"0.01", "One Centavo"},
        {"1.01", "One Peso And One Centavo"},
        {"105", "One Hundred Five Pesos"},
        {"115", "One Hundred Fifteen Pesos"},
        {"1000000", "One Million Pesos"},
        {"1000001", "One Million One Pesos"},
        {"1005", "One Thousand Five Pesos"},
        {"21.25", "Twenty-one Pesos And Twenty-five Centavos"},
        {"0.50", "Fifty Centavos"},
        {"0.20", "Twenty Centavos"},
        {"0.999", "One Peso"},
        {"0.005", "One Centavo"},  // halves away from zero
        {"0.0049", ""},
        {"2", "Two Pesos"},
        {"10.10", "Ten Pesos And Ten Centavos"},
        {"90", "Ninety Pesos"},
        {"999999.99", "Nine Hundred Ninety-nine Thousand Nine Hundred Ninety-nine Pesos And Ninety-nine Centavos"},
        {"1000", "One Thousand Pesos"},
        {"12345678", "Twelve Million Three Hundred Forty-five Thousand Six Hundred Seventy-eight Pesos"},
        {"2000000000", "Two Billion Pesos"},
        {"3000000017", "Three Billion Seventeen Pesos"},
        {"4000000000000", "Four Trillion Pesos"},
        {"900000000000001.01", "Nine Hundred Trillion One Pesos And One Centavo"},
        {"-150.25", "Negative One Hundred Fifty Pesos And Twenty-five Centavos"},
        {"-1", "Negative One Peso"},
        {"-0.001", ""},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(clsReceiptPrinting::AmountInWords(money(amount)), words) << amount;
}

// Statement of the buffer for one receipt, as the printing object sends it.
QString bufferStatement(const testsupport::Recorder& rec)
{
    // The pattern has no end mark, so it also accepts the longer _ZEL name. Any number of matches
    // but one returns a text giving the count, which then fails the caller's comparison readably.
    const QStringList found = rec.matching(QRegularExpression("^billing\\.\\.spCash_SaveDumpTableVESK"));
    return found.size() == 1 ? found[0] : QString("(%1 buffer statements)").arg(found.size());
}

void addLine(clsReceiptPrinting& p, const QString& account, const QString& slip, const QString& description,
             const char* amount, const QString& dept = "LB", const QString& receipt = "OR000123")
{
    // Fixes the arguments that the cases do not vary and leaves open those that decide about
    // merging, naming and the receipt number.
    p.AddDetail(account, slip, description, money(amount), receipt, "LB", 1, {}, dept, {}, {}, {});
}

TEST(ReceiptBuffer, StatementOfEachKindOfReceipt)
{
    struct Case {
        const char* what;
        std::function<void(clsReceiptPrinting&)> fill;
        QString statement;
    };
    // The second argument is one more than the number of entries kept: '1' for none, '2' for one,
    // '3' for two. The total appears twice, with two decimals and again without trailing zeros,
    // such as '150.00' and '150'.
    const std::vector<Case> cases = {
        {"same keys merge into the first line",
         [](clsReceiptPrinting& p) {
             // Both lines fall into one entry: the amounts add up to 150.00, the first description
             // stays and "SECOND" is dropped.
             addLine(p, "4001", "CS1", "X", "100.00");
             addLine(p, "4001", "CS1", "SECOND", "50.00");
         },
         "billing..spCash_SaveDumpTableVESK 'C01', '2', '4001', 'X', '0.00', '150.00','OR000123','One Hundred Fifty Pesos', "
         "'*', '', '','','','150', 0, 0, 0 "},
        {"different keys join their descriptions",
         [](clsReceiptPrinting& p) {
             // Two entries. The descriptions are joined with a comma and a blank, and the account
             // sent is that of the later line, 4002.
             addLine(p, "4001", "CS1", "X", "100.00");
             addLine(p, "4002", "CS2", "Y", "50.25");
         },
         "billing..spCash_SaveDumpTableVESK 'C01', '3', '4002', 'X, Y', '0.00', '150.25','OR000123',"
         "'One Hundred Fifty Pesos And Twenty-five Centavos', '*', '', '','','','150.25', 0, 0, 0 "},
        {"a line of 0 counts but adds nothing",
         [](clsReceiptPrinting& p) {
             // The free line raises the count to '3', but its account, description and receipt
             // number stay out of the statement.
             addLine(p, "4001", "CS1", "X", "100.00");
             addLine(p, "4009", "CS9", "FREE", "0", "LB", "OR999999");
         },
         "billing..spCash_SaveDumpTableVESK 'C01', '3', '4001', 'X', '0.00', '100.00','OR000123','One Hundred Pesos', "
         "'*', '', '','','','100', 0, 0, 0 "},
        {"a discount line with empty keys merges into entry 0",
         [](clsReceiptPrinting& p) {
             // The negative line lowers the first entry, 110.00 - 10.00 = 100.00. The count stays
             // at '2' and the word DISCOUNT does not appear.
             addLine(p, "4001", "CS1", "X", "110.00");
             addLine(p, "", "", "DISCOUNT", "-10.00", "");
         },
         "billing..spCash_SaveDumpTableVESK 'C01', '2', '4001', 'X', '0.00', '100.00','OR000123','One Hundred Pesos', "
         "'*', '', '','','','100', 0, 0, 0 "},
        {"apostrophes become back-quotes",
         [](clsReceiptPrinting& p) { addLine(p, "40'1", "CS1", "DR. O'NEIL'S FEE", "5", "LB", "OR'7"); },
         "billing..spCash_SaveDumpTableVESK 'C01', '2', '40`1', 'DR. O`NEIL`S FEE', '0.00', '5.00','OR`7','Five Pesos', "
         "'*', '', '','','','5', 0, 0, 0 "},
        {"no lines at all",
         [](clsReceiptPrinting&) {},
         "billing..spCash_SaveDumpTableVESK 'C01', '1', '', '', '0.00', '0.00','','', '*', '', '','','','0', 0, 0, 0 "},
    };
    PrintingWorld world;
    for (const Case& c : cases) {
        clsReceiptPrinting p;
        // The world is shared by all cases, so each new object's Connect() has to remove the row
        // the previous case saved. Without that the count of 1 below would hold for the first case
        // only.
        p.Connect(world.server.connect());
        p.UserID("C01");
        c.fill(p);
        p.CashMode("*");
        // Made after Connect(), so the delete it sends is not among the recorded statements.
        testsupport::Recorder rec;
        p.SaveBuffer();
        EXPECT_EQ(bufferStatement(rec), c.statement) << c.what;
        EXPECT_EQ(world.server.count("select * from billing..tbCashDumpOR where userid = 'C01'"), 1) << c.what;
    }
}

TEST(ReceiptBuffer, ConnectingEmptiesOnlyTheUsersRows)
{
    PrintingWorld world;
    world.server.exec("insert into billing..tbCashDumpOR (userid, RefNum) values ('C01', 'OLD')");
    world.server.exec("insert into billing..tbCashDumpOR (userid, RefNum) values ('C02', 'OTHER')");
    testsupport::Recorder rec;
    clsReceiptPrinting p;
    // No UserID() call comes before this. The 'C01' in the delete is therefore the logged-in
    // user's and not a property of the object.
    p.Connect(world.server.connect());
    // The whole list is compared, so Connect() may send this one statement and no other.
    EXPECT_EQ(rec.texts(), QStringList({"delete from BILLING..tbCashDumpOR where userid = 'C01'"}));
    EXPECT_EQ(world.server.count("select * from billing..tbCashDumpOR"), 1);
    EXPECT_EQ(world.server.count("select * from billing..tbCashDumpOR where userid = 'C02'"), 1);
}

TEST(ReceiptBuffer, DiscountItemNameJoinsTheParticularsAndTheReceiptNumberIsMadeSafe)
{
    PrintingWorld world;
    world.server.exec("insert into Build_file..tbCoRevenueCode (RevenueID, ItemName, LGRP) values ('SD', 'SENIOR DISCOUNT', 'D')");
    world.server.exec("insert into Build_file..tbCoRevenueCode (RevenueID, ItemName, LGRP) values ('LB', 'LABORATORY', '')");
    world.server.exec("insert into billing..tbCashChargeSlips (RefNum, RevenueID) values ('OR000123', 'LB')");
    // OR000123 has two charge slips, but only the revenue code with LGRP 'D' lends its name to the
    // particulars. LABORATORY has an empty LGRP and stays out.
    world.server.exec("insert into billing..tbCashChargeSlips (RefNum, RevenueID) values ('OR000123', 'SD')");
    world.server.exec("insert into billing..tbCashChargeSlips (RefNum, RevenueID) values ('OR''9', 'SD')");

    // `query` is the receipt number as it has to stand in the lookup, with the apostrophe doubled
    // so that OR'9 is found. In the buffer statement the same character turns into a back-quote
    // instead. OR000124 has no charge slip, so its particulars stay 'CBC'.
    struct Case { QString receipt; QString query; QString particulars; };
    const std::vector<Case> cases = {
        {"OR000123", "'OR000123'", "'CBC,SENIOR DISCOUNT'"},
        {"OR'9", "'OR''9'", "'CBC,SENIOR DISCOUNT'"},
        {"OR000124", "'OR000124'", "'CBC'"},
    };
    for (const Case& c : cases) {
        clsReceiptPrinting p;
        p.Connect(world.server.connect());
        p.UserID("C01");
        addLine(p, "4001", "CS1", "CBC", "250", "LB", c.receipt);
        testsupport::Recorder rec;
        p.SaveBuffer();
        const QStringList queries = rec.matching(QRegularExpression("ItemName"));
        // Stops the test here if the lookup is missing, as the next check reads queries[0].
        ASSERT_EQ(queries.size(), 1);
        EXPECT_EQ(queries[0],
                  "SELECT B.ItemName FROM BILLING..TBCASHCHARGESLIPS A LEFT JOIN Build_file..tbCoRevenueCode B ON "
                  "A.RevenueID = B.RevenueID WHERE A.RefNum  = " + c.query + " AND  B.LGRP = 'D'");
        // Tied to the account in front of it, so the text is checked in its own position. The item
        // name follows a bare comma, unlike the comma and blank between two lines.
        EXPECT_TRUE(bufferStatement(rec).contains(", '4001', " + c.particulars + ", ")) << bufferStatement(rec).toStdString();
    }
}

TEST(ReceiptBuffer, TheZelHospitalUsesItsOwnProcedure)
{
    PrintingWorld world;
    // Set before the printing object is made. The world's destructor resets the working values, so
    // the name does not carry over into other tests.
    session::Working().ClientName = "ZEL";
    clsReceiptPrinting p;
    p.Connect(world.server.connect());
    p.UserID("C01");
    addLine(p, "4001", "CS1", "X", "100.00");
    testsupport::Recorder rec;
    p.SaveBuffer();
    // Only the procedure name differs: the arguments begin as in the ordinary statement, and the
    // row still lands in tbCashDumpOR, as the next check shows.
    EXPECT_EQ(rec.matching(QRegularExpression("^billing\\.\\.spCash_SaveDumpTableVESK_ZEL 'C01', '2', '4001', 'X', ")).size(), 1);
    EXPECT_EQ(world.server.count("select * from billing..tbCashDumpOR where userid = 'C01'"), 1);
}

// One receipt the way the cash save prints it.
void printReceipt(PrintingWorld& world, bool directPrint, bool saveBuffer = true)
{
    clsReceiptPrinting p;
    p.Connect(world.server.connect());
    p.UserID("C01");
    // Two entries, 1,250.00 and 300.50, that give the 1,550.50 and the "CBC, X-RAY" expected on
    // the page.
    addLine(p, "4001", "CS1", "CBC", "1250.00", "LB", "OR000123");
    addLine(p, "4002", "CS2", "X-RAY", "300.50", "XR", "OR000123");
    p.CashMode("*");
    // When this is left out the user has no buffer row at all, because Connect() has just deleted
    // any older one.
    if (saveBuffer) p.SaveBuffer();
    p.ReceiptNum("OR000123");
    p.Payor("JUAN DELA CRUZ");
    p.DirectPrint(directPrint);
    // Differs from the logged-in user on purpose, to show which of the two names is printed.
    p.Cashier("SOMEBODY ELSE");
    p.PrintReceipt();
}

TEST(ReceiptPrinting, DirectPrintWritesTheOfficialReceipt)
{
    PrintingWorld world;
    printReceipt(world, true);
    // The job is read by index below, so a missing one has to end the test here.
    ASSERT_EQ(world.jobs.size(), 1u);
    const report::PrintJob& job = world.jobs[0];
    EXPECT_FALSE(job.prompted);
    const QStringList lines = job.text.split('\n');
    for (const QString& expected : {
             QString("SAINT ALDERIC MEDICAL CENTER"),
             QString("12 Harbor Road, Port Elling"),
             QString("OFFICIAL RECEIPT"),
             QString("\tNo.\tOR000123"),
             QString("RECEIVED from\tJUAN DELA CRUZ"),
             QString("the sum of\tOne Thousand Five Hundred Fifty Pesos And Fifty Centavos\t(₱ 1,550.50)"),
             QString("in payment of\tCBC, X-RAY"),
             QString("[ * ] Cash\t[  ] Check\t[  ] Card\t\tTOTAL\t₱ 1,550.50"),
             QString("\tMaria Santos"),  // the logged-in user, not the Cashier property
         })
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n" << job.text.toStdString();
    // PrintingWorld sends prints to PDF files in its temporary folder, which exists only as long
    // as the world does. The file has to be read before the test ends.
    QFile pdf(job.destination);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST(ReceiptPrinting, ViewReceiptOpensTheReceiptViewingWindowInstead)
{
    PrintingWorld world;
    // Takes precedence over DirectPrint(true): the receipt opens in a modal window and no print
    // job is made.
    session::Working().ViewReceipt = true;
    QString title, text;
    // In place before printReceipt(), which does not return while the window is open. The text is
    // read before the closer shuts it.
    ModalCloser closer([&](QWidget& w) {
        title = w.windowTitle();
        auto* viewer = w.findChild<report::ReportViewer*>("crvReport");
        text = viewer && viewer->Rendered() ? viewer->Rendered()->Text() : QString();
    });
    printReceipt(world, true);
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(title, "Receipt Viewing");
    EXPECT_TRUE(text.contains("RECEIVED from\tJUAN DELA CRUZ"));
    EXPECT_TRUE(world.jobs.empty());
}

TEST(ReceiptPrinting, WithoutTheBufferRowOnlyTheNumberAndPayorPrint)
{
    PrintingWorld world;
    // The number and payor are set on the object itself, so the number still prints. The "RECEIVED
    // from" and "TOTAL" lines need the buffer row and are missing.
    printReceipt(world, true, false);
    ASSERT_EQ(world.jobs.size(), 1u);
    EXPECT_TRUE(world.jobs[0].text.contains("OR000123"));
    EXPECT_FALSE(world.jobs[0].text.contains("RECEIVED from"));
    EXPECT_FALSE(world.jobs[0].text.contains("TOTAL"));
}

// One user at two terminals: both printing objects connect (each emptying
// the user's buffer) before either writes its row, so the buffer holds both
// receipts' rows when each prints; each prints its own receipt's lines only.
TEST(ReceiptPrinting, TwoTerminalsOfOneUserEachPrintTheirOwnReceipt)
{
    PrintingWorld world;
    // `line` and `total` are texts found on this terminal's receipt and not on the other's, so
    // each serves as proof for one page and as a counter-check for the other.
    struct Terminal {
        clsReceiptPrinting p;
        QString receipt, line, total;
    };
    Terminal a{{}, "OR000123", "in payment of\tCBC", "TOTAL\t₱ 1,250.00"};
    Terminal b{{}, "OR000124", "in payment of\tX-RAY", "TOTAL\t₱ 300.50"};
    // Both connect before either saves. If b connected after a had saved, its Connect() would
    // delete a's row, as both work as C01, and the buffer would never hold two receipts.
    for (Terminal* t : {&a, &b}) {
        t->p.Connect(world.server.connect());
        t->p.UserID("C01");
    }
    addLine(a.p, "4001", "CS1", "CBC", "1250.00", "LB", a.receipt);
    addLine(b.p, "4002", "CS2", "X-RAY", "300.50", "XR", b.receipt);
    for (Terminal* t : {&a, &b}) {
        t->p.CashMode("*");
        t->p.SaveBuffer();
    }
    // Makes sure the situation under test really exists: with a single row, the checks for the
    // other receipt's lines would prove nothing.
    ASSERT_EQ(world.server.count("select * from billing..tbCashDumpOR where userid = 'C01'"), 2);
    for (Terminal* t : {&a, &b}) {
        t->p.ReceiptNum(t->receipt);
        t->p.Payor("JUAN DELA CRUZ");
        t->p.DirectPrint(true);
        t->p.PrintReceipt();
    }
    ASSERT_EQ(world.jobs.size(), 2u);
    // Jobs are collected in the order of printing, so index 0 is a's receipt and index 1 is b's.
    for (size_t i = 0; i < 2; ++i) {
        const Terminal& own = i == 0 ? a : b;
        const Terminal& other = i == 0 ? b : a;
        const QString& text = world.jobs[i].text;
        EXPECT_TRUE(text.contains("\tNo.\t" + own.receipt)) << text.toStdString();
        // One such line means that one buffer row was printed; picking up the user's other row as
        // well would give a second.
        EXPECT_EQ(text.count("in payment of"), 1) << text.toStdString();
        EXPECT_TRUE(text.contains(own.line)) << text.toStdString();
        EXPECT_TRUE(text.contains(own.total)) << text.toStdString();
        EXPECT_FALSE(text.contains(other.line)) << text.toStdString();
        EXPECT_FALSE(text.contains(other.total)) << text.toStdString();
    }
}

} // namespace

namespace {

// Shows a demo receipt in the "Receipt Viewing" window and waits until it is
// closed: for looking at the receipt on a screen, not run with the tests.
//   test_printing --gtest_also_run_disabled_tests --gtest_filter=*ShowDemoReceipt
TEST(ReceiptPrinting, DISABLED_ShowDemoReceipt)
{
    PrintingWorld world;
    // With no ModalCloser about, printReceipt() holds the window open until someone closes it.
    session::Working().ViewReceipt = true;
    printReceipt(world, true);
}

} // namespace
