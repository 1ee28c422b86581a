#pragma once
// A patient by hospital number (or name), for the account number of the
// cash-transaction screen.  Whatever matches is offered in the list, a
// single patient too.

#include "lookups/LookupRecord.h"

namespace lookups {

class clsHospitalNumber : public LookupRecord
{
public:
    bool Validate(const QString& code);

    const QString& Code() const { return m_Code; }
    const QString& PatientName() const { return m_PatientName; }
    const QString& HospNo() const { return m_HospNo; }

protected:
    void Fill(const db::Recordset& row) override;

private:
    QString m_Code;
    QString m_PatientName;
    QString m_HospNo;
};

} // namespace lookups
