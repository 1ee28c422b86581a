// The money of a temporary receipt on the real screen: line amounts, the
// percent, class and typed discounts, the nets and the total of charges, and
// the modes of payment, with the lines placed in the screen's grids as a
// loaded slip or a typed line leaves them.  The percent box and a class
// that cannot be read, alike on the manual OR screen, are in LineMoneyTest.
#include "payment/entry/CellValues.h"
#include "TemporaryMoney.h"

#include "support/Recorder.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace payment;
using namespace payment::temporary;

namespace {

using temporarytest::Item;
using temporarytest::TemporaryMoney;

TEST_F(TemporaryMoney, SlipDiscountsByClientCodeAndCentavo)
{
    const struct
    {
        const char* name;
        const char* client;
        const char* entry;  // the class: "" none, "SM..." the senior rule
        const char* amount;
        std::vector<Item> items;
        const char* percent;
        QStringList discounts;
        const char* line;
    } cases[] = {
        {"doctors' items none", "ZEL", "", "800", {{"LB", "300"}, {"MD", "500"}}, "10", {"30.00", "0.00"}, "30.00"},
        {"FOLQ discounts them", "FOLQ", "", "800", {{"LB", "300"}, {"MD", "500"}}, "10", {"30.00", "50.00"}, "80.00"},
        // The senior rule takes each item's own, the percent nothing.
        {"senior", "ZEL", "SM-SENIOR (ITEMIZED)", "700", {{"LB", "300", "60"}, {"PH", "300", "0"}, {"MD", "100", "100"}},
         "25", {"60.00", "0.00", "0.00"}, "60.00"},
        // Each item to the centavo, a half to the even one, then summed.
        {"half centavos", "ZEL", "", "0.60", {{"LB", "0.25"}, {"LB", "0.35"}}, "50", {"0.12", "0.18"}, "0.30"},
        // A pharmacy slip's stored discounts play no part here.
        {"no pharmacy rule", "ZEL", "", "200", {{"PH", "200", "", "PH1"}}, "10", {"20.00"}, "20.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session::Working().ClientName = c.client;
        ASSERT_NO_FATAL_FAILURE(openWithCode(0));
        loadedLine(c.amount, c.items);
        box("txtChargeSlip")->setText(QString(c.name) == "no pharmacy rule" ? "PH000401" : "AS1");
        screen->Slips().SetTextMatrix(1, SlipCol::Reference, "AS1");
        if (*c.entry) chooseClass(c.entry);
        type("txtPercent", c.percent);
        EXPECT_EQ(itemDiscounts(), c.discounts);
        EXPECT_EQ(cell(SlipCol::DiscAmount), c.line);
        EXPECT_EQ(box("txtTotalDiscount")->text(), c.line);
        screen.reset();
    }
}

TEST_F(TemporaryMoney, TypedLinesAtHalfCentavosRoundToTheEvenCentavo)
{
    ASSERT_NO_FATAL_FAILURE(openWithCode(0));
    for (const auto& [amount, discount] : {std::pair{"0.25", "0.12"}, std::pair{"0.35", "0.18"}}) {
        SCOPED_TRACE(amount);
        typedLine(amount);
        type("txtPercent", "50");
        EXPECT_EQ(cell(SlipCol::DiscAmount), discount);
    }
}

TEST_F(TemporaryMoney, ClassDiscountsReadTheirRatesSafely)
{
    ASSERT_NO_FATAL_FAILURE(openWithCode(0));
    // A loaded slip: doctors' items nothing, a procedure without stock at
    // the procedure rate, every other item at the supply rate.
    // (A stock item flagged as a procedure is still a supply.)
    const std::vector<Item> items{{"MD", "500"}, {"PH", "200", "", "PH1", "Y"}, {"LB", "300", "", "", "Y"}};
    loadedLine("1000", items);
    chooseClass("C2-MSS CLASS C2");
    EXPECT_EQ(itemDiscounts(), QStringList({"0.00", "20.00", "75.00"}));
    EXPECT_EQ(cell(SlipCol::DiscAmount), "95.00");
    EXPECT_EQ(cell(SlipCol::DiscCode), "C2");
    EXPECT_EQ(cell(SlipCol::MSS), "C2-MSS CLASS C2");
    EXPECT_EQ(box("txtTotalDiscount")->text(), "95.00");
    EXPECT_EQ(box("txtTotalAmount")->text(), "905.00");

    // A class without rates gives nothing.
    chooseClass("NR-NO RATES");
    EXPECT_EQ(itemDiscounts(), QStringList({"0.00", "0.00", "0.00"}));
    EXPECT_EQ(box("txtTotalAmount")->text(), "1,000.00");

    // A class whose name holds an apostrophe reads its own row, the entry
    // made safe in the statement.
    testsupport::Recorder rec;
    chooseClass("MO-MOTHER'S CLASS");
    EXPECT_EQ(rec.matching(QRegularExpression("tbMSSClassification")),
              QStringList({"SELECT * FROM billing..tbMSSClassification where Type = 'MO-MOTHER''S CLASS'"}));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(itemDiscounts(), QStringList({"0.00", "100.00", "150.00"}));

    // A typed line takes its whole percent under any class; no item changes.
    screen.reset();
    ASSERT_NO_FATAL_FAILURE(openWithCode(0));
    loadedLine("0", items);
    screen->Slips().SetTextMatrix(1, SlipCol::Mark, "");
    payment::SetTyped(screen->Slips(), 1, SlipCol::Amount, "1000");
    payment::SetTyped(screen->Slips(), 1, SlipCol::DiscPercent, "10");
    chooseClass("C2-MSS CLASS C2");
    EXPECT_EQ(cell(SlipCol::DiscAmount), "100.00");
    EXPECT_EQ(itemDiscounts(), QStringList({"", "", ""}));
}

TEST_F(TemporaryMoney, ClassListSelectionAndEnter)
{
    ASSERT_NO_FATAL_FAILURE(openWithCode(0));
    typedLine("1000");
    auto* list = field<QComboBox>("cboClass");

    // An entry no class matches leaves the list as it was.
    screen->Money().SelectDiscountClass("C2-MSS CLASS C2");
    screen->Money().SelectDiscountClass("XX-NOTHING");
    EXPECT_EQ(list->currentText(), "C2-MSS CLASS C2");

    // Enter on a class opens the percent box, on the empty entry closes it;
    // the discount box is left as the payment code set it.
    for (const auto& [entry, open] : {std::pair{"", false}, std::pair{"C2-MSS CLASS C2", true}}) {
        SCOPED_TRACE(entry);
        list->setCurrentIndex(list->findText(entry));
        list->setFocus();
        settle();
        QTest::keyClick(list, Qt::Key_Return);
        settle();
        EXPECT_EQ(box("txtPercent")->isEnabled(), open);
        EXPECT_TRUE(box("txtTotalDiscount")->isEnabled());
    }
}

TEST_F(TemporaryMoney, TypedDiscountAmounts)
{
    ASSERT_NO_FATAL_FAILURE(openWithCode(0));
    typedLine("1000");
    const struct
    {
        const char* typed;
        const char* message;
        const char* discount;  // column 8
        const char* total;
    } cases[] = {
        {"", nullptr, "0.00", "1,000.00"},
        // Never more than the line: the receipt would be negative.
        {"1500", "Discount must not be greater than 1,000.00, the amount it discounts.", "0.00", "1,000.00"},
        {"abc", "Invalid entry for discount. Please check your entry.", "0.00", "1,000.00"},
        {"1000", nullptr, "1,000.00", "0.00"},
        {"25", nullptr, "25.00", "975.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = boxes.shown().size();
        type("txtTotalDiscount", c.typed);
        expectOutcome("txtTotalDiscount", c.message, ui::Icon::Exclamation, before);
        EXPECT_EQ(cell(SlipCol::DiscAmount), c.discount);
        EXPECT_EQ(box("txtTotalAmount")->text(), c.total);
    }

    // A line without a reference is no line: not in the total, and its
    // discount box takes anything without a word.
    screen->Slips().SetTextMatrix(1, SlipCol::Reference, "");
    screen->Money().ComputeLineTotals(1);
    EXPECT_EQ(box("txtTotalAmount")->text(), "0.00");
    const size_t before = boxes.shown().size();
    type("txtTotalDiscount", "abc");
    EXPECT_EQ(boxes.shown().size(), before);
    EXPECT_EQ(box("txtTotalAmount")->text(), "0.00");
}

TEST_F(TemporaryMoney, ItemAmountByPaymentCode)
{
    const struct
    {
        int entry;
        const char* isCredit;  // column 11
        const char* typed;
        const char* message;
        ui::Icon icon;
        const char* amount;  // column 5
        const char* net;     // column 4
        const char* total;
    } cases[] = {
        {0, "D", "150.5", nullptr, ui::Icon::None, "150.5", "150.50", "150.50"},
        // A credit line stands negated and lowers the total.
        {0, "C", "250", nullptr, ui::Icon::None, "-250", "-250.00", "-250.00"},
        {0, "C", "0", "Amount must not be equal or less than zero.", ui::Icon::None, " 0", "", ""},
        {0, "C", "-250", "Amount must not be equal or less than zero.", ui::Icon::None, " 250", "", ""},
        {0, "D", "12a", "Amount entered is not a valid number.", ui::Icon::Exclamation, "12a", "", ""},
        // Only CASH TRANS negates a credit line.
        {2, "C", "400", nullptr, ui::Icon::None, "400", "400.00", "400.00"},
        {3, "D", "0", "Amount must not be equal or less than zero.", ui::Icon::None, "0", "", ""},
        // The lump sum: the one amount is the total, the line keeps the text.
        {4, "D", "5000", nullptr, ui::Icon::None, "5000", "5,000.00", "5,000.00"},
        {4, "D", "abc", "Invalid entry for Total Payment.", ui::Icon::Exclamation, "abc", "", ""},
        {4, "D", "-1", "Total Payment must not be Zero or less than Zero.", ui::Icon::Exclamation, "-1", "", ""},
        // A deposit: the line holds the amount as the total shows it.
        {1, "D", "300", nullptr, ui::Icon::None, "300.00", "300.00", "300.00"},
        {1, "D", "0", "Total Payment must not be Zero or less than Zero.", ui::Icon::Exclamation, "0", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " " + c.isCredit + " " + c.typed);
        ASSERT_NO_FATAL_FAILURE(openWithCode(c.entry));
        screen->Slips().SetTextMatrix(1, SlipCol::Reference, "T1");
        screen->Slips().SetTextMatrix(1, SlipCol::DrCr, c.isCredit);
        const size_t before = boxes.shown().size();
        type("txtGrossAmount", c.typed);
        expectOutcome("txtGrossAmount", c.message, c.icon, before);
        EXPECT_EQ(cell(SlipCol::Amount), c.amount);
        if (!c.message) {
            EXPECT_EQ(cell(SlipCol::Net), c.net);
            EXPECT_EQ(box("txtNetAmount")->text(), c.net);
            EXPECT_EQ(box("txtTotalAmount")->text(), c.total);
        }
        screen.reset();
    }
}

TEST_F(TemporaryMoney, TotalAmountTypedUnderDeposit)
{
    ASSERT_NO_FATAL_FAILURE(openWithCode(1));
    screen->Slips().SetTextMatrix(1, SlipCol::Reference, "PY");
    // As the deposit's admission look-up leaves it: open for typing.
    box("txtTotalAmount")->setReadOnly(false);
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {
        {"abc", "Invalid entry for Total Payment."},
        {"0", "Total Payment must not be Zero or less than Zero."},
        {"1234.5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = boxes.shown().size();
        type("txtTotalAmount", c.typed);
        expectOutcome("txtTotalAmount", c.message, ui::Icon::Exclamation, before);
    }
    EXPECT_EQ(box("txtTotalAmount")->text(), "1,234.50");
    EXPECT_EQ(cell(SlipCol::Amount), "1,234.50");
    EXPECT_EQ(cell(SlipCol::Net), "1,234.50");
}

TEST_F(TemporaryMoney, ModesOfPaymentMessagesAndTheTotalPayment)
{
    ASSERT_NO_FATAL_FAILURE(openWithCode(0));
    const struct
    {
        const char* name;
        const char* typed;
        const char* message;  // refused: the message (warning icon)
        const char* shown;    // the box once accepted
    } cases[] = {
        {"txtCardAmount", "0", "Total Payment must not be Zero or less than Zero.", nullptr},
        {"txtCardAmount", "12a", "Invalid entry for Total Payment.", nullptr},
        {"txtCardAmount", "", nullptr, ""},
        {"txtCardAmount", "200", nullptr, "200.00"},
        {"txtCheckAmount", "-5", "Total Payment must not be Zero or less than Zero.", nullptr},
        {"txtCheckAmount", "abc", "Invalid entry for Total Payment.", nullptr},
        {"txtCheckAmount", "300", nullptr, "300.00"},
        // The cash amount is not checked: it only counts.
        {"txtCashAmount", "abc", nullptr, "abc"},
        {"txtCashAmount", "", nullptr, ""},
        // Nothing tendered: refused.
        {"txtCashTendered", "", "Invalid entry for Cash Tendered.", nullptr},
        {"txtCashTendered", "abc", "Invalid entry for Cash Tendered.", nullptr},
        // No cash amount: a tender of 0 is taken, with no change.
        {"txtCashTendered", "0", nullptr, "0.00"},
        {"txtCashAmount", "100", nullptr, "100"},
        {"txtCashTendered", "0", "Cash Tendered must not be Zero or less than Zero.", nullptr},
        {"txtCashTendered", "-1", "Cash Tendered must not be Zero or less than Zero.", nullptr},
        // Short of the cash amount: taken with a negative change.
        {"txtCashTendered", "50", nullptr, "50.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.typed);
        const size_t before = boxes.shown().size();
        type(c.name, c.typed);
        expectOutcome(c.name, c.message, ui::Icon::Exclamation, before);
        if (c.shown) {
            EXPECT_EQ(box(c.name)->text(), c.shown);
        }
        if (c.typed == QString("0") && c.shown) {
            EXPECT_EQ(box("txtChange")->text(), "0.00");
        }
    }
    EXPECT_EQ(box("txtChange")->text(), "-50.00");
    EXPECT_EQ(box("txtTotalPayment")->text(), "600.00");
}

TEST_F(TemporaryMoney, CashBoxesProposeWhenEnteredEmpty)
{
    ASSERT_NO_FATAL_FAILURE(openWithCode(0));
    typedLine("750");
    box("txtCheckAmount")->setText("100");
    // The total of charges, whatever the other modes pay.
    box("txtCashAmount")->setFocus();
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "750.00");
    box("txtCashAmount")->setText("700");
    box("txtCashTendered")->setFocus();
    settle();
    EXPECT_EQ(box("txtCashTendered")->text(), "700");
    EXPECT_EQ(box("txtTotalPayment")->text(), "800.00");

    // A box that holds an amount keeps it.
    box("txtCashTendered")->setText("1000");
    box("txtCashAmount")->setFocus();
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "700");
    EXPECT_EQ(box("txtChange")->text(), "300.00");
    box("txtCashTendered")->setFocus();
    settle();
    EXPECT_EQ(box("txtCashTendered")->text(), "1,000.00");
}

TEST_F(TemporaryMoney, AutoDiscountChecksThePercentAndAlwaysWorksTheTotalsOut)
{
    ASSERT_NO_FATAL_FAILURE(openWithCode(0));
    typedLine("1000");
    const struct
    {
        const char* percent;
        const char* message;
        const char* discount;
        const char* total;
    } cases[] = {
        {"100", nullptr, "1,000.00", "0.00"},
        {"101", "Discount must not be greater than 100 percent.", "0.00", "1,000.00"},
        {"10", nullptr, "100.00", "900.00"},
        {"abc", "Invalid entry.", "100.00", "900.00"},
        {"", nullptr, "100.00", "900.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        const size_t before = boxes.shown().size();
        // Totals that are out of date show that they were worked out again.
        box("txtTotalAmount")->setText("STALE");
        screen->Money().AutoDiscount(c.percent);
        if (c.message) {
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
        } else {
            EXPECT_EQ(boxes.shown().size(), before);
        }
        EXPECT_EQ(cell(SlipCol::DiscAmount), c.discount);
        EXPECT_EQ(box("txtTotalAmount")->text(), c.total);
    }
}

} // namespace
