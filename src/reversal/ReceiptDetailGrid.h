#pragma once
// The detail lines of a stored receipt: the grid a reversing window shows
// them in, and the same rows read inside a posting's transaction.

#include "controls/FlexGrid.h"
#include "controls/TextGrid.h"
#include "DetailLine.h"

#include <QString>

#include <vector>

class QWidget;

namespace db {
class Connection;
}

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
    // The data rows, as the postings read them (row count taken once).
    std::vector<DetailLine> Lines() const;
    // The statement that lists the receipt's lines for the patient type.
    static QString DetailSQL(const QString& number, const QString& patientType);

private:
    controls::TextGrid m_grid;
    controls::FlexGrid* m_view;
};

// The receipt's lines as they stand now, read on `connection` (the
// posting's, inside its transaction): what the receipt still holds, in the
// rows the grid would show.
std::vector<DetailLine> ReadDetailLines(db::Connection& connection, const QString& number,
                                                  const QString& patientType);

} // namespace reversal
