// The embedded server answers the program's statements through indexes:
// a full scan of a table that grows with the hospital's work (receipts,
// lines, assessments, slips, daily bills, stock cards, notices ...) makes
// every save or look-up slower by the day.
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/QueryPlan.h"
#include "support/TestServer.h"

#include <QDir>
#include <gtest/gtest.h>

using testsupport::fullScans;
using testsupport::TestServer;

TEST(QueryPlan, EveryProcedureBodyReadsGrowingTablesThroughAnIndex)
{
    const TestServer server;
    QStringList calls;
    const QDir dir(QDir(db::embedded::serverScriptsFolder()).filePath("procedures"));
    for (const QFileInfo& f : dir.entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        const QString base = f.completeBaseName();
        calls << base.section('.', 0, 0) + ".." + base.section('.', 1);  // functions' bodies too
    }
    const QStringList scans = fullScans(server, calls);
    EXPECT_TRUE(scans.isEmpty()) << scans.join('\n').toStdString();
}
