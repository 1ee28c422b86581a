#pragma once
// The detail lines of a stored receipt in the grid a reversing window shows
// them in: the grid shows the typed lines it holds, and a posting reads those
// lines, never the grid's texts (the same rows read inside a posting's
// transaction are DetailLine.h's ReadDetailLines).

#include "controls/FlexGrid.h"
#include "controls/TextGrid.h"
#include "DetailLine.h"

#include <QString>

#include <vector>

class QWidget;

namespace reversal {

// The detail lines of a receipt (billing..spCash_ORDetail) behind the
// grid's fixed column 0: the result's column k is grid column k, row 0
// holds the result's column names.  Column 0 is 500 twips wide and columns 6
// to 12 are hidden.
class ReceiptDetailGrid
{
public:
    explicit ReceiptDetailGrid(QWidget* parent);
    controls::FlexGrid* View() const { return m_view; }
    controls::TextGrid& Grid() { return m_grid; }

    // Fills the grid for the receipt and patient type on the program's
    // connection; the number is made safe.
    void Bind(const QString& number, const QString& patientType);
    // Fills the grid with what the query answers on the program's connection.
    void BindQuery(const QString& sql);
    // Empties the grid to its header row's columns: a window that holds no
    // receipt lists no line.
    void Clear();
    // The lines the data rows show, as the postings read them.
    const std::vector<DetailLine>& Lines() const { return m_lines; }

private:
    controls::TextGrid m_grid;
    controls::FlexGrid* m_view;
    // One per data row, read with the row's texts.
    std::vector<DetailLine> m_lines;
};

} // namespace reversal
