#pragma once
// A user logged in through the real log-in for as long as the fixture lives:
// gives the employee a known password on the server, runs the log-in with
// it, and makes the result the program's CurrentUser.

#include "LoggedInUser.h"

#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace testsupport {

class CurrentUserFixture {
public:
    // Logs the employee in on the given server.
    CurrentUserFixture(const QString& employeeCode, const TestServer& server) { logIn(employeeCode, server); }
    // Logs the employee in on a server of its own.
    explicit CurrentUserFixture(const QString& employeeCode)
    {
        m_ownServer.emplace();
        logIn(employeeCode, *m_ownServer);
    }
    ~CurrentUserFixture() { session::Working().CurrentUser.reset(); }

    CurrentUserFixture(const CurrentUserFixture&) = delete;
    CurrentUserFixture& operator=(const CurrentUserFixture&) = delete;

private:
    void logIn(const QString& code, const TestServer& server)
    {
        const QString password = GiveTestPassword(code, server);
        auto user = std::make_shared<suite::clsCurrentUser>();
        user->ConnectionString = server.connectionString();
        QTimer::singleShot(0, [code, password] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QLineEdit*>("txtUserID")->setText(code);
            dialog->findChild<QLineEdit*>("txtPassword")->setText(password);
            dialog->findChild<QPushButton*>("cmdOK")->click();
        });
        user->ShowMain();
        EXPECT_TRUE(user->Connected()) << "log-in of " << code.toStdString();
        session::Working().CurrentUser = user;
    }

    std::optional<TestServer> m_ownServer;
};

} // namespace testsupport
