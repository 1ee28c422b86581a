#pragma once
// A window that a posting left showing what the store no longer holds
// (LeavesWindowStale: another window or terminal was first) reads again
// what it shows, so that its next press posts what is held.

#include <functional>

class QWidget;

namespace services {

// Runs `reread` (the window's own reload: its list, its document, or
// clearing what nothing is left of) under the hourglass; a failure of it
// is told the cashier, titled with `window`'s caption.
void RereadHeld(QWidget* window, const std::function<void()>& reread);

} // namespace services
