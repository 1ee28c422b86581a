// The way back from an upgrade to the program before, as the program words
// it: followed after a stop in the middle of a save across files, it gives the
// folder of the version before sound.
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/SqliteFunctions.h"
#include "platform/db/embedded/WayBack.h"
#include "support/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The folder opened as the program before opens it (the catalogue as main
// database, every file attached, in the rollback-journal mode, which rolls
// back any journal it finds hot), and each file's integrity check: "ok"
// for a sound file.
QString integrityAsTheProgramBeforeOpensIt(const QString& folder)
{
    sqlite3* db = nullptr;
    QStringList found;
    if (sqlite3_open_v2(QDir(folder).filePath("catalogue.db").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr)
        != SQLITE_OK)
        return "cannot open";
    db::embedded::CallContext context;
    db::embedded::registerFunctions(db, &context);
    QStringList names{"main"};
    for (const QString& name : db::embedded::databaseNamesWithPrintBuffer()) {
        const QString sql = QString("ATTACH DATABASE '%1' AS \"%2\"").arg(QDir(folder).filePath(name.toLower() + ".db"), name);
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        names << name;
    }
    for (const QString& name : names) {
        sqlite3_stmt* st = nullptr;
        QStringList rows;
        if (sqlite3_prepare_v2(db, QString("PRAGMA \"%1\".integrity_check").arg(name).toUtf8().constData(), -1, &st,
                               nullptr)
            == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        else
            rows << QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        found << name + ": " + rows.join("; ");
    }
    sqlite3_close(db);
    return found.join('\n');
}

QString allSound()
{
    QStringList ok{"main: ok"};
    for (const QString& name : db::embedded::databaseNamesWithPrintBuffer())
        ok << name + ": ok";
    return ok.join('\n');
}

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

} // namespace

// A folder upgraded, then a program killed (kill -9) at the commit point of
// a save across files: the folder holds its hot journals and the
// super-journal.  Gone back as the words say, the folder of the version
// before opens sound, every row as it was; put back over the folder's files
// without moving them aside, it does not, which is why the words say so.
TEST(WayBack, AfterAKillDuringASaveAcrossFilesTheWayBackAsWordedGivesTheFolderBeforeSound)
{
    struct Case {
        const char* name;
        bool movedAside;
    };
    for (const Case& c : {Case{"as worded: every file of the folder moved aside first", true},
                          Case{"the copy's files put over the folder's", false}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        testsupport::LoadVersionOneFolder(dir.path());
        const auto before = testsupport::FolderRows(dir.path());
        const QString copy = db::embedded::prepareDataFolder(dir.path()).copy;
        ASSERT_FALSE(copy.isEmpty());

        qputenv("CASHIER_SAVE_ACROSS_FILES", "1");
        qputenv("CASHIER_KILL_AT_DELETE", R"(/catalogue\.db-mj[0-9A-F]+$)");
        auto killed = testsupport::StartProgramOn(dir.path());
        qunsetenv("CASHIER_SAVE_ACROSS_FILES");
        qunsetenv("CASHIER_KILL_AT_DELETE");
        ASSERT_TRUE(killed->waitForFinished(120000));
        ASSERT_EQ(killed->exitStatus(), QProcess::CrashExit) << killed->readAllStandardOutput().toStdString();
        // What the stop left: the test stops where it means to.
        ASSERT_FALSE(filesIn(dir.path()).filter(QRegularExpression("-mj[0-9A-F]+$")).isEmpty());
        ASSERT_TRUE(filesIn(dir.path()).contains("billing.db-journal"));

        QTemporaryDir aside;
        if (c.movedAside) {
            for (const QString& file : filesIn(dir.path()))
                ASSERT_TRUE(QFile::rename(dir.filePath(file), aside.filePath(file))) << file.toStdString();
        }
        for (const QString& file : filesIn(copy)) {
            QFile::remove(dir.filePath(file));
            ASSERT_TRUE(QFile::copy(copy + "/" + file, dir.filePath(file))) << file.toStdString();
        }

        const QString integrity = integrityAsTheProgramBeforeOpensIt(dir.path());
        if (c.movedAside) {
            EXPECT_EQ(integrity.toStdString(), allSound().toStdString());
            EXPECT_EQ(testsupport::FolderRows(dir.path()), before);
            // And what was moved aside is this program's folder, whole: the
            // save it was stopped in rolled back.
            EXPECT_EQ(integrityAsTheProgramBeforeOpensIt(aside.path()).toStdString(), allSound().toStdString());
        } else {
            // Opened, and found damaged: this program's journal rolled into the copy's files.
            EXPECT_TRUE(integrity.startsWith("main: ")) << integrity.toStdString();
            EXPECT_NE(integrity.toStdString(), allSound().toStdString());
        }
    }
}

// A program that gives the way back nothing (a tool started on the folder)
// cannot tell what the copy lacks: it leaves the list the program wrote as it
// was, and its way back names no list.
TEST(WayBack, AStartThatKnowsNoListLeavesTheListAsItWas)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    const QString copy = db::embedded::prepareDataFolder(dir.path()).copy;
    const QString list = db::embedded::issuedSinceFile(copy);
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("OR0001201I\n");
    }
    db::embedded::prepareDataFolder(dir.path());
    db::embedded::noteIssuedSince(dir.path());
    QFile f(list);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("OR0001201I\n"));
    EXPECT_FALSE(db::embedded::wayBack(copy).contains("issued-since-the-copy.txt names"));
}
