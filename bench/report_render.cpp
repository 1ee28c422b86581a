// Time of rendering the shipped receipt report (Reports/OR.rpt) to pages over
// a large day of receipts in its print buffer (one cashier's rows among other
// cashiers' rows), through the embedded server, beside the raw SQLite query
// that reads the same rows from a file of the same shape.  The query the
// report sends through the embedded server is timed on its own as well, so
// the layout's share shows.  Prints the times and their ratios.
//
//   bench_report_render [receipts]
#include "RawRows.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/Report.h"
#include "platform/text/SqlText.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

const char* const kCashier = "C01";
const char* const kOthers[] = {"C02", "C03", "C04"};

struct DumpRow {
    QString userid;
    int entryCount;
    QString accountCode;
    QString particulars;
    double discount;
    double amount;
    QString refNum;
    QString amountInWords;
    QString cashMark, checkMark, cardMark;
    QString checkNumber, bankName;
    double netAmount, vatAmount, vatExempt, zeroRated;
};

// The cashier's receipts and, interleaved, half as many of other cashiers',
// so the report's filter has rows to pass over.
std::vector<DumpRow> generate(int receipts)
{
    std::vector<DumpRow> rows;
    rows.reserve(receipts + receipts / 2);
    int mine = 0;
    for (int i = 0; mine < receipts; ++i) {
        const bool isMine = i % 3 != 2;
        const QString user = isMine ? QString(kCashier) : QString(kOthers[(i / 3) % 3]);
        if (isMine) ++mine;
        const double amount = 150 + (i * 37) % 5000 + 0.25 * (i % 4);
        const bool check = i % 7 == 0;
        rows.push_back({user, 1 + i % 6, QString("1-01-%1").arg(100 + i % 50),
                        QString("LABORATORY: CBC, URINALYSIS, FECALYSIS AND CHEST X-RAY OF PATIENT %1").arg(i),
                        i % 5 == 0 ? 20.0 : 0.0, amount, QString("OR%1").arg(i, 7, 10, QChar('0')),
                        QString("ONE THOUSAND TWO HUNDRED THIRTY-FOUR PESOS AND %1/100 ONLY").arg(i % 100),
                        check ? "" : "X", check ? "X" : "", "", check ? QString("CHK%1").arg(i) : QString(),
                        check ? "PHILIPPINE NATIONAL BANK" : "", amount, amount * 0.12 / 1.12, 0, 0});
    }
    return rows;
}

void fillEmbedded(const QString& folder, const std::vector<DumpRow>& rows)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->BeginTrans();
    c->Execute("INSERT INTO patient_Data..tbHospitalInfo (Company, Address1) "
               "VALUES ('SAINT ALDERIC MEDICAL CENTER', '12 Harbor Road, Port Elling')");
    for (const DumpRow& r : rows) {
        c->Execute(QString("INSERT INTO billing..tbCashDumpOR (userid, EntryCount, AccountCode, Particulars, Discount, "
                           "Amount, RefNum, AmountInWords, CashMark, CheckMark, CardMark, CheckNumber, BankName, "
                           "NetAmount, VATAmount, VATExemptSales, ZeroRatedSales, TransDate) VALUES "
                           "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17, '12/12/2026')")
                       .arg(text::SqlQuoted(r.userid)).arg(r.entryCount).arg(text::SqlQuoted(r.accountCode))
                       .arg(text::SqlQuoted(r.particulars)).arg(r.discount, 0, 'f', 2).arg(r.amount, 0, 'f', 2)
                       .arg(text::SqlQuoted(r.refNum), text::SqlQuoted(r.amountInWords), text::SqlQuoted(r.cashMark),
                            text::SqlQuoted(r.checkMark), text::SqlQuoted(r.cardMark), text::SqlQuoted(r.checkNumber),
                            text::SqlQuoted(r.bankName))
                       .arg(r.netAmount, 0, 'f', 2).arg(r.vatAmount, 0, 'f', 2).arg(r.vatExempt, 0, 'f', 2)
                       .arg(r.zeroRated, 0, 'f', 2));
    }
    c->CommitTrans();
}

// The same table in a plain SQLite file; NOCASE stands in for the server's
// collation of text columns.
sqlite3* fillRaw(const QString& folder, const std::vector<DumpRow>& rows)
{
    sqlite3* db = nullptr;
    sqlite3_open(QDir(folder).filePath("billing_raw.db").toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE tbCashDumpOR (DumpID integer PRIMARY KEY AUTOINCREMENT, userid varchar(20) COLLATE NOCASE, "
                 "EntryCount int, AccountCode varchar(20) COLLATE NOCASE, Particulars varchar(2000) COLLATE NOCASE, "
                 "Discount money, Amount money, RefNum varchar(20) COLLATE NOCASE, AmountInWords varchar(500) COLLATE NOCASE, "
                 "CashMark varchar(1) COLLATE NOCASE, CheckMark varchar(1) COLLATE NOCASE, CardMark varchar(1) COLLATE NOCASE, "
                 "CheckNumber varchar(30) COLLATE NOCASE, BankName varchar(60) COLLATE NOCASE, NetAmount money, "
                 "VATAmount money, VATExemptSales money, ZeroRatedSales money, TransDate datetime);"
                 "CREATE INDEX ixCashDumpORUser ON tbCashDumpOR (userid);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbCashDumpOR (userid, EntryCount, AccountCode, Particulars, Discount, Amount, RefNum, "
                       "AmountInWords, CashMark, CheckMark, CardMark, CheckNumber, BankName, NetAmount, VATAmount, "
                       "VATExemptSales, ZeroRatedSales, TransDate) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)",
                       -1, &st, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const DumpRow& r : rows) {
        const QString texts[] = {r.userid, r.accountCode, r.particulars, r.refNum, r.amountInWords, r.cashMark,
                                 r.checkMark, r.cardMark, r.checkNumber, r.bankName};
        const int textSlots[] = {1, 3, 4, 7, 8, 9, 10, 11, 12, 13};
        for (int k = 0; k < 10; ++k)
            sqlite3_bind_text(st, textSlots[k], texts[k].toUtf8().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, r.entryCount);
        sqlite3_bind_double(st, 5, r.discount);
        sqlite3_bind_double(st, 6, r.amount);
        sqlite3_bind_double(st, 14, r.netAmount);
        sqlite3_bind_double(st, 15, r.vatAmount);
        sqlite3_bind_double(st, 16, r.vatExempt);
        sqlite3_bind_double(st, 17, r.zeroRated);
        sqlite3_bind_text(st, 18, "2026-12-12 00:00:00.000", -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(st);
    return db;
}

std::shared_ptr<report::Report> openReceiptReport(const db::ConnectionPtr& connection, const char* cashier)
{
    auto r = report::Application().OpenReport(QDir(CASHIER_REPORTS_DIR).filePath("OR.rpt"));
    r->SetReportTitle("SAINT ALDERIC MEDICAL CENTER");
    r->SetReportComments("12 Harbor Road, Port Elling");
    r->ParameterFields()[0].AddCurrentValue("OR0000001");
    r->ParameterFields()[1].AddCurrentValue("DELA CRUZ, JUAN");
    r->ParameterFields()[2].AddCurrentValue("MARIA SANTOS");
    r->ParameterFields()[3].AddCurrentValue(cashier);
    r->SetDataConnection(connection);
    return r;
}

// Opening the report file, giving it its values and laying it out in pages.
double render(const db::ConnectionPtr& connection, const char* cashier, int* pages)
{
    QElapsedTimer t;
    t.start();
    auto rendered = openReceiptReport(connection, cashier)->Render();
    *pages = rendered->PageCount();
    return double(t.nsecsElapsed()) / 1e6;
}

// The statement the report sends for its rows, read to the last field.
double embeddedQuery(const db::ConnectionPtr& connection, long* rows)
{
    QElapsedTimer t;
    t.start();
    db::Recordset rs = connection->OpenRecordset(
        QString("SELECT * FROM BILLING.dbo.tbCashDumpOR WHERE userid = %1 ORDER BY DumpID").arg(text::SqlQuoted(kCashier)));
    long n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int f = 0; f < rs.FieldCount(); ++f) rs.Fields(f).Text();
        ++n;
    }
    *rows = n;
    return double(t.nsecsElapsed()) / 1e6;
}

double rawQuery(sqlite3* db, long* rows)
{
    QElapsedTimer t;
    t.start();
    const long n = readAllRaw(db, "SELECT * FROM tbCashDumpOR WHERE userid = ?1 ORDER BY DumpID", kCashier);
    *rows = n;
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Laying text out needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int receipts = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    QTemporaryDir dir;
    db::embedded::createServer(dir.path());
    std::vector<DumpRow> rows = generate(receipts);
    // A few rows of a cashier of their own warm the report up.
    for (int i = 0; i < 3; ++i) {
        DumpRow warm = rows.front();
        warm.userid = "C09";
        rows.push_back(warm);
    }
    fillEmbedded(dir.path(), rows);
    sqlite3* raw = fillRaw(dir.path(), rows);

    auto connection = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
    int pages = 0;
    long embeddedRows = 0, rawRows = 0;
    render(connection, "C09", &pages);
    embeddedQuery(connection, &embeddedRows);
    rawQuery(raw, &rawRows);

    const double e = render(connection, kCashier, &pages);
    const double q = embeddedQuery(connection, &embeddedRows);
    const double r = rawQuery(raw, &rawRows);
    sqlite3_close(raw);
    if (embeddedRows != rawRows) std::fprintf(stderr, "row counts differ: %ld and %ld\n", embeddedRows, rawRows);

    std::printf("report rendering, OR.rpt over %ld receipt rows of one cashier (%zu rows in its table), %d pages\n",
                embeddedRows, rows.size(), pages);
    std::printf("  embedded server, render: %8.2f ms  (%.3f ms per row)\n", e, e / std::max(1L, embeddedRows));
    std::printf("  embedded server, query:  %8.2f ms  (%.3f ms per row)\n", q, q / std::max(1L, embeddedRows));
    std::printf("  raw SQLite query:        %8.2f ms  (%.3f ms per row)\n", r, r / std::max(1L, rawRows));
    std::printf("  ratio render / raw:      %8.2f\n", e / r);
    std::printf("  ratio query / raw:       %8.2f\n", q / r);
    return 0;
}
