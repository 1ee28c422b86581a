#include "PendingNumbering.h"

namespace doctors {

namespace {

// The numbers written into the tagged rows, in order.
void writeNumbers(TextGrid& pending, const QStringList& numbers)
{
    const RefundTags tags(pending, QIcon());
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
        const QStringList fee = PendingFee(pending, r);
        fees.push_back({fee.value(0), fee.value(1), fee.value(2)});
    }
    return fees;
}

QString AssignRefundNumbers(TextGrid& pending, const QString& lastUsed)
{
    const QStringList numbers = RefundNumbers(lastUsed, int(TaggedFees(pending).size()));
    writeNumbers(pending, numbers);
    return numbers.isEmpty() ? QString() : numbers.last();
}

ProcessResult ProcessRefunds(TextGrid& pending, const QString& processDate)
{
    const ProcessResult result = ProcessRefunds(TaggedFees(pending), processDate);
    if (result.processed) writeNumbers(pending, result.numbers);
    else RefundTags(pending, QIcon()).ClearRefundNumbers();
    return result;
}

} // namespace doctors
