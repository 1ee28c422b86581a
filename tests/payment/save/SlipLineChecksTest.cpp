// What the Save checks of the lines and items it is about to store, before
// its transaction: every loaded line pays its own slip's items at their
// amounts, no item belongs to a slip that no line pays, no line has an
// amount without a slip, and the total the payment is checked against is
// the one the receipt's header stores.
#include "payment/entry/CellValues.h"
#include "payment/save/SaveChecks.h"

#include "payment/entry/PaymentGrids.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace payment;

// Line 1 the loaded assessment AS1 (180.00 + 100.00), line 2 a typed line
// T1 of 50.00.
struct Payment
{
    TextGrid slips, items;
    ReceiptEntry entry;

    Payment()
    {
        slips.Clear(3, SlipCol::Count);
        items.Clear(3, ItemCol::Count);
        line(1, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "AS1"}, {SlipCol::Amount, "280.00"},
                 {SlipCol::DiscAmount, "56.00"}, {SlipCol::Net, "224.00"}});
        line(2, {{SlipCol::Reference, "T1"}, {SlipCol::Amount, "50"}, {SlipCol::DiscAmount, "0.00"},
                 {SlipCol::Net, "50.00"}});
        item(1, "AS1", "180.00");
        item(2, "AS1", "100.00");
        entry.paymentCode = "CA - OUTPATIENT";
        entry.totalAmount = entry.totalPayment = entry.cashAmount = TypedAmount::Of("274.00");
        entry.slips = &slips;
        entry.items = &items;
    }
    void line(int row, const std::vector<std::pair<int, QString>>& cells)
    {
        if (slips.Rows() <= row) slips.SetRows(row + 1);
        for (const auto& [col, text] : cells) payment::SetSlipCell(slips, row, col, text);
    }
    void item(int row, const QString& slip, const QString& gross)
    {
        if (items.Rows() <= row) items.SetRows(row + 1);
        items.SetTextMatrix(row, ItemCol::Mark, "*");
        items.SetTextMatrix(row, ItemCol::SlipRef, slip);
        payment::SetTyped(items, row, ItemCol::GrossAmount, gross);
    }
};

TEST(SlipLineChecks, EveryLoadedLinePaysItsOwnSlipsItemsAndNothingElse)
{
    const QString redo = ". Please remove the line and enter the slip again.";
    const struct
    {
        const char* name;
        std::function<void(Payment&)> change;
        QString refusal;
    } cases[] = {
        {"as loaded", [](Payment&) {}, ""},
        {"a loaded line without its items",
         [](Payment& p) {
             p.items.SetRows(2);
             p.item(1, "", "");
         },
         "Line 1 does not hold the items of slip AS1" + redo},
        {"a loaded line whose items are another amount",
         [](Payment& p) { p.line(1, {{SlipCol::Amount, "224.00"}}); }, "Line 1 does not hold the items of slip AS1" + redo},
        {"items of a slip on no line", [](Payment& p) { p.item(3, "AS2", "370.00"); },
         "Item 3 of the Detail tab belongs to slip AS2, which no line pays. Please remove the item, or enter slip AS2 "
         "on a line."},
        {"items of a slip on a typed line",
         [](Payment& p) {
             p.line(2, {{SlipCol::Reference, "AS2"}});
             p.item(3, "AS2", "50.00");
         },
         "Item 3 of the Detail tab belongs to slip AS2, which no line pays. Please remove the item, or enter slip AS2 "
         "on a line."},
        {"an amount without a slip", [](Payment& p) { p.line(2, {{SlipCol::Reference, ""}}); },
         "Line 2 has an amount but no charge slip. Please enter the charge slip it pays, or remove the line."},
        {"the same slip on two lines",
         [](Payment& p) { p.line(2, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "AS1"}, {SlipCol::Amount, "280.00"}}); },
         "Line 2 pays slip AS1 again (line 1). Please remove one of the two lines."},
        // A package is paid at its own amount, not its items' sum.
        {"a package", [](Payment& p) { p.line(1, {{SlipCol::PackageCode, "PK1"}, {SlipCol::Amount, "250.00"}}); }, ""},
        // Every item removed: the line is not posted.
        {"a slip whose items were all removed",
         [](Payment& p) {
             p.items.SetRows(2);
             p.item(1, "", "");
             p.line(1, {{SlipCol::Amount, "0.00"}});
         },
         ""},
        // A walk-in's items belong to the purchase's typed line.
        {"a walk-in's purchase",
         [](Payment& p) {
             p.entry.cashItemMode = true;
             p.line(1, {{SlipCol::Mark, ""}, {SlipCol::Reference, "CASH"}});
             p.item(1, "CASH", "180.00");
             p.item(2, "CASH", "100.00");
         },
         ""},
        // Deposits, bills, lump sums and company payments are posted whole.
        {"a deposit's line without a slip",
         [](Payment& p) {
             p.entry.paymentCode = "DEPOSIT";
             p.line(2, {{SlipCol::Reference, ""}});
             p.item(3, "AS2", "1.00");
         },
         ""},
        // The cash screen posts an "OT" code's line as a deposit.
        {"an OT deposit's line without a slip",
         [](Payment& p) {
             p.entry.paymentCode = "OT - OTHERS";
             p.line(2, {{SlipCol::Reference, ""}});
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Payment p;
        c.change(p);
        const std::optional<SaveRefusal> refused = CheckSlipLines(p.entry);
        EXPECT_EQ(refused ? refused->message.text : QString(), c.refusal);
        if (refused) {
            EXPECT_EQ(refused->message.icon, ui::Icon::Information);
        }
    }
}

// A line with an amount and no reference is left out of the totals shown but
// posted and stored by the save: the charges agree with neither.
TEST(SlipLineChecks, TheChargesAreCheckedAgainstWhatTheHeaderStores)
{
    Payment p;
    EXPECT_TRUE(ChargesAgree(p.entry));
    EXPECT_EQ(StoredLinesTotal(p.entry), db::Currency::fromInt(274));

    p.line(2, {{SlipCol::Reference, ""}});
    EXPECT_EQ(StoredLinesTotal(p.entry), db::Currency::fromInt(274));
    EXPECT_FALSE(ChargesAgree(p.entry));
    p.entry.totalAmount = p.entry.totalPayment = TypedAmount::Of("224.00");
    EXPECT_FALSE(ChargesAgree(p.entry));

    // A line the save does not post (no amount) is in neither total.
    p.line(2, {{SlipCol::Reference, "T1"}, {SlipCol::Amount, "0"}, {SlipCol::Net, "0.00"}});
    EXPECT_TRUE(ChargesAgree(p.entry));
}

} // namespace
