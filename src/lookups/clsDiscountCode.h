#pragma once
// A discount code.  Nothing in the program uses it yet.

#include "lookups/RevenueCodeLookup.h"

namespace lookups {

class clsDiscountCode : public RevenueCodeLookup
{
public:
    clsDiscountCode()
        : RevenueCodeLookup(QStringLiteral("billing..spCash_SearchDiscountCodes"),
                            QStringLiteral("Discount Codes"))
    {
    }
};

} // namespace lookups
