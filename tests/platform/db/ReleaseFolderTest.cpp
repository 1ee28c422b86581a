// The folders the releases before left, each made by its own release's code
// (tests/platform/db/fixtures/make-release-folder): each reads as its
// version, and the program's start brings it to the scripts' version with
// every row it held and every file sound.
#include "platform/db/embedded/EmbeddedServer.h"
#include "services/PrintQString.h"
#include "support/DataFolders.h"
#include "support/ReleaseFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray stampOf(const QString& folder)
{
    QFile f(QDir(folder).filePath("server.stamp"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of `before` that `after` lacks and the rows it has more, table
// by table, one a line as "table: -row" and "table: +row".
QString changedRows(const QMap<QString, QStringList>& before, const QMap<QString, QStringList>& after)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QStringList now = after.value(it.key());
        for (const QString& row : it.value())
            if (!now.contains(row)) changed << it.key() + ": -" + row;
        for (const QString& row : now)
            if (!it.value().contains(row)) changed << it.key() + ": +" + row;
    }
    return changed.join('\n');
}

class ReleaseFolder : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(ReleaseFolder, ReadsAsItsVersionAndTheStartUpgradesItKeepingEveryRow)
{
    const int version = GetParam();
    QTemporaryDir dir;
    testsupport::LoadReleaseFolder(dir.path(), version);
    // Version 1 recorded no version: its stamp tells it.
    EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), version == 1 ? 0 : version);
    EXPECT_EQ(stampOf(dir.path()), db::embedded::versionOneStamp());
    // Every row of every table, on this version's columns; the version
    // record is the start's to change.
    auto columns = testsupport::FolderColumns(dir.path());
    columns.remove("main.server_schema");
    const auto rows = testsupport::FolderRows(dir.path(), columns);

    const auto did = db::embedded::prepareDataFolder(dir.path()).did;
    EXPECT_EQ(did, version < db::embedded::scriptsSchemaVersion() ? db::embedded::FolderStart::Upgraded
                                                                   : db::embedded::FolderStart::ViewsReplaced);
    EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), db::embedded::scriptsSchemaVersion());
    EXPECT_EQ(changedRows(rows, testsupport::FolderRows(dir.path(), columns)), QString());
    EXPECT_EQ(testsupport::FolderFaults(dir.path()).join('\n'), QString());
}

INSTANTIATE_TEST_SUITE_P(Releases, ReleaseFolder, ::testing::ValuesIn(testsupport::ReleaseFolderVersions()),
                         [](const auto& info) { return "Version" + std::to_string(info.param); });
