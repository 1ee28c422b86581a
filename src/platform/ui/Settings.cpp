/*
 * Keeps the user's settings in an INI file whose folder and name both come from the program's
 * title. Each call works out the path afresh and opens its own QSettings, so a changed folder
 * takes effect at the next read or save. Both directions pass section and key through StoredName,
 * which makes them agree on the spelling already in the file.
 */
#include "platform/ui/Settings.h"

#include "platform/ui/ProgramTitle.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace ui {

namespace {

QString& StorageFolderOverride()
{
    // A function-local static is built on first use, so it is ready even for a call made during
    // static initialization.
    static QString folder;
    return folder;
}

QString StorageFolder()
{
    if (!StorageFolderOverride().isEmpty())
        return StorageFolderOverride();
    const QString fromEnvironment = qEnvironmentVariable("CASHIER_SETTINGS_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QLatin1Char('/') + ProgramTitle();
}

// The name as already stored when one matches without regard to case,
// otherwise the name as given, so a section or key is never kept twice.
QString StoredName(const QStringList& stored, const QString& name)
{
    // With "Printer" stored, a request for "PRINTER" gives "Printer".
    for (const QString& candidate : stored) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return name;
}

} // namespace

void Settings::setStorageFolder(const QString& folder)
{
    StorageFolderOverride() = folder;
}

QString Settings::storageFile()
{
    return QDir(StorageFolder()).filePath(ProgramTitle() + QStringLiteral(".ini"));
}

QString Settings::GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    QSettings store(storageFile(), QSettings::IniFormat);
    // The group has to be entered first, as childKeys lists the keys of the current group only.
    store.beginGroup(StoredName(store.childGroups(), section));
    const QString storedKey = StoredName(store.childKeys(), key);
    if (!store.contains(storedKey))
        return defaultValue;
    return store.value(storedKey).toString();
}

bool Settings::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    QDir().mkpath(StorageFolder());
    QSettings store(storageFile(), QSettings::IniFormat);
    store.beginGroup(StoredName(store.childGroups(), section));
    store.setValue(StoredName(store.childKeys(), key), value);
    store.endGroup();
    // Writes the file now, so that the status read next covers a failed write.
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace ui
