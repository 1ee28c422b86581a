#include "EmbeddedBackend.h"

#include "../LockWait.h"
#include "ApplicationName.h"
#include "EmbeddedServer.h"
#include "ProgramTables.h"
#include "Procedures.h"
#include "ServerActivity.h"
#include "SqliteFunctions.h"
#include "StatementFiles.h"
#include "StatementValues.h"
#include "Translations.h"
#include "WriterTurns.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <array>
#include <mutex>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace db::embedded {
namespace {

// A script's arguments: values of any kind (a statement's literals, a
// command's parameters), or a call's own, bound where the call keeps them.
class Arguments {
public:
    Arguments(const std::vector<QVariant>& values) : m_values(&values) {}
    Arguments(const Call& call) : m_call(&call) {}
    void bound(BoundValues& into) const { m_call ? into.make(*m_call) : into.make(*m_values); }

private:
    const std::vector<QVariant>* m_values = nullptr;
    const Call* m_call = nullptr;
};
const std::vector<QVariant> kNoArguments;

// "SELECT raise_error(...)", "SELECT print_message(...)", "SELECT
// end_procedure()" and "SELECT skip_next_statement()" are checks of a
// procedure body, not its result, whatever comment is written above them.
bool isSideEffectSelect(const char* sql)
{
    sql = statementStart(sql);
    if (strncasecmp(sql, "select", 6) != 0) return false;
    sql += 6;
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r') ++sql;
    return strncasecmp(sql, "raise_error", 11) == 0 || strncasecmp(sql, "print_message", 13) == 0
           || strncasecmp(sql, "end_procedure", 13) == 0 || strncasecmp(sql, "skip_next_statement", 19) == 0;
}

// SQLite gives each scratch table a statement builds (the list of an IN with
// three values or more, a DISTINCT, a GROUP BY, a materialized subquery) a
// page cache of its own, allocated at once (some 80 KB) and freed when the
// statement ends.  glibc hands the freed top of its heap back to the system
// as soon as it passes 128 KB, and the next statement faults every page of
// it in again: a statement through a few views (the books' check before
// every commit, a procedure's look-ups) spent far more time there than
// reading its rows.  The heap keeps up to 16 MB freed before it gives any
// back, once for the whole program.
//
// Setting any of these options also stops glibc raising its threshold for
// mapping a block apart: every block above 128 KB would then be mapped when
// taken and unmapped when freed, a system call each way, the unmapping
// flushing every processor's address cache that ran the program.  Qt's PDF
// writer (behind PDF files and the print system's printers alike) takes and
// frees two buffers of 10 MB for every page, so a long report spent most of
// its time there.  Blocks up to 32 MB come from the heap, and the heap keeps
// 48 MB at its top when it gives memory back, so that each page reuses the
// buffers of the page before: each buffer is taken as 16 MB and a little
// (its size rounded up as a byte array grows), so the two no longer fit in
// 32 MB and every page grew the heap by 32 MB and gave it back again.
void keepFreedHeap()
{
#if defined(__GLIBC__)
    static const bool kept = mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024) == 1
                             && mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024) == 1
                             && mallopt(M_TOP_PAD, 48 * 1024 * 1024) == 1;
    (void)kept;
#endif
}

// SQLite counts every allocation it makes for sqlite3_memory_used() and the
// heap limits, under a lock of the whole process; the program reads none of
// them, and a save allocates thousands of times.  Set before SQLite is
// first used (it refuses afterwards): at the program's start.
[[maybe_unused]] const bool memoryStatisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

class EmbeddedBackend final : public Backend {
public:
    EmbeddedBackend(QString folder, int busyTimeoutMs, const QString& programKey)
        : m_folder(std::move(folder)), m_busyTimeoutMs(busyTimeoutMs)
    {
        keepFreedHeap();
        for (const QString& name : databaseNames()) {
            if (!QFileInfo::exists(fileOf(name))) throwMissingDatabaseFile(name, m_folder);
        }
        ensurePrintBuffer(m_folder);
        // The main database is the folder's catalogue file, never ":memory:"
        // or a temporary file: only with a real main file does SQLite write
        // the super-journal that commits a transaction across the attached
        // files all or none.
        if (sqlite3_open_v2(catalogueFile(m_folder).toUtf8().constData(), &m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_close(m_db);
            m_db = nullptr;
            throw DbException(ErrorNumber::GeneralError, kSource, why);
        }
        // A file that cannot be attached or read throws out of here, where no
        // destructor runs: the connection is closed first, so that a refused
        // open keeps none of the folder's files open.
        try {
            sqlite3_busy_handler(m_db, &EmbeddedBackend::busyWait, this);
            sqlite3_set_authorizer(m_db, &ConnectionFiles::authorize, &m_files);
            sqlite3_extended_result_codes(m_db, 1);
            m_call.keepsFunctionBodies = true;
            m_number = serverActivity().connectionsOpened.fetch_add(1, std::memory_order_relaxed) + 1;
            registerFunctions(m_db, &m_call);
            registerApplicationName(m_db, programKey);
            m_order = databaseNames();
            attachAll();
            m_texts.readColumnTypes();
            m_turns = std::make_unique<WriterTurns>(m_folder);
            m_files.opened(m_db, m_turns.get());
            m_opened = openedOn(m_folder);
        } catch (...) {
            close();
            throw;
        }
    }
    ~EmbeddedBackend() override { close(); }

    ExecResult execute(const QString& sql) override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        if (changesSettings(sql)) m_settingsChanged = true;
        const Translation& t = m_texts.translated(sql);
        // The call's values are bound where the translation keeps them: a
        // body runs no text of the program's that would translate another.
        if (t.procedure) return runProcedure(t.procedure->database, t.procedure->name, t.procedure->arguments, nullptr);
        return runScript(t.sql, t.values, m_adHoc);
    }

    // The call's values are bound as they are, its text never written.
    ExecResult executeCall(const Call& call) override
    {
        requireOpen();
        if (const Procedure* body = calledBody(call.name())) {
            const TurnEnd turnEnd{this};
            return runProcedure(*body, call, nullptr);
        }
        const ProcedureCall* proc = m_texts.procedureCalled(call.name());
        if (!proc) return execute(call.text());
        const TurnEnd turnEnd{this};
        return runProcedure(proc->database, proc->name, call, nullptr);
    }

    ExecResult callProcedure(const QString& name, std::vector<Parameter>& params) override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        const Translation& t = m_texts.translated(name);
        if (!t.procedure) throwNotAProcedure(name);
        std::vector<QVariant> args;
        for (const auto& p : params) {
            if (p.Direction == ParameterDirection::ReturnValue) continue;
            args.push_back(p.Direction == ParameterDirection::Output ? QVariant() : p.Value);
        }
        return runProcedure(t.procedure->database, t.procedure->name, args, &params);
    }

    // A transaction takes the write lock of every database's file as it
    // begins, waiting its turn behind other terminals there (first come,
    // first served: see WriterTurns).  Begun as SQLite
    // begins by default, it would read first and ask for the write lock at
    // its first write, which SQLite refuses at once, without waiting, while
    // another terminal writes: the save would fail halfway instead of
    // waiting.  The print buffer's file is left unlocked (SQLite's BEGIN
    // IMMEDIATE would lock it too): the program's own connection empties the
    // buffer while the screen's transaction is open.
    void beginTransaction() override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        takeTurn();
        const std::vector<QString>& probes = m_files.lockProbes(m_order);
        runPlain("BEGIN");
        serverActivity().lastTransactionBy.store(m_number, std::memory_order_relaxed);
        try {
            for (const QString& probe : probes) runPlain(probe);
        } catch (...) {
            if (!sqlite3_get_autocommit(m_db)) {
                try {
                    runPlain("ROLLBACK");
                } catch (const DbException&) {
                }
            }
            throw;
        }
        m_ended = false;
    }

    void commit() override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        // A failure that ended the transaction early (a full disk, an I/O
        // error) has undone it: committing nothing is no success.
        if (sqlite3_get_autocommit(m_db)) {
            m_ended = false;
            throwEndedTransaction();
        }
        try {
            runPlain("COMMIT");
        } catch (...) {
            // A commit refused for a busy file keeps its transaction, and may
            // keep the lock that stops readers until it is rolled back.
            m_files.commitKept(!sqlite3_get_autocommit(m_db));
            throw;
        }
        m_files.commitKept(false);
    }
    void rollback() override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        m_ended = false;
        m_files.commitKept(false);
        // A failed statement can have ended the transaction already.
        if (!sqlite3_get_autocommit(m_db)) runPlain("ROLLBACK");
    }

    void setDefaultDatabase(const QString& name) override
    {
        requireOpen();
        const QString wanted = canonicalName(name);
        if (wanted.isEmpty()) throwUnknownDatabase(name);
        if (m_order.first() == wanted) return;
        // Unqualified names resolve in the first attached database that has
        // them, so the default database is attached first.
        clearCache();
        m_texts.clear();
        m_procedures.clear();
        detachAll();
        m_order.removeAll(wanted);
        m_order.prepend(wanted);
        attachAll();
    }
    QString defaultDatabase() const override { return m_order.isEmpty() ? QString() : m_order.first(); }
    void setCommandTimeout(int) override {}
    bool isOpen() const override { return m_db != nullptr; }
    void close() override
    {
        if (!m_db) return;
        clearCache();
        m_texts.clear();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_files.closed();
        if (m_turns) m_turns->release();
    }

    // Whether the connection is as a new one would be but for what it has
    // prepared: no transaction or savepoint, no turn held, nothing pending,
    // no setting changed by a statement of the program, no temporary table,
    // its files attached in the order a new connection attaches them.
    bool keepable()
    {
        if (!m_db || m_ended || m_waiting || m_settingsChanged || m_call.hasRaised || !m_call.messages.empty())
            return false;
        if (!sqlite3_get_autocommit(m_db) || (m_turns && m_turns->holding()) || m_order != databaseNames())
            return false;
        // A statement left stepping (a body stopped halfway) would hold its
        // read of the files while the connection waits to be taken again.
        for (sqlite3_stmt* running = sqlite3_next_stmt(m_db, nullptr); running;
             running = sqlite3_next_stmt(m_db, running))
            if (sqlite3_stmt_busy(running)) return false;
        sqlite3_stmt* st = nullptr;
        bool none = false;
        if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM temp.sqlite_master LIMIT 1", -1, &st, nullptr) == SQLITE_OK)
            none = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
        return none;
    }
    // Kept for the next Open: the program's other connections pass it over.
    void park() { m_files.closed(); }
    // Taken again, when the files and the process are still those it was
    // opened on.  The print buffer is looked at as by every Open: a damaged
    // one is set aside and made again, and so is no longer the kept one's.
    bool unpark()
    {
        if (!m_db) return false;
        try {
            ensurePrintBuffer(m_folder);
        } catch (const DbException&) {
            return false;  // a new connection meets it and says so
        }
        if (m_opened != openedOn(m_folder)) return false;
        m_files.opened(m_db, m_turns.get());
        count(serverActivity().connectionsTaken);
        return true;
    }

    // What a connection was opened on: the files (each by its device,
    // inode, owner and mode: a file put in another's place, or one whose
    // rights changed, is not the one the connection holds open), SQLite's
    // file layer (a test's faulty disk is installed as the default) and the
    // user the process runs as.
    struct OpenedOn {
        std::vector<std::array<qint64, 4>> files;
        const void* vfs = nullptr;
        qint64 user = -1;
        bool operator==(const OpenedOn&) const = default;
    };
    static OpenedOn openedOn(const QString& folder)
    {
        OpenedOn on;
        on.vfs = sqlite3_vfs_find(nullptr);
        on.user = qint64(geteuid());
        QStringList files{catalogueFile(folder), databaseFile(folder, printBufferFile())};
        for (const QString& name : databaseNames()) files << databaseFile(folder, name);
        for (const QString& file : files) {
            struct stat st {};
            if (::stat(QFile::encodeName(file).constData(), &st) != 0) on.files.push_back({-1, -1, -1, -1});
            else on.files.push_back({qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_uid), qint64(st.st_mode)});
        }
        return on;
    }

private:
    static bool changesSettings(const QString& sql)
    {
        const QString text = sql.trimmed();
        for (const char* word : {"PRAGMA", "ATTACH", "DETACH"})
            if (text.startsWith(QLatin1String(word), Qt::CaseInsensitive)) return true;
        return false;
    }

    // SQLite calls this while a lock another connection holds keeps a
    // statement from going on; answering 0 gives up.  Another terminal's
    // lock is waited for, up to the time-out.  A lock of this program's own
    // is not: this program cannot end its other transaction while this one
    // waits, so the wait would last the whole time-out for nothing.
    static int busyWait(void* self, int attempt)
    {
        auto* backend = static_cast<EmbeddedBackend*>(self);
        if (attempt == 0) {
            backend->m_heldHere = backend->m_files.heldByThisProgram();
            if (!backend->m_heldHere.isEmpty()) return 0;
            backend->m_waited.start();
            backend->m_waiting = true;
            notifyLockWait(true);
        }
        const qint64 waited = backend->m_waited.elapsed();
        const qint64 left = backend->m_busyTimeoutMs - waited;
        if (left <= 0) return 0;
        // Whoever looks first when the lock is let go takes it; the terminals
        // that take turns (see WriterTurns) meet here only a writer outside
        // them.  One that has waited longer looks more often.
        const qint64 pauseUs = attempt < 3 ? 1000 : waited < 20 ? 2000 : waited < 50 ? 1000 : waited < 100 ? 250 : 100;
        QThread::usleep(ulong(std::min<qint64>(pauseUs, left * 1000)));
        return 1;
    }
    void endWait()
    {
        if (!m_waiting) return;
        m_waiting = false;
        notifyLockWait(false);
    }

    // A writer takes its turn among the terminals of the data folder, unless
    // another connection of this program writes or holds a turn: this
    // program's own cannot hand it on while this one waits.
    void takeTurn()
    {
        if (!m_turns || m_files.anotherConnectionWrites()) return;
        m_turns->take(m_busyTimeoutMs, [](bool waiting) { notifyLockWait(waiting); });
    }
    // The turn is handed on when the transaction it was taken for is over.
    struct TurnEnd {
        EmbeddedBackend* backend;
        ~TurnEnd()
        {
            if (backend->m_turns && backend->m_turns->holding() && (!backend->m_db || sqlite3_get_autocommit(backend->m_db)))
                backend->m_turns->release();
        }
    };

    // The tables a body writes, found by its procedure: a body's text is long,
    // and hashing it at every call made outside a transaction (a look-up's,
    // the books' check's) cost more than many a look-up's own statement.
    // Kept for a generation of the procedures (see followProcedures).
    const QStringList& tablesWrittenBy(const Procedure& proc)
    {
        auto found = m_tablesWritten.find(&proc);
        if (found == m_tablesWritten.end())
            found = m_tablesWritten.emplace(&proc, m_files.tablesWrittenBy(proc.body)).first;
        return found->second;
    }

    // A body that reads a database file and then writes it could not wait for
    // another terminal's write lock on that file (SQLite refuses at once, as
    // the two would wait on each other), so the body takes its write locks,
    // waiting its turn, before it reads.
    void lockWrittenTables(const Procedure& proc)
    {
        for (const QString& table : tablesWrittenBy(proc)) {
            try {
                runScript("DELETE FROM " + table + " WHERE 0", kNoArguments, m_cache);
            } catch (const DbException& e) {
                if (e.Number() == ErrorNumber::Timeout) throw;
                // a table the body creates itself: its own statement tells
            }
        }
    }

    QString fileOf(const QString& name) const { return databaseFile(m_folder, name); }

    // The pages this connection read from the files since it last counted.
    void countPagesRead()
    {
        int current = 0, highest = 0;
        if (sqlite3_db_status(m_db, SQLITE_DBSTATUS_CACHE_MISS, &current, &highest, 1) == SQLITE_OK && current > 0)
            count(serverActivity().pagesRead, quint64(current));
    }

    static QString canonicalName(const QString& name)
    {
        for (const QString& n : databaseNames())
            if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
        return {};
    }

    void requireOpen() const
    {
        if (!m_db) throwClosed();
    }

    // The print buffer's file comes first: it holds nothing else, and an
    // unqualified name of the buffer in a procedure body finds it there.
    QStringList attached() const { return QStringList{printBufferFile()} + m_order; }

    void attachAll()
    {
        for (const QString& name : attached()) {
            runPlain(QString("ATTACH DATABASE '%1' AS \"%2\"").arg(QString(fileOf(name)).replace('\'', "''"), name));
            runPlain(QString("PRAGMA \"%1\".journal_mode = %2").arg(name, name == printBufferFile() ? "PERSIST" : "DELETE"));
            // The pages a look-up reads stay with the connection until another
            // connection writes their file.  The cache grows only as pages are
            // read.  Only the files the program names as looked up and seldom
            // written (see ProgramTables): a file another connection writes at
            // every save empties this connection's cache of it anyway.
            const ProgramTables& program = programTables();
            if (program.lookedUp.contains(name, Qt::CaseInsensitive))
                runPlain(QString("PRAGMA \"%1\".cache_size = -65536").arg(name));
            // Pages not yet in that cache are read where the system keeps the
            // file, without a read call and a copy each.
            if (program.mapped.contains(name, Qt::CaseInsensitive))
                runPlain(QString("PRAGMA \"%1\".mmap_size = 268435456").arg(name));
        }
        // The buffer is a copy of stored receipts: its writes are not worth
        // a disk flush, nor making and removing its journal file each time
        // (kept, the journal is only marked spent, and a crash still finds
        // what it must undo).
        runPlain(QString("PRAGMA \"%1\".synchronous = OFF").arg(printBufferFile()));
        // A transaction keeps its changes in memory to its commit: spilled to
        // the file halfway, they would take the lock that keeps readers out,
        // and this program's other connection could then wait on it.
        runPlain("PRAGMA cache_spill = OFF");
        m_files.databasesAttached();
        m_texts.attached(m_db, attached());
    }
    void detachAll()
    {
        for (const QString& name : attached()) runPlain(QString("DETACH DATABASE \"%1\"").arg(name));
    }

    void runPlain(const QString& sql) { runScript(sql, kNoArguments, m_cache); }

    [[noreturn]] void fail(int rc)
    {
        endWait();
        if (m_call.hasRaised) {
            Error e = m_call.raised;
            m_call.hasRaised = false;
            // The body's own refusal, when SQLite stopped the statement for
            // it and for nothing else (a failure of the files met after the
            // raise is no refusal).
            if (rc == SQLITE_ERROR) e.Kind = Failure::Refused;
            throw DbException(e);
        }
        throwFailure(rc, QString::fromUtf8(sqlite3_errmsg(m_db)),
                     {m_db, m_folder, attached(), std::exchange(m_heldHere, QString())});
    }

    // Prepared statements of a script, kept so that a procedure called again
    // and again (forty times in one receipt) is not parsed again each time.
    // Statements are prepared one by one as the script runs, since a later
    // statement may use a table that an earlier one creates.
    struct PreparedStatement {
        sqlite3_stmt* statement;
        bool isResult;   // its rows are the script's answer
        int nextOffset;  // where the following statement starts in the text
        StatementFiles files;
        std::vector<int> parameters;  // the positions it reads
    };
    struct PreparedScript {
        std::vector<PreparedStatement> statements;
        bool complete = false;
    };
    struct TextHash {
        size_t operator()(const QByteArray& text) const { return qHash(text); }
    };
    // By text.  A map whose entries stay where they are as others are added:
    // a script found keeps its place while it runs, and a procedure's body
    // is found again by the procedure (see runBody).
    using ScriptCache = std::unordered_map<QByteArray, PreparedScript, TextHash>;

    void clearCache(ScriptCache& cache)
    {
        for (auto& [text, script] : cache)
            for (auto& p : script.statements) sqlite3_finalize(p.statement);
        cache.clear();
        m_bodyScripts.clear();
    }
    void clearCache()
    {
        clearCache(m_cache);
        clearCache(m_adHoc);
        m_calledBodies.clear();
        finalizeFunctionBodies(m_call);
    }

    // Runs every statement of the text; the answer holds the rows of the last
    // statement that returned columns, or of the last that returned rows
    // where several did: a body answers in the shape of its mode, as a
    // server's procedure does with IF ... SELECT.
    // `cache` keeps the prepared statements: procedure bodies (a set that
    // stays small) apart from statement texts, whose literals change from
    // call to call and which are dropped together when they grow many.
    ExecResult runScript(const QString& sql, const Arguments& args, ScriptCache& cache)
    {
        return runScript(sql.toUtf8(), args, cache);
    }
    ExecResult runScript(const QByteArray& utf8, const Arguments& args, ScriptCache& cache)
    {
        if (cache.size() > 512) clearCache(cache);
        return runScript(utf8, args, cache, cache[utf8]);
    }
    // A procedure's body, found by the procedure: a save calls a few
    // procedures some two hundred times, and their bodies' texts (comments
    // and all) were hashed and compared whole at every call.  Procedures of
    // one generation stay where they are (see procedureNamed), and the map
    // is emptied with the cache.
    ExecResult runBody(const Procedure& proc, const Arguments& args)
    {
        auto found = m_bodyScripts.find(&proc);
        if (found == m_bodyScripts.end()) {
            if (m_cache.size() > 512) clearCache(m_cache);
            found = m_bodyScripts.emplace(&proc, &m_cache[proc.utf8]).first;
        }
        return runScript(proc.utf8, args, m_cache, *found->second);
    }
    ExecResult runScript(const QByteArray& utf8, const Arguments& args, ScriptCache& cache,
                         PreparedScript& script)
    {
        ExecResult out;
        long affected = 0;
        bool wrote = false;
        bool resultHasRows = false;
        // The arguments' texts, made once for every statement of the script
        // and kept until it ends, so that SQLite reads them where they are;
        // in the connection's buffer, unless a script runs inside another.
        BoundValues own;
        const bool nested = std::exchange(m_textsInUse, true);
        BoundValues& values = nested ? own : m_boundValues;
        const auto textsFree = qScopeGuard([this, nested] { m_textsInUse = nested; });
        args.bound(values);
        m_call.hasRaised = false;
        m_call.ended = false;
        m_call.skipNext = false;
        bool skip = false;   // the statement before asked to leave this one out
        int offset = 0;
        for (size_t k = 0;; ++k) {
            if (k == script.statements.size()) {
                if (script.complete) break;
                const char* start = utf8.constData() + offset;
                const char* next = nullptr;
                sqlite3_stmt* st = nullptr;
                StatementFiles files;
                m_files.collecting(&files);
                const int rc = sqlite3_prepare_v2(m_db, start, int(utf8.size() - offset), &st, &next);
                m_files.collecting(nullptr);
                count(serverActivity().statementsPrepared);
                if (rc != SQLITE_OK) {
                    sqlite3_finalize(st);
                    for (auto& p : script.statements) sqlite3_finalize(p.statement);
                    m_bodyScripts.clear();
                    cache.erase(utf8);
                    fail(rc);
                }
                const int nextOffset = int(next - utf8.constData());
                if (!st) {  // only blanks or a comment were left
                    script.complete = true;
                    break;
                }
                files.commits = isEndOfTransaction(start);
                script.statements.push_back({st, sqlite3_column_count(st) > 0 && !isSideEffectSelect(start), nextOffset,
                                             files, parametersRead(st)});
                if (nextOffset >= utf8.size()) script.complete = true;
            }
            const PreparedStatement& p = script.statements[k];
            offset = p.nextOffset;
            if (std::exchange(skip, false)) continue;
            sqlite3_stmt* st = p.statement;
            // Written outside the transaction its caller still thinks open,
            // the statement would be stored on its own.
            if (m_ended && !sqlite3_stmt_readonly(st) && sqlite3_get_autocommit(m_db))
                throwEndedTransaction();
            bindArguments(st, values, p.parameters);
            const int columns = sqlite3_column_count(st);
            ResultSet rs;
            std::vector<ColumnKind> kinds;
            std::vector<QString> previous;
            if (p.isResult) {
                rs.hasColumns = true;
                for (int c = 0; c < columns; ++c) {
                    rs.columns << QString::fromUtf8(sqlite3_column_name(st, c));
                    kinds.push_back(kindOfColumn(st, c));
                }
                previous.resize(size_t(columns));
            }
            int rc;
            const ConnectionFiles::Running running(m_files, p.files);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                if (!p.isResult) continue;
                Row row;
                row.reserve(size_t(columns));
                for (int c = 0; c < columns; ++c)
                    row.push_back(columnValue(st, c, kinds[size_t(c)], previous[size_t(c)]));
                rs.rows.push_back(std::move(row));
            }
            const bool counts = !sqlite3_stmt_readonly(st) && columns == 0;
            // Its bindings stay, pointing at texts that will be gone: the
            // statement reads none of them before the next run binds each
            // parameter it reads again.
            sqlite3_reset(st);
            if (rc != SQLITE_DONE) fail(rc);
            if (p.isResult && (!rs.rows.empty() || !resultHasRows)) {
                resultHasRows = !rs.rows.empty();
                out.result = std::move(rs);
            }
            if (counts) {
                affected += sqlite3_changes(m_db);
                wrote = true;
            }
            // The rest of the body is not run; statements not yet prepared
            // are prepared when a call reaches them.
            if (m_call.ended) break;
            skip = std::exchange(m_call.skipNext, false);
        }
        endWait();
        countPagesRead();
        out.recordsAffected = wrote ? affected : -1;
        out.messages = std::move(m_call.messages);
        m_call.messages.clear();
        return out;
    }

    ExecResult runProcedure(const QString& database, const QString& name, const Arguments& args,
                            std::vector<Parameter>* params)
    {
        const Procedure* proc = procedureNamed(database, name);
        if (!proc) throwProcedureNotFound(database, name);
        return runProcedure(*proc, args, params);
    }
    ExecResult runProcedure(const Procedure& proc, const Arguments& args, std::vector<Parameter>* params)
    {
        // A procedure either does all its work or none of it; a body of one
        // statement is that already.
        const bool guard = proc.severalStatements;
        ExecResult r;
        if (!guard) {
            r = runBody(proc, args);
        } else if (m_files.holdsEveryWriteLock()) {
            r = runInHeldTransaction(proc, args);
        } else {
            // Outside a transaction the savepoint is the transaction, and its
            // RELEASE the commit, which can meet a busy file like any commit.
            // A body that only reads takes no write lock and waits for no
            // writer: a look-up is not queued behind the other terminals'
            // saves.
            const bool outermost = sqlite3_get_autocommit(m_db) != 0;
            if (outermost && !tablesWrittenBy(proc).isEmpty()) takeTurn();
            runPlain("SAVEPOINT procedure_call");
            try {
                lockWrittenTables(proc);
                r = runBody(proc, args);
                runPlain("RELEASE procedure_call");
            } catch (...) {
                std::vector<Error> keep = std::move(m_call.messages);
                const bool raised = m_call.hasRaised;
                const Error error = m_call.raised;
                undoProcedure(outermost);
                m_call.messages = std::move(keep);
                m_call.hasRaised = raised;
                m_call.raised = error;
                throw;
            }
        }
        if (params) readOutputs(r, *params);
        return r;
    }

    // A body inside a transaction that holds every file's write lock has
    // nothing to wait for, and runs without a savepoint of its own (which
    // would copy every page it changes once more).  A body that fails
    // halfway then cannot be undone alone: the whole transaction is rolled
    // back, and the connection refuses to write until its caller ends the
    // transaction (its commit fails, its rollback clears the refusal), so
    // nothing of the transaction is stored, before or after the failed call.
    ExecResult runInHeldTransaction(const Procedure& proc, const Arguments& args)
    {
        try {
            return runBody(proc, args);
        } catch (...) {
            std::vector<Error> keep = std::move(m_call.messages);
            const bool raised = m_call.hasRaised;
            const Error error = m_call.raised;
            m_ended = true;
            undoProcedure(true);
            m_call.messages = std::move(keep);
            m_call.hasRaised = raised;
            m_call.raised = error;
            throw;
        }
    }

    // Undoes a failed call so that no lock outlives it: the whole transaction
    // when the call opened it, else back to its savepoint.  A connection that
    // cannot undo is closed, which ends its transaction and locks for sure.
    void undoProcedure(bool outermost)
    {
        try {
            if (outermost) {
                if (!sqlite3_get_autocommit(m_db)) runPlain("ROLLBACK");
            } else {
                runPlain("ROLLBACK TO procedure_call");
                runPlain("RELEASE procedure_call");
            }
        } catch (const DbException& e) {
            close();
            throwUndoFailed(e);
        }
    }

    // The procedure a call sent with its values names, found again by the
    // call's name part as written: a save sends some two hundred calls to
    // a handful of procedures.  Nothing when the name part names no
    // procedure that exists (the caller's own path says why).  Kept for a
    // generation of the procedures and the connection's default database.
    const Procedure* calledBody(QStringView namePart)
    {
        const quint64 generation = followProcedures();
        for (const CalledBody& c : m_calledBodies)
            if (c.namePart == namePart) return c.procedure;
        const ProcedureCall* call = m_texts.procedureCalled(namePart);
        if (!call) return nullptr;
        const Procedure* proc = procedureNamed(call->database, call->name);
        if (!proc || proceduresGeneration() != generation) return proc;
        if (m_calledBodies.size() >= 16) m_calledBodies.erase(m_calledBodies.begin());
        m_calledBodies.push_back({namePart.toString(), proc});
        return proc;
    }

    // Everything this connection found of the procedures (the procedures by
    // name and by a call's name part, their bodies' statements) belongs to
    // one generation of them, and is let go together when they change.
    // Answers the generation followed.
    quint64 followProcedures()
    {
        const quint64 generation = proceduresGeneration();
        if (generation != m_procedureGeneration) {
            m_procedures.clear();
            m_calledBodies.clear();
            m_bodyScripts.clear();
            m_tablesWritten.clear();
            m_procedureGeneration = generation;
        }
        return generation;
    }

    // The procedures this connection called, by the names its calls gave:
    // a receipt calls the same few forty times, and finding one by its name
    // in any case builds and lowers a key each time.  Kept while the
    // procedures stay as they were found and the default database (where a
    // name without its database is looked for) stays.
    const Procedure* procedureNamed(const QString& database, const QString& name)
    {
        const quint64 generation = followProcedures();
        const std::pair<QString, QString> key{database, name};
        if (const auto found = m_procedures.constFind(key); found != m_procedures.constEnd()) return found.value();
        const Procedure* proc = findProcedure(database, name, defaultDatabase());
        if (proc && proceduresGeneration() == generation) m_procedures.insert(key, proc);
        return proc;
    }

    static void readOutputs(const ExecResult& r, std::vector<Parameter>& params)
    {
        const Row* last = r.result.rows.empty() ? nullptr : &r.result.rows.back();
        int position = 0;
        for (auto& p : params) {
            if (p.Direction == ParameterDirection::Input) continue;
            if (p.Direction == ParameterDirection::ReturnValue) {
                p.Value = 0;
                if (last) {
                    const int c = int(r.result.columns.indexOf(QRegularExpression("^RETURN_VALUE$", QRegularExpression::CaseInsensitiveOption)));
                    if (c >= 0) p.Value = (*last)[size_t(c)];
                }
                continue;
            }
            if (last) {
                QString bareName = p.Name;
                if (bareName.startsWith('@')) bareName.remove(0, 1);
                int c = -1;
                for (int k = 0; k < r.result.columns.size(); ++k)
                    if (r.result.columns[k].compare(bareName, Qt::CaseInsensitive) == 0) c = k;
                if (c < 0 && position < r.result.columns.size()) c = position;
                if (c >= 0) p.Value = (*last)[size_t(c)];
            }
            ++position;
        }
    }

    QString m_folder;
    int m_busyTimeoutMs;
    quint64 m_number = 0;  // this connection's place among those the process opened
    sqlite3* m_db = nullptr;
    QStringList m_order;
    CallContext m_call;
    ScriptCache m_cache;   // procedure bodies and the server's own statements
    ScriptCache m_adHoc;   // the program's statement texts
    std::unordered_map<const Procedure*, PreparedScript*> m_bodyScripts;  // see runBody
    std::unordered_map<const Procedure*, QStringList> m_tablesWritten;     // see tablesWrittenBy
    struct CalledBody {
        QString namePart;
        const Procedure* procedure;
    };
    std::vector<CalledBody> m_calledBodies;  // see calledBody
    BoundValues m_boundValues;   // the running script's values as they are bound
    bool m_textsInUse = false;
    QHash<std::pair<QString, QString>, const Procedure*> m_procedures;  // by database and name as called
    quint64 m_procedureGeneration = 0;
    Translations m_texts{[this] { m_files.tablesChanged(); }};
    QElapsedTimer m_waited;
    bool m_waiting = false;
    bool m_ended = false;  // a failed call rolled back the caller's open transaction
    bool m_settingsChanged = false;  // a statement of the program set a PRAGMA or attached a file
    OpenedOn m_opened;
    QString m_heldHere;  // what this program holds that the last refused wait needed
    std::unique_ptr<WriterTurns> m_turns;  // this connection's place among the data folder's writers
    // Last, so that it leaves the program's connections before the turns
    // it lets the others read are gone.
    ConnectionFiles m_files{m_folder};
};

// Connections kept for the next Open, as ODBC's and ADO's connection
// pooling keeps them: a posting opens a connection of its own, and a new
// connection prepares every statement and procedure body it runs (the
// books' check before each commit, its rules' views) before it runs it.
// A connection closed cleanly (see keepable) goes back here, and the next
// Open of the same folder, time-out and program key takes it, with what it
// has prepared.  A connection that met any failure, or whose caller saw
// one, is closed, never kept; a procedure's refusal, once undone, is no
// failure (see PooledBackend).
//
// Connections are kept only while the program has another connection open
// on the folder: when the last one closes, so do the kept ones, so that
// the program holds the folder's files open exactly while it has a
// connection on them (a start of another program, an upgrade, checks who
// holds them).
class ConnectionPool {
public:
    static ConnectionPool& instance()
    {
        // Never destroyed: closing a kept connection at the process's exit
        // would run after the server's other statics are gone.
        static auto* pool = new ConnectionPool;
        return *pool;
    }

    struct Key {
        QString folder;
        int busyTimeoutMs;
        QString programKey;
        bool operator==(const Key&) const = default;
    };

    // A connection of `key` opens: a kept one when `pooling` and there is
    // one, else null (the caller opens a new one).  Counted open either way.
    std::unique_ptr<EmbeddedBackend> opening(const Key& key, bool pooling)
    {
        std::unique_ptr<EmbeddedBackend> found;
        std::vector<std::unique_ptr<EmbeddedBackend>> stale;
        {
            std::lock_guard lock(m_mutex);
            ++m_open[key.folder];
            for (auto it = m_kept.begin(); pooling && it != m_kept.end();) {
                if (!(it->key == key)) {
                    ++it;
                    continue;
                }
                std::unique_ptr<EmbeddedBackend> backend = std::move(it->backend);
                it = m_kept.erase(it);
                if (backend->unpark()) {
                    found = std::move(backend);
                    break;
                }
                stale.push_back(std::move(backend));
            }
        }
        return found;  // the stale ones close here, outside the lock
    }

    // A connection that could not be opened is not open.
    void openFailed(const Key& key) { closed(key, nullptr); }

    // The connection of `key` is closed by its caller: kept when it may be,
    // closed otherwise (`backend` may be null: nothing to keep).
    void closed(const Key& key, std::unique_ptr<EmbeddedBackend> backend, bool keep = false)
    {
        std::vector<std::unique_ptr<EmbeddedBackend>> closing;
        {
            std::lock_guard lock(m_mutex);
            const int open = --m_open[key.folder];
            if (backend && keep && open > 0 && keptFor(key) < kKeptPerKey) {
                backend->park();
                m_kept.push_back({key, std::move(backend)});
            } else if (backend) {
                closing.push_back(std::move(backend));
            }
            if (open <= 0) {
                m_open.remove(key.folder);
                for (auto it = m_kept.begin(); it != m_kept.end();) {
                    if (it->key.folder != key.folder) {
                        ++it;
                        continue;
                    }
                    closing.push_back(std::move(it->backend));
                    it = m_kept.erase(it);
                }
            }
        }
        for (auto& b : closing) b->close();
    }

    int kept(const QString& folder)
    {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const Kept& k : m_kept) n += k.key.folder == folder ? 1 : 0;
        return n;
    }

private:
    static constexpr int kKeptPerKey = 3;
    struct Kept {
        Key key;
        std::unique_ptr<EmbeddedBackend> backend;
    };
    int keptFor(const Key& key) const
    {
        int n = 0;
        for (const Kept& k : m_kept) n += k.key == key ? 1 : 0;
        return n;
    }

    std::mutex m_mutex;
    std::vector<Kept> m_kept;
    QHash<QString, int> m_open;  // the program's open connections, by folder
};

// The connection the caller holds: its closing hands the server's
// connection back to the pool, unless anything failed on it.
//
// A refusal of a server's procedure (its RAISERROR, the books' check's
// breach) is no failure of the connection: the body's statement was stopped
// and undone by SQLite, the files and the link are as sound as before, and
// refusals are what a cashier meets every day.  Refused inside the caller's
// transaction, it still leaves that transaction to its caller; the
// connection is kept once the caller's rollback of it has succeeded and left
// no transaction open.  Anything else that fails (the files, a busy lock,
// the link, a commit, a statement the program's own layer refused, a fault
// injected around the statement) closes it for good.
class PooledBackend final : public Backend {
public:
    PooledBackend(ConnectionPool::Key key, std::unique_ptr<EmbeddedBackend> backend, bool pooling)
        : m_key(std::move(key)), m_backend(std::move(backend)), m_pooling(pooling)
    {
    }
    ~PooledBackend() override { close(); }

private:
    // What the server raised, as it passes out to the caller.
    template <typename Work>
    decltype(auto) guarded(Work work)
    {
        if (!m_backend) throwClosed();
        m_refusalPassing = false;
        try {
            return work();
        } catch (const DbException& e) {
            if (e.Kind() == Failure::Refused && m_backend->isOpen()) {
                m_refusalPassing = true;
                if (m_inTransaction) m_refusalToUndo = true;
            } else {
                m_failed = true;
            }
            throw;
        } catch (...) {
            m_failed = true;
            throw;
        }
    }

public:

    ExecResult execute(const QString& sql) override
    {
        return guarded([&] { return m_backend->execute(sql); });
    }
    ExecResult executeCall(const Call& call) override
    {
        return guarded([&] { return m_backend->executeCall(call); });
    }
    ExecResult callProcedure(const QString& name, std::vector<Parameter>& params) override
    {
        return guarded([&] { return m_backend->callProcedure(name, params); });
    }
    void beginTransaction() override
    {
        guarded([&] { m_backend->beginTransaction(); return 0; });
        m_inTransaction = true;
    }
    void commit() override
    {
        guarded([&] { m_backend->commit(); return 0; });
        m_inTransaction = false;
    }
    void rollback() override
    {
        // A transaction given up is taken for a failure its caller met, which
        // this connection need not have seen (the program's own check, a
        // failure on its other connection, a fault a test injects between
        // two statements): the connection cannot tell it left nothing behind.
        // Unless it gives up a transaction a procedure refused.
        const bool undoesRefusal = m_refusalToUndo;
        m_inTransaction = false;
        guarded([&] { m_backend->rollback(); return 0; });
        if (undoesRefusal) m_refusalToUndo = false;
        else m_failed = true;
    }
    void setDefaultDatabase(const QString& name) override
    {
        guarded([&] { m_backend->setDefaultDatabase(name); return 0; });
    }
    QString defaultDatabase() const override { return m_backend ? m_backend->defaultDatabase() : QString(); }
    void setCommandTimeout(int seconds) override
    {
        if (m_backend) m_backend->setCommandTimeout(seconds);
    }
    bool isOpen() const override { return m_backend && m_backend->isOpen(); }
    // The refusal just raised, passed on to the caller as it came, is the
    // one failure that leaves the connection keepable; any other failure
    // (one injected before or after the statement ran, of any kind) does not.
    void failureSeen(const Error& error) override
    {
        if (m_refusalPassing && error.Kind == Failure::Refused) {
            m_refusalPassing = false;
            return;
        }
        m_failed = true;
    }
    void close() override
    {
        if (!m_counted) return;
        m_counted = false;
        const bool keep = m_pooling && !m_failed && !m_refusalToUndo && m_backend && m_backend->keepable();
        ConnectionPool::instance().closed(m_key, std::move(m_backend), keep);
    }

private:
    ConnectionPool::Key m_key;
    std::unique_ptr<EmbeddedBackend> m_backend;
    bool m_pooling;
    bool m_failed = false;
    bool m_counted = true;
    bool m_inTransaction = false;   // begun by the caller, not yet committed or rolled back
    bool m_refusalPassing = false;  // the last call's failure was a procedure's refusal
    bool m_refusalToUndo = false;   // a refusal inside the caller's transaction, not yet rolled back
};

} // namespace

QString catalogueFile(const QString& dataFolder) { return QDir(dataFolder).filePath("catalogue.db"); }

QString databaseFile(const QString& dataFolder, const QString& name)
{
    return QDir(dataFolder).filePath(name.toLower() + ".db");
}

std::unique_ptr<Backend> openEmbeddedBackend(const QString& dataFolder, int busyTimeoutMs, const QString& programKey,
                                             bool pooling)
{
    ConnectionPool& pool = ConnectionPool::instance();
    ConnectionPool::Key key{QDir(dataFolder).absolutePath(), busyTimeoutMs, programKey};
    std::unique_ptr<EmbeddedBackend> backend = pool.opening(key, pooling);
    if (!backend) {
        try {
            backend = std::make_unique<EmbeddedBackend>(dataFolder, busyTimeoutMs, programKey);
        } catch (...) {
            pool.openFailed(key);
            throw;
        }
    }
    return std::make_unique<PooledBackend>(std::move(key), std::move(backend), pooling);
}

ServerActivity& serverActivity()
{
    static ServerActivity activity;
    return activity;
}

int keptConnections(const QString& dataFolder) { return ConnectionPool::instance().kept(QDir(dataFolder).absolutePath()); }

} // namespace db::embedded
