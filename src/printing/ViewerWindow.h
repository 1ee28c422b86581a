#pragma once
// What the report viewer windows share: the viewer control filling the
// window under a menu "Options" with "Exit" (Ctrl+X) that closes it.

#include "platform/report/ReportViewer.h"

class QMenuBar;
class QWidget;

namespace printing::detail {

struct ViewerWindowParts {
    QMenuBar* menu = nullptr;
    report::ReportViewer* viewer = nullptr;
};

// Builds the parts into `window`; `close` runs on "Exit".
ViewerWindowParts BuildViewerWindow(QWidget* window, const QString& viewerName, std::function<void()> close);

// Maximizes the window; it also covers the screen where no window manager
// maximizes it.
void Maximize(QWidget* window);

} // namespace printing::detail
