/*
 * Stores report launchers by key in the ByName registry and runs them on request.
 */
#include "Launchers.h"

#include "ByName.h"

namespace session {

void Launchers::registerLauncher(const QString& item, Launcher launcher)
{
    ByName<Launcher>::put(item, std::move(launcher));
}

bool Launchers::isRegistered(const QString& item) { return ByName<Launcher>::has(item); }

bool Launchers::run(const QString& item)
{
    const Launcher launcher = ByName<Launcher>::get(item);
    // An empty function stored under the key also ends here, although isRegistered() answers true
    // for it.
    if (!launcher) return false;
    launcher();
    return true;
}

} // namespace session
