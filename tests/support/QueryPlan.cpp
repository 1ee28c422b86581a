#include "QueryPlan.h"

#include "TestServer.h"

#include "platform/db/embedded/ApplicationName.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"
#include "platform/db/embedded/SqliteFunctions.h"
#include "platform/db/embedded/TSqlTranslator.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

namespace testsupport {
namespace {

QString withoutComments(const QString& sql)
{
    static const QRegularExpression comment(R"(--[^\n]*)");
    return QString(sql).remove(comment).simplified();
}

// The plan of every statement of an SQLite text; `origin` names it in reports.
void explainScript(sqlite3* db, const QString& sqlite, const QString& origin, QStringList& out, QStringList* steps)
{
    // The plan names a table by its alias when the statement gives one.
    static const QRegularExpression scan(R"(^SCAN (?:\w+\.)?(\w+))");
    static const QRegularExpression aliased(
        R"(\b(?:from|join|update|into)\s+(?:[\w\[\]"]+\s*\.\s*)*([\w\[\]"]+)\s+(?:as\s+)?(\w+))",
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords = {"where", "join", "left", "right", "inner", "outer", "cross", "on", "group",
                                         "order", "set", "values", "select", "union", "limit", "having", "natural",
                                         "using", "default"};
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
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const QString detail = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            if (qEnvironmentVariableIsSet("QUERYPLAN_DEBUG")) qInfo("%s: %s", qPrintable(origin), qPrintable(detail));
            if (steps) *steps << origin + " -> " + detail;
            const auto m = scan.match(detail);
            const QString table = tableOf.value(m.captured(1).toLower(), m.captured(1));
            if (m.hasMatch() && growingTables().contains(table, Qt::CaseInsensitive))
                out << origin + " -> " + detail + "  [" + withoutComments(one).left(160) + "]";
        }
        sqlite3_finalize(plan);
    }
}

} // namespace

const QStringList& growingTables()
{
    static const QStringList tables = {
        // receipts and their lines
        "tbCashORMaster", "tbCashChargeSlips", "tbCashTrans", "tbCashOPDTrans", "tbCashCommunication",
        "tbCashCardMaster", "tbCashDepartmentMaster", "tbCashDumpOR", "tbCashReceiptPrint", "tbCashCreditMemo",
        "tbCashPrincipalOR", "tbCashRefunds",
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
    for (const QString& name : QStringList{db::embedded::printBufferFile()} + db::embedded::databaseNames()) {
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
