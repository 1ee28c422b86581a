/*
 * Shows the cash position of one report date for editing, stores it and prints it. Three
 * procedures supply the figures, which Load copies into the boxes; from then on the boxes hold the
 * working values, and both the net cash and the update statement are computed from their text.
 * Saving checks the pending entries, writes to the database, and then opens the report for the
 * same date. The date must be set before the dialog is first shown.
 */
#include "frmCashPosition.h"

#include "frmReport.h"
#include "modReports.h"

#include "session/WorkingValues.h"
#include "platform/report/Report.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace printing {

namespace {

// Builds the call shared by the three loading procedures, which all take the report date as their
// one argument.
QString call(const QString& procedure, const QString& reportDate)
{
    return "BILLING.." + procedure + " '" + text::SqlSafe(reportDate) + "'";
}

// A box's text as a number, 0 when it holds none.
db::Currency amountOf(const QLineEdit* box)
{
    const QString t = box->text();
    return text::IsNumeric(t) ? text::ToCurrency(t) : db::Currency();
}

QLineEdit* amountBox(QWidget* parent, const char* name)
{
    auto* box = ui::box(parent, name);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

// Gathers the position from three queries, each with its recordset in its own block so that it is
// gone before the next one opens. A query without a row leaves the members it would fill as they
// were.
CashPosition CashPosition::Load(const QString& reportDate)
{
    CashPosition p;
    {
        const db::Recordset rs = session::programConnection().OpenRecordset(call("spCash_ForwardedBalance", reportDate));
        if (!rs.Eof()) {
            p.Balance = rs.Fields("Balance").Money();
            p.ReceiptSeries = rs.Fields("ReceiptSeries").Text();
            p.ReceiptAmount = rs.Fields("ReceiptAmount").Money();
        }
    }
    // The receipt series is looked up separately only when the first procedure gave neither an
    // amount nor a series. Either one alone is enough to keep the first answer, so the two values
    // are never mixed from both sources.
    if (p.ReceiptAmount.isZero() && p.ReceiptSeries.isEmpty()) {
        const db::Recordset rs = session::programConnection().OpenRecordset(call("spCash_CashPositionReceiptSeries", reportDate));
        if (!rs.Eof()) {
            p.ReceiptSeries = rs.Fields("ReceiptSeries").Text();
            p.ReceiptAmount = rs.Fields("ReceiptAmount").Money();
        }
    }
    {
        const db::Recordset rs = session::programConnection().OpenRecordset(call("spCash_LoadCashPosition", reportDate));
        if (!rs.Eof()) {
            p.ReceiptNotes = rs.Fields("ReceiptNotes").Text();
            p.CheckSeries = rs.Fields("CheckSeries").Text();
            p.CheckAmount = rs.Fields("CheckAmount").Money();
            p.Notes = rs.Fields("Notes").Text();
        }
    }
    return p;
}

frmCashPosition::frmCashPosition(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCashPosition");
    setWindowTitle("Cash Position Report");

    txtBalance = amountBox(this, "txtBalance");
    txtReceiptSeries = ui::box(this, "txtReceiptSeries");
    txtReceiptAmount = amountBox(this, "txtReceiptAmount");
    txtCheckSeries = ui::box(this, "txtCheckSeries");
    txtCheckAmount = amountBox(this, "txtCheckAmount");
    txtNetCash = amountBox(this, "txtNetCash");
    // Net cash is derived from the other amounts, so it cannot be typed over.
    txtNetCash->setEnabled(false);

    auto* receiptNotesFrame = new QGroupBox("Receipt Notes", this);
    txtReceiptNotes = ui::named<QPlainTextEdit>(receiptNotesFrame, "txtReceiptNotes");
    (new QVBoxLayout(receiptNotesFrame))->addWidget(txtReceiptNotes);
    auto* notesFrame = new QGroupBox("Note", this);
    txtNotes = ui::named<QPlainTextEdit>(notesFrame, "txtNotes");
    (new QVBoxLayout(notesFrame))->addWidget(txtNotes);

    cmdSave = ui::named<QPushButton>(this, "cmdSave", "&Save && Print");
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter in an entry box
    // could then press one. Both buttons turn this off.
    cmdSave->setAutoDefault(false);
    cmdClose = ui::named<QPushButton>(this, "cmdClose", "Close");
    cmdClose->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Forwarded Balance", this), 0, 0);
    grid->addWidget(txtBalance, 0, 2);
    ui::addLabelled(grid, 1, 0, "ADD: RECEIPT", txtReceiptSeries);
    grid->addWidget(txtReceiptAmount, 1, 2);
    grid->addWidget(receiptNotesFrame, 2, 0, 1, 3);
    grid->addWidget(new QLabel("LESS: DISBURSEMENTS", this), 3, 0);
    ui::addLabelled(grid, 4, 0, "CHECK NOS.", txtCheckSeries);
    grid->addWidget(txtCheckAmount, 4, 2);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    // The line sits in the amount column only, between the amounts and the net cash, like the rule
    // above a written sum.
    grid->addWidget(rule, 5, 2);
    grid->addWidget(txtNetCash, 6, 2);
    grid->addWidget(notesFrame, 7, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(520, 520);

    ui::EntryBehaviour::install(this);
    // Leaving the balance or the check amount for anything but Close checks it.
    for (QLineEdit* box : {txtBalance, txtCheckAmount})
        ui::LeaveCheck::on(box, [this, box] { return CheckAmountBox(box); }).skipCheckFor(cmdClose);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Only keeps the date; it does not reload the boxes. Loading, saving and printing all read it from
// here.
void frmCashPosition::SetReportDate(const QString& date) { m_reportDate = date; }

void frmCashPosition::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog gets this event each time it is shown. The flag limits the automatic load to the
    // first time, so showing it again does not overwrite what was typed. It is set before the
    // load, so a failed load is not repeated either.
    if (!m_loaded) {
        m_loaded = true;
        RunReportLauncher([this] { Load(); });
    }
}

void frmCashPosition::Load()
{
    // Set here as well, so that a direct call before the dialog is shown keeps showEvent from
    // loading a second time.
    m_loaded = true;
    const CashPosition p = CashPosition::Load(m_reportDate);
    txtBalance->setText(text::FormatNumber(p.Balance));
    txtReceiptSeries->setText(p.ReceiptSeries);
    txtReceiptAmount->setText(text::FormatNumber(p.ReceiptAmount));
    txtReceiptNotes->setPlainText(p.ReceiptNotes);
    txtCheckSeries->setText(p.CheckSeries);
    txtCheckAmount->setText(text::FormatNumber(p.CheckAmount));
    txtNotes->setPlainText(p.Notes);
    txtNetCash->setText(text::FormatNumber(p.NetCash()));
    ui::LeaveCheck::Settle(this);
}

// Works from the text in the boxes, not from the loaded values, so typed changes count. A balance
// of 1000, receipts of 500 and checks of 200 give 1300; a box without a number counts as 0.
void frmCashPosition::ComputeNetCash()
{
    txtNetCash->setText(text::FormatNumber(amountOf(txtBalance) + amountOf(txtReceiptAmount) - amountOf(txtCheckAmount)));
}

// Answers whether the box holds a usable amount. A refused entry stays in the box as typed, and
// the net cash keeps its former value.
bool frmCashPosition::CheckAmountBox(QLineEdit* box)
{
    if (!text::IsNumeric(box->text())) {
        ui::MsgBox("Invalid entry!", ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return false;
    }
    // The formatted text is read back by amountOf, so the format must remain one that IsNumeric
    // accepts; otherwise the amount would count as 0.
    box->setText(text::FormatNumber(text::ToCurrency(box->text())));
    ComputeNetCash();
    return true;
}

// Builds the statement from the boxes, with text in quotes and amounts as bare numbers. Net cash
// is taken from its box as it stands, so it must have been recomputed after the last change.
QString frmCashPosition::UpdatePositionSQL() const
{
    // Free text is made safe; an amount box without a number stores 0.
    const auto amount = [](const QLineEdit* box) { return text::Format(amountOf(box), "0.00"); };
    const auto safe = [](const QString& t) { return text::SqlSafe(t); };
    return "BILLING..spCash_UpdatePosition " + QString("'") + safe(m_reportDate) + "'," + amount(txtBalance) + ",'"
           + safe(txtReceiptSeries->text()) + "'," + amount(txtReceiptAmount) + ",'" + safe(txtReceiptNotes->toPlainText())
           + "','" + safe(txtCheckSeries->text()) + "'," + amount(txtCheckAmount) + ",'" + safe(txtNotes->toPlainText())
           + "'," + amount(txtNetCash);
}

void frmCashPosition::cmdSave_Click()
{
    // An amount typed and never left (a shortcut pressed Save) is checked first.
    if (!ui::LeaveCheck::CheckBeforeUse(this)) return;
    // The dialog passes the report nothing but the date, so the figures are stored before it is
    // opened. If the update throws, printing is not reached.
    const bool saved = RunReportLauncher([this] {
        session::programConnection().Execute(UpdatePositionSQL());
        PrintCashPosition();
    });
    // The dialog closes only after both steps succeed; otherwise it stays open with the entries
    // still in place.
    if (saved) accept();
}

void frmCashPosition::PrintCashPosition()
{
    std::shared_ptr<report::Report> position;
    {
        report::Application application;
        position = application.OpenReport(QDir(session::Working().ReportPath).filePath("ReportCashPosition.rpt"), 1);
    }
    for (report::DatabaseTable& table : position->Tables()) SetTableLogOn(table);
    // The hospital's heading is a subreport whose table lives in the patient
    // database: logged on like the others, and left pointing where it is.
    for (const auto& sub : position->Subreports()) {
        for (report::DatabaseTable& table : sub->Tables()) {
            // Has to be read before the logon and written back after it, or a location changed by
            // the logon would be the one restored.
            const QString location = table.Location();
            SetTableLogOn(table);
            table.SetLocation(location);
        }
    }
    // The name is compared in upper case, so its spelling in the report file may vary, but the
    // leading "@" is part of it.
    for (report::ParameterField& field : position->ParameterFields())
        if (field.ParameterFieldName().toUpper() == "@REPORTDATE") field.SetCurrentValue(m_reportDate);
    // The receipt printing uses this window too, so the title and source are replaced before it is
    // shown.
    frmReport& window = frmReport::Instance();
    window.setWindowTitle("Cash Position Report");
    window.crvReport()->SetReportSource(position);
    window.crvReport()->ViewReport();
    window.ShowModal();
}

} // namespace printing
