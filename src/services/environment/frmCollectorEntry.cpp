#include "frmCollectorEntry.h"

#include "TerminalSettings.h"

#include "session/WorkingValues.h"

#include <QLineEdit>
#include <QPushButton>

namespace services {

frmCollectorEntry::frmCollectorEntry(QWidget* parent)
    : EmployeeIDDialog("frmCollectorEntry", "Collector Entry", "Log In as different collector", "User ID",
                       "Encoder", "Collector not found on file.", parent)
{
    cmdProceed()->setDefault(true);
}

void frmCollectorEntry::proceed()
{
    session::Working().CollectorID = txtCollectorID()->text();
    accept();
}

bool ShowCollectorEntry()
{
    frmCollectorEntry dialog;
    if (dialog.exec() != QDialog::Accepted) return false;
    // The terminal's counters stay the logged-in user's; the cashier confirms
    // them again for the new collector. Cancelling changes nothing further.
    LoadTerminalSettings();
    return true;
}

} // namespace services
