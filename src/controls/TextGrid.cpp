/*
 * Stores a grid's rows, headings included, and serves the rows below the fixed ones as a Qt table
 * model. Texts, values and looks sit in three vectors with one entry per row, so whatever adds or
 * removes a row has to change all three alike. Row numbers in the grid's own methods count the
 * fixed rows, those of the model do not, and the two differ by m_fixedRows. Changing the number of
 * rows resets the model, while writes and looks announce only the cell or row concerned; widths
 * have their own signal.
 */
#include "TextGrid.h"

namespace controls {

TextGrid::TextGrid(int fixedRows, QObject* parent)
    : QAbstractTableModel(parent), m_fixedRows(fixedRows)
{
}

void TextGrid::Clear(int rows, int cols)
{
    beginResetModel();
    m_cols = std::max(0, cols);
    m_cells.assign(std::max(0, rows), QStringList());
    // TextMatrix checks a column against m_cols alone before indexing, so each row must hold
    // m_cols texts.
    for (QStringList& row : m_cells)
        for (int c = 0; c < m_cols; ++c) row << QString();
    m_widths.assign(m_cols, -1);
    m_alignments.assign(m_cols, Qt::Alignment());
    m_looks.assign(m_cells.size(), RowLook());
    m_values.assign(m_cells.size(), {});
    endResetModel();
    emit widthsChanged();
}

void TextGrid::SetRows(int rows)
{
    rows = std::max(0, rows);
    beginResetModel();
    const int before = Rows();
    m_cells.resize(rows);
    for (int r = before; r < rows; ++r)
        for (int c = 0; c < m_cols; ++c) m_cells[r] << QString();
    m_looks.resize(rows);
    m_values.resize(rows);
    endResetModel();
}

int TextGrid::AddRow()
{
    SetRows(Rows() + 1);
    return Rows() - 1;
}

// The heading row counts here: with one fixed row, removing row 0 would turn the first entry into
// the headings.
void TextGrid::RemoveRow(int row)
{
    if (row < 0 || row >= Rows()) return;
    beginResetModel();
    m_cells.erase(m_cells.begin() + row);
    m_looks.erase(m_looks.begin() + row);
    m_values.erase(m_values.begin() + row);
    endResetModel();
}

QString TextGrid::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols) return {};
    return m_cells[row][col];
}

void TextGrid::SetTextMatrix(int row, int col, const QString& text)
{
    SetValue(row, col, QVariant(), text);
}

QVariant TextGrid::Value(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0) return {};
    const std::vector<QVariant>& values = m_values[row];
    return col < int(values.size()) ? values[col] : QVariant();
}

void TextGrid::SetValue(int row, int col, const QVariant& value, const QString& shown)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols) return;
    m_cells[row][col] = shown;
    std::vector<QVariant>& values = m_values[row];
    // A row's values take up room only once a valid one is written: in a six-column grid the first
    // amount, in column 4, sizes the list to 6. After that an invalid value overwrites the old
    // one, which is how SetTextMatrix drops it.
    if (value.isValid() && int(values.size()) <= col) values.resize(m_cols);
    if (col < int(values.size())) values[col] = value;
    // Fixed rows have no model index. With one of them, row 0 is announced as a heading and row 3
    // as model row 2.
    if (row < m_fixedRows) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex at = index(row - m_fixedRows, col);
        emit dataChanged(at, at);
    }
}

QStringList TextGrid::RowTexts(int row) const
{
    if (row < 0 || row >= Rows()) return {};
    return m_cells[row];
}

TextGrid::RowCells TextGrid::Row(int row) const
{
    if (row < 0 || row >= Rows()) return {};
    return {m_cells[row], m_values[row]};
}

// Columns beyond the given texts or values are emptied, not left as they were. The row's colour
// and pictures stay.
void TextGrid::SetRow(int row, const RowCells& cells)
{
    for (int col = 0; col < m_cols; ++col)
        SetValue(row, col, col < int(cells.values.size()) ? cells.values[col] : QVariant(), cells.texts.value(col));
}

// Call Clear first, since it fixes m_cols and sets the widths back to -1; surplus column
// descriptions are ignored.
void TextGrid::SetColumns(const std::vector<GridColumn>& columns, bool wide)
{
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

void TextGrid::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= int(m_widths.size())) return;
    m_widths[col] = twips;
    emit widthsChanged();
}

void TextGrid::SetColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= int(m_alignments.size())) return;
    m_alignments[col] = alignment;
    if (rowCount() > 0) emit dataChanged(index(0, col), index(rowCount() - 1, col));
}

void TextGrid::setRowLook(int row, const QVariant& color)
{
    if (row < 0 || row >= Rows()) return;
    m_looks[row].color = color;
    changedRow(row);
}

void TextGrid::setCellLook(int row, int col, const QVariant& picture)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols) return;
    std::vector<QVariant>& pictures = m_looks[row].pictures;
    if (int(pictures.size()) <= col) pictures.resize(m_cols);
    pictures[col] = picture;
    changedRow(row);
}

// Returns a reference into m_looks, or to a shared empty value; do not keep it across a call that
// adds or removes rows.
const QVariant& TextGrid::rowLook(int row) const
{
    static const QVariant none;
    return row >= 0 && row < Rows() ? m_looks[row].color : none;
}

const QVariant& TextGrid::cellLook(int row, int col) const
{
    static const QVariant none;
    if (row < 0 || row >= Rows() || col < 0) return none;
    const std::vector<QVariant>& pictures = m_looks[row].pictures;
    return col < int(pictures.size()) ? pictures[col] : none;
}

void TextGrid::changedRow(int row)
{
    if (row >= m_fixedRows && m_cols > 0) emit dataChanged(index(row - m_fixedRows, 0), index(row - m_fixedRows, m_cols - 1));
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
    if (!index.isValid()) return {};
    const int row = index.row() + m_fixedRows;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return TextMatrix(row, index.column());
    case Qt::BackgroundRole: return rowLook(row);
    case Qt::DecorationRole: return cellLook(row, index.column());
    case Qt::TextAlignmentRole: {
        const int col = index.column();
        const Qt::Alignment a = col < int(m_alignments.size()) ? m_alignments[col] : Qt::Alignment();
        // With no alignment set the variant is invalid, which leaves the choice to the view.
        return a ? QVariant(int(a)) : QVariant();
    }
    default: return {};
    }
}

QVariant TextGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return m_fixedRows > 0 ? TextMatrix(0, section) : QVariant();
    return {};
}

} // namespace controls
