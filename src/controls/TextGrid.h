#pragma once
// The text cells of one of the screens' list grids, counted the way the
// screens count them: with a fixed heading row, row 0 holds the headings
// and data rows start at 1; without one (the temporary-receipt list) row 0 is
// the first entry.  Every cell shows text; a cell that holds an amount or a
// quantity also keeps that value beside its text, written together with it,
// so that whoever reads the amount reads the value the text was made from,
// never the text.  A plain model: the screens' logic fills and reads it
// without a window, and a FlexGrid shows it.
//
// Qt Core only (the controls' core library, which the engine links): a row's
// colour and a cell's picture are kept as the values the view shows; the
// functions that set and read them in Qt Gui's types are the controls'
// widget library's (TextGridLooks.h).

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace controls {

// One column of a grid: heading, width in twips (0 hides the column, -1 is
// the grid's default width) and, for the item grid, the width used when the
// cash options allow discounts.
struct GridColumn
{
    QString header;
    int width = -1;
    int wideWidth = -1;
};

class TextGrid : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TextGrid(int fixedRows = 1, QObject* parent = nullptr);

    int FixedRows() const { return m_fixedRows; }

    // Every cell emptied; the grid then has `rows` rows (the fixed one
    // included) and `cols` columns.
    void Clear(int rows, int cols);
    int Rows() const { return int(m_cells.size()); }
    // Rows added at the end are empty; rows cut from the end are gone.
    void SetRows(int rows);
    int Cols() const { return m_cols; }
    // Appends an empty row and returns its number.
    int AddRow();
    void RemoveRow(int row);

    // Out-of-range cells read as empty and are not written.  Writing text
    // drops the cell's value.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // A cell's value and the text it shows, written together; the caller
    // makes the text from the value.  An invalid value: the text holds none.
    void SetValue(int row, int col, const QVariant& value, const QString& shown);
    // Invalid when the cell was written as text only (or out of range).
    QVariant Value(int row, int col) const;
    QStringList RowTexts(int row) const;
    // A row's texts and values, to be put back whole by SetRow.
    struct RowCells
    {
        QStringList texts;
        std::vector<QVariant> values;
    };
    RowCells Row(int row) const;
    void SetRow(int row, const RowCells& cells);

    // Headings and widths of the columns (headings go into row 0).
    void SetColumns(const std::vector<GridColumn>& columns, bool wide = false);
    // Twips, as set by SetColumns; -1 when not set.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    // Left and vertically centred unless set.
    void SetColAlignment(int col, Qt::Alignment alignment);

    // A row's colour and a cell's picture as the view is given them
    // (invalid: the grid's own colour, no picture); set and read in Qt Gui's
    // types through TextGridLooks.h.
    void setRowLook(int row, const QVariant& color);
    void setCellLook(int row, int col, const QVariant& picture);
    const QVariant& rowLook(int row) const;
    const QVariant& cellLook(int row, int col) const;

    // Qt model: the data rows below the fixed row; the fixed row's texts
    // are the headings.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void widthsChanged();

private:
    int m_fixedRows;
    int m_cols = 0;
    std::vector<QStringList> m_cells;
    // Per row, beside m_cells: the values of its cells that hold one (empty
    // until one is written).
    std::vector<std::vector<QVariant>> m_values;
    std::vector<int> m_widths;
    std::vector<Qt::Alignment> m_alignments;
    // Per row, beside m_cells: its colour and its cells' pictures, as the
    // view is given them (nothing for the grid's own colour, no picture).
    struct RowLook
    {
        QVariant color;
        std::vector<QVariant> pictures;
    };
    std::vector<RowLook> m_looks;
    void changedRow(int row);
};

} // namespace controls
