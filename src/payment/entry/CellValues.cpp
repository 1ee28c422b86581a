/*
 * Turns texts and amounts into grid cells that carry a value beside the text shown, and reads
 * those values back. Writing goes through the Set functions, which round the value to what the
 * cell displays or, for typed text, parse it once. ValueAt wraps the stored variant in a
 * CellValue, whose readers differ in how they treat a missing number or one too large for money.
 */
#include "CellValues.h"

#include "payment/entry/PaymentGrids.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "services/Module1.h"
#include "services/SqlValues.h"

#include <stdexcept>

namespace payment {

// "12.5" is held as money, "abc" holds nothing, and a numeric text too large for money is held as
// a double.
CellValue CellValue::Typed(const QString& text)
{
    if (!text::IsNumeric(text)) return {};
    try {
        return CellValue(QVariant::fromValue(text::ToCurrency(text)));
    } catch (const std::overflow_error&) {
        // A number beyond the money type still counts as one (the checks
        // refuse it as beyond the limit).
        return CellValue(QVariant(services::ToDouble(text)));
    }
}

double CellValue::Number() const
{
    // Money is a custom type inside the variant, so it is taken out by its own type and not left
    // to QVariant's conversion to double.
    if (m_held.metaType() == QMetaType::fromType<db::Currency>())
        return m_held.value<db::Currency>().toDouble();
    return m_held.isValid() ? m_held.toDouble() : 0;
}

// Gives nothing both for a blank cell and for a double that does not fit; a caller that must tell
// them apart asks IsNumber first.
std::optional<db::Currency> CellValue::Money() const
{
    if (m_held.metaType() == QMetaType::fromType<db::Currency>()) return m_held.value<db::Currency>();
    if (!m_held.isValid()) return std::nullopt;
    try {
        return db::Currency::fromDouble(m_held.toDouble());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Unlike Money(), this lets the conversion's exception through, so a caller must be ready for it.
db::Currency CellValue::MoneyOrZero() const
{
    if (!m_held.isValid()) return {};
    if (m_held.metaType() == QMetaType::fromType<db::Currency>()) return m_held.value<db::Currency>();
    return db::Currency::fromDouble(m_held.toDouble());
}

namespace {

QString shownText(db::Currency value, Shown shown)
{
    switch (shown) {
    case Shown::Grouped: return text::FormatNumber(value);
    case Shown::TwoDecimals: return text::Format(value, "0.00");
    case Shown::Plain: break;
    }
    return services::sql::Number(value);
}

} // namespace

// Under Grouped or TwoDecimals, 12.3456 is kept as 12.35; under Plain it stays 12.3456.
void SetMoney(TextGrid& grid, int row, int col, db::Currency value, Shown shown)
{
    const db::Currency kept = shown == Shown::Plain ? value : value.rounded(2);
    grid.SetValue(row, col, QVariant::fromValue(kept), shownText(kept, shown));
}

void SetNumber(TextGrid& grid, int row, int col, double value, Shown shown)
{
    QString text;
    switch (shown) {
    case Shown::Grouped: text = text::FormatNumber(value); break;
    case Shown::TwoDecimals: text = text::Format(value, "0.00"); break;
    case Shown::Plain: text = services::sql::Number(value); break;
    }
    // The formats round a double through its decimal form; the value kept is
    // the number that rounding gives, so that the cell holds what it shows.
    grid.SetValue(row, col, QVariant(CellValue::Typed(text).Number()), text);
}

// Text that is no number stays visible as typed while the cell's value is empty, so sums count it
// as 0 and checks can still refuse it.
void SetTyped(TextGrid& grid, int row, int col, const QString& typed)
{
    grid.SetValue(row, col, CellValue::Typed(typed).Held(), typed);
}

// Writing a value column as plain text would bypass the parsed number that the amount calculations
// read through ValueAt.
void SetSlipCell(TextGrid& slips, int row, int col, const QString& text)
{
    if (SlipValueColumn(col)) SetTyped(slips, row, col, text);
    else slips.SetTextMatrix(row, col, text);
}

void SetItemCell(TextGrid& items, int row, int col, const QString& text)
{
    if (ItemValueColumn(col)) SetTyped(items, row, col, text);
    else items.SetTextMatrix(row, col, text);
}

CellValue ValueAt(const TextGrid& grid, int row, int col) { return CellValue(grid.Value(row, col)); }

} // namespace payment
