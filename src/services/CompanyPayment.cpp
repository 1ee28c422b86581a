/*
 * Looks up the patient's account, lets a match with the company through at once and leaves a
 * mismatch to the cashier's answer.
 */
#include "CompanyPayment.h"

#include "session/WorkingValues.h"
#include "platform/db/Connection.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"

namespace services {

bool ConfirmCompanyPayment(const QString& patientIDNum, const QString& companyIDNum)
{
    db::Recordset rs = session::programConnection().OpenRecordset(
        "Billing..spCash_GetOtherInfo '" + text::SqlSafe(patientIDNum) + "'");
    if (rs.RecordCount() == 0)
        return false;
    if (rs.Fields("AccountNum").Text() == companyIDNum)
        return true;
    // The second button, No, is the default, so a bare Enter refuses the payment and going on
    // takes a deliberate Yes.
    const ui::Answer answer = ui::MsgBox(
        "Patient account is different from company payment. Do you wish to continue?\n ("
            + rs.Fields("Company").Text() + ")",
        ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Message"), ui::DefaultButton::Second);
    return answer == ui::Answer::Yes;
}

} // namespace services
