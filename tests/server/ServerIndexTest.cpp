// server/procedures/README.md is the index that scripts/server-index writes:
// each procedure and function with the files that call it and the tests that
// name it.  A procedure added, renamed or called anew without the index
// written again fails here, naming what changed.
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

TEST(ServerIndex, TheCommittedIndexIsWhatTheScriptWrites)
{
    QProcess script;
    script.setWorkingDirectory(CASHIER_SOURCE_DIR);
    script.start("bash", {QDir(CASHIER_SOURCE_DIR).filePath("scripts/server-index"), "--check"});
    ASSERT_TRUE(script.waitForFinished(300000)) << "scripts/server-index did not finish";
    EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardOutput().toStdString()
                                    << script.readAllStandardError().toStdString();
}
