// The pages that scripts write from server/ and the program's SQL:
// server/procedures/README.md, each procedure and function with the files that
// call it and the tests that name it, and the part of docs/sql-server.md that
// says what the hospital's server must hold.  A procedure, table, view or
// function added, renamed or called anew without the pages written again fails
// here, naming what changed; so does a name of server/hospital-objects.txt that
// server/ no longer defines.
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

TEST(ServerIndex, TheCommittedIndexIsWhatTheScriptWrites)
{
    for (const char* script : {"scripts/server-index", "scripts/server-contract"}) {
        SCOPED_TRACE(script);
        QProcess run;
        run.setWorkingDirectory(CASHIER_SOURCE_DIR);
        run.start("bash", {QDir(CASHIER_SOURCE_DIR).filePath(script), "--check"});
        ASSERT_TRUE(run.waitForFinished(300000)) << script << " did not finish";
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString()
                                     << run.readAllStandardError().toStdString();
    }
}
