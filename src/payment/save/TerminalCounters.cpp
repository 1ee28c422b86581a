#include "TerminalCounters.h"

#include "services/ReceiptSaveCalls.h"
#include "services/SqlValues.h"

namespace payment {

namespace {

QString counterText(double value)
{
    const QString plain = services::sql::Number(value);
    return value < 0 ? plain : " " + plain;
}

} // namespace

QString TerminalCounterStatement(const TerminalCounters& counters, const services::PostingContext& context)
{
    return services::BuildUpdateReceiptSQL({
        .orFrom = counters.orFrom,
        .orTo = counters.orTo,
        .orNumber = counters.orNumber,
        .orSuffix = counters.orSuffix,
        .prNumberText = counterText(counters.prNumber),
        .diagnosticNumberText = counterText(counters.diagnosticNumber),
        .manualORNumber = counters.manualORNumber,
        .manualSuffix = counters.manualSuffix,
        .orNumberV = counters.orNumberV,
        .suffixV = counters.suffixV,
        // The shift the cashier logged in for stays on her terminal: the
        // handbacks she makes later are booked in the shift it names.
        .shift = context.shift,
        .user = context.user,
        .principalOR = context.principalOR,
        .batch = context.batch,
        .cashierName = context.cashierName,
        .receiptType = context.receiptType,
    });
}

} // namespace payment
