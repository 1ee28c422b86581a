/*
 * Drives the log-in of clsCurrentUser from the connection string to the user's rights. ModalDriver
 * types into the dialog while ShowMain blocks, so its steps are queued before that call, and it
 * fails the test at its end if a step never ran. The tests read the outcome from Connected,
 * SQLConnection and the employee getters, and the messages from MessageBoxScript.
 */
#include "ModalDriver.h"

#include "suite/ScrambleText.h"
#include "suite/clsCurrentUser.h"

#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

// Builds the insert for one employee, with the password stored scrambled as the log-in expects.
// The arg call with several values fills the places in one pass, so a percent sign inside a value
// is not taken for a place.
QString employee(const QString& id, const QString& first, const QString& last, const QString& password,
                 const QString& right1, const QString& right2)
{
    return QString("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName, Password, DepartmentID, "
                   "Right_Code1, Right_Code2) VALUES ('%1', '%2', '%3', '%4', '47', '%5', '%6')")
        .arg(id, first, last, suite::ScramblePassword(password), right1, right2);
}

class CurrentUser : public ::testing::Test
{
protected:
    testsupport::TestServer server{{employee("1001", "MARIA", "SANTOS", "cashier", "A", "C"),
                                    employee("2001", "RAMON", "CRUZ", "Super", "a", "s")}};
    suite::clsCurrentUser user;
    MessageBoxScript boxes;

    void SetUp() override { user.ConnectionString = server.connectionString(); }
};

} // namespace

TEST_F(CurrentUser, GoodLogInHoldsTheUserAndTheOpenConnection)
{
    ModalDriver driver;
    driver.logIn("2001", "Super");
    user.ShowMain();

    ASSERT_TRUE(user.Connected());
    ASSERT_NE(user.SQLConnection(), nullptr);
    EXPECT_EQ(user.SQLConnection()->State(), db::ObjectState::Open);
    EXPECT_EQ(user.EmployeeCode(), "2001");
    EXPECT_EQ(user.EmployeeName(), "RAMON CRUZ");
    EXPECT_EQ(user.UserRights(), "as");
    EXPECT_TRUE(user.Have_Rights("S"));
    EXPECT_TRUE(user.checkusersettings());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CurrentUser, CancelLeavesItNotConnected)
{
    ModalDriver driver;
    driver.cancelLogIn();
    user.ShowMain();

    EXPECT_FALSE(user.Connected());
    EXPECT_EQ(user.SQLConnection(), nullptr);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CurrentUser, ThreeRefusedTriesEndTheLogIn)
{
    ModalDriver driver;
    // Right ID with the password in the wrong case, wrong password, unknown ID: each gets the same
    // message, and the third refusal ends ShowMain.
    driver.logIn("1001", "CASHIER").logIn("1001", "wrong").logIn("9999", "cashier");
    user.ShowMain();

    EXPECT_FALSE(user.Connected());
    EXPECT_EQ(user.SQLConnection(), nullptr);
    EXPECT_EQ(user.EmployeeCode(), QString());
    EXPECT_EQ(boxes.texts(), QStringList(3, "Invalid employee ID or password."));
}

TEST_F(CurrentUser, ARefusedTryLeavesTheOthers)
{
    ModalDriver driver;
    // Blanks around the ID and the password are dropped, and one refusal does not end the log-in.
    driver.logIn("1001", "wrong").logIn(" 1001 ", " cashier ");
    user.ShowMain();

    EXPECT_TRUE(user.Connected());
    EXPECT_EQ(user.EmployeeCode(), "1001");
    EXPECT_FALSE(user.Have_Rights("S"));
    EXPECT_FALSE(user.checkusersettings());
    EXPECT_EQ(boxes.texts(), QStringList{"Invalid employee ID or password."});
}

TEST_F(CurrentUser, TypedIdIsNeverSplicedIntoTheQuery)
{
    // Has to exist before ShowMain runs the queries it is to record.
    testsupport::Recorder rec;
    ModalDriver driver;
    driver.logIn("1001' or '1'='1", "x").logIn("' or 1=1 --", "").cancelLogIn();
    user.ShowMain();

    EXPECT_FALSE(user.Connected());
    const QStringList checks = rec.matching(QRegularExpression("tbPasswordMain"));
    // Two log-ins were typed and the third dialog was cancelled, which runs no check. In both
    // queries each typed quote is doubled and so stays inside the literal.
    ASSERT_EQ(checks.size(), 2);
    EXPECT_TRUE(checks[0].contains("EmployeeID = '1001'' or ''1''=''1'")) << checks[0].toStdString();
    EXPECT_TRUE(checks[1].contains("EmployeeID = ''' or 1=1 --'")) << checks[1].toStdString();
}

TEST_F(CurrentUser, AServerThatCannotBeReachedIsReported)
{
    // No dialog is scripted, so the failure has to be reported before a log-in is asked for.
    user.ConnectionString = "Provider=Embedded;Data Source=/nonexistent/folder/of/no/server";
    user.ShowMain();

    EXPECT_FALSE(user.Connected());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith("Cannot connect to the server: ")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
}

TEST(CurrentUserRights, LetterInAnyCase)
{
    struct Case { const char* rights; const char* letter; bool has; };
    const Case cases[] = {{"AS", "S", true}, {"as", "S", true}, {"AS", "s", true}, {"AC", "S", false},
                          {"", "S", false}, {"AS", "", false}};
    for (const Case& c : cases) {
        // left(1) and mid(1) spread the letters over the two right columns: AS gives A and S, and
        // an empty string leaves both blank.
        testsupport::TestServer server{{employee("7", "A", "B", "p", QString(c.rights).left(1), QString(c.rights).mid(1))}};
        suite::clsCurrentUser user;
        user.ConnectionString = server.connectionString();
        ModalDriver driver;
        driver.logIn("7", "p");
        user.ShowMain();
        EXPECT_EQ(user.Have_Rights(c.letter), c.has) << c.rights << " / " << c.letter;
    }
}

TEST(CurrentUserServer, ReportLogOnComesFromTheConnectionString)
{
    suite::clsCurrentUser user;
    // ShowMain is not called: the three getters take Server, UID and PWD from the string without a
    // log-in.
    user.ConnectionString = "Driver=FreeTDS;Server=db01;Port=1433;UID=cash;PWD=s3cret";
    EXPECT_EQ(user.ServerName(), "db01");
    EXPECT_EQ(user.UserID(), "cash");
    EXPECT_EQ(user.ServerPassword(), "s3cret");
}

TEST(CurrentUserDemo, TheDemoUsersLogIn)
{
    // No rows are passed, so the employees come from the demo data of the server itself.
    testsupport::TestServer demo({}, true);
    suite::clsCurrentUser user;
    user.ConnectionString = demo.connectionString();
    MessageBoxScript boxes;
    ModalDriver driver;
    driver.logIn("1001", "cashier");
    user.ShowMain();
    EXPECT_TRUE(user.Connected());
    EXPECT_FALSE(user.Have_Rights("S"));

    // A second ShowMain on the same object replaces the first user, and the rights must change
    // with it.
    driver.logIn("2001", "super");
    user.ShowMain();
    EXPECT_TRUE(user.Connected());
    EXPECT_EQ(user.EmployeeName(), "RAMON CRUZ");
    EXPECT_TRUE(user.Have_Rights("S"));
}
