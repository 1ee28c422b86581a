// The amounts of a payment's lines without a window: discounts, nets and
// totals, the checks of typed amounts, and the modes of payment with change.
#include "payment/entry/CellValues.h"
#include "payment/entry/LineAmounts.h"
#include "payment/entry/PaymentGrids.h"
#include "payment/entry/PaymentModes.h"

#include "platform/text/Convert.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using namespace payment;

namespace {

// A slip grid with the columns every payment screen has.
void InitSlipGrid(TextGrid& slips)
{
    // The qualifier is needed because the helper of the same name hides the payment function from
    // plain lookup inside this unnamed namespace.
    payment::InitSlipGrid(slips, SharedSlipColumns(SlipCol::Count));
}

// Takes only texts that parse as money, since the result of the parse is dereferenced without a
// check. Cases that expect no money therefore carry nullptr or nullopt instead of a text for this
// helper.
db::Currency money(const char* text)
{
    return *db::Currency::parse(QString::fromLatin1(text));
}

// One item row as typed texts. The default ref equals the reference that Payment puts on slip row
// 1, so an item belongs to that slip unless a case names another.
struct Item
{
    QString dept, gross, senior, location, qfs, ref = "AS1";
    // Stands last with a default so that the positional initialisers of the cases leave it out;
    // only the stored-discount cases fill it, after spelling out ref.
    QString itemID = {};
};

// A slip grid with one line and an item grid with the given items.
struct Payment
{
    TextGrid slips, items;

    // The mark decides how the line is discounted: "*" makes it a loaded slip worked out from its
    // items, an empty mark a typed line worked out from its own amount and percent. Amounts go in
    // through SetTyped so that the cells hold numbers; text written with SetTextMatrix over an
    // amount would count as none.
    Payment(const QString& mark, const QString& amount, const QString& percent, const std::vector<Item>& rows = {})
    {
        InitSlipGrid(slips);
        InitItemGrid(items, true);
        slips.SetTextMatrix(1, SlipCol::Mark, mark);
        slips.SetTextMatrix(1, SlipCol::Reference, "AS1");
        payment::SetTyped(slips, 1, SlipCol::Amount, amount);
        payment::SetTyped(slips, 1, SlipCol::DiscPercent, percent);
        for (size_t i = 0; i < rows.size(); ++i) {
            // The grid starts with an empty row 1, which the first item takes; only the later
            // items add rows. With no items that blank row stays.
            const int row = i == 0 ? 1 : items.AddRow();
            const Item& it = rows[i];
            items.SetTextMatrix(row, ItemCol::DeptCode, it.dept);
            items.SetTextMatrix(row, ItemCol::ItemCode, it.itemID);
            payment::SetTyped(items, row, ItemCol::GrossAmount, it.gross);
            payment::SetTyped(items, row, ItemCol::SeniorDiscount, it.senior);
            items.SetTextMatrix(row, ItemCol::Location, it.location);
            items.SetTextMatrix(row, ItemCol::QFSFlag, it.qfs);
            items.SetTextMatrix(row, ItemCol::SlipRef, it.ref);
        }
    }
    // Reads from row 1 down, so a grid without items still gives one empty text. That is why the
    // typed-line cases expect a list holding "".
    QStringList itemDiscounts() const
    {
        QStringList d;
        for (int r = 1; r < items.Rows(); ++r) d << items.TextMatrix(r, ItemCol::Discount);
        return d;
    }
};

} // namespace

// These two helpers send ties to the even neighbour, unlike ReadMoney, which sends them away from
// zero: 0.125 becomes 0.12 here and 0.13 there.
TEST(LineAmounts, RoundingTiesGoToTheEvenCentavoAndWholeNumbersToTheEvenNeighbour)
{
    // The inputs are parsed as decimal money, so 2.675 is a true tie and goes to 2.68; a binary
    // double would hold slightly less than 2.675. 0.1251 lies past the tie and goes up, although
    // 0.12 is the even centavo.
    const struct { const char* in; const char* out; } centavos[] = {
        {"0.125", "0.12"}, {"0.135", "0.14"}, {"-0.125", "-0.12"}, {"-0.135", "-0.14"},
        {"0.1251", "0.13"}, {"2.675", "2.68"}, {"2.665", "2.66"}, {"12.3449", "12.34"}, {"0", "0"},
    };
    for (const auto& c : centavos) EXPECT_EQ(RoundCentavo(money(c.in)), money(c.out)) << c.in;

    // A text that is no number, or an empty one, counts as 0 instead of failing.
    const struct { const char* in; int out; } whole[] = {
        {"12.5", 12}, {"13.5", 14}, {"12.51", 13}, {"-2.5", -2}, {"100", 100}, {"abc", 0}, {"", 0},
    };
    for (const auto& c : whole) EXPECT_EQ(WholeNumber(c.in), c.out) << c.in;
}

// Each case gives the slip's discount as returned and the discounts written into the item rows,
// because ComputeSlipDiscount does both.
TEST(LineAmounts, SlipDiscountFollowsTheLinesRule)
{
    // The context holds the slip box, the client and the lookup of stored discounts. The lookup is
    // left empty here, as these slips are discounted by percent or by the senior amounts.
    const DiscountContext plain{"AS1", "", {}};
    const DiscountContext folq{"AS1", "FOLQ", {}};
    // The lookup must be asked with the slip box's "PH1", not with the grid's reference "AS1". It
    // knows P1 only; P2 then gets 0.00, with no fall back to the 20 percent of the line.
    const DiscountContext pharmacy{"PH1", "", [](const QString& slip, const QString& item) -> std::optional<db::Currency> {
        EXPECT_EQ(slip, "PH1");
        if (item == "P1") return money("12.5");
        return std::nullopt;
    }};
    // At 10 percent the items give 50 and 25 and the doctor's item 0, together 75. Under FOLQ the
    // doctor's 1,000 adds 100, which makes 175.
    const std::vector<Item> twoItemsAndDoctor{{"LB", "500", "", "", ""}, {"XR", "250", "", "", ""},
                                              {"MD", "1000", "", "", ""}};
    // Two roundings meet in these cases. 10 percent of 0.25 is 0.025: a typed line ties to the
    // even 0.02, while an item is written as 0.03 and the slip sums to 0.03. The senior amounts
    // tie to even, 2.345 to 2.34 and 2.355 to 2.36, and the slip's 4.70 is the sum of these
    // rounded amounts; the doctor's 9 is left out.
    const struct {
        const char* name;
        QString mark, amount, percent, code;
        std::vector<Item> items;
        DiscountContext context;
        const char* discount;
        QStringList itemDiscounts;
    } cases[] = {
        {"typed line 10% of 1,000", "", "1,000.00", "10", "", {}, plain, "100", {""}},
        {"typed line: the product ties to the even centavo", "", "0.25", "10", "", {}, plain, "0.02", {""}},
        {"typed line with a text percent", "", "400", "abc", "", {}, plain, "0", {""}},
        {"negative percent", "", "400", "-5", "", {}, plain, "-20", {""}},
        {"slip 500 and 250 at 10%, doctor none", "*", "1750", "10", "", twoItemsAndDoctor, plain, "75",
         {"50.00", "25.00", "0.00"}},
        {"FOLQ discounts the doctor too", "*", "1750", "10", "", twoItemsAndDoctor, folq, "175",
         {"50.00", "25.00", "100.00"}},
        {"an item's percent is written with ties away from zero", "*", "0.25", "10", "",
         {{"LB", "0.25", "", "", ""}}, plain, "0.03", {"0.03"}},
        {"senior class takes each item's own discount", "*", "600", "10", "SM",
         {{"LB", "500", "2.345", "", ""}, {"LB", "100", "2.355", "", ""}, {"MD", "100", "9", "", ""}}, plain, "4.70",
         {"2.34", "2.36", "0.00"}},
        {"pharmacy slip: stored discounts, whatever the percent", "*", "300", "20", "",
         {{"PH", "100", "", "", "", "AS1", "P1"}, {"PH", "200", "", "", "", "AS1", "P2"}}, pharmacy, "12.5",
         {"12.50", "0.00"}},
        {"items of another slip are left alone", "*", "500", "10", "",
         {{"LB", "500", "", "", ""}, {"LB", "300", "", "", "", "OTHER"}}, plain, "50", {"50.00", ""}},
    };
    for (const auto& c : cases) {
        // Every case needs fresh grids, since the computation writes into the item rows and a
        // discount left over would hide a row that was not written.
        Payment p(c.mark, c.amount, c.percent, c.items);
        EXPECT_EQ(ComputeSlipDiscount(p.slips, p.items, c.code, 1, c.context), money(c.discount)) << c.name;
        // Must follow the computation, which fills this column. An item of another slip keeps its
        // empty cell and does not get 0.00.
        EXPECT_EQ(p.itemDiscounts(), c.itemDiscounts) << c.name;
    }
}

TEST(LineAmounts, ClassificationDiscountUsesTheProcedureAndSupplyRates)
{
    // The first rate is for procedures, the second for supplies. 0.10f is not exactly a tenth, so
    // the expected 40.00 also shows that the float's error does not reach the money.
    const MssRates rates{0.25f, 0.10f};
    Payment slip("*", "1600", "", {{"LB", "400", "", "", "Y"},      // non-stock procedure
                                   {"PH", "400", "", "PH1", "Y"},   // a stock item is a supply
                                   {"LB", "400", "", "", "N"},      // not flagged: supply
                                   {"MD", "400", "", "", "Y"}});    // doctor: none
    // 400 at 25 percent gives 100, the two supplies give 40 each and the doctor's item 0: 180 in
    // all.
    EXPECT_EQ(ApplyMSSDiscount(slip.slips, slip.items, 1, rates), money("180"));
    EXPECT_EQ(slip.itemDiscounts(), QStringList({"100.00", "40.00", "40.00", "0.00"}));

    // A typed line ignores the class rates and takes its own percent as a whole number, ties to
    // even: 12.5 becomes 12 and gives 48 of 400, 13.5 becomes 14 and gives 56. An empty or
    // unreadable percent gives 0.
    const struct { const char* percent; const char* discount; } lines[] = {
        {"12.5", "48"}, {"13.5", "56"}, {"", "0"}, {"x", "0"},
    };
    for (const auto& c : lines) {
        Payment typed("", "400", c.percent);
        EXPECT_EQ(ApplyMSSDiscount(typed.slips, typed.items, 1, rates), money(c.discount)) << c.percent;
    }
}

TEST(LineAmounts, TheServerGivesClassificationRatesStoredDiscountsAndWithholding)
{
    testsupport::TestServer server({}, true);
    auto connection = server.connect();
    const MssRates c1 = ReadMssRates(*connection, "C1-MSS CLASS C1");
    EXPECT_FLOAT_EQ(c1.procedures, 0.25f);
    EXPECT_FLOAT_EQ(c1.supplies, 0.10f);
    // A class that is not found gives rates of zero, not an error, and the quote in the entry must
    // not break the query.
    const MssRates none = ReadMssRates(*connection, "O'NEIL-NO SUCH CLASS");
    EXPECT_EQ(none.procedures, 0.0f);

    {
        // Created in its own block after the rates were read, so that the list compared below
        // holds just the three statements of this block.
        testsupport::Recorder rec;
        EXPECT_EQ(ReadPharmacyDiscount(*connection, "PH000401", "PH0102"), money("42"));
        // No stored row gives nullopt, which a caller can tell from a stored discount of 0.
        EXPECT_EQ(ReadPharmacyDiscount(*connection, "PH000401", "NONE"), std::nullopt);
        EXPECT_EQ(ReadPharmacyDiscount(*connection, "PH'401", "PH0102"), std::nullopt);
        // Compares the exact texts in the order sent. The quote in PH'401 must arrive doubled, or
        // it would end the SQL string early.
        EXPECT_EQ(rec.texts(),
                  QStringList({"Select Discount from billing..tbcashassessment where refnum = 'PH000401' and ItemID = 'PH0102'",
                               "Select Discount from billing..tbcashassessment where refnum = 'PH000401' and ItemID = 'NONE'",
                               "Select Discount from billing..tbcashassessment where refnum = 'PH''401' and ItemID = 'PH0102'"}));
    }

    EXPECT_EQ(connection->OpenRecordset("Select Billing.dbo.fn_GetWithHoldingTax('D003') as WTax").Fields("WTax").Number(),
              15);
    // An unknown code gives NULL and not 0, so a reader of this function has to test for NULL
    // first.
    EXPECT_TRUE(connection->OpenRecordset("Select Billing.dbo.fn_GetWithHoldingTax('NONE') as WTax").Fields("WTax").IsNull());
}

TEST(LineAmounts, LineNetsAndThePaymentTotal)
{
    TextGrid slips, items;
    InitSlipGrid(slips);
    InitItemGrid(items, true);
    // The nets are 900.00, 250.50 and 99.99, together 1,250.49. Line S1's withholding of 10 is not
    // taken off, because the lines are totalled under CA.
    const struct { const char* ref; const char* amount; const char* discount; const char* wtax; } rows[] = {
        {"S1", "1,000.00", "100.00", "10"}, {"S2", "250.50", "0.00", ""}, {"S3", "99.99", "", ""},
        {"", "500.00", "", ""},  // no reference: no line
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const int r = i == 0 ? 1 : slips.AddRow();
        slips.SetTextMatrix(r, SlipCol::Reference, rows[i].ref);
        payment::SetTyped(slips, r, SlipCol::Amount, rows[i].amount);
        payment::SetTyped(slips, r, SlipCol::DiscAmount, rows[i].discount);
        payment::SetTyped(slips, r, SlipCol::WithholdingTax, rows[i].wtax);
    }
    // The row number picks the line whose net is worked out and returned in netText; the total
    // covers every line with a reference.
    LineTotals totals = ComputeLineTotals(slips, items, 1, false, "CA - OUTPATIENT", {});
    EXPECT_EQ(totals.netText, "900.00");
    EXPECT_EQ(totals.totalText, "1,250.49");
    EXPECT_EQ(totals.total, money("1250.49"));
    totals = ComputeLineTotals(slips, items, 4, false, "CA - OUTPATIENT", {});
    // Without a reference the row gets neither a net text nor a value in its Net cell, even though
    // it holds an amount of 500.00.
    EXPECT_EQ(totals.netText, std::nullopt);
    EXPECT_EQ(slips.TextMatrix(4, SlipCol::Net), "");

    // A company line withholds: 1,000 less 20 nets 980.
    TextGrid company;
    InitSlipGrid(company);
    company.SetTextMatrix(1, SlipCol::Reference, "CO1");
    payment::SetTyped(company, 1, SlipCol::Amount, "1000");
    payment::SetTyped(company, 1, SlipCol::DiscAmount, "0.00");
    payment::SetTyped(company, 1, SlipCol::WithholdingTax, "20.00");
    totals = ComputeLineTotals(company, items, 1, false, "CO", {});
    EXPECT_EQ(company.TextMatrix(1, SlipCol::Net), "980.00");
    EXPECT_EQ(totals.totalText, "980.00");
    // The same line under CA: the withholding of 20 stays in its cell but is not taken off, so the
    // total is the full 1,000.00.
    EXPECT_EQ(ComputeLineTotals(company, items, 1, false, "CA", {}).totalText, "1,000.00");

    // A total ties to the even centavo; a larger discount gives a negative net.
    payment::SetTyped(company, 1, SlipCol::Amount, "0.125");
    payment::SetTyped(company, 1, SlipCol::WithholdingTax, "");
    EXPECT_EQ(ComputeLineTotals(company, items, 1, false, "CA", {}).totalText, "0.12");
    payment::SetTyped(company, 1, SlipCol::DiscAmount, "1.125");
    // 0.125 less 1.125 is exactly -1.00; the net is not held at zero.
    EXPECT_EQ(ComputeLineTotals(company, items, 1, false, "CA", {}).totalText, "-1.00");

    // Cash-item mode: the sub-total from the boxes, the total from the items,
    // and slip row 1, the purchase's one line, made of the items' sums
    // whatever line 1 had put there.
    payment::SetTyped(items, 1, ItemCol::GrossAmount, "300.00");
    payment::SetTyped(items, 1, ItemCol::Discount, "30.00");
    // This item has no discount, and the empty cell counts as zero in the sums.
    payment::SetTyped(items, items.AddRow(), ItemCol::GrossAmount, "1120.50");
    payment::SetTyped(slips, 1, SlipCol::Amount, "300");
    // The flag turns on cash-item mode, and the last argument gives the texts of the boxes. The
    // sub-total is 500 less 50 less 10, which is 440, and has no part in the total: the items give
    // 300 plus 1,120.50 less 30, which is 1,390.50.
    totals = ComputeLineTotals(slips, items, 2, true, "CA", {"500.00", "50.00", "10"});
    EXPECT_EQ(totals.netText, "440.00");
    EXPECT_EQ(totals.totalText, "1,390.50");
    EXPECT_EQ(QStringList({slips.TextMatrix(1, SlipCol::Amount), slips.TextMatrix(1, SlipCol::DiscAmount),
                           slips.TextMatrix(1, SlipCol::Net)}),
              QStringList({"1,420.50", "30.00", "1,390.50"}));
}

TEST(LineAmounts, MoneyIsTakenToTheCentavoWithinWhatItKeeps)
{
    // Ties go away from zero, so 0.005 becomes 0.01. A text already exact to the centavo is shown
    // as typed, with its blanks and without added grouping; only a rounded one is written anew, as
    // 1,234.567 to 1,234.57. The largest amount taken is 9999999999999.99, and -9999999999999.995
    // is refused as well, since it would round to -10000000000000.00.
    const struct { const char* typed; const char* read; const char* shown; } cases[] = {
        {"0.005", "0.01", "0.01"},          {"-0.005", "-0.01", "-0.01"},
        {"1,234.567", "1234.57", "1,234.57"}, {"150", "150", "150"},
        {" 12.50 ", "12.5", " 12.50 "},     {"9999999999999.99", "9999999999999.99", "9999999999999.99"},
        {"150abc", nullptr, nullptr},       {"1,2,3", nullptr, nullptr},
        {"10000000000000", nullptr, nullptr}, {"-9999999999999.995", nullptr, nullptr},
        {"1e20", nullptr, nullptr},         {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<db::Currency> read = ReadMoney(c.typed);
        EXPECT_EQ(read.has_value(), c.read != nullptr) << c.typed;
        // EXPECT_EQ does not stop the test, so both sides are tested again before either is
        // dereferenced.
        if (read && c.read) {
            EXPECT_EQ(*read, money(c.read)) << c.typed;
            EXPECT_EQ(CentavoText(c.typed), c.shown) << c.typed;
        }
    }
}

TEST(LineAmounts, ChecksOfTypedEntries)
{
    // The mode of payment picks the wording and the icon: a zero under CA has no icon, the same
    // zero under LU is a Total Payment message with an exclamation mark. The withholding of 100.5
    // is below the fee of 150, so only the limit of 100 can refuse it; 12 is below 100, so only
    // the fee of 10 can.
    const struct { const char* name; std::optional<EntryMessage> got; QString text; ui::Icon icon; } cases[] = {
        {"amount letters", CheckLineAmount("12a", "CA"), "Amount entered is not a valid number.", ui::Icon::Exclamation},
        {"amount zero", CheckLineAmount("0", "CA"), "Amount must not be equal or less than zero.", ui::Icon::None},
        {"amount negative", CheckLineAmount("-5", "CI"), "Amount must not be equal or less than zero.", ui::Icon::None},
        {"lump sum letters", CheckLineAmount("x", "LU"), "Invalid entry for Total Payment.", ui::Icon::Exclamation},
        {"lump sum zero", CheckLineAmount("0", "LU"), "Total Payment must not be Zero or less than Zero.",
         ui::Icon::Exclamation},
        {"wtax letters", CheckWithholdingTax("ab", "MD1", "150", ""), "Invalid entry for withholding tax.",
         ui::Icon::Exclamation},
        {"doctor's rate above 100", CheckWithholdingTax("100.5", " MD1", "150", ""),
         "Withholding tax must not be greater than 100!", ui::Icon::Critical},
        {"above the fee after discount", CheckWithholdingTax("12", "MD1", "10", ""),
         "Withholding tax must not be greater than Gross Amount!", ui::Icon::Critical},
        {"total letters", CheckTypedTotal("1O0"), "Invalid entry for Total Payment.", ui::Icon::Exclamation},
        {"total zero", CheckTypedTotal("0"), "Total Payment must not be Zero or less than Zero.", ui::Icon::Exclamation},
        {"check amount -5", CheckModeAmount("-5"), "Total Payment must not be Zero or less than Zero.",
         ui::Icon::Exclamation},
    };
    for (const auto& c : cases) {
        // ASSERT ends the whole test here, because the next lines dereference the message.
        ASSERT_TRUE(c.got) << c.name;
        EXPECT_EQ(c.got->text, c.text) << c.name;
        EXPECT_EQ(c.got->icon, c.icon) << c.name;
    }
    // Limits are included: 100 passes. So does 0.20 against 0.30 less 0.10, which needs decimal
    // money, as the same subtraction in doubles falls just below 0.20. Blank entries pass for the
    // withholding and for a mode's amount.
    for (auto accepted : {CheckLineAmount("150", "CA"), CheckWithholdingTax("", "MD1", "0", ""),
                          CheckWithholdingTax("100", "MD1", "150", ""), CheckWithholdingTax("0.20", "", "0.30", "0.10"),
                          CheckTypedTotal("1,000"), CheckModeAmount(" ")})
        EXPECT_FALSE(accepted) << accepted->text.toStdString();

    // Percents: confirmed with two decimals, given by a caller as a whole number.
    const struct { const char* text; bool whole; PercentCheck::Outcome outcome; const char* kept; } percents[] = {
        {"", false, PercentCheck::Outcome::Empty, ""},
        {"1O", false, PercentCheck::Outcome::NotNumeric, ""},
        {"100.01", false, PercentCheck::Outcome::AboveHundred, ""},
        {"100", false, PercentCheck::Outcome::Accepted, "100.00"},
        {"-5", false, PercentCheck::Outcome::Accepted, "-5.00"},
        {"12.5", true, PercentCheck::Outcome::Accepted, "12"},
        {"100.4", true, PercentCheck::Outcome::Accepted, "100"},
        {"100.6", true, PercentCheck::Outcome::AboveHundred, ""},
    };
    for (const auto& c : percents) {
        // A whole percent is rounded before it is held against 100, so 100.4 is kept as 100 while
        // 100.6 becomes 101 and is refused. Negative percents are accepted, and each outcome other
        // than Accepted leaves the text empty.
        const PercentCheck check = CheckPercent(c.text, c.whole);
        EXPECT_EQ(check.outcome, c.outcome) << c.text;
        EXPECT_EQ(check.percentText, c.kept) << c.text;
    }

    EXPECT_EQ(TypedDiscountText("1,000"), "1,000.00");
    // Blank means no discount and becomes 0.00, while a text that is no number gives nullopt, so
    // callers can tell the two apart.
    EXPECT_EQ(TypedDiscountText("  "), "0.00");
    EXPECT_EQ(TypedDiscountText("1O"), std::nullopt);

    // A discount takes off at most what it discounts: the line's amount (a
    // credit line's without its sign) less a company's withholding, never
    // below zero; the refusal names that most.
    const auto money = [](const char* text) { return text::ToCurrency(text); };
    // 1,000 less 100 withheld leaves 900: 900.00 is kept and 900.01 refused. 50 less 100 would be
    // -50 and is held at 0.00, so even 0.01 is too much. An empty entry is kept as 0.00.
    const struct
    {
        const char* amount;
        const char* withheld;
        const char* typed;
        const char* most;
        const char* kept;  // nullptr: refused
    } discounts[] = {
        {"750", "0", "900", "750.00", nullptr},
        {"750", "0", "750", "750.00", "750.00"},
        {"750", "0", "", "750.00", "0.00"},
        {"-150", "0", "150.01", "150.00", nullptr},
        {"1000", "100", "900", "900.00", "900.00"},
        {"1000", "100", "900.01", "900.00", nullptr},
        {"50", "100", "0.01", "0.00", nullptr},
    };
    for (const auto& c : discounts) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.typed);
        const db::Currency most = MostLineDiscount(money(c.amount), money(c.withheld));
        EXPECT_EQ(most, money(c.most));
        // Needs the limit worked out just before. Either text holds the kept discount, or it is
        // empty and refusal says why.
        const TypedDiscount typed = CheckTypedDiscount(c.typed, most);
        if (c.kept) {
            EXPECT_EQ(typed.text, QString(c.kept));
        } else {
            EXPECT_EQ(typed.text, std::nullopt);
            EXPECT_EQ(typed.refusal.text,
                      QString("Discount must not be greater than ") + c.most + ", the amount it discounts.");
        }
    }
    // A text that is no number gets the general message, not the one naming the limit.
    EXPECT_EQ(CheckTypedDiscount("1O", money("750")).refusal.text, InvalidDiscountMessage().text);

    // Credit lines hold their amount negated under CA and CI only.
    EXPECT_EQ(LineAmountText("150", true, "CA - OUTPATIENT"), "-150");
    // The negated amount is rounded to the centavo as well, 150.255 to -150.26.
    EXPECT_EQ(LineAmountText("150.255", true, "CI"), "-150.26");
    EXPECT_EQ(LineAmountText("150", true, "LUMP SUM (COMPANY)"), "150");
    // The flag marks a credit line; without it the amount keeps its sign even under CA.
    EXPECT_EQ(LineAmountText("150", false, "CA"), "150");
}

TEST(PaymentModes, ProposalTotalAndChange)
{
    // The proposal is the first amount less the two others, a blank one counting as zero. It is
    // written without grouping and not held at zero: 1,500 less 2,000 proposes -500.00.
    EXPECT_EQ(ProposedCashAmount("1,500.00", "1000", ""), "500.00");
    EXPECT_EQ(ProposedCashAmount("1,500.00", "", ""), "1500.00");
    EXPECT_EQ(ProposedCashAmount("1,500.00", "2,000.00", ""), "-500.00");
    // Adds the three modes' amounts, blanks as zero, and groups the result, unlike the proposal
    // above.
    EXPECT_EQ(TotalPaymentText("500.00", "", "1,000.00"), "1,500.00");

    // The default rules want the tender to cover the cash amount; false lifts that demand, but
    // zero, negative and unreadable tenders are still refused.
    const TenderRules covers, shortAllowed{false};
    // The tender is rounded to the centavo before it is compared: 99.994 becomes 99.99 and falls
    // short of 100, while 99.995 becomes 100.00 and covers it. Zero against a cash amount gets the
    // zero message, not the one for a short tender. With a short tender allowed the change turns
    // negative, 50 against 100 giving -50.00.
    const struct {
        const char* tendered; const char* cash; TenderRules rules; bool saving;
        const char* message; const char* shown; const char* change;
    } cases[] = {
        {"2000", "1850.50", covers, false, nullptr, "2,000.00", "149.50"},
        {"2000", "1850.505", covers, false, nullptr, "2,000.00", "149.49"},  // the cash amount as shown, 1850.51
        {"0", "0", covers, false, nullptr, "0.00", "0.00"},
        {"0.005", "0", covers, false, nullptr, "0.01", "0.01"},
        {"0", "100", covers, false, "Cash Tendered must not be Zero or less than Zero.", "", ""},
        {"-5", "100", covers, false, "Cash Tendered must not be Zero or less than Zero.", "", ""},
        {"50", "100", covers, false, "Cash Tendered must not be lesser than the Cash Amount.", "", ""},
        {"99.994", "100", covers, false, "Cash Tendered must not be lesser than the Cash Amount.", "", ""},
        {"99.995", "100", covers, false, nullptr, "100.00", "0.00"},
        {"2OOO", "100", covers, false, "Invalid entry for Cash Tendered.", "", ""},
        {"150abc", "100", covers, false, "Invalid entry for Cash Tendered.", "", ""},
        {"1,2,3", "100", covers, false, "Invalid entry for Cash Tendered.", "", ""},
        {"10000000000000", "100", covers, false, "Invalid entry for Cash Tendered.", "", ""},
        {"", "100", covers, false, nullptr, "", ""},
        // The save wants money that covers a cash amount; a check alone needs none.
        {"", "100", covers, true, "Cash Tendered must not be Zero or less than Zero.", "", ""},
        {"", "0.00", covers, true, nullptr, "", ""},
        // A screen that takes a short tender.
        {"50", "100", shortAllowed, true, nullptr, "50.00", "-50.00"},
        {"", "100", shortAllowed, true, nullptr, "", ""},
        {"0", "100", shortAllowed, true, "Cash Tendered must not be Zero or less than Zero.", "", ""},
        {"X", "100", shortAllowed, true, "Invalid entry for Cash Tendered.", "", ""},
    };
    for (const auto& c : cases) {
        const Tender t = CheckCashTendered(c.tendered, c.cash, c.rules, c.saving);
        const std::string name = std::string(c.tendered) + " against " + c.cash + (c.saving ? " saving" : "");
        // A missing message becomes an empty text on both sides, so one comparison covers refused
        // and accepted tenders; QString treats null and empty as equal.
        EXPECT_EQ(t.message ? t.message->text : QString(), QString(c.message ? c.message : "")) << name;
        // A refused tender gives neither a tendered text nor a change, so both are expected empty
        // then.
        EXPECT_EQ(t.tenderedText, c.shown) << name;
        EXPECT_EQ(t.changeText, c.change) << name;
        if (t.message) {
            EXPECT_EQ(t.message->icon, ui::Icon::Exclamation);
        }
    }
    // The change also comes as money, next to the text checked above, so a caller need not parse
    // it back.
    EXPECT_EQ(CheckCashTendered("2000", "1850.50").change, money("149.5"));
}
