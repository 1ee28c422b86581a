#pragma once
// What the start, the upgrade and the way back of a data folder check and
// hold before they touch a file: the wait for another program on a file,
// each file's check, the room on the disk, the one connection holding every
// file's write lock, the bytes of the files to tell what a failure left.
// Used by the embedded server's work on a whole folder alone.

#include "../Error.h"
#include "FolderWork.h"
#include "SqliteFunctions.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace db::embedded::folderwork {

// How long a start waits for another program's lock (setFolderStartWait).
int startWaitMs();

// A start's wait for another program that holds a file of the folder: told
// at once, with the file's name, to whoever shows it (setFolderStartWaiting),
// and again while it lasts; it ends when the file is let go, when the start
// has waited as long as a save does, or when the person at the terminal
// stops it.
struct StartWait {
    explicit StartWait(QString f = {}, int limit = startWaitMs()) : file(std::move(f)), limitMs(limit) {}
    QString file;  // the file waited for, empty when it may be any of them
    int limitMs;
    QElapsedTimer since;
};

void waitAsAStart(sqlite3* db, StartWait& wait);

// The files that hold a folder's data: the catalogue and the databases.
QStringList dataFiles();
// What an upgrade copies: the database files and the stamp beside them.
QStringList copiedFiles();
qint64 sizeOf(const QString& dataFolder, const QStringList& files);

// The catalogue as main database and every file attached under its name, in
// the rollback-journal mode: a transaction across the files commits through
// SQLite's super-journal, all or nothing.
class FolderConnection {
public:
    explicit FolderConnection(const QString& dataFolder, int busyMs = startWaitMs());
    ~FolderConnection();
    FolderConnection(const FolderConnection&) = delete;
    FolderConnection& operator=(const FolderConnection&) = delete;

    void exec(const QString& sql, const QString& where = {});
    QStringList column(const QString& sql);
    void rollback();
    // Whether a script refused by raise_error (a way back naming a document).
    bool raised() const { return m_call.hasRaised; }

private:
    static Failure kindOf(int rc, const QString& why);
    [[noreturn]] void fail(const QString& where);
    sqlite3* m_db = nullptr;
    CallContext m_call;
    StartWait m_wait;
};

// What a check of a database file found: nothing (sound), damage, or
// another program holding it past the wait.
struct FileCheck {
    QString why;  // empty when the file is sound
    Failure kind = Failure::Other;
    bool sound() const { return why.isEmpty(); }
    bool damaged() const { return kind == Failure::Damaged; }
};

FileCheck checkFile(const QString& file, const QString& needTable = {}, int busyMs = startWaitMs());

void clearSpentSuperJournals(const QString& dataFolder);

bool diskFullAt(QString path);

using OpenFiles = std::vector<std::unique_ptr<QFile>>;
QMap<QString, QByteArray> fingerprint(const QString& dataFolder, OpenFiles& keepOpen);
QStringList changedSince(const QString& dataFolder, const QMap<QString, QByteArray>& before);

void lockWholeFolder(const QString& dataFolder, std::optional<FolderConnection>& c);

// Drops every view of every file, inside the caller's transaction: while
// steps run, a column taken away must not be read by one.
void dropViews(FolderConnection& c);

} // namespace db::embedded::folderwork
