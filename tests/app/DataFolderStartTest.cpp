// The program's start on a data folder, as the person at the terminal sees
// it: after an upgrade one message says what was done and where the copy of
// the files is kept, and the next start says nothing; a folder that cannot
// be opened is said so, and the program stops.
#include "app/DataFolderStart.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "support/DataFolders.h"
#include "support/MessageBoxScript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DataFolderStart, AfterAnUpgradeTheProgramSaysOnceWhatItDidAndWhereTheCopyIs)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    MessageBoxScript boxes;
    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    const QStringList copies = QDir(dir.path()).entryList({"before-upgrade-*"}, QDir::Dirs);
    ASSERT_EQ(copies.size(), 1);
    const QString folder = QDir::toNativeSeparators(dir.path());
    EXPECT_EQ(boxes.texts(),
              QStringList{QString("The data folder %1 was brought up to date for this program: from schema version 1 "
                                  "to %2. A copy of its files as they were is kept in %3. To go back to the program "
                                  "before, close this program, put every file of the copy back in the data folder "
                                  "and start the program before on it; the receipts stored from now on are not in "
                                  "the copy.")
                              .arg(folder)
                              .arg(db::embedded::scriptsSchemaVersion())
                              .arg(QDir::toNativeSeparators(dir.filePath(copies[0])))});
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKOnly);

    ASSERT_TRUE(app::OpenDataFolder(dir.path()));
    EXPECT_EQ(boxes.texts().size(), 1);

    QFile(dir.filePath("station.db")).resize(0);
    EXPECT_FALSE(app::OpenDataFolder(dir.path()));
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.last().text.startsWith("The data folder " + folder + " cannot be used: its file station.db is "
                                             "damaged or unreadable: it is empty."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
}
