#pragma once
// The rule for the quantity a payor returns on one line of a posted
// receipt, and the share of the line's amounts that quantity carries.
// Plain functions of the grid's cell texts, so that the screens, which
// answer an entry with them, and the processing, which must refuse the
// same rows, apply one rule.

#include "platform/db/Currency.h"

#include <QString>

namespace creditmemo {

// The number a quantity or amount cell shows, thousands grouping allowed
// (the cell text 1,500.00 is 1500); an empty or non-numeric text is 0.
double CellNumber(const QString& text);

// A quantity as a whole number: rounded to the nearest, halves to even,
// held within the 16-bit signed range the screens count in.
int WholeQuantity(double value);

struct ReturnCheck
{
    enum Verdict { Valid, ZeroQuantity, OverRemaining, AllReturned, OverIssued };
    Verdict verdict = Valid;
    // The refusal as told the cashier (information icon, title "MESSAGE");
    // empty when valid.
    QString message;
    // The quantity the line returns once answered: the entry, or the
    // corrected quantity when `corrected`.
    int quantity = 0;
    // The entry was replaced by `quantity` (too many returned, or a
    // fraction taken as its whole number).
    bool corrected = false;
    // Whether the line may be credited with `quantity`: valid, or corrected
    // to a quantity above 0.  A zero quantity or a line returned in full
    // stays refused.
    bool Returnable() const { return (verdict == Valid || corrected) && quantity > 0; }
};

// Checks the quantity returned (`returned`, QTY. RET.) against the line's
// quantity on the receipt (`received`, QTY. REC.) and what may still come
// back (`status`, STATUS; an empty text is no limit), all as the cells hold
// them.  The quantity is taken as a whole number.  In this order:
//  - 0: "INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED.";
//  - with a limit of 0 (or less): "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.";
//  - above a limit below the received quantity: "INVALID ENTRY. THERE ARE n
//    PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE LESSER
//    THAN EQUAL TO m.", corrected to the limit m;
//  - above the received quantity: "INVALID ENTRY. QUANTITY RETURNED IS
//    GREATER THAN QUANTITY ISSUED.", corrected to the received quantity.
// A limit at or above the received quantity never allows more than was
// received.
ReturnCheck CheckReturnedQuantity(const QString& received, const QString& returned, const QString& status);

// The message of a quantity above the received one, also told when the
// cashier leaves the grid on such an entry.
QString OverIssuedMessage();

// The share of a whole line's amount that `returned` of its `received`
// units carry: original / received * returned, computed exactly and
// rounded once to the cent, half a cent away from zero; 0 when nothing was
// received.
db::Currency Prorate(db::Currency original, int received, int returned);

} // namespace creditmemo
