#pragma once
// "Update Head Cashier": a supervisor changes the head cashier of the cash
// options (HeadCashierID and billing..tbCashOptions).

#include "EmployeeIDDialog.h"

namespace services {

class frmHeadCashier : public EmployeeIDDialog
{
    Q_OBJECT

public:
    // Opens with the head cashier in force, when there is one.
    explicit frmHeadCashier(QWidget* parent = nullptr);

protected:
    void proceed() override;
};

// Shows the head-cashier dialog. True when the head cashier was updated.
bool ShowHeadCashier();

} // namespace services
