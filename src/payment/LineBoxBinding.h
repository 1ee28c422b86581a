#pragma once
// The line-entry boxes of a payment screen and the slip grid: each box writes
// its text into its cell of the current line on every change, so code that
// sets a box also writes the grid, and the cell written last wins.  While
// code loads or empties the boxes the binding can be muted: they then write
// nothing.

#include "payment/entry/CellValues.h"
#include "payment/entry/Grids.h"

#include <QString>

#include <functional>

class QLineEdit;
class QObject;
class QPlainTextEdit;

namespace payment {

class LineBoxBinding
{
public:
    // `rowOfLine`: the slip-grid row of the line being entered; 0 when there
    // is none (nothing is then written, and cells read as empty).
    LineBoxBinding(TextGrid& slips, std::function<int()> rowOfLine);

    // `changed` runs on every change of the box's text while not muted;
    // `context` is the screen that owns the connection.
    void Bind(QLineEdit* box, QObject* context, std::function<void()> changed);
    void Bind(QPlainTextEdit* box, QObject* context, std::function<void()> changed);

    // A cell of the current line; false (nothing written) without one.  An
    // amount or percent column keeps the number the text holds.
    bool Write(int col, const QString& text);
    // An amount worked out, shown in the column's format.
    bool WriteMoney(int col, db::Currency value, Shown shown);
    QString Read(int col) const;

    bool Muted() const { return m_muted; }

    // While it lives the boxes write nothing into the grid.
    class Mute
    {
    public:
        explicit Mute(LineBoxBinding& binding) : m_binding(binding), m_before(binding.m_muted) { binding.m_muted = true; }
        ~Mute() { m_binding.m_muted = m_before; }
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;

    private:
        LineBoxBinding& m_binding;
        bool m_before;
    };

private:
    TextGrid& m_slips;
    std::function<int()> m_rowOfLine;
    bool m_muted = false;
};

} // namespace payment
