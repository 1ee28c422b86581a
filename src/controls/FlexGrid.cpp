#include "FlexGrid.h"

#include "CellFit.h"
#include "ColumnFit.h"
#include "TextGrid.h"

#include <QHeaderView>

namespace controls {

FlexGrid::FlexGrid(TextGrid* grid, QWidget* parent)
    : QTableView(parent), m_grid(grid)
{
    setModel(grid);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing is typed in the cells, so Tab leaves the grid for the next field
    // instead of walking its cells: the keyboard would otherwise never get past it.
    setTabKeyNavigation(false);
    FitCells(this);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setVisible(grid->FixedRows() > 0);
    horizontalHeader()->setStretchLastSection(false);
    // A cell's picture fills the cell's height.
    setIconSize(QSize(verticalHeader()->defaultSectionSize() - 2, verticalHeader()->defaultSectionSize() - 2));
    connect(grid, &TextGrid::widthsChanged, this, &FlexGrid::applyWidths);
    connect(grid, &QAbstractItemModel::modelReset, this, &FlexGrid::applyWidths);
    applyWidths();
}

void FlexGrid::applyWidths()
{
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    for (int c = 0; c < m_grid->Cols(); ++c) {
        const int twips = m_grid->ColWidth(c);
        setColumnHidden(c, twips == 0);
        if (twips > 0) setColumnWidth(c, int(twips * pixelsPerTwip + 0.5));
        else if (twips < 0) setColumnWidth(c, horizontalHeader()->defaultSectionSize());
    }
    // The widths just given may cut a code or a heading again.
    FitColumns(this);
}

} // namespace controls
