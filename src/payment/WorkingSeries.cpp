/*
 * Makes receipt series from the description; the first overload passes the working counter itself
 * to the second.
 */
#include "WorkingSeries.h"

namespace payment {

ReceiptSeries WorkingSeries::operator()() const
{
    return (*this)(session::Working().*counter);
}

ReceiptSeries WorkingSeries::operator()(double& pending) const
{
    return ReceiptSeries(prefix, counterFormat, pending, session::Working().*suffix);
}

} // namespace payment
