/*
 * Maps a server error number to its RefusalKind by scanning ServerRefusals in order.
 */
#include "ServerRefusals.h"

namespace services {

RefusalKind KindOfRefusal(long number)
{
    for (const ServerRefusal& refusal : ServerRefusals)
        if (refusal.number == number) return refusal.kind;
    return RefusalKind::Failed;
}

} // namespace services
