#pragma once
// Steps of the main window's start-up that a folder below app supplies. The
// cashier environment dialog lives with the services that store its counters,
// so the main window reaches it through this slot, filled before start-up.

#include <functional>

class QWidget;

namespace session {

class StartupSteps
{
public:
    // The cashier environment dialog: answers whether the cashier proceeded.
    // Empty until a folder sets it; start-up then proceeds.
    using LoadTerminalSettings = std::function<bool(QWidget& mainWindow)>;
    static void setLoadTerminalSettings(LoadTerminalSettings step);
    static const LoadTerminalSettings& loadTerminalSettings();
};

} // namespace session
