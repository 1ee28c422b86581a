/*
 * Runs the dialog that prepares the card report on the server and then opens it. The checked
 * option gives a mode, the mode gives a statement, and cmdView_Click executes it under the report
 * launcher; only when that succeeds does ShowCreditCardReport close the dialog and launch the
 * report. The batch box has its own path: leaving it, or picking a batch with "...", ends in
 * txtBatch_Validate, which selects the reprint option and fills in the batch's date.
 */
#include "frmCCReport.h"

#include "reports/ReportLaunch.h"
#include "reports/ReportWindows.h"

#include "lookups/clsCardBatch.h"
#include "platform/db/Connection.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EnterKeys.h"
#include "platform/ui/LeaveCheck.h"
#include "printing/modReports.h"
#include "selection/ReportPeriods.h"
#include "session/WorkingValues.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reports {

// Only the argument the mode needs is read; the preview and final statements take none. The day is
// placed between apostrophes as it comes, so callers must pass a formatted date such as fromDate()
// returns, while the batch, being typed text, is quoted by SqlQuoted.
QString CardReportStatement(CardReportMode mode, const QString& day, const QString& batch)
{
    switch (mode) {
    case CardReportMode::Daily:
        return "BILLING..spCash_ReportCreditCard_Daily '" + day + "'";
    case CardReportMode::Preview:
        return "BILLING..spCash_ReportCreditCard_Preview";
    case CardReportMode::Reprint:
        return "BILLING..spCash_ReportCreditCard_Batch " + text::SqlQuoted(batch);
    case CardReportMode::Final:
        return "BILLING..spCash_ReportCreditCard_Final";
    }
    // Reached only by a value outside the four enumerators; the caller then gets an empty
    // statement.
    return {};
}

frmCCReport::frmCCReport(QWidget* parent) : QDialog(parent)
{
    SetUpReportDialog(this, "frmCCReport", "Credit Card Report");

    auto* layout = new QVBoxLayout(this);
    auto* modes = new QGroupBox(this);
    auto* modesLayout = new QGridLayout(modes);
    optDaily_ = ui::named<QRadioButton>(modes, "optDaily", "&Daily Report");
    optPreview_ = ui::named<QRadioButton>(modes, "optPreview", "New Batch (&Preview)");
    optFinal_ = ui::named<QRadioButton>(modes, "optFinal", "New Batch (&Final)");
    modesLayout->addWidget(optDaily_, 0, 0, 1, 4);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel("Report Period:", modes));
    for (int i = 0; i < 2; ++i) {
        if (i == 1) period->addWidget(new QLabel("to", modes));
        dtpReportDate_[i] = ui::datePicker(modes, QString("dtpReportDate(%1)").arg(i));
        // optDaily_ already exists at this point, which matters because the filter checks it as
        // soon as a picker takes the focus.
        dtpReportDate_[i]->installEventFilter(this);
        new ui::EnterMovesOn(dtpReportDate_[i]);
        period->addWidget(dtpReportDate_[i]);
    }
    period->addStretch();
    modesLayout->addLayout(period, 1, 0, 1, 4);
    modesLayout->addWidget(optPreview_, 2, 0, 1, 4);
    modesLayout->addWidget(optFinal_, 3, 0, 1, 4);
    layout->addWidget(modes);

    // The reprint option heads the batch frame; the four options are one group.
    auto* batchFrame = new QGroupBox(this);
    auto* batchLayout = new QGridLayout(batchFrame);
    optBatch_ = ui::named<QRadioButton>(modes, "optBatch", "&Reprint Batch");
    optBatch_->setParent(batchFrame);
    batchLayout->addWidget(optBatch_, 0, 0, 1, 3);
    batchLayout->addWidget(new QLabel(" Batch #", batchFrame), 1, 0);
    txtBatch_ = ui::box(batchFrame, "txtBatch");
    batchLayout->addWidget(txtBatch_, 1, 1);
    cmdBatch_ = ui::named<QPushButton>(batchFrame, "cmdBatch", "...");
    // An auto-default button in a dialog can be pressed by Enter typed in another field, which
    // would open the batch choice unasked.
    cmdBatch_->setAutoDefault(false);
    cmdBatch_->setFixedWidth(cmdBatch_->fontMetrics().horizontalAdvance("...") * 3);
    batchLayout->addWidget(cmdBatch_, 1, 2);
    batchLayout->addWidget(new QLabel(" Date", batchFrame), 2, 0);
    txtReportDate_ = ReadOnlyBox(batchFrame, "txtReportDate");
    batchLayout->addWidget(txtReportDate_, 2, 1);
    layout->addWidget(batchFrame);
    // Enter in the batch box moves on to the report date, a field that
    // checks the box, rather than to "...".
    setTabOrder(txtBatch_, txtReportDate_);
    setTabOrder(txtReportDate_, cmdBatch_);
    // Qt makes radio buttons exclusive only among those with the same parent. The reprint option
    // sits in another frame, so without this group it could be checked together with one of the
    // other three.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* o : {optDaily_, optPreview_, optFinal_, optBatch_}) group->addButton(o);
    // One option has to be checked from the start, because Mode() answers Final when it finds none
    // of the others checked.
    optDaily_->setChecked(true);

    auto* printed = new QHBoxLayout;
    printed->addWidget(new QLabel("Last Print Date/Time", this));
    txtPrintDate_ = ReadOnlyBox(this, "txtPrintDate");
    printed->addWidget(txtPrintDate_);
    layout->addLayout(printed);

    const ViewButtons buttons = AddViewButtons(this, layout);
    cmdView_ = buttons.view;
    cmdCancel_ = buttons.cancel;

    // Leaving the batch box checks the batch, except for "..." and Cancel.
    batchCheck_ = &ui::LeaveCheck::on(txtBatch_, [this] { return txtBatch_Validate(); });
    batchCheck_->skipCheckFor(cmdBatch_);
    batchCheck_->skipCheckFor(cmdCancel_);
    new ui::EnterMovesOn(txtBatch_);
    new ui::EnterMovesOn(txtReportDate_);

    connect(cmdBatch_, &QPushButton::clicked, this, [this] { cmdBatch_Click(); });
    connect(cmdView_, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The day comes from the server's date held in the session, not from the workstation's clock.
    // If it gives no valid day, both pickers keep the date they were created with.
    const QDate today = selection::DayOf(session::Working().ServerDate);
    for (QDateEdit* d : dtpReportDate_)
        if (today.isValid()) d->setDate(today);
    LoadPrintDate();
}

// Final is not tested but is what remains, so a fifth option added to the group would post as
// Final until it gets a test of its own here.
CardReportMode frmCCReport::Mode() const
{
    if (optDaily_->isChecked()) return CardReportMode::Daily;
    if (optPreview_->isChecked()) return CardReportMode::Preview;
    if (optBatch_->isChecked()) return CardReportMode::Reprint;
    return CardReportMode::Final;
}

QString frmCCReport::fromDate() const { return text::Format(dtpReportDate_[0]->date(), "MM/dd/yyyy"); }

// Shows when the card report was last printed, from the first row of the options table. Without a
// row the box keeps its text, and a Null date empties it.
void frmCCReport::LoadPrintDate()
{
    printing::RunReportLauncher([this] {
        db::Recordset options = session::programConnection().OpenRecordset("select * from BILLING..tbCashOptions");
        if (!options.Eof()) {
            const db::Field printed = options.Fields("CardReportDate");
            if (printed.IsNull()) txtPrintDate_->clear();
            else txtPrintDate_->setText(text::FormatDefault(printed.DateTime().value_or(QDateTime())));
        }
        options.Close();
    });
}

// Every way of gaining the focus counts, Tab and Enter as well as the mouse, so passing through a
// picker also replaces an option chosen before.
bool frmCCReport::eventFilter(QObject* watched, QEvent* event)
{
    // Moving into a date picker chooses the daily report.
    if (event->type() == QEvent::FocusIn && (watched == dtpReportDate_[0] || watched == dtpReportDate_[1]))
        optDaily_->setChecked(true);
    // The event is handed on, not consumed, so the picker still handles its focus as usual.
    return QDialog::eventFilter(watched, event);
}

// Answers whether the typed batch was accepted. Option, box and date change only after the lookup
// accepts it, so a refused batch leaves all three as they were.
bool frmCCReport::txtBatch_Validate()
{
    bool found = false;
    printing::RunReportLauncher([&] {
        lookups::clsCardBatch batch;
        QString code = txtBatch_->text();
        if (!batch.Validate(code)) return;
        found = true;
        optBatch_->setChecked(true);
        // The box takes the batch as the lookup reports it, which then becomes the text a reprint
        // sends.
        txtBatch_->setText(batch.Batch());
        txtReportDate_->setText(text::FormatDefault(batch.ReportDate()));
    });
    return found;
}

// Puts a chosen batch in the box but does not set the option or the date itself; that is left to
// txtBatch_Validate, so a picked and a typed batch are treated alike.
void frmCCReport::cmdBatch_Click()
{
    bool chosen = false;
    // Starts empty instead of with the box's text, so what was typed there does not enter the
    // choice.
    QString code;
    printing::RunReportLauncher([&] {
        lookups::clsCardBatch batch;
        chosen = batch.Validate(code);
        if (chosen) txtBatch_->setText(batch.Batch());
    });
    if (!chosen) return;
    // As if Enter were pressed in the box: the chosen batch is checked as
    // leaving the box checks it, and the focus moves on.
    batchCheck_->moveOn();
}

void frmCCReport::cmdView_Click()
{
    const CardReportMode mode = Mode();
    const bool prepared = printing::RunReportLauncher([&] {
        ui::Hourglass busy;
        // Only the daily mode renews SelectedDate_. The other modes pass along whatever the last
        // daily run left, which their statements ignore.
        if (mode == CardReportMode::Daily) SelectedDate_ = fromDate();
        session::programConnection().Execute(CardReportStatement(mode, SelectedDate_, txtBatch_->text()));
    });
    // Nothing was prepared: the cashier may try again.
    if (!prepared) return;
    ShowCreditCardReport();
}

void frmCCReport::ShowCreditCardReport()
{
    // The report and both subreports read the from date, whatever the mode.
    const QString day = fromDate();
    // The launch carries its own copy of the day and does not capture the window, so it does not
    // depend on the pickers once accept() has closed the dialog. The values have no names, only an
    // order: date, hospital name, address.
    const Launch report = {
        .values = [day](const Choice&) -> QVariantList {
            return {day, session::Working().HospitalName.toUpper(), session::Working().HospitalAddress};
        },
        .file = InReportPath("ReportCreditCardTrans.rpt"),
        .subreports = [day](const Choice&) -> std::vector<Subreport> {
            return {{"sum_creditcard", {day}}, {"sum_percollector", {day}}};
        },
        .caption = "Credit Card Transactions"};
    accept();
    RunLaunch(report);
}

} // namespace reports
