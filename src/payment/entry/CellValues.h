#pragma once
// The amounts and quantities of the payment's grids as values.  Such a cell
// is written once, with its value and the text shown made from it (or, for
// what the cashier typed, the text as typed and the number it holds); the
// save, its checks, the posters and the line amounts read the value, never
// the text back.

#include "payment/entry/Grids.h"

#include "platform/db/Currency.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace payment {

// What a money or number cell holds: no number (blank, or text that is no
// number), or the number it shows: money exactly, a number beyond the money
// type's range only as a double.
class CellValue
{
public:
    CellValue() = default;
    explicit CellValue(const QVariant& held) : m_held(held) {}
    // The value of a text as the cashier typed it.
    static CellValue Typed(const QString& text);

    bool IsNumber() const { return m_held.isValid(); }
    // 0 when no number.
    double Number() const;
    // Nothing when no number or beyond the money type's range.
    std::optional<db::Currency> Money() const;
    // As money, no number being 0; beyond the money type's range it throws
    // std::overflow_error, as a sum leaving the range does.
    db::Currency MoneyOrZero() const;

    const QVariant& Held() const { return m_held; }

private:
    QVariant m_held;
};

// How a column shows its values.
enum class Shown {
    Grouped,      // "1,234.50" (the number format)
    TwoDecimals,  // "1234.50"
    Plain,        // "1234.5": every decimal, no grouping
};

// The text a value is shown as, and the value kept: rounded as shown, so
// that what the cell shows is what it holds.  A number is kept as a double.
void SetMoney(TextGrid& grid, int row, int col, db::Currency value, Shown shown);
void SetNumber(TextGrid& grid, int row, int col, double value, Shown shown);
// What the cashier typed, shown as typed, with the number it holds.
void SetTyped(TextGrid& grid, int row, int col, const QString& typed);

// A cell of the slip or item grid written from text, as a box's binding or
// a loaded row writes it: an amount, percent or quantity column keeps the
// number the text holds (SetTyped), any other column the text alone.
void SetSlipCell(TextGrid& slips, int row, int col, const QString& text);
void SetItemCell(TextGrid& items, int row, int col, const QString& text);

CellValue ValueAt(const TextGrid& grid, int row, int col);

} // namespace payment
