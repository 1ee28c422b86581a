// The money of a typed line on the manual OR and the temporary receipt
// screens where both answer alike: the percent box with its refusals, and a
// class whose rates cannot be read.  One suite over both screens; what each
// screen does alone with the money is in its own folder.
#include "payment/entry/CellValues.h"
#include "manual/ManualMoney.h"
#include "temporary/TemporaryMoney.h"
#include "ScreenNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace payment;

// A percent typed on a typed line of 1,000.
struct PercentCase
{
    const char* typed;
    const char* message;   // refused: the message, the focus kept
    const char* percent;   // column 7 and the box
    const char* discount;  // column 8
    const char* net;
};

class ManualLineMoney : public manualtest::ManualMoney
{
protected:
    void openForTypedLine() { ASSERT_NO_FATAL_FAILURE(open()); }
    static std::vector<PercentCase> PercentCases()
    {
        return {
            {"15", nullptr, "15", "150.00", "850.00"},
            {"12.5", nullptr, "12", "120.00", "880.00"},  // whole, a half to the even number
            {"-10", nullptr, "-10", "-100.00", "1,100.00"},
            {"abc", "Invalid entry.", "abc", "-100.00", "1,100.00"},
            {"40000", "Invalid entry.", "40000", "-100.00", "1,100.00"},  // beyond a 16-bit percent
            {"150", "Discount must not be greater than 100 percent.", "", "0.00", "1,100.00"},
        };
    }
    // A class of the demo hospital's.
    static constexpr const char* Class = "C1-MSS CLASS C1";
};

class TemporaryLineMoney : public temporarytest::TemporaryMoney
{
protected:
    void openForTypedLine() { ASSERT_NO_FATAL_FAILURE(openWithCode(0)); }
    static std::vector<PercentCase> PercentCases()
    {
        return {
            {"12", nullptr, "12", "120.00", "880.00"},
            {"12.5", nullptr, "12", "120.00", "880.00"},  // whole, a half to the even number
            {"13.5", nullptr, "14", "140.00", "860.00"},
            {"100", nullptr, "100", "1,000.00", "0.00"},
            {"-10", nullptr, "-10", "-100.00", "1,100.00"},  // no lower bound
            {"abc", "Invalid entry.", "abc", "-100.00", "1,100.00"},
            {"101", "Discount must not be greater than 100 percent.", "", "0.00", "1,100.00"},
            // Too large to hold: above 100 as well.
            {"99999", "Discount must not be greater than 100 percent.", "", "0.00", "1,100.00"},
        };
    }
    static constexpr const char* Class = "C2-MSS CLASS C2";
};

template <class Screen>
class LineMoney : public Screen
{
};

using Screens = ::testing::Types<ManualLineMoney, TemporaryLineMoney>;
TYPED_TEST_SUITE(LineMoney, Screens, paymenttest::ScreenNames<ManualLineMoney>);

TYPED_TEST(LineMoney, PercentOfATypedLineIsWholeAndAtMostAHundred)
{
    ASSERT_NO_FATAL_FAILURE(this->openForTypedLine());
    this->typedLine("1000");
    for (const PercentCase& c : TestFixture::PercentCases()) {
        SCOPED_TRACE(c.typed);
        const size_t before = this->boxes.shown().size();
        this->type("txtPercent", c.typed);
        // A refusal shows its message with no title of its own and keeps
        // the focus; an acceptance shows nothing.
        if (c.message) {
            ASSERT_EQ(this->boxes.shown().size(), before + 1);
            EXPECT_EQ(this->boxes.last().text, c.message);
            EXPECT_EQ(this->boxes.last().icon, ui::Icon::Information);
            EXPECT_EQ(this->boxes.last().title, ui::ProgramTitle());
            EXPECT_TRUE(this->focusIn("txtPercent"));
        } else {
            EXPECT_EQ(this->boxes.shown().size(), before);
        }
        EXPECT_EQ(this->cell(SlipCol::DiscPercent), c.percent);
        EXPECT_EQ(this->box("txtPercent")->text(), c.percent);
        EXPECT_EQ(this->cell(SlipCol::DiscAmount), c.discount);
        EXPECT_EQ(this->box("txtTotalDiscount")->text(), c.message && c.percent[0] == 0 ? "" : c.discount);
        EXPECT_EQ(this->cell(SlipCol::Net), c.net);
        EXPECT_EQ(this->box("txtTotalAmount")->text(), c.net);
    }
    // The over-100 percent emptied the discount; the next check counts it 0.
    this->type("txtPercent", "");
    EXPECT_EQ(this->box("txtTotalAmount")->text(), "1,000.00");
    // Leaving an emptied box works the totals out again, keeping the line's
    // discount as it stands.
    payment::SetTyped(this->screen->Slips(), 1, SlipCol::DiscAmount, "50.00");
    this->box("txtPercent")->setText("5");
    this->type("txtPercent", "");
    EXPECT_EQ(this->cell(SlipCol::DiscAmount), "50.00");
    EXPECT_EQ(this->box("txtTotalAmount")->text(), "950.00");

    // The same percent given by a caller.
    this->screen->Money().AutoDiscount("15");
    EXPECT_EQ(this->cell(SlipCol::DiscAmount), "150.00");
    EXPECT_EQ(this->box("txtTotalAmount")->text(), "850.00");
}

// A Total Discount takes off at most the line's amount: above it the
// message names the most, the focus stays and the line keeps its discount.
TYPED_TEST(LineMoney, ATotalDiscountAboveTheLineIsRefusedNamingTheMost)
{
    ASSERT_NO_FATAL_FAILURE(this->openForTypedLine());
    this->typedLine("1000");
    const struct
    {
        const char* typed;
        bool refused;
        const char* discount;
        const char* net;
    } cases[] = {
        {"1500", true, "", "1,000.00"},  // the line had no discount
        {"1000.01", true, "", "1,000.00"},
        {"1000", false, "1,000.00", "0.00"},
        {"250", false, "250.00", "750.00"},
        {"1,000.50", true, "250.00", "750.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = this->boxes.shown().size();
        this->type("txtTotalDiscount", c.typed);
        if (c.refused) {
            ASSERT_EQ(this->boxes.shown().size(), before + 1);
            EXPECT_EQ(this->boxes.last().text, "Discount must not be greater than 1,000.00, the amount it discounts.");
            EXPECT_EQ(this->boxes.last().icon, ui::Icon::Exclamation);
            EXPECT_TRUE(this->focusIn("txtTotalDiscount"));
            this->box("txtTotalDiscount")->setText(c.discount);
        } else {
            EXPECT_EQ(this->boxes.shown().size(), before);
        }
        EXPECT_EQ(this->cell(SlipCol::DiscAmount), c.discount);
        EXPECT_EQ(this->cell(SlipCol::Net), c.net);
        EXPECT_EQ(this->box("txtTotalAmount")->text(), c.net);
    }
}

TYPED_TEST(LineMoney, AFailingClassReadIsReportedAndTheScreenGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(this->openForTypedLine());
    this->typedLine("1000");
    this->server.exec("DROP TABLE billing..tbMSSClassification");
    this->chooseClass(TestFixture::Class);
    ASSERT_EQ(this->boxes.shown().size(), 1u);
    EXPECT_TRUE(this->boxes.last().text.startsWith("The server could not answer:\n"));
    EXPECT_EQ(this->boxes.last().icon, ui::Icon::Critical);
    this->type("txtPercent", "10");
    EXPECT_EQ(this->cell(SlipCol::DiscAmount), "100.00");
    EXPECT_EQ(this->box("txtTotalAmount")->text(), "900.00");
}

} // namespace
