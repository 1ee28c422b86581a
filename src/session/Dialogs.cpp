/*
 * Stores each dialog's function in the ByName registry for its type and, when asked to show one,
 * looks it up and calls it.
 */
#include "Dialogs.h"

#include "ByName.h"

namespace session {

void Dialogs::registerDialog(const QString& name, Show show)
{
    if (show) ByName<Show>::put(name, std::move(show));
    else ByName<Show>::remove(name);
}

bool Dialogs::isRegistered(const QString& name) { return ByName<Show>::has(name); }

bool Dialogs::show(const QString& name)
{
    const Show show = ByName<Show>::get(name);
    return show ? show() : false;
}

} // namespace session
