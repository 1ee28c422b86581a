/*
 * Reads the server's status row of a slip, turns it into a verdict and words the refusal. A caller
 * reads with ReadAssessStatus or ReadChargeStatus, judges with the matching function and passes
 * the verdict to RefusalMessage. The two judges differ where the row says little: an assessment
 * needs a state to be set, while a charge slip passes unless one speaks against it.
 */
#include "SlipStatus.h"

#include "services/SqlValues.h"

namespace payment {

namespace {

const db::Currency Zero;

std::optional<SlipStatusRow> readStatus(db::Connection& connection, const QString& sql)
{
    // Columns are read by name, and any row after the first is ignored.
    db::Recordset rs = connection.OpenRecordset(sql);
    if (rs.Eof()) return std::nullopt;
    SlipStatusRow row{rs.Fields("Amount").Money(), rs.Fields("Available").Money(), rs.Fields("Revoked").Money(),
                      rs.Fields("Expired").Money(), rs.Fields("Paid").Money()};
    rs.Close();
    return row;
}

} // namespace

// The order decides when several states are set: amount 500 with Revoked 500 and Expired 500 gives
// Revoked. Amount 500 with all four states 0 gives Undecided.
SlipVerdict JudgeAssessment(const std::optional<SlipStatusRow>& row)
{
    if (!row || row->Amount == Zero) return SlipVerdict::Unknown;
    if (row->Amount < Zero) return SlipVerdict::Undecided;
    if (row->Available > Zero) return SlipVerdict::Available;
    if (row->Revoked > Zero) return SlipVerdict::Revoked;
    if (row->Expired > Zero) return SlipVerdict::Expired;
    if (row->Paid > Zero) return SlipVerdict::Paid;
    return SlipVerdict::Undecided;
}

SlipVerdict JudgeChargeSlip(const std::optional<SlipStatusRow>& row)
{
    // No row or an amount of 0 passes here, where an assessment would be Unknown.
    if (!row || row->Amount <= Zero) return SlipVerdict::Available;
    if (row->Revoked > Zero) return SlipVerdict::Revoked;
    if (row->Expired > Zero) return SlipVerdict::Expired;
    if (row->Paid > Zero) return SlipVerdict::Paid;
    return SlipVerdict::Available;
}

std::optional<SlipMessage> RefusalMessage(SlipVerdict verdict, bool chargeSlip)
{
    switch (verdict) {
    case SlipVerdict::Revoked:
        return SlipMessage{"This slip was revoked by the cost center. Please instruct the patient to secure a new slip.",
                           ui::Icon::Exclamation};
    case SlipVerdict::Expired:
        return SlipMessage{"This slip is already expired. Please instruct the patient to secure a new slip.",
                           ui::Icon::Exclamation};
    case SlipVerdict::Paid:
        return SlipMessage{chargeSlip ? "This charge slip is already marked as paid. Please type another slip."
                                      : "This slip is already marked as paid. Please type another slip.",
                           ui::Icon::Information};
    case SlipVerdict::Undecided:
        return SlipMessage{"The status of this slip cannot be read. Please have the cost center check the slip.",
                           ui::Icon::Exclamation};
    // Unknown lands here along with Available, so having no message does not mean that the slip
    // may be loaded.
    default:
        return std::nullopt;
    }
}

std::optional<SlipStatusRow> ReadAssessStatus(db::Connection& connection, const QString& slip)
{
    return readStatus(connection, "BILLING..spCash_AssessStatus " + services::sql::Text(slip));
}

std::optional<SlipStatusRow> ReadChargeStatus(db::Connection& connection, const QString& slip)
{
    return readStatus(connection, "BILLING..spCash_ChargeStatus " + services::sql::Text(slip));
}

} // namespace payment
