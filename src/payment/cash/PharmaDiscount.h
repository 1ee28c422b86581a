#pragma once
// The pharmacy discount of a patient: recorded at the cashier ("Cash and Card
// Discount") and posted on the patient's charges under a control number.

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"

#include <QString>

#include <optional>

namespace payment::cash {

// The amount typed in the discount box read as a number ("1,500" is 1500);
// nothing when it is no number or not above 0.
std::optional<db::Currency> PharmaDiscountAmount(const QString& typed);

// "Billing..spCash_SaveCashCardDiscount": the patient number, the amount in
// the plain number form and the cashier's employee code.
QString SaveCashCardDiscountCall(const QString& idNum, db::Currency amount, const QString& employeeCode);

// Posts the patient's pharmacy discount still to be posted, if any: the
// control number ("D" and the next number of Billing..tbTovaLastNumber), the
// discount's detail and its credit line are written in one transaction, so a
// number is used only by a posting that happened.  Returns the control number,
// or nothing when there was no discount to post.  Database errors propagate
// after the rollback.
std::optional<QString> InsertPharmaDiscount(db::Connection& connection, const QString& idNum,
                                            const QString& discountType);

} // namespace payment::cash
