// What the books' check costs, rule by rule, on a data folder as it stands
// (one a benchmark kept with BENCH_KEEP, say): each rule's function timed
// alone on five documents of each kind the folder holds (receipts standing,
// given back in part, given back whole, card transactions, temporary
// receipts applied to a receipt), then the whole check as a posting asks it
// (the enforced rules) and with every rule.  Each call is made once before
// it is timed, as on a connection at work, which keeps the rules' bodies
// prepared.  Prints the median of `times`, in ms per document.
// With --plan, the query plan of the named rules' bodies (or procedures'),
// with the count of scratch tables each builds, instead.  With --each, one
// document's calls of one rule (or of the check as a posting sends it,
// "check"), made `times` times after a first call that prepares them, and
// nothing timed: the instructions a call costs, counted under
// callRepeatedly alone by callgrind
// (valgrind --tool=callgrind --toggle-collect='*callRepeatedly*').
//
//   bench_ledger_rules <data folder> [times] [rule ...]   (50, every rule)
//   bench_ledger_rules <data folder> --plan <function or procedure> ...
//   bench_ledger_rules <data folder> --each <document> <rule or check> [times]   (100)
#include "services/ServerTables.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedBackend.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"
#include "platform/db/embedded/SqliteFunctions.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QStringList kRules = {"ReceiptIsItsLines", "TendersNotNegative", "LinesNotNegative", "TendersCover",
                            "GivenBackWithinHeld", "WholeHandback", "SlipPaidOnce", "AccountOnce",
                            "DischargeNotice", "DepositApplied", "GoodsOnce", "FeeWithinShare",
                            "FeeVoucheredOnce", "HandbackShift"};

// Five documents of each kind, the latest first.
struct Kind
{
    const char* name;
    const char* sql;
};
const Kind kKinds[] = {
    {"standing", "select top 5 RefNum from billing..tbCashORMaster where isnull(Status, '') = '' "
                 "and isnull(AppliedOR, '') = '' order by RefNum desc"},
    {"given back", "select top 5 RefNum from billing..tbCashRefunds group by RefNum order by RefNum desc"},
    {"cancelled", "select top 5 RefNum from billing..tbCashORMaster where Status = 'C' order by RefNum desc"},
    {"card", "select top 5 RefNum from billing..tbCashCardMaster order by RefNum desc"},
    {"temporary", "select top 5 RefNum from billing..tbCashORMaster where isnull(AppliedOR, '') <> '' "
                  "order by RefNum desc"},
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QStringList documentsOf(const db::ConnectionPtr& c, const QString& sql)
{
    QStringList out;
    for (db::Recordset rs = c->OpenRecordset(sql); !rs.Eof(); rs.MoveNext()) out << rs.Fields("RefNum").Text();
    return out;
}

// The median time of `call` (%1 the document) per document.
double timeEach(const db::ConnectionPtr& c, const QStringList& documents, const QString& call, int times)
{
    std::vector<double> ms;
    for (int k = 0; k < times; ++k) {
        QElapsedTimer t;
        t.start();
        for (const QString& d : documents)
            for (db::Recordset rs = c->OpenRecordset(call.arg(d)); !rs.Eof(); rs.MoveNext()) {}
        ms.push_back(double(t.nsecsElapsed()) / 1e6 / double(documents.size()));
    }
    return median(ms);
}

// The query plan of each body, on the folder's files, and the scratch
// tables (OpenEphemeral) its program opens.
int plans(const QString& folder, const QStringList& names)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(db::embedded::catalogueFile(folder).toUtf8().constData(), &db) != SQLITE_OK) return 1;
    db::embedded::CallContext call;
    db::embedded::registerFunctions(db, &call);
    for (const QString& n : QStringList{db::embedded::printBufferFile()} + db::embedded::databaseNames())
        sqlite3_exec(db,
                     QString("ATTACH DATABASE '%1' AS \"%2\"").arg(db::embedded::databaseFile(folder, n), n)
                         .toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    for (const QString& name : names) {
        const db::embedded::Procedure* p = db::embedded::findProcedure("billing", name, {});
        if (!p) {
            std::printf("%s: not found\n", qPrintable(name));
            continue;
        }
        std::printf("== %s\n", qPrintable(name));
        sqlite3_stmt* st = nullptr;
        const QByteArray plan = "EXPLAIN QUERY PLAN " + p->utf8;
        if (sqlite3_prepare_v2(db, plan.constData(), -1, &st, nullptr) != SQLITE_OK) {
            std::printf("   %s\n", sqlite3_errmsg(db));
            sqlite3_finalize(st);
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            std::printf("%4d %4d %s\n", sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
                        reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        int operations = 0, scratch = 0;
        const QByteArray program = "EXPLAIN " + p->utf8;
        if (sqlite3_prepare_v2(db, program.constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                ++operations;
                if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "OpenEphemeral") == 0)
                    ++scratch;
            }
        sqlite3_finalize(st);
        std::printf("   %d operations, %d scratch tables\n", operations, scratch);
    }
    db::embedded::finalizeFunctionBodies(call);
    sqlite3_close(db);
    return 0;
}

// Kept out of line, so that callgrind can collect under it alone.
[[gnu::noinline]] void callRepeatedly(const db::ConnectionPtr& c, const QString& call, int times)
{
    for (int k = 0; k < times; ++k)
        for (db::Recordset rs = c->OpenRecordset(call); !rs.Eof(); rs.MoveNext()) {}
}

int each(const QString& folder, const QString& document, const QString& rule, int times)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->SetDefaultDatabase("BILLING");
    // The check as a posting sends it (refusing on a breach), or the rule alone.
    const QString call = rule == "check" ? "Billing..spCash_LedgerCheck '" + document + "', 0"
                                         : "select billing.dbo.fn_Ledger" + rule + "('" + document + "') as Breach";
    for (db::Recordset rs = c->OpenRecordset(call); !rs.Eof(); rs.MoveNext())
        if (rule != "check") std::printf("%s: %s\n", qPrintable(rule), qPrintable(rs.Fields("Breach").Text()));
    callRepeatedly(c, call, times);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    services::registerServerTables();
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "bench_ledger_rules <data folder> [times] [rule ...]\n"
                             "bench_ledger_rules <data folder> --plan <function or procedure> ...\n");
        return 1;
    }
    if (args.size() > 1 && args[1] == "--plan") return plans(args[0], args.mid(2));
    if (args.size() > 3 && args[1] == "--each")
        return each(args[0], args[2], args[3], args.size() > 4 ? std::max(1, args[4].toInt()) : 100);
    const int times = args.size() > 1 ? std::max(1, args[1].toInt()) : 50;
    const QStringList only = args.mid(2);
    auto c = db::Connection::Open(db::ConnectionString::embedded(args[0]));
    c->SetDefaultDatabase("BILLING");
    std::vector<QStringList> documents;
    std::printf("%-22s", "ms per document");
    for (const Kind& k : kKinds) {
        documents.push_back(documentsOf(c, k.sql));
        std::printf(" %11s", k.name);
    }
    std::printf("\n");
    auto row = [&](const QString& name, const QString& call) {
        std::printf("%-22s", qPrintable(name));
        for (const QStringList& d : documents) {
            if (d.isEmpty()) {
                std::printf(" %11s", "-");
                continue;
            }
            timeEach(c, d, call, 1);
            std::printf(" %11.3f", timeEach(c, d, call, times));
        }
        std::printf("\n");
        std::fflush(stdout);
    };
    for (const QString& rule : kRules)
        if (only.isEmpty() || only.contains(rule)) row(rule, "select billing.dbo.fn_Ledger" + rule + "('%1') as Breach");
    // Listing, not refusing: a folder may hold a document against a rule.
    if (only.isEmpty()) {
        row("the check (enforced)", "Billing..spCash_LedgerCheck '%1', 2");
        row("the check (every rule)", "Billing..spCash_LedgerCheck '%1', 1");
    }
    // As a posting asks it on a connection of its own opened new, where
    // nothing is prepared yet (the rules' bodies are prepared at their first
    // call); a connection the program kept from an earlier posting has them
    // prepared, as the rows above.
    std::printf("\nthe first call on a connection just opened\n");
    auto firstRow = [&](const QString& name, const QString& call) {
        std::printf("%-22s", qPrintable(name));
        for (const QStringList& d : documents) {
            if (d.isEmpty()) {
                std::printf(" %11s", "-");
                continue;
            }
            std::vector<double> ms;
            for (int k = 0; k < std::max(1, times / 10); ++k)
                for (const QString& document : d) {
                    auto own = db::Connection::Open(db::ConnectionString::embedded(args[0]) + ";Pooling=False");
                    QElapsedTimer t;
                    t.start();
                    for (db::Recordset rs = own->OpenRecordset(call.arg(document)); !rs.Eof(); rs.MoveNext()) {}
                    ms.push_back(double(t.nsecsElapsed()) / 1e6);
                }
            std::printf(" %11.3f", median(ms));
        }
        std::printf("\n");
        std::fflush(stdout);
    };
    for (const QString& rule : kRules)
        if (only.isEmpty() || only.contains(rule))
            firstRow(rule, "select billing.dbo.fn_Ledger" + rule + "('%1') as Breach");
    if (only.isEmpty()) {
        firstRow("the check (enforced)", "Billing..spCash_LedgerCheck '%1', 2");
        firstRow("the check (every rule)", "Billing..spCash_LedgerCheck '%1', 1");
    }
    return 0;
}
