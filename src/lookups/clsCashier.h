#pragma once
// An employee of the password database, for the collector of the credit-memo
// screen: found exactly by employee ID, listed and counted by last name.

#include "lookups/CodeDescriptionLookup.h"

namespace lookups {

class clsCashier : public CodeDescriptionLookup
{
public:
    clsCashier();

protected:
    QString BuildSearchQuery(int mode, const QString& text) const override;
};

} // namespace lookups
