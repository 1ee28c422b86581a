// A busy day at the cashiers' windows: ten cashier processes, each with its
// own terminal and receipt series, save 300 receipts each back to back on one
// data folder (see ReceiptStatements.h).  A save that fails is what the
// cashier would see: it is counted with its message, and the cashier saves
// the same receipt again, as the screen asks; one that fails after the
// commit (the print buffer) is stored but shown as not printed.  Prints the save times (p50,
// p95, max), the receipts stored, receipts or paid items stored twice, and
// every failure a cashier saw.
//
//   bench_busy_day [processes] [receipts each]
#include "ReceiptStatements.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/Error.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kLines = 10;
constexpr int kTries = 3;

QString cashierOf(int k) { return QString("C%1").arg(k + 1, 2, 10, QChar('0')); }
QString receiptNumber(int k, int n) { return QString("BD%1%2I").arg(k + 1, 2, 10, QChar('0')).arg(n, 6, 10, QChar('0')); }

// One cashier: prints "save <ms>" for each attempt and "failed <message>"
// for each one the cashier was shown.
int worker(const QString& folder, int k, int receipts)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->SetDefaultDatabase("BILLING");
    const QString cashier = cashierOf(k);
    for (int n = 1; n <= receipts; ++n) {
        const QString receipt = receiptNumber(k, n);
        std::vector<QString> ids;
        for (int attempt = 0; attempt < kTries && ids.empty(); ++attempt) {
            try {
                ids = bench::assess(c, receipt, cashier, kLines);
            } catch (const db::DbException& e) {
                std::printf("department %s\n", qPrintable(e.Description()));
            }
        }
        for (int attempt = 0; attempt < kTries; ++attempt) {
            QElapsedTimer t;
            t.start();
            try {
                bench::save(c, receipt, cashier, ids, n);
                std::printf("save %.3f\n", double(t.nsecsElapsed()) / 1e6);
                break;
            } catch (const bench::NotPrinted& e) {
                std::printf("save %.3f\nfailed saved but not printed: %s\n", double(t.nsecsElapsed()) / 1e6,
                            qPrintable(e.message));
                break;
            } catch (const db::DbException& e) {
                std::printf("save %.3f\nfailed %s\n", double(t.nsecsElapsed()) / 1e6, qPrintable(e.Description()));
            }
        }
    }
    std::fflush(stdout);
    return 0;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

long number(const db::ConnectionPtr& c, const QString& sql)
{
    return c->OpenRecordset(sql).Fields(0).Value().toLongLong();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "--cashier") return worker(args[2], args[3].toInt(), args[4].toInt());

    const int processes = args.size() > 1 ? std::max(1, args[1].toInt()) : 10;
    const int receipts = args.size() > 2 ? std::max(1, args[2].toInt()) : 300;
    QTemporaryDir dir;
    db::embedded::createServer(dir.path());
    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        for (int k = 0; k < processes; ++k)
            for (const QString& row : bench::terminalRows(cashierOf(k))) c->Execute(row);
    }

    QElapsedTimer day;
    day.start();
    std::vector<std::unique_ptr<QProcess>> cashiers;
    for (int k = 0; k < processes; ++k) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(app.applicationFilePath(),
                 {"--cashier", dir.path(), QString::number(k), QString::number(receipts)});
        cashiers.push_back(std::move(p));
    }
    std::vector<double> times;
    QMap<QString, int> failures, departments;
    int crashed = 0;
    for (auto& p : cashiers) {
        p->waitForFinished(-1);
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) ++crashed;
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            if (line.startsWith("save ")) times.push_back(line.mid(5).toDouble());
            else if (line.startsWith("failed ")) failures[QString::fromUtf8(line.mid(7))] += 1;
            else if (line.startsWith("department ")) departments[QString::fromUtf8(line.mid(11))] += 1;
        }
    }
    const double seconds = double(day.nsecsElapsed()) / 1e9;

    auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
    const long stored = number(c, "select count(*) from billing..tbCashORMaster where RefNum like 'BD%'");
    const long twice = number(c, "select count(*) from (select RefNum from billing..tbCashORMaster "
                                 "group by RefNum having count(*) > 1) x")
                       + number(c, "select count(*) from (select AssessID from billing..tbCashTrans "
                                   "where RefNum like 'BD%' group by AssessID having count(*) > 1) x");
    int failed = 0;
    for (int n : failures) failed += n;

    std::printf("%d cashier processes saving %d receipts each on one data folder (%.1f s)\n", processes, receipts,
                seconds);
    std::printf("  save attempts:      %zu\n", times.size());
    std::printf("  p50 / p95 / max:    %.2f / %.2f / %.2f ms  (goal: p95 under 100 ms)\n", percentile(times, 0.5), percentile(times, 0.95),
                times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()));
    std::printf("  receipts stored:    %ld of %d\n", stored, processes * receipts);
    std::printf("  stored twice:       %ld\n", twice);
    std::printf("  failures shown:     %d%s\n", failed, crashed ? qPrintable(QString(" (%1 processes crashed)").arg(crashed)) : "");
    for (auto it = failures.constBegin(); it != failures.constEnd(); ++it)
        std::printf("    %4d x %s\n", it.value(), qPrintable(it.key()));
    // The assessments made before each save stand for the departments'
    // terminals; their failures are no cashier's, but show the waits too.
    for (auto it = departments.constBegin(); it != departments.constEnd(); ++it)
        std::printf("  assessment failed: %4d x %s\n", it.value(), qPrintable(it.key()));
    return 0;
}
