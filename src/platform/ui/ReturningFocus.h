#pragma once
// Coming back to a window of the main window finds the focus where the
// cashier left it.  A maximized MDI sub-window is hidden while another one
// is brought to the front, and Qt would then move the focus one control on
// inside it (entering that control, and giving the focus back there).  The
// control she was in is remembered and loses the focus as the window hides,
// and gets it again when the window is active once more, as a window
// regaining the focus (Qt::ActiveWindowFocusReason: no new entry into it).

class QMdiSubWindow;

namespace ui {

void ReturnFocusWhereLeft(QMdiSubWindow* window);

} // namespace ui
