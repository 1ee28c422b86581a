// A text grid's cells keep their value beside their text: text written over
// a value drops it, and rows removed, emptied or put back carry their values
// with them.
#include "controls/TextGrid.h"

#include <gtest/gtest.h>

using controls::TextGrid;

TEST(TextGrid, AValueGoesWithItsCellAndTextAloneDropsIt)
{
    TextGrid grid;
    grid.Clear(4, 3);
    grid.SetValue(1, 2, 10.5, "10.50");
    grid.SetValue(2, 2, 20.0, "20.00");
    grid.SetValue(3, 2, 30.0, "30.00");
    EXPECT_EQ(grid.TextMatrix(1, 2), "10.50");
    EXPECT_EQ(grid.Value(1, 2).toDouble(), 10.5);
    EXPECT_FALSE(grid.Value(1, 1).isValid());  // a cell never given one
    EXPECT_FALSE(grid.Value(9, 2).isValid());  // out of range

    grid.SetTextMatrix(1, 2, "10.50");
    EXPECT_FALSE(grid.Value(1, 2).isValid());

    // The row below moves up with its value.
    grid.RemoveRow(2);
    EXPECT_EQ(grid.TextMatrix(2, 2), "30.00");
    EXPECT_EQ(grid.Value(2, 2).toDouble(), 30.0);

    // Put back whole, texts and values.
    const TextGrid::RowCells kept = grid.Row(2);
    grid.SetTextMatrix(2, 2, QString());
    grid.SetRow(2, kept);
    EXPECT_EQ(grid.TextMatrix(2, 2), "30.00");
    EXPECT_EQ(grid.Value(2, 2).toDouble(), 30.0);

    // Rows added later start without values; a cleared grid has none.
    grid.SetRows(6);
    EXPECT_FALSE(grid.Value(5, 2).isValid());
    grid.Clear(3, 3);
    EXPECT_FALSE(grid.Value(2, 2).isValid());
}
