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
        .shift = QString(),
    });
}

} // namespace payment
