// The decisions of slip entry without a screen: the status verdicts and the
// order of the slip check, the item-row figures, the slip loaders on a
// server, the grid link between slips and items, and the payor look-ups.
#include "payment/entry/CellValues.h"
#include "payment/cash/CashGrids.h"
#include "payment/PayorInfo.h"
#include "payment/SlipCheck.h"
#include "payment/SlipItems.h"
#include "payment/SlipLoader.h"

#include "support/Recorder.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using namespace payment;
using namespace payment::cash;
using db::Currency;

namespace {

Currency money(double v)
{
    return Currency::fromDouble(v);
}

// The values are passed by position, so this parameter order has to match the field order of
// SlipStatusRow. A swapped pair would still compile and would only show as wrong verdicts.
SlipStatusRow status(double amount, double available, double revoked, double expired, double paid)
{
    return {money(amount), money(available), money(revoked), money(expired), money(paid)};
}

} // namespace

// The same status row goes to both judges, because they disagree on purpose. With no row, or an
// amount of 0, an assessment is Unknown while a charge slip counts as Available. With 100
// available and 100 revoked, the assessment is Available, but the charge slip is Revoked. An
// amount of -5 is not treated like 0: it falls through to Undecided for an assessment.
TEST(SlipStatus, VerdictsFollowTheOrderOfTheTests)
{
    const struct { std::optional<SlipStatusRow> row; SlipVerdict assessment; SlipVerdict charge; } cases[] = {
        {std::nullopt, SlipVerdict::Unknown, SlipVerdict::Available},
        {status(0, 0, 50, 0, 0), SlipVerdict::Unknown, SlipVerdict::Available},
        {status(100, 100, 100, 0, 0), SlipVerdict::Available, SlipVerdict::Revoked},  // Available first
        {status(100, 0, 100, 100, 0), SlipVerdict::Revoked, SlipVerdict::Revoked},
        {status(100, 0, 0, 100, 100), SlipVerdict::Expired, SlipVerdict::Expired},
        {status(100, 0, 0, 0, 100), SlipVerdict::Paid, SlipVerdict::Paid},
        {status(100, 0, 0, 0, 0), SlipVerdict::Undecided, SlipVerdict::Available},
        {status(-5, 0, 0, 0, 0), SlipVerdict::Undecided, SlipVerdict::Available},
    };
    // The rows carry no name, so the index printed on failure is the only way to tell which one
    // broke.
    int i = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeAssessment(c.row), c.assessment) << i;
        EXPECT_EQ(JudgeChargeSlip(c.row), c.charge) << i;
        ++i;
    }
    // The flag chooses the wording: false speaks of a slip, true of a charge slip. The texts are
    // compared whole, so a change of wording in RefusalMessage must be made here too.
    EXPECT_EQ(RefusalMessage(SlipVerdict::Paid, false)->text,
              "This slip is already marked as paid. Please type another slip.");
    EXPECT_EQ(RefusalMessage(SlipVerdict::Paid, true)->text,
              "This charge slip is already marked as paid. Please type another slip.");
    EXPECT_EQ(RefusalMessage(SlipVerdict::Paid, true)->icon, ui::Icon::Information);
    EXPECT_EQ(RefusalMessage(SlipVerdict::Revoked, true)->icon, ui::Icon::Exclamation);
    // Available is the one verdict checked here to have no message, so a caller must test the
    // result before reading its text or icon.
    EXPECT_FALSE(RefusalMessage(SlipVerdict::Available, false));
}

// Each step is replaced by a lambda that returns the row's canned answer and, apart from the
// status look-up, adds a word to a trace. Comparing the joined trace proves the order of the steps
// and also that no extra step ran. A status row leads to the assessment branch, and a missing one
// to the charge slip branch.
TEST(SlipCheck, StepsRunInTheirOrderForEachOutcome)
{
    using L = SlipLoad;
    struct Case
    {
        const char* name;
        // Empty means the number is no known assessment, and only then is loadChargeSlip reached.
        // In rows with a status, chargeLoads is just a filler.
        std::optional<SlipStatusRow> status;
        bool assessmentLoads;
        SlipLoad chargeLoads;
        // The answers of postSlipToGrid and confirmManualSlip. A false from either makes the whole
        // check fail, as in the cancelled payee question, whose trace ends at P without touching
        // the item code.
        bool posts, manual;
        // Where the number came from: "name" stands for the payor box. It matters when no charge
        // slip is found: an empty source asks about a manual slip (C M), while "name" skips that
        // question, forgets the box's slip and still succeeds (C forget).
        QString source;
        bool result;
        // The expected words joined by spaces: A and C are the two loads, P the posting, M the
        // manual question. In the manual cases the item code follows the answer: item-on after
        // yes, item-off after no. A loaded slip switches it off.
        QString trace;
    };
    const Case cases[] = {
        {"assessment loaded", status(100, 100, 0, 0, 0), true, L::Loaded, true, false, "", true, "A P item-off"},
        {"assessment without lines", status(100, 100, 0, 0, 0), false, L::Loaded, true, false, "", false, "A"},
        {"revoked assessment", status(100, 0, 1, 0, 0), true, L::Loaded, true, true, "", false, "msg:revoked"},
        {"an assessment in no known state", status(100, 0, 0, 0, 0), true, L::Loaded, true, true, "", false, "msg"},
        {"payee question cancelled", status(100, 100, 0, 0, 0), true, L::Loaded, false, false, "", false, "A P"},
        {"charge slip loaded", std::nullopt, true, L::Loaded, true, false, "", true, "C P item-off"},
        {"manual slip", std::nullopt, true, L::NoItems, true, true, "", true, "C M item-on"},
        {"manual slip refused", std::nullopt, true, L::NoItems, true, false, "", false, "C M item-off"},
        // A charge slip on file refused by its status is never paid by hand.
        {"refused charge slip", std::nullopt, true, L::Refused, true, true, "", false, "C"},
        {"refused charge slip from the payor box", std::nullopt, true, L::Refused, true, true, "name", false, "C"},
        {"a name in the payor box", std::nullopt, true, L::NoItems, true, true, "name", true, "C forget"},
        {"a refused assessment from the payor box", status(100, 0, 0, 0, 9), true, L::Loaded, true, true, "name",
         false, "msg:paid"},
    };
    for (const Case& c : cases) {
        QStringList trace;
        SlipCheckSteps steps;
        steps.assessStatus = [&](const QString& slip) {
            // The number must arrive unchanged. The rows that end as charge slips use the same
            // "AS1", since the canned status and not the number picks the branch.
            EXPECT_EQ(slip, "AS1");
            return c.status;
        };
        steps.show = [&](const SlipMessage& m) {
            // The message is reduced to one keyword so that the trace does not depend on the full
            // text. A plain "msg" is a message with neither word, as for the assessment whose
            // status is Undecided.
            trace << (m.text.contains("revoked") ? "msg:revoked" : m.text.contains("paid") ? "msg:paid" : "msg");
        };
        steps.loadAssessment = [&](const QString&) { trace << "A"; return c.assessmentLoads; };
        steps.loadChargeSlip = [&](const QString&) { trace << "C"; return c.chargeLoads; };
        steps.postSlipToGrid = [&] { trace << "P"; return c.posts; };
        steps.confirmManualSlip = [&] { trace << "M"; return c.manual; };
        steps.setItemCodeEnabled = [&](bool on) { trace << (on ? "item-on" : "item-off"); };
        steps.forgetPayorBoxSlip = [&] { trace << "forget"; };
        EXPECT_EQ(CheckSlipStatus("AS1", c.source, steps), c.result) << c.name;
        EXPECT_EQ(trace.join(' '), c.trace) << c.name;
    }
}

// The amount is the total of the line, not a price: 3 items at 100 give a unit cost of 33.333333.
// A Null or zero quantity counts as 1, which also keeps the division defined. The senior discount
// is 20 percent for amounts up to 2500 or for a stock item. A negative quantity is kept, so -2
// with 50 gives a unit cost of -25.
TEST(ItemFigures, QuantityUnitCostAndSeniorDiscount)
{
    const struct { QVariant qty, amount; bool location, zel; double rate; double q, unit, amt, senior; } cases[] = {
        {QVariant(), 150.0, false, false, 0, 1, 150, 150, 30},
        {0.0, 150.0, false, false, 0, 1, 150, 150, 30},
        {3.0, 100.0, false, false, 0, 3, 33.333333, 100, 20},
        {1.0, QVariant(), false, false, 0, 1, 0, 0, 0},
        {1.0, 2500.0, false, false, 0, 1, 2500, 2500, 500},     // the boundary earns it
        {1.0, 2500.01, false, false, 0, 1, 2500.01, 2500.01, 0},
        {1.0, 3000.0, true, false, 0, 1, 3000, 3000, 600},      // a stock item always does
        {1.0, -100.0, false, false, 0, 1, -100, -100, -20},
        {1.0, 3000.0, false, true, 0.05, 1, 3000, 3000, 150},  // ZEL: its own rate, any amount
        {-2.0, 50.0, false, false, 0, -2, -25, 50, 10},
    };
    int i = 0;
    for (const auto& c : cases) {
        const ItemFigures f = ComputeItemFigures(c.qty, c.amount, c.location, c.zel, c.rate);
        EXPECT_DOUBLE_EQ(f.Quantity, c.q) << i;
        // Unit cost gets a tolerance because 100 / 3 has no exact value; the table holds it to six
        // decimals.
        EXPECT_NEAR(f.UnitCost, c.unit, 1e-6) << i;
        EXPECT_DOUBLE_EQ(f.Amount, c.amt) << i;
        // The discount is compared as Currency, so the expected figure goes through the same
        // conversion and no binary rounding of the double can fail the row.
        EXPECT_EQ(f.SeniorDiscount, money(c.senior)) << i;
        ++i;
    }
}

namespace {

// An item grid from rows of (DeptCode, SlipRef); "" rows are empty.
void fillItems(TextGrid& grid, const std::vector<std::pair<QString, QString>>& rows)
{
    InitItemGrid(grid, false);
    // Row 0 is the heading, so n items need n + 1 rows and item r sits in row r + 1.
    grid.SetRows(int(rows.size()) + 1);
    for (int r = 0; r < int(rows.size()); ++r) {
        grid.SetTextMatrix(r + 1, ItemCol::DeptCode, rows[r].first);
        grid.SetTextMatrix(r + 1, ItemCol::SlipRef, rows[r].second);
        // The mark goes only on filled rows. It gives the removal test something besides the
        // department and reference that must vanish when a row is emptied.
        if (!rows[r].first.isEmpty()) grid.SetTextMatrix(r + 1, ItemCol::Mark, "*");
    }
}

QStringList refs(const TextGrid& grid)
{
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r) out << grid.TextMatrix(r, ItemCol::SlipRef);
    return out;
}

} // namespace

// Rows of the given slip are deleted wherever they stand, except that the last row of the grid is
// only blanked. Removing A from A, B, A therefore leaves B and an empty row, while removing it
// from A, A, B leaves just B.
TEST(SlipItems, RemovingASlipsItemsKeepsOneRow)
{
    const struct { std::vector<std::pair<QString, QString>> rows; QString ref; QStringList left; } cases[] = {
        {{{"LB", "A"}, {"LB", "A"}, {"XR", "B"}}, "A", {"B"}},
        {{{"LB", "A"}, {"XR", "B"}, {"XR", "B"}}, "B", {"A", ""}},  // the last row is emptied, not removed
        {{{"LB", "A"}}, "A", {""}},
        {{{"LB", "A"}, {"XR", "B"}, {"LB", "A"}}, "A", {"B", ""}},
        {{{"LB", "A"}, {"XR", "B"}}, "C", {"A", "B"}},
        {{{"LB", "A"}, {"", ""}}, "", {"A", ""}},  // an empty reference removes nothing
    };
    for (const auto& c : cases) {
        TextGrid grid;
        fillItems(grid, c.rows);
        RemoveSlipItems(grid, c.ref);
        EXPECT_EQ(refs(grid), c.left) << c.ref.toStdString();
        if (refs(grid).last().isEmpty()) {
            // refs() sees only the reference column, so this joins the whole row to catch a mark
            // or department code left behind.
            EXPECT_EQ(grid.RowTexts(grid.Rows() - 1).join(""), "") << "an emptied last row keeps nothing";
        }
    }
}

// The return value is the grid line that was changed, or 0 when no line holds the reference; 0 is
// the heading and so can never be a real line. For B, 1,234.50 less 100 gives 1134.5, and the
// stored discount 50.004 is read as 50.00 before 20 comes off, giving 30.
TEST(SlipItems, DeductingAnItemFindsItsLineOrNone)
{
    const struct { QString ref; double amount, discount; int line; QString amountAfter, discountAfter; } cases[] = {
        {"B", 100, 20, 2, "1134.5", "30"},
        {"A", 0.004, 0, 1, "249.996", "0"},  // read at two decimals, written plain
        {"Z", 100, 0, 0, "", ""},
        {"", 100, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        TextGrid slips;
        InitSlipGrid(slips);
        slips.SetRows(3);
        slips.SetTextMatrix(1, SlipCol::Reference, "A");
        payment::SetTyped(slips, 1, SlipCol::Amount, "250.00");
        payment::SetTyped(slips, 1, SlipCol::DiscAmount, "0.00");
        slips.SetTextMatrix(2, SlipCol::Reference, "B");
        payment::SetTyped(slips, 2, SlipCol::Amount, "1,234.50");
        payment::SetTyped(slips, 2, SlipCol::DiscAmount, "50.004");
        // Both lines are kept so that the cases without a match can prove that neither was
        // touched.
        const QStringList before = slips.RowTexts(1) + slips.RowTexts(2);
        EXPECT_EQ(DeductSlipItem(slips, c.ref, money(c.amount), money(c.discount)), c.line) << c.ref.toStdString();
        if (c.line == 0) {
            EXPECT_EQ(slips.RowTexts(1) + slips.RowTexts(2), before);
            continue;
        }
        EXPECT_EQ(slips.TextMatrix(c.line, SlipCol::Amount), c.amountAfter);
        EXPECT_EQ(slips.TextMatrix(c.line, SlipCol::DiscAmount), c.discountAfter);
    }
}

namespace {

// Runs the loaders against a seeded test server. The grid and the slip live in the fixture while
// each helper call builds a new SlipLoader, so whatever carries over from one load to the next
// within a test does so through those two objects. Every test starts with fresh ones.
class Loader : public ::testing::Test
{
protected:
    // The rows are chosen as pairs of contrasts. CS1 has one item known to the exam table and one
    // that is not, on either side of the 2500 boundary; CS2 is marked paid; AS1 has a pharmacy
    // line followed by a laboratory line full of Nulls; PK1 has two package lines with different
    // amounts and rates and one line outside the package. Many expected figures below rest on
    // these values and on their order.
    testsupport::TestServer server{{
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, LGRP, RWith, DRCR, LocationID) VALUES ('LB', 'LABORATORY', 'D', 'R', 'Y', 'CR', '')",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, LGRP, RWith, DRCR, LocationID) VALUES ('PH', 'PHARMACY', 'D', 'R', 'Y', 'CR', 'PH1')",
        "INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName) VALUES ('LB', 'LB001', 'COMPLETE BLOOD COUNT')",
        "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, Name, IDNum, HospNum, DepartmentID, Status) VALUES ('CS1', 'DELA CRUZ, JUAN', '260001', 'H1', 'LB', '')",
        "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount, RequestDocID, Communication) VALUES ('CS1', 'LB', 'LB001', 'CBC', 1, 2500, 'D2', 1)",
        "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount, Communication) VALUES ('CS1', 'LB', 'LB009', 'SPECIAL PANEL', NULL, 2500.01, NULL)",
        "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, Name, Status) VALUES ('CS2', 'GARCIA, ELENA', 'P')",
        "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Quantity, Amount) VALUES ('CS2', 'LB', 'LB001', 1, 250)",
        "INSERT INTO billing..tbCashAssessment (RefNum, PayorName, IDNum, RevenueID, ItemID, Description, Quantity, Amount, CheckerID, AssessUserID, CardNum, CardTypeID, CardDiscount, CashPrice, ManuGross, ManuDiscount, Discount, DiscountName, DiscountType) VALUES ('AS1', 'NAVARRO, PEDRO', 'O1', 'PH', 'PH01', 'PARACETAMOL', 20, 100, 'CHK', 'USR', '4000', '01', 5, 95, 100, 5, 20, 'SC-SENIOR', 20)",
        "INSERT INTO billing..tbCashAssessment (RefNum, PayorName, IDNum, RevenueID, ItemID, Description, Quantity, Amount, CheckerID, CardDiscount, CashPrice, ManuGross, ManuDiscount, Discount, DiscountType) VALUES ('AS1', 'NAVARRO, PEDRO', 'O1', 'LB', 'LB001', 'CBC', 3, 100, 'CHK', NULL, NULL, NULL, NULL, NULL, NULL)",
        "INSERT INTO billing..tbCashAssessment (RefNum, PayorName, RevenueID, ItemID, Quantity, Amount, PackageCode, PackageAmount, SeniorRate) VALUES ('PK1', 'SANTOS, ANA', 'LB', 'LB001', 1, 300, 'PKG', 1000, 0.1)",
        "INSERT INTO billing..tbCashAssessment (RefNum, PayorName, RevenueID, ItemID, Quantity, Amount, PackageCode, PackageAmount, SeniorRate) VALUES ('PK1', 'SANTOS, ANA', 'LB', 'LB002', 1, 200, 'PKG', 1200, 0.3)",
        "INSERT INTO billing..tbCashAssessment (RefNum, PayorName, RevenueID, ItemID, Quantity, Amount, PackageCode, SeniorRate) VALUES ('PK1', 'SANTOS, ANA', 'LB', 'LB003', 1, 50, NULL, 0.3)",
    }};
    // Must stay declared after the server: members are initialised in order of declaration and
    // destroyed in reverse, so the connection is opened on a live server and released before it.
    db::ConnectionPtr connection = server.connect();
    TextGrid grid;
    LoadedSlip slip;
    std::vector<SlipMessage> shown;

    void SetUp() override { InitItemGrid(grid, false); }

    // lineRef is the reference the slip line held before. Its items are taken out of the grid when
    // the new slip loads, and left alone when it does not.
    bool chargeSlip(const QString& number, const QString& lineRef = {}, const QString& client = {})
    {
        SlipLoader loader(*connection, grid, slip, client);
        const bool loaded =
            loader.LoadChargeSlip(number, lineRef, [this](const SlipMessage& m) { shown.push_back(m); });
        // The bool alone cannot tell a refused slip from one without items, so the outcome is
        // worked out from the loader as well, while it still exists.
        outcome = ChargeSlipOutcome(loaded, loader);
        return loaded;
    }
    SlipLoad outcome = SlipLoad::NoItems;
    bool assessment(const QString& number, const QString& lineRef = {}, const QString& client = {},
                    bool* package = nullptr)
    {
        SlipLoader loader(*connection, grid, slip, client);
        const bool ok = loader.LoadAssessment(number, lineRef);
        // Read after a failed load too, so a test can see that the flag is false then.
        if (package) *package = loader.PackageLoaded();
        return ok;
    }
    QString cell(int row, int col) const { return grid.TextMatrix(row, col); }
};

} // namespace

// The number is typed in lower case: it is sent to the server as typed but stored as CS1 in the
// grid and the slip.
TEST_F(Loader, AChargeSlipWritesOneRowPerItemWithItsFigures)
{
    testsupport::Recorder rec;
    ASSERT_TRUE(chargeSlip("cs1"));
    // The status is asked for first, before any item is read, which is what lets a refusal leave
    // the grid untouched.
    EXPECT_EQ(rec.texts().first(), "BILLING..spCash_ChargeStatus 'cs1'");
    EXPECT_TRUE(rec.texts().contains("BILLING..spCash_ItemName 'LB','LB001'"));
    ASSERT_EQ(grid.Rows(), 3);
    // The name comes from the exam table and replaces the slip's own "CBC". An amount of exactly
    // 2500 still earns the discount of 500, while the next row at 2500.01 gets none.
    EXPECT_EQ(grid.RowTexts(1).mid(0, 8),
              QStringList({"*", "LB", "LB001", "COMPLETE BLOOD COUNT", "1.00", "2500.00", "2500.00", "500.00"}));
    EXPECT_EQ(cell(1, ItemCol::DeptRequest), "1");
    EXPECT_EQ(cell(1, ItemCol::RequestDocID), "D2");
    EXPECT_EQ(cell(1, ItemCol::SlipRef), "CS1");
    // Revenue code LB has an empty LocationID, so its items do not count as stock items.
    EXPECT_EQ(cell(1, ItemCol::HasLocation), "0");
    EXPECT_EQ(cell(1, ItemCol::AssessLineID), "");
    // Not in the item master: its own description; Null quantity and flag.
    EXPECT_EQ(grid.RowTexts(2).mid(3, 5), QStringList({"SPECIAL PANEL", "1.00", "2500.01", "2500.01", "0.00"}));
    EXPECT_EQ(cell(2, ItemCol::DeptRequest), "0");
    EXPECT_EQ(slip.SlipRef, "CS1");
    EXPECT_EQ(slip.SlipFromCharge, "Y");
    EXPECT_EQ(slip.SlipPayeeName, "DELA CRUZ, JUAN");
    // The sum of both lines, 2500 + 2500.01.
    EXPECT_EQ(slip.SlipAmount, money(5000.01));
    EXPECT_TRUE(shown.empty());
}

TEST_F(Loader, ARefusedChargeSlipLeavesTheGridAsItWas)
{
    ASSERT_TRUE(chargeSlip("CS1"));
    const QStringList before = refs(grid);
    // CS1 is passed as the line's old reference, so a load that removed the old items before
    // checking the status would lose them here.
    EXPECT_FALSE(chargeSlip("CS2", "CS1"));
    EXPECT_EQ(outcome, SlipLoad::Refused);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "This charge slip is already marked as paid. Please type another slip.");
    EXPECT_EQ(refs(grid), before);
    EXPECT_FALSE(chargeSlip("NOPE", "CS1"));  // no lines: nothing shown, nothing removed
    EXPECT_EQ(outcome, SlipLoad::NoItems);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(refs(grid), before);
}

TEST_F(Loader, ReenteringOrReplacingASlipKeepsOneSetOfItems)
{
    ASSERT_TRUE(chargeSlip("CS1"));
    // Entering the slip again on its own line must replace its items; without the removal there
    // would be four CS1 rows.
    ASSERT_TRUE(chargeSlip("CS1", "CS1"));
    EXPECT_EQ(refs(grid), QStringList({"CS1", "CS1"}));
    // No AS1 items are in the grid yet, so there is nothing to remove and the two new rows go
    // after those of CS1.
    ASSERT_TRUE(assessment("AS1", "AS1"));
    EXPECT_EQ(refs(grid), QStringList({"CS1", "CS1", "AS1", "AS1"}));
    // The line that held AS1 now takes PK1: AS1's items go.
    ASSERT_TRUE(assessment("PK1", "AS1"));
    EXPECT_EQ(refs(grid), QStringList({"CS1", "CS1", "PK1", "PK1", "PK1"}));
}

TEST_F(Loader, AnAssessmentCarriesItsHeaderCardAndPharmacyValues)
{
    testsupport::Recorder rec;
    ASSERT_TRUE(assessment(" as1 "));
    // The query gets the number trimmed but in its typed case, while the slip keeps the spaces and
    // turns to upper case.
    EXPECT_EQ(rec.texts().first(), "BILLING..spCash_LoadAssessment 'as1'");
    EXPECT_EQ(slip.SlipRef, " AS1 ");
    EXPECT_EQ(slip.SlipCheckerID, "CHK");
    // Only the first line of AS1 has an assessing user and a card number. The second has Null
    // there, and that does not wipe the values already taken.
    EXPECT_EQ(slip.SlipAssessUserID, "USR");
    EXPECT_EQ(slip.SlipCardNum, "4000");
    EXPECT_EQ(slip.SlipFromCharge, "");
    EXPECT_EQ(slip.SlipAmount, money(200));
    // The second line has Null for both manual figures, so the first line's 100 and 5 stand.
    EXPECT_EQ(slip.SlipManuGross, money(100));
    EXPECT_EQ(slip.SlipManuDiscount, money(5));
    // The last line is no pharmacy item: the pharmacy values are reset.
    EXPECT_EQ(slip.SlipPharmaDiscount, 0);
    EXPECT_EQ(slip.SlipDiscountName, "");
    // PH has a LocationID in the revenue codes, which makes its items stock items.
    EXPECT_EQ(cell(1, ItemCol::HasLocation), "1");
    EXPECT_EQ(cell(1, ItemCol::Checker), "CHK");
    EXPECT_EQ(cell(1, ItemCol::CardDiscount), "5");
    EXPECT_FALSE(cell(1, ItemCol::AssessLineID).isEmpty());
    // 100 for 3 pieces is shown as 33.33 each, and the 20 percent is taken from the full 100, not
    // from the rounded unit cost.
    EXPECT_EQ(grid.RowTexts(2).mid(4, 4), QStringList({"3.00", "33.33", "100.00", "20.00"}));
    EXPECT_EQ(cell(2, ItemCol::CardDiscount), "");  // Null stays empty
}

// The slip object is shared by both loads, so the charge slip has to clear what the assessment
// left; otherwise a payment could be saved with another slip's checker or card.
TEST_F(Loader, AChargeSlipAfterAnAssessmentCarriesNoneOfItsValues)
{
    slip.SlipCardDiscPercent = "10";  // the save's, not the loaders'
    slip.SlipCardPrice = money(90);
    ASSERT_TRUE(assessment("AS1"));
    ASSERT_TRUE(chargeSlip("CS1"));
    EXPECT_EQ(slip.SlipCheckerID, "");
    EXPECT_EQ(slip.SlipAssessUserID, "");
    EXPECT_EQ(slip.SlipCardNum, "");
    EXPECT_EQ(slip.SlipCardTypeID, "");
    EXPECT_EQ(slip.SlipManuGross, Currency());
    EXPECT_EQ(slip.SlipManuDiscount, Currency());
    EXPECT_EQ(slip.SlipCreditTrans, "N");
    EXPECT_EQ(slip.SlipCardDiscPercent, "10");
    EXPECT_EQ(slip.SlipCardPrice, money(90));
}

// The client name "ZEL" switches to another procedure and another sum. The package amounts 1000
// and 1200 are not added up: the last one counts, and the line without a package adds its 50,
// giving 1250. The package items' own amounts, 300 and 200, stay out of the total.
TEST_F(Loader, ZelPaysAPackageAtItsAmountWithTheFirstSeniorRate)
{
    testsupport::Recorder rec;
    bool package = false;
    ASSERT_TRUE(assessment("PK1", {}, "ZEL", &package));
    EXPECT_EQ(rec.texts().first(), "BILLING..spCash_LoadAssessment_ZEL 'PK1'");
    EXPECT_TRUE(package);
    EXPECT_EQ(slip.SlipAmount, money(1250));  // the last package amount, then the item without one
    EXPECT_EQ(slip.SlipManuGross, Currency());
    // 300 at the first row's rate of 0.1 gives 30. The second row's 200 at that same rate gives
    // 20, where its own 0.3 would have given 60.
    EXPECT_EQ(cell(1, ItemCol::SeniorDiscount), "30.00");
    EXPECT_EQ(cell(2, ItemCol::SeniorDiscount), "20.00");  // the first row's rate, not its own
    // The variable is still true from the first load, so the next check also proves that a failed
    // load reports false and does not leave the old value.
    EXPECT_FALSE(assessment("NONE", {}, "ZEL", &package));
    EXPECT_FALSE(package);
}

TEST(PayorInfo, PathsTextsAndOtherInformation)
{
    // The words after the code must not decide the path: "CI - INPATIENT" leads to None, but "IN -
    // INPATIENT BILL" to Inpatient. The lump sum entry has no two-letter code and still takes the
    // company path.
    const struct { const char* code; IDBoxPath path; } paths[] = {
        {"CA - OUTPATIENT", IDBoxPath::None}, {"CI - INPATIENT", IDBoxPath::None},
        {"LUMP SUM (COMPANY)", IDBoxPath::Company}, {"CO - COMPANY", IDBoxPath::Company},
        {"OT - OTHERS", IDBoxPath::Deposit}, {"PA - PARTIAL", IDBoxPath::Deposit}, {"DE - DEPOSIT", IDBoxPath::Deposit},
        {"IN - INPATIENT BILL", IDBoxPath::Inpatient}, {"OP - OUTPATIENT BILL", IDBoxPath::Outpatient},
    };
    for (const auto& p : paths) EXPECT_EQ(IDBoxPathFor(p.code), p.path) << p.code;

    // A limit of zero and a missing one both read as open. A real limit is written without a
    // thousands separator, unlike the bill text below.
    EXPECT_EQ(CreditLimitText(0), "OPEN");
    EXPECT_EQ(CreditLimitText(QVariant()), "OPEN");
    EXPECT_EQ(CreditLimitText(2500), "2500.00");
    EXPECT_EQ(BillText(""), "");
    EXPECT_EQ(BillText("1234.5"), "1,234.50");
    EXPECT_EQ(AdmissionCriteria("I00I12i", true), "0012i");
    EXPECT_EQ(AdmissionCriteria("O00123", false), "00123");
    // Without a second date the brackets hold the first date alone, with no dash.
    EXPECT_EQ(AdmissionParticulars("CRUZ", "JUAN", "03/02/2026", ""), "CRUZ, JUAN (03/02/2026)");
    EXPECT_EQ(AdmissionParticulars("CRUZ", "JUAN", "03/02/2026", "03/09/2026"), "CRUZ, JUAN (03/02/2026 - 03/09/2026)");
    EXPECT_EQ(DepositLineFor("OT", "X-RAY").particulars, "PAYMENT FOR X-RAY");
    EXPECT_EQ(DepositLineFor("DE", "").transCode, "DE");
    // The deposit line's code is not always the payment code: DE stays DE, but PA becomes PP.
    EXPECT_EQ(DepositLineFor("PA", "").transCode, "PP");

    testsupport::TestServer server({
        "INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID, DcrDate, BillingDate) VALUES ('260001', 'H1', '201-A', NULL, NULL)",
        "INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID, DcrDate, BillingDate) VALUES ('260002', 'H2', '305-B', NULL, '03/09/2026')",
    });
    db::ConnectionPtr c = server.connect();
    const auto info = GetOtherInfo(*c, "260001");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->RoomID, "201-A");
    EXPECT_EQ(info->Hospnum, "H1");
    EXPECT_FALSE(GetOtherInfo(*c, "O'NEIL"));  // made safe, and simply not found
    // The two patients differ in BillingDate: Null means not billed, and a date means billed.
    // Neither has a discharge date, so that column cannot be what decides.
    EXPECT_FALSE(IsPatientBilled(*c, "260001"));
    EXPECT_TRUE(IsPatientBilled(*c, "260002"));
    // An apostrophe in a number must not break the statement. These look-ups answer as for an
    // unknown number.
    EXPECT_FALSE(IsPatientBilled(*c, "X'1"));
    EXPECT_FALSE(ReadAssessStatus(*c, "A'1"));
}
