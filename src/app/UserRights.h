#pragma once
// What a user may reach in the main window comes from the user's row of
// BILLING..tbFinancialUserSettings: fourteen items (nine menu items, five
// toolbar buttons) are enabled or disabled by it; nothing is shown or hidden.

#include <QString>
#include <vector>

namespace app {

class frmMainCashier;

// One rights column and what it governs: a menu item and, where it has one,
// a toolbar button (by position, from 1; 0 for none).
struct RightItem
{
    const char* column;
    const char* menuItem;
    int button;
};
const std::vector<RightItem>& RightItems();

// Enables each governed item by its column in the user's row of that form
// type ("1" cashier); no row disables them all. For the client "ZEL" the row
// counts only in the editions that apply rights there; otherwise everything
// governed is disabled. Database errors are thrown.
void ApplyUserRights(frmMainCashier& mainWindow, const QString& userId, const QString& formType);

// Whether the logged-in user may do doctors' refunds: only for the clients
// "QAVROT" and "ZURNE", by the DoctorRefund column of the cashier row.
bool HasDoctorRefundRight();

} // namespace app
