#pragma once
// What the processes of the busy day share: the hospital they work on, the
// lines each reports to the parent, the program started as a user starts it,
// and the hand that answers its message boxes and modal windows.

#include "app/frmMainCashier.h"
#include "platform/db/Interceptor.h"
#include "platform/ui/MessageBox.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace busyday {

// The employee of cashier `k` (from 0); her terminal's counters start at
// 10000 (k + 1) + 1 in every series.  The walk-in assessment she takes for
// her n-th receipt (from 1).
QString EmployeeOf(int k);
QString AssessmentNumber(int k, int n);
// Every cashier's password, the demo cashier's.
inline constexpr const char* kCashierPassword = "cashier";

// The demo hospital in `folder` with `cashiers` cashiers of their own, each
// with `receipts` walk-in assessments waiting; the hospital prints receipts
// straight to its receipt printer.
void MakeHospital(const QString& folder, int cashiers, int receipts);

// Cashier `k` made a supervisor: the supervisor's rights letter and every
// right of the cashiering screens.
void MakeSupervisor(const QString& folder, int k);

// The file whose presence in the print folder `pdfs` tells the supervisor
// and the reports that the cashiers are done.
QString StopFile(const QString& pdfs);

// One line to the parent: "<tag> <text>", flushed.
void Report(const QString& tag, const QString& text);

// Blocks until the parent writes a line to stdin (every process is ready).
void WaitForStart();
// Lets events through until `since` has run `ms` milliseconds.
void WaitUntil(const QElapsedTimer& since, qint64 ms);
// Lets events through a few times.
void Settle();

// The supervisor in the windows that give items back.  In a receipt's item
// list (frmReceiptDetails): the first item chosen (the first holding
// `text` in one of its cells, when given) and Select clicked.
void PickFirstItem(QWidget& list, const QString& text = {});
// In Per Item Adjustment: the receipt typed and its number left, then F1 in
// the first Charge Slip cell opens the item list (which the caller's window
// handler answers); Save is left to the caller.
void ChooseItemToRefund(QWidget& window, const QString& receipt);

// Answers every message box as the user does (Yes to a question, OK to a
// notice, Cancel to an input box) and reports it: a box shown while
// `working` is a failure the user saw ("shown") unless its text starts with
// one of `expected` (the questions and confirmations of the work itself);
// any other is a note ("note").  While `working`, each statement that fails
// is reported too ("cause": the statement, its values left out, and the
// server's message), which the user is not shown.
class Boxes : public ui::MessageHook
{
public:
    Boxes();
    ~Boxes() override;
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    bool working = false;
    QStringList expected;
    QStringList seen;   // every box's text, until cleared
    std::optional<ui::Answer> onMessage(const ui::MessageRecord& box) override;
    std::optional<ui::InputReply> onInput(const ui::InputRecord& box) override;

private:
    void report(const QString& text);
    ui::MessageHook* m_previous;
    std::shared_ptr<db::StatementInterceptor> m_causes;
};

// Plays the user in front of the program's modal windows as soon as each
// opens: the log-in, the cashier environment proceeded with the terminal's
// counters, the receipt viewer printed and closed, the change closed; `more`
// may take a window first (answering true).  Any other modal window is
// reported and closed.
class Dialogs : public QObject
{
public:
    Dialogs(QString employee, QString password, std::function<bool(QWidget&)> more = {});
    ~Dialogs() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void act(QWidget* window);
    QString m_employee, m_password;
    std::function<bool(QWidget&)> m_more;
};

// The program as its main() starts it on the data folder: registered, the
// main window loaded (log-in and environment answered by a Dialogs), on the
// demo's day; receipts and reports print to PDF files in `pdfs`, the report
// files are the source tree's.  Null when it did not start (reported).
std::unique_ptr<app::frmMainCashier> StartProgram(const QString& folder, const QString& pdfs);

// A payment screen of the program open for walk-ins' assessments: "cash",
// "manual" or "temporary".  Each payment is entered as the cashier enters it
// and saved until it is stored; with `report` its number, each save's time
// and the receipts printed go to the parent.
class Till
{
public:
    struct Kind;   // a screen's name, form, menu item and payment code
    Till(app::frmMainCashier& program, const QString& screen);
    // False (reported) when the screen did not open.
    bool Open() const { return m_screen != nullptr; }
    // False (reported) when the cashier gave up on the payment; `savedIn`,
    // when given, receives the time of the save that stored it, in ms.
    bool Take(const QString& assessment, Boxes& boxes, bool report, double* savedIn = nullptr);

private:
    const Kind* m_kind = nullptr;
    QWidget* m_screen = nullptr;
    QStringList m_printed;
};

// The processes of the day; each answers its exit code.
struct Role
{
    QString folder;      // the data folder
    QString pdfs;        // where its prints go
    int index = 0;       // the cashier's number, from 0
    int receipts = 0;    // receipts to save
    int pace = 0;        // seconds between receipts; 0: back to back
    QString screen;      // cash, manual or temporary
    int cashiers = 0;    // the cashiers of the day
};
int Cashier(const Role& role);
int Supervisor(const Role& role);
int Reports(const Role& role);

} // namespace busyday
