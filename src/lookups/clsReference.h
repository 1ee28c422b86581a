#pragma once
// A payment code of the build file read exactly, without message or list:
// not found simply answers False.  Nothing in the program uses it yet.

#include "lookups/LookupRecord.h"

namespace lookups {

class clsReference : public LookupRecord
{
public:
    bool Validate(const QString& code);

    const QString& ReferenceCode() const { return m_ReferenceCode; }
    void SetReferenceCode(const QString& value) { m_ReferenceCode = value; }
    const QString& AccountCode() const { return m_AccountCode; }
    void SetAccountCode(const QString& value) { m_AccountCode = value; }
    const QString& Description() const { return m_Description; }
    void SetDescription(const QString& value) { m_Description = value; }

protected:
    void Fill(const db::Recordset& row) override;

private:
    QString m_ReferenceCode;
    QString m_AccountCode;
    QString m_Description;
};

} // namespace lookups
