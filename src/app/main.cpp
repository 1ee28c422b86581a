// The cashier program. It connects to the server named on the command line
// (--connection) or in the settings (section "Server", key "ConnectionString");
// with neither it runs on the embedded server in its data folder (--data),
// building the demo hospital there when the folder holds no data yet and
// upgrading a folder of an earlier schema version in place.
#include "DataFolderStart.h"
#include "Registration.h"
#include "ServerChoice.h"
#include "UserRights.h"
#include "frmMainCashier.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/TakeBack.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateTyping.h"
#include "platform/ui/LockWaitCursor.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/ui/Settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <cstdio>

namespace {

// --way-back: the data folder taken back to its newest copy's version, told
// on standard output, a refusal too (for a terminal or a script), and, where
// there is a display, in a message box; no log-in, no main window.  0 only
// when the folder is at the copy's version.
int TakeDataFolderBack(const QString& folder)
{
    QString told;
    bool done = false;
    try {
        told = db::embedded::takenBackText(folder, db::embedded::takeDataFolderBack(folder));
        done = true;
    } catch (const db::DbException& e) {
        told = e.Description();
    }
    std::fputs((told + "\n").toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    const QString platform = QGuiApplication::platformName();
    if (platform != "offscreen" && platform != "minimal")
        ui::MsgBox(told, ui::Buttons::OKOnly, done ? ui::Icon::Information : ui::Icon::Critical);
    return done ? 0 : 1;
}

// Whether the program was started where no window can be shown (over SSH,
// in a script): a Unix desktop names its display in the environment; with
// none, and no platform chosen, Qt would abort looking for one.
bool NoDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

// The commands that need no window: the way back and the help (and a
// mistyped option, which the help's parser refuses on the terminal).
bool RunsWithoutWindow(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--way-back" || arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-?") return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (NoDisplay()) {
        if (!RunsWithoutWindow(argc, argv)) {
            std::fputs("The cashier program needs a display for its windows, and none is named here (DISPLAY or "
                       "WAYLAND_DISPLAY): start it on the computer's desktop. Only --way-back and --help run "
                       "without one.\n",
                       stderr);
            return 1;
        }
        // Told on the terminal alone: no message box without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ui::Application app(argc, argv);
    QApplication::setApplicationName(ui::ProgramTitle());
    ui::ShowHourglassWhileWaitingForLocks();
    ui::InstallDateTyping(&app);

    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"connection", "Connection string of the hospital's server.", "text"});
    options.addOption({"data", "Data folder of the embedded server.", "folder"});
    options.addOption({"way-back", "Take the data folder (--data) back to the schema version of its newest copy, "
                                   "keeping every document stored since, then end."});
    options.process(app);

    const app::ServerChoice server = app::ChooseServer(
        options.value("connection"), options.value("data"), ui::Settings::GetSetting("Server", "ConnectionString"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("server"));
    // Before the data folder opens: its start keeps the way back's list.
    app::RegisterProgram();
    QString connection = server.connectionString;
    if (options.isSet("way-back")) {
        if (!connection.isEmpty()) {
            // On standard output, as every answer of the way back, with what
            // to type instead.
            const QString told =
                options.isSet("connection")
                    ? QString("--way-back takes back a data folder of the embedded server, not the server named with "
                              "--connection. Nothing was changed. Run cashier --way-back --data <the folder> again, "
                              "without --connection.")
                    : QString("--way-back takes back a data folder of the embedded server, and the program's settings "
                              "name the hospital's server instead (Server, ConnectionString). Nothing was changed. Run "
                              "cashier --way-back --data <the folder> again.");
            std::fputs((told + "\n").toLocal8Bit().constData(), stdout);
            return 2;
        }
        return TakeDataFolderBack(server.embeddedFolder);
    }
    if (connection.isEmpty()) {
        if (!app::OpenDataFolder(server.embeddedFolder)) return 1;
        connection = db::ConnectionString::embedded(server.embeddedFolder);
    }

    app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
    app::frmMainCashier window(connection);
    if (!window.Load()) return window.Failed() ? 1 : 0;
    // The whole screen also where no window manager maximises the window.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    const int status = app.exec();
    if (server.connectionString.isEmpty()) app::CloseDataFolder(server.embeddedFolder);
    return status;
}
