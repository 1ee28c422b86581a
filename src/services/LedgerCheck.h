#pragma once
// What the books must always hold, asked of the documents a posting touched,
// inside the posting's transaction before its commit: the rules live on the
// server (billing..spCash_LedgerCheck, one function per rule, read by the
// document's key), and a breach of an enforced rule refuses the posting
// (refusal::LedgerRule, final), naming the rule, the document and what
// breaks it, so that the posting rolls back whole.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace services {

// The call that checks one document (a receipt, temporary receipt or card
// transaction number).
QString LedgerCheckSQL(const QString& document);

// Checks each document once, in the order given (blank ones skipped);
// throws the server's refusal on the first breach.
void CheckLedger(db::Connection& connection, const QStringList& documents);

// The refund vouchers' postings (their issue, their batch, their recall,
// release or change of date) touch the receipts whose doctors' fees the
// vouchers pay: each receipt is checked once, read by the vouchers' numbers
// and the fees' own lines, a recalled voucher's receipt included.  The
// vouchers named one by one, or those numbered `first` to `last` (compared
// as text).
QString VoucherReceiptsSQL(const QStringList& vouchers);
QString VoucherRangeReceiptsSQL(const QString& first, const QString& last);
void CheckVouchersLedger(db::Connection& connection, const QStringList& vouchers);
void CheckVoucherRangeLedger(db::Connection& connection, const QString& first, const QString& last);

// One breach of a rule, as the check lists them.
struct LedgerBreach
{
    QString document;
    QString rule;
    bool enforced = false;
    QString breach;
};

// The breaches of the documents, without refusing: every rule's, or the
// enforced rules' alone.
std::vector<LedgerBreach> LedgerBreaches(db::Connection& connection, const QStringList& documents,
                                         bool enforcedOnly = false);

} // namespace services
