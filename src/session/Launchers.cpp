#include "Launchers.h"

#include <QMap>

namespace session {
namespace {

QMap<QString, Launchers::Launcher>& registry()
{
    static QMap<QString, Launchers::Launcher> launchers;
    return launchers;
}

} // namespace

void Launchers::registerLauncher(const QString& item, Launcher launcher) { registry().insert(item, std::move(launcher)); }

bool Launchers::isRegistered(const QString& item) { return registry().contains(item); }

bool Launchers::run(const QString& item)
{
    const Launcher launcher = registry().value(item);
    if (!launcher) return false;
    launcher();
    return true;
}

} // namespace session
