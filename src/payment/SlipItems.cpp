/*
 * Edits the slip and item grids in place, matching rows by slip reference. A caller that may have
 * to back out takes the rows with ItemRows before a load and hands them to RestoreItemRows
 * afterwards.
 */
#include "SlipItems.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/text/Format.h"
#include "services/Module1.h"
#include "services/SqlValues.h"

namespace payment {

void RemoveSlipItems(TextGrid& items, const QString& reference)
{
    if (reference.isEmpty()) return;
    bool removed = true;
    // A removal shifts the later rows up, so the scan starts over after each one. With references
    // A, B, A the first row goes, then the last is only blanked, which leaves B and an empty row
    // and ends the loop.
    while (removed) {
        removed = false;
        for (int row = 1; row < items.Rows(); ++row) {
            if (items.TextMatrix(row, ItemCol::SlipRef) != reference) continue;
            if (row < items.Rows() - 1) {
                items.RemoveRow(row);
                removed = true;
                break;
            }
            for (int col = 0; col < items.Cols(); ++col) items.SetTextMatrix(row, col, QString());
        }
    }
}

std::vector<TextGrid::RowCells> ItemRows(const TextGrid& items)
{
    std::vector<TextGrid::RowCells> rows;
    for (int row = items.FixedRows(); row < items.Rows(); ++row) rows.push_back(items.Row(row));
    return rows;
}

void RestoreItemRows(TextGrid& items, const std::vector<TextGrid::RowCells>& rows)
{
    // Setting the row count first drops rows added since the copy and makes room for those
    // removed.
    const int first = items.FixedRows();
    items.SetRows(first + int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) items.SetRow(first + int(i), rows[i]);
}

namespace {

// A cell's amount at two decimals.
db::Currency cellAmount(const TextGrid& grid, int row, int col)
{
    return ValueAt(grid, row, col).MoneyOrZero().rounded(2);
}

} // namespace

int DeductSlipItem(TextGrid& slips, const QString& reference, db::Currency amount, db::Currency discount)
{
    if (reference.isEmpty()) return 0;
    for (int line = 1; line < slips.Rows(); ++line) {
        if (slips.TextMatrix(line, SlipCol::Reference) != reference) continue;
        SetMoney(slips, line, SlipCol::Amount, cellAmount(slips, line, SlipCol::Amount) - amount, Shown::Plain);
        SetMoney(slips, line, SlipCol::DiscAmount, cellAmount(slips, line, SlipCol::DiscAmount) - discount,
                 Shown::Plain);
        return line;
    }
    return 0;
}

} // namespace payment
