// The shared procedures: number reading, ID forms, names and the small
// database look-ups.
#include "services/CompanyPayment.h"
#include "services/Module1.h"
#include "services/modRevenue.h"

#include "CurrentUserFixture.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include <QLocale>
#include "PrintQString.h"
#include <gtest/gtest.h>

using namespace services;
using testsupport::TestServer;

// Checks the shared procedures in two groups. The plain tests pass text straight to the number, ID
// and department functions and need no server. The Module1Db tests read rows that their fixture
// stores in a test server, reached through the connection in the session's working values. Most
// cases stand in tables, and a failure prints the input that caused it.
TEST(ToDouble, ReadsTypedTextAsANumberOrZero)
{
    struct Case { QString text; double expected; };
    // The whole text must be a number: "12abc" gives 0, not 12. Outer blanks and grouping commas
    // are accepted, so "1,234,567.25" reads as 1234567.25.
    const Case cases[] = {
        {"", 0}, {"   ", 0}, {"abc", 0}, {"12abc", 0}, {"1.2.3", 0}, {"12-", 0},
        {" 12.5 ", 12.5}, {"1,000", 1000}, {"1,234,567.25", 1234567.25}, {"-3", -3}, {"+4", 4},
        {".5", 0.5}, {"1e3", 1000}, {"0", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ToDouble(c.text), c.expected) << '"' << c.text.toStdString() << '"';
}

TEST(ToDouble, DoesNotDependOnTheLocale)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end.
    // Read the German way, "1,000" would be 1 and not 1000.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(ToDouble("1,000"), 1000);
    EXPECT_DOUBLE_EQ(ToDouble("12.5"), 12.5);
    QLocale::setDefault(before);
}

TEST(ToDoubleTrim, TrimsThenReads)
{
    EXPECT_DOUBLE_EQ(ToDoubleTrim("  7.25\t"), 7.25);
    EXPECT_DOUBLE_EQ(ToDoubleTrim(" x "), 0);
}

TEST(IsOutpatientIDNum, TellsTheOutpatientForms)
{
    struct Case { QString id; bool expected; };
    // Accepted are digits with a closing capital B, or a capital T followed by digits. The letter
    // alone is not enough, and "A12B" fails because of what stands before the B.
    const Case cases[] = {
        {"12345B", true}, {"1B", true}, {"T000123", true},
        {"", false}, {"T", false}, {"B", false}, {"123", false}, {"t123", false}, {"12345b", false},
        {"A12B", false}, {"T12X", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOutpatientIDNum(c.id), c.expected) << c.id.toStdString();
}

TEST(IsExamRevenue, KnowsTheNineExamDepartmentsExactly)
{
    for (const char* code : {"XR", "LB", "US", "CT", "AU", "PT", "NU", "PA", "HS"})
        EXPECT_TRUE(IsExamRevenue(code)) << code;
    // Near misses: lower case, empty, a longer code, another department and a leading blank. The
    // code is neither trimmed nor folded to one case.
    for (const char* code : {"xr", "", "XRX", "PH", " XR"})
        EXPECT_FALSE(IsExamRevenue(code)) << code;
}

namespace {

// The server member exists before SetUp connects to it and outlives TearDown, so the working
// values are reset while the server still stands.
class Module1Db : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, so that the connection is put into fresh working values.
        session::ResetWorkingValues();
        session::Working().DBConnection = server.connect();
    }
    void TearDown() override { session::ResetWorkingValues(); }

    // The gaps in these rows are deliberate: names that are NULL or empty, a revenue code without
    // a location, a discharge notice without a date. Patient A100 has account C01, which the
    // company payment tests rely on.
    TestServer server{{
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) "
        "VALUES ('E001', 'JUAN', 'reyes', 'DELA CRUZ')",
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) "
        "VALUES ('E002', 'MARIA', NULL, 'SANTOS')",
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) "
        "VALUES ('E003', 'ana', 'de la paz', 'o''brien')",
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) "
        "VALUES ('E004', NULL, '', 'LIM')",
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) "
        "VALUES ('12', 'PEDRO', 'M', 'GARCIA')",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, LocationID) VALUES ('PH', 'MAIN')",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, LocationID) VALUES ('XR', NULL)",
        "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, Address) "
        "VALUES ('H1', 'SANTOS', 'ROSA', 'PORT ELLING')",
        "INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID, AccountNum) VALUES ('A100', 'H1', '201', 'C01')",
        "INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName) VALUES ('C01', 'HARBOR HEALTH PLAN')",
        "INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('A100', '12/01/2026')",
        "INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('A200', NULL)",
    }};
};

} // namespace

TEST_F(Module1Db, FullNamesAndInitials)
{
    struct Case { QVariant code; QString fullName; QString initials; };
    // Full names are recased and initials are not: JUAN, reyes, DELA CRUZ becomes "Juan R. Dela
    // Cruz", but "JrD".
    const Case cases[] = {
        {"E001", "Juan R. Dela Cruz", "JrD"},
        {"E002", "Maria Santos", "MS"},               // no middle name: one blank
        {"E003", "Ana D. O'brien", "ado"},            // middle initial only; only a blank starts a word
        {"E004", " Lim", "L"},                        // no first name keeps the leading blank
        {12, "Pedro M. Garcia", "PMG"},               // any value, used as text
        {"NOBODY", "", ""},
        {"E0'1", "", ""},                             // an apostrophe finds nobody, breaks nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetEmployeeFullName(c.code), c.fullName) << c.code.toString().toStdString();
        EXPECT_EQ(GetEmployeeInitials(c.code), c.initials) << c.code.toString().toStdString();
    }
}

TEST_F(Module1Db, RevenueLocation)
{
    EXPECT_EQ(GetRevenueLocation(*session::Working().DBConnection, "PH"), "MAIN");
    // A NULL location and an unknown code both give an empty text, so a caller cannot tell them
    // apart.
    EXPECT_EQ(GetRevenueLocation(*session::Working().DBConnection, "XR"), "");
    EXPECT_EQ(GetRevenueLocation(*session::Working().DBConnection, "ZZ"), "");
    EXPECT_EQ(GetRevenueLocation(*session::Working().DBConnection, "P'H"), "");
}

TEST_F(Module1Db, CompanyPaymentOfThePatientsOwnAccountGoesOnWithoutAQuestion)
{
    MessageBoxScript boxes;
    EXPECT_TRUE(ConfirmCompanyPayment("A100", "C01"));
    // An unknown patient is refused without a question, as the empty list of boxes below confirms.
    EXPECT_FALSE(ConfirmCompanyPayment("NOSUCH", "C01"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Module1Db, CompanyPaymentOfAnotherAccountAsksTheCashier)
{
    MessageBoxScript boxes;
    // The answers are used in order: Yes lets the first payment go on, No stops the second.
    boxes.answerNext(ui::Answer::Yes).answerNext(ui::Answer::No);
    EXPECT_TRUE(ConfirmCompanyPayment("A100", "C02"));
    EXPECT_FALSE(ConfirmCompanyPayment("A100", "C02"));
    // This one is an ASSERT because the next line reads the first box, which must exist.
    ASSERT_EQ(boxes.shown().size(), 2u);
    const auto& box = boxes.shown()[0];
    // The company named is that of the patient's own account, C01, not the C02 being paid.
    EXPECT_EQ(box.text, "Patient account is different from company payment. Do you wish to continue?\n"
                        " (HARBOR HEALTH PLAN)");
    EXPECT_EQ(box.title, "Message");
    EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(box.icon, ui::Icon::Question);
    EXPECT_EQ(box.defaultButton, ui::DefaultButton::Second);
}

TEST_F(Module1Db, DischargeNoticeNeedsANoticeDate)
{
    testsupport::CurrentUserFixture user("E001", server);
    EXPECT_TRUE(HasDischargeNotice(*session::Working().DBConnection, "A100"));
    // A200 has a notice row with a NULL date and A300 has no row; both count as no notice.
    EXPECT_FALSE(HasDischargeNotice(*session::Working().DBConnection, "A200"));
    EXPECT_FALSE(HasDischargeNotice(*session::Working().DBConnection, "A300"));
}
