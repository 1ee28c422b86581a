// The amounts of the payment's grids as values: what a typed text holds,
// what a worked-out amount shows and keeps, and how the readers of the
// save and the totals take a cell.
#include "payment/entry/CellValues.h"
#include "payment/entry/LineAmounts.h"
#include "payment/entry/PaymentGrids.h"

#include <gtest/gtest.h>

using namespace payment;

namespace {

db::Currency money(const char* text) { return *db::Currency::parse(QString::fromLatin1(text)); }

} // namespace

TEST(CellValues, ATypedTextHoldsTheNumberItShows)
{
    struct Case
    {
        const char* typed;
        bool number;
        double asNumber;
        std::optional<db::Currency> asMoney;    // the save's amount
        std::optional<db::Currency> readMoney;  // to the centavo, within the limit
    };
    const Case cases[] = {
        {"1,234.50", true, 1234.5, money("1234.5"), money("1234.5")},
        {" 150 ", true, 150, money("150"), money("150")},
        {"-150", true, -150, money("-150"), money("-150")},
        {"0.125", true, 0.125, money("0.125"), money("0.13")},
        {"12.34567", true, 12.3457, money("12.3457"), money("12.35")},
        {"", false, 0, std::nullopt, std::nullopt},
        {"12a", false, 0, std::nullopt, std::nullopt},
        {"1,00", false, 0, std::nullopt, std::nullopt},
        // A number beyond the money type is still a number, but no money.
        {"1e30", true, 1e30, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const CellValue v = CellValue::Typed(c.typed);
        EXPECT_EQ(v.IsNumber(), c.number);
        EXPECT_DOUBLE_EQ(v.Number(), c.asNumber);
        EXPECT_EQ(v.Money(), c.asMoney);
        EXPECT_EQ(ReadMoney(v), c.readMoney);
        EXPECT_EQ(ReadMoney(QString::fromLatin1(c.typed)), c.readMoney);
    }
    EXPECT_THROW(CellValue::Typed("1e30").MoneyOrZero(), std::overflow_error);
    EXPECT_EQ(CellValue::Typed("12a").MoneyOrZero(), db::Currency());
}

TEST(CellValues, AWorkedOutAmountKeepsWhatItShows)
{
    TextGrid slips;
    InitSlipGrid(slips, SharedSlipColumns(SlipCol::Count));
    struct Case
    {
        const char* value;
        Shown shown;
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {"1234.5", Shown::Grouped, "1,234.50", "1234.5"},
        {"1234.5678", Shown::Grouped, "1,234.57", "1234.57"},
        {"0.125", Shown::TwoDecimals, "0.13", "0.13"},
        {"-0.125", Shown::TwoDecimals, "-0.13", "-0.13"},
        {"1234.5678", Shown::Plain, "1234.5678", "1234.5678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetMoney(slips, 1, SlipCol::Amount, money(c.value), c.shown);
        EXPECT_EQ(slips.TextMatrix(1, SlipCol::Amount), c.text);
        EXPECT_EQ(ValueAt(slips, 1, SlipCol::Amount).MoneyOrZero(), money(c.kept));
    }
    // A double through the "0.00" format keeps the number the format shows.
    SetNumber(slips, 1, SlipCol::Net, 2.675, Shown::TwoDecimals);
    EXPECT_EQ(slips.TextMatrix(1, SlipCol::Net), "2.68");
    EXPECT_EQ(ValueAt(slips, 1, SlipCol::Net).MoneyOrZero(), money("2.68"));
}

TEST(CellValues, TextWrittenOverAnAmountCountsAsNone)
{
    TextGrid slips;
    InitSlipGrid(slips, SharedSlipColumns(SlipCol::Count));
    TextGrid items;
    InitItemGrid(items, false);
    slips.SetTextMatrix(1, SlipCol::Reference, "CS1");
    SetSlipCell(slips, 1, SlipCol::Amount, "1,000.00");
    SetSlipCell(slips, 1, SlipCol::Code, "LB");
    EXPECT_EQ(ValueAt(slips, 1, SlipCol::Amount).MoneyOrZero(), money("1000"));
    EXPECT_FALSE(ValueAt(slips, 1, SlipCol::Code).IsNumber());  // no amount column
    EXPECT_EQ(LinesTotal(slips, items, false, "CA"), money("1000"));

    // Shown as a number, but written as text: the totals count nothing.
    slips.SetTextMatrix(1, SlipCol::Amount, "1,000.00");
    EXPECT_EQ(LinesTotal(slips, items, false, "CA"), db::Currency());
}
