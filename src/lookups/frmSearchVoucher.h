#pragma once
// The list of doctors' refund vouchers and doctors' ORs: the first column is
// the code, shown in the search box and chosen; typing lists again; the
// count of records is shown.

#include "lookups/PickListWindow.h"

namespace lookups {

class frmSearchVoucher : public PickListWindow
{
    Q_OBJECT
public:
    explicit frmSearchVoucher(QWidget* parent = nullptr);
    // The one window of this kind that the look-ups share.
    static frmSearchVoucher& Instance() { return Shared<frmSearchVoucher>(); }
};

} // namespace lookups
