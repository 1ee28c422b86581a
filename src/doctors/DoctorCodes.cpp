/*
 * Builds the SQL text for doctors' bank codes and screens what the user types; nothing here
 * touches the database, so callers run the statements themselves.
 */
#include "DoctorCodes.h"

#include "platform/text/SqlText.h"

#include <QRegularExpression>

namespace doctors {

QString DoctorListSQL()
{
    // Each part is wrapped in isnull because one null operand would turn the whole joined name
    // into null.
    return "select isnull(DoctorID,'') as DoctorID, isnull(LastName,'') + ', ' + isnull(Firstname,'') + "
           "isnull(MiddleName,'') as DoctorName, isnull(DoctorCode,'') as DoctorCode, isnull(WRate,0) as WRate from "
           "Build_File..tbCoDoctor order by doctorName";
}

QString DoctorSQL(const QString& doctorID)
{
    return "select isnull(DoctorID,'') as DoctorID, isnull(LastName,'') + ', ' + isnull(Firstname,'') + ' ' + "
           "isnull(MiddleName,'') as DoctorName, isnull(DoctorCode,'') as DoctorCode, isnull(WRate,0) as WRate from "
           "Build_File..tbCoDoctor where DoctorID = '"
           + text::SqlSafe(doctorID) + "'";
}

QString DoctorNotOnFile(const QString& typed)
{
    return "Doctor " + typed.trimmed() + " is not on file.";
}

bool IsDoctorRate(const QString& rate)
{
    // Accepts "7" and "32"; refuses an empty text, "100", "2.5" and "-1". The pattern is static,
    // so it is built once and reused.
    static const QRegularExpression whole("^[0-9]{1,2}$");
    return whole.match(rate).hasMatch();
}

QString SaveDoctorCodeSQL(const QString& doctorID, const QString& bankCode, const QString& rate)
{
    return "sp_Update_DoctorCode '" + text::SqlSafe(doctorID) + "','" + text::SqlSafe(bankCode) + "','"
           + text::SqlSafe(rate) + "'";
}

} // namespace doctors
