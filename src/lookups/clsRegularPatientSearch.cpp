/*
 * Finds a registered patient in up to two steps. The admission number is first looked up directly;
 * if that does not give exactly one row and the caller allows it, the shared patient list is shown
 * and the chosen code is read again from the server. The fields are copied only after one of these
 * steps has succeeded.
 */
#include "lookups/clsRegularPatientSearch.h"

#include "session/WorkingValues.h"
#include "lookups/frmPatientList.h"
#include "platform/db/Connection.h"
#include "platform/text/SqlText.h"

namespace lookups {

namespace {

db::Recordset patients(const QString& sql)
{
    const db::ConnectionPtr& conn = session::Working().DBConnection;
    // A missing connection is reported as a DbException, so callers can handle it together with
    // the errors of the query itself.
    if (!conn)
        throw db::DbException(db::ErrorNumber::ObjectClosed, QStringLiteral("Regular patient search"),
                              QStringLiteral("The program is not connected."));
    return conn->OpenRecordset(sql);
}

} // namespace

bool clsRegularPatientSearch::ValidatePatient(const QString& admissionNumber, bool showList)
{
    db::Recordset rs =
        patients("BILLING..spGlobal_RegularPatients '','1', '" + text::SqlSafe(admissionNumber) + "'");
    // No row and several rows are treated alike: neither singles out a patient.
    bool found = rs.RecordCount() == 1;
    if (!found && showList) {
        // The window is a shared instance that may have served another search, so its settings are
        // put in place before it is shown.
        frmPatientList& list = frmPatientList::Instance();
        list.ListCaption(QStringLiteral("Regular Patients"));
        list.CurrentCaption(QString());
        list.PatientRecord(admissionNumber);
        list.PatientQuery(QStringLiteral("BILLING..spGlobal_RegularPatients '#1','#2','#3'"));
        list.EnableAddPatient(false);
        if (list.ShowModal()) {
            rs = patients("BILLING..spGlobal_RegularPatients '0','1', '" + text::SqlSafe(list.ResultCode()) + "'");
            // A patient gone from the server since the list was shown is no
            // patient found: there is no row to read.
            found = !rs.Eof();
        }
    }
    // Leaves before the first assignment, so a cancelled list cannot mix old and new patient data.
    if (!found) return false;

    m_HospitalNumber = rs.Fields("Hospnum").Text();
    m_LastName = rs.Fields("LastName").Text();
    m_FirstName = rs.Fields("FirstName").Text();
    m_MiddleName = rs.Fields("MiddleName").Text();
    m_CivilStatus = rs.Fields("CivilStatus").Text();
    if (m_CivilStatus.isEmpty()) m_CivilStatus = QStringLiteral("1");
    m_Sex = rs.Fields("Sex").Text();
    m_BirthDate = rs.Fields("BirthDate").Text();
    m_Age = rs.Fields("Age").Text();
    m_HouseStreet = rs.Fields("HouseStreet").Text();
    m_Barangay = rs.Fields("Barangay").Text();
    m_Town = rs.Fields("Town").Text();
    m_Province = rs.Fields("Province").Text();
    return true;
}

} // namespace lookups
