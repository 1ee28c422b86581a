#pragma once
// "Posted Medicines": the lines of a posted receipt (or of a credit
// advice), listed for the cashier to pick the one a payor returns.  One
// object for the run of the program; each showing lists the lines of ORNum
// afresh.  "&Select Item" copies the highlighted line into the outputs and
// closes; "&Close", Esc and the window's close box empty the outputs, so an
// empty ItemID after a showing means that nothing was picked.  Each line
// shows its quantity and amounts on the receipt and, as Status, what of it
// is still returnable (0 once it was given back); the total is what the
// lines still hold.  A list whose total is 0 or less refuses every Select,
// and a line naming no item (a slip paid whole) is refused with why.

#include "MemoLine.h"

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace creditmemo {

// One picked line: its item (empty when nothing was picked) and the line
// as the server listed it, returned whole.
struct PostedItem
{
    QString ItemID;
    MemoLine Line;
};

class frmPostedOR
{
public:
    static frmPostedOR& Instance();

    // The receipt (or credit advice) number to list; kept between showings.
    QString ORNum;
    // What the last Select picked, or empty after Close.
    const PostedItem& Item() const { return m_item; }

    // Shows the list modally over `owner` and returns when it has closed.
    void Show(QWidget* owner);

    // What the listed lines still hold (each line's Amount column (7) when
    // the list does not know it) added up and written "###,###,##0.00".
    static QString TotalCharges(const QTableWidget& list);

private:
    frmPostedOR() = default;
    friend class PostedItemWindow;
    PostedItem m_item;
};

} // namespace creditmemo
