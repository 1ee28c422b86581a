/*
 * Saves the new head cashier to the database first and copies the ID into the session's working
 * values only after a row has changed, so a failed update leaves the session with the old one.
 */
#include "frmHeadCashier.h"

#include "services/Module1.h"

#include "session/WorkingValues.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace services {

frmHeadCashier::frmHeadCashier(QWidget* parent)
    : EmployeeIDDialog("frmHeadCashier", "Update Head Cashier", "Update Head Cashier", "Cashier ID:", "Cashier:",
                       "Cashier not found on file.", parent)
{
    const QString& headCashier = session::Working().HeadCashierID;
    if (!headCashier.isEmpty()) {
        txtCollectorID()->setText(headCashier);
        // The name is looked up from the ID; with no head cashier in force, neither box is filled
        // here.
        txtCollectorName()->setText(GetEmployeeFullName(headCashier));
    }
}

// The head cashier changes only when the options row was updated; otherwise
// the cashier is told, and the dialog stays open.
void frmHeadCashier::proceed()
{
    const QString id = txtCollectorID()->text();
    long updated = 0;
    QString reason;
    try {
        const db::ConnectionPtr& connection = session::Working().DBConnection;
        if (!connection) throw std::logic_error("The program's connection is not open");
        updated = connection->Execute("update BILLING..tbCashOptions set HeadCashierID = " + text::SqlQuoted(id));
    } catch (const db::DbException& e) {
        reason = e.Description();
    }
    // This one test covers both failures, because updated stays 0 when Execute throws. A database
    // error brings its own description; an update that matched no row leaves reason empty and gets
    // the text below.
    if (updated <= 0) {
        if (reason.isEmpty()) reason = "The cash options are not on file.";
        ui::MsgBox("Head cashier has not been updated.\n" + reason, ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return;
    }
    session::Working().HeadCashierID = id;
    ui::MsgBox("Head cashier has been updated.", ui::Buttons::OKOnly, ui::Icon::Information);
    accept();
}

bool ShowHeadCashier()
{
    frmHeadCashier dialog;
    return dialog.exec() == QDialog::Accepted;
}

} // namespace services
