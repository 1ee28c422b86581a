#pragma once
// The payment screens' list grids are the shared list-grid controls.

#include "controls/FlexGrid.h"
#include "controls/TextGrid.h"

namespace payment {

using controls::FlexGrid;
using controls::GridColumn;
using controls::TextGrid;

} // namespace payment
