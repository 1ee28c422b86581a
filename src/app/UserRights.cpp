/*
 * Turns one database row of a user's settings into enabled or disabled menu items and toolbar
 * buttons. The table in RightItems() ties a column to what it governs, and ApplyUserRights() walks
 * it against the row. A right is given only by a value that is present and true. The current
 * user's connection is used, so the working values must hold a logged-in user first.
 */
#include "UserRights.h"

#include "session/ReportItems.h"
#include "session/WorkingValues.h"
#include "frmMainCashier.h"

#include "suite/clsCurrentUser.h"

#include "platform/text/SqlText.h"

#include <QAction>

namespace app {
namespace {

// Both values go through SqlSafe() because they are placed inside quoted SQL text.
db::Recordset rightsRow(const QString& userId, const QString& formType)
{
    return session::Working().CurrentUser->SQLConnection()->OpenRecordset(
        "Select * From BILLING..tbFinancialUserSettings WHERE UserID = '" + text::SqlSafe(userId) + "' and FormType = '"
        + text::SqlSafe(formType) + "'");
}

// A menu item or button that the main window does not have is passed over.
void setGoverned(frmMainCashier& mainWindow, const RightItem& item, bool enabled)
{
    if (QAction* menu = mainWindow.menuItem(item.menuItem)) menu->setEnabled(enabled);
    if (item.button > 0)
        if (QAction* button = mainWindow.toolbarButton(item.button)) button->setEnabled(enabled);
}

} // namespace

const std::vector<RightItem>& RightItems()
{
    static const std::vector<RightItem> items = {
        {"Reports", "mnuReports", 0},
        {"BuildFile", "mnuHeadCashier", 0},
        {"ClearanceSlip", session::items::mnuClearanceSlip, 9},
        {"ORCancellation", "mnuCancel", 6},
        {"Refund", "mnuOverDepositRefund", 0},
        {"ComputerizedOR", "mnuDataEntry", 1},
        {"ManualOR", "mnuManualEntry", 4},
        {"TemporaryOR", "mnuTemporaryReceipt", 2},
        {"CreditMemo", "mnuMainCM", 0},
    };
    return items;
}

void ApplyUserRights(frmMainCashier& mainWindow, const QString& userId, const QString& formType)
{
    const session::WorkingValues& w = session::Working();
    // Here everything is disabled without asking the database at all.
    if (w.ClientName == "ZEL" && !w.AltEditionFlag && !w.UVAKEdition) {
        for (const RightItem& item : RightItems()) setGoverned(mainWindow, item, false);
        return;
    }
    db::Recordset row = rightsRow(userId, formType);
    // A missing row, or a column left empty, grants nothing.
    for (const RightItem& item : RightItems())
        setGoverned(mainWindow, item, !row.Eof() && !row.Fields(item.column).IsNull() && row.Fields(item.column).Boolean());
    row.Close();
}

bool HasDoctorRefundRight()
{
    const session::WorkingValues& w = session::Working();
    // Other clients are answered before any query is sent.
    if (w.ClientName != "QAVROT" && w.ClientName != "ZURNE") return false;
    const db::Recordset row = rightsRow(w.CurrentUser->EmployeeCode(), "1");
    // The order matters: the row's fields are read only once Eof() has shown that there is a row.
    return !row.Eof() && !row.Fields("DoctorRefund").IsNull() && row.Fields("DoctorRefund").Boolean();
}

} // namespace app
