#pragma once
// The slip and payor boxes as the manual and temporary receipt screens work
// them: which of the screen's boxes check what they hold when left, the
// slip's and payor's checks, where the focus goes after them, their focus
// work and their F1 keys, and a lump sum's account code standing for the
// line's reference.  The boxes stay the form's; the look-ups and the slip
// box are the screen's parts this one routes to.  The cash screen routes
// its own.

#include "PaymentBlocks.h"

#include <functional>

class QKeyEvent;
class QObject;
class QWidget;

namespace payment {

class FieldChecks;
class PayorFound;
class PayorLookup;
class ReceiptNumberBox;
class SlipBox;
class TenderBoxes;

class SlipPayorBoxes
{
public:
    // What the part works on, as the screen holds it.
    struct Screen
    {
        QWidget* window;
        const PayorBlock& payor;
        const LineBlock& line;
        const AmountBlock& amounts;
        const GridBlock& grids;
        const ReceiptNumberBox& number;
        const TenderBoxes& tenders;
        PayorLookup& lookups;
        const PayorFound& found;
        SlipBox& slip;
        FieldChecks& checks;
        std::function<bool()> resetting;
    };

    explicit SlipPayorBoxes(Screen screen);

    // Under a lump sum the account code is the line's reference and the
    // company's class gives its transaction code, as the code is typed.
    void BindAccountCode();
    // The boxes both screens check when left (the number, the code list,
    // the amounts, the line, the tenders, the slip and the payor).
    bool ChecksWhenLeft(const QObject* watched) const;
    // The slip's and payor's checks; false when `field` is none of them
    // (`accepted` false keeps the focus).
    bool Check(QWidget* field, bool& accepted);
    // After a check passed: the slip's work on leaving, and the focus where
    // a check named it.
    void Left(QWidget* field);
    void FocusIn(QObject* watched);
    // F1 in the slip or payor box (true: the key goes no further).
    bool Key(QObject* watched, const QKeyEvent* key);

private:
    void accountCodeChanged();

    Screen m_screen;
};

} // namespace payment
