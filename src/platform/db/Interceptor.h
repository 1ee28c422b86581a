#pragma once
// A hook that sees every statement of every connection before its back end
// does.  Tests install one (the recorder) to keep the exact SQL, answer a
// statement with given rows, or make a statement fail; the program never does.

#include "Result.h"

#include <QString>
#include <functional>
#include <memory>

namespace db {

struct StatementInfo {
    int connectionId = 0;        // distinct per Connection object, from 1
    QString sql;                 // the text as sent; transactions appear as
                                 // "BEGIN TRANSACTION", "COMMIT TRANSACTION",
                                 // "ROLLBACK TRANSACTION"; empty for a
                                 // procedure call (db::Call) when the hook
                                 // reads no call texts
    bool inTransaction = false;  // inside BeginTrans on that connection
};

class StatementInterceptor {
public:
    virtual ~StatementInterceptor() = default;
    // Call proceed() to let the back end run the statement, or answer/throw
    // without it.
    virtual ExecResult intercept(const StatementInfo& statement,
                                 const std::function<ExecResult()>& proceed) = 0;
    // Whether the hook reads the texts of procedure calls, which are written
    // for it alone: one that only waits for a commit says no.
    virtual bool readsCallTexts() const { return true; }
};

// Installs (or with nullptr removes) the process-wide interceptor.
void setStatementInterceptor(std::shared_ptr<StatementInterceptor> interceptor);
std::shared_ptr<StatementInterceptor> statementInterceptor();

} // namespace db
