#pragma once
// Whether a slip typed at the cashier may be paid: the server's status row of
// an assessment or a charge slip, what it decides, and the message a refused
// slip gets.  Plain functions, so every payment screen that takes slips
// judges them alike.

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"
#include "platform/ui/MessageBox.h"

#include <QString>

#include <optional>

namespace payment {

// The first row of the status call.  A Null amount reads as 0.
struct SlipStatusRow
{
    db::Currency Amount, Available, Revoked, Expired, Paid;
};

enum class SlipVerdict {
    Unknown,    // no row, or a row whose amount is 0: not such a slip
    Available,  // may be loaded
    Revoked,
    Expired,
    Paid,
    Undecided   // an assessment whose amount is negative, or above 0 with no
                // state set: refused rather than posting another slip's values
};

// An assessment: Available is tested first, then Revoked, Expired, Paid.
SlipVerdict JudgeAssessment(const std::optional<SlipStatusRow>& row);
// A charge slip: only Revoked, Expired and Paid are tested; a slip that
// passes them (or whose status has no amount) is loaded.
SlipVerdict JudgeChargeSlip(const std::optional<SlipStatusRow>& row);

struct SlipMessage
{
    QString text;
    ui::Icon icon = ui::Icon::None;
};

// The message of a refused slip (Revoked, Expired, Paid, Undecided); nothing
// for any other verdict.  The paid
// message names a charge slip as such.
std::optional<SlipMessage> RefusalMessage(SlipVerdict verdict, bool chargeSlip);

// "BILLING..spCash_AssessStatus '<slip>'" and "BILLING..spCash_ChargeStatus
// '<slip>'" on the connection; the slip text is made safe for SQL.  Nothing
// when no row comes back.  Database errors are thrown.
std::optional<SlipStatusRow> ReadAssessStatus(db::Connection& connection, const QString& slip);
std::optional<SlipStatusRow> ReadChargeStatus(db::Connection& connection, const QString& slip);

} // namespace payment
