#pragma once
// The payor block's decisions and look-ups that do not need a window: which
// path the ID box takes for a payment code, the payor's other information,
// the billed-account test, and the texts the block shows.

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace payment {

// What checking the ID box does, by the payment code's text.
enum class IDBoxPath {
    Deposit,     // "OT...", "P...", "D...": other charges, partial payment, deposit
    Inpatient,   // "I...": in-patient bill
    Outpatient,  // "O..." (not "OT"): out-patient bill
    Company,     // "CO...", "L...": company payment, lump sum
    None         // "CA", "CI": the box holds "CASH"
};
IDBoxPath IDBoxPathFor(const QString& paymentCodeText);

// One row of Billing..spCash_GetOtherInfo, each value as text (Null as "").
struct OtherInfo
{
    QString RoomID, Hospnum, Address, Company, DcrDate, AccountNum;
    QVariant CreditLimit;
};
// The payor's other information; nothing when the server has no row.  The
// ID is made safe for SQL.  Database errors are thrown.
std::optional<OtherInfo> GetOtherInfo(db::Connection& connection, const QString& idNum);

// "OPEN" for no limit (0 or Null), else the limit with two decimals.
QString CreditLimitText(const QVariant& creditLimit);

// Whether the patient's account was billed or discharged already: a
// Patient_data..tbPatient row with a discharge or billing date.
bool IsPatientBilled(db::Connection& connection, const QString& idNum);

// A bill text as the bill box shows it: the amount in the system number
// format, or empty when the server found no bill.
QString BillText(const QString& bill);

// The search text of an admission typed into a company payment's slip box:
// every capital "I" (in-patient) or "O" (out-patient) removed.
QString AdmissionCriteria(const QString& typed, bool inpatient);
// "LAST, FIRST (admitted - discharged)"; the discharge part is left out when
// there is no discharge date.
QString AdmissionParticulars(const QString& lastName, const QString& firstName, const QString& admDate,
                             const QString& dcrDate);

// The transaction code and particulars of a deposit, partial payment or
// other-charges payment, by the payment type code.
struct DepositLine
{
    QString transCode;
    QString particulars;
};
DepositLine DepositLineFor(const QString& paymentTypeCode, const QString& paymentForName);

} // namespace payment
