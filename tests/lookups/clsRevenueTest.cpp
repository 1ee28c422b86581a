// Revenue codes, exams with their rates by room class, and doctors, looked up
// through the program's code look-up on a fixture server.
#include "lookups/clsRevenue.h"

#include "session/WorkingValues.h"
#include "platform/ui/ProgramTitle.h"
#include "suite/clsCodeSearch.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../services/CurrentUserFixture.h"
#include "../services/PrintQString.h"
#include <gtest/gtest.h>
#include <optional>

using lookups::clsRevenue;

namespace {

// The same exam code in every section, each with a name of its own, so only
// the right kind and record give the right name.
QStringList fixture()
{
    // PH has all its settings and NX has nulls. ZZ is a section outside the exam list, with one
    // priced and one free item. DR0008 has no first name.
    QStringList rows = {
        "insert into BUILD_FILE..tbCoRevenueCode (RevenueID, RWith, DRCR, LocationID) values ('PH', 'Y', 'D', '21')",
        "insert into BUILD_FILE..tbCoRevenueCode (RevenueID, RWith, DRCR, LocationID) values ('NX', NULL, NULL, NULL)",
        "insert into BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA, RateB) "
        "values ('ZZ', 'X1', 'ZZ ITEM', 75.25, 0)",
        "insert into BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA) values ('ZZ', 'X0', 'FREE ITEM', 0)",
        "insert into BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA) values ('LB', 'X0', 'LB FREE EXAM', 0)",
        "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) values ('DR0007', 'SANTOS', 'MARIA')",
        "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) values ('DR0008', 'REYES', NULL)",
    };
    // Rate C is zero and rates D and E have three decimals, so one exam covers the missing rate
    // and the rounding: 99.994 reads as 99.99 and 1234.567 as 1234.57.
    for (const char* s : {"HS", "LB", "PT", "US", "XR", "CT", "NU", "PA", "AU"})
        rows << QString("insert into BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, "
                        "RateE) values ('%1', 'X1', '%1 EXAM', 150.5, 200, 0, 99.994, 1234.567)")
                    .arg(s);
    return rows;
}

// The look-up object is shared through the working values, so what one call sets on it, such as
// SearchMode or OtherSectionID, is seen by the next call in the same test.
class Revenue : public ::testing::Test {
protected:
    void SetUp() override
    {
        session::ResetWorkingValues();
        // The user is held in an optional so that it can be built after the reset in SetUp and
        // destroyed before the one in TearDown. As a plain member it would exist before the first
        // reset.
        user.emplace("C0123", server);
        auto lookup = std::make_shared<suite::clsCodeSearch>();
        lookup->Connection = server.connect();
        lookup->SearchMode = false;  // the look-ups turn it on themselves
        session::Working().CodeLookup = lookup;
    }
    void TearDown() override
    {
        user.reset();
        session::ResetWorkingValues();
    }
    // Valid between SetUp and TearDown only, since the reset at either end drops the look-up.
    suite::clsCodeSearch& lookup() { return *session::Working().CodeLookup; }

    testsupport::TestServer server{fixture()};
    std::optional<testsupport::CurrentUserFixture> user;
    clsRevenue revenue;
};

} // namespace

// The code X1 exists in all these sections, so the name alone shows which record was read. A new
// clsRevenue for each case keeps an earlier name from passing as the answer.
TEST_F(Revenue, EachSectionPicksItsKindAndRecord)
{
    const struct {
        QString section, name;
    } cases[] = {
        {"HS", "HS EXAM"}, {"LB", "LB EXAM"}, {"PT", "PT EXAM"}, {"US", "US EXAM"}, {"XR", "XR EXAM"},
        {"CT", "CT EXAM"}, {"NU", "NU EXAM"}, {"PA", "PA EXAM"}, {"AU", "AU EXAM"},
        {"lb", "LB EXAM"},  // the section in any case
        {"ZZ", "ZZ ITEM"},  // any other section: its items
    };
    for (const auto& c : cases) {
        clsRevenue r;
        // A variable and not a literal, because ValidateExams takes the criteria by reference and
        // can change it.
        QString criteria = "X1";
        EXPECT_TRUE(r.ValidateExams(c.section, criteria, "A")) << c.section.toStdString();
        EXPECT_EQ(r.Code(), "X1");
        EXPECT_EQ(r.Exam(), c.name) << c.section.toStdString();
        EXPECT_EQ(criteria, "X1");
        EXPECT_TRUE(lookup().SearchMode);
    }
}

// PH has no items in the fixture, so the search fails, but the section has already been handed
// over. "zz" finds the ZZ items and is still kept in lower case.
TEST_F(Revenue, OtherSectionIsPassedOnAsTyped)
{
    lookup().OtherSectionID = "before";
    QString criteria = "X1";
    EXPECT_FALSE(revenue.ValidateExams("PH", criteria, "A"));  // set before the search, found or not
    EXPECT_EQ(lookup().OtherSectionID, "PH");
    EXPECT_TRUE(revenue.ValidateExams("zz", criteria, "A"));
    EXPECT_EQ(lookup().OtherSectionID, "zz");
    // An exam section leaves it alone.
    EXPECT_TRUE(revenue.ValidateExams("XR", criteria, "A"));
    EXPECT_EQ(lookup().OtherSectionID, "zz");
}

// The last argument picks the rate column, A to E. For an exam, editing is allowed when the rate
// found is zero; for an item of another section it is allowed even at 75.25.
TEST_F(Revenue, RateFollowsTheRoomClass)
{
    const struct {
        QString section, code, roomClass;
        double rate;
        bool canEdit;
    } cases[] = {
        {"XR", "X1", "A", 150.5, false},
        {"XR", "X1", "B", 200, false},
        {"XR", "X1", "C", 0, true},         // an exam without a rate may be priced by hand
        {"XR", "X1", "D", 99.99, false},    // two decimals
        {"XR", "X1", "E", 1234.57, false},
        {"LB", "X0", "A", 0, true},
        {"ZZ", "X1", "A", 75.25, true},     // an item of another section is always editable
        {"ZZ", "X0", "A", 0, true},
    };
    for (const auto& c : cases) {
        clsRevenue r;
        QString criteria = c.code;
        ASSERT_TRUE(r.ValidateExams(c.section, criteria, c.roomClass));
        EXPECT_DOUBLE_EQ(r.Rate(), c.rate) << c.section.toStdString() << " " << c.roomClass.toStdString();
        EXPECT_EQ(r.CanEdit(), c.canEdit) << c.section.toStdString() << " " << c.roomClass.toStdString();
    }
}

// Room classes are matched in exact case, unlike sections. "a" selects no rate, so the 200 from
// class B stays, and with it CanEdit as false. Had it been read as A, the free exam would have
// given zero and true.
TEST_F(Revenue, UnknownRoomClassKeepsThePreviousRate)
{
    QString criteria = "X1";
    ASSERT_TRUE(revenue.ValidateExams("XR", criteria, "B"));
    criteria = "X0";
    ASSERT_TRUE(revenue.ValidateExams("LB", criteria, "a"));
    EXPECT_EQ(revenue.Exam(), "LB FREE EXAM");
    EXPECT_DOUBLE_EQ(revenue.Rate(), 200);
    EXPECT_FALSE(revenue.CanEdit());
}

// The failed search asks for class B, whose rate is 200, so the 150.5 still there shows that
// nothing was taken over. The typed "NOPE" also stays, unlike after a "no current record" error.
TEST_F(Revenue, FailedLookUpKeepsTheLastFound)
{
    QString criteria = "X1";
    ASSERT_TRUE(revenue.ValidateExams("CT", criteria, "A"));
    criteria = "NOPE";
    EXPECT_FALSE(revenue.ValidateExams("CT", criteria, "B"));
    EXPECT_FALSE(revenue.ValidateDoctor("NOPE"));
    EXPECT_EQ(revenue.Code(), "X1");
    EXPECT_EQ(revenue.Exam(), "CT EXAM");
    EXPECT_DOUBLE_EQ(revenue.Rate(), 150.5);
    EXPECT_EQ(criteria, "NOPE");
}

TEST_F(Revenue, DoctorIsShownWithTitleAndNames)
{
    const struct {
        QString code, shown;
    } cases[] = {
        {"DR0007", "DR. SANTOS, MARIA"},
        {"DR0008", "DR. REYES, "},  // no first name
    };
    // The exam leaves a rate of 150.5 and CanEdit false. The doctor look-up must then turn CanEdit
    // on and leave the rate alone.
    QString criteria = "X1";
    ASSERT_TRUE(revenue.ValidateExams("XR", criteria, "A"));
    for (const auto& c : cases) {
        // Turned off again in each round, so that the check at the end proves this call turned it
        // on.
        lookup().SearchMode = false;
        ASSERT_TRUE(revenue.ValidateDoctor(c.code));
        EXPECT_EQ(revenue.Code(), c.code);
        EXPECT_EQ(revenue.Exam(), c.shown);
        EXPECT_TRUE(revenue.CanEdit());
        EXPECT_DOUBLE_EQ(revenue.Rate(), 150.5);  // a doctor has no rate of his own
        EXPECT_TRUE(lookup().SearchMode);
    }
}

// Errors in the doctor look-up are thrown to the caller, whereas the exam look-up catches its own
// and shows them in a message box.
TEST_F(Revenue, DoctorLookUpErrorReachesTheCaller)
{
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("tbCoDoctor"), 208, "Invalid object name 'Build_File..tbCoDoctor'.");
    EXPECT_THROW(revenue.ValidateDoctor("DR0007"), db::DbException);
}

TEST_F(Revenue, RevenueCodeSettings)
{
    ASSERT_TRUE(revenue.LoadRevenueInfo("PH"));
    EXPECT_EQ(revenue.WithItems(), "Y");
    EXPECT_EQ(revenue.DRCR(), "D");
    EXPECT_EQ(revenue.LocationID(), "21");

    // Null columns read as empty text.
    ASSERT_TRUE(revenue.LoadRevenueInfo("NX"));
    EXPECT_EQ(revenue.WithItems(), "");
    EXPECT_EQ(revenue.LocationID(), "");

    // A code the build file lacks empties what an earlier call filled.
    ASSERT_TRUE(revenue.LoadRevenueInfo("PH"));
    // PH is loaded just before, so there is something to empty. Once "QQ" has emptied it, "P'H"
    // checks that an apostrophe in the code gives a plain "not found" and no error.
    for (const QString code : {"QQ", "P'H"}) {
        EXPECT_FALSE(revenue.LoadRevenueInfo(code)) << code.toStdString();
        EXPECT_EQ(revenue.WithItems(), "");
        EXPECT_EQ(revenue.DRCR(), "");
        EXPECT_EQ(revenue.LocationID(), "");
    }

    // Created this late so that it records a single statement, which is then compared word for
    // word.
    testsupport::Recorder rec;
    revenue.LoadRevenueInfo("PH");
    EXPECT_EQ(rec.texts(), QStringList{"Select * from Build_File..tbCoRevenueCode where RevenueID = 'PH'"});
    rec.failMatching(QRegularExpression("tbCoRevenueCode"));
    EXPECT_THROW(revenue.LoadRevenueInfo("PH"), db::DbException);
}

// "No current record" clears the typed criteria and looks once more with
// the empty criteria; the section's whole list is offered then.
TEST_F(Revenue, NoCurrentRecordClearsTheCriteriaAndLooksAgain)
{
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    // Only the first statement fails. The second, recognised by its "like", is answered with no
    // rows, so the search ends as not found without opening a choice.
    rec.failAt(1, db::ErrorNumber::NoCurrentRecord, "Either BOF or EOF is True.");
    rec.answer(QRegularExpression(" like "), {"ResultCode", "Name"}, {});
    QString criteria = "X1";
    EXPECT_FALSE(revenue.ValidateExams("HS", criteria, "A"));
    EXPECT_EQ(criteria, "");
    // One failed look and one repeat, no more.
    ASSERT_EQ(rec.texts().size(), 2);
    EXPECT_TRUE(rec.texts()[1].contains("like '%'")) << rec.texts()[1].toStdString();
    EXPECT_TRUE(boxes.shown().empty());

    // When the second look has no record either, the look-up gives up quietly.
    rec.clear();
    // Now both looks fail. The count of two below shows that the repeat is not itself repeated,
    // which would otherwise loop for as long as the error lasts.
    rec.failMatching(QRegularExpression("tbCoExam"), db::ErrorNumber::NoCurrentRecord, "Either BOF or EOF is True.");
    criteria = "X1";
    EXPECT_FALSE(revenue.ValidateExams("HS", criteria, "A"));
    EXPECT_EQ(criteria, "");
    EXPECT_EQ(rec.texts().size(), 2);
    EXPECT_TRUE(boxes.shown().empty());
}

// Any error other than "no current record" is shown once and the call returns false. The criteria
// are kept and there is no second look.
TEST_F(Revenue, OtherErrorsAreShownWithTheirOwnText)
{
    QString criteria = "X1";
    ASSERT_TRUE(revenue.ValidateExams("US", criteria, "A"));

    MessageBoxScript boxes;
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("tbCoExam"), 208, "Invalid object name 'BUILD_FILE..tbCoExam'.");
    EXPECT_FALSE(revenue.ValidateExams("XR", criteria, "B"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Invalid object name 'BUILD_FILE..tbCoExam'.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKOnly);
    EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
    EXPECT_EQ(criteria, "X1");
    // Name and rate are still those of the US exam in class A; the failed XR search in class B has
    // changed neither.
    EXPECT_EQ(revenue.Exam(), "US EXAM");
    EXPECT_DOUBLE_EQ(revenue.Rate(), 150.5);
}
