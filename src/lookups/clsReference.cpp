/*
 * Finds one payment type by exact PaymentID: Validate builds the query for the inherited search,
 * and Fill copies three columns of a row.
 */
#include "lookups/clsReference.h"

#include "services/SqlValues.h"

namespace lookups {

bool clsReference::Validate(const QString& code)
{
    return FindWith("SELECT * FROM BUILD_FILE..tbCoPaymentType WHERE PaymentID = " + services::sql::Text(code));
}

void clsReference::Fill(const db::Recordset& row)
{
    m_ReferenceCode = row.Fields("PaymentID").Text();
    m_AccountCode = row.Fields("AccountCode").Text();
    m_Description = row.Fields("PaymentDesc").Text();
}

} // namespace lookups
