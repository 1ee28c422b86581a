#include "TerminalCounters.h"

#include "session/WorkingValues.h"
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

QString TerminalCounterStatement(double orNumber, double orNumberV, double manualORNumber, double prNumber)
{
    const session::WorkingValues& w = session::Working();
    return services::BuildUpdateReceiptSQL({
        .orFrom = w.ORFrom,
        .orTo = w.ORTo,
        .orNumber = orNumber,
        .orSuffix = w.ORSuffix,
        .prNumberText = counterText(prNumber),
        .diagnosticNumberText = counterText(w.DiagnosticNumber),
        .manualORNumber = manualORNumber,
        .manualSuffix = w.ManualSuffix,
        .orNumberV = orNumberV,
        .suffixV = w.SuffixV,
        // The shift the cashier logged in for stays on her terminal: the
        // handbacks she makes later are booked in the shift it names.
        .shift = w.Shift,
    });
}

} // namespace payment
