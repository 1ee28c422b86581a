#pragma once
// A deposit type of the build file, for deposits on the cash-transaction
// screen; listed and counted by description, found exactly by code.

#include "lookups/CodeDescriptionLookup.h"

namespace lookups {

class clsDepositType : public CodeDescriptionLookup
{
public:
    clsDepositType();

protected:
    QString BuildSearchQuery(int mode, const QString& text) const override;
};

} // namespace lookups
