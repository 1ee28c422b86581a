#pragma once
// A receipt series whose counter and suffix are the terminal's working
// values: which prefix, how many digits, which counter and which suffix, as
// data.  A screen names its series once (the manual OR series, the PR
// series) and makes it over the working counter, or over a save's pending
// copy of that counter, from the one description.

#include "ReceiptSeries.h"

#include "session/WorkingValues.h"

namespace payment {

struct WorkingSeries
{
    const char* prefix;
    // The counter's zero-padded format: "00000" writes at least five digits.
    const char* counterFormat;
    double session::WorkingValues::* counter;
    QString session::WorkingValues::* suffix;

    // The series over the working values' counter.
    ReceiptSeries operator()() const;
    // The series over another counter (a save's pending one), with the
    // working values' suffix.
    ReceiptSeries operator()(double& pending) const;
};

} // namespace payment
