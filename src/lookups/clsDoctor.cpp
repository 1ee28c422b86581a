/*
 * Builds the doctor statements for the base class and reads the row they return. Two codes are in
 * play: exact mode matches DoctorID and search mode matches DoctorCode. Fill accepts both row
 * shapes, with a ready-made DoctorName or with the name in parts.
 */
#include "lookups/clsDoctor.h"

#include "services/SqlValues.h"

namespace lookups {

clsDoctor::clsDoctor()
    : CodeDescriptionLookup(QStringLiteral("DOCTORS"), QStringLiteral("DoctorID"), QStringLiteral("DoctorName"))
{
}

QString clsDoctor::BuildSearchQuery(int mode, const QString& text) const
{
    // DoctorCode is selected beside the ID because Fill reads both from whichever row it is given.
    const QString select = PersonSelect(QStringLiteral("DoctorName"),
                                        QStringLiteral("isnull(DoctorID,'') as DoctorID, isnull(DoctorCode,'') as DoctorCode"));
    const QString table = QStringLiteral("Build_File..tbCoDoctor");
    switch (mode) {
    case ListMode: return ListByLastName(select + ' ', table, text, QStringLiteral("Department"));
    case ExactMode: return "select * from " + table + " where DoctorID = " + services::sql::Text(text);
    case CountMode: return CountByLastName(table, text);
    case SearchMode:
        // Without the second condition an empty text would match doctors whose code is blank.
        return select + " from " + table + " where DoctorCode = " + services::sql::Text(text)
               + " and isnull(doctorcode,'') <> ''";
    default:
        return {};
    }
}

void clsDoctor::Fill(const db::Recordset& row)
{
    m_Code = row.Fields("DoctorID").Text();
    m_DoctorCode = row.Fields("DoctorCode").Text();
    // The exact statement reads the doctor's row as stored, which keeps the
    // name in its parts: the name is put together as the list shows it.
    m_Description = row.HasField("DoctorName") ? row.Fields("DoctorName").Text()
                                                : row.Fields("LastName").Text() + ", " + row.Fields("FirstName").Text()
                                                      + ' ' + row.Fields("MiddleName").Text();
}

} // namespace lookups
