/*
 * Fills a text grid and a list of typed lines in one pass over a query's result. Grid row r and
 * m_lines[r - 1] come from the same record, so the two must be filled and emptied together.
 */
#include "ReceiptDetailGrid.h"

#include "platform/db/Connection.h"
#include "session/WorkingValues.h"

#include <algorithm>

namespace reversal {

ReceiptDetailGrid::ReceiptDetailGrid(QWidget* parent) : m_view(new controls::FlexGrid(&m_grid, parent))
{
    m_view->setObjectName("grdDetails");
    m_grid.Clear(1, 13);
    m_grid.SetColWidth(0, 500);
    for (int c = 6; c <= 12; ++c) m_grid.SetColWidth(c, 0);
}

void ReceiptDetailGrid::Bind(const QString& number, const QString& patientType)
{
    BindQuery(DetailLinesSQL(number, patientType));
}

void ReceiptDetailGrid::Clear()
{
    m_grid.SetRows(1);
    m_lines.clear();
}

void ReceiptDetailGrid::BindQuery(const QString& sql)
{
    db::Recordset rs = session::Working().DBConnection->OpenRecordset(sql);
    // One more than the result has, for the fixed column 0, and at least 13 so that hidden columns
    // 6 to 12 exist even for a short result; 25 result columns give 26.
    const int columns = std::max(13, rs.FieldCount() + 1);
    m_grid.Clear(int(rs.RecordCount()) + 1, columns);
    m_lines.clear();
    for (int c = 0; c < rs.FieldCount(); ++c) m_grid.SetTextMatrix(0, c + 1, rs.FieldName(c));
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        for (int c = 0; c < rs.FieldCount(); ++c) m_grid.SetTextMatrix(r, c + 1, rs.Fields(c).Text());
        m_lines.push_back(DetailLine::FromRecord(rs));
    }
    m_grid.SetColWidth(0, 500);
    for (int c = 6; c <= 12; ++c) m_grid.SetColWidth(c, 0);
}

} // namespace reversal
