#pragma once
// A doctor of the build file: found exactly by doctor ID, listed and counted
// by last name, searched quietly by doctor code.  Nothing in the program uses
// it yet.

#include "lookups/CodeDescriptionLookup.h"

namespace lookups {

class clsDoctor : public CodeDescriptionLookup
{
public:
    clsDoctor();

    const QString& DoctorCode() const { return m_DoctorCode; }
    void SetDoctorCode(const QString& value) { m_DoctorCode = value; }

protected:
    QString BuildSearchQuery(int mode, const QString& text) const override;
    void Fill(const db::Recordset& row) override;

private:
    QString m_DoctorCode;
};

} // namespace lookups
