#pragma once
// The upgrade of a data folder through the versioned steps of
// server/upgrade: the steps, the schema version and views a folder records,
// the copy an upgrade takes first and whether its upgrade was told.  Used by
// the start of a data folder; the way back reads what it needs of it through
// FolderWork.h.

#include "EmbeddedServer.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace db::embedded::folderwork {

class FolderConnection;
struct ViewStatement;

// A step's way back, beside it: run by the way back, never by an upgrade.
inline constexpr char kBackSuffix[] = ".back.sql";

struct Step {
    int version;
    QString file;
    // "NNNN-<words>.back.sql" beside the step, whether it exists or not.
    QString back() const { return file.chopped(4) + kBackSuffix; }
};

// The steps of server/upgrade, by version; a step misnamed or repeating a
// version is refused.
std::vector<Step> upgradeSteps();

// The catalogue's record of the folder's schema version and views.
inline constexpr char kSchemaTable[] =
    "CREATE TABLE IF NOT EXISTS server_schema (version INTEGER NOT NULL, views TEXT NOT NULL)";

// Makes the scripts' views again (after dropViews) and records the folder's
// version with their stamp; inside the caller's transaction.
void createViewsAndRecord(FolderConnection& c, const std::vector<ViewStatement>& views, int version);

struct Recorded {
    int version = 0;  // 0: none recorded
    QByteArray views;
};
Recorded recordedSchema(const QString& dataFolder);

// Removes the partial copies a stopped upgrade left.
void clearInterruptedCopies(const QString& dataFolder);

// Brings the folder from `from` to `toVersion`, see upgradeDataFolder;
// answers the copy's folder.
QString upgradeFolder(const QString& dataFolder, int from, int toVersion);

// An upgrade an earlier start made and never told, to tell now (untold
// unset when there is none).
FolderReady untoldUpgrade(const QString& dataFolder, int version);

} // namespace db::embedded::folderwork
