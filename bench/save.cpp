// Time of a cashier's save through the program's own save engine and line
// posters (payment::ReceiptSave with the cash screen's posters): an
// out-patient's assessment of 10 or 40 items paid in cash, every third item
// a pharmacy item with its stock card, printed straight to a PDF file as the
// receipt printer.  The save's statements (up to its commit) and the print
// (after it) are timed apart.
//
// Beside it, raw SQLite writes the same rows in the same files: a data
// folder made alike, the same catalogue as main file, the rollback journal
// and full durability, one transaction begun IMMEDIATE; the rows are the
// very rows the engine's save stored (read back after each save, not timed),
// inserted and updated by statements prepared once.  Both sides run again
// without the disk flush (synchronous = OFF on every file).
//
// The save's first write empties the cashier's print buffer, which the
// previous receipt's print filled.  Raw does that write too: before each raw
// save (not timed) its folder's buffer is given the rows the engine's print
// left in the engine's buffer, and the raw save deletes them by the same
// user, in a transaction of its own before the receipt's one.  Its own, as
// the program's: the buffer is emptied before the receipt is begun and stays
// emptied whether the receipt is stored or not, and its file (kept as the
// program's server keeps it: journal kept, no flush) is no part of the
// receipt's commit across the files.  Raw sends it on its one connection;
// the program on its other one.
//
// Prints for each size the median and p95 of the save, the raw side, their
// ratio, and the print's median and p95, with the goals.
//
// With --without-ledger-check the books' check that the save asks before
// its commit (billing..spCash_LedgerCheck) answers at once, in this
// process only: beside a run with it, the check's share of the save.
//
//   bench_save [--without-ledger-check] [receipts per size and durability, at most 190]
#include "payment/entry/CellValues.h"
#include "payment/save/AssessedItem.h"
#include "payment/save/SaveTerminal.h"

#include "payment/entry/PaymentGrids.h"
#include "payment/entry/ReceiptEntry.h"
#include "payment/cash/CashGrids.h"
#include "payment/cash/CashReceiptNumbering.h"
#include "payment/save/ReceiptSave.h"
#include "payment/save/screen/ReceiptPrinting.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Interceptor.h"
#include "platform/db/embedded/EmbeddedBackend.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"
#include "platform/db/embedded/SqliteFunctions.h"
#include "platform/report/ReportPrinter.h"
#include "platform/text/SqlText.h"
#include "services/LogInContext.h"
#include "services/ServerTables.h"
#include "session/WorkingValues.h"
#include "suite/ScrambleText.h"
#include "suite/clsCurrentUser.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <vector>

namespace {

using namespace payment;

// The tables a save writes, whose new rows the raw side writes again.
const QStringList kWritten = {"billing.tbCashCommunication", "billing.tbCashTrans", "billing.tbCashOPDTrans",
                              "billing.tbCashDepartmentMaster", "billing.tbCashChargeSlips",
                              "billing.tbCashORMaster", "billing.tbBillOpDailyOut", "billing.tbBillDailyBill",
                              "INVENTORY.tbStockCard", "billing.tbPharmaCardStockcard",
                              "billing.tbCashCardMaster", "station.tbNurseDischargeNotice"};

QString folderFile(const QString& folder, const QString& database)
{
    return QDir(folder).filePath(database.toLower() + ".db");
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// Notes when the save's commit returned: what comes after is the print.
class CommitClock : public db::StatementInterceptor
{
public:
    QElapsedTimer clock;
    qint64 committedAt = -1;
    qint64 checkNs = 0;   // the books' check's own time in the save
    db::ExecResult intercept(const db::StatementInfo& s, const std::function<db::ExecResult()>& proceed) override
    {
        // The check is sent as its own text, which leads with its name: a
        // search through every statement's text would be the clock's cost
        // counted as the save's.
        const bool check = s.sql.startsWith(QLatin1String("Billing..spCash_LedgerCheck"), Qt::CaseInsensitive);
        const qint64 start = check ? clock.nsecsElapsed() : 0;
        db::ExecResult r = proceed();
        if (check) checkNs += clock.nsecsElapsed() - start;
        if (s.sql == "COMMIT TRANSACTION") committedAt = clock.nsecsElapsed();
        return r;
    }
    // The save's calls are sent with their values: their texts, written for
    // a hook that reads them, are no part of the save.
    bool readsCallTexts() const override { return false; }
};

// The assessment of `lines` items for one receipt, stored as the departments
// store it before the cashier loads it; answers the items' line numbers.
std::vector<qlonglong> assess(const db::ConnectionPtr& c, const QString& slip, int lines)
{
    c->BeginTrans();
    for (int i = 0; i < lines; ++i) {
        const bool pharmacy = i % 3 == 2;
        c->Execute(QString("INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, "
                           "RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID) "
                           "VALUES ('%1', '03/12/2026', 'ANA D`CRUZ', 'O260001', 'H000103', '%2', '%3', '%3 ITEM', 1, "
                           "%4, '', '1-01-200', '%2')")
                       .arg(slip, pharmacy ? "PH" : "LB",
                            pharmacy ? QString("PARA%1").arg(i) : QString("LB%1").arg(i, 3, 10, QChar('0')))
                       .arg(100 + 10 * i));
    }
    c->CommitTrans();
    std::vector<qlonglong> ids;
    for (auto rs = c->OpenRecordset("select LineID from billing..tbCashAssessment where RefNum = '" + slip
                                    + "' order by LineID");
         !rs.Eof(); rs.MoveNext())
        ids.push_back(rs.Fields("LineID").Value().toLongLong());
    return ids;
}

// The payment as the cash screen holds it when the assessment is loaded
// and paid in cash to the centavo.
struct Payment {
    ReceiptEntry entry;
    TextGrid slips{1}, items{1}, applied{0};
    Payment(const QString& receipt, const QString& slip, const std::vector<qlonglong>& ids)
    {
        cash::InitSlipGrid(slips);
        InitItemGrid(items, true);
        InitTRGrid(applied);
        long total = 0;
        for (size_t i = 0; i < ids.size(); ++i) {
            const bool pharmacy = i % 3 == 2;
            const long amount = 100 + 10 * long(i);
            total += amount;
            const int r = items.AddRow();
            const QString code = pharmacy ? QString("PARA%1").arg(i) : QString("LB%1").arg(int(i), 3, 10, QChar('0'));
            for (const auto& [column, text] :
                 savetest::AssessedItem(pharmacy ? "PH" : "LB", code, "1", QString::number(amount) + ".00", "",
                                        QString::number(ids[i]), pharmacy ? "PH" : "", slip))
                payment::SetItemCell(items, r, column, text);
        }
        const QString amount = QString::number(total) + ".00";
        slips.SetRows(2);
        for (const auto& [column, text] : std::vector<std::pair<int, QString>>{
                 {SlipCol::Mark, "*"}, {SlipCol::Reference, slip}, {SlipCol::Description, "LABORATORY " + slip},
                 {SlipCol::Net, amount}, {SlipCol::Amount, amount}, {SlipCol::AccountCode, "1-01-200"},
                 {SlipCol::IDNum, "O260001"}, {SlipCol::SourceID, "LB"}})
            payment::SetSlipCell(slips, 1, column, text);
        entry.payor = "ANA D'CRUZ";
        entry.receiptNumber = receipt;
        entry.paymentCode = "CA - OUTPATIENT";
        entry.idNum = "O260001";
        entry.accountNum = "H000103";
        entry.payorHospnum = "H000103";
        entry.totalAmount = entry.totalPayment = entry.cashAmount = entry.cashTendered = TypedAmount::Of(amount);
        entry.SlipDescription = "LABORATORY";
        entry.slips = &slips;
        entry.items = &items;
        entry.appliedReceipts = &applied;
    }
};

// A connection of the raw side: the data folder's catalogue as main file,
// the databases attached, the rollback journal.  Without the connection's
// own mutex, as the server opens its connections (each used by one thread):
// with it, every bind, step and reset takes a lock the program's save does
// not, and raw would count some 200 thousand instructions a 40-line save
// that are not the writes'.
sqlite3* openRaw(const QString& folder, bool flush)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(db::embedded::catalogueFile(folder).toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(db, 30000);
    // The server's collation of text columns, which the tables' indexes use.
    static db::embedded::CallContext unused;
    db::embedded::registerFunctions(db, &unused);
    for (const QString& name : db::embedded::databaseNamesWithPrintBuffer()) {
        const bool buffer = name == db::embedded::printBufferFile();
        sqlite3_exec(db, QString("ATTACH DATABASE '%1' AS \"%2\"").arg(folderFile(folder, name), name).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
        // The buffer's file as the server keeps it, with or without the
        // flush of the other files.
        sqlite3_exec(db, QString("PRAGMA \"%1\".journal_mode = %2").arg(name, buffer ? "PERSIST" : "DELETE").toUtf8().constData(),
                     nullptr, nullptr, nullptr);
        if (!flush || buffer)
            sqlite3_exec(db, QString("PRAGMA \"%1\".synchronous = OFF").arg(name).toUtf8().constData(), nullptr,
                         nullptr, nullptr);
    }
    return db;
}

// What one save stored, read back from the engine's folder: per table its
// new rows (every column), and the assessment items it marked paid.
struct Stored {
    std::map<QString, std::vector<std::vector<QByteArray>>> rows;
    std::map<QString, std::vector<QByteArray>> columns;
    std::vector<qlonglong> paid;
    // What the print left in the cashier's print buffer (its stored
    // columns), which the next save empties.
    std::vector<QByteArray> bufferColumns;
    std::vector<std::vector<QByteArray>> buffer;
    QString receipt;
    long counter = 0;
};

class Capture
{
public:
    explicit Capture(const QString& folder) : m_db(openRaw(folder, true)) { mark(); }
    ~Capture() { sqlite3_close(m_db); }

    // Remembers where each table ends now.
    void mark()
    {
        for (const QString& t : kWritten) m_last[t] = scalar("SELECT IFNULL(MAX(rowid), 0) FROM " + t);
    }
    Stored take(const QString& receipt, const std::vector<qlonglong>& paid, long counter)
    {
        Stored s;
        s.receipt = receipt;
        s.paid = paid;
        s.counter = counter;
        for (const QString& t : kWritten) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(m_db, QString("SELECT * FROM %1 WHERE rowid > %2 ORDER BY rowid").arg(t).arg(m_last[t]).toUtf8().constData(),
                               -1, &st, nullptr);
            const int n = sqlite3_column_count(st);
            for (int k = 0; k < n; ++k) s.columns[t].push_back(sqlite3_column_name(st, k));
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::vector<QByteArray> row;
                for (int k = 0; k < n; ++k)
                    row.push_back(sqlite3_column_type(st, k) == SQLITE_NULL
                                      ? QByteArray()
                                      : QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, k))));
                s.rows[t].push_back(std::move(row));
            }
            sqlite3_finalize(st);
            if (s.rows[t].empty()) s.rows.erase(t);
        }
        takeBuffer(s);
        mark();
        return s;
    }

private:
    // The buffer's stored columns (not the one computed from them).
    void takeBuffer(Stored& s)
    {
        const QString buffer = db::embedded::printBufferFile() + ".tbCashDumpOR";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, QString("PRAGMA \"%1\".table_info(tbCashDumpOR)").arg(db::embedded::printBufferFile()).toUtf8().constData(),
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            s.bufferColumns.push_back(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        sqlite3_finalize(st);
        QStringList names;
        for (const QByteArray& c : s.bufferColumns) names << "\"" + QString::fromUtf8(c) + "\"";
        sqlite3_prepare_v2(m_db, QString("SELECT %1 FROM %2 WHERE userid = 'C01' ORDER BY DumpID").arg(names.join(','), buffer).toUtf8().constData(),
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<QByteArray> row;
            for (int k = 0; k < int(s.bufferColumns.size()); ++k)
                row.push_back(sqlite3_column_type(st, k) == SQLITE_NULL
                                  ? QByteArray()
                                  : QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, k))));
            s.buffer.push_back(std::move(row));
        }
        sqlite3_finalize(st);
    }
    qlonglong scalar(const QString& sql)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr);
        const qlonglong v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
        sqlite3_finalize(st);
        return v;
    }
    sqlite3* m_db;
    std::map<QString, qlonglong> m_last;
};

// The raw side's save of what the engine stored: the same rows inserted,
// the same items marked paid, the terminal's counter moved, one transaction.
class RawSave
{
public:
    RawSave(const QString& folder, bool flush) : m_db(openRaw(folder, flush)) {}
    ~RawSave()
    {
        for (auto& [sql, st] : m_kept) sqlite3_finalize(st);
        sqlite3_close(m_db);
    }
    // Kept out of line, so that a profile counts the raw save on its own.
    [[gnu::noinline]] double save(const Stored& s)
    {
        QElapsedTimer t;
        t.start();
        // The cashier's print buffer emptied, a transaction of its own.
        sqlite3_stmt* empty = prepared("DELETE FROM print_buffer.tbCashDumpOR WHERE userid = ?1");
        sqlite3_bind_text(empty, 1, "C01", -1, SQLITE_STATIC);
        step(empty);
        if (s.buffer.empty() || sqlite3_changes(m_db) != int(s.buffer.size()))
            std::fprintf(stderr, "raw: %d of the print buffer's %zu rows emptied\n", sqlite3_changes(m_db), s.buffer.size());
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& [table, rows] : s.rows) {
            const auto& columns = s.columns.at(table);
            QStringList marks;
            for (size_t k = 0; k < columns.size(); ++k) marks << "?" + QString::number(k + 1);
            sqlite3_stmt* st = prepared(QString("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(',')));
            for (const auto& row : rows) {
                // Both folders started alike and took the same rows, so the
                // engine's row numbers are free on the raw side too.
                for (size_t k = 0; k < row.size(); ++k) {
                    if (row[k].isNull()) sqlite3_bind_null(st, int(k + 1));
                    else sqlite3_bind_text(st, int(k + 1), row[k].constData(), int(row[k].size()), SQLITE_STATIC);
                }
                step(st);
            }
        }
        sqlite3_stmt* mark = prepared("UPDATE billing.tbCashAssessment SET Status = 'P', ReceiptNum = ?2 WHERE LineID = ?1");
        const QByteArray receipt = s.receipt.toUtf8();
        for (qlonglong id : s.paid) {
            sqlite3_bind_int64(mark, 1, id);
            sqlite3_bind_text(mark, 2, receipt.constData(), -1, SQLITE_STATIC);
            step(mark);
        }
        sqlite3_stmt* counter = prepared("UPDATE billing.tbCashReceiptTerminal SET ORNumber = ?1 WHERE TerminalID = 'C01'");
        sqlite3_bind_int64(counter, 1, s.counter);
        step(counter);
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        return double(t.nsecsElapsed()) / 1e6;
    }

    // The rows the engine's print left, put in raw's buffer for its save to
    // empty (not timed).
    void fillBuffer(const Stored& s)
    {
        QStringList names, marks;
        for (size_t k = 0; k < s.bufferColumns.size(); ++k) {
            names << "\"" + QString::fromUtf8(s.bufferColumns[k]) + "\"";
            marks << "?" + QString::number(k + 1);
        }
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = prepared(QString("INSERT INTO print_buffer.tbCashDumpOR (%1) VALUES (%2)").arg(names.join(','), marks.join(',')));
        for (const auto& row : s.buffer) {
            for (size_t k = 0; k < row.size(); ++k) {
                if (row[k].isNull()) sqlite3_bind_null(st, int(k + 1));
                else sqlite3_bind_text(st, int(k + 1), row[k].constData(), int(row[k].size()), SQLITE_STATIC);
            }
            step(st);
        }
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3_stmt* prepared(const QString& sql)
    {
        sqlite3_stmt*& st = m_kept[sql];
        if (!st && sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw: %s\n", sqlite3_errmsg(m_db));
        return st;
    }
    void step(sqlite3_stmt* st)
    {
        if (sqlite3_step(st) != SQLITE_DONE) std::fprintf(stderr, "raw: %s\n", sqlite3_errmsg(m_db));
        // Every parameter is bound again before the next step, so nothing
        // is cleared: the program's save does not clear them either.
        sqlite3_reset(st);
    }
    sqlite3* m_db;
    std::map<QString, sqlite3_stmt*> m_kept;
};

void makeFolder(const QString& folder)
{
    db::embedded::createServer(folder);
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    for (const QString& row : savetest::terminalRows) c->Execute(row);
    c->Execute("update PASSWORD..tbPasswordMain set Password = " + text::SqlQuoted(suite::ScramblePassword("PW"))
               + " where EmployeeID = 'C01'");
}

void logIn(const QString& folder)
{
    auto user = std::make_shared<suite::clsCurrentUser>();
    user->ConnectionString = db::ConnectionString::embedded(folder);
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        dialog->findChild<QLineEdit*>("txtUserID")->setText("C01");
        dialog->findChild<QLineEdit*>("txtPassword")->setText("PW");
        dialog->findChild<QPushButton*>("cmdOK")->click();
    });
    user->ShowMain();
    if (!user->Connected()) std::fprintf(stderr, "the cashier could not log in\n");
    session::Working().CurrentUser = user;
}

void useTerminal(const QString& folder, const QString& pdfs)
{
    savetest::UseSaveTerminal();
    session::WorkingValues& w = session::Working();
    w.DBConnection = db::Connection::Open(db::ConnectionString::embedded(folder));
    w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
    w.HospitalAddress = "12 Harbor Road, Port Elling";
    w.ReportPath = CASHIER_REPORTS_DIR;
    report::SaveReportPrinterSetting("PDF:" + pdfs + "/");
}

struct Figures {
    std::vector<double> save, print, raw, check;
    int failed = 0;
    QString error;
};

// `receipts` saves of `lines` lines each on the engine's folder, each
// written again by the raw side on its own folder.
Figures run(const QString& engineFolder, const QString& rawFolder, int lines, int receipts, bool flush, int& slip)
{
    Figures f;
    auto entryConnection = db::Connection::Open(db::ConnectionString::embedded(engineFolder));
    auto rawAssessments = db::Connection::Open(db::ConnectionString::embedded(rawFolder));
    if (!flush)
        for (const QString& name : db::embedded::databaseNames())
            entryConnection->Execute(QString("PRAGMA \"%1\".synchronous = OFF").arg(name));
    Capture capture(engineFolder);
    RawSave raw(rawFolder, flush);
    auto clock = std::make_shared<CommitClock>();
    for (int r = 0; r < receipts; ++r) {
        const QString slipNumber = QString("AS%1").arg(++slip, 6, 10, QChar('0'));
        const std::vector<qlonglong> ids = assess(entryConnection, slipNumber, lines);
        assess(rawAssessments, slipNumber, lines);
        capture.mark();
        const long number = long(session::Working().ORNumber);
        const QString receipt = QString("OR%1I").arg(number, 6, 10, QChar('0'));
        Payment payment(receipt, slipNumber, ids);
        cash::CashReceiptNumbering numbering(false, true);
        ReceiptSave save(payment.entry, entryConnection, numbering, CashLinePosters(), services::LogInContext());
        db::setStatementInterceptor(clock);
        clock->committedAt = -1;
        clock->checkNs = 0;
        clock->clock.start();
        const SaveResult result = SaveReceipt(save);
        const qint64 end = clock->clock.nsecsElapsed();
        db::setStatementInterceptor(nullptr);
        if (result.outcome != SaveOutcome::Saved || clock->committedAt < 0) {
            ++f.failed;
            f.error = result.error;
            continue;
        }
        f.save.push_back(double(clock->committedAt) / 1e6);
        f.check.push_back(double(clock->checkNs) / 1e6);
        f.print.push_back(double(end - clock->committedAt) / 1e6);
        const Stored stored = capture.take(receipt, ids, long(session::Working().ORNumber));
        raw.fillBuffer(stored);
        f.raw.push_back(raw.save(stored));
    }
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    if (qEnvironmentVariableIsEmpty("CASHIER_SETTINGS_DIR")) qputenv("CASHIER_SETTINGS_DIR", settings.path().toUtf8());
    QApplication app(argc, argv);
    services::registerServerTables();
    QApplication::setApplicationName("Cashier System");
    // The terminal's series runs from 1201 to 2000: four runs of up to 190.
    QStringList args = app.arguments().mid(1);
    const bool withoutCheck = args.removeAll("--without-ledger-check") > 0;
    if (withoutCheck) db::embedded::defineProcedure("billing", "spCash_LedgerCheck", "SELECT 1 AS Rule WHERE 0;");
    const int receipts = args.size() > 0 ? std::clamp(args[0].toInt(), 2, 190) : 100;

    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("BENCH_KEEP"));   // the folders kept to look into
    if (!dir.autoRemove()) std::printf("the folders are kept in %s\n", qPrintable(dir.path()));
    const QString engineFolder = QDir(dir.path()).filePath("engine");
    const QString rawFolder = QDir(dir.path()).filePath("raw");
    makeFolder(engineFolder);
    makeFolder(rawFolder);
    QDir(dir.path()).mkpath("pdf");
    logIn(engineFolder);
    useTerminal(engineFolder, QDir(dir.path()).filePath("pdf"));

    int slip = 0;
    run(engineFolder, rawFolder, 10, 5, true, slip);  // warm up both sides
    std::printf("the save of a cash receipt through the program's save engine and posters, %d receipts of each size%s\n",
                receipts, withoutCheck ? ", without the books' check" : "");
    for (const bool flush : {true, false}) {
        for (const int lines : {10, 40}) {
            const Figures f = run(engineFolder, rawFolder, lines, receipts, flush, slip);
            if (f.failed) std::printf("  %d saves failed: %s\n", f.failed, qPrintable(f.error));
            const double e50 = percentile(f.save, 0.5), e95 = percentile(f.save, 0.95);
            const double r50 = percentile(f.raw, 0.5), r95 = percentile(f.raw, 0.95);
            std::printf("%d lines, %s\n", lines, flush ? "with the disk flush" : "without the disk flush (synchronous = OFF)");
            std::printf("  save (to its commit):  median %7.2f ms  p95 %7.2f ms%s\n", e50, e95,
                        flush && lines == 40 ? "  (goal: p95 under 20 ms)" : "");
            std::printf("  the books' check in it: median %6.2f ms  p95 %7.2f ms\n", percentile(f.check, 0.5),
                        percentile(f.check, 0.95));
            std::printf("  raw SQLite, same rows: median %7.2f ms  p95 %7.2f ms\n", r50, r95);
            std::printf("  ratio of medians:      %7.2f  (goal: within 1.3)\n", r50 > 0 ? e50 / r50 : 0.0);
            std::printf("  print (after commit):  median %7.2f ms  p95 %7.2f ms  (goal: under 30 ms)\n",
                        percentile(f.print, 0.5), percentile(f.print, 0.95));
        }
    }
    session::Working().CurrentUser.reset();
    report::SaveReportPrinterSetting("");
    return 0;
}
