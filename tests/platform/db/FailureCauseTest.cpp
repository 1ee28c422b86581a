// The cause line of a failed statement on the embedded server: a restore
// from a backup is advised only where the file check finds the file
// damaged; a table missing from sound files is the program's fault, and a
// restore would only lose the day's receipts.
#include "platform/db/Connection.h"
#include "platform/db/FailureCause.h"
#include "support/TestServer.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

TEST(FailureCause, ARestoreIsAdvisedOnlyWhenTheFileCheckFindsTheDamage)
{
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> spoil;
        const char* sql;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"a table missing from sound files", [](const QString&) {}, "SELECT * FROM billing..tbNoSuchTable",
         "Cause: the program asked for a table that the database files, which are sound, do not have: a fault of the "
         "program, not of the data. Do not restore the data from a backup; report the message to the program's "
         "supplier."},
        {"a table missing from sound files, in a procedure's own words", [](const QString&) {},
         "SELECT * FROM tbNoSuchTable",
         "Cause: the program asked for a table that the database files, which are sound, do not have: a fault of the "
         "program, not of the data. Do not restore the data from a backup; report the message to the program's "
         "supplier."},
        {"a file emptied under the program", [](const QString& f) { QFile(f + "/station.db").resize(0); },
         "SELECT * FROM station..tbNurseDischargeNotice",
         "Cause: the database file of station is missing tables (emptied or cut short). Ask the administrator to "
         "restore it from a backup."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TestServer server;
        auto connection = server.connect();
        c.spoil(server.folder());
        QString error;
        try {
            connection->Execute(c.sql);
        } catch (const db::DbException& e) {
            error = e.Description();
        }
        ASSERT_TRUE(error.startsWith("no such table")) << error.toStdString();
        EXPECT_EQ(db::FailureCause(error), QString(c.cause)) << error.toStdString();
    }
}
