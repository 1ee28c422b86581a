#include "ReceiptDetailGrid.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/text/SqlText.h"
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

QString ReceiptDetailGrid::DetailSQL(const QString& number, const QString& patientType)
{
    return "billing..spCash_ORDetail '" + text::SqlSafe(number) + "', '" + text::SqlSafe(patientType) + "'";
}

void ReceiptDetailGrid::Bind(const QString& number, const QString& patientType)
{
    BindQuery(DetailSQL(number, patientType));
}

void ReceiptDetailGrid::Clear()
{
    m_grid.SetRows(1);
}

void ReceiptDetailGrid::BindQuery(const QString& sql)
{
    db::Recordset rs = session::Working().DBConnection->OpenRecordset(sql);
    const int columns = std::max(13, rs.FieldCount() + 1);
    m_grid.Clear(int(rs.RecordCount()) + 1, columns);
    for (int c = 0; c < rs.FieldCount(); ++c) m_grid.SetTextMatrix(0, c + 1, rs.FieldName(c));
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r)
        for (int c = 0; c < rs.FieldCount(); ++c) m_grid.SetTextMatrix(r, c + 1, rs.Fields(c).Text());
    m_grid.SetColWidth(0, 500);
    for (int c = 6; c <= 12; ++c) m_grid.SetColWidth(c, 0);
}

std::vector<DetailLine> ReceiptDetailGrid::Lines() const
{
    std::vector<DetailLine> lines;
    const int rows = m_grid.Rows();
    for (int r = 1; r < rows; ++r) {
        QStringList columns;
        for (int c = 1; c < m_grid.Cols(); ++c) columns << m_grid.TextMatrix(r, c);
        lines.push_back(DetailLine::FromColumns(columns));
    }
    return lines;
}

std::vector<DetailLine> ReadDetailLines(db::Connection& connection, const QString& number,
                                                  const QString& patientType)
{
    std::vector<DetailLine> lines;
    db::Recordset rs = connection.OpenRecordset(ReceiptDetailGrid::DetailSQL(number, patientType));
    // A posting reads what it gives back as it checks what it writes.
    db::CheckStatement(connection);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList columns;
        for (int c = 0; c < rs.FieldCount(); ++c) columns << rs.Fields(c).Text();
        lines.push_back(DetailLine::FromColumns(columns));
    }
    return lines;
}

} // namespace reversal
