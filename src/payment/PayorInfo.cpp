/*
 * Decides the ID box's path, reads patient rows from the server and builds the payor block's
 * texts. The functions share no state: what they need comes in as arguments, and the two that
 * query take the caller's connection. PayorLookup joins them up, taking the path first and
 * formatting the bill or particulars once a payor is found.
 */
#include "PayorInfo.h"

#include "payment/entry/PaymentGrids.h"

#include "platform/db/Variant.h"
#include "platform/text/Format.h"
#include "services/Module1.h"
#include "services/SqlValues.h"

namespace payment {

// The order matters: "OT" must be tried before the plain "O", or other charges would take the
// out-patient path. The tests are case-sensitive.
IDBoxPath IDBoxPathFor(const QString& code)
{
    if (code.startsWith("OT") || code.startsWith('P') || code.startsWith('D')) return IDBoxPath::Deposit;
    if (code.startsWith('I')) return IDBoxPath::Inpatient;
    if (code.startsWith('O')) return IDBoxPath::Outpatient;
    if (IsCompanyPayment(code)) return IDBoxPath::Company;
    return IDBoxPath::None;
}

std::optional<OtherInfo> GetOtherInfo(db::Connection& connection, const QString& idNum)
{
    db::Recordset rs = connection.OpenRecordset("Billing..spCash_GetOtherInfo " + services::sql::Text(idNum));
    if (rs.Eof()) return std::nullopt;
    // The credit limit alone stays a variant, so that the caller can still tell Null from 0.
    OtherInfo info{rs.Fields("RoomID").Text(),  rs.Fields("Hospnum").Text(), rs.Fields("Address").Text(),
                   rs.Fields("Company").Text(), rs.Fields("DcrDate").Text(), rs.Fields("AccountNum").Text(),
                   rs.Fields("CreditLimit").Value()};
    rs.Close();
    return info;
}

QString CreditLimitText(const QVariant& creditLimit)
{
    const double limit = creditLimit.isNull() ? 0 : services::ToDouble(db::VariantText(creditLimit));
    return limit == 0 ? QStringLiteral("OPEN") : text::Format(limit, "0.00");
}

// Either date is enough, and a patient without a row counts as not billed.
bool IsPatientBilled(db::Connection& connection, const QString& idNum)
{
    db::Recordset rs = connection.OpenRecordset("Select DcrDate, BillingDate from Patient_data..tbPatient where IDNum = "
                                                + services::sql::Text(idNum));
    if (rs.Eof()) return false;
    return !rs.Fields("DcrDate").Text().isEmpty() || !rs.Fields("BillingDate").Text().isEmpty();
}

QString BillText(const QString& bill)
{
    return bill.trimmed().isEmpty() ? QString() : text::FormatNumber(services::ToDouble(bill));
}

// With inpatient true, "I1024" becomes "1024"; a small "i" stays.
QString AdmissionCriteria(const QString& typed, bool inpatient)
{
    QString criteria = typed;
    return criteria.remove(inpatient ? QChar('I') : QChar('O'), Qt::CaseSensitive);
}

QString AdmissionParticulars(const QString& lastName, const QString& firstName, const QString& admDate,
                             const QString& dcrDate)
{
    QString text = lastName + ", " + firstName + " (" + admDate;
    if (!dcrDate.isEmpty()) text += " - " + dcrDate;
    return text + ")";
}

// Every code other than "OT" and "DE", an empty one included, gives the partial payment line; the
// name is used for "OT" alone.
DepositLine DepositLineFor(const QString& paymentTypeCode, const QString& paymentForName)
{
    if (paymentTypeCode == "OT") return {"PX", "PAYMENT FOR " + paymentForName};
    if (paymentTypeCode == "DE") return {"DE", "DEPOSIT"};
    return {"PP", "PARTIAL PAYMENT"};
}

} // namespace payment
