#pragma once
// The check of a slip number typed at the cashier (the slip box, or the payor
// box trying its text as a slip): the assessment status decides whether the
// number is loaded as an assessment, refused, or tried as a charge slip; a
// number that is neither is offered as a manual slip (slip box) or taken as
// a name (payor box).  A slip on file that is refused (revoked, expired,
// paid) ends the check: paying it again by hand would pay it twice.  Each
// payment screen supplies the steps it owns through SlipCheckSteps; this
// only decides their order.

#include "payment/SlipLoader.h"
#include "payment/SlipStatus.h"

#include <QString>

#include <functional>

namespace payment {

struct SlipCheckSteps
{
    std::function<std::optional<SlipStatusRow>(const QString& slip)> assessStatus;
    std::function<void(const SlipMessage&)> show;
    std::function<bool(const QString& slip)> loadAssessment;
    std::function<SlipLoad(const QString& slip)> loadChargeSlip;  // shows its own status messages
    std::function<bool()> postSlipToGrid;    // false: the cashier cancelled
    std::function<bool()> confirmManualSlip; // true: entered by hand
    std::function<void(bool enabled)> setItemCodeEnabled;
    std::function<void()> forgetPayorBoxSlip;
};

// True when the slip is on the current line, or, with a non-empty source (the
// payor box), when the text is no slip and stays a name.
bool CheckSlipStatus(const QString& slip, const QString& source, const SlipCheckSteps& steps);

} // namespace payment
