// "DOCTOR CODE" as the user works it: the doctor file listed with its bank
// codes and rates, sorted, searched, one doctor edited and saved through the
// server's procedure, and the saves it refuses.
#include "doctors/frmBuildDV.h"

#include "RefundFixture.h"
#include "services/PrintQString.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace doctors;

namespace {

class BuildDV : public ::testing::Test
{
protected:
    // The demo's three doctors and one of no names at all.
    testsupport::TestServer server{{"INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
                                    "DoctorCode, WRate) VALUES ('D000', NULL, NULL, NULL, NULL, NULL)"},
                                   true};
    std::unique_ptr<frmBuildDV> window;
    MessageBoxScript boxes;

    void SetUp() override
    {
        session::ResetWorkingValues();
        session::Working().DBConnection = server.connect();
        window = std::make_unique<frmBuildDV>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        session::ResetWorkingValues();
    }

    template <typename T = QWidget> T* find(const QString& name)
    {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QTreeWidget* list() { return find<QTreeWidget>("lvwList"); }
    QTabWidget* tabs() { return find<QTabWidget>("tabAcct"); }
    // The list's rows, "name|ID|bank code|rate", as shown.
    QStringList rows()
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list()->topLevelItem(i);
            out << item->text(0) + "|" + item->text(1) + "|" + item->text(2) + "|" + item->text(3);
        }
        return out;
    }
    QString selectedID()
    {
        const QTreeWidgetItem* item = list()->currentItem();
        return item && item->isSelected() ? item->text(1) : QString();
    }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    // Picks a doctor on the "List" page by typing his name into the search
    // box, then turns to the "Edit" page.
    void edit(const QString& name)
    {
        tabs()->setCurrentIndex(frmBuildDV::ListPage);
        find<QLineEdit>("txtSearch")->setText(name);
        tabs()->setCurrentIndex(frmBuildDV::EditPage);
    }
    void typeInto(const char* box, const QString& typed)
    {
        auto* edit = find<QLineEdit>(box);
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, typed);
    }
};

} // namespace

TEST_F(BuildDV, ListsEveryDoctorAndOpensOnTheEditPageWithNoDoctor)
{
    EXPECT_EQ(window->windowTitle(), "DOCTOR CODE");
    QStringList headers;
    for (int c = 0; c < 4; ++c) headers << list()->headerItem()->text(c);
    EXPECT_EQ(headers, QStringList({"Description", "Code", "Doctor Code(Union Bank)", "WTax Rate"}));
    // No blank between first and middle name; no names at all give ", ".
    EXPECT_EQ(rows(), QStringList({", |D000||0", "BAUTISTA, CARLOS|D003|UB1003|15", "LIM, ANGELATAN|D002|UB1002|10",
                                   "REYES, JOSEMARTIN|D001|UB1001|10"}));
    EXPECT_EQ(tabs()->currentIndex(), int(frmBuildDV::EditPage));
    EXPECT_EQ(text("txtCode"), " ");
    EXPECT_TRUE(window->LoadedDoctor().isEmpty());
    EXPECT_TRUE(find<QPushButton>("cmdOption(0)")->isEnabled());
    EXPECT_TRUE(find<QWidget>("fraSorting")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("optSort(1)")->isChecked());
}

TEST_F(BuildDV, SortsByNameOrCodeAndEachHeaderClickTurnsTheOrder)
{
    tabs()->setCurrentIndex(frmBuildDV::ListPage);
    auto ids = [this] {
        QStringList out;
        for (const QString& row : rows()) out << row.section('|', 1, 1);
        return out;
    };
    find<QRadioButton>("optSort(0)")->click();
    EXPECT_EQ(ids(), QStringList({"D000", "D001", "D002", "D003"}));
    find<QRadioButton>("optSort(1)")->click();
    EXPECT_EQ(ids(), QStringList({"D000", "D003", "D002", "D001"}));
    QHeaderView* header = list()->header();
    const struct
    {
        int column;
        QStringList order;
    } clicks[] = {
        {1, {"D003", "D002", "D001", "D000"}},   // descending first: the order was ascending
        {1, {"D000", "D001", "D002", "D003"}},
        {2, {"D003", "D002", "D001", "D000"}},   // another column turns it again: bank codes descending
        {0, {"D000", "D003", "D002", "D001"}},
    };
    for (const auto& c : clicks) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(c.column) + 5, header->height() / 2));
        EXPECT_EQ(ids(), c.order) << c.column;
    }
    // A reload keeps the order the list was put in.
    find<QPushButton>("cmdOpt1")->click();
    EXPECT_EQ(ids(), QStringList({"D000", "D003", "D002", "D001"}));
}

TEST_F(BuildDV, SearchSelectsTheFirstNameBeginningWithTheText)
{
    tabs()->setCurrentIndex(frmBuildDV::ListPage);
    const struct
    {
        const char* typed;
        const char* selected;
    } cases[] = {
        {"LI", "D002"},  {"  bau ", "D003"}, {"ZZZ", "D003"},  // no match: the selection stays
        {"REYES, JOSEM", "D001"}, {"", "D001"},
    };
    for (const auto& c : cases) {
        find<QLineEdit>("txtSearch")->setText(c.typed);
        EXPECT_EQ(selectedID(), c.selected) << c.typed;
    }
    // Down in the search box moves on to the next field.
    find<QLineEdit>("txtSearch")->setFocus();
    QTest::keyClick(find<QLineEdit>("txtSearch"), Qt::Key_Down);
    EXPECT_NE(QApplication::focusWidget(), find<QLineEdit>("txtSearch"));
}

TEST_F(BuildDV, SavesTheBankCodeAndRateOfTheLoadedDoctor)
{
    edit("REYES");
    EXPECT_EQ(text("txtCode"), "D001");
    EXPECT_EQ(text("txtDescription"), "REYES, JOSE MARTIN");   // a blank between first and middle name here
    EXPECT_EQ(text("txtDoctorCode"), "UB1001");
    EXPECT_EQ(text("txtRate"), "10");
    EXPECT_FALSE(find<QPushButton>("cmdOption(0)")->isEnabled());
    EXPECT_FALSE(find<QWidget>("fraSorting")->isEnabled());

    typeInto("txtDoctorCode", "ub2001");
    EXPECT_EQ(text("txtDoctorCode"), "UB2001");
    typeInto("txtRate", "125");
    EXPECT_EQ(text("txtRate"), "12");
    testsupport::Recorder rec;
    find<QPushButton>("cmdOpt0")->click();
    EXPECT_EQ(rec.matching(QRegularExpression("DoctorCode")).value(0), "sp_Update_DoctorCode 'D001','UB2001','12'");
    EXPECT_EQ(boxes.texts(), QStringList({"Code updated."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    // Read back, and listed again on the "List" page.
    EXPECT_EQ(refundtest::stored(server, "SELECT DoctorCode FROM Build_File..tbCoDoctor WHERE DoctorID = 'D001'"),
              "UB2001");
    EXPECT_EQ(refundtest::stored(server, "SELECT WRate FROM Build_File..tbCoDoctor WHERE DoctorID = 'D001'"), "12");
    EXPECT_EQ(tabs()->currentIndex(), int(frmBuildDV::ListPage));
    EXPECT_TRUE(rows().contains("REYES, JOSEMARTIN|D001|UB2001|12"));
    EXPECT_TRUE(find<QPushButton>("cmdOption(0)")->isEnabled());
    EXPECT_TRUE(text("txtSearch").isEmpty());

    // A bank code with an apostrophe reaches the server safely and reads back as typed.
    edit("LIM");
    find<QLineEdit>("txtDoctorCode")->setText("O'B 7");
    rec.clear();
    find<QPushButton>("cmdOpt0")->click();
    EXPECT_EQ(rec.matching(QRegularExpression("DoctorCode")).value(0), "sp_Update_DoctorCode 'D002','O''B 7','10'");
    EXPECT_EQ(refundtest::stored(server, "SELECT DoctorCode FROM Build_File..tbCoDoctor WHERE DoctorID = 'D002'"),
              "O'B 7");
}

TEST_F(BuildDV, CancelDiscardsAndSavesWithoutADoctorOrAWholeRateAreRefused)
{
    testsupport::Recorder rec;
    // Right after opening: no doctor loaded, the code box's single blank.
    find<QPushButton>("cmdOpt0")->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Choose a doctor from the list first."}));
    EXPECT_EQ(tabs()->currentIndex(), int(frmBuildDV::EditPage));

    edit("BAU");
    for (const char* rate : {"", "1.", "-1", "A1", "1'"}) {
        find<QLineEdit>("txtRate")->setText(rate);
        find<QPushButton>("cmdOpt0")->click();
        EXPECT_EQ(boxes.texts().last(), "The rate must be a whole number of percent.") << rate;
        EXPECT_EQ(tabs()->currentIndex(), int(frmBuildDV::EditPage));
    }
    EXPECT_TRUE(rec.matching(QRegularExpression("sp_Update_DoctorCode")).isEmpty());

    // Cancel: the edits are lost, the list reloads.
    find<QLineEdit>("txtDoctorCode")->setText("XX");
    find<QPushButton>("cmdOpt1")->click();
    EXPECT_EQ(tabs()->currentIndex(), int(frmBuildDV::ListPage));
    EXPECT_TRUE(rec.matching(QRegularExpression("sp_Update_DoctorCode")).isEmpty());
    EXPECT_TRUE(rows().contains("BAUTISTA, CARLOS|D003|UB1003|15"));

    // A doctor removed meanwhile: the server refuses, and says so.
    edit("BAU");
    server.exec("DELETE FROM Build_File..tbCoDoctor WHERE DoctorID = 'D003'");
    find<QPushButton>("cmdOpt0")->click();
    EXPECT_TRUE(boxes.texts().last().startsWith("The code was not updated: ")) << boxes.texts().last().toStdString();
    EXPECT_EQ(tabs()->currentIndex(), int(frmBuildDV::EditPage));
}

TEST_F(BuildDV, AnEmptyListLoadsNothingOnTheEditPage)
{
    server.exec("DELETE FROM Build_File..tbCoDoctor");
    find<QPushButton>("cmdOpt1")->click();
    ASSERT_EQ(list()->topLevelItemCount(), 0);
    tabs()->setCurrentIndex(frmBuildDV::EditPage);
    EXPECT_EQ(text("txtCode"), " ");
    EXPECT_TRUE(text("txtDescription").isEmpty());
    EXPECT_TRUE(window->LoadedDoctor().isEmpty());
}
