#pragma once
// What a save or posting wrote under a receipt number, to tell its own
// receipt from another terminal's under the same number when its commit
// reported an error.  No column of the header or its lines is free to carry
// a mark of the transaction on the hospital's server, so what was written is
// compared whole: the header's amounts, cashier, ID number and payor, and
// the lines' slips and net amounts.  Amounts are compared to the centavo,
// texts without regard to case or surrounding blanks, with apostrophes as
// the server stores free text (back-quotes).

#include "platform/db/Currency.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace services {

struct WrittenReceipt
{
    db::Currency amount, cash, check, card;
    QString user, idNum, payor;
    // The receipt lines written (AddLine); with `linesKnown` false the
    // lines are not compared (a posting that writes none of its own).
    QStringList lines;
    bool linesKnown = true;

    void AddLine(const QString& slip, db::Currency net);

    // Whether the receipt stored under `number`, read on `connection`, is
    // this one.  Database errors reach the caller.
    bool IsStored(db::Connection& connection, const QString& number) const;
};

} // namespace services
