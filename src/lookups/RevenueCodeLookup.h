#pragma once
// The look-ups of a revenue code through a search procedure of the billing
// database (other charges, discount codes): the same columns, each with its
// own procedure and list title.

#include "lookups/LookupRecord.h"

namespace lookups {

class RevenueCodeLookup : public LookupRecord
{
public:
    bool Validate(const QString& code);

    const QString& RevenueID() const { return m_RevenueID; }
    const QString& Revenue() const { return m_Revenue; }
    const QString& WithItems() const { return m_WithItems; }
    const QString& AccountCode() const { return m_AccountCode; }
    const QString& GroupCode() const { return m_GroupCode; }

protected:
    RevenueCodeLookup(QString procedure, QString caption);
    void Fill(const db::Recordset& row) override;

private:
    QString m_procedure;
    QString m_caption;
    QString m_RevenueID;
    QString m_Revenue;
    QString m_WithItems;
    QString m_AccountCode;
    QString m_GroupCode;
};

} // namespace lookups
