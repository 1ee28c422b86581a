// A cashier removing an item of a loaded slip on the manual OR and the
// temporary receipt screens, which share the item grid and its Remove
// button: the line that carries the item lowered, the emptied last row, and
// the grids' states afterwards.  One suite over both screens.
#include "payment/entry/CellValues.h"
#include "manual/ManualSlipFixture.h"
#include "temporary/TemporarySlipFixture.h"
#include "ScreenNames.h"

#include "controls/FlexGrid.h"

#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace payment;

// Removes items through the Remove button and checks that the amounts come off the slip line with
// the same reference and off no other. The two screen classes differ only in how they open and
// become ready; the template over them adds the shared clicks, row selection and cell readings, so
// each typed test runs once per screen. The first test walks one loaded slip through successive
// removals, each starting from the state the last one left. The second fills both grids by hand
// for every row of a table. In both grids row 0 is the heading, so a grid with one entry has two
// rows.
class ManualItemRemoval : public manualtest::ManualSlipFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen()); }
    // Nothing to choose here; it exists so that the typed tests can call ready() on either screen.
    void ready() {}
};

class TemporaryItemRemoval : public temporarytest::TemporarySlipFixture
{
protected:
    void ready() { code(temporarytest::Cash); }
};

// The base depends on the template parameter, so inherited members are reached through this->, and
// field needs the template keyword to be parsed as a member template.
template <class Screen>
class ItemRemoval : public Screen
{
protected:
    QString cell(int line, int col) const { return this->screen->Slips().TextMatrix(line, col); }
    QString total() const { return this->box("txtTotalAmount")->text(); }
    void click(const char* name)
    {
        QTest::mouseClick(this->template field<QPushButton>(name), Qt::LeftButton);
        this->settle();
    }
    void selectRow(const char* grid, int row)
    {
        auto* view = this->template field<FlexGrid>(grid);
        // Grid rows count the heading and model rows do not, so grid row 2 is model row 1.
        view->setCurrentIndex(view->model()->index(row - 1, 1));
    }
};

using Screens = ::testing::Types<ManualItemRemoval, TemporaryItemRemoval>;
TYPED_TEST_SUITE(ItemRemoval, Screens, paymenttest::ScreenNames<ManualItemRemoval>);

// The loaded slip totals 900.00. Taking out its second item leaves one item of 600 with a discount
// of 60, so the line must follow it down to 540.00, which means 360.00 net went with the item.
TYPED_TEST(ItemRemoval, RemovingAnItemLowersItsLineOnlyWhenALineCarriesIt)
{
    this->ready();
    this->loadedSlip();
    this->selectRow("grdPentry", 2);
    // Starts from the second tab, so that finding the first one shown afterwards proves the
    // removal switched it.
    this->template field<QTabWidget>("SSTab1")->setCurrentIndex(1);
    this->click("cmdRemoveDetail");
    EXPECT_EQ(this->template field<QTabWidget>("SSTab1")->currentIndex(), 0);
    ASSERT_EQ(this->screen->Items().Rows(), 2);
    EXPECT_EQ(this->screen->Items().TextMatrix(1, ItemCol::GrossAmount), "600");
    EXPECT_EQ(this->cell(1, SlipCol::Amount), "600");  // plain number text, no grouping
    EXPECT_EQ(this->cell(1, SlipCol::DiscAmount), "60");
    EXPECT_EQ(this->cell(1, SlipCol::Net), "540.00");
    EXPECT_EQ(this->total(), "540.00");
    EXPECT_EQ(this->screen->CurrentLine(), 1);

    // An item of no line (its slip retyped), then the last item row, which
    // is emptied whole and whose empty reference searches nothing.
    for (const char* reference : {"CS9999", "CS0001"}) {
        // Set again on each pass, because the removal in the pass before emptied every cell of the
        // row.
        this->screen->Items().SetTextMatrix(1, ItemCol::SlipRef, reference);
        const QString amountBefore = this->cell(1, SlipCol::Amount);
        this->selectRow("grdPentry", 1);
        this->click("cmdRemoveDetail");
        ASSERT_EQ(this->screen->Items().Rows(), 2);
        for (int col = 0; col < this->screen->Items().Cols(); ++col)
            EXPECT_EQ(this->screen->Items().TextMatrix(1, col), "") << col;
        if (QString(reference) == "CS9999") {
            EXPECT_EQ(this->cell(1, SlipCol::Amount), amountBefore);
            // The first pass emptied the item without touching its line, which still holds 600 and
            // 60. The same amounts are put back so that the second pass, under the line's own
            // reference, brings the line to exactly 0.
            payment::SetTyped(this->screen->Items(), 1, ItemCol::GrossAmount, "600");
            payment::SetTyped(this->screen->Items(), 1, ItemCol::Discount, "60");
        }
    }
    EXPECT_EQ(this->cell(1, SlipCol::Amount), "0");
    EXPECT_EQ(this->cell(1, SlipCol::DiscAmount), "0");
    EXPECT_EQ(this->total(), "0.00");
    // The emptied row removed once more: nothing is deducted, no header
    // cell is written.
    this->selectRow("grdPentry", 1);
    this->click("cmdRemoveDetail");
    EXPECT_EQ(this->cell(1, SlipCol::Amount), "0");
    EXPECT_EQ(this->screen->CurrentLine(), 1);
    // Row 0 is the heading; a search that finds no line must not end up being used as a row
    // number.
    EXPECT_EQ(this->screen->Slips().TextMatrix(0, SlipCol::Net), "Net");
}

TYPED_TEST(ItemRemoval, RemovingAnItemOverTheGridsStates)
{
    this->ready();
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
        TextGrid& slips = this->screen->Slips();
        slips.SetRows(int(c.lines.size()) + 1);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const int line = int(i) + 1;
            slips.SetTextMatrix(line, SlipCol::Reference, c.lines[i]);
            payment::SetTyped(slips, line, SlipCol::Amount, "1000");
            payment::SetTyped(slips, line, SlipCol::DiscAmount, "100");
            this->screen->Money().ComputeLineTotals(line);
        }
        TextGrid& items = this->screen->Items();
        // At least two rows, so that the case without items still has an empty row to select and
        // remove.
        items.SetRows(std::max<int>(2, int(c.items.size()) + 1));
        // The cases share one screen, and an earlier one can leave an item in row 1. Without this
        // the empty grid case would start with the S1 item of 750 left by the case before it, and
        // removing that would lower the line.
        for (int col = 0; col < items.Cols(); ++col) items.SetTextMatrix(1, col, QString());
        for (size_t i = 0; i < c.items.size(); ++i) {
            const int row = int(i) + 1;
            items.SetTextMatrix(row, ItemCol::DeptCode, "LB");
            items.SetTextMatrix(row, ItemCol::SlipRef, c.items[i][0]);
            payment::SetTyped(items, row, ItemCol::GrossAmount, c.items[i][1]);
            payment::SetTyped(items, row, ItemCol::Discount, c.items[i][2]);
        }
        auto* grid = this->template field<FlexGrid>("grdPentry");
        this->template field<QTabWidget>("SSTab1")->setCurrentIndex(1);
        this->settle();
        grid->setCurrentIndex(grid->model()->index(c.selected - 1, 1));
        this->template field<QPushButton>("cmdRemoveDetail")->click();
        this->settle();
        // Two rows in every case: either one item is left under the heading, or the last item's
        // row stays and is emptied.
        EXPECT_EQ(items.Rows(), c.itemRowsAfter);
        EXPECT_EQ(this->slip(1, SlipCol::Amount), c.amount);
        EXPECT_EQ(this->slip(1, SlipCol::DiscAmount), c.discount);
        EXPECT_EQ(this->total(), c.total);
        EXPECT_EQ(this->template field<QTabWidget>("SSTab1")->currentIndex(), 0);
        // The heading row is never worked out as a line.
        EXPECT_EQ(slips.TextMatrix(0, SlipCol::Net), "Net");
    }
}

} // namespace
