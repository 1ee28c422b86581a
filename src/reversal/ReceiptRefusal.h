#pragma once
// The refusals a reversing window shows of its look-up of a receipt's header:
// the reversal's widget library, beside the header's look-up (ReceiptHeader.h).

#include "ReceiptHeader.h"

#include <QString>

#include <optional>

namespace reversal {

// The refusals of a window's look-up, each shown as given with the number
// where "%1" stands; an empty text does not refuse.
struct ReceiptRefusals
{
    QString notOnFile;         // information icon, no title
    QString cancelled;         // status "C": exclamation icon, `title`
    QString posted;            // status "P": exclamation icon, `title`
    QString title;
    // Refuses a receipt of another collection date than the working value
    // CutOffDate (information icon, no title).
    QString otherDate;
};

// Shows the refusal that applies to the header and returns true, or returns
// false when the receipt is accepted.
bool RefuseReceipt(const QString& number, const std::optional<StoredReceiptHeader>& header,
                   const ReceiptRefusals& refusals);

} // namespace reversal
