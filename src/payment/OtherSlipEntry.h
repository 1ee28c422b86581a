#pragma once
// What the slip box takes besides slip numbers under the inpatient,
// outpatient, lump-sum and company payment codes: an admission number for a
// company payment, "HB" for a line paying a patient's hospital bill, "MD" for
// the patient's doctors' fees.  The screen supplies the steps it owns; this
// decides their order and the codes written.

#include <QString>

#include <functional>

namespace payment {

// What the "MD" entry's fee step came to.
enum class FeeOutcome {
    Taken,      // the fee is on the line
    NoneTaken,  // none found or none picked
    Failed      // the look-up failed (reported by the step)
};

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
    // The doctor's fee the screen offers and writes.
    std::function<FeeOutcome()> takeFee;
    std::function<void()> backToSlipBox;                    // transaction code disabled, slip box focused
};

// Whether an admission typed into a company payment's slip box is an
// in-patient's ("I": a number), an out-patient's ("O": a digit first and "B"
// last), or neither (nothing: the cashier is asked).
QString AdmissionKind(const QString& text);

// The transaction code of a hospital-bill line: "PY", or under a company or
// lump-sum code "PB" for a company of class "Q" and "CP" for any other.
QString BillTransCode(const QString& paymentCode, const QString& companyClass);

// Whether the slip box takes its text here rather than as a slip number: a
// bill code (first letter "I" or "O"), a company payment ("CO") or a lump
// sum ("L").
bool IsOtherSlipCode(const QString& paymentCode);

// True lets the focus leave the slip box.
bool EnterOtherSlip(const QString& paymentCode, const QString& companyClass, const OtherSlipSteps& steps);

} // namespace payment
