#pragma once
// Whether the focus moved because the cashier moved it, or only came back.
//
// A box's entering work (a proposed amount, its text selected, a pick
// started) runs when she enters it: Tab, Enter, a click, the window sending
// her on.  The focus coming back to the box she is in is no entry: her
// window regaining the focus (another screen, a dialog or a message closed),
// a menu, a pop-up or the menu bar closing over it.  Nor is the focus going
// to those a leave.  The leave checks, the grid and the screens of the main
// window (over whose boxes its menus open) ask here.

#include <Qt>

class QEvent;

namespace ui {

// True when a focus change of this reason is one the cashier made.
bool CashierMovedFocus(Qt::FocusReason reason);

// True for a focus-in that only gives the focus back (no new entry).
bool FocusCameBack(const QEvent* event);

} // namespace ui
