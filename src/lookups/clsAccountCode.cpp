/*
 * Looks up a payment code by having ValidateWith run one search procedure in the mode it needs,
 * and keeps the row found.
 */
#include "lookups/clsAccountCode.h"

#include "lookups/frmSearch.h"

namespace lookups {

bool clsAccountCode::Validate(const QString& code)
{
    QString typed = code;
    return ValidateWith({[](int mode, const QString& text) {
                             return ModeCall(QStringLiteral("billing..spCash_SearchAccountCodes"), mode, text);
                         },
                         &frmSearch::Instance(), QStringLiteral("Account Codes")},
                        typed);
}

void clsAccountCode::Fill(const db::Recordset& row)
{
    // Code is the PaymentID; the row's AccountCode column is a different value with its own
    // member, so the two must not be swapped.
    m_Code = row.Fields("PaymentID").Text();
    m_AccountName = row.Fields("PaymentDesc").Text();
    m_AccountCode = row.Fields("AccountCode").Text();
    m_RevenueID = row.Fields("RevenueID").Text();
    m_WithSubCode = row.Fields("WithSubCode").Boolean();
}

} // namespace lookups
