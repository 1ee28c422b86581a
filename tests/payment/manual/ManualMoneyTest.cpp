// The money of a manual receipt on the real screen: line discounts, the
// withholding tax, the nets and the total of charges, the modes of payment
// and the applied temporary receipts, with the lines placed in the screen's
// grids as a loaded slip or a typed line leaves them.  The percent box and a
// class that cannot be read, alike on the temporary receipt screen, are in
// LineMoneyTest.
#include "payment/entry/CellValues.h"
#include "ManualMoney.h"

#include "payment/SlipLoader.h"

#include "support/Recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace payment;
using namespace payment::manual;

namespace {

using Item = paymenttest::SlipItem;
using manualtest::ManualMoney;

TEST_F(ManualMoney, SlipDiscountsGiveDoctorsItemsNothingForAnyClient)
{
    const std::vector<Item> items{
        {"MD", "D001", "400", "80"},
        {"LB", "LB01", "600", "120.005", "", "Y"},  // a procedure
        {"PH", "PH0102", "210", "42", "PH1"},        // a stock item
        {"LB", "NONE", "90", "18"},
    };
    const struct
    {
        const char* client;
        const char* slip;   // the slip box
        const char* entry;  // the class chosen
        const char* percent;
        QStringList discounts;
        const char* total;
    } cases[] = {
        // The senior code takes each item's own candidate.
        {"FOLQ", "CS000301", "SM-SENIOR CITIZEN (ITEMIZED)", "10", {"0.00", "120.00", "42.00", "18.00"}, "180.00"},
        // Any other code takes the percent; doctors' items none, FOLQ included.
        {"FOLQ", "CS000301", "C2-MSS CLASS C2", "10", {"0.00", "60.00", "21.00", "9.00"}, "90.00"},
        // A pharmacy slip takes the stored discounts, 0.00 where none is stored.
        {"ZEL", "PH000401", "C2-MSS CLASS C2", "10", {"0.00", "0.00", "42.00", "0.00"}, "42.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        session::Working().ClientName = c.client;
        ASSERT_NO_FATAL_FAILURE(open());
        slipLine("AS1", items);
        box("txtChargeSlip")->setText(c.slip);
        screen->Slips().SetTextMatrix(1, SlipCol::Reference, "AS1");
        payment::SetTyped(screen->Slips(), 1, SlipCol::Amount, "1300");
        chooseClass(c.entry);
        type("txtPercent", c.percent);
        EXPECT_EQ(itemDiscounts(), c.discounts);
        EXPECT_EQ(cell(SlipCol::DiscAmount), c.total);
        EXPECT_EQ(cell(SlipCol::DiscCode), QString(c.entry).left(2));
        EXPECT_EQ(cell(SlipCol::MSS), c.entry);
        screen.reset();
    }

    // The classification rates: a procedure at its rate, every other item at
    // the supply rate, doctors' items none.
    ASSERT_NO_FATAL_FAILURE(open());
    slipLine("AS1", items);
    testsupport::Recorder rec;
    chooseClass("C1-MSS CLASS C1");
    EXPECT_EQ(itemDiscounts(), QStringList({"0.00", "150.00", "21.00", "9.00"}));
    EXPECT_EQ(box("txtTotalDiscount")->text(), "180.00");
    EXPECT_EQ(rec.matching(QRegularExpression("tbMSSClassification")),
              QStringList({"SELECT * FROM billing..tbMSSClassification where Type = 'C1-MSS CLASS C1'"}));

    // A class chosen by its text, case and all.
    screen->Money().SelectDiscountClass("c2-mss class c2");
    EXPECT_EQ(field<QComboBox>("cboClass")->currentText(), "C1-MSS CLASS C1");
    screen->Money().SelectDiscountClass("C2-MSS CLASS C2");
    EXPECT_EQ(box("txtTotalDiscount")->text(), "375.00");
}

TEST_F(ManualMoney, AmountDiscountAndTaxBoxesRefuseBadEntries)
{
    session::Working().UVAKEdition = false;
    ASSERT_NO_FATAL_FAILURE(open());
    typedLine("1000");
    const struct
    {
        int code;  // the payment-code entry
        const char* name;
        const char* typed;
        const char* message;
        ui::Icon icon;
        const char* corrected;  // what the cashier then types, accepted
    } refused[] = {
        {0, "txtGrossAmount", "abc", "Amount entered is not a valid number.", ui::Icon::Exclamation, "1000"},
        {0, "txtGrossAmount", "0", "Amount must not be equal or less than zero.", ui::Icon::None, "1000"},
        {4, "txtGrossAmount", "abc", "Invalid entry for Total Payment.", ui::Icon::Exclamation, "1000"},
        {4, "txtGrossAmount", "-1", "Total Payment must not be Zero or less than Zero.", ui::Icon::Exclamation, "1000"},
        {0, "txtTotalDiscount", "1O", "Invalid entry for discount. Please check your entry.", ui::Icon::Exclamation, ""},
        {7, "txtWTax", "abc", "Invalid entry for withholding tax.", ui::Icon::Exclamation, ""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.name) + " " + r.typed);
        pickCode(r.code);
        typedLine("1000");
        const size_t before = boxes.shown().size();
        type(r.name, r.typed);
        expectRefused(r.name, r.message, r.icon, before);
        type(r.name, r.corrected);
        EXPECT_EQ(boxes.shown().size(), before + 1);
    }

    // A company payment: a tax up to the amount less the discount.
    pickCode(7);
    typedLine("1000");
    box("txtGrossAmount")->setText("1000");
    box("txtTotalDiscount")->setText("100");
    payment::SetTyped(screen->Slips(), 1, SlipCol::DiscAmount, "100");
    size_t before = boxes.shown().size();
    type("txtWTax", "900");
    EXPECT_EQ(boxes.shown().size(), before);
    EXPECT_EQ(box("txtTotalAmount")->text(), "0.00");
    type("txtWTax", "900.01");
    expectRefused("txtWTax", "Withholding tax must not be greater than Gross Amount!", ui::Icon::Critical, before);

    // For doctors' fees the box holds a rate.
    type("txtWTax", "");
    box("txtChargeSlip")->setText(" MD0001");
    before = boxes.shown().size();
    type("txtWTax", "100.01");
    expectRefused("txtWTax", "Withholding tax must not be greater than 100!", ui::Icon::Critical, before);
}

TEST_F(ManualMoney, AmountsOfLinesAndTheirCreditAndWholePaymentCodes)
{
    session::Working().UVAKEdition = false;
    ASSERT_NO_FATAL_FAILURE(open());
    typedLine("");
    screen->Slips().SetTextMatrix(1, SlipCol::DrCr, "C");
    const struct
    {
        int code;
        const char* amount;  // column 5 after the box takes 150
    } credit[] = {{0, "-150"}, {1, "150"}};  // only CA negates a credit line
    for (const auto& c : credit) {
        pickCode(c.code);
        box("txtGrossAmount")->clear();
        type("txtGrossAmount", "150");
        EXPECT_EQ(cell(SlipCol::Amount), c.amount);
        EXPECT_EQ(box("txtTotalAmount")->text(), c.code == 0 ? "-150.00" : "150.00");
    }

    // A partial payment's amount is the whole payment: the total is set
    // straight, the line takes it; the change stays what the tender and the
    // cash amount give.
    pickCode(4);
    type("txtCashAmount", "100");
    type("txtCashTendered", "105");
    ASSERT_EQ(box("txtChange")->text(), "5.00");
    type("txtGrossAmount", "2500");
    EXPECT_EQ(box("txtTotalAmount")->text(), "2,500.00");
    EXPECT_EQ(box("txtNetAmount")->text(), "2,500.00");
    EXPECT_EQ(box("txtChange")->text(), "5.00");
    EXPECT_EQ(cell(SlipCol::Amount), "2,500.00");
    EXPECT_EQ(cell(SlipCol::Net), "2,500.00");
}

TEST_F(ManualMoney, ModesOfPaymentProposeTheCashAndTakeAShortTender)
{
    ASSERT_NO_FATAL_FAILURE(open());
    typedLine("1500");
    EXPECT_EQ(box("txtTotalAmount")->text(), "1,500.00");

    type("txtCheckAmount", "1000");
    EXPECT_EQ(box("txtCheckAmount")->text(), "1,000.00");
    EXPECT_EQ(box("txtTotalPayment")->text(), "1,000.00");
    box("txtCashAmount")->setFocus();
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "500.00");

    const struct
    {
        const char* name;
        const char* typed;
        const char* message;
        const char* corrected;  // what the cashier then types, accepted
    } refused[] = {
        {"txtCardAmount", "-5", "Total Payment must not be Zero or less than Zero.", ""},
        {"txtCardAmount", "abc", "Invalid entry for Total Payment.", ""},
        {"txtCheckAmount", "0", "Total Payment must not be Zero or less than Zero.", "1000"},
        {"txtCashAmount", "abc", "Invalid entry for Cash Amount.", ""},
        {"txtCashTendered", "abc", "Invalid entry for Cash Tendered.", ""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.name) + " " + r.typed);
        const size_t before = boxes.shown().size();
        type(r.name, r.typed);
        expectRefused(r.name, r.message, ui::Icon::Exclamation, before);
        type(r.name, r.corrected);
        EXPECT_EQ(boxes.shown().size(), before + 1);
        if (r.name == QString("txtCardAmount")) {
            EXPECT_TRUE(focusIn("txtCashAmount"));
        }
    }

    // An accepted card amount moves on to the cash.
    box("txtCardAmount")->setFocus();
    settle();
    box("txtCardAmount")->setText("100");
    field<QPlainTextEdit>("txtParticulars")->setFocus();
    settle();
    EXPECT_TRUE(focusIn("txtCashAmount"));
    EXPECT_EQ(box("txtCashAmount")->text(), "400.00");
    EXPECT_EQ(box("txtTotalPayment")->text(), "1,100.00");
    field<QPlainTextEdit>("txtParticulars")->setFocus();
    settle();
    EXPECT_EQ(box("txtTotalPayment")->text(), "1,500.00");

    // Nothing tendered against a cash amount.
    size_t before = boxes.shown().size();
    type("txtCashTendered", "0");
    expectRefused("txtCashTendered", "Cash Tendered must not be Zero or less than Zero.", ui::Icon::Exclamation,
                  before);

    // Less than the cash amount: a negative change, no message.
    before = boxes.shown().size();
    type("txtCashTendered", "300");
    EXPECT_EQ(boxes.shown().size(), before);
    EXPECT_EQ(box("txtCashTendered")->text(), "300.00");
    EXPECT_EQ(box("txtChange")->text(), "-100.00");
}

TEST_F(ManualMoney, TemporaryReceiptsAreAppliedOnceAndReachTheCash)
{
    ASSERT_NO_FATAL_FAILURE(open());
    QLineEdit* search = box("txtSearch");
    auto typeTR = [&](const QString& number) {
        search->setFocus();
        search->setText(number);
        QTest::keyClick(search, Qt::Key_Return);
        settle();
    };
    typeTR("0000901I");
    typeTR("PR0000902I");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 2);
    EXPECT_EQ(box("txtTRAmount")->text(), "500.5");
    EXPECT_EQ(box("txtCashTendered")->text(), "500.5");

    typeTR("PR0000901I");
    EXPECT_EQ(boxes.last().text, "PR # already added");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 2);
    EXPECT_EQ(box("txtTRAmount")->text(), "500.5");
    EXPECT_EQ(search->text(), "");

    const struct { const char* typed; const char* text; ui::Icon icon; QString title; } refused[] = {
        {"0000999I", "Receipt PR0000999I is not on file.", ui::Icon::Information, ui::ProgramTitle()},
        {"0000291I", "PR0000291I is already cancelled.", ui::Icon::Exclamation, "Manual OR Data Entry"},
        {"PR0000292I", "PR0000292I is already posted.", ui::Icon::Exclamation, "Manual OR Data Entry"},
    };
    for (const auto& r : refused) {
        typeTR(r.typed);
        EXPECT_EQ(boxes.last().text, r.text);
        EXPECT_EQ(boxes.last().icon, r.icon);
        EXPECT_EQ(boxes.last().title, r.title);
        EXPECT_TRUE(focusIn("txtSearch"));
        EXPECT_EQ(screen->AppliedReceipts().Rows(), 2);
    }

    // Passing the empty box puts the applied total into the cash amount.
    search->clear();
    QTest::keyClick(search, Qt::Key_Return);
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "500.5");
    EXPECT_TRUE(focusIn("txtCashAmount"));
}

TEST(ManualSlips, SeniorDiscountOfAnItem)
{
    const struct
    {
        double amount;
        bool stock, zel;
        double rate;
        const char* senior;
    } cases[] = {
        {2500.00, false, false, 0, "500.00"},
        {2500.01, false, false, 0, "0.00"},
        {2500.01, true, false, 0, "500.002"},
        {3000.00, false, true, 0.05, "150.00"},  // the ZEL rate, whatever the amount
    };
    for (const auto& c : cases) {
        const ItemFigures f = ComputeItemFigures(QVariant(), c.amount, c.stock, c.zel, c.rate);
        EXPECT_EQ(f.SeniorDiscount, *db::Currency::parse(QString::fromLatin1(c.senior))) << c.amount;
        EXPECT_EQ(f.Quantity, 1);
        EXPECT_EQ(f.UnitCost, c.amount);
    }
}

TEST_F(ManualMoney, SlipsLoadTheirItemsAndEachLoadStartsAfresh)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const TextGrid& items = screen->Items();
    auto column = [&](int col) {
        QStringList cells;
        for (int r = 1; r < items.Rows(); ++r) cells << items.TextMatrix(r, col);
        return cells;
    };

    ASSERT_TRUE(screen->SlipEntry().LoadAssessment("as000201"));
    const LoadedSlip& slip = screen->LoadedValues();
    EXPECT_EQ(slip.SlipRef, "AS000201");
    EXPECT_EQ(slip.SlipAmount, db::Currency::fromInt(280));
    EXPECT_EQ(slip.SlipFromCharge, "");
    EXPECT_EQ(slip.SlipDiscountName, "SC-SENIOR CITIZEN DISCOUNT");
    EXPECT_EQ(slip.SlipDiscountType, 20);
    EXPECT_EQ(column(ItemCol::SeniorDiscount), QStringList({"36.00", "20.00"}));
    EXPECT_EQ(column(ItemCol::SlipRef), QStringList({"AS000201", "AS000201"}));
    // No checker or card comes with the items, no manual amounts with the slip.
    for (int col = ItemCol::Checker; col <= 30; ++col) EXPECT_EQ(column(col), QStringList({"", ""})) << col;
    EXPECT_EQ(slip.SlipCardNum, "");
    EXPECT_EQ(slip.SlipManuGross, db::Currency());

    // A charge slip on the same line replaces the assessment's items and
    // keeps none of its discount class.
    screen->Slips().SetTextMatrix(1, SlipCol::Mark, "*");
    screen->Slips().SetTextMatrix(1, SlipCol::Reference, "AS000201");
    ASSERT_EQ(screen->SlipEntry().LoadChargeSlip("cs000301"), SlipLoad::Loaded);
    EXPECT_EQ(slip.SlipRef, "CS000301");
    EXPECT_EQ(slip.SlipFromCharge, "Y");
    EXPECT_EQ(slip.SlipAmount, db::Currency::fromInt(370));
    EXPECT_EQ(slip.SlipDiscountName, "");
    EXPECT_EQ(slip.SlipPharmaDiscount, 0);
    EXPECT_EQ(column(ItemCol::SlipRef), QStringList({"CS000301", "CS000301"}));
    EXPECT_EQ(column(ItemCol::SeniorDiscount), QStringList({"50.00", "24.00"}));
    EXPECT_TRUE(boxes.shown().empty());

    // Refused charge slips: their message, nothing loaded, the values cleared.
    const struct { const char* slip; const char* text; ui::Icon icon; } refused[] = {
        {"CS000302", "This slip was revoked by the cost center. Please instruct the patient to secure a new slip.",
         ui::Icon::Exclamation},
        {"CS000303", "This slip is already expired. Please instruct the patient to secure a new slip.",
         ui::Icon::Exclamation},
        {"CS000304", "This charge slip is already marked as paid. Please type another slip.", ui::Icon::Information},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(screen->SlipEntry().LoadChargeSlip(r.slip), SlipLoad::Refused);
        EXPECT_EQ(boxes.last().text, r.text);
        EXPECT_EQ(boxes.last().icon, r.icon);
        EXPECT_EQ(slip.SlipRef, "");
        EXPECT_EQ(slip.SlipAmount, db::Currency());
    }
    EXPECT_FALSE(screen->SlipEntry().LoadAssessment("AS999999"));

    // Removing a slip's items leaves the grid's last row in place, empty.
    screen->RemoveSlipItems("CS000301");
    EXPECT_EQ(column(ItemCol::SlipRef), QStringList({""}));

    // A slip text with an apostrophe reads safely; a failing read is
    // reported and the screen goes on.
    const size_t before = boxes.shown().size();
    EXPECT_FALSE(screen->SlipEntry().LoadAssessment("AS'1"));
    EXPECT_EQ(boxes.shown().size(), before);
    server.exec("DROP TABLE billing..tbCashChargeSlipDetail");
    EXPECT_EQ(screen->SlipEntry().LoadChargeSlip("CS000301"), SlipLoad::Refused);  // reported, not offered by hand
    ASSERT_EQ(boxes.shown().size(), before + 1);
    EXPECT_TRUE(boxes.last().text.startsWith("The server could not answer:\n"));
}

TEST_F(ManualMoney, ZelAssessmentsTakeTheRateAndPackagesTheirItemsSum)
{
    for (const char* row : {
             "('PK1', 'SANTOS, ANA', 'LB', 'LB001', 1, 300, 'PKG', 1000, 0.1)",
             "('PK1', 'SANTOS, ANA', 'LB', 'LB002', 1, 3000, 'PKG', 1200, 0.3)",
         })
        server.exec(QString("INSERT INTO billing..tbCashAssessment (RefNum, PayorName, RevenueID, ItemID, Quantity, "
                            "Amount, PackageCode, PackageAmount, SeniorRate) VALUES ")
                    + row);
    session::Working().ClientName = "ZEL";
    ASSERT_NO_FATAL_FAILURE(open());
    const TextGrid& items = screen->Items();

    testsupport::Recorder rec;
    ASSERT_TRUE(screen->SlipEntry().LoadAssessment("PK1"));
    EXPECT_EQ(rec.texts().first(), "BILLING..spCash_LoadAssessment_ZEL 'PK1'");
    EXPECT_EQ(screen->LoadedValues().SlipAmount, db::Currency::fromInt(3300));  // the items' sum
    // The first row's rate on every item, above 2500.00 too.
    EXPECT_EQ(items.TextMatrix(1, ItemCol::SeniorDiscount), "30.00");
    EXPECT_EQ(items.TextMatrix(2, ItemCol::SeniorDiscount), "300.00");

    // A charge slip keeps the 20% rule.
    screen->Slips().SetTextMatrix(1, SlipCol::Mark, "*");
    screen->Slips().SetTextMatrix(1, SlipCol::Reference, "PK1");
    ASSERT_EQ(screen->SlipEntry().LoadChargeSlip("CS000301"), SlipLoad::Loaded);
    EXPECT_EQ(items.TextMatrix(1, ItemCol::SeniorDiscount), "50.00");
    EXPECT_EQ(items.TextMatrix(2, ItemCol::SeniorDiscount), "24.00");
}

} // namespace
