// The regular patient search by admission number, and its patient list
// driven as a cashier drives it, on a fixture server.
#include "lookups/clsRegularPatientSearch.h"
#include "lookups/frmPatientList.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../services/PrintQString.h"
#include "../suite/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using lookups::clsRegularPatientSearch;

namespace {

// Three shapes of the same call, told apart by the first argument: empty for the look-up by
// number, the check box state for the list, and '0' for reading the chosen row again. The tests
// compare the sent text exactly, including the blank before the last argument.
const QString kFirst = "BILLING..spGlobal_RegularPatients '','1', '%1'";
const QString kList = "BILLING..spGlobal_RegularPatients '%1','%2','%3'";
// With '0' discharged patients are included, so a discharged patient picked from the list can
// still be read again.
const QString kReRead = "BILLING..spGlobal_RegularPatients '0','1', '%1'";

// Collects the patient in a fixed order of twelve values. The expected lists in the tests rely on
// this order, so a change here has to be made there as well.
QStringList fields(const clsRegularPatientSearch& p)
{
    return {p.HospitalNumber(), p.LastName(), p.FirstName(), p.MiddleName(), p.CivilStatus(), p.Sex(),
            p.BirthDate(), p.Age(), p.HouseStreet(), p.Barangay(), p.Town(), p.Province()};
}

// The server, recorder and message box script are rebuilt for each test, while the connection in
// the working values and the server clock are process-wide and are reset in TearDown.
class RegularPatients : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session::ResetWorkingValues();
        session::Working().DBConnection = server.connect();
        // Ages are worked out against this date. Born 05/20/1990 gives 36, and born 12/13/1980
        // gives 45, because the 46th birthday is one day away.
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 0)); });
    }
    void TearDown() override
    {
        db::embedded::setServerClock({});
        session::ResetWorkingValues();
    }

    static QTableWidget* grid(QWidget& d) { return d.findChild<QTableWidget*>("grdDispWindow"); }
    static QLineEdit* searchBox(QWidget& d) { return d.findChild<QLineEdit*>("txtSearchStr"); }
    // A cell without an item reads as empty text, so a blank row can be compared like a filled one
    // instead of dereferencing null.
    static QStringList column(QWidget& d, int c)
    {
        QStringList cells;
        for (int r = 0; r < grid(d)->rowCount(); ++r)
            cells << (grid(d)->item(r, c) ? grid(d)->item(r, c)->text() : QString());
        return cells;
    }
    // Keeps only the patient search calls, in the order sent, so other statements cannot disturb
    // the counts.
    QStringList sent() const { return rec.matching(QRegularExpression("spGlobal_RegularPatients")); }

    // H1 and H2 share a last name and are admitted, H3 is discharged, and H4 is an outpatient with
    // an apostrophe in the name. The admission numbers 270001 to 270003 share a prefix, so "2700"
    // matches several while a full number matches one.
    testsupport::TestServer server{{
        "insert into patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, CivilStatus, Sex, BirthDate, "
        "HouseStreet, Barangay, Town, Province) values ('H1', 'SANTOS', 'ANA', 'CRUZ', '2', 'F', '05/20/1990', "
        "'12 Dock Road', 'Harborside', 'Port Elling', 'Lowmoor')",
        "insert into patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, CivilStatus, Sex, BirthDate) "
        "values ('H2', 'SANTOS', 'BEN', NULL, NULL, 'M', NULL)",
        "insert into patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, CivilStatus, Sex, BirthDate) "
        "values ('H3', 'REYES', 'CARL', 'LIM', '', 'M', '12/13/1980')",
        "insert into patient_Data..tbMaster (HospNum, LastName, FirstName) values ('H4', 'O''BRIEN', 'DAN')",
        "insert into patient_Data..tbPatient (IDNum, HospNum, AdmDate) values ('270001', 'H1', '12/01/2026')",
        "insert into patient_Data..tbPatient (IDNum, HospNum, AdmDate) values ('270002', 'H2', '12/02/2026')",
        "insert into patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
        "values ('270003', 'H3', '11/02/2026', '11/09/2026')",
        "insert into patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) values ('O270004', 'H4', '12/10/2026')",
    }};
    testsupport::Recorder rec;
    MessageBoxScript boxes;
    clsRegularPatientSearch search;
};

} // namespace

// The list is allowed here, yet one match must settle the search with a single statement. No
// driver is waiting for a window.
TEST_F(RegularPatients, OneMatchFillsThePatientWithoutAList)
{
    const struct {
        QString number;
        QStringList patient;
    } cases[] = {
        {"270001", {"H1", "SANTOS", "ANA", "CRUZ", "2", "F", "05/20/1990", "36", "12 Dock Road", "Harborside",
                    "Port Elling", "Lowmoor"}},
        // Nulls read as empty text; no civil status reads as "1".
        {"270002", {"H2", "SANTOS", "BEN", "", "1", "M", "", "", "", "", "", ""}},
        // A day before the birthday: still 45.  An empty civil status is "1" too.
        {"270003", {"H3", "REYES", "CARL", "LIM", "1", "M", "12/13/1980", "45", "", "", "", ""}},
        {"O270004", {"H4", "O'BRIEN", "DAN", "", "1", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        rec.clear();
        EXPECT_TRUE(search.ValidatePatient(c.number, true));
        EXPECT_EQ(sent(), QStringList({kFirst.arg(c.number)}));
        // The same search object serves all four cases, so a value left over from the previous
        // patient would show. H2 has no address, for instance, and must not keep the one of H1.
        EXPECT_EQ(fields(search), c.patient);
    }
}

// Covers three ways to miss when the list is not allowed: "2700" matches more than one, "999"
// matches none, and "O'B" is no number at all. Each returns false and leaves the patient read
// before in place.
TEST_F(RegularPatients, SeveralMatchesWithoutTheListFindNothingAndKeepTheFields)
{
    ASSERT_TRUE(search.ValidatePatient("270001", false));
    const QStringList before = fields(search);

    for (const QString& number : {QString("2700"), QString("999"), QString("O'B")}) {
        SCOPED_TRACE(number.toStdString());
        rec.clear();
        EXPECT_FALSE(search.ValidatePatient(number, false));
        // An apostrophe is sent doubled and simply matches nothing.
        EXPECT_EQ(sent(), QStringList({kFirst.arg(QString(number).replace("'", "''"))}));
        EXPECT_EQ(fields(search), before);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RegularPatients, TheListSearchesAsSetAndTheChosenPatientIsReadAgain)
{
    ModalDriver driver;
    // The handler is registered before the search because ValidatePatient does not return while
    // the list is open. All steps inside run in that time, and the choice made at the end decides
    // what the call returns.
    driver.on("frmPatientList", [this](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Regular Patients");
        EXPECT_EQ(d.findChild<QLabel*>("lblTitle")->text(), "Regular Patients    ");
        // Hidden, yet ticked: the first list is of current patients by last name.
        auto* current = d.findChild<QCheckBox*>("chkCurrent");
        EXPECT_FALSE(current->isVisible());
        EXPECT_TRUE(current->isChecked());
        auto* type = d.findChild<QComboBox*>("cboSearchType");
        EXPECT_EQ(type->currentText(), "Last Name");
        EXPECT_EQ(searchBox(d)->text(), "2700");
        // By the time the window is seen, two calls have gone out: the look-up and the list's own
        // first search. In the second, '1' stands for the ticked box and '0' for the last name
        // type.
        EXPECT_EQ(sent(), QStringList({kFirst.arg("2700"), kList.arg("1", "0", "2700")}));
        // No last name begins with it: one blank row, nothing to select.
        EXPECT_EQ(grid(d)->rowCount(), 1);
        EXPECT_EQ(column(d, 1), QStringList({""}));
        auto* select = d.findChild<QPushButton*>("cmdSelect");
        EXPECT_FALSE(select->isEnabled());
        // Enter on the blank row must not choose anything, so the window has to stay open.
        QTest::keyClick(grid(d), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());

        // A new search type lists nothing until Enter.
        QTest::keyClick(type, Qt::Key_Down);
        EXPECT_EQ(type->currentText(), "Admission #");
        // Still the two calls from the opening; changing the type alone sends none.
        EXPECT_EQ(sent().size(), 2);
        QTest::keyClick(searchBox(d), Qt::Key_Return);
        EXPECT_EQ(sent().last(), kList.arg("1", "1", "2700"));
        // The discharged 270003 is no current registration.
        EXPECT_EQ(column(d, 1), QStringList({"270001", "270002"}));
        EXPECT_EQ(column(d, 2), QStringList({"SANTOS", "SANTOS"}));
        EXPECT_EQ(grid(d)->columnCount(), 6);
        EXPECT_TRUE(select->isEnabled());

        // Typed text is upper-cased and searched on Enter only; apostrophes
        // are sent doubled.
        QTest::keyClick(type, Qt::Key_Up);
        searchBox(d)->clear();
        QTest::keyClicks(searchBox(d), "o'b");
        EXPECT_EQ(searchBox(d)->text(), "O'B");
        // Two calls at the opening and one for the admission number search make three. The typing
        // has added none.
        EXPECT_EQ(sent().size(), 3);
        QTest::keyClick(searchBox(d), Qt::Key_Return);
        EXPECT_EQ(sent().last(), kList.arg("1", "0", "O''B"));
        EXPECT_EQ(column(d, 2), QStringList({"O'BRIEN"}));

        // Set directly, with blanks at both ends. The call sent below holds just 270, so the text
        // is trimmed before it is sent.
        searchBox(d)->setText("  270 ");
        QTest::keyClick(type, Qt::Key_Down);
        QTest::keyClick(searchBox(d), Qt::Key_Return);
        EXPECT_EQ(sent().last(), kList.arg("1", "1", "270"));
        // Down goes to the list's first row; the cashier moves on and chooses
        // with Enter.
        QTest::keyClick(searchBox(d), Qt::Key_Down);
        EXPECT_EQ(grid(d)->currentRow(), 0);
        // From row 0, 270001, down to row 1, 270002. That is the number expected in the re-read,
        // and it belongs to H2.
        QTest::keyClick(grid(d), Qt::Key_Down);
        QTest::keyClick(grid(d), Qt::Key_Return);
    });

    EXPECT_TRUE(search.ValidatePatient("2700", true));
    EXPECT_TRUE(driver.done());
    // The row's own number is sent, not the typed "2700", and the fields are filled from this
    // answer rather than from the grid.
    EXPECT_EQ(sent().last(), kReRead.arg("270002"));
    EXPECT_EQ(search.HospitalNumber(), "H2");
    EXPECT_EQ(search.FirstName(), "BEN");
}

// Unticking the box searches at once, without Enter, and brings in the discharged 270003. It is
// then chosen by double click and read again, which works because the re-read asks with '0'.
TEST_F(RegularPatients, TheCheckBoxListsAgainWithAndWithoutDischargedPatients)
{
    ModalDriver driver;
    driver.on("frmPatientList", [this](QWidget& d) {
        d.findChild<QComboBox*>("cboSearchType")->setCurrentIndex(1);
        QTest::keyClick(searchBox(d), Qt::Key_Return);
        EXPECT_EQ(column(d, 1), QStringList({"270001", "270002"}));
        // Shown to the cashier here only to click it; hidden or not, it counts.
        auto* current = d.findChild<QCheckBox*>("chkCurrent");
        current->show();
        QTest::mouseClick(current, Qt::LeftButton);
        // The first argument has turned from '1' to '0' while type and text stay as they were.
        EXPECT_EQ(sent().last(), kList.arg("0", "1", "270"));
        // REYES comes before the two SANTOS rows, so the expected order follows the name and not
        // the admission number.
        EXPECT_EQ(column(d, 1), QStringList({"270003", "270001", "270002"}));
        grid(d)->setCurrentCell(0, 1);
        const QPoint cell = grid(d)->visualItemRect(grid(d)->item(0, 2)).center();
        QTest::mouseClick(grid(d)->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid(d)->viewport(), Qt::LeftButton, {}, cell);
        // If the double click did nothing, the window is closed by hand. Otherwise the modal call
        // would keep waiting and the test would hang instead of failing.
        if (d.isVisible()) {
            ADD_FAILURE() << "the double click chose nothing";
            ModalDriver::click(d, "cmdClose");
        }
    });
    EXPECT_TRUE(search.ValidatePatient("270", true));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(sent().last(), kReRead.arg("270003"));
    EXPECT_EQ(search.LastName(), "REYES");
}

// "SANTOS" matches no admission number, so this also shows that the list opens when the look-up
// finds nothing. The close button, Escape and closing the window must all count as no choice.
TEST_F(RegularPatients, ClosingTheListFindsNothing)
{
    const std::function<void(QWidget&)> closings[] = {
        [](QWidget& d) { ModalDriver::click(d, "cmdClose"); },
        [](QWidget& d) { QTest::keyClick(searchBox(d), Qt::Key_Escape); },
        [](QWidget& d) { d.close(); },
    };
    for (const auto& close : closings) {
        rec.clear();
        ModalDriver driver;
        driver.on("frmPatientList", close);
        EXPECT_FALSE(search.ValidatePatient("SANTOS", true));
        EXPECT_TRUE(driver.done());
        // The list is a shared instance, so its flag outlives the window and must be false after
        // each closing.
        EXPECT_FALSE(lookups::frmPatientList::Instance().Valid());
        EXPECT_EQ(sent().size(), 2);  // the look-up and the list; no re-read
        EXPECT_EQ(search.HospitalNumber(), "");
    }
}

TEST_F(RegularPatients, AChosenPatientGoneFromTheServerIsNotFound)
{
    ASSERT_TRUE(search.ValidatePatient("270001", false));
    // Only the re-read of 270002 is answered with no rows; the list calls have other arguments and
    // still reach the server. This plays a patient who vanishes between listing and choosing.
    rec.answer(QRegularExpression("'0','1', '270002'"), {"Hospnum"}, {});
    ModalDriver driver;
    driver.on("frmPatientList", [](QWidget& d) {
        d.findChild<QComboBox*>("cboSearchType")->setCurrentIndex(1);
        QTest::keyClick(searchBox(d), Qt::Key_Return);
        grid(d)->setCurrentCell(1, 1);
        ModalDriver::click(d, "cmdSelect");
    });
    EXPECT_FALSE(search.ValidatePatient("2700", true));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(sent().last(), kReRead.arg("270002"));
    // H1 comes from the search at the start. A failed re-read must not empty or half fill the
    // fields.
    EXPECT_EQ(search.HospitalNumber(), "H1");
}

// Runs without the fixture, on a server with the demo data, so it sets up and resets the shared
// state itself. The checks are EXPECT and not ASSERT, since an ASSERT would leave the body before
// the clean-up at its end.
TEST(RegularPatientsDemo, TheDemoHospitalKnowsItsPatients)
{
    session::ResetWorkingValues();
    testsupport::TestServer demo({}, true);
    session::Working().DBConnection = demo.connect();
    db::embedded::setServerClock([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 0)); });
    clsRegularPatientSearch search;
    EXPECT_TRUE(search.ValidatePatient("260001", false));
    EXPECT_EQ(fields(search), QStringList({"H000101", "DELA CRUZ", "JUAN", "SORIANO", "2", "M", "07/14/1968", "58",
                                           "4 Pier Street", "Harborside", "Port Elling", "Lowmoor"}));
    EXPECT_TRUE(search.ValidatePatient("O260001", false));
    EXPECT_EQ(search.CivilStatus(), "1");
    EXPECT_EQ(search.Barangay(), "");
    db::embedded::setServerClock({});
    session::ResetWorkingValues();
}

// A server error is thrown on to the caller, with no message box and without being taken for "not
// found". The fields stay empty.
TEST_F(RegularPatients, AFailingLookUpReachesTheCaller)
{
    rec.failMatching(QRegularExpression("spGlobal_RegularPatients"), 2812,
                     "Could not find stored procedure 'BILLING..spGlobal_RegularPatients'.");
    EXPECT_THROW(search.ValidatePatient("270001", true), db::DbException);
    EXPECT_EQ(search.HospitalNumber(), "");
    EXPECT_TRUE(boxes.shown().empty());
}

// Each way the list searches (a number or a last name typed, nothing typed
// with or without the discharged) answers the same rows in the same order;
// a visit whose patient is not on file counts only where nothing is typed.
TEST_F(RegularPatients, EveryWayOfSearchingAnswersItsRowsInOrder)
{
    // H9 has no row in tbMaster, which makes this the visit without a patient on file.
    session::Working().DBConnection->Execute(
        "insert into patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) values ('O270005', 'H9', '12/11/2026')");
    // The first three values are the arguments of the list call. "S%" and "2_" answer no rows, so
    // wildcard characters are matched as plain text, while "san" and "o27" match in any case.
    // 270003 is missing wherever the first argument is "1", as that patient is discharged.
    const struct {
        QString current, kind, typed;
        QStringList ids;
    } cases[] = {
        {"1", "0", "", {"O270005", "O270004", "270001", "270002"}},
        {"0", "0", "", {"O270005", "O270004", "270003", "270001", "270002"}},
        {"0", "0", "san", {"270001", "270002"}},
        {"1", "0", "SANTOS", {"270001", "270002"}},
        {"0", "0", "S%", {}},
        {"0", "1", "o27", {"O270005", "O270004"}},
        {"1", "1", "o27", {"O270005", "O270004"}},
        {"1", "1", "2700", {"270001", "270002"}},
        {"0", "1", "27", {"270003", "270001", "270002"}},
        {"0", "1", "270002", {"270002"}},
        {"1", "1", "270003", {}},
        {"0", "1", "2_", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.current + "/" + c.kind + "/" + c.typed).toStdString());
        QStringList ids;
        for (db::Recordset rs = session::Working().DBConnection->OpenRecordset(kList.arg(c.current, c.kind, c.typed));
             !rs.Eof(); rs.MoveNext())
            ids << rs.Fields("IDNum").Text();
        EXPECT_EQ(ids, c.ids);
    }
}
