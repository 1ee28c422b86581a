#pragma once
// A payment (account) code of the build file, as the payment screens' payment
// code field and its browse button look it up.

#include "lookups/LookupRecord.h"

namespace lookups {

class clsAccountCode : public LookupRecord
{
public:
    bool Validate(const QString& code);

    const QString& Code() const { return m_Code; }
    const QString& AccountName() const { return m_AccountName; }
    const QString& AccountCode() const { return m_AccountCode; }
    const QString& RevenueID() const { return m_RevenueID; }
    bool WithSubCode() const { return m_WithSubCode; }
    void SetWithSubCode(bool value) { m_WithSubCode = value; }

protected:
    void Fill(const db::Recordset& row) override;

private:
    QString m_Code;
    QString m_AccountName;
    QString m_AccountCode;
    QString m_RevenueID;
    bool m_WithSubCode = false;
};

} // namespace lookups
