/*
 * Decides whether a typed slip may be used. Its assessment status is judged first: an available
 * assessment is loaded, a refused one shows its message and ends the check, and an unknown slip is
 * tried as a charge slip. What was loaded goes to the grid; an unknown slip that did not load
 * passes only with a non-empty source or the cashier's confirmation.
 */
#include "SlipCheck.h"

namespace payment::cash {

bool CheckSlipStatus(const QString& slip, const QString& source, const SlipCheckSteps& steps)
{
    const std::optional<SlipStatusRow> status = steps.assessStatus(slip);
    const SlipVerdict verdict = JudgeAssessment(status);
    const bool isAssessment = verdict != SlipVerdict::Unknown;

    bool ok = true;
    if (verdict == SlipVerdict::Available) {
        ok = steps.loadAssessment(slip);
    } else if (const auto message = RefusalMessage(verdict, false)) {
        steps.show(*message);
        ok = false;
    }
    // For an unknown slip the outcome rests on this load alone, whatever the branch above left in
    // ok.
    if (!isAssessment) ok = steps.loadChargeSlip(slip);

    if (ok) {
        if (!steps.postSlipToGrid()) return false;
        steps.setItemCodeEnabled(false);
        return true;
    }
    if (isAssessment) return false;
    if (!source.isEmpty()) {
        steps.forgetPayorBoxSlip();
        return true;
    }
    if (steps.confirmManualSlip()) {
        steps.setItemCodeEnabled(true);
        return true;
    }
    steps.setItemCodeEnabled(false);
    return false;
}

} // namespace payment::cash
