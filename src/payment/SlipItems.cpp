#include "SlipItems.h"

#include "payment/entry/PaymentGrids.h"

#include "platform/text/Format.h"
#include "services/Module1.h"
#include "services/SqlValues.h"

namespace payment {

void RemoveSlipItems(TextGrid& items, const QString& reference)
{
    if (reference.isEmpty()) return;
    bool removed = true;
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

std::vector<QStringList> ItemRows(const TextGrid& items)
{
    std::vector<QStringList> rows;
    for (int row = items.FixedRows(); row < items.Rows(); ++row) rows.push_back(items.RowTexts(row));
    return rows;
}

void RestoreItemRows(TextGrid& items, const std::vector<QStringList>& rows)
{
    const int first = items.FixedRows();
    items.SetRows(first + int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (int col = 0; col < items.Cols(); ++col)
            items.SetTextMatrix(first + int(i), col, rows[i].value(col));
}

namespace {

// A cell read as the amount it shows at two decimals.
db::Currency cellAmount(const TextGrid& grid, int row, int col)
{
    const double shown = services::ToDouble(text::Format(services::ToDouble(grid.TextMatrix(row, col)), "0.00"));
    return db::Currency::fromDouble(shown);
}

} // namespace

int DeductSlipItem(TextGrid& slips, const QString& reference, db::Currency amount, db::Currency discount)
{
    if (reference.isEmpty()) return 0;
    for (int line = 1; line < slips.Rows(); ++line) {
        if (slips.TextMatrix(line, SlipCol::Reference) != reference) continue;
        slips.SetTextMatrix(line, SlipCol::Amount,
                            services::sql::Number(cellAmount(slips, line, SlipCol::Amount) - amount));
        slips.SetTextMatrix(line, SlipCol::DiscAmount,
                            services::sql::Number(cellAmount(slips, line, SlipCol::DiscAmount) - discount));
        return line;
    }
    return 0;
}

} // namespace payment
