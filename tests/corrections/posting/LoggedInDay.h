#pragma once
// A cashier logged in on 03/12/2026, the day of the postings' receipts, with
// the working values a posting reads set on the program's connection; they
// are reset when it ends.

#include "services/LoggedInUser.h"
#include "session/WorkingValues.h"
#include "support/TestServer.h"

#include <QDateTime>

namespace postingtest {

struct LoggedInDay
{
    testsupport::LoggedInUser user;

    LoggedInDay(const QString& employeeCode, const testsupport::TestServer& server) : user(employeeCode, server)
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
        w.ServerDate = "03/12/2026 09:00:00";
    }
    ~LoggedInDay() { session::ResetWorkingValues(); }

    LoggedInDay(const LoggedInDay&) = delete;
    LoggedInDay& operator=(const LoggedInDay&) = delete;
};

} // namespace postingtest
