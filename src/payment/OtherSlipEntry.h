#pragma once
// What the slip box takes besides slip numbers under the inpatient,
// outpatient, lump-sum and company payment codes: an admission number for a
// company payment, "HB" for a line paying a patient's hospital bill, "MD" for
// the patient's doctors' fees.  The screen supplies the steps it owns; this
// decides their order and the codes written.

#include <QString>

#include <functional>

namespace payment {

struct OtherSlipSteps
{
    std::function<QString()> slipText;                      // the slip box as it stands now
    std::function<bool()> askInpatient;                     // "Search Inpatient?": true for Yes
    std::function<bool(const QString& kind)> searchAdmission;  // "I" or "O"; true when found
    std::function<bool(const QString& admission)> confirmCompany;  // false: the cashier declined
    std::function<void()> clearSlipAndParticulars;
    std::function<void(const QString& admission)> showHospitalBill;
    // Prepares the hospital-bill line with the transaction code given.
    std::function<void(const QString& transCode)> prepareBillLine;
    // The number of professional fees found; below 0 when the look-up failed
    // (reported by the step).
    std::function<int()> countFees;
    std::function<void()> showNoFees;                       // "No professional fees found."
    std::function<bool()> selectFees;                       // the fee dialog; true when accepted
    std::function<void()> backToSlipBox;                    // transaction code disabled, slip box focused
};

// Whether an admission typed into a company payment's slip box is an
// in-patient's ("I": a number), an out-patient's ("O": a digit first and "B"
// last), or neither (nothing: the cashier is asked).
QString AdmissionKind(const QString& text);

// The transaction code of a hospital-bill line: "PY", or under a company or
// lump-sum code "PB" for a company of class "Q" and "CP" for any other.
QString BillTransCode(const QString& paymentCode, const QString& companyClass);

// True lets the focus leave the slip box.
bool EnterOtherSlip(const QString& paymentCode, const QString& companyClass, const OtherSlipSteps& steps);

} // namespace payment
