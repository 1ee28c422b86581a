/*
 * Checks what the patient list window puts in its grid, first with no patients and then with a
 * record set of two. The first test sets the hospital's name in the session before making the
 * window; the second hands over the patients before showing it. Both read whole grid rows as text
 * and compare them with the expected cells.
 */
#include "lookups/frmSearchByHospitalNo.h"

#include "session/WorkingValues.h"
#include "support/TestServer.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

using lookups::frmSearchByHospitalNo;

namespace {

// A cell without an item reads as empty text, so the comparison does not tell it from a cell
// holding an empty string.
QStringList Row(const QTableWidget* grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c)
        texts << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return texts;
}

} // namespace

TEST(SearchByHospitalNo, ShowsTheHeadingsAndOneEmptyRowWithoutPatients)
{
    session::ResetWorkingValues();
    session::Working().HospitalName = "SAINT ALDERIC MEDICAL CENTER";
    frmSearchByHospitalNo window;
    window.show();
    auto* grid = window.findChild<QTableWidget*>("grdDispWindow");
    EXPECT_EQ(window.findChild<QLabel*>("lblHospital")->text(), QString("SAINT ALDERIC MEDICAL CENTER"));
    EXPECT_EQ(window.findChild<QLabel*>("lblTitle")->text(), QString());
    // Stops here on a wrong count, because the loop below dereferences the heading of each of the
    // six columns.
    ASSERT_EQ(grid->columnCount(), 6);
    QStringList headings;
    for (int c = 0; c < 6; ++c)
        headings << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings, QStringList({"Hosp#", "Last Name", "First Name", "Middle Name", "Adm #", "Adm. Date"}));
    EXPECT_TRUE(grid->horizontalHeader()->font().bold());
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(Row(grid, 0), QStringList({"", "", "", "", "", ""}));
    session::ResetWorkingValues();
}

TEST(SearchByHospitalNo, ListsTheGivenPatients)
{
    testsupport::TestServer server;
    auto conn = server.connect();
    frmSearchByHospitalNo window;
    // The rows are literals, so no table is needed. They cover a number longer than the column
    // shows (H000101-0001-X is cut to its first ten characters, H000101-00), a NULL middle name
    // shown blank, and dates with and without a time.
    window.SetPatients(conn->OpenRecordset(
        "SELECT 'H000101-0001-X' AS Hospnum, 'DELA CRUZ' AS LastName, 'JUAN' AS FirstName, NULL AS MiddleName, "
        "'260001' AS IDNum, '2026-03-02 14:30:00' AS AdmDate "
        "UNION ALL SELECT 'H2', 'GARCIA', 'ELENA', 'RAMOS', '260002', '2026-11-25'"));
    window.show();
    auto* grid = window.findChild<QTableWidget*>("grdDispWindow");
    // The blank row of the empty window does not remain beside the patients.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(Row(grid, 0), QStringList({"H000101-00", "DELA CRUZ", "JUAN", "", "260001", "03/02/2026"}));
    EXPECT_EQ(Row(grid, 1), QStringList({"H2", "GARCIA", "ELENA", "RAMOS", "260002", "11/25/2026"}));
    EXPECT_EQ(grid->currentColumn(), 1);
}
