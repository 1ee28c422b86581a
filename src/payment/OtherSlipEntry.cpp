/*
 * Works out what an entry in the slip box means under a payment code that takes more than slip
 * numbers, and runs the screen's steps for it. EnterOtherSlip reads the box again after steps that
 * may have rewritten it, and gathers one answer on whether the focus may leave. The helpers keep
 * no state and answer from their arguments alone.
 */
#include "OtherSlipEntry.h"

#include "platform/text/Convert.h"

namespace payment {

QString AdmissionKind(const QString& text)
{
    if (text::IsNumeric(text)) return "I";
    if (!text.isEmpty() && text.front().isDigit() && text.back() == 'B') return "O";
    return QString();
}

QString BillTransCode(const QString& paymentCode, const QString& companyClass)
{
    if (paymentCode.startsWith("CO") || paymentCode.startsWith("LU")) return companyClass == "Q" ? "PB" : "CP";
    return "PY";
}

bool IsOtherSlipCode(const QString& code)
{
    return code.startsWith("CO") || code.startsWith('L') || code.startsWith('I') || code.startsWith('O');
}

bool EnterOtherSlip(const QString& paymentCode, const QString& companyClass, const OtherSlipSteps& steps)
{
    bool result = true;
    const QChar first = paymentCode.isEmpty() ? QChar() : paymentCode.front();

    if (first == 'I' || first == 'O') {
        const QString typed = steps.slipText();
        // Only the bill and the fees are taken here; the steps below still
        // act on a text that merely begins with "HB".
        if (typed != "MD" && typed != "HB") result = false;
    }

    if (paymentCode.startsWith("CO")) {
        const QString typed = steps.slipText();
        QString kind = AdmissionKind(typed);
        // The cashier is asked only when the text settles nothing: "12B" is searched as "O"
        // without a question, while an empty box asks.
        if (kind.isEmpty()) kind = steps.askInpatient() ? "I" : "O";
        // A failed search keeps the focus here, but the confirmation below still runs on whatever
        // the box then holds.
        if (!steps.searchAdmission(kind)) result = false;
        const QString admission = steps.slipText().trimmed();
        if (!steps.confirmCompany(admission)) {
            steps.clearSlipAndParticulars();
            return false;
        }
        steps.showHospitalBill(admission);
    }

    const QString typed = steps.slipText();
    if (typed.startsWith("HB")) {
        steps.prepareBillLine(BillTransCode(paymentCode, companyClass));
        return result;
    }
    if (typed == "MD") {
        const FeeOutcome fee = steps.takeFee();
        if (fee == FeeOutcome::Taken) return result;
        if (fee == FeeOutcome::Failed) result = false;
        steps.backToSlipBox();
    }
    return result;
}

} // namespace payment
