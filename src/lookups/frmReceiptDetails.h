#pragma once
// The items of one receipt: a hidden first column holds the line's code, the
// third its description (shown in the read-only search box), the fourth to
// sixth its amounts in the number format.

#include "lookups/PickListWindow.h"

namespace lookups {

class frmReceiptDetails : public PickListWindow
{
    Q_OBJECT
public:
    explicit frmReceiptDetails(QWidget* parent = nullptr);
    // The one window of this kind that the look-ups share.
    static frmReceiptDetails& Instance() { return Shared<frmReceiptDetails>(); }
};

} // namespace lookups
