/*
 * Builds the demo hospital's database, starts the cashier program on it inside the calling
 * process, and works its windows through Qt events as a keyboard and mouse would. MakeHospital has
 * to fill the folder first, since MakeSupervisor only updates rows inserted there. A process
 * creates its Boxes and Dialogs before StartProgram, because the log-in opens while the main
 * window loads and needs an answer. After that, message boxes reach Boxes through a hook and modal
 * windows reach Dialogs through an application-wide event filter, and both write what they meet to
 * stdout through Report.
 */
#include "BusyDay.h"

#include "app/Registration.h"
#include "app/UserRights.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Error.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportPrinter.h"
#include "platform/ui/DateTyping.h"
#include "platform/ui/LockWaitCursor.h"
#include "session/WorkingValues.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace busyday {

QString EmployeeOf(int k) { return QString::number(1101 + k); }

// Padded to six digits: k = 0, n = 1 gives AS010001 and k = 1, n = 25 gives AS020025. Each cashier
// has a block of ten thousand; k = 0 with n = 10001 would repeat the first number of k = 1.
QString AssessmentNumber(int k, int n) { return QString("AS%1").arg(10000 * (k + 1) + n, 6, 10, QChar('0')); }

void MakeHospital(const QString& folder, int cashiers, int receipts)
{
    db::embedded::prepareDataFolder(folder);
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->Execute("update billing..tbCashOptions set ViewReceipt = 0");
    c->BeginTrans();
    for (int k = 0; k < cashiers; ++k) {
        const QString id = EmployeeOf(k);
        // The same formula as AssessmentNumber, so the counters of cashier 1 start at 20001, clear
        // of cashier 0 for ten thousand receipts.
        const int first = 10000 * (k + 1) + 1;
        // The demo cashier's password, rights and terminal, with counters of her own.
        c->Execute(QString("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserName, LastName, FirstName, "
                           "MiddleName, Password, DepartmentID, Right_Code1, Right_Code2) SELECT '%1', 'CASHIER%1', "
                           "LastName, FirstName, MiddleName, Password, DepartmentID, Right_Code1, Right_Code2 "
                           "FROM PASSWORD..tbPasswordMain WHERE EmployeeID = '1001'")
                       .arg(id));
        c->Execute(QString("INSERT INTO BILLING..tbFinancialUserSettings (UserID, FormType, Reports, BuildFile, "
                           "ClearanceSlip, ORCancellation, Refund, ComputerizedOR, ManualOR, TemporaryOR, CreditMemo, "
                           "DoctorRefund) VALUES ('%1', '1', 1, 0, 1, 0, 0, 1, 1, 1, 0, 0)")
                       .arg(id));
        c->Execute(QString("INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, "
                           "PrinORNumber, Batch, CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, "
                           "ManualSuffix, ORNumberV, SuffixV, Shift) VALUES ('%1', 0, 99999999, %2, 'I', '0001200', "
                           "'1', 'Cashier %1', 'A', %2, 0, %2, 'I', 0, 'V', '1')")
                       .arg(id)
                       .arg(first));
        // The walk-ins' assessments: a laboratory test and a pharmacy stock item.
        for (int n = 1; n <= receipts; ++n) {
            // Each string fills the ten columns from RevenueID to Communication in that order, so
            // a change to the column list must be made here too. Both rows share one RefNum, which
            // makes them two items of a single assessment.
            for (const char* item : {"'LB', 'LB002', 'URINALYSIS', 1, 120, '', 'D', 'LB', 'D003', 1",
                                     "'PH', 'PH0101', 'PARACETAMOL 500MG TAB', 10, 50, '', 'D', 'PH', 'D003', 0"})
                c->Execute(QString("INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, "
                                   "HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, "
                                   "AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, CheckerID, "
                                   "AssessUserID) VALUES ('%1', '03/12/2026', 'WALK-IN, ANA', 'CASH', '', 0, %2, 'N', "
                                   "'1002', '1001')")
                               .arg(AssessmentNumber(k, n), item));
        }
    }
    c->CommitTrans();
}

// Supervisor logs in with the index role.cashiers, one past the last cashier, so the folder needs
// one more employee than there are cashiers at work. For an index without rows both updates change
// nothing.
void MakeSupervisor(const QString& folder, int k)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->Execute("update PASSWORD..tbPasswordMain set Right_Code2 = 'S' where EmployeeID = '" + EmployeeOf(k) + "'");
    c->Execute("update BILLING..tbFinancialUserSettings set BuildFile = 1, ORCancellation = 1, Refund = 1, "
               "CreditMemo = 1, DoctorRefund = 1 where UserID = '" + EmployeeOf(k) + "'");
}

void Report(const QString& tag, const QString& text)
{
    QString line = text;
    // The parent reads line by line, so a message of several lines is folded into one: "a\nb" goes
    // out as "a / b".
    line.replace('\n', " / ").replace('\r', ' ');
    std::printf("%s %s\n", qPrintable(tag), qPrintable(line));
    // Output to a pipe is buffered in blocks; without the flush the parent would see "ready" late
    // and could wait for it forever.
    std::fflush(stdout);
}

void WaitForStart()
{
    QTextStream in(stdin);
    // The line's content is ignored, and the end of the input releases the process as well.
    in.readLine();
}

// Returns at once when the time has already passed, so a cashier who falls behind her pace takes
// the next receipt without a pause.
void WaitUntil(const QElapsedTimer& since, qint64 ms)
{
    while (since.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        // Sleeps 5 ms at most, and less near the end so as not to overshoot; the lower bound of 0
        // covers time running out between the loop's test and this line.
        QThread::msleep(std::min<qint64>(5, std::max<qint64>(0, ms - since.elapsed())));
    }
}

void Settle()
{
    // Handling one event often posts others, such as a focus change followed by a repaint; the
    // repeated passes pick those up. None of them waits for events still to come.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void PickFirstItem(QWidget& list, const QString& text)
{
    auto* rows = list.findChild<QTableWidget*>("grdDispWindow");
    if (!rows) rows = list.findChild<QTableWidget*>("lvwDispWindow");
    // A cell that was never filled has no item, hence the null test. The loop below calls this
    // only when a table was found.
    const auto holds = [&](int r) {
        for (int c = 0; c < rows->columnCount(); ++c)
            if (rows->item(r, c) && rows->item(r, c)->text().contains(text)) return true;
        return false;
    };
    for (int r = 0; rows && r < rows->rowCount(); ++r)
        if (text.isEmpty() || holds(r)) {
            rows->setCurrentCell(r, 1);
            break;
        }
    // Clicked even when no row matched or no table was found; the list then goes by whatever row
    // was current.
    if (auto* select = list.findChild<QPushButton*>("cmdSelect")) select->click();
}

void ChooseItemToRefund(QWidget& window, const QString& receipt)
{
    // The number is checked when it is left within its own window, and the
    // focus goes there only once the window is the active one: at the
    // window's first opening the activation the dialogs waited for has not
    // yet reached the widgets, the number would be left unchecked, and no
    // item could be picked.
    if (!window.isActiveWindow()) {
        window.activateWindow();
        // Events keep running during the wait, which the activation needs in order to arrive. A
        // timeout is only noted and the work goes on.
        if (!QTest::qWaitFor([&window] { return window.isActiveWindow(); }, 2000))
            Report("note", window.objectName() + " did not become the active window");
    }
    auto* box = window.findChild<QLineEdit*>("txtRefNum");
    box->setFocus();
    box->setText(receipt);
    QTest::keyClick(box, Qt::Key_Tab);   // leaving the number checks it
    Settle();
    // The grid's view: its model holds the cells from row 1 and column 1 on.
    auto* grid = window.findChild<QWidget*>("flexDetails")->findChild<QAbstractItemView*>();
    const QModelIndex cell = grid->model()->index(0, 0);
    // An item view takes mouse events on its viewport, and visualRect is in viewport coordinates,
    // so the click goes there and not to the view itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::keyClick(window.findChild<QLineEdit*>("txtEntry"), Qt::Key_F1);
}

// ------------------------------------------------------------ boxes

namespace {

// Runs around each database statement and only watches: the exception is thrown on, so the program
// handles its failure as usual. It holds a reference to the flag of Boxes, so switching `working`
// takes effect at the next failure, and the Boxes must outlive its use.
class Causes : public db::StatementInterceptor
{
public:
    explicit Causes(const bool& working) : m_working(working) {}
    db::ExecResult intercept(const db::StatementInfo& s, const std::function<db::ExecResult()>& proceed) override
    {
        try {
            return proceed();
        } catch (const db::DbException& e) {
            if (m_working) {
                QString sql = s.sql.simplified();
                // Quoted values go before the text is cut to 80 characters; cutting first could
                // split a value and leave half of it unmatched. ID = '1101' becomes ID = '?',
                // while numbers without quotes stay.
                sql.replace(QRegularExpression("'[^']*'"), "'?'");
                Report("cause", sql.left(80) + " -> " + e.Description());
            }
            throw;
        }
    }

private:
    const bool& m_working;
};

} // namespace

Boxes::Boxes() : m_previous(ui::SetMessageHook(this)), m_causes(std::make_shared<Causes>(working))
{
    db::setStatementInterceptor(m_causes);
}

Boxes::~Boxes()
{
    // Cleared while `working` still exists, since Causes reads it by reference. The message hook
    // goes back to the one found at construction, so nested Boxes have to end in reverse order.
    db::setStatementInterceptor(nullptr);
    ui::SetMessageHook(m_previous);
}

void Boxes::report(const QString& text)
{
    // Kept whatever the box is reported as: Till::Take searches this list for the not-saved
    // message to decide whether to click Save again.
    seen << text;
    bool failure = working;
    for (const QString& e : expected) failure = failure && !text.startsWith(e);
    Report(failure ? "shown" : "note", text);
}

std::optional<ui::Answer> Boxes::onMessage(const ui::MessageRecord& box)
{
    report(box.text);
    const std::vector<ui::Answer> answers = ui::ButtonAnswers(box.buttons);
    // The order is the preference: a box offering Yes and No gets Yes, one offering Retry and
    // Cancel gets Retry. With none of the three, the first button is taken.
    for (ui::Answer a : {ui::Answer::Yes, ui::Answer::OK, ui::Answer::Retry})
        if (std::find(answers.begin(), answers.end(), a) != answers.end()) return a;
    return answers.front();
}

std::optional<ui::InputReply> Boxes::onInput(const ui::InputRecord& box)
{
    report(box.prompt);
    // The outer optional holds a reply, and the empty value inside it is the Cancel; returning a
    // bare nullopt would give no reply at all.
    return ui::InputReply{std::nullopt};
}

// ------------------------------------------------------------ modal windows

Dialogs::Dialogs(QString employee, QString password, std::function<bool(QWidget&)> more)
    : m_employee(std::move(employee)), m_password(std::move(password)), m_more(std::move(more))
{
    qApp->installEventFilter(this);
}

Dialogs::~Dialogs() { qApp->removeEventFilter(this); }

// Sees the events of all the program's objects and returns false throughout, so none is withheld.
// The timer is tied to the window and is dropped if the window is destroyed first.
bool Dialogs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Acted on once the window's own loop runs.
        if (w->isWindow() && w->isModal()) QTimer::singleShot(0, w, [this, w] { act(w); });
    }
    return false;
}

void Dialogs::act(QWidget* window)
{
    // The window may have been hidden again between its show event and this call.
    if (!window->isVisible()) return;
    const QString name = window->objectName();
    // Its fields take the keyboard, and check what they hold when left,
    // once it is the active window.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000)) Report("note", name + " did not become the active window");
    auto click = [window](const char* button) {
        if (auto* b = window->findChild<QPushButton*>(button)) b->click();
    };
    // The caller's handler comes before the built-in answers and can replace any of them; a window
    // it declines falls through to the names below.
    if (m_more && m_more(*window)) return;
    if (name == "frmLogIn") {
        window->findChild<QLineEdit*>("txtUserID")->setText(m_employee);
        window->findChild<QLineEdit*>("txtPassword")->setText(m_password);
        click("cmdOK");
    } else if (name == "frmOptions") {
        click("cmdOR(1)");
    } else if (name == "frmReport") {
        if (auto* print = window->findChild<QAction*>("actPrint")) print->trigger();
        window->close();
    } else if (name == "frmChange") {
        window->close();
    } else {
        Report("window", name + " " + window->windowTitle());
        window->close();
    }
}

// ------------------------------------------------------------ the program

std::unique_ptr<app::frmMainCashier> StartProgram(const QString& folder, const QString& pdfs)
{
    // The demo's slips and counters belong to its day; the time runs.
    db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime::currentTime()); });
    report::SaveReportPrinterSetting("PDF:" + pdfs + "/");
    ui::ShowHourglassWhileWaitingForLocks();
    ui::InstallDateTyping(qApp);
    app::RegisterProgram();
    app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
    auto window = std::make_unique<app::frmMainCashier>(db::ConnectionString::embedded(folder));
    // Load brings up the log-in and returns once it is answered, so the caller's Dialogs must
    // already be installed. On failure the caller gets null and ends with exit code 1.
    if (!window->Load()) {
        Report("crashed", "the program did not start");
        return nullptr;
    }
    window->show();
    session::Working().ReportPath = CASHIER_REPORTS_DIR;
    Settle();
    return window;
}

} // namespace busyday
