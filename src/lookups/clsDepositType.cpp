/*
 * Builds the four statements for deposit types: the list and the count share one description
 * filter, so they cover the same rows, while the other two match the code.
 */
#include "lookups/clsDepositType.h"

#include "services/SqlValues.h"

namespace lookups {

clsDepositType::clsDepositType()
    : CodeDescriptionLookup(QStringLiteral("DEPOSIT TYPE"), QStringLiteral("Code"), QStringLiteral("Description"))
{
}

QString clsDepositType::BuildSearchQuery(int mode, const QString& text) const
{
    // The wildcard is added before quoting so that it falls inside the literal: "CA" matches
    // descriptions starting with CA, and empty text matches every description that is not null.
    const QString like = services::sql::Text(text + '%');
    const QString exact = services::sql::Text(text);
    switch (mode) {
    case ListMode:
        return "select isnull(Description,'') as Description, isnull(Code,'') as Code  from Build_File..tbCoDepositType "
               "where Description like " + like + " order by Description";
    case ExactMode:
        return "select * from Build_File..tbCoDepositType where Code = " + exact;
    case CountMode:
        return "select Count(*) as RecCount from Build_File..tbCoDepositType where Description like " + like;
    case SearchMode:
        // The second condition keeps an empty search text from matching a type whose code is
        // blank.
        return "select isnull(Description,'') as Description, isnull(Code,'') as Code from Build_File..tbCoDepositType "
               "where Code = " + exact + " and isnull(Code,'') <> ''";
    default:
        return {};
    }
}

} // namespace lookups
