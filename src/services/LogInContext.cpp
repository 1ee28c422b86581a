/*
 * Gathers the session's working values and the logged-in employee's code into one PostingContext,
 * so code handed that context needs no session access.
 */
#include "LogInContext.h"

#include "CurrentUserValues.h"

#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"

namespace services {

PostingContext LogInContext()
{
    const session::WorkingValues& w = session::Working();
    // The named initializers must keep the order in which PostingContext declares its fields, or
    // this does not compile.
    return {
        .connection = w.DBConnection,
        .collectionDate = w.CutOffDate,
        .shift = w.Shift,
        .user = CurrentEmployeeCode(),
        .userName = w.CurrentUser ? w.CurrentUser->EmployeeName() : QString(),
        .collector = w.CollectorID,
        .batch = w.Batch,
        .principalOR = w.PrincipalOR,
        .cashierName = w.CashierName,
        .receiptType = w.ReceiptType,
        .serverDate = w.ServerDate,
        .client = w.ClientName,
        .uvakEdition = w.UVAKEdition,
        .directPrint = w.DirectPrint,
    };
}

} // namespace services
