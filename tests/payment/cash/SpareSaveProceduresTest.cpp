// The save procedures that no screen calls yet: an assessment line paid with
// its discount, the charge-slip question and the server's receipt print.
#include "payment/save/screen/PosterWorld.h"

#include "payment/cash/SpareSaveProcedures.h"

#include <QRegularExpression>

using namespace postertest;

namespace {

using Cells = std::vector<std::pair<int, QString>>;

// Runs SaveAssessmentDiscounts() inside a real save by registering it as the poster for assessment
// lines, then checks the statements sent, the lines printed and the rows marked on the server.
TEST(SaveAssessmentDiscounts, MarksTheItemsAndPaysTheLineLessItsDiscount)
{
    struct Case { const char* name; QString discount; QStringList statements; QStringList printed; };
    // The items are marked first, then the money is posted. With a discount of 30 on 150 there are
    // three payments, -30, 30 and 120, which add up to the net of 120. With a blank discount the
    // pair falls away and a single payment of 150 remains.
    const std::vector<Case> cases = {
        {"two items of 100 and 50, discount 30", "30", {"billing..spCash_MarkAssessment '1','OR001201I'",
          "billing..spCash_MarkAssessment '2','OR001201I'",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '-30', 'C01', 'D', 'CK-9', '', '', "
           "'1-01-100', '03/12/2026', '2600123', 'SC', '', 'I', 'OR001201I', 'LB', 'AS7000',  0.00, '', 0.00, "
           "'C', '', '2600123', 'N', 'N', '0', 'H000451', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '30', 'C01', 'D', 'CK-9', '', '', "
           "'1-01-100', '03/12/2026', 'CASH', 'IN', '', 'O', 'OR001201I', 'LB', 'AS7000',  0.00, '', 0.00, 'C', "
           "'', '2600123', 'N', 'N', '0', 'H000451', '',''",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '120', 'C01', 'C', 'CK-9', '', '', "
           "'1-01-100', '03/12/2026', 'CASH', 'PY', '', 'I', 'OR001201I', 'LB', 'AS7000',  0.00, '', 0.00, 'C', "
           "'', '2600123', 'N', 'N', '0', 'H000451', '',''"}, {"|AS7001|LABORATORY|120.00||1|0.00||0.00|0.00|0.00"}},
        {"no discount", "", {"billing..spCash_MarkAssessment '1','OR001201I'",
          "billing..spCash_MarkAssessment '2','OR001201I'",
          "billing..spCash_SavePayment_Discount 'ANA D''CRUZ', '', '', '150', 'C01', 'C', 'CK-9', '', '', "
           "'1-01-100', '03/12/2026', 'CASH', 'PY', '', 'I', 'OR001201I', 'LB', 'AS7000',  0.00, '', 0.00, 'C', "
           "'', '2600123', 'N', 'N', '0', 'H000451', '',''"}, {"|AS7001|LABORATORY|150.00||1|0.00||0.00|0.00|0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PosterWorld p({"INSERT INTO billing..tbCashAssessment (RefNum, RevenueID, Amount, Status) "
                       "VALUES ('AS7001', 'LB', 100, ''), ('AS7001', 'LB', 50, '')"});
        // The wrapper copies the printer's lines while the save is still at hand, since the test
        // has no other hold on it. The copy starts at index 1 and replaces what was there before.
        p.world.posters.Register(LineKind::Assessment, [&p](ReceiptSave& save, int row, const QString& number) {
            SaveAssessmentDiscounts(save, row, number);
            p.printed.clear();
            const auto& lines = save.ReceiptPrinter().lines();
            for (size_t i = 1; i < lines.size(); ++i) p.printed << printLine(lines[i]);
        });
        p.screen().entry.paymentCode = "CI - INPATIENT";
        p.screen().entry.idNum = "2600123";
        // Net is given by hand to agree with the rest: 150.00 less 30 is 120.00, or 150.00 where
        // the discount is blank.
        p.line(1, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "AS7001"}, {SlipCol::Description, "LABORATORY"},
                   {SlipCol::Net, c.discount.isEmpty() ? "150.00" : "120.00"}, {SlipCol::Amount, "150.00"},
                   {SlipCol::DiscCode, "SC"},
                   {SlipCol::DiscAmount, c.discount}, {SlipCol::AccountCode, "1-01-100"},
                   {SlipCol::OriginalSlip, "AS7000"}, {SlipCol::IDNum, "2600123"}, {SlipCol::WithholdingTax, "0"}});
        // The ids 1 and 2 have to be those of the two rows inserted above, because the marking
        // goes by id. The amounts, 100 and 50, add up to the line's 150.
        for (const QString id : {"1", "2"})
            p.item({{ItemCol::DeptCode, "LB"}, {ItemCol::GrossAmount, id == "1" ? "100.00" : "50.00"},
                    {ItemCol::AssessLineID, id}, {ItemCol::Department, "LB"}, {ItemCol::AssessIDNum, "2600123"},
                    {ItemCol::SlipRef, "AS7001"}});
        p.payInCash();
        MessageBoxScript boxes;
        // Recording begins after the world is filled, so the set-up does not get among the
        // statements.
        testsupport::Recorder rec;
        const auto result = p.save();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
        // Keeps to the statements of the screen's own connection, where the save does its work.
        const QStringList sent = firstPosterStatements(rec, p.screen().connection->id());
        EXPECT_EQ(sent, c.statements) << "\"" << sent.join("\",\n\"").toStdString() << "\"";
        EXPECT_EQ(p.printed, c.printed) << "\"" << p.printed.join("\",\n\"").toStdString() << "\"";
        // Looks past the statement texts to what they did: both rows are now paid under this
        // receipt.
        EXPECT_EQ(p.server().count("select * from billing..tbCashAssessment where Status = 'P' "
                                   "and ReceiptNum = 'OR001201I'"), 2);
    }
}

TEST(ChargeSlipExists, AsksTheServerForTheSlip)
{
    // CS1001 is the one slip put on file, so CS1002 gets the server's answer for an unknown
    // number.
    PosterWorld p({"INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, Status) VALUES ('CS1001', '')"});
    testsupport::Recorder rec;
    EXPECT_TRUE(ChargeSlipExists("CS1001"));
    EXPECT_FALSE(ChargeSlipExists("CS1002"));
    // The quote in the number must be doubled in the statement, as the list below shows, or it
    // would end the text early.
    EXPECT_FALSE(ChargeSlipExists("CS'1"));
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_CheckCharge")),
              QStringList({"BILLING..spCash_CheckCharge 'CS1001'", "BILLING..spCash_CheckCharge 'CS1002'",
                           "BILLING..spCash_CheckCharge 'CS''1'"}));
    // A count of several, or none at all, as another server may answer.
    rec.answer(QRegularExpression("CS2"), {"RecCount"}, {{QVariant(3)}});
    // A null count means no slip, and a count of 3 still means yes, so the answer is not tied to
    // exactly one.
    rec.answer(QRegularExpression("CS3"), {"RecCount"}, {{QVariant()}});
    EXPECT_TRUE(ChargeSlipExists("CS2"));
    EXPECT_FALSE(ChargeSlipExists("CS3"));
}

// Each test fills the world's grids, then passes entry() to the receipt print and compares the
// complete statement.
class ReceiptPrint : public ::testing::Test
{
protected:
    PosterWorld p;
    // Returns a copy of the screen's entry with three fields fixed. Settings such as the payment
    // code have to be made on the screen before this is called, or the copy misses them.
    ReceiptEntry entry()
    {
        ReceiptEntry e = p.screen().Entry();
        e.idNum = "2600123";
        e.draweeBank = "N/A";
        e.checkNum = "CK-9";
        return e;
    }
};

// An item's amount counts whole, grouping and all, as the grid shows it.
TEST_F(ReceiptPrint, ACashCodeListsItemsAndSplitsFeesFromOtherCharges)
{
    // The MD item counts as a fee and the LB item as another charge: 500.00 and 1300.50, together
    // 1800.50.
    p.item({{ItemCol::DeptCode, "MD"}, {ItemCol::ItemCode, "DR015"}, {ItemCol::Description, "DR. O'HARA"},
            {ItemCol::GrossAmount, "500.00"}});
    // An item without a code is left out altogether. Its 99 is not in the total, which would
    // otherwise be 1899.50, and it takes up no slot.
    p.item({{ItemCol::DeptCode, "LB"}, {ItemCol::ItemCode, ""}, {ItemCol::GrossAmount, "99"}});
    // The comma must be read as grouping; reading that stopped there would count 1 instead of
    // 1300.50.
    p.item({{ItemCol::DeptCode, "LB"}, {ItemCol::ItemCode, "CBC01"}, {ItemCol::Description, "CBC"},
            {ItemCol::GrossAmount, "1,300.50"}});
    testsupport::Recorder rec;
    ReceiptPrintSQL(entry(), "OR001201I", "CASH");
    // All recorded texts are compared, so the print must send this one statement and no other. The
    // quote in the doctor's name is doubled.
    EXPECT_EQ(rec.texts(),
              QStringList({"spCash_ReceiptPrint 'C01','OR001201I','OR001201I','ACCOUNT RE: ADMISSION #2600123',"
                           "1800.50,'CASH',1300.50,500.00,'DR. O''HARA','CBC','','','','','','','','',500.00,1300.50,"
                           "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,'','','CK-9','MARIA SANTOS'"}));
    EXPECT_EQ(p.server().count("select * from billing..tbCashReceiptPrint where Total = 1800.5"), 1);
}

TEST_F(ReceiptPrint, AnotherCodeListsSlipLinesFromTheSecondSlot)
{
    // Set before entry() copies the screen; this code makes the slip lines the source instead of
    // the items.
    p.screen().entry.paymentCode = "LUMP SUM (COMPANY)";
    // The amount is rounded to two decimals: 1,250.456 becomes 1250.46, and with the 100 of the
    // third line the total is 1350.46.
    p.line(1, {{SlipCol::Code, "HB"}, {SlipCol::Description, "HOSPITAL BILL"}, {SlipCol::Amount, "1,250.456"}});
    // A line without a code is passed over, its 5 left out of the total. PAYMENT follows HOSPITAL
    // BILL directly, with no empty slot between them.
    p.line(2, {{SlipCol::Code, ""}, {SlipCol::Description, "NOTHING"}, {SlipCol::Amount, "5"}});
    p.line(3, {{SlipCol::Code, "PY"}, {SlipCol::Description, "PAYMENT"}, {SlipCol::Amount, "100"}});
    // This builds the text without sending it. The first description and the first amount stay
    // blank and 0.00, and the lines start in the second slot.
    EXPECT_EQ(BuildReceiptPrintSQL(entry(), "OR001201I", "X"),
              "spCash_ReceiptPrint 'C01','OR001201I','OR001201I','ACCOUNT RE: ADMISSION #2600123',1350.46,'X',"
              "100.00,1250.46,'','HOSPITAL BILL','PAYMENT','','','','','','','',0.00,1250.46,100.00,0.00,0.00,0.00,"
              "0.00,0.00,0.00,0.00,'','','CK-9','MARIA SANTOS'");
}

TEST_F(ReceiptPrint, MoreLinesThanSlotsAreRefusedAndNothingIsSent)
{
    // The statement has ten slots for descriptions and ten for amounts, so eleven coded items are
    // one too many.
    for (int i = 0; i < 11; ++i)
        p.item({{ItemCol::DeptCode, "LB"}, {ItemCol::ItemCode, QString("IT%1").arg(i)}, {ItemCol::GrossAmount, "1"}});
    testsupport::Recorder rec;
    EXPECT_THROW(ReceiptPrintSQL(entry(), "OR001201I", ""), std::length_error);
    // The refusal has to come before the sending, so that no receipt is printed with a line
    // missing.
    EXPECT_TRUE(rec.matching(QRegularExpression("spCash_ReceiptPrint")).isEmpty());
}

} // namespace
