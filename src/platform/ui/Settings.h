#pragma once

#include <QString>

namespace ui {

// The user's own settings of the program (printer names, last choices ...),
// kept per user under the program's title. Section and key names compare
// without regard to case, as they did in the store the program was written
// for; a value keeps the case it was saved with.
class Settings
{
public:
    static QString GetSetting(const QString& section, const QString& key,
                              const QString& defaultValue = QString());
    // False when the store could not be written.
    static bool SaveSetting(const QString& section, const QString& key, const QString& value);

    // Where the store's file lives. By default the user's configuration
    // folder; the environment variable CASHIER_SETTINGS_DIR or this call
    // (which wins; an empty folder undoes it) move it elsewhere, so that
    // tests never touch the user's real settings.
    static void setStorageFolder(const QString& folder);
    static QString storageFile();
};

} // namespace ui
