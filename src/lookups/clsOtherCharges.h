#pragma once
// A revenue code for other charges on the cash-transaction screen.

#include "lookups/RevenueCodeLookup.h"

namespace lookups {

class clsOtherCharges : public RevenueCodeLookup
{
public:
    clsOtherCharges()
        : RevenueCodeLookup(QStringLiteral("billing..spCash_SearchRevenueOtherCharges"),
                            QStringLiteral("Other Charges"))
    {
    }
};

} // namespace lookups
