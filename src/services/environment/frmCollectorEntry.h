#pragma once
// "Collector Entry": a supervisor records the collections from now on under
// another employee (CollectorID). Proceed then shows the cashier environment
// dialog again.

#include "EmployeeIDDialog.h"

namespace services {

class frmCollectorEntry : public EmployeeIDDialog
{
    Q_OBJECT

public:
    explicit frmCollectorEntry(QWidget* parent = nullptr);

protected:
    void proceed() override;
};

// Shows the collector dialog; after a Proceed, the environment dialog. True
// when the collector was changed.
bool ShowCollectorEntry();

} // namespace services
