/*
 * Looks up a patient or a revenue code through detail::FindEntry and keeps the found row's columns
 * as text. Each kind takes the same path: build a caption and a select, let FindEntry return a
 * recordset or nothing, then overwrite the one record of that kind. Both listings run on
 * InitConnection, which the caller supplies.
 */
#include "clsMenthar.h"

#include "LookupSearch.h"

namespace suite {

void clsMenthar::Initialize_Classes()
{
    inpatient_ = {};
    outpatient_ = {};
    revenue_ = {};
}

bool clsMenthar::PatientListing(int kind, const QString& criteria)
{
    const QString forHospital = Hospital.isEmpty() ? QString() : " - " + Hospital;
    // Joining null to text normally gives null in SQL Server, so isnull keeps a name with a
    // missing half: last name Cruz without a first name gives "Cruz, ". The left joins below keep
    // patients who have no master row.
    const QString name = "isnull(M.LastName,'') + ', ' + isnull(M.FirstName,'') as Name, M.LastName, M.FirstName, "
                         "M.MiddleName, P.HospNum, P.AdmDate, P.DcrDate, P.DcrTime";
    if (kind == Inpatients) {
        const auto found = detail::FindEntry(
            InitConnection,
            {"In-Patients" + forHospital,
             "select P.IDNum as ResultCode, " + name + ", P.RoomID, P.BillingDate from patient_Data..tbPatient P "
             "left join patient_Data..tbMaster M on M.HospNum = P.HospNum where 1 = 1",
             "P.IDNum", "M.LastName"},
            criteria, true);
        // The previous inpatient_ stays in place here, so callers must go by the return value and
        // not by the record.
        if (!found) return false;
        const db::Recordset& rs = *found;
        // Filled by position, and every member is a QString: this order must follow
        // InpatientRecord's, or values land in the wrong fields without a compile error.
        inpatient_ = {rs.Fields("ResultCode").Text(), rs.Fields("LastName").Text(), rs.Fields("FirstName").Text(),
                      rs.Fields("MiddleName").Text(), rs.Fields("RoomID").Text(), detail::DateText(rs.Fields("BillingDate")),
                      detail::DateText(rs.Fields("AdmDate")), detail::DateText(rs.Fields("DcrDate")),
                      rs.Fields("DcrTime").Text(), rs.Fields("HospNum").Text()};
        return true;
    }
    if (kind == Outpatients) {
        const auto found = detail::FindEntry(
            InitConnection,
            {"Out-Patients" + forHospital,
             "select P.IDNum as ResultCode, " + name + " from patient_Data..tbOutPatient P "
             "left join patient_Data..tbMaster M on M.HospNum = P.HospNum where 1 = 1",
             "P.IDNum", "M.LastName"},
            criteria, true);
        if (!found) return false;
        const db::Recordset& rs = *found;
        outpatient_ = {rs.Fields("ResultCode").Text(), rs.Fields("LastName").Text(), rs.Fields("FirstName").Text(),
                       detail::DateText(rs.Fields("AdmDate")), detail::DateText(rs.Fields("DcrDate")),
                       rs.Fields("DcrTime").Text(), rs.Fields("HospNum").Text()};
        return true;
    }
    // Other kinds, RevenueCode among them, end here without a query.
    return false;
}

bool clsMenthar::SearchListing(int kind, const QString& code)
{
    if (kind != RevenueCode) return false;
    const auto found = detail::FindEntry(
        InitConnection,
        {"Revenue Codes" + (Hospital.isEmpty() ? QString() : " - " + Hospital),
         "select RevenueID as ResultCode, ItemName as Name, AccountCode, GroupCode from BUILD_FILE..tbCoRevenueCode "
         "where 1 = 1",
         "RevenueID", "ItemName"},
        code, true);
    if (!found) return false;
    const db::Recordset& rs = *found;
    // Name comes before code, as RevenueRecord declares them.
    revenue_ = {rs.Fields("Name").Text(), rs.Fields("ResultCode").Text(), rs.Fields("AccountCode").Text(),
                rs.Fields("GroupCode").Text()};
    return true;
}

} // namespace suite
