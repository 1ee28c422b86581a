/*
 * Links the tagged rows of the pending grid to the voucher numbering. Fees are collected and
 * numbers written back in the same top-to-bottom order, so the tags must not change between the
 * two. Row 0 is left out of every pass.
 */
#include "PendingNumbering.h"

#include "services/LogInContext.h"

namespace doctors {

namespace {

// The numbers written into the tagged rows, in order.
void writeNumbers(TextGrid& pending, const QStringList& numbers)
{
    // Tags are only read here, so an empty icon will do.
    const RefundTags tags(pending, QIcon());
    // Advances on tagged rows only: with rows 2 and 5 tagged, row 2 gets the first number and row
    // 5 the second.
    qsizetype next = 0;
    for (int r = 1; r < pending.Rows() && next < numbers.size(); ++r)
        if (tags.IsTagged(r)) pending.SetTextMatrix(r, PendingCol::RefundNo, numbers[next++]);
}

} // namespace

std::vector<TaggedFee> TaggedFees(TextGrid& pending)
{
    const RefundTags tags(pending, QIcon());
    std::vector<TaggedFee> fees;
    for (int r = 1; r < pending.Rows(); ++r) {
        if (!tags.IsTagged(r)) continue;
        // A row the server did not fill names no fee, and no voucher pays one.
        fees.push_back(PendingFeeOf(pending, r));
    }
    return fees;
}

QString AssignRefundNumbers(TextGrid& pending, const QString& lastUsed)
{
    // All the numbers are worked out before the first is written.
    const QStringList numbers = RefundNumbers(lastUsed, int(TaggedFees(pending).size()));
    writeNumbers(pending, numbers);
    return numbers.isEmpty() ? QString() : numbers.last();
}

QString SkippedFeeRefusal(const TextGrid& pending)
{
    for (int r = 1; r < pending.Rows(); ++r) {
        if (!IsTaggedRow(pending, r)) continue;
        const TaggedFee fee = PendingFeeOf(pending, r);
        // With row 4 tagged and row 2 untagged for the same day, patient and doctor, row 4 is
        // refused and row 2 named; tagging both passes.
        for (int above = 1; above < r; ++above) {
            const TaggedFee before = PendingFeeOf(pending, above);
            if (IsTaggedRow(pending, above) || fee.trnDate != before.trnDate || fee.patientID != before.patientID
                || fee.itemID != before.itemID)
                continue;
            return "The " + fee.named + " cannot be vouchered without the " + before.named + " listed above it (row "
                   + QString::number(above) + "): a voucher pays the first fee of a day, patient and doctor still "
                   "pending. Tag that fee too, or untag this one.";
        }
    }
    return {};
}

ProcessResult ProcessRefunds(TextGrid& pending, const QString& processDate)
{
    ProcessResult skipped;
    skipped.error = SkippedFeeRefusal(pending);
    if (!skipped.error.isEmpty()) return skipped;
    // The overload that takes fees does the processing; this one only keeps the grid in step with
    // its result.
    const ProcessResult result = ProcessRefunds(TaggedFees(pending), processDate, services::LogInContext());
    if (result.processed) writeNumbers(pending, result.numbers);
    else RefundTags(pending, QIcon()).ClearRefundNumbers();
    return result;
}

} // namespace doctors
