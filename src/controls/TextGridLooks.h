#pragma once
// The looks of a TextGrid's rows and cells in Qt Gui's types: the controls'
// widget library, so that the grid itself, which the engine links, needs Qt
// Core only.

#include "TextGrid.h"

#include <QColor>
#include <QIcon>

namespace controls {

// The back colour of a row; an invalid colour is the grid's own.
void SetRowColor(TextGrid& grid, int row, const QColor& color);
QColor RowColor(const TextGrid& grid, int row);
// The picture of a cell, stretched to it; a null icon removes it.
void SetCellPicture(TextGrid& grid, int row, int col, const QIcon& picture);
bool HasCellPicture(const TextGrid& grid, int row, int col);

} // namespace controls
