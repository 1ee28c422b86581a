// The line discounts as each payment screen's rules work them out, without a
// window: the pharmacy, FOLQ and whole-percent rules, the class list's choice
// against the percent, and a line that has no slip-grid row yet.
#include "payment/entry/CellValues.h"
#include "payment/entry/LineDiscounts.h"
#include "payment/entry/PaymentGrids.h"

#include <gtest/gtest.h>

using namespace payment;

namespace {

db::Currency money(const char* text)
{
    return *db::Currency::parse(QString::fromLatin1(text));
}

// The rules the three screens give.
const LineDiscounts::Rules CashRules{.pharmacyDiscounts = true,
                                     .folqDoctorsDiscounted = true,
                                     .wholePercent = false,
                                     .pharmacySlipTakesNoClass = true,
                                     .standInLine = true};
const LineDiscounts::Rules ManualRules{};
const LineDiscounts::Rules TemporaryRules{.pharmacyDiscounts = false, .folqDoctorsDiscounted = true, .wholePercent = true};

struct Item
{
    QString dept, itemID, gross, senior = {}, qfs = "Y";
};

// One line of the slip grid (a loaded slip "*" with the items, else a typed
// line), and the sources the discounts read, counting what they are asked.
struct Entry
{
    TextGrid slips, items;
    QString slipBox = "AS1";
    QString client;
    int pharmacyAsked = 0;
    QStringList classesAsked;

    Entry(const QString& amount, const QString& percent, const std::vector<Item>& rows)
    {
        InitSlipGrid(slips, SharedSlipColumns(SlipCol::Count));
        InitItemGrid(items, true);
        slips.SetTextMatrix(1, SlipCol::Reference, "AS1");
        if (!rows.empty()) slips.SetTextMatrix(1, SlipCol::Mark, "*");
        SetTyped(slips, 1, SlipCol::Amount, amount);
        SetTyped(slips, 1, SlipCol::DiscPercent, percent);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int row = i == 0 ? 1 : items.AddRow();
            items.SetTextMatrix(row, ItemCol::DeptCode, rows[i].dept);
            items.SetTextMatrix(row, ItemCol::ItemCode, rows[i].itemID);
            SetTyped(items, row, ItemCol::GrossAmount, rows[i].gross);
            SetTyped(items, row, ItemCol::SeniorDiscount, rows[i].senior);
            items.SetTextMatrix(row, ItemCol::QFSFlag, rows[i].qfs);
            items.SetTextMatrix(row, ItemCol::SlipRef, "AS1");
        }
    }

    LineDiscounts discounts(const LineDiscounts::Rules& rules)
    {
        return LineDiscounts(
            rules,
            {.slipBox = [this] { return slipBox; },
             .clientName = [this] { return client; },
             .pharmacyDiscount =
                 [this](const QString& slip, const QString& item) -> std::optional<db::Currency> {
                     ++pharmacyAsked;
                     EXPECT_EQ(slip, slipBox);
                     if (item == "P1") return money("7");
                     return std::nullopt;
                 },
             .classRates =
                 [this](const QString& entry) {
                     classesAsked << entry;
                     return MssRates{0.25f, 0.10f};
                 }},
            slips, items);
    }

    QStringList itemDiscounts() const
    {
        QStringList d;
        for (int r = 1; r < items.Rows(); ++r) d << items.TextMatrix(r, ItemCol::Discount);
        return d;
    }
};

} // namespace

TEST(LineDiscounts, EachScreensRulesDiscountALoadedSlip)
{
    // A pharmacy item with a stored discount and a doctor's item, at a
    // percent with a fraction.
    const std::vector<Item> slip{{"PH", "P1", "100"}, {"MD", "D1", "200"}};
    const struct {
        const char* name;
        LineDiscounts::Rules rules;
        QString slipBox, client;
        const char* discount;
        QStringList items;
        bool pharmacyRead;
    } cases[] = {
        {"cash, pharmacy slip: stored discount, doctor none", CashRules, "PH1", "", "7", {"7.00", "0.00"}, true},
        {"cash, FOLQ: the doctor takes the percent", CashRules, "PH1", "FOLQ", "32", {"7.00", "25.00"}, true},
        {"manual, FOLQ: the doctor still none", ManualRules, "PH1", "FOLQ", "7", {"7.00", "0.00"}, true},
        {"manual, another slip: the percent", ManualRules, "AS1", "", "12.5", {"12.50", "0.00"}, false},
        {"temporary: no stored discounts, the whole percent", TemporaryRules, "PH1", "FOLQ", "36",
         {"12.00", "24.00"}, false},
    };
    for (const auto& c : cases) {
        Entry e("300", "12.5", slip);
        e.slipBox = c.slipBox;
        e.client = c.client;
        EXPECT_EQ(e.discounts(c.rules).SlipDiscount("", 1), money(c.discount)) << c.name;
        EXPECT_EQ(e.itemDiscounts(), c.items) << c.name;
        EXPECT_EQ(e.pharmacyAsked > 0, c.pharmacyRead) << c.name;
    }

    // The senior class takes each item's own discount, doctors' none.
    Entry senior("300", "12.5", {{"LB", "L1", "100", "2.345"}, {"MD", "D1", "200", "9"}});
    EXPECT_EQ(senior.discounts(ManualRules).SlipDiscount("SM", 1), money("2.34"));
}

TEST(LineDiscounts, AChosenClassGivesItsRatesElseThePercent)
{
    // A non-stock procedure of 400: 25% at the class's rates, 10% by the
    // percent.
    const std::vector<Item> slip{{"LB", "L1", "400"}};
    const struct {
        const char* name;
        LineDiscounts::Rules rules;
        QString slipBox, entry, percentBox;
        std::optional<const char*> discount;
    } cases[] = {
        {"a class: its rates", ManualRules, "AS1", "C1-MSS CLASS C1", "10", "100"},
        {"no class: the percent", ManualRules, "AS1", "", "10", "40"},
        {"no class and no percent: nothing", ManualRules, "AS1", "", "", std::nullopt},
        {"no class and a percent that is no number: nothing", ManualRules, "AS1", "", "x", std::nullopt},
        {"a pharmacy slip takes the class where the rules let it", ManualRules, "PH1", "C1-MSS CLASS C1", "10", "100"},
        {"cash: a pharmacy slip's line keeps its stored discounts", CashRules, "PH1", "C1-MSS CLASS C1", "10", "0"},
        {"cash: another slip takes the class", CashRules, "AS1", "C1-MSS CLASS C1", "10", "100"},
    };
    for (const auto& c : cases) {
        Entry e("400", c.percentBox, slip);
        e.slipBox = c.slipBox;
        const std::optional<db::Currency> got = e.discounts(c.rules).ChosenClassDiscount(c.entry, 1, "", c.percentBox);
        ASSERT_EQ(got.has_value(), c.discount.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(*got, money(*c.discount)) << c.name;
        }
        // The rates are read only for a class that gives them, by its whole entry.
        EXPECT_EQ(e.classesAsked, got && *got == money("100") ? QStringList{c.entry} : QStringList{}) << c.name;
    }
}

TEST(LineDiscounts, ALineWithoutARowIsDiscountedOnAStandInOnlyWhereTheRulesSaySo)
{
    // Row 0: a walk-in's later item, 500 in the amount box at 12.5 percent.
    Entry e("", "", {});
    EXPECT_EQ(e.discounts(ManualRules).ChosenClassDiscount("C1-MSS CLASS C1", 0, "500", "12.5"), std::nullopt);
    const LineDiscounts cash = e.discounts(CashRules);
    // A class takes the line's whole percent (12), the percent its fraction.
    EXPECT_EQ(cash.ChosenClassDiscount("C1-MSS CLASS C1", 0, "500", "12.5"), money("60"));
    EXPECT_EQ(cash.ChosenClassDiscount("", 0, "500", "12.5"), money("62.5"));
    EXPECT_EQ(cash.ChosenClassDiscount("", 0, "500", ""), std::nullopt);
    EXPECT_EQ(cash.PercentDiscount(0, "500", "12.5"), money("62.5"));
    EXPECT_EQ(cash.PercentDiscount(0, "1,000.00", "3"), money("30"));
    // The stand-in leaves the grids alone.
    EXPECT_EQ(e.slips.TextMatrix(1, SlipCol::DiscAmount), "");

    // A row takes the percent it holds, under its class code.
    Entry typed("1,000.00", "15", {});
    typed.slips.SetTextMatrix(1, SlipCol::DiscCode, "SC");
    EXPECT_EQ(typed.discounts(CashRules).PercentDiscount(1, "9", "99"), money("150"));
}
