// Whether the work on one receipt and the reports of one day stay as fast as
// the hospital's history grows.  The program itself (its main window, logged
// in as a cashier with the supervisor's rights, as bench_busy_day starts it)
// takes a day of walk-ins' receipts on the cash screen (an assessment of a
// laboratory test and ten tablets of a stock item each, paid in cash and
// printed), then the day's receipts are copied onto earlier days, a day of
// copies per day back, straight into the files, until 3,000 and then 30,000
// receipts are stored.  At each size it times, on receipts of the day:
//   - the cash save (the click on Save until the screen is back, the print
//     included) of further assessments;
//   - the per-item refund in Per Item Adjustment: its item list (the list's
//     statements as the list sends them) and its save (the click on Save);
//   - the line adjustment in OR Detailed Cancellation (the look-up and the
//     click that adjusts the tagged line);
//   - the whole cancellation in Receipt Cancellation (the look-up, leaving
//     the number, and the click on Cancel OR);
//   - the credit memo of a returned tablet in Credit Memo (a credit advice of
//     the pharmacy for the demo's receipt OR0000650I, processed whole);
//   - first, before the size's own work adds to the day, the day's reports
//     (the day, every collector and shift), each as its report file calls
//     its procedure, once untimed and then timed.
// Prints each figure's median (of `times` at each size) beside its figure at
// 300 and their ratio, with the machine's load average when it was taken.
//
//   bench_growth_day [times] [largest size]   (5, 30000)
#include "BusyDay.h"
#include "StoredCopies.h"

#include "corrections/frmORDetailedCancellation.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace busyday;

namespace {

constexpr int kDay = 300;   // the receipts of a day, and of each day copied
const QString kMemoReceipt = "OR0000650I";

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

// What the supervisor does in the windows that open, timed.
struct Desk
{
    enum class Work { None, Refund, Cancel, Memo } work = Work::None;
    QString number;            // the receipt (or credit advice) worked on
    QMap<QString, double> ms;  // the steps just timed

    bool act(QWidget& w)
    {
        const QString name = w.objectName();
        QElapsedTimer t;
        if (name == "frmReceiptAdjustment" && work == Work::Refund) {
            auto* box = w.findChild<QLineEdit*>("txtRefNum");
            auto* grid = w.findChild<QAbstractItemView*>("flexDetails");
            box->setFocus();
            box->setText(number);
            QTest::keyClick(box, Qt::Key_Tab);   // leaving the number checks it
            Settle();
            const QModelIndex cell = grid->model()->index(0, 1);
            grid->setCurrentIndex(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            QTest::keyClick(w.findChild<QLineEdit*>("txtEntry"), Qt::Key_F1);   // the item list, picked
            t.start();
            if (auto* save = w.findChild<QPushButton*>("cmdSave")) save->click();
            ms["refund"] = msSince(t);
        } else if (name == "frmReceiptDetails") {
            auto* rows = w.findChild<QTableWidget*>("grdDispWindow");
            if (!rows) rows = w.findChild<QTableWidget*>("lvwDispWindow");
            if (rows && rows->rowCount() > 0) rows->setCurrentCell(0, 1);
            if (auto* select = w.findChild<QPushButton*>("cmdSelect")) select->click();
        } else if (name == "frmORDisplay" && work == Work::Cancel) {
            auto* box = w.findChild<QLineEdit*>("txtORNumber");
            box->setFocus();
            box->setText(number);
            t.start();
            QTest::keyClick(box, Qt::Key_Tab);   // leaving the number looks it up
            Settle();
            ms["cancel look-up"] = msSince(t);
            t.start();
            if (auto* b = w.findChild<QPushButton*>("cmdCancel(0)")) b->click();
            ms["cancel"] = msSince(t);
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
            t.start();
            if (auto* b = w.findChild<QPushButton*>("cmdCancel(0)")) b->click();
            ms["memo"] = msSince(t);
        } else {
            return false;
        }
        if (w.isVisible() && name != "frmReceiptDetails") w.close();
        return true;
    }
};

// A line adjusted in OR Detailed Cancellation: the receipt looked up, its
// first line tagged, "Adjust tagged items" confirmed; answers the look-up's
// and the adjustment's times.
std::pair<double, double> adjustLine(const QString& receipt)
{
    corrections::frmORDetailedCancellation window;
    window.show();
    auto* box = window.findChild<QLineEdit*>("txtORNumber");
    box->clear();
    QTest::keyClicks(box, receipt);
    QElapsedTimer t;
    t.start();
    if (!window.ValidateORNumber()) Report("shown", "OR Detailed Cancellation did not find " + receipt);
    const double lookUp = msSince(t);
    auto* list = window.findChild<QTreeWidget*>("grdDetails");
    if (list->topLevelItemCount() > 0) list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    t.start();
    window.cmdCancel_Click(1);
    return {lookUp, msSince(t)};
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

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int times = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int largest = argc > 2 ? std::max(3000, atoi(argv[2])) : 30000;
    std::vector<int> sizes = {kDay, 3000};
    if (largest > 3000) sizes.push_back(largest);
    // Receipts of the day to correct: each size works on receipts of its own.
    const int perSize = 3 * times;   // refunded, adjusted, cancelled
    const int extra = int(sizes.size()) * times;   // the saves timed at each size

    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("BENCH_KEEP"));   // the folder kept to look into
    const QString folder = QDir(dir.path()).filePath("data"), pdfs = QDir(dir.path()).filePath("pdfs");
    QDir().mkpath(folder);
    QDir().mkpath(pdfs);
    MakeHospital(folder, 1, kDay + extra);
    MakeSupervisor(folder, 0);
    Desk desk;
    Boxes boxes;
    Dialogs dialogs(EmployeeOf(0), kCashierPassword, [&desk](QWidget& w) { return desk.act(w); });
    const std::unique_ptr<app::frmMainCashier> program = StartProgram(folder, pdfs);
    if (!program) return 1;
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->SetDefaultDatabase("BILLING");

    std::printf("the day of %d receipts saved by the program (load %s)\n", kDay, qPrintable(loadAverage()));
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

    // figure -> size -> (median, load)
    QMap<QString, QMap<int, std::pair<double, QString>>> figures;
    QStringList order;
    auto note = [&](const QString& figure, int size, const std::vector<double>& v) {
        if (!order.contains(figure)) order << figure;
        figures[figure][size] = {median(v), loadAverage()};
    };

    int copied = 0;   // days of copies stored
    int advice = 0;
    for (size_t s = 0; s < sizes.size(); ++s) {
        const int size = sizes[s];
        const int copies = size / kDay - 1;
        if (copies > copied) {
            QElapsedTimer t;
            t.start();
            bench::storeCopies(c, copied + 1, copies, {"OR01%", "AS01%"}, "k", {"HandbackID"});
            std::printf("  %d days of copies stored in %.1f s\n", copies - copied, msSince(t) / 1000);
            copied = copies;
        }
        const long stored =
            c->OpenRecordset("select count(*) as n from billing..tbCashORMaster").Fields("n").Value().toLongLong();
        std::printf("at %ld stored receipts (load %s)\n", stored, qPrintable(loadAverage()));
        std::fflush(stdout);
        const QStringList mine = day.mid(int(s) * perSize, perSize);

        // The day's reports first, before this size's own work adds to the day.
        for (const QString& call : kReports) {
            std::vector<double> v;
            long rows = 0;
            timeReport(c, call, &rows);   // its pages read once, as by the report before
            for (int i = 0; i < times; ++i) v.push_back(timeReport(c, call, &rows));
            note("report " + call.section("..", 1).section(' ', 0, 0), size, v);
            std::printf("  %s: %ld rows\n", qPrintable(call.section("..", 1).section(' ', 0, 0)), rows);
        }

        std::vector<double> save, list, refund, adjustLookUp, adjust, cancelLookUp, cancel, memo;
        for (int i = 0; i < times; ++i, ++next) {
            double ms = 0;
            if (!till.Take(AssessmentNumber(0, next), boxes, false, &ms)) return 1;
            save.push_back(ms);
        }
        for (int i = 0; i < times; ++i) {
            const QString receipt = mine[i];
            // The refund's item list, as the list sends its statements.
            QElapsedTimer t;
            t.start();
            for (const char* mode : {"2", "0"})
                for (db::Recordset rs = c->OpenRecordset(QString("billing..spCash_SearchReceiptDetails '%1','%2','0'")
                                                             .arg(mode, receipt));
                     !rs.Eof(); rs.MoveNext()) {
                }
            list.push_back(msSince(t));
            desk.work = Desk::Work::Refund;
            desk.number = receipt;
            boxes.expected = {"Refund has been posted"};
            boxes.working = true;
            program->menuItem("mnuItem")->trigger();
            Settle();
            boxes.working = false;
            refund.push_back(desk.ms.value("refund"));

            boxes.expected = {"Are you sure you want to adjust", "OR has been Adjusted."};
            boxes.working = true;
            const auto [lookUp, adjusted] = adjustLine(mine[times + i]);
            boxes.working = false;
            adjustLookUp.push_back(lookUp);
            adjust.push_back(adjusted);

            desk.work = Desk::Work::Cancel;
            desk.number = mine[2 * times + i];
            boxes.expected = {"This will CANCEL the receipt.", "OR has been CANCELLED."};
            boxes.working = true;
            program->menuItem("mnuCancel")->trigger();
            Settle();
            boxes.working = false;
            cancelLookUp.push_back(desk.ms.value("cancel look-up"));
            cancel.push_back(desk.ms.value("cancel"));
        }
        // A credit memo: a tablet of the demo's receipt returned (it has four
        // left to return), one advice a size.
        {
            const QString number = QString("CB%1").arg(++advice, 7, 10, QChar('0'));
            c->Execute("INSERT INTO billing..tbCashCreditAdvice (CANumber, Payee, RevenueID, RefNum, ChargeSlip, "
                       "ItemID, Quantity, RecordStatus) VALUES ('" + number + "', 'DELA CRUZ, JUAN', 'PH', '"
                       + kMemoReceipt + "', 'CS-PH-0281', 'PH0001', 1, '')");
            desk.work = Desk::Work::Memo;
            desk.number = number;
            boxes.expected = {"Are you sure you want to process the Credit Memo Advise?",
                              "Credit Memo Advise has been processed."};
            boxes.working = true;
            program->menuItem("mnuCreditMemo")->trigger();
            Settle();
            boxes.working = false;
            memo.push_back(desk.ms.value("memo"));
        }
        desk.work = Desk::Work::None;
        note("cash save (to the screen back, print included)", size, save);
        note("per-item refund: its item list", size, list);
        note("per-item refund: its save", size, refund);
        note("line adjustment: look-up", size, adjustLookUp);
        note("line adjustment: its save", size, adjust);
        note("whole cancellation: look-up", size, cancelLookUp);
        note("whole cancellation: Cancel OR", size, cancel);
        if (!memo.empty()) note("credit memo: processed", size, memo);
    }

    std::printf("\nmedian of %d at each size, ms (load average 1/5/15 min when taken); ratio to %d\n", times, kDay);
    for (const QString& figure : order) {
        const auto& bySize = figures[figure];
        std::printf("%s\n", qPrintable(figure));
        const double base = bySize.value(kDay).first;
        for (int size : sizes) {
            if (!bySize.contains(size)) continue;
            const auto& [ms, load] = bySize[size];
            std::printf("  %6d: %9.1f ms  ratio %5.2f  (load %s)\n", size, ms, base > 0 ? ms / base : 0.0,
                        qPrintable(load));
        }
    }
    return 0;
}
