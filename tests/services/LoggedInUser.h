#pragma once
// A user logged in for as long as the fixture lives, without the log-in
// dialog: for the test programs that show no screen.  The employee gets a
// known password on the server and the log-in's own check accepts it.

#include "session/WorkingValues.h"
#include "platform/text/SqlText.h"
#include "suite/ScrambleText.h"
#include "suite/clsCurrentUser.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// Gives the employee (added when the server has none of that code) the
// password the fixtures log in with, and returns it.
inline QString GiveTestPassword(const QString& code, const TestServer& server)
{
    const QString password = QStringLiteral("PW");
    const QString scrambled = text::SqlQuoted(suite::ScramblePassword(password));
    if (server.count("select * from PASSWORD..tbPasswordMain where EmployeeID = " + text::SqlQuoted(code)) == 0)
        server.exec("insert into PASSWORD..tbPasswordMain (EmployeeID, Password) values (" + text::SqlQuoted(code)
                    + ", " + scrambled + ")");
    else
        server.exec("update PASSWORD..tbPasswordMain set Password = " + scrambled
                    + " where EmployeeID = " + text::SqlQuoted(code));
    return password;
}

class LoggedInUser {
public:
    LoggedInUser(const QString& employeeCode, const TestServer& server)
    {
        const QString password = GiveTestPassword(employeeCode, server);
        auto user = std::make_shared<suite::clsCurrentUser>();
        user->ConnectionString = server.connectionString();
        EXPECT_EQ(user->LogInWithoutDialog(employeeCode, password), suite::clsCurrentUser::Check::Accepted)
            << "log-in of " << employeeCode.toStdString();
        session::Working().CurrentUser = user;
    }
    ~LoggedInUser() { session::Working().CurrentUser.reset(); }

    LoggedInUser(const LoggedInUser&) = delete;
    LoggedInUser& operator=(const LoggedInUser&) = delete;
};

} // namespace testsupport
