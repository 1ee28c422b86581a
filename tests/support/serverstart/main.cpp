// A program starting on a data folder, in a process of its own, as the
// cashier program does before its log-in: the folder made ready
// (prepareDataFolder), then a connection that reads the log-in's table.
// Tests start several at once on one folder.
//
//   cashier_server_start <folder>
// prints what the start did ("built", "upgraded", "views", "current"), then
// "login <n>" with the number of the demo cashier's log-ins found, or
// "refused <message>" / "failed <message>"; the exit status is 0 when it
// reached the log-in.
//
// With CASHIER_KILL_AT_OPEN set to a pattern, the program kills itself
// (SIGKILL, as kill -9 does) right after SQLite opens a file whose path
// matches it: a stop at that moment of the start, deterministically.
// CASHIER_KILL_AT_DELETE does the same just before SQLite deletes a file
// whose path matches it.
//
// With CASHIER_HOLD_TELLING set, a program that upgraded the folder keeps
// telling it, as one whose message is on screen does, until its standard
// input closes; then it has told it (upgradeTold) and prints "told".
//
// With CASHIER_WAY_BACK set, the program takes the folder back instead
// (takeDataFolderBack, as "cashier --way-back" does) and prints "taken back",
// "already" or "refused <message>"; the kill switches above work the same.
//
// With CASHIER_SAVE_ACROSS_FILES set, once at the log-in the program saves
// as a receipt's save does, in one transaction across the billing,
// INVENTORY and PASSWORD files, then prints "saved".
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/TakeBack.h"
#include "services/ServerTables.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>

namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_killing;
QRegularExpression g_killAt;

int openThenDie(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const int rc = g_real->xOpen(g_real, name, file, flags, outFlags);
    if (name && g_killAt.match(QString::fromUtf8(name)).hasMatch()) std::raise(SIGKILL);
    return rc;
}

QRegularExpression g_killAtDelete;

int dieThenDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (name && g_killAtDelete.match(QString::fromUtf8(name)).hasMatch()) std::raise(SIGKILL);
    return g_real->xDelete(g_real, name, syncDir);
}

void killAt(const QString& openPattern, const QString& deletePattern)
{
    g_killAt = QRegularExpression(openPattern.isEmpty() ? QStringLiteral("(?!)") : openPattern);
    g_killAtDelete = QRegularExpression(deletePattern.isEmpty() ? QStringLiteral("(?!)") : deletePattern);
    g_real = sqlite3_vfs_find(nullptr);
    g_killing = *g_real;
    g_killing.zName = "kill-at";
    g_killing.pNext = nullptr;
    g_killing.xOpen = openThenDie;
    g_killing.xDelete = dieThenDelete;
    sqlite3_vfs_register(&g_killing, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    services::registerServerTables();
    if (argc != 2) {
        std::printf("failed usage: cashier_server_start <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (qEnvironmentVariableIsSet("CASHIER_KILL_AT_OPEN") || qEnvironmentVariableIsSet("CASHIER_KILL_AT_DELETE"))
        killAt(qEnvironmentVariable("CASHIER_KILL_AT_OPEN"), qEnvironmentVariable("CASHIER_KILL_AT_DELETE"));
    using db::embedded::FolderStart;
    try {
        if (qEnvironmentVariableIsSet("CASHIER_WAY_BACK")) {
            const db::embedded::TakenBack done = db::embedded::takeDataFolderBack(folder);
            std::printf("%s\n", done.already ? "already" : "taken back");
            return 0;
        }
        const db::embedded::FolderReady ready = db::embedded::prepareDataFolder(folder);
        const FolderStart did = ready.did;
        std::printf("%s\n", did == FolderStart::Built      ? "built"
                            : did == FolderStart::Upgraded ? "upgraded"
                            : did == FolderStart::ViewsReplaced ? "views"
                                                                : "current");
        if (did == FolderStart::Upgraded && qEnvironmentVariableIsSet("CASHIER_HOLD_TELLING")) {
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
            db::embedded::upgradeTold(ready.copy);
            std::printf("told\n");
        }
        auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
        const long found =
            c->OpenRecordset("SELECT EmployeeID FROM PASSWORD..tbPasswordMain WHERE EmployeeID = '1001'").RecordCount();
        std::printf("login %ld\n", found);
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("CASHIER_SAVE_ACROSS_FILES")) {
            c->BeginTrans();
            c->Execute("UPDATE billing..tbCashReceiptTerminal SET ORNumber = ORNumber + 1");
            c->Execute("UPDATE billing..tbCashORMaster SET Particulars = 'SAVED ACROSS FILES'");
            c->Execute("UPDATE INVENTORY..tbStockCard SET Quantity = Quantity");
            c->Execute("UPDATE PASSWORD..tbPasswordMain SET EmployeeID = EmployeeID");
            c->CommitTrans();
            std::printf("saved\n");
        }
        return found == 1 ? 0 : 1;
    } catch (const db::embedded::DataFolderRefused& e) {
        std::printf("refused %s\n", e.Description().toLocal8Bit().constData());
    } catch (const db::DbException& e) {
        std::printf("failed %s\n", e.Description().toLocal8Bit().constData());
    }
    return 1;
}
