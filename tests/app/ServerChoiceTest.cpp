#include "app/ServerChoice.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    const char* commandLine;
    const char* dataFolder;
    const char* stored;
    const char* connection;   // expected connection string, empty for the embedded server
    const char* folder;       // expected embedded data folder
};

TEST(ServerChoice, CommandLineThenDataFolderThenSettingsThenTheDemoFolder)
{
    const Case cases[] = {
        {"nothing given", "", "", "", "", "/home/c/demo"},
        {"a stored server", "", "", "DSN=hospital", "DSN=hospital", ""},
        {"the command line wins over the settings", "Driver=FreeTDS;Server=db", "", "DSN=hospital",
         "Driver=FreeTDS;Server=db", ""},
        {"the command line wins over a data folder", "DSN=other", "/tmp/data", "", "DSN=other", ""},
        {"a data folder wins over the settings", "", "/tmp/data", "DSN=hospital", "", "/tmp/data"},
    };
    for (const Case& c : cases) {
        const app::ServerChoice got = app::ChooseServer(c.commandLine, c.dataFolder, c.stored, "/home/c/demo");
        EXPECT_EQ(got.connectionString, QString(c.connection)) << c.what;
        EXPECT_EQ(got.embeddedFolder, QString(c.folder)) << c.what;
    }
}

// A data folder given relative to where the program was started is taken
// absolute, so that the messages and the list beside an upgrade's copy
// name a path that holds from anywhere.
TEST(ServerChoice, ARelativeDataFolderIsTakenAbsolute)
{
    const app::ServerChoice got = app::ChooseServer("", "data/../hospital", "", "/home/c/demo");
    EXPECT_EQ(got.embeddedFolder, QDir::current().absoluteFilePath("hospital"));
}

} // namespace
