#pragma once
// Doctors' professional fees paid on the cash-transaction screen: the fee
// accepted in the fee dialog (session::Working().SelectedFees holds the accepted
// ones, in the dialog's order) and the doctor's default withholding rate.

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"

#include <QString>

namespace session {

struct ProfessionalFeeLine
{
    QString DeptCode;          // the fee's department (revenue) code
    QString ItemCode;          // the doctor's code
    QString Description;
    db::Currency Amount;       // what the cashier accepted to pay
    QString TaxWithheld;       // "Y": tax is withheld on the fee
    QString TaxRate;           // the withholding rate in percent, as typed
    db::Currency WithheldTax;  // the amount withheld, as typed
};

} // namespace session

namespace payment::cash {

// The doctor's default withholding rate written as a whole number without
// leading zeros ("8" for 7.5); empty when the doctor has none, when it is 0,
// or when the look-up fails (a missing rate is not worth stopping a payment).
QString GetDoctorDefaultWithheld(db::Connection& connection, const QString& doctorCode);

// "billing..spCash_SearchProfCharges": the unpaid professional fees of a
// patient's admission (idNum) charged to an account (a company code, or the
// patient's account number).
QString ProfessionalFeeQuery(const QString& idNum, const QString& account);

} // namespace payment::cash
