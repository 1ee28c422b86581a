#pragma once
// The header of a stored receipt as a reversing window looks it up, and what
// a whole document still holds (the refusals a window shows of its look-up
// are ReceiptRefusal.h's).

#include <QDateTime>
#include <QString>

#include <optional>

namespace db { class Connection; }

namespace reversal {

// The header of a stored receipt as billing..sp_Cash_LoadORNumber answers
// for it (the first row).
struct StoredReceiptHeader
{
    QString status;
    std::optional<QDateTime> cutOffDate;
    QString paymentFrom;   // empty for Null
    QString idNum;         // empty for Null
    QString hospnum;
    // "I" when the ID number reads as a number, else "O".
    QString PatientType() const;
};

// Reads the header on `connection` (the program's); nullopt when the
// receipt is not on file.  The number is made safe.  Database errors reach
// the caller.
std::optional<StoredReceiptHeader> LoadReceiptHeader(db::Connection& connection, const QString& number);

// The server's refusal of a whole receipt, temporary receipt or card
// transaction of which nothing is left ("give back" or "post" it), as a
// posting sends it first in its transaction (billing..spCash_RefuseNothingLeft):
// the one way every whole handback asks.  With `shown`, what the window
// showed of it (HeldDocument::held of its look-up), it refuses as well a
// document that holds anything else by now, in the words of every refusal
// of a handback beyond what is held, so that a posting gives back only what
// its window shows.
QString RefuseNothingLeftSQL(const QString& number, const QString& action, const QString& shown = QString());

// A whole document as a window that gives it back looks it up.
struct HeldDocument
{
    // The server's refusal when nothing of it is left to give back, else empty.
    QString refusal;
    // What it holds (its lines' money and its goods still out), read before
    // the window lists it: the posting sends it as what the window showed,
    // so that anything given back after the look-up, even between this read
    // and the listing, refuses the posting rather than slipping past it.
    QString held;
};
// `action`: what would be done with it, in the refusal's words ("give back",
// "apply").
HeldDocument LookUpHeld(db::Connection& connection, const QString& number, const QString& action = "give back");
// The refusal alone: its text when nothing of `number` is left to give back,
// asked on `connection`; empty when something is.
QString NothingLeftRefusal(db::Connection& connection, const QString& number);

} // namespace reversal
