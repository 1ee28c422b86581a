/*
 * Supplies one shared, read-only set of the default posting rules.
 */
#include "PostingRules.h"

namespace payment {

const PostingRules& CashPostingRules()
{
    static const PostingRules rules;
    return rules;
}

} // namespace payment
