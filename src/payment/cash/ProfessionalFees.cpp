/*
 * Looks up a doctor's default withholding percent and builds the call that searches a patient's
 * professional fees. The first runs its query at once; the second only returns text for the caller
 * to run.
 */
#include "ProfessionalFees.h"

#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

namespace payment::cash {

QString GetDoctorDefaultWithheld(db::Connection& connection, const QString& doctorCode)
{
    try {
        const db::Recordset rate =
            connection.OpenRecordset("billing..spCash_GetDoctorsDefaultWithheld '" + text::SqlSafe(doctorCode) + "'");
        if (rate.Eof() || rate.Fields("Withheld").IsNull()) return QString();
        // The "###" picture writes no digit for zero, which is how a rate of 0 ends up as empty
        // text.
        return text::Format(rate.Fields("Withheld").Number(), "###");
    } catch (const db::DbException&) {
        return QString();
    }
}

QString ProfessionalFeeQuery(const QString& idNum, const QString& account)
{
    return "billing..spCash_SearchProfCharges '" + text::SqlSafe(idNum) + "','','','1', '" + text::SqlSafe(account)
           + "'";
}

} // namespace payment::cash
