#include "LedgerCheck.h"

#include "SqlValues.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QSet>

namespace services {

namespace {

QString checkCall(const QString& document, int list)
{
    return "Billing..spCash_LedgerCheck " + sql::Text(document) + ", " + QString::number(list);
}

QStringList distinctDocuments(const QStringList& documents)
{
    QStringList once;
    QSet<QString> seen;
    for (const QString& document : documents) {
        const QString key = document.trimmed().toUpper();
        if (key.isEmpty() || seen.contains(key)) continue;
        seen.insert(key);
        once << document.trimmed();
    }
    return once;
}

} // namespace

QString LedgerCheckSQL(const QString& document)
{
    return checkCall(document, 0);
}

void CheckLedger(db::Connection& connection, const QStringList& documents)
{
    for (const QString& document : distinctDocuments(documents)) db::ExecuteChecked(connection, LedgerCheckSQL(document));
}

std::vector<LedgerBreach> LedgerBreaches(db::Connection& connection, const QStringList& documents, bool enforcedOnly)
{
    std::vector<LedgerBreach> breaches;
    for (const QString& document : distinctDocuments(documents)) {
        db::Recordset rs = connection.OpenRecordset(checkCall(document, enforcedOnly ? 2 : 1));
        for (; !rs.Eof(); rs.MoveNext())
            breaches.push_back({document, rs.Fields("Rule").Value().toString(),
                                rs.Fields("Enforced").Value().toInt() == 1, rs.Fields("Breach").Value().toString()});
    }
    return breaches;
}

} // namespace services
