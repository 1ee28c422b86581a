/*
 * Keeps a grid of strings as a Qt table model. Callers address stored rows, fixed ones included,
 * while Qt's row numbers start after the m_fixedRows fixed rows, and stored row 0 supplies the
 * horizontal headers. Clear sets the column count that cell access and SetColumns are checked
 * against, so it comes before them. Changing the number of rows resets the model; writing a cell
 * signals that cell or its header alone.
 */
#include "TextGrid.h"

namespace payment {

TextGrid::TextGrid(int fixedRows, QObject* parent)
    : QAbstractTableModel(parent), m_fixedRows(fixedRows)
{
}

void TextGrid::Clear(int rows, int cols)
{
    beginResetModel();
    m_cols = std::max(0, cols);
    m_cells.assign(std::max(0, rows), QStringList());
    // Rows are filled out to m_cols strings because TextMatrix checks col against m_cols, then
    // indexes the row directly.
    for (QStringList& row : m_cells)
        for (int c = 0; c < m_cols; ++c) row << QString();
    m_widths.assign(m_cols, -1);
    endResetModel();
    emit widthsChanged();
}

void TextGrid::SetRows(int rows)
{
    rows = std::max(0, rows);
    beginResetModel();
    const int before = Rows();
    m_cells.resize(rows);
    // Growing from 2 rows to 5 fills rows 2, 3 and 4; shrinking fills none.
    for (int r = before; r < rows; ++r)
        for (int c = 0; c < m_cols; ++c) m_cells[r] << QString();
    endResetModel();
}

int TextGrid::AddRow()
{
    SetRows(Rows() + 1);
    return Rows() - 1;
}

void TextGrid::RemoveRow(int row)
{
    if (row < 0 || row >= Rows()) return;
    beginResetModel();
    m_cells.erase(m_cells.begin() + row);
    endResetModel();
}

QString TextGrid::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols) return {};
    return m_cells[row][col];
}

void TextGrid::SetTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols) return;
    m_cells[row][col] = text;
    if (row < m_fixedRows) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        // With one fixed row, stored row 3 is model row 2.
        const QModelIndex at = index(row - m_fixedRows, col);
        emit dataChanged(at, at);
    }
}

QStringList TextGrid::RowTexts(int row) const
{
    if (row < 0 || row >= Rows()) return {};
    return m_cells[row];
}

void TextGrid::SetColumns(const std::vector<GridColumn>& columns, bool wide)
{
    // Columns beyond the count given to Clear are ignored.
    for (int c = 0; c < int(columns.size()) && c < m_cols; ++c) {
        if (m_fixedRows > 0) SetTextMatrix(0, c, columns[c].header);
        m_widths[c] = wide ? columns[c].wideWidth : columns[c].width;
    }
    emit widthsChanged();
}

int TextGrid::ColWidth(int col) const
{
    return col >= 0 && col < int(m_widths.size()) ? m_widths[col] : -1;
}

int TextGrid::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(0, Rows() - m_fixedRows);
}

int TextGrid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant TextGrid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return TextMatrix(index.row() + m_fixedRows, index.column());
}

QVariant TextGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return m_fixedRows > 0 ? TextMatrix(0, section) : QVariant();
    return {};
}

} // namespace payment
