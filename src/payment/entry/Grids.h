#pragma once
// The payment screens' list grids are the shared list-grid controls: the
// entry holds their rows (TextGrid, Qt Core only); the screens show them in a
// FlexGrid, whose header the screens include.

#include "controls/TextGrid.h"

namespace controls {
class FlexGrid;
}

namespace payment {

using controls::FlexGrid;
using controls::GridColumn;
using controls::TextGrid;

} // namespace payment
