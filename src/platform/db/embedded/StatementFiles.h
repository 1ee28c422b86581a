#pragma once
// The database files a statement reads and writes, so that a connection
// takes their locks before it needs them and knows, when a lock is refused,
// which file it waited for: what a statement or a procedure body touches,
// what a connection's transaction holds, and what the program's other
// connections on the same data folder hold.  Internal to the embedded
// server.

#include <QByteArray>
#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct sqlite3;

namespace db::embedded {

// The database files a statement takes locks on, one bit per file, as
// SQLite names them in the statement ("main" is the catalogue file).  They
// are read from the statement itself as it is prepared (see
// ConnectionFiles::authorize): a lock SQLite cannot get does not say which
// file it was.
using FileMask = uint32_t;

// The files by their bit: "main", the print buffer's, then the databases.
const QList<QByteArray>& fileNames();
// The bit of a file as SQLite names it in a statement; 0 for "temp".
FileMask fileBit(const char* schema);

struct StatementFiles {
    FileMask writes = 0;
    FileMask reads = 0;
    bool commits = false;  // COMMIT, or the RELEASE that ends a transaction
};

// Where a statement's own words begin: past the blanks and the comments
// ("-- ..." to the line's end, "/* ... */") before them.
const char* statementStart(const char* sql);
// Whether the statement can end a transaction (COMMIT, END, RELEASE).
bool isEndOfTransaction(const char* sql);

// The tables a procedure body writes.
QStringList writtenTables(const QString& body);

class WriterTurns;

// One connection of this program: the files its statements need and its
// transaction holds.  The program's connections on a data folder know each
// other, so that a lock wait can tell another terminal's save from one of
// this program, which could only end by the time-out.
class ConnectionFiles {
public:
    explicit ConnectionFiles(QString folder);
    ~ConnectionFiles();
    ConnectionFiles(const ConnectionFiles&) = delete;
    ConnectionFiles& operator=(const ConnectionFiles&) = delete;

    // The connection is open, with its turn among the folder's writers:
    // the program's other connections see it from now on.
    void opened(sqlite3* db, const WriterTurns* turns);
    // The connection is closed: the others pass it over.
    void closed();

    // SQLite's authorizer (`self` is the ConnectionFiles): collects, while
    // a statement is prepared with collecting() set, the files it reads and
    // writes.  Statements prepared elsewhere (a function's body, a
    // statement prepared again after a change of the tables) are not
    // collected: the statement that runs them keeps what it collected.
    static int authorize(void* self, int action, const char*, const char*, const char* schema, const char*);
    void collecting(StatementFiles* files) { m_collecting = files; }

    // The statement running on the connection, for heldByThisProgram; kept
    // as it was around a nested run.
    class Running {
    public:
        Running(ConnectionFiles& files, StatementFiles running);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        ConnectionFiles& m_files;
        StatementFiles m_saved;
    };

    // The file of the running statement that another connection of this
    // program holds, as "database 'billing'"; empty when none does, and the
    // lock met is another terminal's.
    QString heldByThisProgram() const;
    // Another connection of this program in a transaction that has written,
    // or holding its turn among the writers.
    bool anotherConnectionWrites() const;
    // A refused commit left the transaction open, with the lock that keeps
    // readers out.
    void commitKept(bool kept) { m_commitKept = kept; }

    // The statements that take the write lock of each database's file
    // (`databases`, in the order they are attached), made once; made again
    // after tablesChanged.
    const std::vector<QString>& lockProbes(const QStringList& databases);
    void tablesChanged();
    // The databases were attached anew: no transaction holds their locks.
    void databasesAttached();
    // Whether the open transaction holds the write lock of every database's
    // file, as one begun with the lock probes does.  Asked before every call
    // of a procedure: once the answer is yes it is kept until the
    // transaction ends (a lock taken is only let go by its end, which SQLite
    // tells: see opened).
    bool holdsEveryWriteLock() const;
    // The tables a procedure body writes, read once per body.
    const QStringList& tablesWrittenBy(const QString& body);

private:
    FileMask writtenNow() const;

    QString m_folder;
    sqlite3* m_db = nullptr;
    const WriterTurns* m_turns = nullptr;
    bool m_commitKept = false;
    StatementFiles* m_collecting = nullptr;  // see authorize
    StatementFiles m_running;  // the statement stepping now
    std::vector<QByteArray> m_schemas;  // the databases a transaction locks as it begins
    mutable bool m_everyWriteLockHeld = false;  // see holdsEveryWriteLock
    std::vector<QString> m_lockProbes;
    QHash<QString, QStringList> m_writtenTables;  // by procedure body
};

} // namespace db::embedded
