#pragma once
// The posters of the lines a cashier brings in from a slip: a department's
// charge slip, a registered patient's assessment and a package.  Each runs
// inside the receipt's transaction, sends its statements through
// ReceiptSave::Execute (so a message left on the connection fails the save),
// adds the receipt's print lines, and catches nothing: any failure rolls the
// whole receipt back.
//
// Text made safe: the payor goes in with its apostrophes turned into
// back-quotes, as on the receipt header, so one payment carries one spelling
// of the payor's name; every other text is written by the builders, which
// double apostrophes.  Numbers and dates go through the builders'
// locale-independent forms.

#include "ReceiptSave.h"

#include "platform/db/Currency.h"

#include <QString>
#include <vector>

namespace payment {

// A charge slip: its discount as two discount lines, one payment line per
// revenue total, the slip marked paid.  Its items reach only the printout.
//
// The rules decide whether the records carry the line's withholding value,
// and whether every item prints with quantity 1 (the statements keep the
// real quantities).
void SaveChargeSlipLine(ReceiptSave& save, int row, const QString& receiptNumber);

// An assessment: its discount line, then per item the department request,
// the payment line, the department's master entry, the stock card of a stock
// item and the item marked paid.  The rules decide whether one client's
// discount posts item by item, whether the payment lines name the hospital
// number, which departments send an item to its revenue's master first, and
// whether the stock card books the item's net amount or its amount before
// the discount.
void SaveAssessmentLine(ReceiptSave& save, int row, const QString& receiptNumber);

// A package: its payment line and discount line, then per item the
// department request, the payment line, the department's master entry, the
// stock card of a stock item and the item marked paid.  The rules decide
// the stock card's amount as for an assessment, and whether the package
// prints with its last item's quantity or with 1.
void SavePackageLine(ReceiptSave& save, int row, const QString& receiptNumber);

// The revenue totals of one charge slip: amounts summed per key pair, kept
// in the order each pair first occurred.
class RevenueTotals
{
public:
    struct RevenueTotal
    {
        QString Code;
        QString SubCode;
        db::Currency Amount;
    };
    // Starts with the slip's own total ("PY", empty) at 0.
    RevenueTotals();
    void AddRevenueAmount(const QString& first, const QString& second, db::Currency amount);
    const std::vector<RevenueTotal>& Entries() const { return m_entries; }

private:
    std::vector<RevenueTotal> m_entries;
};

// The rows of the item grid that belong to the slip line with this
// reference (exact match), in grid order.
std::vector<int> SlipItemRows(const TextGrid& items, const QString& reference);

// "billing..spCash_MarkAssessment" for one assessment item, the database
// spelled as `database`.
db::Call MarkAssessmentCall(const QString& assessID, const QString& receiptNumber,
                            const QString& database = QStringLiteral("billing"));
QString MarkAssessmentSQL(const QString& assessID, const QString& receiptNumber,
                          const QString& database = QStringLiteral("billing"));  // its text
// "billing..spCash_MarkChargeSlip" for one charge slip.
QString MarkChargeSlipSQL(const QString& slipNumber, const QString& receiptNumber);

} // namespace payment
