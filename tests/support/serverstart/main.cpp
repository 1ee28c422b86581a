// A program starting on a data folder, in a process of its own, as the
// cashier program does before its log-in: the folder made ready
// (ensureDemoServer), then a connection that reads the log-in's table.
// Tests start several at once on one folder.
//
//   cashier_server_start <folder>
// prints what the start did ("built", "upgraded", "views", "current"), then
// "login <n>" with the number of the demo cashier's log-ins found, or
// "refused <message>" / "failed <message>"; the exit status is 0 when it
// reached the log-in.
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("failed usage: cashier_server_start <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    using db::embedded::FolderStart;
    try {
        const FolderStart did = db::embedded::ensureDemoServer(folder);
        std::printf("%s\n", did == FolderStart::Built      ? "built"
                            : did == FolderStart::Upgraded ? "upgraded"
                            : did == FolderStart::ViewsReplaced ? "views"
                                                                : "current");
        auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
        const long found =
            c->OpenRecordset("SELECT EmployeeID FROM PASSWORD..tbPasswordMain WHERE EmployeeID = '1001'").RecordCount();
        std::printf("login %ld\n", found);
        return found == 1 ? 0 : 1;
    } catch (const db::embedded::DataFolderRefused& e) {
        std::printf("refused %s\n", e.Description().toLocal8Bit().constData());
    } catch (const db::DbException& e) {
        std::printf("failed %s\n", e.Description().toLocal8Bit().constData());
    }
    return 1;
}
