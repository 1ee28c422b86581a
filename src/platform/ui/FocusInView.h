#pragma once
// The box that takes the focus is in view.  A window larger than the main
// window's area (the denser screens on a 1280 × 1024 or 1366 × 768 monitor)
// is reached by the area's scroll bars, which a cashier working with the
// keyboard alone never touches: as the focus moves to a box the area does
// not show, the area scrolls to it, and to what shares the box's layout
// with it (its caption, the boxes of its row, the total beside a button)
// as far as the area has room for that.

class QMdiArea;

namespace ui {

void KeepFocusInView(QMdiArea* area);

} // namespace ui
