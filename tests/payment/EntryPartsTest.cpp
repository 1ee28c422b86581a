// The entry's own state and its grids as the payment screens keep them,
// without a screen: which code change takes the entry away, the reset that
// stills the boxes' work, and the slip-grid row a line box writes into.
#include "payment/EntryGrids.h"
#include "payment/EntryState.h"
#include "payment/entry/PaymentGrids.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace payment;

TEST(EntryState, OnlyACodeOfAnotherKindTakesTheEntryAway)
{
    const struct { QString before, after; bool takesAway; } cases[] = {
        {"", "CO", false},  // the first code of an empty entry
        {"CA", "CA", false},
        {"CA", "CI", false},  // outpatient and inpatient cash take the same payors
        {"CI", "CA", false},
        {"CA", "CO", true},
        {"LU", "CA", true},
        {"DE", "PA", true},
    };
    for (const auto& c : cases) {
        EntryState state;
        if (!c.before.isEmpty()) state.EnterCode(c.before);
        EXPECT_EQ(state.EnterCode(c.after), c.takesAway) << c.before.toStdString() << " -> " << c.after.toStdString();
    }
    // A cleared entry is empty again: its next code takes nothing away.
    EntryState state;
    state.EnterCode("CA");
    state.ForgetCode();
    EXPECT_FALSE(state.EnterCode("CO"));
    EXPECT_TRUE(state.EnterCode("CA"));
}

TEST(EntryState, AResetStillsTheScreenForItsLifeOnly)
{
    EntryState state;
    EXPECT_FALSE(state.IsResetting());
    {
        const EntryState::Resetting resetting(state);
        EXPECT_TRUE(state.IsResetting());
    }
    EXPECT_FALSE(state.IsResetting());
    try {
        const EntryState::Resetting failing(state);
        throw std::runtime_error("a list could not be read");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(state.IsResetting());
}

TEST(EntryGrids, TheSlipRowOfTheCurrentLine)
{
    EntryGrids grids;
    grids.InitSlips(SharedSlipColumns(SlipCol::Count));
    grids.Slips().SetRows(4);  // the heading and three lines
    const struct { int line; bool cashItems; int row; } cases[] = {
        {1, false, 1}, {3, false, 3}, {4, false, 0},  // a new line beyond the grid has no row yet
        {0, false, 0}, {1, true, 1},  {2, true, 0},   // a walk-in's later items share the first row
    };
    for (const auto& c : cases) {
        grids.SetCurrentLine(c.line);
        EXPECT_EQ(grids.SlipRowOfLine(c.cashItems), c.row) << c.line << (c.cashItems ? " of the walk-in's items" : "");
    }
    // Laid out anew, the grids start again at the first line.
    grids.SetCurrentLine(3);
    grids.InitSlips(SharedSlipColumns(SlipCol::Count));
    EXPECT_EQ(grids.CurrentLine(), 1);
    EXPECT_EQ(grids.Slips().Rows(), 2);
    grids.SetCurrentLine(2);
    grids.InitItems(false);
    EXPECT_EQ(grids.CurrentLine(), 1);
}
