// Time of the statements of a typical receipt save (forty procedure calls
// in one transaction) through the embedded server, beside the same
// statements as raw SQLite prepared statements.  Each procedure is shaped
// like the save's own: it checks the line is not posted already, inserts it
// and keeps the receipt's running total (an update, and an insert when
// there was nothing to update), so the server meets a body of several
// statements as it does in a real save.  As in the real save,
// each procedure writes its own database's file (billing, INVENTORY,
// station), so both sides commit one transaction across three files, each
// with a real main database file and the rollback journal (the durable
// set-up: SQLite's commit across attached files is atomic only so).
// Prints both, their ratio, and the 95th percentile of one receipt's
// transaction.
//
//   bench_receipt_save [receipts]
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"
#include "services/ServerTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <sqlite3.h>

namespace {

const char* kTables[] = {"billing", "INVENTORY", "station"};
constexpr int kCallsPerReceipt = 40;

// The tables of one database, in the server's dialect (%1: the database
// and its qualifier).
QStringList tableDdl(const QString& qualified)
{
    return {QString("CREATE TABLE %1tbBenchLine (RefNum varchar(20), ItemID varchar(20), Quantity int, "
                    "Amount money, Remarks varchar(100), PostDate datetime)").arg(qualified),
            QString("CREATE INDEX %1ixBenchLine ON tbBenchLine (RefNum, ItemID)").arg(qualified),
            QString("CREATE TABLE %1tbBenchTotal (RefNum varchar(20) PRIMARY KEY, Amount money, Lines int)").arg(qualified)};
}

void createTables(const QString& folder)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    for (const char* dbName : kTables)
        for (const QString& ddl : tableDdl(QString(dbName) + ".."))
            c->Execute(QString(ddl).replace(QString(dbName) + "..ixBenchLine", QString(dbName) + ".ixBenchLine"));
}

// The body of each database's procedure, on its own database's tables;
// the raw side runs the same statements.
QStringList bodyStatements(const QString& dbName)
{
    return {QString("SELECT raise_error(50001, 'Line ' || ?2 || ' of ' || ?1 || ' is posted already.') "
                    "WHERE EXISTS (SELECT 1 FROM %1.tbBenchLine WHERE RefNum = ?1 AND ItemID = ?2)").arg(dbName),
            QString("INSERT INTO %1.tbBenchLine (RefNum, ItemID, Quantity, Amount, Remarks, PostDate) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, todate(?6))").arg(dbName),
            QString("UPDATE %1.tbBenchTotal SET Amount = Amount + ?4, Lines = Lines + 1 WHERE RefNum = ?1").arg(dbName),
            QString("INSERT INTO %1.tbBenchTotal (RefNum, Amount, Lines) SELECT ?1, ?4, 1 WHERE changes() = 0").arg(dbName)};
}

void defineProcedures()
{
    for (const char* dbName : kTables)
        db::embedded::defineProcedure(dbName, "spBench_PostLine", bodyStatements(dbName).join(";\n") + ";");
}

struct Times {
    double total = 0;
    double p95 = 0;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// Receipt numbers go on from run to run: a line is posted once.
int g_nextReceipt = 0;

Times embedded(const QString& folder, int receipts)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->SetDefaultDatabase("BILLING");
    std::vector<double> each;
    QElapsedTimer t, one;
    t.start();
    for (int r = 0; r < receipts; ++r) {
        one.start();
        c->BeginTrans();
        for (int i = 0; i < kCallsPerReceipt; ++i) {
            const char* dbName = kTables[i % 3];
            c->Execute(QString("%1..spBench_PostLine 'OR%2', 'ITEM%3', %4, %5.50, 'PAYMENT OF O`BRIEN', '12/12/2026 08:30AM'")
                           .arg(dbName).arg(g_nextReceipt + r, 7, 10, QChar('0')).arg(i).arg(i % 5 + 1).arg(100 + i));
            if (c->Errors().Count() > 0) std::fprintf(stderr, "unexpected message\n");
        }
        c->CommitTrans();
        each.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    g_nextReceipt += receipts;
    return {double(t.nsecsElapsed()) / 1e6, percentile(each, 0.95)};
}

int g_nextRawReceipt = 0;

Times raw(const QString& folder, int receipts)
{
    sqlite3* db = nullptr;
    // Without the connection's mutex, as the embedded server opens its own:
    // raw takes no lock per call that the program does not.
    sqlite3_open_v2(QDir(folder).filePath("main_raw.db").toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_create_function(db, "raise_error", 2, SQLITE_UTF8, nullptr,
                            [](sqlite3_context* c, int, sqlite3_value** v) {
                                sqlite3_result_error(c, reinterpret_cast<const char*>(sqlite3_value_text(v[1])), -1);
                            },
                            nullptr, nullptr);
    sqlite3_create_function(db, "todate", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            [](sqlite3_context* c, int, sqlite3_value** v) { sqlite3_result_value(c, v[0]); }, nullptr,
                            nullptr);
    for (const char* dbName : kTables) {
        const QString attach = QString("ATTACH DATABASE '%1' AS %2").arg(QDir(folder).filePath(QString(dbName).toLower() + "_raw.db"), dbName);
        sqlite3_exec(db, attach.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, QString("PRAGMA %1.journal_mode = DELETE").arg(dbName).toUtf8().constData(), nullptr, nullptr,
                     nullptr);
        for (QString ddl : tableDdl(QString(dbName) + ".")) {
            ddl.replace("CREATE TABLE", "CREATE TABLE IF NOT EXISTS").replace("CREATE INDEX", "CREATE INDEX IF NOT EXISTS");
            sqlite3_exec(db, ddl.toUtf8().constData(), nullptr, nullptr, nullptr);
        }
    }
    std::vector<sqlite3_stmt*> body[3];
    for (int k = 0; k < 3; ++k)
        for (const QString& statement : bodyStatements(kTables[k])) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, statement.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
                std::fprintf(stderr, "raw: %s\n", sqlite3_errmsg(db));
            body[k].push_back(st);
        }
    std::vector<double> each;
    QElapsedTimer t, one;
    t.start();
    for (int r = 0; r < receipts; ++r) {
        one.start();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kCallsPerReceipt; ++i) {
            const QByteArray ref = QString("OR%1").arg(g_nextRawReceipt + r, 7, 10, QChar('0')).toUtf8();
            const QByteArray item = QString("ITEM%1").arg(i).toUtf8();
            for (sqlite3_stmt* st : body[i % 3]) {
                const int count = sqlite3_bind_parameter_count(st);
                for (int p = 1; p <= count; ++p) {
                    switch (p) {
                    case 1: sqlite3_bind_text(st, 1, ref.constData(), -1, SQLITE_TRANSIENT); break;
                    case 2: sqlite3_bind_text(st, 2, item.constData(), -1, SQLITE_TRANSIENT); break;
                    case 3: sqlite3_bind_int(st, 3, i % 5 + 1); break;
                    case 4: sqlite3_bind_double(st, 4, 100 + i + 0.5); break;
                    case 5: sqlite3_bind_text(st, 5, "PAYMENT OF O`BRIEN", -1, SQLITE_STATIC); break;
                    case 6: sqlite3_bind_text(st, 6, "2026-12-12 08:30:00.000", -1, SQLITE_STATIC); break;
                    default: sqlite3_bind_null(st, p);
                    }
                }
                while (sqlite3_step(st) == SQLITE_ROW) {
                }
                sqlite3_reset(st);
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        each.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    g_nextRawReceipt += receipts;
    const Times times{double(t.nsecsElapsed()) / 1e6, percentile(each, 0.95)};
    for (auto& statements : body)
        for (auto* st : statements) sqlite3_finalize(st);
    sqlite3_close(db);
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    services::registerServerTables();
    const int receipts = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir dir;
    db::embedded::createServer(dir.path());
    createTables(dir.path());
    defineProcedures();
    embedded(dir.path(), 5);  // warm up both
    raw(dir.path(), 5);
    const Times e = embedded(dir.path(), receipts);
    const Times r = raw(dir.path(), receipts);
    std::printf("receipt save, %d receipts of %d calls in one transaction each, across billing, INVENTORY and station\n",
                receipts, kCallsPerReceipt);
    std::printf("  embedded server: %8.2f ms  (%.3f ms per receipt, p95 %.3f ms)\n", e.total, e.total / receipts, e.p95);
    std::printf("  raw SQLite:      %8.2f ms  (%.3f ms per receipt, p95 %.3f ms)\n", r.total, r.total / receipts, r.p95);
    std::printf("  ratio:           %8.2f\n", e.total / r.total);
    return 0;
}
