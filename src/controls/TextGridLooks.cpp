#include "TextGridLooks.h"

// The grid keeps what the view is given: nothing for an invalid colour or a
// null picture.

namespace controls {

void SetRowColor(TextGrid& grid, int row, const QColor& color)
{
    grid.setRowLook(row, color.isValid() ? QVariant(color) : QVariant());
}

QColor RowColor(const TextGrid& grid, int row)
{
    return grid.rowLook(row).value<QColor>();
}

void SetCellPicture(TextGrid& grid, int row, int col, const QIcon& picture)
{
    grid.setCellLook(row, col, picture.isNull() ? QVariant() : QVariant(picture));
}

bool HasCellPicture(const TextGrid& grid, int row, int col)
{
    return grid.cellLook(row, col).isValid();
}

} // namespace controls
