#pragma once
// What a posting depends on beyond the document it posts: the day and shift
// it is booked in, who posts it, the program's connection and the
// hospital's and edition's settings that change the statements.  The window
// that calls the engine fills it from the log-in (LogInContext, in the
// windows' library); the engine reads nothing else of the running session,
// so a reader sees what a posting depends on and a test hands it values.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

namespace services {

struct PostingContext
{
    // The program's connection: a posting opens its own like it, and the
    // print buffer lives on it.
    db::ConnectionPtr connection;
    QDateTime collectionDate;   // the day the cashier collects for
    QString shift;              // the shift she logged in for
    QString user;               // the logged-in user's employee code
    QString userName;           // her name, as a receipt prints it
    QString collector;          // the collector's ID
    QString batch;
    QString principalOR;
    QString cashierName;        // the cashier on the terminal record
    QString receiptType;
    QString serverDate;         // the server's date and time as text, read at start-up
    QString client;             // the hospital's client code ("KRA", "ZEL" ...)
    bool uvakEdition = false;   // the edition's mark on a receipt header
    bool directPrint = false;   // receipts go straight to the printer
};

} // namespace services
