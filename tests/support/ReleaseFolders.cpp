/*
 * Rebuilds a folder from SQL dumps, running each through SQLite into a database file of its own,
 * then copying the stamp beside them. Every failure throws std::runtime_error, and the files
 * loaded before it stay in the folder.
 */
#include "ReleaseFolders.h"

#include "platform/db/embedded/SqliteFunctions.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

#ifndef CASHIER_TEST_FIXTURES
#define CASHIER_TEST_FIXTURES ""
#endif

namespace testsupport {
namespace {

[[noreturn]] void fail(const QString& why) { throw std::runtime_error(why.toStdString()); }

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail("cannot read " + path);
    return QString::fromUtf8(f.readAll());
}

} // namespace

QList<int> ReleaseFolderVersions() { return {1, 2, 5}; }

void LoadReleaseFolder(const QString& folder, int version)
{
    const QDir fixture(QDir(CASHIER_TEST_FIXTURES).filePath(QString("version%1").arg(version)));
    if (!fixture.exists("server.stamp")) fail("no fixture of version " + QString::number(version) + " in " + fixture.path());
    const QDir dir(folder);
    if (!dir.mkpath(".")) fail("cannot create " + folder);
    for (const QFileInfo& dump : fixture.entryInfoList({"*.db.sql"}, QDir::Files, QDir::Name)) {
        // completeBaseName drops only the last suffix, so a dump x.db.sql is loaded into x.db.
        const QString file = dir.filePath(dump.completeBaseName());
        // sqlite3_open would open an existing file without complaint, and the dump would then run
        // over its contents.
        if (QFile::exists(file)) fail(file + " exists already");
        sqlite3* db = nullptr;
        if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK) fail("cannot create " + file);
        db::embedded::CallContext context;
        db::embedded::registerFunctions(db, &context);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, readText(dump.filePath()).toUtf8().constData(), nullptr, nullptr, &error);
        // The message is copied before it is freed, and the database closed before rc is checked,
        // so a failed load leaks neither.
        const QString why = error ? QString::fromUtf8(error) : QString();
        sqlite3_free(error);
        sqlite3_close(db);
        if (rc != SQLITE_OK) fail(why + " loading " + dump.filePath());
    }
    // QFile::copy never overwrites, so a stamp already in the folder fails the load too.
    if (!QFile::copy(fixture.filePath("server.stamp"), dir.filePath("server.stamp"))) fail("cannot copy the stamp");
}

} // namespace testsupport
