/*
 * Looks an entry up in two passes over the same select: the exact code first, then a list by the
 * beginning of code or name. The hit comes back as a recordset standing on the chosen row, so the
 * caller reads its fields directly.
 */
#include "LookupSearch.h"

#include "frmPickList.h"

#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

namespace suite::detail {

std::optional<db::Recordset> FindEntry(const db::ConnectionPtr& connection, const LookupSource& source,
                                       const QString& criteria, bool allowPickList)
{
    if (!connection)
        throw db::DbException(db::ErrorNumber::ObjectClosed, "Look-up", "The look-up has no connection.");
    const QString typed = criteria.trimmed();
    if (!typed.isEmpty()) {
        // The select must already contain a where clause, since both passes append their
        // conditions with "and".
        db::Recordset exact = connection->OpenRecordset(source.select + " and " + source.codeColumn + " = "
                                                        + text::SqlQuoted(typed));
        if (exact.RecordCount() > 0) return exact;
    }
    if (!allowPickList) return std::nullopt;

    // Empty input leaves just "%", which matches every code or name that is not Null.
    const QString begins = text::SqlQuoted(typed + "%");
    db::Recordset list = connection->OpenRecordset(source.select + " and (" + source.codeColumn + " like " + begins
                                                   + " or " + source.nameColumn + " like " + begins
                                                   + ") order by Name, ResultCode");
    if (list.RecordCount() == 0) return std::nullopt;

    std::vector<QStringList> rows;
    for (list.MoveFirst(); !list.Eof(); list.MoveNext())
        rows.push_back({list.Fields("ResultCode").Text(), list.Fields("Name").Text()});
    frmPickList pick(source.caption, {"Code", "Name"}, rows);
    const int chosen = pick.choose();
    if (chosen < 0) return std::nullopt;
    // The index from the pick list counts rows in recordset order: 2 means the first row, then two
    // moves.
    list.MoveFirst();
    for (int i = 0; i < chosen; ++i) list.MoveNext();
    return list;
}

QString DateText(const db::Field& field)
{
    const auto value = field.DateTime();
    return value ? text::Format(*value, "MM/dd/yyyy") : QString();
}

} // namespace suite::detail
