/*
 * Finds out-patients with a single procedure call that serves every mode, since the builder
 * ignores the mode it is given.
 */
#include "lookups/clsHospitalNumber.h"

#include "lookups/frmSearch.h"
#include "services/SqlValues.h"

namespace lookups {

bool clsHospitalNumber::Validate(const QString& code)
{
    LookupPlan plan{[](int, const QString& text) {
                        return "billing..spCash_SearchHospitalNumber " + services::sql::Text(text);
                    },
                    &frmSearch::Instance(), QStringLiteral("Out-Patients")};
    // With no exact step, a complete hospital number also goes to the list instead of being
    // accepted directly.
    plan.exactStep = false;
    plan.countRows = true;
    plan.totalCaption = QStringLiteral("Total Patients Listed:");
    QString typed = code;
    return ValidateWith(plan, typed);
}

void clsHospitalNumber::Fill(const db::Recordset& row)
{
    // Code and HospNo are filled from the same column.
    m_Code = row.Fields("HospNo").Text();
    m_PatientName = row.Fields("Patient Name").Text();
    m_HospNo = row.Fields("HospNo").Text();
}

} // namespace lookups
