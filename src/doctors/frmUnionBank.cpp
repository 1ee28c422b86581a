/*
 * Builds the three-tab bank report window in code and runs its actions. The first tab gathers a
 * period and a DV key into one BankReportChoice, which goes either to the report printer or to the
 * upload. The second looks vouchers up, lists them in a grid and in a parallel vector, checks them
 * against the file and stores them as one batch. The third fills its boxes from a receipt and
 * writes the tax tick to the server as soon as it changes. Keeping the boxes, the grid, the vector
 * and the remembered look-up numbers in step is the main care this code needs.
 */
#include "frmUnionBank.h"

#include "platform/db/FailureCause.h"

#include "platform/ui/LeaveCheck.h"

#include "controls/ctlGrid.h"
#include "lookups/clsOR.h"
#include "lookups/clsRefundVoucher.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "printing/ReportExport.h"
#include "printing/modReports.h"
#include "services/CurrentUserValues.h"
#include "services/LogInContext.h"
#include "services/SqlValues.h"
#include "services/environment/CollectorIDCheck.h"
#include "selection/PartsPanel.h"
#include "session/Launchers.h"
#include "session/ReportItems.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace doctors {

namespace {

const QString kMessage = "MESSAGE";
// The upload and the voucher batch both need a year, a month and a batch, so they share this text.
const QString kDVNumberMissing = "Check values provided in DV Number(YEAR, MONTH, BATCH)!";

// A maxLength of 0 sets no limit of its own.
QLineEdit* box(QWidget* parent, const QString& name, int maxLength = 0, bool locked = false)
{
    auto* e = ui::box(parent, name, locked);
    if (maxLength > 0) e->setMaxLength(maxLength);
    // Texts go on as typed; the two look-up boxes alone take capitals.
    e->setProperty(ui::EntryBehaviour::KeepCaseProperty, true);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = ui::named<QPushButton>(parent, name, caption);
    b->setAutoDefault(false);
    return b;
}

// The plain text of a number: no grouping, no fixed decimals.
QString plain(double value)
{
    return services::sql::Number(value);
}

void showError(const QString& text, const QString& title)
{
    ui::MsgBox(text, ui::Buttons::OKOnly, ui::Icon::Critical, title);
}

// The look-up of a typed number; a server that cannot answer is told and
// counts as nothing found.
bool validated(lookups::DoctorDocumentLookup& lookup, const QString& typed, const QString& title)
{
    try {
        // Other exceptions than the database's pass through to the caller.
        return lookup.Validate(typed);
    } catch (const db::DbException& e) {
        showError(e.Description(), title);
        return false;
    }
}

} // namespace

frmUnionBank::frmUnionBank(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("frmUnionBank");
    setWindowTitle("Update Report Period");
    setAttribute(Qt::WA_DeleteOnClose);

    m_tabs = ui::named<QTabWidget>(this, "SSTab1");

    // Tab 0: the report of a period.
    auto* report = new QWidget;
    // The tax option stays "With Tax".
    m_period = new selection::PartsPanel(
        selection::PeriodAndEncoder({.perEncoder = false, .criteriaShown = false, .shiftList = false}), report);

    auto* dv = new QGroupBox("DV NUMBER", report);
    m_txtYear = box(dv, "txtYear", 4);
    m_txtMonth = box(dv, "txtMonth", 2);
    m_txtBatch = box(dv, "txtBatch", 4);
    auto* dvLayout = new QHBoxLayout(dv);
    for (auto [label, edit] : {std::pair{"YEAR:", m_txtYear}, std::pair{"MONTH:", m_txtMonth},
                               std::pair{"BATCH #:", m_txtBatch}}) {
        dvLayout->addWidget(new QLabel(label, dv));
        dvLayout->addWidget(edit);
    }

    m_chkVat = ui::named<QCheckBox>(report, "chkVat", "Include Vat in Report");
    m_chkVat->setChecked(true);

    auto* cmdView = button(report, "cmdView", "&View Report");
    auto* cmdUpload = button(report, "cmdUpload", "&Upload Report");
    auto* cmdViewUpload = button(report, "cmdViewUpload", "&View Uploaded Report");
    cmdViewUpload->setVisible(false);
    auto* cmdCancel = button(report, "cmdCancel", "&Cancel");
    auto* reportButtons = new QHBoxLayout;
    reportButtons->addStretch();
    for (QPushButton* b : {cmdView, cmdUpload, cmdViewUpload, cmdCancel}) reportButtons->addWidget(b);
    auto* reportLayout = new QVBoxLayout(report);
    reportLayout->addWidget(m_period);
    reportLayout->addWidget(dv);
    reportLayout->addWidget(m_chkVat);
    reportLayout->addStretch();
    reportLayout->addLayout(reportButtons);

    // Cancel must work even while the panel's collector entry would not pass its check.
    m_period->collectorCheck()->skipCheckFor(cmdCancel);
    connect(cmdView, &QPushButton::clicked, this, &frmUnionBank::View);
    connect(cmdUpload, &QPushButton::clicked, this, &frmUnionBank::Upload);
    connect(cmdViewUpload, &QPushButton::clicked, this,
            // The batch dialog as it comes with no report kind set: the
            // refund vouchers' file.
            [] { session::Launchers::run(session::items::mnuRefund); });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    // Tab 1: the voucher batch.
    auto* vouchers = new QWidget;
    m_txtVoucherNum = box(vouchers, "txtVoucherNum");
    m_txtVoucherNum->setProperty(ui::EntryBehaviour::KeepCaseProperty, false);
    auto* cmdVoucherID = button(vouchers, "cmdVoucherID", "...");
    auto* details = new QGridLayout;
    ui::addLabelled(details, 0, 0, "Voucher Number :", m_txtVoucherNum);
    details->addWidget(cmdVoucherID, 0, 2);
    // This vector ties boxes to grid columns by position: column c belongs to index c - 1, so
    // txtVoucherNum (column 1) is index 0 and txtDateIssue (column 10) is index 9. The boxes added
    // below must keep the order of GridCol and of the texts in LookUpVoucher.
    m_voucherBoxes = {m_txtVoucherNum};
    const std::pair<const char*, const char*> detailBoxes[] = {
        {"txtDoctor", "Doctor :"},          {"txtIDNum", "IDNum :"},         {"txtAccountNum", "Px Account :"},
        {"txtRefundAmt", "Refund Amount :"}, {"txtWTax", "WithHolding Tax :"}, {"txtWRate", "WRate :"},
        {"txtVRate", "VAT Rate :"},         {"txtDoctorID", "Doctor ID :"},   {"txtDateIssue", "Date Issued :"}};
    int at = 1;
    for (const auto& [name, label] : detailBoxes) {
        QLineEdit* e = box(vouchers, name, 0, true);
        m_voucherBoxes.push_back(e);
        // The boxes run from right to left under the number: at 1 gives row 1, column 3; at 2
        // gives row 1, column 0; at 3 gives row 2, column 3; and the ninth ends in row 5, column
        // 3.
        ui::addLabelled(details, (at + 1) / 2, at % 2 ? 3 : 0, label, e);
        ++at;
    }
    auto* cmdAdd = button(vouchers, "cmdAdd", "Add Voucher");
    m_grid = new controls::ctlGrid(vouchers);
    m_grid->setObjectName("grdDetails");
    m_txtRefundYear = box(vouchers, "txtRefundYear", 4);
    m_txtRefundMonth = box(vouchers, "txtRefundMonth", 2);
    m_txtRefundBatch = box(vouchers, "txtRefundBatch", 4);
    auto* cmdRemove = button(vouchers, "cmdRemove", "Remove Voucher");
    auto* cmdSave = button(vouchers, "cmdSave", "Save");
    auto* batchRow = new QHBoxLayout;
    for (auto [label, edit] : {std::pair{"Year :", m_txtRefundYear}, std::pair{"Month :", m_txtRefundMonth},
                               std::pair{"Batch :", m_txtRefundBatch}}) {
        batchRow->addWidget(new QLabel(label, vouchers));
        batchRow->addWidget(edit);
    }
    batchRow->addStretch();
    batchRow->addWidget(cmdRemove);
    batchRow->addWidget(cmdSave);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch();
    addRow->addWidget(cmdAdd);
    auto* voucherLayout = new QVBoxLayout(vouchers);
    voucherLayout->addLayout(details);
    voucherLayout->addLayout(addRow);
    voucherLayout->addWidget(m_grid, 1);
    voucherLayout->addLayout(batchRow);

    // Leaving the box looks a typed number up; the look-up and Add buttons
    // take the box as it stands.
    ui::LeaveCheck::on(m_txtVoucherNum,
                       [this] {
                           const QString typed = m_txtVoucherNum->text();
                           // True lets the focus go. An empty box passes, and so does the number
                           // already filled in, which saves a second query; anything else must be
                           // found by the look-up.
                           return typed.isEmpty() || typed == m_voucherFound || LookUpVoucher();
                       })
        .skipCheckFor({cmdVoucherID, cmdAdd})
        .runOnceMoved();
    connect(cmdVoucherID, &QPushButton::clicked, this, [this] {
        // Unlike the leave check, the button asks the server even for an unchanged number, and the
        // focus returns to the box whatever the answer.
        LookUpVoucher();
        m_txtVoucherNum->setFocus();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &frmUnionBank::AddVoucher);
    connect(cmdRemove, &QPushButton::clicked, this, &frmUnionBank::RemoveGridRow);
    connect(cmdSave, &QPushButton::clicked, this, &frmUnionBank::SaveBatch);

    // Tab 2: the withholding-tax exclusion of one receipt line.
    auto* tax = new QWidget;
    m_txtOR = box(tax, "txtOR");
    m_txtOR->setProperty(ui::EntryBehaviour::KeepCaseProperty, false);
    auto* cmdOR = button(tax, "cmdOR", "...");
    m_txtORDoctorID = box(tax, "txtORDoctorID", 0, true);
    m_txtORAmount = box(tax, "txtORAmount", 0, true);
    m_txtORIDNum = box(tax, "txtORIDNum", 0, true);
    m_txtORDoctor = box(tax, "txtORDoctor", 0, true);
    m_txtORDate = box(tax, "txtORDate", 0, true);
    m_chkWTax = ui::named<QCheckBox>(tax, "chkWTax", "EXCLUDE WITHHOLDING TAX FOR THE ENTERED TRANSACTION");
    QFont bold = m_chkWTax->font();
    bold.setBold(true);
    m_chkWTax->setFont(bold);
    m_chkWTax->setStyleSheet("color: red");
    auto* cmdClear = button(tax, "cmdClear", "Tag New Entry");
    auto* taxGrid = new QGridLayout;
    ui::addLabelled(taxGrid, 0, 0, "OR Number :", m_txtOR);
    taxGrid->addWidget(cmdOR, 0, 2);
    const std::pair<const char*, QLineEdit*> taxBoxes[] = {{"Doctor ID :", m_txtORDoctorID},
                                                          {"Amount :", m_txtORAmount},
                                                          {"IDNum :", m_txtORIDNum},
                                                          {"Doctor :", m_txtORDoctor},
                                                          {"Date Issued :", m_txtORDate}};
    int line = 1;
    for (const auto& [label, edit] : taxBoxes) {
        ui::addLabelled(taxGrid, line++, 0, label, edit, 2);
    }
    auto* taxLayout = new QVBoxLayout(tax);
    taxLayout->addLayout(taxGrid);
    taxLayout->addWidget(m_chkWTax);
    taxLayout->addStretch();
    auto* clearRow = new QHBoxLayout;
    clearRow->addStretch();
    clearRow->addWidget(cmdClear);
    taxLayout->addLayout(clearRow);

    ui::LeaveCheck::on(m_txtOR,
                       [this] {
                           const QString typed = m_txtOR->text();
                           // Same rule as for the voucher box. Skipping a receipt already found
                           // also keeps a mere pass through the box from setting the tax tick
                           // again.
                           return typed.isEmpty() || typed == m_receiptFound || LookUpReceipt();
                       })
        .skipCheckFor(cmdOR)
        .runOnceMoved();
    connect(cmdOR, &QPushButton::clicked, this, [this] {
        LookUpReceipt();
        m_txtOR->setFocus();
    });
    // The signal is toggled, not clicked, so setChecked calls in the code reach the server too
    // whenever they change the tick. LookUpReceipt and TagNewEntry depend on their order of steps
    // because of this.
    connect(m_chkWTax, &QCheckBox::toggled, this, &frmUnionBank::UpdateWTaxExclusion);
    connect(cmdClear, &QPushButton::clicked, this, &frmUnionBank::TagNewEntry);

    // The three pages were made without a parent; addTab hands them to the tab widget, which then
    // owns them. SaveBatch returns to the first page by its index 0, so the order counts.
    m_tabs->addTab(report, "DOCTOR'S REPORT");
    m_tabs->addTab(vouchers, "REFUND VOUCHERS");
    m_tabs->addTab(tax, "UPDATE TAX WITHHELD STATUS");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);

    // Enter moves on, the apostrophe is ignored, the look-up boxes take capitals.
    setProperty(ui::EntryBehaviour::KeysOnlyProperty, true);
    ui::EntryBehaviour::install(this);

    Clear_All();
    Initialize_Grid();
    resize(820, 560);
    // Centring uses the window's own rectangle and therefore has to follow the resize. A session
    // without a screen leaves the position to the platform.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmUnionBank::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget window does not close on Escape as a QDialog does, so it is done here.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Resets the first tab only; the voucher and receipt tabs have their own clearing methods.
void frmUnionBank::Clear_All()
{
    m_txtYear->clear();
    m_txtMonth->clear();
    m_txtBatch->clear();
    m_period->Load();
}

// Row 0 carries the headers, so vouchers start at row 1. Both arrays are sized by GridCols and
// must be extended together with the enum.
void frmUnionBank::Initialize_Grid()
{
    static const char* const headers[GridCols] = {"",           "Voucher Number", "Doctor",   "IDNum",
                                                  "Account",    "Total Refund",   "WithHolding Tax", "WRate",
                                                  "VAT Rate",   "Doctor's ID",    "Date of Issue"};
    static const int widths[GridCols] = {250, 1500, 3000, 1000, 1500, 1500, 1500, 800, 800, 800, 2000};
    m_grid->SetCols(GridCols);
    for (int c = 0; c < GridCols; ++c) {
        m_grid->SetColWidth(c, widths[c]);
        m_grid->SetText(0, c, headers[c]);
        // Locked columns keep the listed texts equal to m_batch, which is what gets saved; an edit
        // in a cell would not reach the vector.
        if (c > 0) m_grid->SetColumnLock(c, true);
    }
}

// Collects the first tab's entries for both View and Upload, so the two work from the same choice.
// It checks nothing itself: the callers ask the panel's Allows first.
BankReportChoice frmUnionBank::Choice() const
{
    selection::Results period;
    m_period->View(period);
    BankReportChoice c;
    // The panel hands dates over as text, month first: "03/04/2024" becomes 4 March. A text that
    // does not fit the pattern gives an invalid QDate, not an error.
    c.start = QDate::fromString(period.value("StartDate").toString(), "MM/dd/yyyy");
    c.end = QDate::fromString(period.value("EndDate").toString(), "MM/dd/yyyy");
    c.encoder = period.value("SelectedCollector").toString();
    c.taxOption = period.value("TaxFlag").toString();
    c.year = m_txtYear->text();
    c.month = m_txtMonth->text();
    c.batch = m_txtBatch->text();
    return c;
}

// Reads all that the report needs into locals first, since the window closes itself halfway
// through the launch and is deleted on close.
void frmUnionBank::View()
{
    if (!m_period->Allows()) return;
    const auto& working = session::Working();
    const QString employee = working.CurrentUser ? working.CurrentUser->EmployeeName() : QString();
    const BankReportChoice choice = Choice();
    // The file depends on the report kind set by the opener and on the VAT tick, while the
    // parameter values do not take the tick.
    const QString file = QDir(working.ReportPath).filePath(BankReportFile(m_strReport, m_chkVat->isChecked()));
    const QVariantList values = BankReportValues(choice, working.HospitalName, working.HospitalAddress, employee);
    const QVariantList subValues =
        BankSubreportValues(choice, working.HospitalName, working.HospitalAddress, employee);
    const bool subreports = BankReportHasSubreports(m_strReport);
    printing::RunReportLauncher([&] {
        printing::OpenReport("Billing", file, values);
        if (subreports) {
            // Both subreports take the same values, and they can be set only once the report is
            // open.
            printing::SetSubreportParameters("WithoutBankAccount", subValues);
            printing::SetSubreportParameters("WithBankAccount", subValues);
        }
        // The window goes before the viewer shows; the rest uses only locals.
        close();
        printing::ShowReport(false, "List of Payments - Per Doctor", false, false);
        printing::OfferReportExport(file, printing::ExportFormat::Text);
    });
}

// Goes from the cheap checks to the costly ones: the panel, the three DV parts, the question about
// earlier rows, then the posting. Any stop leaves the window open with its entries.
void frmUnionBank::Upload()
{
    if (!m_period->Allows()) return;
    if (m_txtBatch->text().isEmpty() || m_txtMonth->text().isEmpty() || m_txtYear->text().isEmpty()) {
        ui::MsgBox(kDVNumberMissing, ui::Buttons::OKOnly, ui::Icon::None, kMessage);
        return;
    }
    const BankReportChoice choice = Choice();
    const QString key = UploadKey(choice);
    bool replace = false;
    if (!Check_Upload(key, replace)) return;
    // The cashier's consent travels along as replace, as the upload does the deleting.
    const services::PostingResult result = Upload_Data(choice, replace);
    if (result.posted()) {
        ui::MsgBox("Data Successfully Uploaded!", ui::Buttons::OKOnly, ui::Icon::Information, kMessage);
        close();
    } else if (result.outcome == services::PostingResult::Outcome::InDoubt) {
        // An outcome in doubt gets its own message naming the batch, without the advice to try
        // again that a plain failure gets below.
        showError(services::PostingFailedMessage("the upload of batch " + key, result), kMessage);
    } else {
        ui::MsgBox(db::WithFailureCause("There is an error encountered while uploading. Please try again.", result.failure),
                   ui::Buttons::OKOnly,
                   ui::Icon::Information, kMessage);
    }
}

// Returns true with replace false when the key has no rows yet, and true with replace true once
// the cashier agrees. A refusal or a database error returns false, so the upload never starts on
// an unanswered question.
bool frmUnionBank::Check_Upload(const QString& key, bool& replace)
{
    // The earlier rows are deleted by the upload itself, in its transaction,
    // so that a failed upload keeps them: here the cashier only agrees.
    replace = false;
    try {
        if (services::CurrentUserConnection().OpenRecordset(ExistingUploadSQL(key)).Eof()) return true;
    } catch (const db::DbException& e) {
        showError(e.Description(), kMessage);
        return false;
    }
    if (ui::MsgBox("There is an existing Record for Batch " + key
                       + ". Do you want to overwrite the existing record(s)?",
                   ui::Buttons::OKCancel, ui::Icon::None, kMessage)
        != ui::Answer::OK)
        return false;
    replace = true;
    return true;
}

// Fills all ten boxes from one look-up. If nothing is found it returns before touching them, so
// the earlier details stay on view.
bool frmUnionBank::LookUpVoucher()
{
    lookups::clsRefundVoucher voucher;
    if (!validated(voucher, m_txtVoucherNum->text(), windowTitle())) return false;
    // The order is that of m_voucherBoxes, because the loop below pairs the two lists by index.
    const QStringList texts = {voucher.VoucherNum(),         voucher.Doctor(),         voucher.IDNum(),
                               voucher.AccountNum(),         plain(voucher.RefundAmount()), plain(voucher.WTaxAmount()),
                               plain(voucher.WTaxRate()),    plain(voucher.VatRate()), voucher.DoctorID(),
                               voucher.DateIssue()};
    for (size_t i = 0; i < m_voucherBoxes.size(); ++i) m_voucherBoxes[i]->setText(texts[int(i)]);
    // Read back from the box rather than from the look-up, since the leave check compares it with
    // the box's text.
    m_voucherFound = m_txtVoucherNum->text();
    return true;
}

// Fills the receipt boxes first and sets the tick last. The tick may fire UpdateWTaxExclusion,
// which reads these boxes: set earlier, it would write the new receipt's state to the line shown
// before.
bool frmUnionBank::LookUpReceipt()
{
    lookups::clsOR receipt;
    if (!validated(receipt, m_txtOR->text(), windowTitle())) return false;
    m_txtOR->setText(receipt.ORNum());
    m_txtORDoctor->setText(receipt.Doctor());
    m_txtORAmount->setText(plain(receipt.Amount()));
    m_txtORDoctorID->setText(receipt.DoctorID());
    m_txtORDate->setText(receipt.DateIssue());
    m_txtORIDNum->setText(receipt.IDNum());
    m_receiptFound = m_txtOR->text();
    // If the tick changes here, the statement writes back the state just read for this same
    // receipt; if it does not change, no signal comes and nothing is sent.
    m_chkWTax->setChecked(receipt.WTaxYN());
    return true;
}

// Runs on every change of the tick, with no Save step between. The line is picked by the patient
// number, receipt number and doctor ID as the boxes hold them at that moment.
void frmUnionBank::UpdateWTaxExclusion(bool excluded)
{
    try {
        services::CurrentUserConnection().Execute(
            WTaxExclusionSQL(excluded, m_txtORIDNum->text(), m_txtOR->text(), m_txtORDoctorID->text()));
    } catch (const db::DbException& e) {
        showError(e.Description(), windowTitle());
    }
}

void frmUnionBank::TagNewEntry()
{
    // The boxes are emptied before the tick is taken off. In the other order the toggled signal
    // would still find the last receipt in them and lift the exclusion just set for it.
    for (QLineEdit* e : {m_txtOR, m_txtORDoctor, m_txtORAmount, m_txtORDoctorID, m_txtORDate, m_txtORIDNum}) e->clear();
    m_receiptFound.clear();
    m_chkWTax->setChecked(false);
    m_txtOR->setFocus();
}

// Takes the voucher on view into the list after three checks: a number is given, it is not listed
// yet, and it has not been processed. The grid row and the m_batch entry are then added together,
// so that row r always matches entry r - 1.
void frmUnionBank::AddVoucher()
{
    const QString number = m_txtVoucherNum->text();
    if (number.isEmpty()) {
        ui::MsgBox("There is no selected voucher to add!", ui::Buttons::OKOnly, ui::Icon::None, kMessage);
        return;
    }
    if (IsVoucherListed(number)) {
        ui::MsgBox("The entered Voucher is already added in the list!", ui::Buttons::OKOnly, ui::Icon::None,
                   kMessage);
        m_txtVoucherNum->setFocus();
        return;
    }
    if (!Validate_Voucher(number)) return;
    AddGridRow();
    // AddGridRow has already raised m_lines, so it now names the new voucher's row. Column 0 is
    // left alone.
    for (int c = ColVoucherNum; c < GridCols; ++c) m_grid->SetText(m_lines, c, m_voucherBoxes[size_t(c - 1)]->text());
    auto box = [this](int c) { return m_voucherBoxes[size_t(c - 1)]->text(); };
    // The fields are given by position and follow the grid's column order.
    m_batch.push_back({box(ColVoucherNum), box(ColDoctor), box(ColIDNum), box(ColAccount), box(ColRefund),
                       box(ColWTax), box(ColWRate), box(ColVatRate), box(ColDoctorID), box(ColDateIssue)});
    // Emptying the boxes after both copies are made readies them for the next number.
    Clear_Refund();
}

// Compares exactly, case included. The scan may cover the empty row at the end, because AddVoucher
// has already turned an empty number away.
bool frmUnionBank::IsVoucherListed(const QString& number) const
{
    for (int r = 1; r < m_grid->Rows(); ++r)
        if (m_grid->GetText(r, ColVoucherNum) == number) return true;
    return false;
}

// True only when the server answers that no processed voucher has this number. A failed query
// counts as false, so a voucher that could not be checked is not added.
bool frmUnionBank::Validate_Voucher(const QString& number)
{
    try {
        if (!session::Working().DBConnection->OpenRecordset(ProcessedVoucherSQL(number)).Eof()) {
            ui::MsgBox("The entered Voucher has already been processed!", ui::Buttons::OKOnly, ui::Icon::None,
                       kMessage);
            return false;
        }
    } catch (const db::DbException& e) {
        showError(e.Description(), kMessage);
        return false;
    }
    return true;
}

void frmUnionBank::AddGridRow()
{
    // The vouchers fill rows 1 to the line count, with one empty row below
    // them that is the current row: each voucher goes into the row after the
    // last one, wherever the user has clicked in the grid meanwhile.
    ++m_lines;
    // Two more than the count: the header row and the empty row. The first voucher makes m_lines
    // 1, so the grid needs 3 rows and row 2 becomes current. Rows are only ever added here.
    if (m_grid->Rows() < m_lines + 2) m_grid->SetRows(m_lines + 2);
    m_grid->SetRow(m_lines + 1);
}

void frmUnionBank::Clear_Refund()
{
    for (QLineEdit* e : m_voucherBoxes) e->clear();
    // The remembered number must go with the texts. Otherwise typing the same number again would
    // pass the leave check without a look-up and leave the details empty.
    m_voucherFound.clear();
}

// Removes the grid's current row and its m_batch entry together, then lowers the count.
void frmUnionBank::RemoveGridRow()
{
    const int row = m_grid->Row();
    if (row < 1 || row > m_lines) return;  // the empty row below the vouchers
    m_grid->RemoveRow(row);
    // Rows count from 1 and the vector from 0: removing row 2 erases entry 1.
    m_batch.erase(m_batch.begin() + (row - 1));
    --m_lines;
    // The selection stays at the same row number, or moves to the last row if the grid has become
    // too short for it.
    m_grid->SetRow(std::min(row, m_grid->Rows() - 1));
}

// Asks StoredVouchers rather than m_lines, so that this test and the save agree on which entries
// count.
bool frmUnionBank::HasVouchers() const { return !StoredVouchers(GridVouchers()).empty(); }

std::vector<BatchVoucher> frmUnionBank::GridVouchers() const
{
    return m_batch;
}

// Checks the entries, then the batch parts, then each voucher against the file, and only then
// posts. The list is cleared on a confirmed save alone; after any other result it stays on screen.
void frmUnionBank::SaveBatch()
{
    if (!HasVouchers()) {
        ui::MsgBox("You have not entered any vouchers yet.", ui::Buttons::OKOnly, ui::Icon::Information, kMessage);
        m_txtVoucherNum->setFocus();
        return;
    }
    // Built ahead of the check for blank parts, but used only after that check has passed.
    const QString batchNo = VoucherBatchNumber(m_txtRefundYear->text(), m_txtRefundMonth->text(),
                                               m_txtRefundBatch->text());
    if (m_txtRefundBatch->text().trimmed().isEmpty() || m_txtRefundMonth->text().trimmed().isEmpty()
        || m_txtRefundYear->text().trimmed().isEmpty()) {
        ui::MsgBox(kDVNumberMissing, ui::Buttons::OKOnly, ui::Icon::None, kMessage);
        m_txtRefundYear->setFocus();
        return;
    }
    const std::vector<BatchVoucher> vouchers = StoredVouchers(GridVouchers());
    QString problem;
    try {
        // The checker asks for each voucher through this function and gets the doctor and amount
        // on file, or nothing if the number is unknown. Each call uses a fresh look-up object, so
        // no result carries over.
        problem = VoucherBatchProblem(vouchers, [](const QString& number) -> std::optional<VoucherOnFile> {
            lookups::clsRefundVoucher onFile;
            onFile.Search(number);
            if (!onFile.Found()) return std::nullopt;
            return VoucherOnFile{onFile.DoctorID(), onFile.RefundAmount()};
        });
    } catch (const db::DbException& e) {
        // A database error in the look-up comes out through the checker and is treated like a
        // failed check: nothing is posted.
        problem = e.Description();
    }
    if (!problem.isEmpty()) {
        showError(problem + "\nEntries not saved.", kMessage);
        return;
    }
    const services::PostingResult result = SaveRefundVoucherBatch(vouchers, batchNo, services::LogInContext());
    // Tested before posted(), so that an uncertain save is not reported with the words "Entries
    // not saved."
    if (result.outcome == services::PostingResult::Outcome::InDoubt) {
        showError(services::PostingFailedMessage("the voucher batch " + batchNo, result), kMessage);
        return;
    }
    if (!result.posted()) {
        showError(result.error + "\nEntries not saved.", kMessage);
        return;
    }
    ui::MsgBox("Data successfully saved!", ui::Buttons::OKOnly, ui::Icon::Information, kMessage);
    ClearVoucherBatch();
    m_tabs->setCurrentIndex(0);
}

// Restores the state of an empty list: the header, one blank current row, a count of 0 and no
// entries. Grid, count and vector must be reset together, or later rows and entries would no
// longer match.
void frmUnionBank::ClearVoucherBatch()
{
    m_grid->SetRows(2);
    m_grid->SetRow(1);
    // Cutting the grid to two rows keeps row 1, which may still show the first voucher.
    for (int c = 0; c < GridCols; ++c) m_grid->SetText(1, c, QString());
    m_lines = 0;
    m_batch.clear();
    m_txtRefundYear->clear();
    m_txtRefundMonth->clear();
    m_txtRefundBatch->clear();
}

} // namespace doctors
