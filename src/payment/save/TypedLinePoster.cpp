#include "TypedLinePoster.h"

#include "PosterValues.h"

#include "payment/entry/PaymentGrids.h"

#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "services/LinePostings.h"

#include <stdexcept>

namespace payment {

void SaveManualLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    auto line = [&](int column) { return slips.TextMatrix(row, column); };

    const QString reference = line(SlipCol::Reference);
    const QString code = line(SlipCol::Code);
    const QString description = line(SlipCol::Description);
    // A line record without a net carries 0, and the net is not read; one
    // with it must have a number there.
    const PostingRules& rules = save.Posting();
    db::Currency net;
    if (rules.typedLineNet) {
        const QString netText = line(SlipCol::Net);
        if (!text::IsNumeric(netText))
            throw std::runtime_error(QString("The net amount \"%1\" of line %2 is not a number")
                                         .arg(netText).arg(row).toStdString());
        net = text::ToCurrency(netText);
    }
    const db::Currency amount = posting::Money(line(SlipCol::Amount));
    const QString discountCode = line(SlipCol::DiscCode);
    const db::Currency discount = posting::Money(line(SlipCol::DiscAmount));
    const QString accountCode = line(SlipCol::AccountCode);
    const QString item = line(SlipCol::ItemID);
    const QString drCr = line(SlipCol::DrCr);
    const QString group = line(SlipCol::Group);
    const QString department = line(SlipCol::SourceID);
    const QString discountClass = line(SlipCol::MSS);
    const QString firstFlag = line(SlipCol::FeeWithTax);
    const QString secondFlag = line(SlipCol::FeeSecondFlag);

    const ReceiptEntry& entry = save.Entry();
    const QString payor = entry.payor;
    const QString paymentLetter = entry.paymentCode.left(1);
    const QString user = posting::User();
    const QDateTime collectionDate = session::Working().CutOffDate;

    const bool di = department == "DI";
    const db::Currency lineAmount = di ? amount - discount : amount;
    const QString discountReference = di ? QStringLiteral("0") : accountCode;

    save.Execute(services::StockCard::BuildSaveOPDSlipSQL(code, receiptNumber, item, 0, drCr, payor,
                                                          lineAmount.toDouble(), user, collectionDate, accountCode,
                                                          0, reference, paymentLetter, firstFlag, secondFlag,
                                                          net.toDouble(), QString()));
    save.ReceiptPrinter().AddDetail(QString(), group == "F" ? code + item : reference, description, amount, receiptNumber,
                             QString(), 1, db::Currency(), QString(), db::Currency(), db::Currency(),
                             db::Currency());

    if (discount == db::Currency()) return;
    if (di)
        save.Execute(services::StockCard::BuildSaveOPDSlipSQL("DI", receiptNumber, QString(), 0, "D", payor,
                                                              discount.toDouble(), user, collectionDate,
                                                              discountReference, 0, reference, paymentLetter, "Y",
                                                              "N", 0, QString()));
    save.Execute(services::StockCard::BuildSaveOPDSlipSQL(
        discountCode, receiptNumber, rules.typedDiscountItem && discountCode == "FD" ? item.trimmed() : QString(), 0, "D", payor,
        -discount.toDouble(), user, collectionDate, discountReference, 0, reference, paymentLetter, "Y", "N", 0,
        QString()));
    save.ReceiptPrinter().AddDetail("D", reference, posting::DiscountClassName(discountClass), -discount, receiptNumber,
                             QString(), 1, db::Currency(), QString(), db::Currency(), db::Currency(),
                             db::Currency());
}

} // namespace payment
