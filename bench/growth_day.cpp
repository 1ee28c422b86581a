// Whether the work on one receipt and the reports of one day stay as fast as
// the hospital's history grows.  The program itself (its main window, logged
// in as a cashier with the supervisor's rights, as bench_busy_day starts it)
// takes a day of walk-ins' receipts on the cash screen (an assessment of a
// laboratory test and ten tablets of a stock item each, paid in cash and
// printed) and temporary receipts on their screen; the day also holds
// receipts of two slips of that stock item and card transactions, stored
// as their saves store them, the other kinds of a day's documents as the
// program's saves stored them (growth_day_kinds.sql: company receipts
// carrying doctors' fees and their refund vouchers, deposits by cash, check
// and card, a cancelled one, temporary receipts posted or applied to official
// ones, manual receipts of typed fees, a department's charge slip carrying a
// doctor's fee and its voucher, an assessment carrying a fee left pending),
// each kind many times over, and the
// supervisor's handbacks of every kind on the day's receipts (per-item
// refunds, line adjustments, whole cancellations, credit memos of a tablet
// of a slip, card cancellations).
// The day is then copied onto earlier days, a day of copies per day back,
// straight into the files, until 3,000 and then 30,000 receipts are stored.
// At each size it times, on receipts of the day:
//   - the cash save (the click on Save until the screen is back, the print
//     included) of further assessments;
//   - the per-item refund in Per Item Adjustment: its item list (the list's
//     statements as the list sends them) and its save (the click on Save);
//   - the line adjustment in OR Detailed Cancellation (the look-up and the
//     click that adjusts the tagged line);
//   - the whole cancellation in Receipt Cancellation (the look-up, leaving
//     the number, and the click on Cancel OR);
//   - the credit memo of a tablet returned from one slip of a receipt of two
//     slips of the item in Credit Memo (a credit advice of the pharmacy,
//     processed whole);
//   - the cancellation of a card transaction in Card Transaction
//     Maintenance (the click on Cancel);
//   - the handbacks refused because a refund voucher pays the doctor's fee
//     that a charge slip's line paid: the slip's refund in Per Item
//     Adjustment, its line's adjustment in OR Detailed Cancellation, and
//     Cancel OR in Receipt Cancellation (each its click, the refusal shown);
//   - first, before the size's own work adds to the day, the day's reports
//     (the day, every collector and shift), each as its report file calls
//     its procedure, once untimed and then timed (the doctors' report
//     among them), the doctors' report and the pending list's procedure on
//     a connection just opened (their first call), and the doctors' fees
//     pending on the day as Refund to Doctors lists them (its Refresh).
// Prints each figure's median (of `times` at each size) beside its figure at
// 300 and their ratio, with the machine's load average when it was taken.
// Each posting is also given to its commit (its time less its commit's),
// and, over every posting of the size, the commits' time, the books'
// check's own time a document and the pages the check read from the files:
// the commit's disk flush is most of a posting, the check has no part in it,
// and on a shared disk it moves by half and more from one run to the next.
// With --without-ledger-check the books' check that every posting asks
// before its commit (billing..spCash_LedgerCheck) answers at once, in this
// process only: the same run without it, to weigh what the check costs.
// With --alternate the postings of each size take turns, two with the
// check and the next two with the check's call answered at once by the
// benchmark's statement hook (nothing sent to the server), and each is
// given both ways: within one run, one folder and one moment of the
// machine, the two sides differ only by the check.  By twos, because the
// credit memos give back the two slips of a receipt one after the other:
// each side has as many first slips as second ones (give times a multiple
// of four).
// With BENCH_TRACE set, every timed step is printed as it is taken: its
// time, its statements' (the check's and the commit's apart), the
// connection that began its transaction (by the number the embedded server
// gave it), the connections it opened new or took kept, the statements and
// function bodies it prepared, and the pages it read from the files.
//
//   bench_growth_day [--without-ledger-check | --alternate] [times] [largest size]   (5, 30000)
#include "BusyDay.h"
#include "StoredCopies.h"

#include "controls/FlexGrid.h"
#include "corrections/frmORDetailedCancellation.h"
#include "doctors/RefundGrids.h"
#include "doctors/frmDoctorsRefund.h"
#include "services/ServerTables.h"
#include "session/Screens.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Interceptor.h"
#include "platform/db/embedded/Procedures.h"
#include "platform/db/embedded/ServerActivity.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdio>
#include <vector>

#include <unistd.h>

using namespace busyday;

namespace {

constexpr int kDay = 300;   // the cash receipts of a day
constexpr int kKinds = 20;  // the times the day holds each of its other kinds of document

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString loadAverage()
{
    QFile f("/proc/loadavg");
    if (!f.open(QIODevice::ReadOnly)) return "?";
    return QString::fromLatin1(f.readAll()).section(' ', 0, 2);
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The statements the program sends, timed as they pass: all of them, the
// books' check's calls (and the pages they read from the files), and the
// commits, whose disk flush the check has no part in.
struct StatementTimes
{
    double all = 0, check = 0, commit = 0;
    quint64 count = 0, checks = 0, checkPages = 0;
};

class StatementProbe final : public db::StatementInterceptor
{
public:
    db::ExecResult intercept(const db::StatementInfo& statement, const std::function<db::ExecResult()>& proceed) override
    {
        const bool isCheck = statement.sql.contains(QLatin1String("spCash_LedgerCheck"), Qt::CaseInsensitive);
        if (answerCheck && isCheck) return {};   // the check finding nothing, at once
        // Counted however the statement ends: a refusal throws.
        struct Add {
            StatementTimes& times;
            const bool check, commit;
            const quint64 pages = db::embedded::serverActivity().pagesRead.load();
            QElapsedTimer t;
            Add(StatementTimes& times, bool check, bool commit) : times(times), check(check), commit(commit) { t.start(); }
            ~Add()
            {
                const double ms = msSince(t);
                times.all += ms;
                ++times.count;
                if (check) {
                    times.check += ms;
                    ++times.checks;
                    times.checkPages += db::embedded::serverActivity().pagesRead.load() - pages;
                }
                if (commit) times.commit += ms;
            }
        } add{times, isCheck, statement.sql.startsWith(QLatin1String("COMMIT"))};
        return next ? next->intercept(statement, proceed) : proceed();
    }
    bool readsCallTexts() const override { return true; }
    StatementTimes times;
    bool answerCheck = false;   // --alternate: this posting's check answered here
    std::shared_ptr<db::StatementInterceptor> next;   // the hook it was put in front of
};
std::shared_ptr<StatementProbe> g_probe;

// What the embedded server did in a step: connections opened new and taken
// kept, statements and function bodies prepared, pages read from the files,
// which connection (by the number the server gave it) began the step's
// last transaction, and the statements' times as the probe saw them.
struct Activity
{
    quint64 opened = 0, taken = 0, statements = 0, functions = 0, pages = 0, by = 0;
    StatementTimes sent;

    static Activity now()
    {
        const db::embedded::ServerActivity& a = db::embedded::serverActivity();
        return {a.connectionsOpened.load(), a.connectionsTaken.load(), a.statementsPrepared.load(),
                a.functionBodiesPrepared.load(), a.pagesRead.load(), a.lastTransactionBy.load(),
                g_probe ? g_probe->times : StatementTimes{}};
    }
    Activity since(const Activity& before) const
    {
        return {opened - before.opened, taken - before.taken, statements - before.statements,
                functions - before.functions, pages - before.pages, by,
                {sent.all - before.sent.all, sent.check - before.sent.check, sent.commit - before.sent.commit,
                 sent.count - before.sent.count, sent.checks - before.sent.checks,
                 sent.checkPages - before.sent.checkPages}};
    }
};

// A step timed, with what the server did in it.
struct Timed
{
    double ms = 0;
    Activity did;
};

class Stopwatch
{
public:
    Stopwatch() : m_before(Activity::now()) { m_t.start(); }
    Timed stop() const
    {
        const double ms = msSince(m_t);
        return {ms, Activity::now().since(m_before)};
    }

private:
    Activity m_before;
    QElapsedTimer m_t;
};

// With BENCH_TRACE set, each timed step is printed as it is taken, with
// what the server did in it: a first posting on a connection, or rules
// prepared again, shows in its line.
const bool kTrace = qEnvironmentVariableIsSet("BENCH_TRACE");

void trace(int size, int round, const QString& figure, const Timed& step)
{
    if (!kTrace) return;
    const Activity& a = step.did;
    std::printf("  trace %d #%d %-66s %7.2f ms  statements %3llu %6.2f ms (check %5.2f, commit %5.2f)  "
                "connection %3llu  new %llu kept %llu  prepared %3llu functions %2llu  pages %5llu (check %llu)\n",
                size, round, qPrintable(figure), step.ms, (unsigned long long)a.sent.count, a.sent.all, a.sent.check,
                a.sent.commit, (unsigned long long)a.by, (unsigned long long)a.opened, (unsigned long long)a.taken,
                (unsigned long long)a.statements, (unsigned long long)a.functions, (unsigned long long)a.pages,
                (unsigned long long)a.sent.checkPages);
    std::fflush(stdout);
}

// What the supervisor does in the windows that open, timed.
struct Desk
{
    enum class Work { None, Refund, Cancel, Memo, Card } work = Work::None;
    QString number;            // the receipt (or credit advice) worked on
    QString pick;              // the item the refund picks (empty: the first)
    QMap<QString, Timed> ms;  // the steps just timed

    bool act(QWidget& w)
    {
        const QString name = w.objectName();
        if (name == "frmReceiptAdjustment" && work == Work::Refund) {
            auto* save = w.findChild<QPushButton*>("cmdSave");
            ChooseItemToRefund(w, number);   // the item list, picked below
            // Nothing picked leaves Save disabled, and its click does nothing:
            // said, so that a refund not made is not taken for a quick one.
            if (!save || !save->isEnabled()) Report("shown", "no item of " + number + " picked to refund");
            const Stopwatch t;
            if (save) save->click();
            ms["refund"] = t.stop();
        } else if (name == "frmReceiptDetails") {
            PickFirstItem(w, pick);
        } else if (name == "frmORDisplay" && work == Work::Cancel) {
            auto* box = w.findChild<QLineEdit*>("txtORNumber");
            box->setFocus();
            box->setText(number);
            const Stopwatch look;
            QTest::keyClick(box, Qt::Key_Tab);   // leaving the number looks it up
            Settle();
            ms["cancel look-up"] = look.stop();
            const Stopwatch t;
            if (auto* b = w.findChild<QPushButton*>("cmdCancel(0)")) b->click();
            ms["cancel"] = t.stop();
        } else if (name == "frmCardCancel" && work == Work::Card) {
            auto* box = w.findChild<QLineEdit*>("txtSearch");
            box->setFocus();
            box->setText(number);
            QTest::keyClick(box, Qt::Key_Tab);   // leaving the number looks it up
            Settle();
            const Stopwatch t;
            if (auto* b = w.findChild<QPushButton*>("cmdCancel(0)")) b->click();
            ms["card"] = t.stop();
        } else if (name == "frmCreditMemo" && work == Work::Memo) {
            if (auto* advice = w.findChild<QRadioButton*>("optCreditAdvise"); advice && !advice->isChecked())
                QTest::mouseClick(advice, Qt::LeftButton);
            auto* box = w.findChild<QLineEdit*>("txtORNumber");
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, number);
            QTest::keyClick(box, Qt::Key_Tab);
            Settle();
            auto* collector = w.findChild<QLineEdit*>("txtCollectorID");
            collector->setText(EmployeeOf(0));
            QTest::keyClick(collector, Qt::Key_Return);
            if (auto* shifts = w.findChild<QComboBox*>("cmbShift")) shifts->setCurrentIndex(0);
            if (auto* print = w.findChild<QCheckBox*>("chkPrint")) print->setChecked(false);
            const Stopwatch t;
            if (auto* b = w.findChild<QPushButton*>("cmdCancel(0)")) b->click();
            ms["memo"] = t.stop();
        } else {
            return false;
        }
        if (w.isVisible() && name != "frmReceiptDetails") w.close();
        return true;
    }
};

// A line adjusted in OR Detailed Cancellation: the receipt looked up, its
// first line (the first holding `text` in a cell, when given) tagged,
// "Adjust tagged items" confirmed; answers the look-up's and the
// adjustment's times.
std::pair<Timed, Timed> adjustLine(const QString& receipt, const QString& text = {})
{
    corrections::frmORDetailedCancellation window;
    window.show();
    auto* box = window.findChild<QLineEdit*>("txtORNumber");
    box->clear();
    QTest::keyClicks(box, receipt);
    const Stopwatch look;
    if (!window.ValidateORNumber()) Report("shown", "OR Detailed Cancellation did not find " + receipt);
    const Timed lookUp = look.stop();
    auto* list = window.findChild<QTreeWidget*>("grdDetails");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        bool holds = text.isEmpty();
        for (int c = 0; c < row->columnCount() && !holds; ++c) holds = row->text(c).contains(text);
        if (!holds) continue;
        row->setCheckState(0, Qt::Checked);
        break;
    }
    const Stopwatch t;
    window.cmdCancel_Click(1);
    return {lookUp, t.stop()};
}

// The day's reports, each as its report file calls its procedure: the day,
// every collector, every shift.
const QStringList kReports = {
    "BILLING..spReport_DailyReceipts '03/12/2026','','','','',''",
    "BILLING..spReport_Receipts '03/12/2026','03/12/2026','','','',''",
    "BILLING..spReport_DailyReceiptLines '03/12/2026','',''",
    "BILLING..spReport_DepartmentLines '03/12/2026','03/12/2026','',''",
    "BILLING..spReport_ReceiptsIssued '03/12/2026','03/12/2026 23:59:59.99',''",
    "BILLING..spReport_DailyChecks '03/12/2026','',''",
    "BILLING..spReport_DailyCards '03/12/2026','',''",
    "BILLING..sp_Cash_DailyInpatient '03/12/2026'",
    "BILLING..spReport_DoctorFees '03/12/2026','03/12/2026','','',''",
};

// The doctors' report and the pending list as their first call on a
// connection of their own finds them: no function body nor procedure body
// prepared yet.
const QStringList kFirstCalls = {
    "BILLING..spReport_DoctorFees '03/12/2026','03/12/2026','','',''",
    "billing..sp_Bill_xDoctorsReport '03/12/2026','03/12/2026','',''",
};

double timeReport(const db::ConnectionPtr& c, const QString& call, long* rows)
{
    QElapsedTimer t;
    t.start();
    long n = 0;
    for (db::Recordset rs = c->OpenRecordset(call); !rs.Eof(); rs.MoveNext()) ++n;
    if (rows) *rows = n;
    return msSince(t);
}

// The doctors' fees pending on the day as Refund to Doctors lists them: its
// Refresh, timed; `rows`, the fees listed.
double timePendingList(long* rows)
{
    doctors::frmDoctorsRefund window;
    window.show();
    for (const char* box : {"DTPickerStart", "DTPickerEnd"}) window.findChild<QDateEdit*>(box)->setDate(QDate(2026, 3, 12));
    QElapsedTimer t;
    t.start();
    window.findChild<QPushButton*>("cmdRetrieve")->click();
    const double ms = msSince(t);
    const controls::TextGrid& pending = window.PendingGrid();
    long n = 0;
    for (int r = 1; r < pending.Rows(); ++r)
        if (!pending.TextMatrix(r, doctors::PendingCol::TrnDate).isEmpty()) ++n;
    if (rows) *rows = n;
    return ms;
}

// A line of a stored receipt or card transaction, and the stock card's row
// of its tablets, as the saves store them.
void storeLine(const db::ConnectionPtr& c, const QString& number, const QString& slip, const QString& revenue,
               const QString& item, const QString& name, int amount, const QString& cashier, const QString& time)
{
    c->Execute(QString("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                       "DiscountCode, DiscountPercent, DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, "
                       "Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice, "
                       "CardDiscountPercent, Edition, TransDate, TransactionType) VALUES ('%1', '%2', '%3', '%4', %5, "
                       "'', 0, 0, %5, '%2', '0001200', '%6', '%7', '', 'CR', 'ANC', 'Y', 'CASH', '%3', 0, 0, 0, '', "
                       "%8, '%3')")
                   .arg(number, slip, revenue, item)
                   .arg(amount)
                   .arg(cashier, name, time));
    if (revenue == "PH")
        c->Execute(QString("INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, "
                           "RevenueID, RefNum, Quantity, UnitCost, Amount, UserID, DrCr, LocationID, PatientClass, "
                           "ChargeSlip, Status, PostedBy) VALUES ('PH', 'CASH', 'CASH', '%1', %2, 'PH', '%3', 10, 5, "
                           "%4, '%5', 'D', 'PH1', 'OPD', '%6', 'O', '%5')")
                       .arg(item, time, number)
                       .arg(amount)
                       .arg(cashier, slip));
}

// The k-th time of the day from `hour` on, as the program writes it.
QString timeOfDay(int hour, int k)
{
    return QString("'03/12/2026 %1:%2:00'").arg(hour + k / 60, 2, 10, QChar('0')).arg(k % 60, 2, 10, QChar('0'));
}

// The day's receipts of two slips of one stock item (numbers from
// OR019001I): a laboratory test and ten tablets on the first slip, ten more
// tablets of the same item on the second.  Answers the receipts, each with
// its two slips.
QList<std::pair<QString, QStringList>> storeTwoSlipReceipts(const db::ConnectionPtr& c, const QString& cashier,
                                                             int count)
{
    QList<std::pair<QString, QStringList>> receipts;
    c->BeginTrans();
    for (int k = 1; k <= count; ++k) {
        const QString number = QString("OR%1I").arg(19000 + k, 6, 10, QChar('0'));
        const QString first = QString("AS%1").arg(19000 + k, 6, 10, QChar('0'));
        const QString second = QString("AS%1").arg(19500 + k, 6, 10, QChar('0'));
        const QString time = timeOfDay(8, k);
        c->Execute("INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, "
                   "Hospnum, PaymentFrom, PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, "
                   "CashTendered, ChangeAmount, Status) VALUES ('" + number + "', " + time + ", '03/12/2026', 220, 220, '"
                   + cashier + "', 'CASH', '', 'WALK-IN, ANA', 'O', 'CO', '1', '0001200', '1', '" + cashier
                   + "', 'LABORATORY, PHARMACY', 220, 0, '')");
        storeLine(c, number, first, "LB", "LB002", "URINALYSIS", 120, cashier, time);
        storeLine(c, number, first, "PH", "PH0101", "PARACETAMOL 500MG TAB", 50, cashier, time);
        storeLine(c, number, second, "PH", "PH0101", "PARACETAMOL 500MG TAB", 50, cashier, time);
        receipts.push_back({number, {first, second}});
    }
    c->CommitTrans();
    return receipts;
}

// The day's card transactions (numbers from CC010001), each a laboratory
// test and ten tablets.
QStringList storeCardTransactions(const db::ConnectionPtr& c, const QString& cashier, int count)
{
    QStringList numbers;
    c->BeginTrans();
    for (int k = 1; k <= count; ++k) {
        const QString number = QString("CC%1").arg(10000 + k, 6, 10, QChar('0'));
        const QString slip = QString("AS%1").arg(18000 + k, 6, 10, QChar('0'));
        const QString time = timeOfDay(13, k);
        c->Execute("INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, IDNum, Reference, "
                   "Payor, Particulars, EncodedBy, ORNumber, Status) VALUES ('" + number + "', 'VISA', " + time
                   + ", 170, '" + cashier + "', 'CASH', '', 'WALK-IN, ANA', 'LABORATORY, PHARMACY', '" + cashier
                   + "', '', '')");
        storeLine(c, number, slip, "LB", "LB002", "LABORATORY", 120, cashier, time);
        storeLine(c, number, slip, "PH", "PH0101", "PHARMACY", 50, cashier, time);
        numbers << number;
    }
    c->CommitTrans();
    return numbers;
}

// The day's other kinds of document (growth_day_kinds.sql), each kind
// `times` over: the rows the program's saves stored for them, then copies
// of them on the same day with numbers of their own.  Answers the LIKE
// patterns of their numbers (receipts, temporary receipts, card
// transactions, refund vouchers), which the copies of the day renumber.
QStringList storeOtherKinds(const db::ConnectionPtr& c, int times)
{
    QFile file(QStringLiteral(CASHIER_BENCH_DIR) + "/growth_day_kinds.sql");
    if (!file.open(QIODevice::ReadOnly)) {
        Report("shown", "cannot read " + file.fileName());
        return {};
    }
    const QStringList numbered = {"tbCashORMaster.RefNum", "tbCashCardMaster.RefNum", "tbBillRefundVoucher.VoucherNum"};
    const auto last = [&c](const QString& table) {
        return c->OpenRecordset("select isnull(max(rowid), 0) as n from billing.." + table).Fields("n").Text();
    };
    QMap<QString, QString> before;
    for (const QString& n : numbered) before[n] = last(n.section('.', 0, 0));
    db::embedded::defineProcedure("billing", "spBench_Kinds", QString::fromUtf8(file.readAll()));
    c->BeginTrans();
    c->Execute("billing..spBench_Kinds");
    c->CommitTrans();
    QStringList marks;
    for (const QString& n : numbered)
        for (db::Recordset rs = c->OpenRecordset(QString("select %1 as n from billing..%2 where rowid > %3")
                                                     .arg(n.section('.', 1), n.section('.', 0, 0), before[n]));
             !rs.Eof(); rs.MoveNext())
            marks << rs.Fields("n").Text() + "%";
    if (times > 1) {
        bench::storeCopies(c, 1, times - 1, marks, "0", {"HandbackID", "FeeLine"}, "~");
        bench::relinkVouchers(c, "~");
    }
    return marks;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    services::registerServerTables();
    QStringList args = app.arguments().mid(1);
    const bool withoutCheck = args.removeAll("--without-ledger-check") > 0;
    const bool alternate = !withoutCheck && args.removeAll("--alternate") > 0;
    if (withoutCheck) db::embedded::defineProcedure("billing", "spCash_LedgerCheck", "SELECT 1 AS Rule WHERE 0;");
    const int times = args.size() > 0 ? std::max(1, args[0].toInt()) : 5;
    const int largest = args.size() > 1 ? std::max(3000, args[1].toInt()) : 30000;
    std::vector<int> sizes = {kDay, 3000};
    if (largest > 3000) sizes.push_back(largest);
    const int nSizes = int(sizes.size());
    // Receipts of the day to correct: each size works on receipts of its own.
    const int perSize = 3 * times;   // refunded, adjusted, cancelled
    const int extra = nSizes * times;   // the saves timed at each size
    // The day's own handbacks of each kind, made before the first size.
    constexpr int kHandbacks = 10;
    constexpr int kTemporary = 20;
    if (nSizes * perSize + 3 * kHandbacks > kDay) {
        std::fprintf(stderr, "at most %d times\n", (kDay - 3 * kHandbacks) / (3 * nSizes));
        return 1;
    }
    // Receipts of two slips of one item, each slip giving back a tablet to a
    // memo at each size at most; card transactions, one cancelled at each
    // size and the day's own.
    const int twoSlips = std::max(20, (nSizes * times + 1) / 2 + kHandbacks);
    const int cards = nSizes * times + kHandbacks;

    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("BENCH_KEEP"));   // the folder kept to look into
    const QString folder = QDir(dir.path()).filePath("data"), pdfs = QDir(dir.path()).filePath("pdfs");
    QDir().mkpath(folder);
    QDir().mkpath(pdfs);
    MakeHospital(folder, 1, kDay + extra + kTemporary);
    MakeSupervisor(folder, 0);
    QStringList kindMarks;   // the numbers of the day's other kinds
    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
        kindMarks = storeOtherKinds(c, kKinds);
        if (kindMarks.isEmpty()) return 1;
    }
    Desk desk;
    Boxes boxes;
    // In front of the boxes' own hook, with the check or without it alike.
    g_probe = std::make_shared<StatementProbe>();
    g_probe->next = db::statementInterceptor();
    db::setStatementInterceptor(g_probe);
    Dialogs dialogs(EmployeeOf(0), kCashierPassword, [&desk](QWidget& w) { return desk.act(w); });
    const std::unique_ptr<app::frmMainCashier> program = StartProgram(folder, pdfs);
    if (!program) return 1;
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->SetDefaultDatabase("BILLING");
    // The day's memos and vouchers numbered apart from the demo's, so that
    // the copies of the day renumber them.
    c->Execute("update billing..tbAssessmentNum set CMNumber = 90000, RVNumber = 90000");

    std::printf("the day of %d receipts saved by the program%s (load %s)\n", kDay,
                withoutCheck ? ", without the books' check" : "", qPrintable(loadAverage()));
    std::fflush(stdout);
    int next = 1;   // the next assessment to pay
    // The cash screen stays open behind the other windows, as on a cashier's desk.
    Till till(*program, "cash");
    if (!till.Open()) return 1;
    for (; next <= kDay; ++next)
        if (!till.Take(AssessmentNumber(0, next), boxes, false)) return 1;
    QStringList day;   // the day's receipts, in the order saved
    for (db::Recordset rs = c->OpenRecordset("select RefNum from billing..tbCashORMaster where UserID = '"
                                             + EmployeeOf(0) + "' order by RefNum");
         !rs.Eof(); rs.MoveNext())
        day << rs.Fields("RefNum").Text();

    // The day's other kinds of receipt: temporary receipts taken on their
    // screen, receipts of two slips of one stock item, card transactions.
    // (The till outlives the day: the printing's observer is its own.)
    Till temporary(*program, "temporary");
    if (!temporary.Open()) return 1;
    for (int n = kDay + extra + 1; n <= kDay + extra + kTemporary; ++n)
        if (!temporary.Take(AssessmentNumber(0, n), boxes, false)) return 1;
    if (QMdiSubWindow* sub = session::Screens::find("frmTemporaryReceipt")) sub->close();
    Settle();
    const auto twoSlipReceipts = storeTwoSlipReceipts(c, EmployeeOf(0), twoSlips);
    const QStringList cardTransactions = storeCardTransactions(c, EmployeeOf(0), cards);

    // What the supervisor does, each answering its times.
    int advice = 0;
    auto refund = [&](const QString& receipt, const QString& pick = {},
                      const QStringList& expected = {"Refund has been posted"}) {
        desk.work = Desk::Work::Refund;
        desk.number = receipt;
        desk.pick = pick;
        desk.ms.remove("refund");
        boxes.expected = expected;
        boxes.working = true;
        program->menuItem("mnuItem")->trigger();
        Settle();
        boxes.working = false;
        desk.pick.clear();
        if (!desk.ms.contains("refund")) Report("shown", "no refund of " + receipt);
        return desk.ms.value("refund");
    };
    auto adjust = [&](const QString& receipt, const QString& line = {},
                      const QStringList& expected = {"Are you sure you want to adjust", "OR has been Adjusted."}) {
        boxes.expected = expected;
        boxes.working = true;
        const auto times = adjustLine(receipt, line);
        boxes.working = false;
        return times;
    };
    auto cancel = [&](const QString& receipt,
                      const QStringList& expected = {"This will CANCEL the receipt.", "OR has been CANCELLED."}) {
        desk.work = Desk::Work::Cancel;
        desk.number = receipt;
        boxes.expected = expected;
        boxes.working = true;
        program->menuItem("mnuCancel")->trigger();
        Settle();
        boxes.working = false;
        return std::pair{desk.ms.value("cancel look-up"), desk.ms.value("cancel")};
    };
    auto cancelCard = [&](const QString& number) {
        desk.work = Desk::Work::Card;
        desk.number = number;
        boxes.expected = {"This will CANCEL the receipt.", "OR has been CANCELLED."};
        boxes.working = true;
        program->menuItem("mnuCardTrans")->trigger();
        Settle();
        boxes.working = false;
        return desk.ms.value("card");
    };
    // A tablet of a receipt's slip returned: the pharmacy's credit advice,
    // processed whole in Credit Memo.
    auto memo = [&](const QString& receipt, const QString& slip) {
        const QString number = QString("CB%1").arg(9000000 + ++advice);
        c->Execute("INSERT INTO billing..tbCashCreditAdvice (CANumber, Payee, RevenueID, RefNum, ChargeSlip, "
                   "ItemID, Quantity, RecordStatus) VALUES ('" + number + "', 'WALK-IN, ANA', 'PH', '" + receipt
                   + "', '" + slip + "', 'PH0101', 1, '')");
        desk.work = Desk::Work::Memo;
        desk.number = number;
        boxes.expected = {"Are you sure you want to process the Credit Memo Advise?",
                          "Credit Memo Advise has been processed."};
        boxes.working = true;
        program->menuItem("mnuCreditMemo")->trigger();
        Settle();
        boxes.working = false;
        return desk.ms.value("memo");
    };

    // The day's handbacks of every kind, on receipts no size works on.
    {
        const QStringList spare = day.mid(nSizes * perSize, 3 * kHandbacks);
        // (traced as size 0)
        for (int i = 0; i < kHandbacks; ++i) {
            trace(0, i, "per-item refund: its save", refund(spare[i]));
            trace(0, i, "line adjustment: its save", adjust(spare[kHandbacks + i]).second);
            trace(0, i, "whole cancellation: Cancel OR", cancel(spare[2 * kHandbacks + i]).second);
            const auto& [twoSlip, slips] = twoSlipReceipts[twoSlips - 1 - i];
            trace(0, i, "credit memo: processed", memo(twoSlip, slips[0]));
            trace(0, i, "credit memo: processed", memo(twoSlip, slips[1]));
            trace(0, i, "card transaction: Cancel", cancelCard(cardTransactions[cards - 1 - i]));
        }
        desk.work = Desk::Work::None;
    }

    // The day's receipt of a department's charge slip carrying a doctor's
    // fee (growth_day_kinds.sql) that a refund voucher pays: every handback
    // of the slip is refused, naming the voucher, and stores nothing.
    const QString feeSlip = "CS000306";
    const QString slipFee = c->OpenRecordset("select min(RefNum) as r from billing..tbBillOpDailyOut where "
                                             "TransCode = 'FP' and ChargeSlip = '" + feeSlip + "' and TransDate >= "
                                             "'2026-03-12' and TransDate < '2026-03-13'")
                                .Fields("r")
                                .Text();
    // Taken at the supervisor's own terminal: Per Item Adjustment gives back
    // one's own receipts only.
    c->Execute("update billing..tbCashORMaster set UserID = '" + EmployeeOf(0) + "' where RefNum = '" + slipFee + "'");
    const QString refusal = "D002 PROFESSIONAL FEE of " + slipFee + " is paid to its doctor by refund voucher";
    auto refused = [&](const QString& what, const std::function<Timed()>& act) {
        boxes.seen.clear();
        const Timed ms = act();
        if (std::none_of(boxes.seen.cbegin(), boxes.seen.cend(), [&](const QString& t) { return t.startsWith(refusal); }))
            Report("shown", what + " of " + slipFee + " was not refused");
        return ms;
    };

    // figure -> size -> (median, load)
    QMap<QString, QMap<int, std::pair<double, QString>>> figures;
    QStringList order;
    auto note = [&](const QString& figure, int size, const std::vector<double>& v) {
        if (!order.contains(figure)) order << figure;
        figures[figure][size] = {median(v), loadAverage()};
    };

    const auto storedReceipts = [&c] {
        return c->OpenRecordset("select count(*) as n from billing..tbCashORMaster").Fields("n").Value().toLongLong();
    };
    const long dayReceipts = storedReceipts();   // the day's, and the demo's own few
    int copied = 0;   // days of copies stored
    for (int s = 0; s < nSizes; ++s) {
        const int size = sizes[size_t(s)];
        const int copies = int(std::lround(double(size) / double(dayReceipts))) - 1;
        if (copies > copied) {
            QElapsedTimer t;
            t.start();
            // Every number the day gave: receipts, temporary receipts, slips
            // and assessments, card transactions, memos, vouchers, advices,
            // and those of its other kinds.
            bench::storeCopies(c, copied + 1, copies,
                               QStringList{"OR01%", "PR001%", "AS01%", "CC01%", "CM9%", "RV9%", "CB9%"} + kindMarks,
                               "k", {"HandbackID", "FeeLine"});
            bench::relinkVouchers(c);
            std::printf("  %d days of copies stored in %.1f s\n", copies - copied, msSince(t) / 1000);
            copied = copies;
        }
        // What the day's making or the copies left for the system to write
        // is on the disk before anything is timed, at every size and on both
        // sides alike: else the first size's commits wait behind the
        // writing-back of the day just made, and a larger size's behind its
        // copies.
        ::sync();
        std::printf("at %ld stored receipts (load %s)\n", long(storedReceipts()), qPrintable(loadAverage()));
        std::fflush(stdout);
        const QStringList mine = day.mid(s * perSize, perSize);

        // The day's reports first, before this size's own work adds to the day.
        for (const QString& call : kReports) {
            std::vector<double> v;
            long rows = 0;
            timeReport(c, call, &rows);   // its pages read once, as by the report before
            for (int i = 0; i < times; ++i) v.push_back(timeReport(c, call, &rows));
            note("report " + call.section("..", 1).section(' ', 0, 0), size, v);
            std::printf("  %s: %ld rows\n", qPrintable(call.section("..", 1).section(' ', 0, 0)), rows);
        }
        for (const QString& call : kFirstCalls) {
            std::vector<double> v;
            for (int i = 0; i < times; ++i) {
                // A new connection, not one the program kept from an earlier Open.
                auto fresh = db::Connection::Open(db::ConnectionString::embedded(folder) + ";Pooling=False");
                fresh->SetDefaultDatabase("BILLING");
                v.push_back(timeReport(fresh, call, nullptr));
            }
            note("first call on a connection " + call.section("..", 1).section(' ', 0, 0), size, v);
        }
        {
            std::vector<double> v;
            long rows = 0;
            timePendingList(&rows);
            for (int i = 0; i < times; ++i) v.push_back(timePendingList(&rows));
            note("doctors' fees pending on the day (Refresh)", size, v);
            std::printf("  doctors' fees pending: %ld rows\n", rows);
            if (rows == 0) Report("shown", "no doctor's fee pending on the day");
        }

        // figure -> its times at this size, in the order first taken
        QMap<QString, std::vector<double>> taken;
        std::vector<double> commits, checks, checkPages;
        QStringList figuresHere;
        auto add = [&](const QString& figure, double ms) {
            if (!figuresHere.contains(figure)) figuresHere << figure;
            taken[figure].push_back(ms);
        };
        // A posting's time is mostly its commit's disk flush, which the books'
        // check has no part in and which swings by half and more between runs
        // on a shared disk: each posting is also given to its commit, and the
        // check's own time and the commits' apart (every posting of the size).
        const QString withoutMark = ", without the check (alternate)";
        auto record = [&](const QString& name, int round, const Timed& step) {
            const QString figure = name + (g_probe->answerCheck ? withoutMark : QString());
            add(figure, step.ms);
            if (step.did.sent.commit > 0) {
                add(figure + ", to its commit", step.ms - step.did.sent.commit);
                commits.push_back(step.did.sent.commit);
            }
            if (step.did.sent.checks > 0) {
                checks.push_back(step.did.sent.check / double(step.did.sent.checks));
                checkPages.push_back(double(step.did.sent.checkPages) / double(step.did.sent.checks));
            }
            trace(size, round, figure, step);
        };
        for (int i = 0; i < times; ++i, ++next) {
            g_probe->answerCheck = alternate && i / 2 % 2 == 1;
            const Stopwatch t;
            double ms = 0;
            if (!till.Take(AssessmentNumber(0, next), boxes, false, &ms)) return 1;
            Timed step = t.stop();   // what the server did in the whole take, the assessment's look-up included
            step.ms = ms;
            record("cash save (to the screen back, print included)", i, step);
        }
        for (int i = 0; i < times; ++i) {
            g_probe->answerCheck = alternate && i / 2 % 2 == 1;
            const QString receipt = mine[i];
            // The refund's item list, as the list sends its statements.
            const Stopwatch t;
            for (const char* mode : {"2", "0"})
                for (db::Recordset rs = c->OpenRecordset(QString("billing..spCash_SearchReceiptDetails '%1','%2','0'")
                                                             .arg(mode, receipt));
                     !rs.Eof(); rs.MoveNext()) {
                }
            record("per-item refund: its item list", i, t.stop());
            record("per-item refund: its save", i, refund(receipt));
            const auto [lookUp, adjusted] = adjust(mine[times + i]);
            record("line adjustment: look-up", i, lookUp);
            record("line adjustment: its save", i, adjusted);
            const auto [cancelSeen, cancelled] = cancel(mine[2 * times + i]);
            record("whole cancellation: look-up", i, cancelSeen);
            record("whole cancellation: Cancel OR", i, cancelled);
            // A tablet of a slip of a receipt of two slips of the item.
            const int k = s * times + i;
            const auto& [twoSlip, slips] = twoSlipReceipts[k / 2];
            record("credit memo: processed", i, memo(twoSlip, slips[k % 2]));
            record("card transaction: Cancel", i, cancelCard(cardTransactions[k]));
            record("refused, a voucher paying the slip's fee: per-item refund's save", i,
                   refused("the slip's refund", [&] { return refund(slipFee, feeSlip, {refusal}); }));
            record("refused, a voucher paying the slip's fee: line adjustment's save", i,
                   refused("the slip's line adjustment", [&] {
                       return adjust(slipFee, feeSlip, {"Are you sure you want to adjust", refusal}).second;
                   }));
            record("refused, a voucher paying the slip's fee: Cancel OR", i, refused("Cancel OR", [&] {
                       return cancel(slipFee, {"This will CANCEL the receipt.", refusal}).second;
                   }));
        }
        desk.work = Desk::Work::None;
        g_probe->answerCheck = false;
        for (const QString& figure : figuresHere) note(figure, size, taken[figure]);
        note("the postings' commits", size, commits);
        note("the books' check's own time, a document", size, checks);
        note("the books' check's pages read from the files, a document", size, checkPages);
    }

    std::printf("\nmedian of %d at each size, ms (load average 1/5/15 min when taken); ratio to %d\n", times, kDay);
    for (const QString& figure : order) {
        const auto& bySize = figures[figure];
        std::printf("%s\n", qPrintable(figure));
        const double base = bySize.value(kDay).first;
        for (int size : sizes) {
            if (!bySize.contains(size)) continue;
            const auto& [ms, load] = bySize[size];
            // Below a millisecond, a tenth is no figure.
            const bool pages = figure.contains(QLatin1String("pages"));
            std::printf("  %6d: %9.*f %s  ratio %5.2f  (load %s)\n", size, ms < 1 ? 2 : 1, ms, pages ? "pages" : "ms",
                        base > 0 ? ms / base : 0.0, qPrintable(load));
        }
    }
    if (alternate) {
        std::printf("\nwith the check against without it, the postings taking turns in this run\n");
        for (const QString& figure : order) {
            const QString without = figure + ", without the check (alternate)";
            if (figure.endsWith(QLatin1String("(alternate)")) || !figures.contains(without)) continue;
            std::printf("%s\n", qPrintable(figure));
            for (int size : sizes) {
                const double with = figures[figure].value(size).first, other = figures[without].value(size).first;
                if (other > 0) std::printf("  %6d: %9.2f / %.2f ms  ratio %5.2f\n", size, with, other, with / other);
            }
        }
    }
    return 0;
}
