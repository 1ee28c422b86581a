#pragma once
// The modal dialogs of the main window's menus, shown by name. A folder below
// app registers how its dialog is shown; the menus show it by name without
// knowing that folder (app may not use the folders below it).

#include <QString>
#include <functional>

namespace session {

class Dialogs
{
public:
    // Shows the dialog modally and answers whether the user went on with it.
    using Show = std::function<bool()>;

    // A later registration of the same name replaces the earlier one; an
    // empty function removes it.
    static void registerDialog(const QString& name, Show show);
    static bool isRegistered(const QString& name);
    // The dialog's answer; false when nothing is registered under the name.
    static bool show(const QString& name);
};

} // namespace session
