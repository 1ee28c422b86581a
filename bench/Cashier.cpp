// A cashier of the busy day: the program started and logged in on her own
// terminal, a payment screen opened, and one walk-in's assessment after
// another taken as she takes it: the code chosen, the slip number typed into
// Charge Slip, the cash typed, Save clicked; Save clicked again as long as
// the screen asks to save again.
#include "BusyDay.h"

#include "payment/save/screen/SaveHandler.h"
#include "platform/report/ReportPrinter.h"
#include "session/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace busyday {

// The screens the day's payments are taken on: the form, the menu item that
// opens it (none: the first screen after log-in), the payment code of a
// walk-in's assessment, and whether Enter confirms the code (the cash screen
// then asks the type of payment) or the list's choice alone does.
struct Till::Kind
{
    const char* name;
    const char* form;
    const char* menu;
    const char* code;
    bool enterConfirmsCode;
};

namespace {

const Till::Kind* kindNamed(const QString& name)
{
    static const Till::Kind kinds[] = {
        {"cash", "frmDataEntry", nullptr, "CA - OUTPATIENT", true},
        {"manual", "frmManualOREntry", "mnuManualEntry", "CA - CASH TRANS/OPD", false},
        {"temporary", "frmTemporaryReceipt", "mnuTemporaryReceipt", "CASH TRANS", false},
    };
    for (const Till::Kind& k : kinds)
        if (name == k.name) return &k;
    return nullptr;
}

// Saves of one payment before the cashier gives up on it.
constexpr int kTries = 20;

// Types into a box as the cashier does, its text replaced key by key, and
// leaves it for `next`.
void typeInto(QLineEdit* box, const QString& text, QWidget* next)
{
    box->setFocus();
    Settle();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    next->setFocus();
    Settle();
}

} // namespace

Till::Till(app::frmMainCashier& program, const QString& screen) : m_kind(kindNamed(screen))
{
    if (!m_kind) {
        Report("crashed", "no screen " + screen);
        return;
    }
    if (m_kind->menu) program.menuItem(m_kind->menu)->trigger();
    Settle();
    if (QMdiSubWindow* sub = session::Screens::find(m_kind->form)) m_screen = sub->widget();
    auto* codes = m_screen ? m_screen->findChild<QComboBox*>("cboPaymentCode") : nullptr;
    if (!codes || codes->findText(m_kind->code) < 0) {
        QStringList offered;
        for (int i = 0; codes && i < codes->count(); ++i) offered << codes->itemText(i);
        Report("crashed", QString("the %1 screen did not open with the code %2 (%3)")
                              .arg(m_kind->form, m_kind->code, offered.join(", ")));
        m_screen = nullptr;
        return;
    }
    report::SetPrintObserver([this](const report::PrintJob& job) { m_printed << job.text; });
}

bool Till::Take(const QString& assessment, Boxes& boxes, bool report, double* savedIn)
{
    // Back on the screen, which the receipt viewer or the change took the
    // keyboard from.
    m_screen->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(m_screen->window(), 1000)) Report("note", "the screen is not the active window");
    auto box = [this](const char* name) { return m_screen->findChild<QLineEdit*>(name); };
    auto* codes = m_screen->findChild<QComboBox*>("cboPaymentCode");
    QWidget* away = box("txtCheckNum");
    codes->setFocus();
    codes->setCurrentIndex(codes->findText(m_kind->code));
    if (m_kind->enterConfirmsCode) QTest::keyClick(codes, Qt::Key_Return);
    else emit codes->activated(codes->currentIndex());
    Settle();
    QLineEdit* slip = box("txtChargeSlip");
    QTest::mouseClick(slip, Qt::LeftButton);
    Settle();
    QTest::keyClicks(slip, assessment);
    QTest::keyClick(slip, Qt::Key_Return);
    Settle();
    const QString amount = box("txtTotalAmount")->text();
    typeInto(box("txtCashAmount"), amount, away);
    typeInto(box("txtCashTendered"), amount, away);

    const QString number = box("txtRefNum")->text();
    if (report) Report("receipt", number);
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        boxes.seen.clear();
        m_printed.clear();
        boxes.working = report;
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(m_screen->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        boxes.working = false;
        if (report) {
            Report("save", QString::number(ms, 'f', 3));
            for (const QString& text : m_printed)
                Report("printed", text.contains(number) ? number : "? " + text.left(60));
        }
        Settle();
        if (savedIn) *savedIn = ms;
        if (!boxes.seen.contains(payment::NotSavedMessage)) return true;
    }
    Report("abandoned", number);
    return false;
}

int Cashier(const Role& role)
{
    Boxes boxes;
    Dialogs dialogs(EmployeeOf(role.index), kCashierPassword);
    const std::unique_ptr<app::frmMainCashier> program = StartProgram(role.folder, role.pdfs);
    if (!program) return 1;
    Till till(*program, role.screen);
    if (!till.Open()) return 1;

    Report("ready", role.screen);
    WaitForStart();
    QElapsedTimer day;
    day.start();
    // Paced, the cashiers' receipts come evenly spread over each period.
    const qint64 offset = role.pace * 1000 * role.index / std::max(1, role.cashiers);
    for (int n = 1; n <= role.receipts; ++n) {
        if (role.pace > 0) WaitUntil(day, offset + qint64(n - 1) * role.pace * 1000);
        if (!till.Take(AssessmentNumber(role.index, n), boxes, true)) return 1;
    }
    Report("done", QString::number(double(day.nsecsElapsed()) / 1e9, 'f', 1));
    report::SetPrintObserver({});
    return 0;
}

} // namespace busyday
