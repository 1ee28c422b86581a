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
    return services::BuildUpdateReceiptSQL(w.ORFrom, w.ORTo, orNumber, w.ORSuffix, counterText(prNumber),
                                           counterText(w.DiagnosticNumber), manualORNumber, w.ManualSuffix,
                                           orNumberV, w.SuffixV, QString());
}

} // namespace payment
