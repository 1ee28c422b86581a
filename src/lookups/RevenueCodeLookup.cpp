/*
 * Looks up a revenue code by handing ValidateWith a statement builder around one search procedure,
 * and copies the row found into text members; the procedure and the list title come from the
 * derived class's constructor.
 */
#include "lookups/RevenueCodeLookup.h"

#include "lookups/frmSearch.h"

namespace lookups {

RevenueCodeLookup::RevenueCodeLookup(QString procedure, QString caption)
    : m_procedure(std::move(procedure)), m_caption(std::move(caption))
{
}

bool RevenueCodeLookup::Validate(const QString& code)
{
    // ValidateWith gets a working copy, so the caller's text stays as typed and the outcome is
    // read from the members.
    QString typed = code;
    return ValidateWith({[this](int mode, const QString& text) { return ModeCall(m_procedure, mode, text); },
                         &frmSearch::Instance(), m_caption},
                        typed);
}

void RevenueCodeLookup::Fill(const db::Recordset& row)
{
    m_RevenueID = row.Fields("RevenueID").Text();
    m_Revenue = row.Fields("Revenue").Text();
    m_WithItems = row.Fields("WithItems").Text();
    m_AccountCode = row.Fields("AccountCode").Text();
    m_GroupCode = row.Fields("GroupCode").Text();
}

} // namespace lookups
