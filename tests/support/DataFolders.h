#pragma once
// Data folders of a given schema version, scripts folders with upgrade steps
// of a test's own, and programs starting on a folder in processes of their
// own: what the tests of a data folder's start and upgrade are made of.
//
// A later upgrade step's test starts from a folder of the version before
// it: MakeFolderOfVersion(folder, N - 1), then the start (prepareDataFolder)
// brings it through the step.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// The version-1 fixture (tests/platform/db/fixtures/version1): a data
// folder as the version-1 program left it, unversioned with its
// server.stamp, holding the demo hospital's day of 03/12/2026 (receipts,
// refunds, line adjustments, credit memos).  Loaded into `folder`, which
// holds no database file yet, as LoadReleaseFolder (ReleaseFolders.h) loads
// the fixture of any release.
void LoadVersionOneFolder(const QString& folder);

// A data folder of schema version `version` (1 up to the scripts'
// version): the version-1 fixture brought through the upgrade steps up to
// `version`.
void MakeFolderOfVersion(const QString& folder, int version);

// The files of a data folder with a hash of each one's bytes, to tell that
// nothing of them changed.  Journals and locks are left out.
QMap<QString, QByteArray> FolderFiles(const QString& folder);

// The rows of every table of a data folder's files, each as the text
// SQLite quotes it with, by "database.table": what a step must keep.
// Given `columnsOf` (FolderColumns of the folder before a change), only
// those tables, each with only the columns it had.
QMap<QString, QStringList> FolderRows(const QString& folder,
                                      const QMap<QString, QStringList>& columnsOf = {});
// The columns of every table of a data folder's files, by "database.table".
QMap<QString, QStringList> FolderColumns(const QString& folder);

// Each file's integrity check that found a fault, as "<database>: <what
// it found>"; empty for a sound folder.
QStringList FolderFaults(const QString& folder);

// The server's scripts (server/) with upgrade steps of the test's own
// (file name -> text) and, when given, schema scripts replaced or added
// (file name -> text): the program uses them while it lives
// (CASHIER_SERVER_DIR).
class ScriptsWithSteps {
public:
    explicit ScriptsWithSteps(const QMap<QString, QString>& steps, const QMap<QString, QString>& schema = {});
    ~ScriptsWithSteps();
    ScriptsWithSteps(const ScriptsWithSteps&) = delete;
    ScriptsWithSteps& operator=(const ScriptsWithSteps&) = delete;
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
};

// The program's start on `folder` in a process of its own
// (serverstart/main.cpp), started now; its output tells what it did.
std::unique_ptr<QProcess> StartProgramOn(const QString& folder);

// The program's start, as StartProgramOn, on a copy of `folder` put on a
// disk of its own (a small file system mounted in a namespace of its own
// process) that is then filled up to `freeKb` kilobytes; finished.  Its
// output, then "files kept" or "files changed": whether the start left the
// files and folders of the copy as they were.  Empty when the system gives
// no such namespace.  With `wayBack`, the program takes the copy back
// instead (CASHIER_WAY_BACK), as "cashier --way-back" does.
QString StartProgramOnAFullDisk(const QString& folder, int freeKb, bool wayBack = false);

} // namespace testsupport
