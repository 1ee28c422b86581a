// A busy day at the cashiers' windows, through the program itself: each
// cashier process starts the program's main window on one embedded data
// folder, logs in as a cashier of her own and proceeds with her terminal's
// counters (her own receipt series), opens a payment screen and takes one
// walk-in's assessment after another, saving each with the screen's Save
// (its own connection and the program's, the program's line posters) and
// printing it to a PDF file (from the receipt viewer where the screen opens
// one).  A box shown during a save is a failure the cashier saw; after
// "Please save the data again." she saves again.
//
// With --mixed, a supervisor process cancels, adjusts and refunds stored
// receipts through the correction windows while the cashiers save, and
// another process runs the day's collection report, checking that its totals
// equal the rows stored when it ran.
//
// Prints the save times (p50, p95, max) beside those of one cashier alone,
// the receipts stored, stored twice and left unprinted, and every box shown.
//
//   bench_busy_day [--screen cash|manual|temporary] [--pace N] [--mixed]
//                  [processes] [receipts each]
#include "BusyDay.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/ui/Application.h"
#include "platform/ui/ProgramTitle.h"
#include "services/ServerTables.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace busyday;

namespace {

double percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

QString quoted(const QStringList& values)
{
    QStringList q;
    for (const QString& v : values) q << "'" + v + "'";
    return q.join(", ");
}

// What the processes of a run reported.
struct Day
{
    std::vector<double> saves;        // each save clicked, ms
    QStringList receipts;             // the numbers the screens showed
    QSet<QString> printed;            // the receipts printed
    QMap<QString, int> shown, causes, notes, windows, others, corrections, reports;
    std::vector<double> correctionTimes, reportTimes;
    QStringList crashed;
    double seconds = 0;
};

// Runs the processes (role and arguments each), all started together once
// every one is ready, and gathers their lines.  Once the cashiers are done,
// the stop file tells the others.
Day run(const QString& program, const QString& dir, const std::vector<QStringList>& processes, const QString& stop)
{
    Day day;
    std::vector<std::unique_ptr<QProcess>> running;
    std::vector<QByteArray> pending(processes.size());
    // A box shown to the supervisor or the reports' clerk is named so.
    auto take = [&day, &processes](size_t from, const QByteArray& line) {
        const int space = line.indexOf(' ');
        const QByteArray tag = line.left(space);
        const QString role = processes[from].value(1);
        QString text = QString::fromUtf8(line.mid(space + 1));
        if ((tag == "shown" || tag == "cause") && role != "cashier") text = role + ": " + text;
        if (tag == "save") day.saves.push_back(text.toDouble());
        else if (tag == "receipt") day.receipts << text;
        else if (tag == "printed") day.printed.insert(text);
        else if (tag == "shown") day.shown[text] += 1;
        else if (tag == "note") day.notes[text] += 1;
        else if (tag == "cause") day.causes[text] += 1;
        else if (tag == "window") day.windows[text] += 1;
        else if (tag == "correction") {
            day.corrections[text.section(' ', 0, 0)] += 1;
            day.correctionTimes.push_back(text.section(' ', 1, 1).toDouble());
        } else if (tag == "report") day.reports[text] += 1;
        else if (tag == "reportms") day.reportTimes.push_back(text.toDouble());
        else if (tag == "crashed" || tag == "abandoned") day.crashed << QString(tag) + " " + text;
        else if (tag != "ready" && tag != "done" && !line.isEmpty()) day.others[QString::fromUtf8(line)] += 1;
    };
    for (size_t i = 0; i < processes.size(); ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CASHIER_SETTINGS_DIR", QDir(dir).filePath(QString("settings%1").arg(i)));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->setStandardErrorFile(QDir(dir).filePath(QString("stderr%1.txt").arg(i)));
        p->start(program, processes[i]);
        running.push_back(std::move(p));
    }
    // Every process logged in and on its screen (or ended) before the day starts.
    auto drain = [&](size_t i, bool onlyReady) {
        pending[i] += running[i]->readAllStandardOutput();
        bool ready = false;
        for (int nl; (nl = pending[i].indexOf('\n')) >= 0;) {
            const QByteArray line = pending[i].left(nl);
            pending[i].remove(0, nl + 1);
            if (line.startsWith("ready ")) ready = true;
            take(i, line);
        }
        return ready || (onlyReady && running[i]->state() == QProcess::NotRunning);
    };
    for (size_t i = 0; i < running.size(); ++i)
        while (!drain(i, true)) running[i]->waitForReadyRead(100);
    QElapsedTimer clock;
    clock.start();
    for (auto& p : running) p->write("go\n");
    for (bool any = true; any;) {
        any = false;
        bool cashiers = false;
        for (size_t i = 0; i < running.size(); ++i) {
            if (running[i]->state() != QProcess::NotRunning) {
                any = true;
                cashiers = cashiers || processes[i].value(1) == "cashier";
                running[i]->waitForFinished(20);
            }
            drain(i, false);
        }
        if (!cashiers && !QFile::exists(stop)) QFile(stop).open(QIODevice::WriteOnly);
    }
    day.seconds = double(clock.nsecsElapsed()) / 1e9;
    for (size_t i = 0; i < running.size(); ++i) {
        if (!pending[i].isEmpty()) take(i, pending[i]);
        if (running[i]->exitStatus() != QProcess::NormalExit || running[i]->exitCode() != 0) {
            QFile err(QDir(dir).filePath(QString("stderr%1.txt").arg(i)));
            const QStringList said = err.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(err.readAll()).split('\n')
                                                                   : QStringList();
            day.crashed << QString("process %1 (%2) ended with %3: %4")
                               .arg(i)
                               .arg(processes[i].value(1))
                               .arg(running[i]->exitCode())
                               .arg(said.mid(std::max(0, int(said.size()) - 6)).join(" / "));
        }
    }
    return day;
}

QStringList cashierArgs(const QString& folder, const QString& pdfs, int k, int cashiers, int receipts, int pace,
                        const QString& screen)
{
    return {"--role", "cashier", "--folder", folder, "--pdfs", pdfs, "--index", QString::number(k), "--cashiers",
            QString::number(cashiers), "--receipts", QString::number(receipts), "--pace", QString::number(pace),
            "--screen", screen};
}

void printTimes(const char* label, const std::vector<double>& t)
{
    std::printf("  %-26s p50 %7.1f ms   p95 %7.1f ms   max %7.1f ms   (%zu)\n", label, percentile(t, 0.5),
                percentile(t, 0.95), t.empty() ? 0.0 : *std::max_element(t.begin(), t.end()), t.size());
}

void printCounts(const char* label, const QMap<QString, int>& counts)
{
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        std::printf("  %s %5d x %s\n", label, it.value(), qPrintable(it.key()));
}

long count(const db::ConnectionPtr& c, const QString& sql)
{
    return c->OpenRecordset("select count(*) as n from (" + sql + ") x").Fields("n").Value().toLongLong();
}

// The day's receipts as the data folder keeps them, against what the
// cashiers' screens showed and printed.
void printStored(const QString& folder, const Day& day, int expected)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    const QString mine = "RefNum in (" + quoted(day.receipts) + ")";
    const long stored = day.receipts.isEmpty() ? 0 : count(c, "select distinct RefNum from billing..tbCashORMaster where " + mine);
    const long twice =
        count(c, "select RefNum from billing..tbCashORMaster group by RefNum having count(*) > 1")
        + count(c, "select ChargeSlip from billing..tbCashChargeSlips where ChargeSlip like 'AS0%' "
                   "group by ChargeSlip having count(distinct RefNum) > 1");
    long unprinted = 0;
    QStringList unprintedNumbers;
    for (const QString& r : day.receipts) {
        if (day.printed.contains(r)) continue;
        if (count(c, "select RefNum from billing..tbCashORMaster where RefNum = '" + r + "'") == 0) continue;
        ++unprinted;
        if (unprintedNumbers.size() < 5) unprintedNumbers << r;
    }
    int failed = 0;
    for (int n : day.shown) failed += n;
    std::printf("  receipts stored:           %ld of %d\n", stored, expected);
    std::printf("  stored twice:              %ld\n", twice);
    std::printf("  left unprinted:            %ld%s\n", unprinted,
                unprinted ? qPrintable(" (" + unprintedNumbers.join(", ") + " ...)") : "");
    std::printf("  failures shown:            %d\n", failed);
    printCounts("  shown", day.shown);
    printCounts("  cause", day.causes);
    printCounts("  note ", day.notes);
    printCounts("  window", day.windows);
    printCounts("  other", day.others);
    if (!day.corrections.isEmpty()) {
        printCounts("  supervisor", day.corrections);
        printTimes("corrections (each):", day.correctionTimes);
    }
    if (!day.reports.isEmpty()) {
        printCounts("  collection report", day.reports);
        printTimes("collection report (each):", day.reportTimes);
    }
    for (const QString& c : day.crashed) std::printf("  %s\n", qPrintable(c));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    services::registerServerTables();
    QApplication::setApplicationName(ui::ProgramTitle());
    QCommandLineParser options;
    options.addOptions({{"screen", "cash, manual or temporary", "screen", "cash"},
                        {"pace", "seconds between a cashier's receipts (0: back to back)", "seconds", "0"},
                        {"mixed", "a supervisor's corrections and the collection reports while the cashiers save"},
                        {"role", "(inner) the process's role", "role"},
                        {"folder", "(inner) data folder", "folder"},
                        {"pdfs", "(inner) print folder", "folder"},
                        {"index", "(inner) cashier number", "n", "0"},
                        {"receipts", "(inner) receipts", "n", "0"},
                        {"cashiers", "(inner) cashiers of the day", "n", "0"}});
    options.addPositionalArgument("processes", "cashier processes (10)");
    options.addPositionalArgument("receipts", "receipts each (300)");
    options.process(app);

    Role role{options.value("folder"),          options.value("pdfs"),         options.value("index").toInt(),
              options.value("receipts").toInt(), options.value("pace").toInt(), options.value("screen"),
              options.value("cashiers").toInt()};
    const QString inner = options.value("role");
    if (inner == "cashier") return Cashier(role);
    if (inner == "supervisor") return Supervisor(role);
    if (inner == "reports") return Reports(role);

    const QStringList args = options.positionalArguments();
    const int processes = args.size() > 0 ? std::max(1, args[0].toInt()) : 10;
    const int receipts = args.size() > 1 ? std::max(1, args[1].toInt()) : 300;
    const bool mixed = options.isSet("mixed");
    if (role.screen != "cash" && role.screen != "manual" && role.screen != "temporary") {
        std::fprintf(stderr, "--screen is cash, manual or temporary\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString program = app.applicationFilePath();
    const QString alone = QDir(dir.path()).filePath("alone"), busy = QDir(dir.path()).filePath("busy");
    QDir(dir.path()).mkpath("pdf");
    const QString pdfs = QDir(dir.path()).filePath("pdf");
    MakeHospital(alone, 1, receipts);
    // The supervisor of a mixed day is one more cashier with the rights of one.
    MakeHospital(busy, processes + (mixed ? 1 : 0), receipts);
    if (mixed) MakeSupervisor(busy, processes);
    const QString stop = StopFile(pdfs);

    const Day one = run(program, dir.path(), {cashierArgs(alone, pdfs, 0, 1, receipts, role.pace, role.screen)}, stop);
    std::vector<QStringList> day;
    for (int k = 0; k < processes; ++k) day.push_back(cashierArgs(busy, pdfs, k, processes, receipts, role.pace, role.screen));
    if (mixed) {
        const QStringList common = {"--folder", busy, "--pdfs", pdfs, "--cashiers", QString::number(processes),
                                    "--screen", role.screen};
        day.push_back(QStringList{"--role", "supervisor", "--receipts", QString::number(std::min(receipts, 20))}
                      + common);
        day.push_back(QStringList{"--role", "reports"} + common);
    }
    QFile::remove(stop);
    const Day all = run(program, dir.path(), day, stop);

    std::printf("%d cashier processes x %d receipts on the %s screen, %s%s (%.1f s)\n", processes, receipts,
                qPrintable(role.screen),
                role.pace > 0 ? qPrintable(QString("one receipt every %1 s each").arg(role.pace)) : "back to back",
                mixed ? ", with a supervisor's corrections and the collection reports" : "", all.seconds);
    printTimes("save, one cashier alone:", one.saves);
    printTimes("save, the busy day:", all.saves);
    printStored(busy, all, processes * receipts);
    if (!one.crashed.isEmpty() || !one.shown.isEmpty()) {
        std::printf("  the cashier alone:\n");
        printStored(alone, one, receipts);
    }
    return 0;
}
