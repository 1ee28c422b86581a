/*
 * Takes four typed amounts and a date, adds the in-patient amount read from the server, and shows
 * the cashier's report in a modal window. Each amount is checked and reformatted by amountLeft
 * when its box is left, and Show runs the pending check again before it goes on. ShowCashierReport
 * then gathers everything into one map keyed by parameter name and gives the report the values
 * whose names it knows. The dialog stays open afterwards, so the same path can be taken again with
 * other figures.
 */
#include "frmDailySummary.h"

#include "ReportLaunch.h"
#include "ReportWindows.h"

#include "printing/frmReport.h"
#include "printing/modReports.h"
#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "services/Module1.h"
#include "suite/clsCurrentUser.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/LeaveCheck.h"

#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace reports {
frmDailySummary::frmDailySummary(QWidget* parent) : QDialog(parent)
{
    SetUpReportDialog(this, "frmDailySummary", "Daily Summary");

    auto* layout = new QVBoxLayout(this);
    auto* dateFrame = new QGroupBox("Report Date", this);
    dtReportDate_ = ui::named<QDateEdit>(dateFrame, "dtReportDate");
    dtReportDate_->setCalendarPopup(true);
    dtReportDate_->setDisplayFormat("MM/dd/yyyy");
    // The date offered is the session's cut-off date, not today's.
    dtReportDate_->setDate(session::Working().CutOffDate.date());
    (new QHBoxLayout(dateFrame))->addWidget(dtReportDate_);
    layout->addWidget(dateFrame);

    auto* amounts = new QFormLayout;
    // Builds one amount row, so that all four boxes start at "0.00" and get the same event filter
    // and the same leave check.
    const auto amountBox = [this, amounts](const char* name, const char* label) {
        auto* box = new QLineEdit("0.00", this);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        // Exit leaves the window: it checks nothing it leaves behind.
        ui::LeaveCheck::on(box, [this, box] { return amountLeft(box); }).skipCheckWhen([](const QWidget* to) {
            // The Exit button is recognised by name because it is created further down, after
            // these checks are set up. The name must stay the one the button loop builds for index
            // 1. When the focus goes to no widget at all, the check is not skipped.
            return to && to->objectName() == "cmdReport(1)";
        });
        amounts->addRow(label, box);
        return box;
    };
    mskBalance_ = amountBox("mskBalance", "Beginning Balance");
    mskUncollectedCC_ = amountBox("mskUncollectedCC", "Uncollected C.C.");
    mskCollectedCC_ = amountBox("mskCollectedCC", "Collected C.C.");
    mskDeposit_ = amountBox("mskDeposit", "For Deposit");
    layout->addLayout(amounts);

    auto* encoderFrame = new QGroupBox("Encoder", this);
    txtEncoder_ = new QLineEdit(EmployeeName(), encoderFrame);
    txtEncoder_->setObjectName("txtEncoder");
    (new QHBoxLayout(encoderFrame))->addWidget(txtEncoder_);
    layout->addWidget(encoderFrame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The position in this table is also the index cmdReport_Click receives and the number in the
    // button's object name: 0 shows the report, 1 leaves. Reordering the entries would put the
    // captions on the wrong actions.
    const struct
    {
        const char* caption;
        QStyle::StandardPixmap picture;
    } captions[] = {{"&Show", QStyle::SP_FileDialogContentsView}, {"E&xit", QStyle::SP_DialogCloseButton}};
    for (int i = 0; i < 2; ++i) {
        auto* button = ui::named<QPushButton>(this, QString("cmdReport(%1)").arg(i), captions[i].caption);
        button->setIcon(style()->standardIcon(captions[i].picture));
        // Keeps Enter in an amount box from pressing Show or Exit.
        button->setAutoDefault(false);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdReport_Click(i); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

bool frmDailySummary::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Selects the whole figure so that typing replaces it. The selection waits for the event loop
    // because a mouse click, handled after the focus arrives, would place the cursor and undo it.
    // With the box as the timer's context, nothing runs if the box has been destroyed.
    if (box && event->type() == QEvent::FocusIn && (box == mskBalance_ || box == mskDeposit_))
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

// Returns whether the box may be left. For example, "1234.567" is rewritten as "1,234.57" and
// accepted, while "abc" brings up the message and returns false with the text untouched.
bool frmDailySummary::amountLeft(QLineEdit* box)
{
    // An empty box stays empty (Show warns of it); a figure shows as
    // "#,##0.00" once left; anything else is no figure, and a report of the
    // day's money must not take it silently for one.
    const QString text = box->text().trimmed();
    if (text.isEmpty()) return true;
    if (!text::IsNumeric(text)) {
        ui::MsgBox("Invalid amount!", ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return false;
    }
    // The rounded text replaces what was typed, and ReportValues later converts this text, so the
    // report gets the figure the cashier sees.
    box->setText(text::Format(services::ToDouble(text), "#,##0.00"));
    return true;
}

// The one form of the date used for the server call, the report parameter and the window title, so
// the three cannot disagree.
QString frmDailySummary::reportDate() const { return text::Format(dtReportDate_->date(), "MM/dd/yyyy"); }

void frmDailySummary::cmdReport_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    // A figure that fails its check stops here, before any warning about blanks and before the
    // server is read.
    if (!ui::LeaveCheck::CheckBeforeUse(this)) return;
    // The two blank warnings only inform; the report is shown all the same.
    if (mskBalance_->text().isEmpty())
        ui::MsgBox("Beginning balance has been left blank!", ui::Buttons::OKOnly, ui::Icon::Exclamation, windowTitle());
    if (mskDeposit_->text().isEmpty())
        ui::MsgBox("Deposit has been left blank!", ui::Buttons::OKOnly, ui::Icon::Exclamation, windowTitle());
    printing::RunReportLauncher([this] { ShowCashierReport(); });
}

double frmDailySummary::InpatientAmount() const
{
    const auto& user = session::Working().CurrentUser;
    // The amount is read on the current user's own connection. With no user or no connection the
    // method answers 0, which the report cannot tell from a day without collections.
    const db::ConnectionPtr connection = user ? user->SQLConnection() : nullptr;
    if (!connection) return 0;
    db::Recordset rs = connection->OpenRecordset("Billing..sp_Cash_DailyInpatient '" + reportDate() + "'");
    if (rs.Eof()) return 0;
    const db::Field amount = rs.Fields("Amount");
    return amount.IsNull() ? 0 : amount.Number();
}

// The keys must be in upper case, because ShowCashierReport raises each parameter name to upper
// case before looking it up; a key in lower case would never be found.
QVariantMap frmDailySummary::ReportValues(double inpatient) const
{
    const auto& w = session::Working();
    return {{"@REPORTDATE", reportDate()},
            {"CASHONHAND", services::ToDouble(mskBalance_->text())},
            {"INPATIENT", inpatient},
            {"DEPOSITS", services::ToDouble(mskDeposit_->text())},
            {"ENCODER", EmployeeName()},
            {"HOSPITAL", w.HospitalName},
            {"ADDRESS", w.HospitalAddress},
            {"UNCOLLECTEDCC", services::ToDouble(mskUncollectedCC_->text())},
            {"COLLECTEDCC", services::ToDouble(mskCollectedCC_->text())}};
}

void frmDailySummary::ShowCashierReport()
{
    // The hourglass while the server is read and the report opened; the
    // report window itself shows the normal pointer.
    std::optional<ui::Hourglass> busy;
    busy.emplace();
    // The values are collected first, so a failing query ends the method before any report is
    // opened.
    const QVariantMap values = ReportValues(InpatientAmount());
    std::shared_ptr<report::Report> cashier;
    {
        // The application object is needed only to open the report, which lives on through the
        // shared pointer after this block ends.
        report::Application application;
        cashier = application.OpenReport(QDir(session::Working().ReportPath).filePath("CashierReport.rpt"), 1);
    }
    // Each table needs its log-on before ViewReport makes the report fetch its data.
    for (report::DatabaseTable& table : cashier->Tables()) printing::SetTableLogOn(table);
    // A parameter missing from the map is left as the report defines it.
    for (report::ParameterField& field : cashier->ParameterFields()) {
        const QString name = field.ParameterFieldName().toUpper();
        if (values.contains(name)) field.SetCurrentValue(values.value(name));
    }
    printing::frmReport& window = printing::frmReport::Instance();
    window.crvReport()->SetReportSource(cashier);
    window.crvReport()->ViewReport();
    window.setWindowTitle("Cashier's Report (" + reportDate() + ")");
    // Ended by hand because ShowModal does not return until the window is closed; if something
    // throws earlier, the optional's destructor ends it instead.
    busy.reset();
    window.ShowModal();
}

} // namespace reports
