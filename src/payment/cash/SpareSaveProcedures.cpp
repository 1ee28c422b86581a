/*
 * Posts an assessment line with its discount, asks whether a charge slip exists, and sends a
 * receipt's lines to the print procedure. SaveAssessmentDiscounts executes through the ReceiptSave
 * it is given, while the slip check and the print use the program's connection.
 * BuildReceiptPrintSQL only composes the call, with a fixed number of line slots; ReceiptPrintSQL
 * runs it and then looks at the connection's error list.
 */
#include "SpareSaveProcedures.h"

#include "payment/save/PosterValues.h"
#include "payment/save/SlipLinePosters.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"
#include "services/LinePostings.h"
#include "services/CurrentUserValues.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "suite/clsCurrentUser.h"

#include <stdexcept>

namespace payment::cash {

namespace {

// Empty when there is no current user, so the print call still gets a value in its last place.
QString employeeName()
{
    const auto& user = session::Working().CurrentUser;
    return user ? user->EmployeeName() : QString();
}

} // namespace

// Adds up the items whose SlipRef equals the slip line's reference, marks each as paid, then posts
// the discount as two opposite lines and the rest as one payment. With items of 600 and 400 and a
// discount of 100, the calls carry -100 under the item's patient number, 100 under "CASH" and 900
// as the payment, and the print line also shows 900.
void SaveAssessmentDiscounts(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    const TextGrid& items = save.Items();
    const ReceiptEntry& entry = save.Entry();
    const posting::SlipLineCells l = posting::ReadSlipLine(slips, row);

    db::Currency total;
    QString assessID, departmentID, itemIDNum;
    const int rows = items.Rows();
    for (int r = 1; r < rows; ++r) {
        if (items.TextMatrix(r, ItemCol::SlipRef) != l.reference) continue;
        total += ValueAt(items, r, ItemCol::GrossAmount).MoneyOrZero();
        // Each matching item overwrites these values. The mark call uses assessID at once, while
        // the department and patient number of the last match serve the postings after the loop.
        assessID = items.TextMatrix(r, ItemCol::AssessLineID);
        departmentID = items.TextMatrix(r, ItemCol::Department);
        itemIDNum = items.TextMatrix(r, ItemCol::AssessIDNum);
        save.Execute(MarkAssessmentCall(assessID, receiptNumber));
    }
    const QString itemKind = text::IsNumeric(itemIDNum) ? QStringLiteral("I") : QStringLiteral("O");

    services::StoredProcs::PaymentDiscountValues base;
    base.payor = entry.payor;
    base.user = posting::User(save);
    base.checkNumber = entry.checkNum;
    base.collectionDate = posting::CollectionDate(save);
    base.receiptNumber = receiptNumber;
    base.lineType = departmentID;
    base.slipReference = l.originalSlip;
    base.paymentLetter = entry.paymentCode.left(1);
    base.patientIDNum = itemIDNum;
    base.firstMark = base.secondMark = "N";
    base.lineAttribute = l.withholdingTax;
    base.accountNumber = entry.accountNum;

    if (l.discount != db::Currency()) {
        const QString discountReference = departmentID == "DI" ? QStringLiteral("0") : l.accountCode;
        auto a1 = base;
        a1.amount = -l.discount;
        a1.lineKind = "D";
        a1.referenceNumber = discountReference;
        a1.payorIDNum = itemIDNum;
        a1.transactionCode = l.discountCode;
        a1.patientType = itemKind;
        save.Execute(services::StoredProcs::SavePaymentDiscountCall(a1));
        // Copied from a1, so the "D" line kind and the reference number carry over and only the
        // fields set here differ; a3 below starts again from base.
        auto a2 = a1;
        a2.amount = l.discount;
        a2.payorIDNum = "CASH";
        a2.transactionCode = "IN";
        a2.patientType = "O";
        save.Execute(services::StoredProcs::SavePaymentDiscountCall(a2));
        total -= l.discount;
    }
    auto a3 = base;
    a3.amount = total;
    a3.lineKind = "C";
    a3.referenceNumber = l.accountCode;
    a3.payorIDNum = "CASH";
    a3.transactionCode = "PY";
    a3.patientType = itemKind;
    save.Execute(services::StoredProcs::SavePaymentDiscountCall(a3));

    save.ReceiptPrinter().AddDetail(QString(), l.reference, l.description, total, receiptNumber, QString(), 1,
                             db::Currency(), QString(), db::Currency(), db::Currency(), db::Currency());
}

bool ChargeSlipExists(const QString& slipNumber)
{
    db::Recordset rs = session::programConnection().OpenRecordset(
        "BILLING..spCash_CheckCharge '" + text::SqlSafe(slipNumber) + "'", db::LockType::Optimistic);
    // No row, or a Null count, means no such slip.
    return !rs.Eof() && rs.Fields("RecCount").Number() > 0;
}

QString BuildReceiptPrintSQL(const ReceiptEntry& entry, const QString& receiptNumber, const QString& secondText)
{
    // Index 0 stays unused so that an index equals the slot's place in the call; slots left
    // unfilled are sent as empty text and 0.
    constexpr int Slots = 11;   // 1 to 10 are sent
    QString descriptions[Slots];
    double amounts[Slots] = {};
    double feeTotal = 0, otherTotal = 0;

    if (entry.paymentCode.startsWith('C')) {
        const TextGrid& items = *entry.items;
        int slot = 0;
        for (int r = 1; r < items.Rows(); ++r) {
            if (items.TextMatrix(r, ItemCol::ItemCode).isEmpty()) continue;
            // The slot is raised before it is used: the first item takes slot 1, the tenth slot
            // 10, and an eleventh throws.
            if (++slot >= Slots)
                throw std::length_error("The receipt print takes at most ten item lines");
            const double amount = ValueAt(items, r, ItemCol::GrossAmount).Number();
            const QString department = items.TextMatrix(r, ItemCol::DeptCode);
            (department == "FP" || department == "MD" ? feeTotal : otherTotal) += amount;
            amounts[slot] = amount;
            descriptions[slot] = items.TextMatrix(r, ItemCol::Description);
        }
    } else {
        const TextGrid& slips = *entry.slips;
        // Slip lines begin at slot 2 and leave slot 1 empty, so the ninth takes slot 10 and a
        // tenth finds the counter at 11 and throws.
        int slot = 2;
        for (int r = 1; r < slips.Rows(); ++r) {
            const QString code = slips.TextMatrix(r, SlipCol::Code);
            if (code.isEmpty()) continue;
            if (slot >= Slots)
                throw std::length_error("The receipt print takes at most nine slip lines");
            // Rounded to two decimals before it is added, so the totals are built from the same
            // amounts that are sent for the lines.
            const double amount = db::Currency::fromDoubleRounded(ValueAt(slips, r, SlipCol::Amount).Number(), 2).toDouble();
            (code == "PY" ? otherTotal : feeTotal) += amount;
            amounts[slot] = amount;
            descriptions[slot] = slips.TextMatrix(r, SlipCol::Description);
            ++slot;
        }
    }

    using services::sql::Money;
    using services::sql::Text;
    QStringList values = {
        Text(services::CurrentEmployeeCode()),
        Text(entry.receiptNumber),
        Text(receiptNumber),
        Text("ACCOUNT RE: ADMISSION #" + entry.idNum),
        Money(feeTotal + otherTotal),
        Text(secondText),
        Money(otherTotal),
        Money(feeTotal),
    };
    // The values are passed by position: all ten descriptions come first, then all ten amounts, so
    // the two loops cannot be merged or swapped.
    for (int s = 1; s < Slots; ++s) values << Text(descriptions[s]);
    for (int s = 1; s < Slots; ++s) values << Money(amounts[s]);
    values << Text(QString()) << Text(entry.draweeBank == "N/A" ? QString() : entry.draweeBank)
           << Text(entry.checkNum == "N/A" ? QString() : entry.checkNum)
           << Text(employeeName());
    return "spCash_ReceiptPrint " + values.join(',');
}

void ReceiptPrintSQL(const ReceiptEntry& entry, const QString& receiptNumber, const QString& secondText)
{
    db::Connection& connection = session::programConnection();
    connection.Execute(BuildReceiptPrintSQL(entry, receiptNumber, secondText));
    const db::Errors& errors = connection.Errors();
    if (errors.Count() > 0) throw db::DbException(errors[0]);
}

} // namespace payment::cash
