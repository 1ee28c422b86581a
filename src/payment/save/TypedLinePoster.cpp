/*
 * Turns one row of the slip grid into one to three out-patient statements and one or two print
 * lines. The row's cells, the shared receipt values and the line amount are settled first; only
 * then do statements go out through the save, the line before its discount. The statements carry
 * signed amounts that together come to the amount less the discount, whichever department the line
 * belongs to.
 */
#include "TypedLinePoster.h"

#include "PosterValues.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "services/LinePostings.h"

#include <stdexcept>

namespace payment {

// For an amount of 1000 and a discount of 200, a "DI" line posts 800, then 200 under "DI", then
// -200 under the discount's code; another line posts 1000, then -200. Both come to 800.
void SaveManualLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const posting::SlipLineCells l = posting::ReadSlipLine(save.Slips(), row);
    // A line record without a net carries 0, and the net is not read; one
    // with it must have a number there.
    const PostingRules& rules = save.Posting();
    db::Currency net;
    if (rules.typedLineNet) {
        const CellValue netValue = ValueAt(save.Slips(), row, SlipCol::Net);
        // Thrown before the first Execute, so a bad net stops the line before it has sent or
        // printed anything.
        if (!netValue.IsNumber())
            throw std::runtime_error(QString("The net amount \"%1\" of line %2 is not a number")
                                         .arg(save.Slips().TextMatrix(row, SlipCol::Net))
                                         .arg(row)
                                         .toStdString());
        net = netValue.MoneyOrZero();
    }
    const ReceiptEntry& entry = save.Entry();
    const QString payor = entry.payor;
    const QString paymentLetter = entry.paymentCode.left(1);
    const QString user = posting::User(save);
    const QDateTime collectionDate = save.Context().collectionDate;
    const QString& client = save.Context().client;

    const bool di = l.department == "DI";
    const db::Currency lineAmount = di ? l.amount - l.discount : l.amount;

    save.Execute(services::StockCard::BuildSaveOPDSlipSQL({
        .lineCode = l.code,
        .receiptNumber = receiptNumber,
        .itemID = l.itemID,
        .drCr = l.drCr,
        .patientName = payor,
        .amount = lineAmount,
        .user = user,
        .collectionDate = collectionDate,
        .discountText = l.accountCode,
        .slipReference = l.reference,
        .paymentLetter = paymentLetter,
        .firstMark = l.firstFlag,
        .secondMark = l.secondFlag,
        .netAmount = net,
        .client = client,
    }));
    // Prints l.amount rather than lineAmount, since the discount gets a print line of its own. In
    // group "F" the code and item joined stand in for the reference: "AB" and "12" print as
    // "AB12".
    save.ReceiptPrinter().AddDetail(QString(), l.group == "F" ? l.code + l.itemID : l.reference, l.description,
                                    l.amount, receiptNumber, QString(), 1, db::Currency(), QString(), db::Currency(),
                                    db::Currency(), db::Currency());

    // Without a discount the line ends here, with one statement and one print line.
    if (l.discount == db::Currency()) return;
    // The discount's lines: "DI" first on a line of department "DI", then
    // the discount under its own code.
    const auto discountSQL = [&](const QString& code, const QString& item, db::Currency amount) {
        // Discount statements carry fixed marks "Y" and "N" instead of the line's own flags, and
        // set no net amount.
        return services::StockCard::BuildSaveOPDSlipSQL({
            .lineCode = code,
            .receiptNumber = receiptNumber,
            .itemID = item,
            .drCr = "D",
            .patientName = payor,
            .amount = amount,
            .user = user,
            .collectionDate = collectionDate,
            .discountText = l.discountReference(),
            .slipReference = l.reference,
            .paymentLetter = paymentLetter,
            .firstMark = "Y",
            .secondMark = "N",
            .client = client,
        });
    };
    if (di) save.Execute(discountSQL("DI", QString(), l.discount));
    const QString discountItem = rules.typedDiscountItem && l.discountCode == "FD" ? l.itemID.trimmed() : QString();
    save.Execute(discountSQL(l.discountCode, discountItem, -l.discount));
    // One print line covers the discount even where two statements posted it; its negative amount
    // brings the printed lines to 800 in the example above.
    save.ReceiptPrinter().AddDetail("D", l.reference, posting::DiscountClassName(l.discountClass), -l.discount,
                                    receiptNumber, QString(), 1, db::Currency(), QString(), db::Currency(),
                                    db::Currency(), db::Currency());
}

} // namespace payment
