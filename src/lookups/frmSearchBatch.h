#pragma once
// The list of credit-card report batches: report date and batch under fixed
// headings, newest first as the query orders them; the chosen batch is the
// code.  No search as you type.

#include "lookups/PickListWindow.h"

namespace lookups {

class frmSearchBatch : public PickListWindow
{
    Q_OBJECT
public:
    explicit frmSearchBatch(QWidget* parent = nullptr);
    // The one window of this kind that the look-ups share.
    static frmSearchBatch& Instance() { return Shared<frmSearchBatch>(); }
};

} // namespace lookups
