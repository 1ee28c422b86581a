#pragma once
// The temporary receipts applied to a payment, as a payment screen shows
// them: the TR box where a number is typed, its Add button, the list and
// their total, which the tender takes.  The part owns these boxes and the
// TR box's check as it is left; the screen lays out the frame it builds and
// says whose payment it is (the ID number and the slips).

#include "PaymentBlocks.h"
#include "TemporaryReceipts.h"

#include "payment/entry/Grids.h"

#include <QString>

class QEvent;
class QGroupBox;
class QObject;
class QWidget;

namespace payment {

class TenderBoxes;

class AppliedReceiptsBox
{
public:
    // `list`: the grid the receipts are listed in; `caption`: the screen's,
    // the title of the refusals.
    AppliedReceiptsBox(TextGrid& list, const QString& caption, TenderBoxes& tender);

    // "TR #": the box, Add, the list and the total, the boxes living in
    // `screen`.  Add takes the cashier on from the box (whose check adds
    // the number); every change of the total goes to the tender.
    QGroupBox* Build(QWidget* screen);
    // The boxes; none of them on a screen that does not build the frame.
    ReceiptBlock& Boxes() { return m_boxes; }
    const ReceiptBlock& Boxes() const { return m_boxes; }

    // The TR box's check as it is left.  Empty: the list closes and the
    // cash amount takes the receipts' total.  Else the number ("PR" put in
    // front) is looked up and listed when it may pay the payment under
    // `idNum` holding `slips`; a refusal or a look-up that fails is told
    // (titled `title`) and false keeps the focus in the box.
    bool Check(const QString& idNum, const TextGrid& slips, const QString& title);
    // A receipt the save refused taken off the list, the total following.
    void TakeOff(const QString& number);
    // Nothing applied, the boxes emptied.
    void Clear();
    // The total as the box shows it; empty without the box.
    QString Total() const;

    // A click on the list sends the focus to the TR box, where a receipt is
    // added.
    void FocusWork(QObject* watched, const QEvent* event);

private:
    TextGrid& m_list;
    TemporaryReceipts m_receipts;
    TenderBoxes& m_tender;
    ReceiptBlock m_boxes;
};

} // namespace payment
