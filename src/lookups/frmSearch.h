#pragma once
// The general pick list of the look-ups: the query's first column is shown
// in the search box, its second is the chosen code.  Typing lists again.

#include "lookups/PickListWindow.h"

namespace lookups {

class frmSearch : public PickListWindow
{
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);
    // The one window of this kind that the look-ups share.
    static frmSearch& Instance() { return Shared<frmSearch>(); }
};

} // namespace lookups
