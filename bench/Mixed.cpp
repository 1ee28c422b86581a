// The others of a mixed day, each the program started as its user starts it:
// a supervisor who cancels and adjusts the cashiers' receipts (Receipt
// Cancellation) and refunds items of receipts of her own (Per Item
// Adjustment), one after another; and a clerk who runs the day's collection
// report again and again, each time comparing the receipts it lists and its
// totals with those stored just before and just after it ran.  Both go on
// until the cashiers are done (the parent's stop file).
#include "BusyDay.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "platform/text/Format.h"
#include "printing/frmReportViewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace busyday {

namespace {

bool stopped(const Role& role) { return QFile::exists(StopFile(role.pdfs)); }

QStringList column(db::Connection& c, const QString& sql)
{
    QStringList out;
    for (db::Recordset rs = c.OpenRecordset(sql); !rs.Eof(); rs.MoveNext()) out << rs.Fields(0).Text();
    return out;
}

} // namespace

QString StopFile(const QString& pdfs) { return QDir(pdfs).filePath("stop"); }

// ------------------------------------------------------------ the supervisor

int Supervisor(const Role& role)
{
    enum class Work { Cancel, Adjust, Refund };
    Work work = Work::Cancel;
    QString number;
    Boxes boxes;
    boxes.expected = {"This will CANCEL the receipt.", "This will ADJUST the receipt.", "OR has been CANCELLED.",
                      "OR has been ADJUSTED.", "Refund has been posted"};
    // The correction windows as she works them; each closes itself once posted.
    Dialogs dialogs(EmployeeOf(role.cashiers), kCashierPassword, [&](QWidget& w) {
        const QString name = w.objectName();
        if (name == "frmORDisplay") {
            auto* box = w.findChild<QLineEdit*>("txtORNumber");
            box->setFocus();
            box->setText(number);
            QTest::keyClick(box, Qt::Key_Tab);   // leaving the number checks it
            Settle();
            if (auto* b = w.findChild<QPushButton*>(work == Work::Cancel ? "cmdCancel(0)" : "cmdCancel(1)")) b->click();
        } else if (name == "frmReceiptAdjustment") {
            ChooseItemToRefund(w, number);
            if (auto* save = w.findChild<QPushButton*>("cmdSave")) save->click();
        } else if (name == "frmReceiptDetails") {
            PickFirstItem(w);
        } else {
            return false;
        }
        if (w.isVisible()) {
            Report("window", name + " stayed open for " + number);
            w.close();
        }
        return true;
    });
    const std::unique_ptr<app::frmMainCashier> program = StartProgram(role.folder, role.pdfs);
    if (!program) return 1;
    // Her own receipts of the day, to refund items of.
    {
        Till till(*program, "cash");
        if (!till.Open()) return 1;
        for (int n = 1; n <= role.receipts; ++n)
            if (!till.Take(AssessmentNumber(role.cashiers, n), boxes, false)) return 1;
    }
    auto c = db::Connection::Open(db::ConnectionString::embedded(role.folder));
    QStringList cashiers;
    for (int k = 0; k < role.cashiers; ++k) cashiers << "'" + EmployeeOf(k) + "'";
    QStringList own = column(*c, "select RefNum from billing..tbCashORMaster where UserID = '"
                                     + EmployeeOf(role.cashiers) + "' order by RefNum");

    Report("ready", "supervisor");
    WaitForStart();
    for (int i = 0; !stopped(role); ++i) {
        QElapsedTimer pause;
        pause.start();
        work = Work(i % 3);
        if (work == Work::Refund) {
            if (own.isEmpty()) continue;
            number = own.takeFirst();
        } else {
            const QStringList open = column(*c, "select RefNum from billing..tbCashORMaster where UserID in ("
                                                    + cashiers.join(", ") + ") and isnull(Status, '') = ''");
            if (open.isEmpty()) {
                WaitUntil(pause, 500);
                continue;
            }
            number = open[int(QRandomGenerator::global()->bounded(qint64(open.size())))];
        }
        boxes.working = true;
        program->menuItem(work == Work::Refund ? "mnuItem" : "mnuCancel")->trigger();
        Settle();
        boxes.working = false;
        Report("correction", QString(work == Work::Cancel ? "cancelled" : work == Work::Adjust ? "adjusted" : "refunded")
                                 + " " + QString::number(pause.elapsed()) + " ms");
        WaitUntil(pause, 1000);
    }
    return 0;
}

// ------------------------------------------------------------ the reports

namespace {

// The day's rows of table `a`: of official receipts, on 12 March 2026.
QString theDay(const QString& a)
{
    return QString("%1.RefNum like 'OR%' and %1.CutOffDate >= '2026-03-12' and %1.CutOffDate < '2026-03-13'").arg(a);
}

// The day as the collection report shows it, by receipt number: each
// official receipt of the day as it was received (its amount now and every
// handback made on it since), marked when cancelled, and each handback made
// on the day as a row of its own (its amount handed back, negated, marked
// REFUND or ADJUSTED, or CANCELLED with its cancelled receipt); a number's
// rows "mark|total", sorted.
using Receipts = QMap<QString, QStringList>;

QString money(const db::Field& f) { return text::Format(f.IsNull() ? 0.0 : f.Number(), "#,##0.00"); }

Receipts storedReceipts(db::Connection& c)
{
    Receipts out;
    for (db::Recordset rs = c.OpenRecordset(
             "select m.RefNum, m.Status, isnull(m.Amount, 0) + isnull((select sum(h.Amount) from "
             "billing..tbCashRefunds h where h.RefNum = m.RefNum), 0) as Received from billing..tbCashORMaster m "
             "where " + theDay("m"));
         !rs.Eof(); rs.MoveNext())
        out[rs.Fields("RefNum").Text()] << (rs.Fields("Status").Text() == "C" ? "CANCELLED|" : "|")
                                               + money(rs.Fields("Received"));
    for (db::Recordset rs = c.OpenRecordset(
             "select h.RefNum, h.Kind, -h.Amount as Shown, m.Status from billing..tbCashRefunds h join "
             "billing..tbCashORMaster m on m.RefNum = h.RefNum where " + theDay("h"));
         !rs.Eof(); rs.MoveNext())
        out[rs.Fields("RefNum").Text()] << (rs.Fields("Status").Text() == "C" ? "CANCELLED|"
                                            : rs.Fields("Kind").Text() == "A" ? "ADJUSTED|" : "REFUND|")
                                               + money(rs.Fields("Shown"));
    for (QStringList& rows : out) rows.sort();
    return out;
}

// "TOTAL" and the cash, check, card and grand totals of the day's rows that
// count (not of a cancelled receipt), as the report's total line shows them.
QString storedTotals(db::Connection& c)
{
    db::Recordset rs = c.OpenRecordset(
        "select sum(m.CashAmount) as Cash, sum(m.CheckAmount) as Chk, sum(m.CardAmount) as Card, sum(isnull(m.Amount, "
        "0) + isnull((select sum(h.Amount) from billing..tbCashRefunds h where h.RefNum = m.RefNum), 0)) as Total, "
        "(select sum(h.Amount) from billing..tbCashRefunds h join billing..tbCashORMaster r on r.RefNum = h.RefNum "
        "where isnull(r.Status, '') <> 'C' and " + theDay("h") + ") as Handed from billing..tbCashORMaster m where "
        "isnull(m.Status, '') <> 'C' and " + theDay("m"));
    const double handed = rs.Fields("Handed").IsNull() ? 0.0 : rs.Fields("Handed").Number();
    QStringList cells = {"TOTAL"};
    for (const char* f : {"Cash", "Chk", "Card", "Total"}) {
        double v = rs.Fields(f).IsNull() ? 0.0 : rs.Fields(f).Number();
        if (QByteArray(f) == "Cash" || QByteArray(f) == "Total") v -= handed;
        cells << text::Format(v, "#,##0.00");
    }
    return cells.join('\t');
}

// What the viewer of that caption shows: its receipts (number, mark, total)
// and its total line; the viewers are closed.
struct Shown
{
    Receipts receipts;
    QString total;
};

Shown shownReport(const QString& caption)
{
    static const QRegularExpression number("^OR\\d+");
    Shown shown;
    for (QWidget* w : QApplication::allWidgets()) {
        if (!qobject_cast<printing::frmReportViewer*>(w)) continue;
        if (auto* v = w->findChild<report::ReportViewer*>(); v && v->Rendered() && w->windowTitle() == caption)
            for (const QString& line : v->Rendered()->Text().split('\n')) {
                const QStringList cells = line.split('\t');
                if (line.startsWith("TOTAL\t")) shown.total = line;
                else if (cells.size() >= 9 && number.match(cells[0]).hasMatch())
                    shown.receipts[cells[0]] << cells[4] + "|" + cells[8];
            }
        // The viewer is a window of the main window's.
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        (sub ? static_cast<QWidget*>(sub) : w)->close();
    }
    for (QStringList& rows : shown.receipts) rows.sort();
    return shown;
}

// What is wrong with a report that ran between `before` and `after`: each
// receipt stored before it ran is listed, each listed one was stored by the
// time it ended, as it stood before or after; with nothing stored meanwhile,
// its totals are those of the stored receipts.  Empty when nothing is.
QString compare(const Shown& shown, const Receipts& before, const Receipts& after, const QString& totals)
{
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (!shown.receipts.contains(it.key())) return it.key() + " is stored but not listed";
    for (auto it = shown.receipts.constBegin(); it != shown.receipts.constEnd(); ++it) {
        if (!after.contains(it.key())) return it.key() + " is listed but not stored";
        if (it.value() != before.value(it.key(), after[it.key()]) && it.value() != after[it.key()])
            return it.key() + " is listed as " + it.value().join(", ") + ", stored as " + after[it.key()].join(", ");
    }
    if (before == after && shown.total != totals) return "its " + shown.total + ", stored " + totals;
    return {};
}

} // namespace

int Reports(const Role& role)
{
    Boxes boxes;
    // The day, every collector and every shift.
    Dialogs dialogs("1001", kCashierPassword, [](QWidget& d) {
        if (d.objectName() != "frmReportDateShift") return false;
        for (auto* date : d.findChildren<QDateEdit*>())
            if (date->isVisible()) date->setDate(QDate(2026, 3, 12));
        for (const char* all : {"optReportOption(0)", "optShift(0)"})
            if (auto* b = d.findChild<QAbstractButton*>(all)) b->click();
        if (auto* view = d.findChild<QAbstractButton*>("cmdView")) view->click();
        return true;
    });
    const std::unique_ptr<app::frmMainCashier> program = StartProgram(role.folder, role.pdfs);
    if (!program) return 1;
    auto c = db::Connection::Open(db::ConnectionString::embedded(role.folder));

    Report("ready", "reports");
    WaitForStart();
    while (!stopped(role)) {
        QElapsedTimer pause;
        pause.start();
        const Receipts before = storedReceipts(*c);
        const QString totals = storedTotals(*c);
        boxes.working = true;
        program->menuItem("mnuDailyCollectionAll")->trigger();
        Settle();
        boxes.working = false;
        const Shown shown = shownReport("Daily Collection Report");
        const Receipts after = storedReceipts(*c);
        const qint64 ms = pause.elapsed();
        const QString wrong = compare(shown, before, after, totals);
        if (!wrong.isEmpty()) Report("report", "DIFFERS: " + wrong);
        else if (before == after) Report("report", "lists the receipts stored and their totals");
        else Report("report", "lists the receipts stored (some were stored while it ran)");
        Report("reportms", QString::number(ms));
        WaitUntil(pause, 2000);
    }
    return 0;
}

} // namespace busyday
