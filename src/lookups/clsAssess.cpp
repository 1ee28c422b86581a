/*
 * Checks that there is something to offer, shows the shared frmAssess list and keeps the code
 * chosen there. Both methods read the patient name set beforehand, and the fees also need the
 * account number. A false answer means either an empty list, which is announced in a message, or a
 * list closed without a valid choice.
 */
#include "lookups/clsAssess.h"

#include "lookups/LookupRecord.h"
#include "lookups/frmAssess.h"
#include "platform/ui/MessageBox.h"
#include "services/SqlValues.h"

namespace lookups {

bool clsAssess::ShowForm()
{
    using services::sql::Text;
    m_ResultCode.clear();
    const db::Recordset count = OpenLookup("billing..spCash_SearchAssess '2'," + Text(m_PatientName));
    // An answer without a row and a RecCount of zero both mean nothing is pending, so the list is
    // not opened.
    if (count.Eof() || count.Fields("RecCount").Number() <= 0) {
        ui::MsgBox(QStringLiteral("No more pending assessments."), ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return false;
    }
    frmAssess& list = frmAssess::Instance();
    list.SetSearchCaption(QStringLiteral("Assessment Entries"));
    list.SetCriteria(m_PatientName);
    // The name is fixed in the list's query: typing lists the same again.
    list.SetQuery("billing..spCash_SearchAssess '0'," + Text(m_PatientName));
    if (!list.ShowModal()) return false;
    m_ResultCode = list.ResultCode();
    return true;
}

bool clsAssess::ShowPFForm()
{
    using services::sql::Text;
    m_ResultCode.clear();
    const db::Recordset count =
        OpenLookup("billing..spCash_SearchProfCharges " + Text(m_PatientName) + ",'','','1', " + Text(m_AccountNum));
    // This statement returns the charges themselves rather than a RecCount, so the rows are
    // counted.
    if (count.RecordCount() <= 0) {
        ui::MsgBox(QStringLiteral("No professional fees found."), ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return false;
    }
    frmAssess& list = frmAssess::Instance();
    list.SetSearchCaption(QStringLiteral("List of Professional Fees"));
    list.SetCriteria(m_PatientName);
    // The list puts the criteria in place of "##" and doubles its apostrophes: O'Hara arrives as
    // 'O''Hara'. The account number is already fixed in the text.
    list.SetQuery("billing..spCash_SearchProfCharges '##','','','1'," + Text(m_AccountNum));
    if (!list.ShowModal()) return false;
    m_ResultCode = list.ResultCode();
    m_RevenueCode = list.RevenueCode();
    return true;
}

} // namespace lookups
