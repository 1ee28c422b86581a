/*
 * Runs the supplied steps one after another and stops at the first that settles the answer.
 * Assessments and charge slips meet at the same posting step, and the item code box is closed once
 * that step has accepted the slip.
 */
#include "SlipCheck.h"

namespace payment {

bool CheckSlipStatus(const QString& slip, const QString& source, const SlipCheckSteps& steps)
{
    const SlipVerdict verdict = JudgeAssessment(steps.assessStatus(slip));
    bool loaded = false;
    if (verdict == SlipVerdict::Available) {
        loaded = steps.loadAssessment(slip);
    } else if (const auto message = RefusalMessage(verdict, false)) {
        steps.show(*message);
        return false;
    } else {
        const SlipLoad load = steps.loadChargeSlip(slip);
        // The refusal has been shown by the loading step itself, unlike the assessment refusal
        // above.
        if (load == SlipLoad::Refused) return false;
        loaded = load == SlipLoad::Loaded;
        if (!loaded) {
            // Neither an assessment nor a charge slip on file.
            if (!source.isEmpty()) {
                steps.forgetPayorBoxSlip();
                return true;
            }
            const bool manual = steps.confirmManualSlip();
            steps.setItemCodeEnabled(manual);
            return manual;
        }
    }
    // An assessment without lines is refused without a word.
    if (!loaded || !steps.postSlipToGrid()) return false;
    steps.setItemCodeEnabled(false);
    return true;
}

} // namespace payment
