// A cashier entering the lines of a temporary receipt on the demo hospital:
// the hospital bill and doctors' fees of the bill and lump-sum codes, typed
// lines by transaction and item code, and the removal of a slip's items.
#include "TemporarySlipFixture.h"

#include "controls/FlexGrid.h"

#include "support/Recorder.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

using namespace temporarytest;

namespace {

using TemporaryLines = TemporarySlipFixture;

} // namespace

TEST_F(TemporaryLines, TheSlipBoxOfTheBillAndLumpSumCodes)
{
    const struct
    {
        Code code;
        const char* company;  // the lump sum's company
        const char* typed;
        bool accepted;
        const char* transCode;  // "" when no bill line is made
    } cases[] = {
        {LumpSum, "C003", "HB0001", true, "PB"},
        {LumpSum, "C002", "HB", true, "CP"},
        // Anything else under a lump sum changes nothing and stands.
        {LumpSum, "C002", "XY", true, ""},
        {Outpatient, nullptr, "HB", true, "PY"},
        // Begins with "HB": the line is made, yet the text is refused.
        {Outpatient, nullptr, "HB12", false, "PY"},
        {Outpatient, nullptr, "XY", false, ""},
        {Inpatient, nullptr, "HB", true, "PY"},
        {Inpatient, nullptr, "CS000301", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(int(c.code)));
        screen.reset();
        ASSERT_NO_FATAL_FAILURE(openScreen());
        code(c.code);
        if (c.company) {
            ASSERT_TRUE(typeAndLeave("txtIDNum", c.company));
        }
        testsupport::Recorder rec;
        EXPECT_EQ(typeAndLeave("txtChargeSlip", c.typed), c.accepted);
        EXPECT_TRUE(rec.matching(QRegularExpression("Status")).isEmpty());
        if (*c.transCode) {
            EXPECT_EQ(slip(1, SlipCol::Code), c.transCode);
            EXPECT_EQ(slip(1, SlipCol::Reference), c.typed);
            EXPECT_EQ(slip(1, SlipCol::AccountCode), "2");
            EXPECT_EQ(particulars(), "HOSPITAL BILL ");
            EXPECT_FALSE(box("txtTransCode")->isEnabled());
            EXPECT_TRUE(box("txtGrossAmount")->isEnabled());
        } else {
            EXPECT_NE(particulars(), "HOSPITAL BILL ");
        }
    }
}

TEST_F(TemporaryLines, ADoctorsFeeOfThePatientWithTheTaxQuestion)
{
    for (ui::Answer withheld : {ui::Answer::Yes, ui::Answer::No}) {
        const bool yes = withheld == ui::Answer::Yes;
        SCOPED_TRACE(yes);
        code(yes ? Inpatient : Outpatient);
        box("txtIDNum")->setText("260002");
        ModalDriver driver;
        driver.on("frmAssess", pick("UB1002"));
        boxes.answerNext(withheld);
        testsupport::Recorder rec;
        EXPECT_TRUE(typeAndLeave("txtChargeSlip", "MD"));
        backFromList();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(rec.matching(QRegularExpression("^Billing\\.\\.spCash_SearchProfCharges")),
                  QStringList({"Billing..spCash_SearchProfCharges '260002','UB1002','MD','2', ''"}));
        EXPECT_EQ(boxes.last().text, "Tax already withheld??");
        EXPECT_EQ(boxes.last().title, "Verification");
        EXPECT_EQ(slip(1, SlipCol::Reference), "MDUB1002");
        EXPECT_EQ(slip(1, SlipCol::Code), "FP");
        EXPECT_EQ(slip(1, SlipCol::Amount), "5,000.00");
        EXPECT_EQ(slip(1, SlipCol::ItemID), "UB1002");
        EXPECT_EQ(slip(1, SlipCol::FeeWithTax), yes ? "Y" : "N");
        EXPECT_EQ(slip(1, SlipCol::FeeSecondFlag), "N");
        EXPECT_EQ(screen->FeeWithTax, yes);
        EXPECT_FALSE(box("txtTransCode")->isEnabled());
        EXPECT_FALSE(box("txtItemCode")->isEnabled());
        EXPECT_TRUE(focusIn("txtParticulars"));
        screen.reset();
        ASSERT_NO_FATAL_FAILURE(openScreen());
    }

    // A lump sum's company has no fees of its own: back to the slip box.
    code(LumpSum);
    ASSERT_TRUE(typeAndLeave("txtIDNum", "C003"));
    typeAndLeave("txtChargeSlip", "MD");
    EXPECT_EQ(boxes.last().text, "No professional fees found.");
    EXPECT_FALSE(box("txtTransCode")->isEnabled());
    EXPECT_TRUE(focusIn("txtChargeSlip"));
}

TEST_F(TemporaryLines, TypedLinesByTransactionAndItemCode)
{
    code(Cash);
    // A manual slip opens the line for typing.
    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "MS1"));

    // An exam: its rate becomes the amount.
    ASSERT_TRUE(typeAndLeave("txtTransCode", "XR"));
    EXPECT_EQ(slip(1, SlipCol::Code), "XR");
    ASSERT_TRUE(typeAndLeave("txtItemCode", "XR001"));
    EXPECT_EQ(slip(1, SlipCol::ItemID), "XR001");
    EXPECT_EQ(box("txtGrossAmount")->text(), "450");

    // A doctor's line never takes the exam's rate.
    ASSERT_TRUE(typeAndLeave("txtTransCode", "PF"));
    box("txtGrossAmount")->clear();
    ASSERT_TRUE(typeAndLeave("txtItemCode", "D001"));
    EXPECT_EQ(particulars(), "DR. REYES, JOSE");
    EXPECT_EQ(box("txtGrossAmount")->text(), "");
    EXPECT_EQ(slip(1, SlipCol::FeeWithTax), "N");
    EXPECT_EQ(slip(1, SlipCol::FeeSecondFlag), "N");

    // "BN " with a bank-note account code outside "DI".
    box("txtAccountCode")->setText("5");
    ASSERT_TRUE(typeAndLeave("txtTransCode", "XR"));
    EXPECT_EQ(particulars(), "BN ");

    // Not found: "Invalid Code", the focus kept, the typed code on the line.
    const size_t before = shownCount();
    EXPECT_FALSE(typeAndLeave("txtItemCode", "NOSUCH"));
    EXPECT_EQ(shownSince(before), QStringList({"Invalid Code"}));
    EXPECT_EQ(slip(1, SlipCol::ItemID), "NOSUCH");
}

TEST_F(TemporaryLines, ACreditLineUnderCashTransIsNegated)
{
    code(Cash);
    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "MS1"));
    box("txtGrossAmount")->setText("250");
    // The demo's credit revenue.
    ASSERT_TRUE(typeAndLeave("txtTransCode", "AP"));
    EXPECT_EQ(slip(1, SlipCol::DrCr), "C");
    EXPECT_EQ(slip(1, SlipCol::Amount), "-250");
    EXPECT_EQ(box("txtTotalAmount")->text(), "-250.00");
}

TEST_F(TemporaryLines, RemovingAnItemOverTheGridsStates)
{
    code(Cash);
    const struct
    {
        const char* name;
        std::vector<std::vector<QString>> items;  // reference, gross, discount
        std::vector<QString> lines;               // line references, amount 1000 and discount 100 each
        int selected;                             // item row removed
        int itemRowsAfter;
        const char* amount;  // line 1's amount afterwards
        const char* discount;
        const char* total;
    } cases[] = {
        {"the only item", {{"S1", "250", "25"}}, {"S1"}, 1, 2, "750", "75", "675.00"},
        {"one of two", {{"S1", "250", "25"}, {"S1", "750.5", "0"}}, {"S1"}, 2, 2, "249.5", "100", "149.50"},
        {"a slip no line carries", {{"S9", "250", "25"}, {"S1", "750", "0"}}, {"S1"}, 1, 2, "1000", "100", "900.00"},
        {"an empty grid", {}, {"S1"}, 1, 2, "1000", "100", "900.00"},
        {"another line's item", {{"S1", "100", "0"}, {"S2", "300", "30"}}, {"S1", "S2"}, 2, 2, "1000", "100",
         "1,530.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextGrid& slips = screen->Slips();
        slips.SetRows(int(c.lines.size()) + 1);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const int line = int(i) + 1;
            slips.SetTextMatrix(line, SlipCol::Reference, c.lines[i]);
            slips.SetTextMatrix(line, SlipCol::Amount, "1000");
            slips.SetTextMatrix(line, SlipCol::DiscAmount, "100");
            screen->ComputeLineTotals(line);
        }
        TextGrid& items = screen->Items();
        items.SetRows(std::max<int>(2, int(c.items.size()) + 1));
        for (int col = 0; col < items.Cols(); ++col) items.SetTextMatrix(1, col, QString());
        for (size_t i = 0; i < c.items.size(); ++i) {
            const int row = int(i) + 1;
            items.SetTextMatrix(row, ItemCol::DeptCode, "LB");
            items.SetTextMatrix(row, ItemCol::SlipRef, c.items[i][0]);
            items.SetTextMatrix(row, ItemCol::GrossAmount, c.items[i][1]);
            items.SetTextMatrix(row, ItemCol::Discount, c.items[i][2]);
        }
        auto* grid = field<FlexGrid>("grdPentry");
        field<QTabWidget>("SSTab1")->setCurrentIndex(1);
        settle();
        grid->setCurrentIndex(grid->model()->index(c.selected - 1, 1));
        field<QPushButton>("cmdRemoveDetail")->click();
        settle();
        EXPECT_EQ(items.Rows(), c.itemRowsAfter);
        EXPECT_EQ(slip(1, SlipCol::Amount), c.amount);
        EXPECT_EQ(slip(1, SlipCol::DiscAmount), c.discount);
        EXPECT_EQ(box("txtTotalAmount")->text(), c.total);
        EXPECT_EQ(field<QTabWidget>("SSTab1")->currentIndex(), 0);
        // The heading row is never worked out as a line.
        EXPECT_EQ(slips.TextMatrix(0, SlipCol::Net), "Net");
    }
}
