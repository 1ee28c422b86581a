/*
 * Looks for a capital "S" in the working rights letters, asking the CurrentUser object only when
 * those are empty and it exists.
 */
#include "UserRights.h"

#include "WorkingValues.h"

#include "suite/clsCurrentUser.h"

namespace session {

bool HasOfficialReceiptRight()
{
    const WorkingValues& w = Working();
    const QString rights = !w.CurrentUserRights.isEmpty() || !w.CurrentUser ? w.CurrentUserRights
                                                                            : w.CurrentUser->UserRights();
    return rights.contains('S', Qt::CaseSensitive);
}

} // namespace session
