#include "TextGrid.h"

// The looks of a TextGrid's rows and cells in Qt Gui's types: the controls'
// widget library, so that the grid itself needs Qt Core only.  The grid keeps
// what the view is given: nothing for an invalid colour or a null picture.

#include <QColor>
#include <QIcon>

namespace controls {

void TextGrid::SetRowColor(int row, const QColor& color)
{
    setRowLook(row, color.isValid() ? QVariant(color) : QVariant());
}

QColor TextGrid::RowColor(int row) const
{
    return rowLook(row).value<QColor>();
}

void TextGrid::SetCellPicture(int row, int col, const QIcon& picture)
{
    setCellLook(row, col, picture.isNull() ? QVariant() : QVariant(picture));
}

bool TextGrid::HasCellPicture(int row, int col) const
{
    return cellLook(row, col).isValid();
}

} // namespace controls
