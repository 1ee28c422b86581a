// The program's start on a data folder, as the person at the terminal sees
// it: after an upgrade one message says what was done, where the copy of the
// files is kept and the way back to it, and the next start says nothing; an
// upgrade whose program stopped before its message is told at the next
// start; a folder that cannot be opened is said so, naming the file and the
// copy to go back to, and left as it was; a wait for another program holding
// a file is shown at once, its whole text at its first size, naming the file,
// and can be stopped; a start that cannot write the list of what the copy
// lacks says so, naming the file.
#include "app/DataFolderStart.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/WayBack.h"
#include "services/WayBackList.h"
#include "support/DataFolders.h"
#include "support/LockHolder.h"
#include "support/MessageBoxScript.h"
#include "support/UnwritableFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QStringList copiesIn(const QString& folder) { return QDir(folder).entryList({"before-upgrade-*"}, QDir::Dirs); }

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString upgradeMessage(const QString& folder, const QString& was, int from)
{
    const QString copy = QDir(folder).filePath(copiesIn(folder).value(0));
    return QString("The data folder %1 %2 brought up to date for this program: from schema version %3 to %4. A copy "
                   "of its files as they were is kept in %5. Close every program of an earlier release still open on "
                   "the folder on another computer (this program sees only its own computer's): it cannot work on "
                   "the folder as it is now. %6")
        .arg(native(folder), was)
        .arg(from)
        .arg(db::embedded::scriptsSchemaVersion())
        .arg(native(copy), db::embedded::wayBack(copy));
}

// A sound SQLite file with no tables: a wrong file put back in a file's place.
void putEmptyDatabase(const QString& file)
{
    QFile::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Stops the start's wait from its window, once the window shows, keeping what
// it said and whether the size it came at showed all of it.
struct StopsTheWait {
    QString said;
    bool wholeTextShown = false;
    QTimer timer;
    StopsTheWait()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != "frmWaitingForFolder" || !w->isVisible()) continue;
                const QLabel* label = w->findChild<QLabel*>("lblWaiting");
                said = label->text();
                wholeTextShown = label->height() >= label->heightForWidth(label->width())
                                 && label->width() >= label->sizeHint().width() && w->rect().contains(label->geometry());
                w->findChild<QPushButton*>("cmdStopWaiting")->click();
                timer.stop();
            }
        });
        timer.start(20);
    }
};

} // namespace

TEST(DataFolderStart, AfterAnUpgradeTheProgramSaysOnceWhatItDidWhereTheCopyIsAndTheWayBack)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    MessageBoxScript boxes;
    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    ASSERT_EQ(copiesIn(dir.path()).size(), 1);
    EXPECT_EQ(boxes.texts(), QStringList{upgradeMessage(dir.path(), "was", 1)});
    EXPECT_TRUE(boxes.last().text.contains("move every file of the folder out of it")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKOnly);

    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    EXPECT_EQ(boxes.texts().size(), 1);
}

// A way back killed once its commit took effect: the next start says so,
// once, before the upgrade it then makes again.
TEST(DataFolderStart, AWayBackStoppedAfterItsCommitIsToldOnceBeforeTheUpgrade)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    db::embedded::upgradeTold(db::embedded::prepareDataFolder(dir.path()).copy);
    qputenv("CASHIER_WAY_BACK", "1");
    qputenv("CASHIER_KILL_AT_DELETE", "billing\\.db-journal$");
    auto killed = testsupport::StartProgramOn(dir.path());
    qunsetenv("CASHIER_WAY_BACK");
    qunsetenv("CASHIER_KILL_AT_DELETE");
    ASSERT_TRUE(killed->waitForFinished(120000));
    ASSERT_EQ(killed->exitStatus(), QProcess::CrashExit);

    MessageBoxScript boxes;
    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    ASSERT_EQ(boxes.texts().size(), 2) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(boxes.texts()[0], QString("A way back of the data folder %1 (cashier --way-back) was stopped after it "
                                        "had taken the folder back to schema version 1: it holds everything it held, "
                                        "at that version.")
                                    .arg(native(dir.path())));
    EXPECT_TRUE(boxes.texts()[1].startsWith(QString("The data folder %1 was brought up to date").arg(native(dir.path()))));
    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    EXPECT_EQ(boxes.texts().size(), 2);
}

// The upgrade made by a program that stopped after its commit, before its
// message (here a start of its own, which shows none): the next start tells
// it, once.
TEST(DataFolderStart, AnUpgradeWhoseMessageWasNeverShownIsToldAtTheNextStart)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    auto stopped = testsupport::StartProgramOn(dir.path());
    ASSERT_TRUE(stopped->waitForFinished(120000));
    ASSERT_TRUE(stopped->readAllStandardOutput().startsWith("upgraded"));

    MessageBoxScript boxes;
    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    EXPECT_EQ(boxes.texts(), QStringList{upgradeMessage(dir.path(), "was, at an earlier start that then stopped,", 1)});
    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(copiesIn(dir.path()).size(), 1);
}

// Two programs started on a folder to upgrade, the second while the first
// still shows its message: the second says another program brought the
// folder up to date just now, one copy is taken, and once both have told it
// no later start tells it again.
TEST(DataFolderStart, TheSecondOfTwoStartsSaysAnotherProgramUpgradedTheFolderJustNow)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    qputenv("CASHIER_HOLD_TELLING", "1");
    auto first = testsupport::StartProgramOn(dir.path());
    qunsetenv("CASHIER_HOLD_TELLING");
    while (!first->canReadLine()) ASSERT_TRUE(first->waitForReadyRead(120000));
    ASSERT_EQ(first->readLine().trimmed(), "upgraded");

    MessageBoxScript boxes;
    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    EXPECT_EQ(boxes.texts(),
              QStringList{upgradeMessage(dir.path(), "was just now, by another program started on it,", 1)});
    first->closeWriteChannel();
    ASSERT_TRUE(first->waitForFinished(120000));
    EXPECT_EQ(first->readAllStandardOutput().trimmed(), "told\nlogin 1");
    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(copiesIn(dir.path()).size(), 1);
}

// Each mishap at start: the message shown, and the folder left as it was.
TEST(DataFolderStart, EachMishapIsToldWithItsFileAndTheCopyAndLeavesTheFolderAsItWas)
{
    // As the program starts: the way back knows what its list names.
    services::registerWayBackList();
    struct Case {
        const char* name;
        int version;  // of the folder before the mishap (0: upgraded by a start, with its copy)
        std::function<std::shared_ptr<void>(const QString& folder)> arrange;
        const char* says;  // a pattern of the message; %1 the folder, %2 the copy's way back
        const char* waitSays = nullptr;  // a pattern of the waiting window, when the start waits
    };
    const auto holding = [](const char* database, testsupport::LockHolder::Lock lock) {
        return [=](const QString& folder) -> std::shared_ptr<void> { return testsupport::HeldLock(folder, database, lock); };
    };
    const auto wrongInventory = [](const QString& f) -> std::shared_ptr<void> {
        putEmptyDatabase(f + "/inventory.db");
        return {};
    };
    const char* const wrongFileSaid =
        "^The data folder %1 cannot be used: its file inventory\\.db is a sound database file but lacks the tables of "
        "its database \\(tbStockCard\\): a wrong or damaged file is in its place\\. Nothing in it was changed\\. Put "
        "the right file back from a backup of the folder\\. If there is none, .* %2$";
    const std::vector<Case> cases = {
        {"a file missing from an upgraded folder", 0,
         [](const QString& f) -> std::shared_ptr<void> {
             QFile::remove(f + "/billing.db");
             return {};
         },
         "^The data folder %1 is incomplete: billing\\.db is missing\\. Nothing in it was changed\\. Put the missing "
         "file back from a backup of the folder; for a new demo hospital, start the program on an empty folder\\. If "
         "there is none, .*before-upgrade-1-[0-9-]+ holds the whole folder as it was before its last upgrade\\. %2 "
         // The folder's receipts cannot be read to check the copy's list against.
         ".*issued-since-the-copy\\.txt may not \\(the folder cannot be read to tell\\) name all that the copy "
         "lacks: it names nothing stored after [0-9/: ]+\\. Putting the copy back, make again in the program before "
         "also every document stored after [0-9/: ]+, from its paper receipt or voucher, and set each number past "
         "the last one issued on paper\\.$"},
        {"a file emptied in an upgraded folder", 0,
         [](const QString& f) -> std::shared_ptr<void> {
             QFile(f + "/station.db").resize(0);
             return {};
         },
         "^The data folder %1 cannot be used: its file station\\.db is damaged or unreadable: it is empty\\. Nothing "
         "in it was changed\\. Put the file back from a backup of the folder\\. If there is none, "
         ".*before-upgrade-1-[0-9-]+ holds the whole folder as it was before its last upgrade\\. %2$"},
        {"a sound file with no tables in place of inventory.db, in a current folder", 0, wrongInventory, wrongFileSaid},
        {"a sound file with no tables in place of inventory.db, in a folder of version 2", 2, wrongInventory,
         wrongFileSaid},
        {"a tool holding billing.db with BEGIN EXCLUSIVE", 0, holding("billing", testsupport::LockHolder::Lock::Exclusive),
         "^The data folder %1 cannot be used now: another program holds its file billing\\.db \\(another cashier's "
         "program in the middle of a long task, or a tool keeping the file open\\), and the start stopped waiting for "
         "it\\. Nothing in the folder was changed\\. Let it finish or close it, then start the program again\\.$",
         "^Another program holds the file billing\\.db of the data folder %1 "},
        // On another computer: not seen holding the file open, its lock met
        // as the upgrade begins.
        {"a tool on another computer reading catalogue.db as a folder is to be upgraded", 1,
         [](const QString& folder) -> std::shared_ptr<void> {
             db::embedded::setFolderHoldersSeen(false);
             const auto held = testsupport::HeldLock(folder, "catalogue", testsupport::LockHolder::Lock::Read);
             return std::shared_ptr<void>(held.get(), [held](void*) { db::embedded::setFolderHoldersSeen(true); });
         },
         "^The data folder %1 could not be brought from schema version 1 to \\d+: another program holds its file "
         "catalogue\\.db\\. Every file was left as it was\\. Another program is using the data and kept a file locked "
         "while the program waited .* Let it finish or close it, then start the program again\\.$",
         "^Another program holds the file catalogue\\.db of the data folder %1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        testsupport::LoadVersionOneFolder(dir.path());
        if (c.version == 0) {
            ASSERT_EQ(db::embedded::prepareDataFolder(dir.path()).did, db::embedded::FolderStart::Upgraded);
        } else if (c.version > 1) {
            db::embedded::upgradeDataFolder(dir.path(), c.version);
        }
        const QStringList copies = copiesIn(dir.path());
        for (const QString& copy : copies) db::embedded::upgradeTold(dir.path() + "/" + copy);
        const auto arranged = c.arrange(dir.path());
        const auto files = testsupport::FolderFiles(dir.path());

        MessageBoxScript boxes;
        StopsTheWait stop;
        EXPECT_FALSE(app::OpenDataFolder(dir.path()));
        ASSERT_EQ(boxes.texts().size(), 1);
        const QString copy = copies.isEmpty() ? QString() : dir.path() + "/" + copies[0];
        const QString says = QString(c.says)
                                 .replace("%1", QRegularExpression::escape(native(dir.path())))
                                 .replace("%2", QRegularExpression::escape(db::embedded::wayBack(copy)));
        EXPECT_TRUE(boxes.last().text.contains(QRegularExpression(says))) << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        if (c.waitSays) {
            EXPECT_TRUE(stop.said.contains(QRegularExpression(
                QString(c.waitSays).replace("%1", QRegularExpression::escape(native(dir.path()))))))
                << stop.said.toStdString();
            EXPECT_TRUE(stop.wholeTextShown);
        } else {
            EXPECT_EQ(stop.said, QString());
        }
        EXPECT_EQ(testsupport::FolderFiles(dir.path()), files);
        EXPECT_EQ(copiesIn(dir.path()), copies);
    }
}

// The copy's folder may not be written: the start opens the folder and says
// that the list of what the copy lacks is behind, naming it and what to do;
// once the folder may be written, the next start writes the list and says
// nothing.
TEST(DataFolderStart, AStartThatCannotWriteTheCopysListSaysSoNamingTheFile)
{
    services::registerWayBackList();
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    const QString copy = db::embedded::prepareDataFolder(dir.path()).copy;
    db::embedded::upgradeTold(copy);
    const QString list = db::embedded::issuedSinceFile(copy);
    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        c->Execute("billing..spCash_CancelORHeader 'OR0001185I', '1001'");
    }

    MessageBoxScript boxes;
    {
        testsupport::UnwritableFiles unwritable(dir.path(), {QFileInfo(copy).fileName()});
        EXPECT_TRUE(app::OpenDataFolder(dir.path()));
    }
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("The list of what the copy lacks, " + native(list)
                                             + ", could not be brought up to date: "))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.endsWith("Let this program write in the folder " + native(copy)
                                           + " (its owner or its permissions), then close the program and start it "
                                             "again."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    EXPECT_FALSE(QFile::exists(list));

    EXPECT_TRUE(app::OpenDataFolder(dir.path()));
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(QFile::exists(list));
}
