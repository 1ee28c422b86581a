// The pick lists driven as a cashier drives them: keys into the search box
// and the list, the buttons, Escape.
#include "lookups/frmAssess.h"
#include "lookups/frmReceiptDetails.h"
#include "lookups/frmSearch.h"
#include "lookups/frmSearchBatch.h"
#include "lookups/frmSearchVoucher.h"

#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../services/PrintQString.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace lookups;

namespace {

// The ## stands for the search text and the % after it makes it a prefix match, so SA finds
// SALAZAR and SANTOS. The windows put an unnamed column in front, which is why the tests read Name
// as column 1 and Code as column 2.
const QString kEmployees = "select LastName + ', ' + FirstName as Name, EmployeeID as Code, UserName "
                           "from Password..tbPasswordMain where LastName like '##%' order by LastName";

// GoogleTest builds a new fixture for each test, so a test starts with its own server, the four
// employees below and no window.
class PickList : public ::testing::Test
{
protected:
    // The connection and hospital name go into the shared working values before a window opens,
    // since the windows are given neither one directly.
    void SetUp() override
    {
        session::ResetWorkingValues();
        session::Working().DBConnection = server.connect();
        session::Working().HospitalName = "SAINT ALDERIC MEDICAL CENTER";
    }
    // The window is destroyed first, while the working values it was opened with are still set.
    void TearDown() override
    {
        window.reset();
        session::ResetWorkingValues();
    }

    // Shows a window of the kind (not modally, so that the test can type).
    template <class W>
    PickListWindow& open(const QString& caption, const QString& criteria, const QString& query)
    {
        // The new window is built before the assignment destroys the previous one. A reference
        // returned by an earlier call is therefore dead after the next call.
        window = std::make_unique<W>();
        // Caption, criteria and query are all set before the window is shown, because the tests
        // expect a filled list as soon as this returns.
        window->SetSearchCaption(caption);
        window->SetCriteria(criteria);
        window->SetQuery(query);
        window->show();
        window->activateWindow();
        // Keyboard focus needs an active window, so the hasFocus checks depend on this wait. It is
        // an EXPECT because ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        return *window;
    }

    // The variants do not share one name for the search box, so the second is tried when the first
    // is absent. Null comes back if neither exists.
    QLineEdit* box() const
    {
        auto* b = window->findChild<QLineEdit*>("txtSearchStr");
        return b ? b : window->findChild<QLineEdit*>("txtSearchStr1");
    }
    // Like the search box, the list goes by either of two names, depending on the variant.
    QTableWidget* list() const
    {
        auto* l = window->findChild<QTableWidget*>("grdDispWindow");
        return l ? l : window->findChild<QTableWidget*>("lvwDispWindow");
    }
    QPushButton* selectButton() const { return window->findChild<QPushButton*>("cmdSelect"); }
    // The name must exist in the open window, as the lookup result is used without a null check.
    QString label(const char* name) const { return window->findChild<QLabel*>(name)->text(); }

    // Reads one column from top to bottom. A cell without an item counts as empty text, so the
    // result has one entry for every row, blank rows included.
    QStringList column(int c) const
    {
        QStringList cells;
        for (int r = 0; r < list()->rowCount(); ++r) cells << (list()->item(r, c) ? list()->item(r, c)->text() : "");
        return cells;
    }
    // Hidden columns are included too, since columnCount counts them. Every column must have a
    // header item.
    QStringList headings() const
    {
        QStringList h;
        for (int c = 0; c < list()->columnCount(); ++c) h << list()->horizontalHeaderItem(c)->text();
        return h;
    }

    // The rows go in unsorted, so the order the tests expect (O'BRIEN, REYES, SALAZAR, SANTOS) can
    // only come from the query's ORDER BY. The doubled quote in O''BRIEN is SQL for a single
    // apostrophe.
    testsupport::TestServer server{{
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserName, LastName, FirstName) VALUES ('E1', 'SANTOSA', 'SANTOS', 'ANA')",
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserName, LastName, FirstName) VALUES ('E2', 'SALAZB', 'SALAZAR', 'BEN')",
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserName, LastName, FirstName) VALUES ('E3', 'OBRIENC', 'O''BRIEN', 'CARL')",
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserName, LastName, FirstName) VALUES ('E4', 'REYESD', 'REYES', 'DINA')",
    }};
    std::unique_ptr<PickListWindow> window;
};

} // namespace

// The list follows each key: SA leaves two names, SAN one, Backspace returns to SA and its two,
// and SAX matches none, which disables Select.
TEST_F(PickList, TypingNarrowsTheListInCapitals)
{
    open<frmSearch>("EMPLOYEES", "", kEmployees);
    EXPECT_EQ(window->windowTitle(), "EMPLOYEES");
    EXPECT_EQ(label("lblTitle"), "EMPLOYEES");
    EXPECT_EQ(label("lblHospital"), "SAINT ALDERIC MEDICAL CENTER");
    EXPECT_EQ(column(1), QStringList({"O'BRIEN, CARL", "REYES, DINA", "SALAZAR, BEN", "SANTOS, ANA"}));
    // The box shows the first row, all selected, so typing replaces it.
    EXPECT_EQ(box()->text(), "O'BRIEN, CARL");
    EXPECT_TRUE(box()->hasFocus());

    QTest::keyClicks(box(), "sa");
    EXPECT_EQ(box()->text(), "SA");
    EXPECT_EQ(column(1), QStringList({"SALAZAR, BEN", "SANTOS, ANA"}));
    QTest::keyClicks(box(), "n");
    EXPECT_EQ(column(1), QStringList({"SANTOS, ANA"}));
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_EQ(column(1).size(), 2);
    EXPECT_TRUE(selectButton()->isEnabled());

    QTest::keyClicks(box(), "X");
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_FALSE(selectButton()->isEnabled());
    // Enter with nothing listed chooses nothing and leaves the window open.
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->Valid());
}

TEST_F(PickList, AnApostropheIsSearchedAsTyped)
{
    // Records the statements sent from here on, so the last one after typing is the search for the
    // complete text.
    testsupport::Recorder rec;
    open<frmSearch>("EMPLOYEES", "", kEmployees);
    QTest::keyClicks(box(), "O'B");
    EXPECT_EQ(column(1), QStringList({"O'BRIEN, CARL"}));
    // The constant is copied first because replace changes the string it is called on. The
    // apostrophe reaches the server doubled, so it stays inside the SQL literal.
    EXPECT_EQ(rec.texts().last(), QString(kEmployees).replace("##", "O''B"));
    // Each placeholder in the query is filled, not just the first; empty criteria leave empty
    // literals.
    EXPECT_EQ(PickListWindow::QueryText("x '##' y '##'", ""), "x '' y ''");
    EXPECT_EQ(PickListWindow::QueryText("no placeholder", "A'B"), "no placeholder");
}

TEST_F(PickList, DownAndEnterChooseTheTopVisibleRow)
{
    // The criteria S filter the list from the start, leaving SALAZAR (E2) in row 0 and SANTOS (E1)
    // in row 1.
    open<frmSearch>("EMPLOYEES", "S", kEmployees);
    EXPECT_EQ(column(1), QStringList({"SALAZAR, BEN", "SANTOS, ANA"}));
    list()->setCurrentCell(1, 1);
    EXPECT_EQ(box()->text(), "SANTOS, ANA");
    // Enter in the box takes the top visible row, not the current one.
    box()->setFocus();
    // Row 1 is current at this point, yet the result is E2 from row 0.
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_TRUE(window->Valid());
    EXPECT_EQ(window->ResultCode(), "E2");
    EXPECT_FALSE(window->isVisible());

    // Down moves to the list; Down again and Enter there choose the next row.
    open<frmSearch>("EMPLOYEES", "S", kEmployees);
    // The first Down only moves the focus and leaves row 0 current; it takes the second to reach
    // row 1, hence E1.
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_TRUE(list()->hasFocus());
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(box()->text(), "SANTOS, ANA");
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_TRUE(window->Valid());
    EXPECT_EQ(window->ResultCode(), "E1");
}

TEST_F(PickList, CancelEscapeAndTheCloseBoxChooseNothing)
{
    // Each action receives the window as an argument because the loop opens a new one per round.
    // The child names are those used by frmSearch.
    const std::vector<std::pair<const char*, std::function<void(PickListWindow&)>>> closings = {
        {"Cancel", [](PickListWindow& w) { w.findChild<QPushButton*>("cmdCancel")->click(); }},
        {"Escape in the box", [](PickListWindow& w) { QTest::keyClick(w.findChild<QLineEdit*>("txtSearchStr"), Qt::Key_Escape); }},
        {"Escape in the list", [](PickListWindow& w) { QTest::keyClick(w.findChild<QTableWidget*>("grdDispWindow"), Qt::Key_Escape); }},
        {"close box", [](PickListWindow& w) { w.close(); }},
    };
    for (const auto& [how, close] : closings) {
        auto& w = open<frmSearch>("EMPLOYEES", "", kEmployees);
        // An earlier choice does not make a later cancel valid.
        QTest::keyClick(box(), Qt::Key_Return);
        // An ASSERT, because without a valid first choice the checks below would pass without
        // proving anything.
        ASSERT_TRUE(w.Valid()) << how;
        // Showing the same window again is what clears the earlier choice: Valid is already false
        // before the closing action runs.
        w.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.Valid()) << how;
        close(w);
        EXPECT_FALSE(w.isVisible()) << how;
        EXPECT_FALSE(w.Valid()) << how;
    }
}

TEST_F(PickList, EmptyListAllowsOnlyLeaving)
{
    open<frmSearch>("EMPLOYEES", "ZZ", kEmployees);
    // The headings come from the query's columns, so they appear even when no row matches.
    EXPECT_EQ(headings(), QStringList({"", "Name", "Code", "UserName"}));
    EXPECT_FALSE(selectButton()->isEnabled());
    QTest::keyClick(list(), Qt::Key_Return);
    // Emits the signal directly for a row that does not exist, so the handler has to cope with a
    // row outside the list.
    list()->cellDoubleClicked(0, 1);
    selectButton()->click();
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_FALSE(window->Valid());
}

TEST_F(PickList, AFailingQueryShowsTheServersMessageAndAnEmptyList)
{
    // Must exist before the window opens, because the failing query reports its message during
    // opening.
    MessageBoxScript boxes;
    open<frmSearch>("EMPLOYEES", "", "select * from nowhere..tbMissing where x = '##'");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_FALSE(selectButton()->isEnabled());
}

// Each window's columns, what its search box shows and which column it returns.
TEST_F(PickList, EachVariantShowsAndReturnsItsColumns)
{
    // One row whose code, last name and first name all differ, so the text in the box and the
    // result reveal which column each variant uses. Without a ## the criteria have no effect.
    const QString wide = "select EmployeeID as Code, LastName as Name, FirstName, 12.5 as Amount, 1234 as Discount, "
                         "'n/a' as Net from Password..tbPasswordMain where EmployeeID = 'E1'";
    struct Case
    {
        const char* name;
        // The lambdas state their return type because a deduced one would drop the reference and
        // try to copy the window.
        std::function<PickListWindow&()> show;
        QStringList headings;
        QString box;         // what the search box shows for the first row
        QString result;      // ResultCode after Select on the first row
        QString total;       // lblTotal
        bool boldHeadings;
    };
    // For example, frmSearch shows column 1 (E1) and returns column 2 (SANTOS), while
    // frmReceiptDetails shows column 3 (ANA) and returns the hidden column 1 (E1). frmSearchBatch
    // has no unnamed first column, so its columns count from 0.
    const Case cases[] = {
        {"frmSearch", [&]() -> PickListWindow& { return open<frmSearch>("EMPLOYEES", "", wide); },
         {"", "Code", "Name", "FirstName", "Amount", "Discount", "Net"}, "E1", "SANTOS", "1", true},
        {"frmSearchVoucher", [&]() -> PickListWindow& { return open<frmSearchVoucher>("", "", wide); },
         {"", "Code", "Name", "FirstName", "Amount", "Discount", "Net"}, "E1", "E1", "1", false},
        {"frmReceiptDetails", [&]() -> PickListWindow& { return open<frmReceiptDetails>("Receipt Items", "0", wide); },
         {"", "Code", "Name", "FirstName", "Amount", "Discount", "Net"}, "ANA", "E1", "1", true},
        {"frmAssess", [&]() -> PickListWindow& { return open<frmAssess>("Assessment Entries", "", wide); },
         {"", "Code", "Name", "FirstName", "Amount", "Discount", "Net"}, "ANA", "SANTOS", "1", true},
        {"frmSearchBatch",
         [&]() -> PickListWindow& {
             return open<frmSearchBatch>("Credit Card Report Batch", "",
                                         "select '2026-03-15 00:00:00.000' as Description, 'B3' as Code "
                                         "union all select '2026-03-08 14:05:00.000', NULL");
         },
         {"Report Date", "Batch"}, "", "B3", "2", true},
    };
    for (const Case& c : cases) {
        PickListWindow& w = c.show();
        EXPECT_EQ(w.objectName(), c.name);
        EXPECT_EQ(headings(), c.headings) << c.name;
        EXPECT_EQ(box()->text(), c.box) << c.name;
        EXPECT_EQ(label("lblTotal"), c.total) << c.name;
        EXPECT_EQ(list()->horizontalHeader()->font().bold(), c.boldHeadings) << c.name;
        // No row is selected beforehand, so this also checks that the first row is current once
        // the window opens.
        selectButton()->click();
        EXPECT_TRUE(w.Valid()) << c.name;
        EXPECT_EQ(w.ResultCode(), c.result) << c.name;
    }
}

TEST_F(PickList, VariantDetails)
{
    // The receipt's amounts in the number format; text left alone; the code
    // column hidden; the box read-only.
    const QString items = "select 'L1' as Code, 'LB001' as Item, 'CBC' as ExamName, 12.5 as Amount, 1234 as Discount, "
                          "'n/a' as Net";
    open<frmReceiptDetails>("Receipt Items", "0", items);
    // Amount is column 4 after the unnamed column, Code, Item and ExamName.
    EXPECT_EQ(column(4), QStringList({"12.50"}));
    EXPECT_EQ(column(5), QStringList({"1,234.00"}));
    EXPECT_EQ(column(6), QStringList({"n/a"}));
    EXPECT_TRUE(list()->isColumnHidden(1));
    EXPECT_TRUE(box()->isReadOnly());
    EXPECT_EQ(label("lblTitle"), "Receipt Items");

    // The batch list: the date in the general date format, a null batch as
    // empty text, the caption fixed, the hospital not shown.
    open<frmSearchBatch>("Credit Card Report Batch", "",
                         "select '2026-03-15 00:00:00.000' as Description, 'B3' as Code "
                         "union all select '2026-03-08 14:05:00.000', NULL");
    // A time of midnight is left out, and 14:05 becomes 2:05:00 PM.
    EXPECT_EQ(column(0), QStringList({"3/15/2026", "3/8/2026 2:05:00 PM"}));
    EXPECT_EQ(column(1), QStringList({"B3", ""}));
    EXPECT_EQ(window->windowTitle(), "Search Listing");
    EXPECT_EQ(label("lblTitle"), "Credit Card Report Batch");
    EXPECT_EQ(label("lblHospital"), "");
    list()->setCurrentCell(1, 0);
    selectButton()->click();
    // A row with a null batch is still a valid choice although its code is empty, so only Valid
    // tells it apart from a cancel.
    EXPECT_TRUE(window->Valid());
    EXPECT_EQ(window->ResultCode(), "");

    // The voucher list: typing that finds nothing shows one empty row and a
    // count of 0, and Enter chooses nothing; Enter takes the current row.
    open<frmSearchVoucher>("", "", kEmployees);
    EXPECT_EQ(label("lblTotalCap"), "Total Records:");
    EXPECT_EQ(label("lblSTitle"), "Refund Vouchers");
    EXPECT_EQ(label("lblTotal"), "4");
    QTest::keyClicks(box(), "q");
    // The row count alone does not show that nothing was found here; lblTotal does.
    EXPECT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(label("lblTotal"), "0");
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(box(), Qt::Key_Backspace);
    // Backspace has brought back all four names, and row 2 is SALAZAR. The result is the name
    // because this variant returns the query's first column, and unlike frmSearch it takes the
    // current row on Enter.
    list()->setCurrentCell(2, 1);
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(window->ResultCode(), "SALAZAR, BEN");
}

TEST_F(PickList, AssessmentWithoutRevenueCodeIsRefusedAndTheWindowStaysOpen)
{
    MessageBoxScript boxes;
    // In the second row Dept is empty and Rev is two blanks, so blanks alone must count as no
    // revenue code.
    const QString rows = "select 'LB' as Dept, 'AS1' as AssessNum, 'NAVARRO' as Payor, 'LB' as Rev, 'CBC' as D, 250 as A "
                         "union all select '', 'AS2', 'WALK-IN', '  ', 'CERT', 100";
    open<frmAssess>("Assessment Entries", "", rows);
    EXPECT_EQ(label("lblTotal"), "2");
    EXPECT_TRUE(list()->isColumnHidden(1));
    list()->setCurrentCell(1, 1);
    EXPECT_EQ(box()->text(), "WALK-IN");
    selectButton()->click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Can't process assessments with no revenue code.\r\nPlease consult EDP!");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->Valid());

    // The refusal leaves the window usable: another row can be chosen, and its assessment number
    // and revenue code are returned.
    list()->setCurrentCell(0, 1);
    selectButton()->click();
    EXPECT_TRUE(window->Valid());
    EXPECT_EQ(window->ResultCode(), "AS1");
    EXPECT_EQ(window->RevenueCode(), "LB");
}
