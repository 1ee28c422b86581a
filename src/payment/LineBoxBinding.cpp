/*
 * Ties the line-entry boxes to the current line's cells in the slip grid. Bound boxes run their
 * change work unless muted, and reads and writes ask for the row each time, so they follow the
 * current line as it moves.
 */
#include "LineBoxBinding.h"

#include "payment/entry/CellValues.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace payment {

LineBoxBinding::LineBoxBinding(TextGrid& slips, std::function<int()> rowOfLine)
    : m_slips(slips), m_rowOfLine(std::move(rowOfLine))
{
}

void LineBoxBinding::Bind(QLineEdit* box, QObject* context, std::function<void()> changed)
{
    QObject::connect(box, &QLineEdit::textChanged, context, [this, changed = std::move(changed)] {
        // The flag is tested when the signal arrives, so a Mute also silences boxes bound long
        // before it.
        if (!m_muted) changed();
    });
}

void LineBoxBinding::Bind(QPlainTextEdit* box, QObject* context, std::function<void()> changed)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, context, [this, changed = std::move(changed)] {
        if (!m_muted) changed();
    });
}

bool LineBoxBinding::Write(int col, const QString& text)
{
    const int row = m_rowOfLine();
    if (row == 0) return false;
    // A box's amount, percent or tax is kept with the number it holds.
    SetSlipCell(m_slips, row, col, text);
    return true;
}

bool LineBoxBinding::WriteMoney(int col, db::Currency value, Shown shown)
{
    // Row 0 is the header row and stands for no line, so nothing may be written there.
    const int row = m_rowOfLine();
    if (row == 0) return false;
    SetMoney(m_slips, row, col, value, shown);
    return true;
}

QString LineBoxBinding::Read(int col) const
{
    const int row = m_rowOfLine();
    return row == 0 ? QString() : m_slips.TextMatrix(row, col);
}

} // namespace payment
