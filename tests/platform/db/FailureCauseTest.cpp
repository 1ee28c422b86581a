// The cause line of a failed statement on the embedded server, from the kind
// the back end gives the error where it meets it: a restore from a backup is
// advised only where the file check finds the file damaged, or a sound file
// lacking a table its database has (a wrong file in its place); a table
// missing from sound files that are not meant to have it is the program's
// fault, and a restore would only lose the day's receipts.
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
         "Cause: the program asked for a table that the database files, which are sound, are not meant to have: a "
         "fault of the program, not of the data. Do not restore anything from a backup; report this message to the "
         "program's supplier."},
        {"a table missing from sound files, in a procedure's own words", [](const QString&) {},
         "SELECT * FROM tbNoSuchTable",
         "Cause: the program asked for a table that the database files, which are sound, are not meant to have: a "
         "fault of the program, not of the data. Do not restore anything from a backup; report this message to the "
         "program's supplier."},
        {"a file emptied under the program", [](const QString& f) { QFile(f + "/station.db").resize(0); },
         "SELECT * FROM station..tbNurseDischargeNotice",
         "Cause: a database file is damaged (emptied, cut short or not a database). Put it back from a backup of the "
         "data folder."},
        {"another, sound file in a file's place",
         [](const QString& f) {
             // In place: the connection keeps the file it opened.
             QFile from(f + "/accounting.db"), to(f + "/station.db");
             from.open(QIODevice::ReadOnly);
             to.open(QIODevice::WriteOnly | QIODevice::Truncate);
             to.write(from.readAll());
         },
         "SELECT * FROM station..tbNurseDischargeNotice",
         "Cause: a database file lacks the tables of its database: a wrong or damaged file is in its place. Put the "
         "right file back from a backup of the data folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TestServer server;
        auto connection = server.connect();
        c.spoil(server.folder());
        QString error;
        db::Failure kind = db::Failure::Other;
        try {
            connection->Execute(c.sql);
        } catch (const db::DbException& e) {
            error = e.Description();
            kind = e.Kind();
        }
        ASSERT_TRUE(error.startsWith("no such table")) << error.toStdString();
        EXPECT_EQ(db::FailureCause(kind), QString(c.cause)) << error.toStdString();
    }
}
