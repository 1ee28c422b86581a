// The cashier program.  With no connection string it runs on the embedded
// server in its data folder, building the demo hospital there when missing.
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::ProgramTitle());

    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"connection", "Connection string of the hospital's server.", "text"});
    options.addOption({"data", "Data folder of the embedded server.", "folder"});
    options.process(app);

    QString connection = options.value("connection");
    if (connection.isEmpty()) {
        QString folder = options.value("data");
        if (folder.isEmpty()) folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("server");
        try {
            db::embedded::ensureDemoServer(folder);
        } catch (const db::DbException& e) {
            ui::MsgBox("The demo server could not be created: " + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
            return 1;
        }
        connection = db::ConnectionString::embedded(folder);
    }

    db::ConnectionPtr db;
    try {
        db = db::Connection::Open(connection);
    } catch (const db::DbException& e) {
        ui::MsgBox("Cannot connect to the server: " + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
        return 1;
    }

    QMainWindow window;
    window.setObjectName("frmMainCashier");
    window.setWindowTitle(ui::ProgramTitle());
    window.setCentralWidget(new QMdiArea(&window));
    window.showMaximized();
    return app.exec();
}
