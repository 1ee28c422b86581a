#pragma once
// The report items of the main window's menus run launchers registered under
// the item's name ("mnuDailyCollectionAll", "mnuClearanceSlip" ...): the
// folder of the reports registers them; the main window runs them by name
// without knowing that folder.

#include <QString>
#include <functional>

namespace app {

class Launchers
{
public:
    using Launcher = std::function<void()>;

    // A later registration of the same name replaces the earlier one.
    static void registerLauncher(const QString& item, Launcher launcher);
    // Registers only when nothing is registered under the name yet.
    static void registerDefault(const QString& item, Launcher launcher);
    static bool isRegistered(const QString& item);
    // Runs the item's launcher; false when none is registered.
    static bool run(const QString& item);
};

} // namespace app
