#pragma once
// A cashier logged in on 03/12/2026, the day of the postings' receipts: the
// posting's context she hands the engine (the day, her code, the program's
// connection), and the log-in the server's stock cards are read through.
// The session is reset when it ends.

#include "services/LoggedInUser.h"
#include "services/PostingContext.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "support/TestServer.h"

#include <QDateTime>

namespace postingtest {

struct LoggedInDay
{
    testsupport::LoggedInUser user;
    services::PostingContext context;

    LoggedInDay(const QString& employeeCode, const testsupport::TestServer& server) : user(employeeCode, server)
    {
        context.connection = session::Working().CurrentUser->SQLConnection();
        context.collectionDate = QDateTime(QDate(2026, 3, 12), QTime());
        context.serverDate = "03/12/2026 09:00:00";
        context.user = employeeCode;
    }
    ~LoggedInDay() { session::ResetWorkingValues(); }

    LoggedInDay(const LoggedInDay&) = delete;
    LoggedInDay& operator=(const LoggedInDay&) = delete;
};

} // namespace postingtest
