// The commands meant for a terminal with no display at all (over SSH, in a
// script): the help and the way back run as the program itself, with no
// display named in their environment, tell on standard output and end with
// the status a script reads; a start of the windows says it needs a display
// and touches nothing.
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/DataFolders.h"
#include "support/ReleaseFolders.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ran {
    int status = -1;
    QString out;
    QString err;
};

// The program run with `arguments`, in an environment naming no display and
// a home of its own (no settings of the person running the tests).
Ran runWithoutDisplay(const QStringList& arguments)
{
    static QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(display);
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.insert("XDG_DATA_HOME", home.path() + "/data");
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(CASHIER_PROGRAM, arguments);
    Ran ran;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        ran.err = "did not end normally: " + QString::fromLocal8Bit(p.readAllStandardError());
        return ran;
    }
    ran.status = p.exitCode();
    ran.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    ran.err = QString::fromLocal8Bit(p.readAllStandardError());
    return ran;
}

} // namespace

TEST(WayBackCommand, HelpAndTheWayBackRunWithNoDisplayAndSayWhatTheyDid)
{
    QTemporaryDir dir;
    testsupport::LoadReleaseFolder(dir.path(), 5);
    db::embedded::prepareDataFolder(dir.path());
    const QString folder = QDir::toNativeSeparators(dir.path());
    QTemporaryDir empty;

    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        QString out;  // what standard output begins with
        int version;  // of the folder afterwards
    };
    const Case cases[] = {
        {"help", {"--help"}, 0, "Usage: ", db::embedded::scriptsSchemaVersion()},
        {"the way back", {"--way-back", "--data", dir.path()}, 0,
         QString("The data folder %1 was taken back from schema version %2 to 5, the version of its newest copy, "
                 "keeping every document stored since the upgrade. The copy is kept as %1/taken-back-5-")
             .arg(folder)
             .arg(db::embedded::scriptsSchemaVersion()),
         5},
        {"the way back again", {"--way-back", "--data", dir.path()}, 0,
         QString("The data folder %1 is at schema version 5 already").arg(folder), 5},
        {"a refusal", {"--way-back", "--data", empty.path()}, 1,
         QString("The data folder %1 holds no data of this program (no catalogue.db)")
             .arg(QDir::toNativeSeparators(empty.path())),
         5},
        // Told on standard output too, with what to type instead.
        {"a server named with --connection", {"--way-back", "--connection", "DSN=hospital", "--data", dir.path()}, 2,
         "--way-back takes back a data folder of the embedded server, not the server named with --connection. "
         "Nothing was changed. Run cashier --way-back --data <the folder> again, without --connection.\n",
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = runWithoutDisplay(c.arguments);
        EXPECT_EQ(ran.status, c.status) << ran.err.toStdString();
        EXPECT_TRUE(ran.out.startsWith(c.out)) << ran.out.toStdString() << ran.err.toStdString();
        EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), c.version);
    }
    EXPECT_TRUE(runWithoutDisplay({"--help"}).out.contains("--way-back"));

    // The windows need a display: said on standard error, nothing built.
    const Ran start = runWithoutDisplay({"--data", empty.path()});
    EXPECT_EQ(start.status, 1);
    EXPECT_TRUE(start.err.startsWith("The cashier program needs a display")) << start.err.toStdString();
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}
