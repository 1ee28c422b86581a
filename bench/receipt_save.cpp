// Time of the statements of a typical receipt save (about forty procedure
// calls that insert rows, in one transaction) through the embedded server,
// beside the same inserts as raw SQLite prepared statements on the same kind
// of files.  Prints both and their ratio.
//
//   bench_receipt_save [receipts]
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

const char* kTables[] = {"billing", "INVENTORY", "station"};
constexpr int kCallsPerReceipt = 40;

void createTables(const QString& folder)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    for (const char* dbName : kTables)
        c->Execute(QString("CREATE TABLE %1..tbBenchLine (RefNum varchar(20), ItemID varchar(20), Quantity int, "
                           "Amount money, Remarks varchar(100), PostDate datetime)").arg(dbName));
}

void defineProcedures()
{
    for (const char* dbName : kTables)
        db::embedded::defineProcedure(dbName, "spBench_PostLine",
            "INSERT INTO tbBenchLine (RefNum, ItemID, Quantity, Amount, Remarks, PostDate) "
            "VALUES (?1, ?2, ?3, ?4, ?5, todate(?6));");
}

double embedded(const QString& folder, int receipts)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->SetDefaultDatabase("BILLING");
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < receipts; ++r) {
        c->BeginTrans();
        for (int i = 0; i < kCallsPerReceipt; ++i) {
            const char* dbName = kTables[i % 3];
            c->Execute(QString("%1..spBench_PostLine 'OR%2', 'ITEM%3', %4, %5.50, 'PAYMENT OF O`BRIEN', '12/12/2026 08:30AM'")
                           .arg(dbName).arg(r, 7, 10, QChar('0')).arg(i).arg(i % 5 + 1).arg(100 + i));
            if (c->Errors().Count() > 0) std::fprintf(stderr, "unexpected message\n");
        }
        c->CommitTrans();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

double raw(const QString& folder, int receipts)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    for (const char* dbName : kTables) {
        const QString attach = QString("ATTACH DATABASE '%1' AS %2").arg(QDir(folder).filePath(QString(dbName).toLower() + "_raw.db"), dbName);
        sqlite3_exec(db, attach.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, QString("CREATE TABLE IF NOT EXISTS %1.tbBenchLine (RefNum varchar(20), ItemID varchar(20), Quantity int, "
                                 "Amount money, Remarks varchar(100), PostDate datetime)").arg(dbName).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* insert[3];
    for (int k = 0; k < 3; ++k)
        sqlite3_prepare_v2(db, QString("INSERT INTO %1.tbBenchLine VALUES (?1, ?2, ?3, ?4, ?5, ?6)").arg(kTables[k]).toUtf8().constData(),
                           -1, &insert[k], nullptr);
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < receipts; ++r) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kCallsPerReceipt; ++i) {
            sqlite3_stmt* st = insert[i % 3];
            const QByteArray ref = QString("OR%1").arg(r, 7, 10, QChar('0')).toUtf8();
            const QByteArray item = QString("ITEM%1").arg(i).toUtf8();
            sqlite3_bind_text(st, 1, ref.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, i % 5 + 1);
            sqlite3_bind_double(st, 4, 100 + i + 0.5);
            sqlite3_bind_text(st, 5, "PAYMENT OF O`BRIEN", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 6, "2026-12-12 08:30:00.000", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    for (auto* st : insert) sqlite3_finalize(st);
    sqlite3_close(db);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int receipts = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir dir;
    db::embedded::createServer(dir.path());
    createTables(dir.path());
    defineProcedures();
    embedded(dir.path(), 5);  // warm up both
    raw(dir.path(), 5);
    const double e = embedded(dir.path(), receipts);
    const double r = raw(dir.path(), receipts);
    std::printf("receipt save, %d receipts of %d calls in one transaction each\n", receipts, kCallsPerReceipt);
    std::printf("  embedded server: %8.2f ms  (%.3f ms per receipt)\n", e, e / receipts);
    std::printf("  raw SQLite:      %8.2f ms  (%.3f ms per receipt)\n", r, r / receipts);
    std::printf("  ratio:           %8.2f\n", e / r);
    return 0;
}
