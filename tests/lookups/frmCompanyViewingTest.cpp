// "Company Viewing" over the demo hospital's companies.
#include "lookups/frmCompanyViewing.h"

#include "controls/ctlGrid.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../services/CurrentUserFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using controls::ctlGrid;
using lookups::frmCompanyViewing;

namespace {

// The order of the members matters. The recorder exists before the window so that the window's
// first query is caught, and the user needs the server, so the server comes first.
class CompanyViewing : public ::testing::Test
{
protected:
    // The two companies are added to the demo data. C903 has an apostrophe in its name and a null
    // class, C904 is plain.
    testsupport::TestServer server{{
        "INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class, AccountNum) "
        "VALUES ('C903', 'ST. JUDE''S CLINIC', NULL, 'A-1903')",
        "INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class, AccountNum) "
        "VALUES ('C904', 'NORTHGATE LOGISTICS', 'C', 'A-1904')",
    }, true};
    testsupport::CurrentUserFixture user{"E900", server};
    testsupport::Recorder rec;
    frmCompanyViewing window;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        // Without an active window the key strokes and clicks sent by the tests may not arrive, so
        // the test stops here if activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    ctlGrid* grid() const { return window.findChild<ctlGrid*>("grdCompany"); }
    QLineEdit* name() const { return window.findChild<QLineEdit*>("txtSearch"); }

    // The list, one "account | name | class" per row.
    QStringList listed() const
    {
        QStringList rows;
        // Row 0 holds the headings and column 0 has an empty one, so the data starts at row 1 and
        // column 1.
        for (int r = 1; r < grid()->Rows(); ++r)
            rows << QStringList({grid()->GetText(r, 1), grid()->GetText(r, 2), grid()->GetText(r, 3)}).join(" | ");
        return rows;
    }

    void search(const QString& typed)
    {
        // Cleared first, since typed keys are added to what the box already holds.
        name()->clear();
        QTest::keyClicks(name(), typed);
        QTest::keyClick(name(), Qt::Key_Return);
    }

    QStringList calls() const { return rec.matching(QRegularExpression("Cash_ViewCompany")); }

    // Every company of the demo hospital and the fixture, by name.
    QStringList allCompanies() const
    {
        // Reads the table directly, not through the window's procedure, so the expected list is
        // independent of what is tested. It also stays out of calls(), which matches on the
        // procedure name.
        db::Recordset rs = server.connect()->OpenRecordset(
            "select AccountNum, CompanyName, Class from BUILD_FILE..tbCoCompany order by CompanyName");
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext())
            rows << QStringList({rs.Fields("AccountNum").Text(), rs.Fields("CompanyName").Text(), rs.Fields("Class").Text()})
                        .join(" | ");
        return rows;
    }
};


} // namespace

TEST_F(CompanyViewing, FirstShowingListsEveryCompanyUnderTheHeadings)
{
    EXPECT_EQ(window.windowTitle(), QString("Company Viewing"));
    EXPECT_EQ(calls(), QStringList({"Billing..Cash_ViewCompany ''"}));
    EXPECT_EQ(grid()->Cols(), 4);
    EXPECT_EQ(QStringList({grid()->GetText(0, 0), grid()->GetText(0, 1), grid()->GetText(0, 2), grid()->GetText(0, 3)}),
              QStringList({"", "ACCOUNT #", "ACCOUNT NAME", "CLASS"}));
    // The fixture adds two companies, so three or more proves that the demo data is there as well.
    EXPECT_GE(allCompanies().size(), 3);
    EXPECT_EQ(listed(), allCompanies());
    EXPECT_EQ(grid()->GetColWidth(2), 4200);

    // A viewer: the list takes no typing.
    QTest::mouseClick(grid()->findChild<QWidget*>("grdGrid")->findChild<QWidget*>("qt_scrollarea_viewport"),
                      Qt::LeftButton, {}, QPoint(80, 10));
    EXPECT_FALSE(grid()->findChild<QLineEdit*>("txtEntry")->isVisible());
}

TEST_F(CompanyViewing, EnterInTheNameBoxNarrowsTheList)
{
    rec.clear();
    search("northgate");  // sent as typed, lower case and all
    // Matching ignores case: the lower-case text still finds NORTHGATE LOGISTICS.
    EXPECT_EQ(calls(), QStringList({"Billing..Cash_ViewCompany 'northgate'"}));
    EXPECT_EQ(listed(), QStringList({"A-1904 | NORTHGATE LOGISTICS | C"}));

    search("jude's");  // the apostrophe is searched for, not run
    EXPECT_EQ(calls().last(), QString("Billing..Cash_ViewCompany 'jude''s'"));
    // The null class reads as empty text, which leaves the separator at the end.
    EXPECT_EQ(listed(), QStringList({"A-1903 | ST. JUDE'S CLINIC | "}));

    search("nobody");  // one empty row, nothing of the earlier list
    EXPECT_EQ(listed(), QStringList({" |  | "}));
    EXPECT_EQ(grid()->Row(), 1);

    search("");
    EXPECT_EQ(listed(), allCompanies());
}

// "GATE" stands inside NORTHGATE, so a match need not be at the start of the name. The text stays
// in the box after Enter, and the button searches with it again.
TEST_F(CompanyViewing, SearchButtonGivesTheSameListAsEnter)
{
    search("GATE");
    const QStringList byEnter = listed();
    EXPECT_EQ(byEnter, QStringList({"A-1904 | NORTHGATE LOGISTICS | C"}));
    rec.clear();
    QTest::mouseClick(window.findChild<QPushButton*>("cmdSearch"), Qt::LeftButton);
    EXPECT_EQ(calls(), QStringList({"Billing..Cash_ViewCompany 'GATE'"}));
    EXPECT_EQ(listed(), byEnter);
}

// The window already lists all companies from its first showing, so the empty row shows that a
// failed search removes the old list rather than leaving it under the new text.
TEST_F(CompanyViewing, FailingQueryIsReportedAndLeavesAnEmptyRow)
{
    MessageBoxScript boxes;
    rec.failMatching(QRegularExpression("Cash_ViewCompany"), 50000, "The company list cannot be read.");
    search("northgate");
    ASSERT_EQ(boxes.texts(), QStringList({"The company list cannot be read."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(listed(), QStringList({" |  | "}));
}
