#pragma once
// Pending assessments and professional fees: a hidden first column holds the
// revenue code (RevenueCode), the second the assessment or charge number
// (ResultCode), the third the name shown in the search box.  A row whose
// fourth column (its revenue code as listed) is blank cannot be chosen.

#include "lookups/PickListWindow.h"

namespace lookups {

class frmAssess : public PickListWindow
{
    Q_OBJECT
public:
    explicit frmAssess(QWidget* parent = nullptr);
    // The one window of this kind that the look-ups share.
    static frmAssess& Instance() { return Shared<frmAssess>(); }
};

} // namespace lookups
