// Whether a receipt's save stays as fast as the hospital's tables grow: the
// save of a 10-line receipt (see ReceiptStatements.h) through the embedded
// server at receipt 100, and again once 20,000 receipts are stored (about
// six weeks of a busy hospital).  The stored receipts beyond the first
// hundred are copies of them, with receipt numbers of their own and dates
// spread over the weeks before, written straight into the files.  Prints the
// median save of 20 receipts at each point and their ratio.
//
//   bench_growth [stored receipts]
#include "ReceiptStatements.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 10;
constexpr int kMeasured = 20;
const QString kCashier = "C01";

QString receiptNumber(long n) { return QString("BG%1I").arg(n, 7, 10, QChar('0')); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Saves receipts from..to, answers the median time of the last kMeasured.
double saveReceipts(const db::ConnectionPtr& c, long from, long to)
{
    std::vector<double> times;
    for (long n = from; n <= to; ++n) {
        const auto ids = bench::assess(c, receiptNumber(n), kCashier, kLines);
        QElapsedTimer t;
        t.start();
        bench::save(c, receiptNumber(n), kCashier, ids, n);
        if (to - n < kMeasured) times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// Copies of the receipts stored so far (every row of every table that names
// one of them), `copies` times, each with its own receipt numbers and a date
// a little further back.
void storeCopies(const db::ConnectionPtr& c, int copies)
{
    const QStringList databases = {"billing", "INVENTORY", "station"};
    for (const QString& database : databases) {
        db::embedded::defineProcedure("billing", "spBench_Tables",
                                      QString("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite%'").arg(database));
        QStringList names;
        for (db::Recordset rs = c->OpenRecordset("billing..spBench_Tables"); !rs.Eof(); rs.MoveNext())
            names << rs.Fields("name").Text();
        for (const QString& table : names) {
            db::embedded::defineProcedure("billing", "spBench_Columns",
                                          QString("SELECT name, type, pk FROM pragma_table_info('%1', '%2')")
                                              .arg(table, database));
            QStringList columns, values, marks;
            for (db::Recordset rs = c->OpenRecordset("billing..spBench_Columns"); !rs.Eof(); rs.MoveNext()) {
                const QString name = rs.Fields("name").Text();
                const QString type = rs.Fields("type").Text().toLower();
                if (rs.Fields("pk").Text() != "0" && type.startsWith("int")) continue;  // numbered anew
                columns << "\"" + name + "\"";
                if (type.contains("char") || type.contains("text")) {
                    values << QString("CASE WHEN \"%1\" LIKE 'BG%' THEN \"%1\" || '-' || k ELSE \"%1\" END").arg(name);
                    marks << QString("\"%1\" LIKE 'BG%'").arg(name);
                } else if (type.startsWith("datetime")) {
                    values << QString("strftime('%Y-%m-%d %H:%M:%f', \"%1\", '-' || (k * 42 / %2) || ' days')")
                                  .arg(name)
                                  .arg(copies);
                } else {
                    values << "\"" + name + "\"";
                }
            }
            if (marks.isEmpty()) continue;
            db::embedded::defineProcedure(
                "billing", "spBench_Copy",
                QString("WITH RECURSIVE copies(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM copies WHERE k < %1) "
                        "INSERT INTO %2.\"%3\" (%4) SELECT %5 FROM %2.\"%3\", copies WHERE %6;")
                    .arg(copies)
                    .arg(database, table, columns.join(", "), values.join(", "), marks.join(" OR ")));
            c->BeginTrans();
            c->Execute("billing..spBench_Copy");
            c->CommitTrans();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long stored = argc > 1 ? std::max(200L, atol(argv[1])) : 20000;
    QTemporaryDir dir;
    db::embedded::createServer(dir.path());
    auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
    c->SetDefaultDatabase("BILLING");
    for (const QString& row : bench::terminalRows(kCashier)) c->Execute(row);

    const double early = saveReceipts(c, 1, 100);
    storeCopies(c, int(stored / 100) - 1);
    const double late = saveReceipts(c, stored + 1, stored + kMeasured);
    const long receipts = c->OpenRecordset("select count(*) as n from billing..tbCashORMaster").Fields("n").Value().toLongLong();

    std::printf("save of a %d-line receipt as the tables grow (median of %d saves)\n", kLines, kMeasured);
    std::printf("  at receipt 100:            %8.3f ms\n", early);
    std::printf("  after %ld receipts stored: %8.3f ms\n", receipts - kMeasured, late);
    std::printf("  ratio:                     %8.2f\n", late / early);
    return 0;
}
