/*
 * Supplies the list, exact and count statements for a card batch, lets ValidateWith run them with
 * the batch list window, and keeps the batch and its report date.
 */
#include "lookups/clsCardBatch.h"

#include "lookups/frmSearchBatch.h"
#include "services/SqlValues.h"

namespace lookups {

QString clsCardBatch::BuildSearchQuery(int mode, const QString& text)
{
    switch (mode) {
    case ListMode:
        // The typed text plays no part here or in the count, so both cover the whole table. The
        // aliases suit the batch list's columns; Fill needs the stored names, which the exact
        // statement returns.
        return QStringLiteral("select ReportDate [Description], Batch [Code] from BILLING..tbCashCardBatch "
                              "order by ReportDate desc");
    case ExactMode:
        return "select * from BILLING..tbCashCardBatch where Batch = " + services::sql::Text(text);
    case CountMode:
        return QStringLiteral("select Count(*) [RecCount] from BILLING..tbCashCardBatch");
    default:
        return {};
    }
}

bool clsCardBatch::Validate(QString& code)
{
    LookupPlan plan{&clsCardBatch::BuildSearchQuery, &frmSearchBatch::Instance(),
                    QStringLiteral("Credit Card Report Batch")};
    plan.returnChoice = true;
    return ValidateWith(plan, code);
}

void clsCardBatch::Fill(const db::Recordset& row)
{
    m_Batch = row.Fields("Batch").Text();
    // A null date becomes an invalid QDateTime.
    m_ReportDate = row.Fields("ReportDate").DateTime().value_or(QDateTime());
}

} // namespace lookups
