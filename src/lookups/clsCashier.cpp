/*
 * Builds the statements that list, count and find employees in the password table, for the base
 * class to run.
 */
#include "lookups/clsCashier.h"

#include "services/SqlValues.h"

namespace lookups {

clsCashier::clsCashier()
    : CodeDescriptionLookup(QStringLiteral("EMPLOYEES"), QStringLiteral("EmployeeID"), QStringLiteral("UserName"))
{
}

QString clsCashier::BuildSearchQuery(int mode, const QString& text) const
{
    const QString select = PersonSelect(QStringLiteral("UserName"), QStringLiteral("isnull(EmployeeID,'') as EmployeeID"));
    const QString table = QStringLiteral("Password..tbPasswordMain");
    switch (mode) {
    case ListMode: return ListByLastName(select, table, text, QStringLiteral("LastName"));
    // Both modes match on EmployeeID. The isnull in the select only blanks a null ID in the
    // result; the condition compares the stored column, so a null ID matches no text.
    case ExactMode:
    case SearchMode: return select + " from " + table + " where EmployeeID = " + services::sql::Text(text);
    case CountMode: return CountByLastName(table, text);
    default:
        return {};
    }
}

} // namespace lookups
