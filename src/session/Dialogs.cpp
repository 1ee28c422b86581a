#include "Dialogs.h"

#include <QMap>

namespace session {
namespace {

QMap<QString, Dialogs::Show>& registry()
{
    static QMap<QString, Dialogs::Show> dialogs;
    return dialogs;
}

} // namespace

void Dialogs::registerDialog(const QString& name, Show show)
{
    if (show) registry().insert(name, std::move(show));
    else registry().remove(name);
}

bool Dialogs::isRegistered(const QString& name) { return registry().contains(name); }

bool Dialogs::show(const QString& name)
{
    // A copy: the dialog may register or replace entries while it is open.
    const Show show = registry().value(name);
    return show ? show() : false;
}

} // namespace session
