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
#include "StoredCopies.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"
#include "services/ServerTables.h"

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    services::registerServerTables();
    const long stored = argc > 1 ? std::max(200L, atol(argv[1])) : 20000;
    QTemporaryDir dir;
    db::embedded::createServer(dir.path());
    auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
    c->SetDefaultDatabase("BILLING");
    for (const QString& row : bench::terminalRows(kCashier)) c->Execute(row);

    const double early = saveReceipts(c, 1, 100);
    const int copies = int(stored / 100) - 1;
    bench::storeCopies(c, 1, copies, {"BG%"}, QString("k * 42 / %1").arg(copies));
    const double late = saveReceipts(c, stored + 1, stored + kMeasured);
    const long receipts = c->OpenRecordset("select count(*) as n from billing..tbCashORMaster").Fields("n").Value().toLongLong();

    std::printf("save of a %d-line receipt as the tables grow (median of %d saves)\n", kLines, kMeasured);
    std::printf("  at receipt 100:            %8.3f ms\n", early);
    std::printf("  after %ld receipts stored: %8.3f ms\n", receipts - kMeasured, late);
    std::printf("  ratio:                     %8.2f\n", late / early);
    return 0;
}
