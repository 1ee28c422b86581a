#pragma once
// The report items of the main window's menus run launchers registered under
// the item's key (ReportItems.h): the folder of the reports registers them;
// the main window, and a window of a lower folder, run them by key without
// knowing that folder.

#include <QString>
#include <functional>

namespace session {

class Launchers
{
public:
    using Launcher = std::function<void()>;

    // A later registration of the same key replaces the earlier one.
    static void registerLauncher(const QString& item, Launcher launcher);
    static bool isRegistered(const QString& item);
    // Runs the item's launcher; false when none is registered.
    static bool run(const QString& item);
};

} // namespace session
