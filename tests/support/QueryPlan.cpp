#include "QueryPlan.h"

#include "TestServer.h"

#include "platform/db/embedded/ApplicationName.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"
#include "platform/db/embedded/SqliteFunctions.h"
#include "platform/db/embedded/TSqlTranslator.h"

#include <QDir>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QRegularExpression>
#include <sqlite3.h>

namespace testsupport {
namespace {

QString withoutComments(const QString& sql)
{
    static const QRegularExpression comment(R"(--[^\n]*)");
    return QString(sql).remove(comment).simplified();
}

// The tables a statement's program reads from end to end, by their own
// names: a loop that starts at a table's (or one of its indexes') first or
// last row.  The plan's steps name a table by its alias, and the aliases of
// a view's body (or of a subquery) are nowhere in the statement's text, so a
// scan inside a view is found here, in the program SQLite runs.
QSet<QString> tablesScanned(sqlite3* db, const QString& statement)
{
    QHash<int, QString> databaseOf;
    QHash<QPair<int, int>, QString> tableOfRoot;  // (database, root page) -> table
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &list, nullptr) == SQLITE_OK)
        while (sqlite3_step(list) == SQLITE_ROW)
            databaseOf.insert(sqlite3_column_int(list, 0),
                              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 1))));
    sqlite3_finalize(list);
    for (auto it = databaseOf.cbegin(); it != databaseOf.cend(); ++it) {
        sqlite3_stmt* schema = nullptr;
        const QByteArray sql =
            QString("SELECT rootpage, tbl_name FROM \"%1\".sqlite_schema WHERE rootpage > 0").arg(it.value()).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &schema, nullptr) == SQLITE_OK)
            while (sqlite3_step(schema) == SQLITE_ROW)
                tableOfRoot.insert({it.key(), sqlite3_column_int(schema, 0)},
                                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 1))));
        sqlite3_finalize(schema);
    }

    QSet<QString> scanned;
    sqlite3_stmt* program = nullptr;
    const QByteArray explain = ("EXPLAIN " + statement).toUtf8();
    if (sqlite3_prepare_v2(db, explain.constData(), -1, &program, nullptr) != SQLITE_OK) {
        sqlite3_finalize(program);
        return scanned;
    }
    QHash<int, QString> tableOfCursor;
    // EXPLAIN's columns: addr, opcode, p1, p2, p3, p4, p5, comment.
    while (sqlite3_step(program) == SQLITE_ROW) {
        const QByteArray opcode(reinterpret_cast<const char*>(sqlite3_column_text(program, 1)));
        const int p1 = sqlite3_column_int(program, 2);
        if (opcode == "OpenRead" || opcode == "OpenWrite") {
            const auto table = tableOfRoot.constFind({sqlite3_column_int(program, 4), sqlite3_column_int(program, 3)});
            if (table != tableOfRoot.cend()) tableOfCursor.insert(p1, *table);
        } else if (opcode == "Rewind" || opcode == "Last") {
            if (tableOfCursor.contains(p1)) scanned.insert(tableOfCursor.value(p1));
        }
    }
    sqlite3_finalize(program);
    return scanned;
}

// The table each index of every attached database belongs to, by the
// index's name: a plan's seek names the index, and the table only by an
// alias, which inside a view's body is nowhere in the statement's text.
QHash<QString, QString> tableOfIndex(sqlite3* db)
{
    QHash<QString, QString> tables;
    QStringList databases;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &list, nullptr) == SQLITE_OK)
        while (sqlite3_step(list) == SQLITE_ROW)
            databases << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 1)));
    sqlite3_finalize(list);
    for (const QString& database : databases) {
        sqlite3_stmt* schema = nullptr;
        const QByteArray sql =
            QString("SELECT name, tbl_name FROM \"%1\".sqlite_schema WHERE type = 'index'").arg(database).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &schema, nullptr) == SQLITE_OK)
            while (sqlite3_step(schema) == SQLITE_ROW)
                tables.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0))).toLower(),
                              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 1))));
        sqlite3_finalize(schema);
    }
    return tables;
}

// What a seek's keys narrow the rows to.
enum class Sought {
    Rows,   // a receipt, a date's range, a number: rows that do not grow with history
    Item,   // one item (or its revenue) alone: every row of it the hospital ever stored
    Kind,   // one kind of row (a fee line, a status), with or without an item: as many
};
Sought soughtBy(const QString& keys)
{
    static const QStringList itemColumns = {"ItemID", "RevenueID", "ItemCode", "DrugID"};
    static const QStringList kindColumns = {"TransCode", "TransactionType", "LineKind", "LineMark", "Status",
                                            "RecordStatus"};
    static const QRegularExpression key(R"((\w+)\s*(?:=|>|<|\bIN\b))");
    bool any = false, kind = false;
    for (auto it = key.globalMatch(keys); it.hasNext();) {
        const QString column = it.next().captured(1);
        if (kindColumns.contains(column, Qt::CaseInsensitive))
            kind = true;
        else if (!itemColumns.contains(column, Qt::CaseInsensitive))
            return Sought::Rows;
        any = true;
    }
    return !any ? Sought::Rows : kind ? Sought::Kind : Sought::Item;
}

// A statement that asks for one receipt's rows (its number compared with a
// value): any table it reads should be sought by that receipt.
bool namesOneReceipt(const QString& statement)
{
    static const QRegularExpression receipt(R"(\b(?:RefNum|ReceiptNum|ORNumber)\s*=\s*(?:\?\d*|'))",
                                            QRegularExpression::CaseInsensitiveOption);
    return receipt.match(statement).hasMatch();
}

// The scalar functions a statement calls, as the server runs them: each
// `tsql_udf('<database>', '<name>', ...)` runs the function's own body.
QStringList functionsCalled(const QString& statement)
{
    static const QRegularExpression call(R"(\btsql_udf\s*\(\s*'(\w+)'\s*,\s*'(\w+)')",
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList called;
    for (auto it = call.globalMatch(statement); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1) + ".." + m.captured(2);
        if (!called.contains(name, Qt::CaseInsensitive)) called << name;
    }
    return called;
}

// The plan of every statement of an SQLite text; `origin` names it in reports.
// A statement that calls a function is followed into the function's body
// (`calledFrom` holds the functions already being followed, so that one
// calling itself ends).
void explainScript(sqlite3* db, const QString& sqlite, const QString& origin, QStringList& out, QStringList* steps,
                   const QStringList& calledFrom = {})
{
    static const QRegularExpression seek(
        R"(^SEARCH (?:\w+\.)?(\w+) USING (?:COVERING )?(?:INDEX (\w+)|(?:INTEGER )?PRIMARY KEY) \((.*)\)$)");
    // The plan names a table by its alias when the statement gives one.
    static const QRegularExpression scan(R"(^SCAN (?:\w+\.)?(\w+))");
    static const QRegularExpression aliased(
        R"(\b(?:from|join|update|into)\s+(?:[\w\[\]"]+\s*\.\s*)*([\w\[\]"]+)\s+(?:as\s+)?(\w+))",
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords = {"where", "join", "left", "right", "inner", "outer", "cross", "on", "group",
                                         "order", "set", "values", "select", "union", "limit", "having", "natural",
                                         "using", "default"};
    const QHash<QString, QString> indexes = tableOfIndex(db);
    const QByteArray utf8 = sqlite.toUtf8();
    const char* rest = utf8.constData();
    while (rest && *rest) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, rest, -1, &statement, &tail) != SQLITE_OK) {
            out << origin + " -> cannot be prepared: " + QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(statement);
            return;
        }
        if (!statement) break;
        const QString one = QString::fromUtf8(sqlite3_sql(statement));
        sqlite3_finalize(statement);
        rest = tail;

        sqlite3_stmt* plan = nullptr;
        const QByteArray explain = ("EXPLAIN QUERY PLAN " + one).toUtf8();
        if (sqlite3_prepare_v2(db, explain.constData(), -1, &plan, nullptr) != SQLITE_OK) {
            out << origin + " -> cannot be explained: " + QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(plan);
            continue;
        }
        QHash<QString, QString> tableOf;
        for (auto it = aliased.globalMatch(one); it.hasNext();) {
            const auto a = it.next();
            if (!keywords.contains(a.captured(2), Qt::CaseInsensitive))
                tableOf.insert(a.captured(2).toLower(), a.captured(1).remove('[').remove(']').remove('"'));
        }
        QSet<QString> seen;  // the growing tables whose scan a step of the plan names
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const QString detail = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            if (qEnvironmentVariableIsSet("QUERYPLAN_DEBUG")) qInfo("%s: %s", qPrintable(origin), qPrintable(detail));
            if (steps) *steps << origin + " -> " + detail;
            const auto m = scan.match(detail);
            // A scan through an index names the index, which names its table
            // whatever alias a view's body gave it.
            static const QRegularExpression through(R"(USING (?:COVERING )?INDEX (\w+))");
            const auto index = through.match(detail);
            const QString table = index.hasMatch() && indexes.contains(index.captured(1).toLower())
                                      ? indexes.value(index.captured(1).toLower())
                                      : tableOf.value(m.captured(1).toLower(), m.captured(1));
            if (m.hasMatch() && growingTables().contains(table, Qt::CaseInsensitive)) {
                out << origin + " -> " + detail + "  [" + withoutComments(one).left(160) + "]";
                seen.insert(table.toLower());
            }
            // A seek by an item alone reads the item's whole history; one by
            // a kind of row, where the statement asks for one receipt's rows,
            // reads every row of that kind instead of the receipt's.
            if (const auto s = seek.match(detail); s.hasMatch()) {
                const Sought by = soughtBy(s.captured(3));
                const QString sought = s.captured(2).isEmpty()
                                           ? tableOf.value(s.captured(1).toLower(), s.captured(1))
                                           : indexes.value(s.captured(2).toLower());
                const bool growing = growingTables().contains(sought, Qt::CaseInsensitive);
                if (growing && by == Sought::Item)
                    out << origin + " -> " + detail + " (every row of one item in " + sought + ")  [" +
                               withoutComments(one).left(160) + "]";
                if (growing && by == Sought::Kind && namesOneReceipt(one))
                    out << origin + " -> " + detail + " (every row of one kind in " + sought +
                               ", where one receipt's rows were asked)  [" + withoutComments(one).left(160) + "]";
            }
        }
        sqlite3_finalize(plan);
        for (const QString& function : functionsCalled(one)) {
            if (calledFrom.contains(function, Qt::CaseInsensitive)) continue;
            const auto* body = db::embedded::findProcedure(function.section("..", 0, 0), function.section("..", 1),
                                                           QString());
            if (!body) {
                out << origin + " -> " + function + ": no such function";
                continue;
            }
            explainScript(db, body->body, origin + " -> " + body->database + ".." + body->name, out, steps,
                          calledFrom + QStringList{function});
        }
        // A scan the steps name by an alias the statement does not give: one
        // inside a view's body or a subquery's.
        for (const QString& table : tablesScanned(db, one))
            if (growingTables().contains(table, Qt::CaseInsensitive) && !seen.contains(table.toLower()))
                out << origin + " -> SCAN " + table + " (inside a view or subquery)  [" +
                           withoutComments(one).left(160) + "]";
    }
}

} // namespace

const QStringList& growingTables()
{
    static const QStringList tables = {
        // receipts and their lines
        "tbCashORMaster", "tbCashChargeSlips", "tbCashTrans", "tbCashOPDTrans", "tbCashCommunication",
        "tbCashCardMaster", "tbCashDepartmentMaster", "tbCashDumpOR", "tbCashReceiptPrint", "tbCashCreditMemo",
        "tbCashPrincipalOR", "tbCashRefunds", "tbCashRefundItems", "tbCashCreditAdvice", "tbCashCardBatchDetail",
        // assessments, charge slips, accounts
        "tbCashAssessment", "tbCashChargeSlipMaster", "tbCashChargeSlipDetail", "tbBillDailyBill",
        "tbBillOpDailyOut", "tbBillDiscountDetails", "tbBillProfCharges", "tbBillRefundVoucher",
        "tbCashHospitalBill", "tbCashPharmaDiscount", "tbPharmaCardStockcard", "tbTovaCharges",
        // stock and notices
        "tbStockCard", "tbNurseDischargeNotice",
        // patients, their admissions and out-patient visits
        "tbMaster", "tbPatient", "tbOutPatient"};
    return tables;
}

namespace {

QStringList explain(const TestServer& server, const QStringList& statements, QStringList* steps)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    db::embedded::CallContext context;
    db::embedded::registerFunctions(db, &context);
    db::embedded::registerApplicationName(db, "QueryPlan");
    for (const QString& name : db::embedded::databaseNamesWithPrintBuffer()) {
        const QString file = QDir(server.folder()).filePath(name.toLower() + ".db");
        sqlite3_exec(db, QString("ATTACH DATABASE '%1' AS \"%2\"").arg(file, name).toUtf8().constData(), nullptr,
                     nullptr, nullptr);
    }
    static const QRegularExpression control(R"(^(BEGIN|COMMIT|ROLLBACK) TRANSACTION$)");
    QStringList out;
    for (const QString& tsql : statements) {
        if (control.match(tsql).hasMatch()) continue;
        const db::embedded::Translation t = db::embedded::translate(tsql);
        if (!t.procedure) {
            // The server prepares a statement by its shape when it can, its
            // values then bound, not written in.
            const auto shape = db::embedded::liftLiterals(tsql);
            const auto shaped = shape ? db::embedded::translateShape(*shape, tsql, nullptr) : std::nullopt;
            explainScript(db, shaped ? *shaped : t.sql, tsql.simplified().left(120), out, steps);
            continue;
        }
        const auto* body = db::embedded::findProcedure(t.procedure->database, t.procedure->name, "billing");
        if (!body) {
            out << tsql.simplified() + " -> no such procedure";
            continue;
        }
        explainScript(db, body->body, body->database + ".." + body->name, out, steps);
    }
    sqlite3_close(db);
    out.removeDuplicates();
    return out;
}

} // namespace

QStringList fullScans(const TestServer& server, const QStringList& statements)
{
    return explain(server, statements, nullptr);
}

QStringList planSteps(const TestServer& server, const QStringList& statements)
{
    QStringList steps;
    explain(server, statements, &steps);
    return steps;
}

} // namespace testsupport
