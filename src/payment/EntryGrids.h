#pragma once
// The grids of a payment being entered: its slip lines, their items, the
// temporary receipts applied to it, and the line being entered or edited.
// The screen shows them in its grid widgets; the line entry, the slip box
// and the save work on them through here.

#include "payment/entry/Grids.h"

#include <QString>

#include <vector>

namespace payment {

class EntryGrids
{
public:
    TextGrid& Slips() { return m_slips; }
    const TextGrid& Slips() const { return m_slips; }
    TextGrid& Items() { return m_items; }
    const TextGrid& Items() const { return m_items; }
    TextGrid& AppliedReceipts() { return m_trList; }
    const TextGrid& AppliedReceipts() const { return m_trList; }

    // The line being entered or edited (1: the first slip-grid row).
    int CurrentLine() const { return m_currentLine; }
    void SetCurrentLine(int line) { m_currentLine = line; }
    // The slip box and the line entry move the current line themselves.
    int& CurrentLineRef() { return m_currentLine; }

    // The slip grid cleared and laid out with `columns`, the first line
    // current again.
    void InitSlips(const std::vector<GridColumn>& columns);
    // The item grid cleared (`wide`: the description column of a client
    // that allows discounts), the first line current again.
    void InitItems(bool wide);

    // The slip-grid row that holds the current line: row CurrentLine, or
    // under a walk-in payor's items (`cashItemMode`) row 1 while the first
    // item is entered; 0 when there is none (a later walk-in item has no
    // slip-grid row of its own, and a line beyond the grid none yet).
    int SlipRowOfLine(bool cashItemMode) const;

    // Whether a payment is half entered: `payor` typed (other than the
    // walk-in's "CASH"), a line or an applied temporary receipt listed.
    bool HoldPayment(const QString& payor) const;

private:
    TextGrid m_slips{1};
    TextGrid m_items{1};
    TextGrid m_trList{0};
    int m_currentLine = 1;
};

} // namespace payment
