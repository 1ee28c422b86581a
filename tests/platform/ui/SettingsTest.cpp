/*
 * Saves and reads settings through a real ini file in a temporary folder, and opens that file
 * directly where its contents matter. The storage folder is shared by the whole process, so the
 * fixture sets it before each test and resets it afterwards.
 */
#include "platform/ui/Settings.h"

#include "platform/ui/ProgramTitle.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here skips the test body, so nothing is saved outside the temporary folder.
        ASSERT_TRUE(folder.isValid());
        ui::Settings::setStorageFolder(folder.path());
    }
    void TearDown() override { ui::Settings::setStorageFolder(QString()); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(SettingsTest, SavedValuesComeBackAsTheyWere)
{
    const QString values[] = {
        "EPSON LX-300 on \\\\SERVER\\LPT1",
        "O'Neil; a=b, [x] #1 \"q\"",
        "  padded  ",
        "Ñiño – ₱1,234.50",
        "",
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_TRUE(ui::Settings::SaveSetting("Settings", "Printer", value));
        EXPECT_EQ(ui::Settings::GetSetting("Settings", "Printer", "<none>"), value);
    }
    EXPECT_EQ(QFileInfo(ui::Settings::storageFile()).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(ui::Settings::storageFile()));
}

TEST_F(SettingsTest, SectionAndKeyIgnoreCaseAndMissingOnesGiveTheDefault)
{
    ASSERT_TRUE(ui::Settings::SaveSetting("Settings", "LastStation", "ER"));
    // Differs from the first save only in case, so it replaces "ER" with "OPD" and adds no second
    // entry.
    ASSERT_TRUE(ui::Settings::SaveSetting("SETTINGS", "laststation", "OPD"));
    ASSERT_TRUE(ui::Settings::SaveSetting("Other", "LastStation", "WARD"));

    struct Case { const char* section; const char* key; QString expected; };
    const Case cases[] = {
        {"Settings", "LastStation", "OPD"},
        {"settings", "LASTSTATION", "OPD"},
        {"other", "laststation", "WARD"},
        {"Settings", "Missing", "default"},
        {"Missing", "LastStation", "default"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::Settings::GetSetting(c.section, c.key, "default"), c.expected)
            << c.section << "/" << c.key;

    // Kept once, under the spelling first saved.
    QSettings file(ui::Settings::storageFile(), QSettings::IniFormat);
    EXPECT_EQ(file.childGroups(), QStringList({"Other", "Settings"}));
    file.beginGroup("Settings");
    EXPECT_EQ(file.childKeys(), QStringList({"LastStation"}));
}

TEST_F(SettingsTest, EnvironmentMovesTheStoreWhenNoFolderIsSet)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    // Undoes the fixture's folder, since the variable is tested for the case where none is set.
    ui::Settings::setStorageFolder(QString());
    qputenv("CASHIER_SETTINGS_DIR", other.path().toUtf8());
    const QString file = ui::Settings::storageFile();
    const bool saved = ui::Settings::SaveSetting("Settings", "Key", "Value");
    // The path and the save result are taken while the variable is set. It is removed before the
    // checks so that later tests do not see it.
    qunsetenv("CASHIER_SETTINGS_DIR");

    EXPECT_TRUE(saved);
    EXPECT_EQ(file, QDir(other.path()).filePath(ui::ProgramTitle() + ".ini"));
    EXPECT_TRUE(QFileInfo::exists(file));
}
