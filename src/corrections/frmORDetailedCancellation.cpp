/*
 * Lists the lines of a receipt and adjusts the ones the cashier tags. ValidateORNumber checks the
 * number, loads the header and lets LoadDetails fill the grid and m_lines side by side; each row
 * keeps the index of its line, so sorting does not disturb the link. m_accepted is set only once
 * there are lines to tag, and cmdCancel_Click does nothing without it. The posting gathers its
 * statements first, one for each tagged line and then one for each charge slip, and runs them
 * together with the ledger check.
 */
#include "frmORDetailedCancellation.h"

#include "platform/ui/LeaveCheck.h"
#include "controls/ColumnFit.h"
#include "reversal/ReceiptHeader.h"
#include "reversal/WindowPosting.h"
#include "platform/db/Transaction.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/CurrentUserValues.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "session/WorkingValues.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"
#include "services/LedgerCheck.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace corrections {

namespace {

// Describes one grid column. A width of 0 hides the column but still loads its text.
struct Column
{
    const char* heading;
    int twips;
    const char* field;  // empty: the column starts empty
};
// The order must match the enum Col below, whose values serve as column indexes; a column added
// here needs its name at the same place there.
const Column Columns[] = {
    {"Adm #", 1000, "IDNum"},           {"Revenue Code", 1000, "RevenueID"}, {"Code", 1000, "ItemID"},
    {"Description", 3000, "Description"}, {"Amount", 1000, "Amount"},        {"User", 1000, "UserID"},
    {"Room #", 1000, "RoomID"},         {"Trans. Type", 1000, "TransType"},  {"Hosp #", 1000, "Hospnum"},
    {"Disc. Type", 1000, "DiscountType"}, {"Group Code", 1000, "GroupCode"}, {"Net FP", 1000, ""},
    {"Vat FP", 1000, ""},               {"Doctor ID", 1000, ""},             {"Quantity", 1000, "Quantity"},
    {"ChargeSlip", 1000, "ChargeSlip"}, {"CashID #", 0, "CashIDNum"},        {"Tax Withheld", 0, "TaxWithHeld"},
    {"PF Taken", 0, "PFTaken"},
};
constexpr int ColumnCount = int(std::size(Columns));
enum Col { AdmNo, Revenue, Code, Description, Amount, User, Room, TransType, HospNo, DiscType, Group, NetFP, VatFP,
           DoctorID, Quantity, ChargeSlip, CashID, TaxWithheld, PFTaken };
// The row's line in m_lines.
constexpr int LineRole = Qt::UserRole + 1;

// Gives an empty string for a revenue code not on file, and the line is then posted with an empty
// DR/CR.
QString drCrOf(const QString& revenueCode)
{
    db::Recordset rs = services::CurrentUserConnection().OpenRecordset(
        "select * from build_file..tbcorevenuecode where revenueid = '" + text::SqlSafe(revenueCode) + "'");
    return rs.Eof() ? QString() : rs.Fields("DRCR").Text();
}

// How many of the lines are stored adjusted, by the rule that lists them.
int adjustedCount(db::Connection& connection, const QString& number, const QStringList& lines)
{
    QStringList calls;
    for (const QString& line : lines)
        calls << "billing.dbo.fn_LineAdjusted(" + text::SqlQuoted(number) + ", " + text::SqlQuoted(line) + ")";
    db::Recordset rs = connection.OpenRecordset("select " + calls.join(" + ") + " as Adjusted");
    return rs.Eof() ? 0 : int(rs.Fields("Adjusted").Number());
}

} // namespace

// Copies what the posting needs out of the current row, so the lines outlive the recordset.
// doctorId is not read here and keeps its default.
AdjustableLine AdjustableLine::FromRecord(const db::Recordset& record)
{
    const auto text = [&record](const char* field) { return record.Fields(field).Text(); };
    AdjustableLine line;
    line.admNo = text("IDNum");
    line.revenue = text("RevenueID");
    line.code = text("ItemID");
    // A null amount leaves the optional empty instead of 0, and cmdCancel_Click passes over such a
    // line even when it is tagged.
    if (!record.Fields("Amount").IsNull()) line.amount = record.Fields("Amount").Money();
    line.transType = text("TransType");
    line.hospNo = text("Hospnum");
    line.room = text("RoomID");
    line.discType = text("DiscountType");
    line.group = text("GroupCode");
    line.quantity = record.Fields("Quantity").Number();
    line.chargeSlip = text("ChargeSlip");
    line.cashId = text("CashIDNum");
    line.taxWithheld = record.Fields("TaxWithHeld").Money();
    line.pfTaken = text("PFTaken");
    line.vTax = record.Fields("VTax").Money();
    return line;
}

frmORDetailedCancellation::frmORDetailedCancellation(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmORDetailedCancellation");
    setWindowTitle("OR Detailed Cancellation");
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    txtORNumber = ui::box(this, "txtORNumber");
    txtReceivedFrom = ui::box(this, "txtReceivedFrom", true);
    auto* header = new QGridLayout;
    ui::addLabelled(header, 0, 0, "OR Number", txtORNumber);
    ui::addLabelled(header, 1, 0, "Received From", txtReceivedFrom);

    grdDetails = ui::named<QTreeWidget>(this, "grdDetails");
    grdDetails->setRootIsDecorated(false);
    // The columns are set up only once a receipt is found; until then the grid is empty and
    // disabled.
    grdDetails->setColumnCount(0);
    grdDetails->setHeaderLabels({});
    grdDetails->setEnabled(false);
    grdDetails->header()->setSectionsClickable(true);
    controls::FitColumns(grdDetails);
    connect(grdDetails->header(), &QHeaderView::sectionClicked, this, [this](int column) { headingClicked(column); });

    chkSelectAll = ui::named<QCheckBox>(this, "chkSelectAll", "Select All");
    // Hangs on clicked, not toggled, so showNoReceipt can reset the box without running through
    // the rows.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this] {
        const Qt::CheckState state = chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
        for (int i = 0; i < grdDetails->topLevelItemCount(); ++i) grdDetails->topLevelItem(i)->setCheckState(0, state);
    });

    Animation2 = ui::named<QProgressBar>(this, "Animation2");
    // A range of 0 to 0 makes the bar a busy indicator, since the posting reports no steps.
    Animation2->setRange(0, 0);
    Animation2->setTextVisible(false);
    Animation2->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSelectAll);
    buttons->addWidget(Animation2);
    // Only the second element of the button array exists.
    std::vector<QPushButton*> made = reversal::AddActionButtons(this, buttons, {QString(), "&Adjust tagged items"},
                                                               [this](int index) { cmdCancel_Click(index); });
    // The button is taken out only after all are made, so the others keep their places in the
    // list: 1 is adjust and 2 is close.
    buttons->removeWidget(made[0]);
    delete made[0];
    cmdAdjust = made[1];
    cmdClose = made[2];

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(grdDetails);
    layout->addLayout(buttons);
    resize(568, 441);

    ui::EntryBehaviour::install(this);
    // A window being closed checks nothing.
    ui::LeaveCheck::on(txtORNumber, [this] { return m_closing || ValidateORNumber(); }).skipCheckFor({cmdClose});
    txtORNumber->setFocus();
}

// Qt sends ActivationChange on losing activation as well as on gaining it, hence the test for the
// active window.
void frmORDetailedCancellation::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Each return to the window starts at the number.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) txtORNumber->setFocus();
}

void frmORDetailedCancellation::closeEvent(QCloseEvent* event)
{
    // Set before the base class closes the window, because closing can move the focus off the
    // number box and so call for its check.
    m_closing = true;
    QDialog::closeEvent(event);
}

void frmORDetailedCancellation::done(int result)
{
    // Accepting and rejecting, Esc included, come through here, so the mark is set on these ways
    // out too.
    m_closing = true;
    QDialog::done(result);
}

void frmORDetailedCancellation::showEvent(QShowEvent* event)
{
    // Undoes the mark, so a window shown again checks its number as before.
    m_closing = false;
    QDialog::showEvent(event);
}

// Switching off also forgets the accepted number, so nothing can be posted for a receipt no longer
// shown. Switching on sets no number; that is left to the look-up.
void frmORDetailedCancellation::enableAdjust(bool on)
{
    cmdAdjust->setEnabled(on);
    if (!on) m_accepted.clear();
}

// m_lines keeps its old entries, but they are reached only through the index stored in a row, and
// the rows are gone.
void frmORDetailedCancellation::showNoReceipt()
{
    txtReceivedFrom->clear();
    grdDetails->clear();
    grdDetails->setEnabled(false);
    chkSelectAll->setChecked(false);
    enableAdjust(false);
}

// True means the cursor may leave the box, not that a receipt is listed: a cancelled or unknown
// number returns true as well. Whether there is something to adjust is told by m_accepted. An
// empty number or a failed read returns false.
bool frmORDetailedCancellation::ValidateORNumber()
{
    const QString number = txtORNumber->text();
    // Whatever the look-up answers, the receipt listed before is no longer
    // the window's: a refusal leaves nothing of it to tag.
    showNoReceipt();
    if (number.isEmpty()) {
        ui::MsgBox("Please enter OR #", ui::Buttons::OKOnly, ui::Icon::Information);
        return false;
    }
    try {
        bool open = false;
        {
            // The inner block ends the hourglass before a message box opens.
            ui::Hourglass busy;
            // A row returned means the receipt is still open; an empty answer is taken as
            // cancelled.
            open = !services::CurrentUserConnection()
                        .OpenRecordset("billing..spcashcheckrefnum'" + text::SqlSafe(number) + "'")
                        .Eof();
        }
        if (!open) {
            ui::MsgBox(number + " is already cancelled.", ui::Buttons::OKOnly, ui::Icon::Exclamation, windowTitle());
            return true;
        }
        grdDetails->setEnabled(true);
        std::optional<reversal::StoredReceiptHeader> header;
        {
            ui::Hourglass busy;
            header = reversal::LoadReceiptHeader(*session::Working().DBConnection, number);
        }
        if (!header) {
            ui::MsgBox("Receipt " + number + " not found on file.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
            grdDetails->setEnabled(false);
            return true;
        }
        txtReceivedFrom->setText(header->paymentFrom);
        // Has to come before LoadDetails: it clears the grid and leaves it disabled, so run
        // afterwards it would throw away the rows just loaded.
        InitDetailColumns();
        LoadDetails();
        // A receipt whose every line was given back lists nothing to tag;
        // the server says so in the words it refuses a posting with.
        if (grdDetails->topLevelItemCount() == 0) {
            enableAdjust(false);
            const QString nothing = reversal::NothingLeftRefusal(services::CurrentUserConnection(), number);
            if (!nothing.isEmpty()) ui::MsgBox(nothing, ui::Buttons::OKOnly, ui::Icon::Information);
            return true;
        }
        // Set only after header and lines were read without error, so a failed look-up never
        // leaves a number to post under.
        m_accepted = number;
        cmdAdjust->setEnabled(true);
        if (grdDetails->isEnabled()) grdDetails->setFocus();
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        showNoReceipt();
        return false;
    }
}

void frmORDetailedCancellation::InitDetailColumns()
{
    grdDetails->clear();
    QStringList headings;
    for (const Column& c : Columns) headings << c.heading;
    grdDetails->setColumnCount(ColumnCount);
    grdDetails->setHeaderLabels(headings);
    for (int i = 0; i < ColumnCount; ++i) {
        // 15 twips make a pixel at 96 dpi: 1000 becomes 66 pixels and 3000 becomes 200.
        grdDetails->setColumnWidth(i, Columns[i].twips / 15);
        grdDetails->setColumnHidden(i, Columns[i].twips == 0);
    }
    grdDetails->headerItem()->setTextAlignment(Amount, Qt::AlignRight | Qt::AlignVCenter);
    grdDetails->setEnabled(false);
}

void frmORDetailedCancellation::LoadDetails()
{
    ui::Hourglass busy;
    grdDetails->setEnabled(true);
    db::Recordset rs = services::CurrentUserConnection().OpenRecordset(
        "billing..sp_Cash_OR_Detail '" + text::SqlSafe(txtORNumber->text()) + "'");
    grdDetails->clear();
    // Cleared together with the rows, as the row indexes stored below count from the start of this
    // list.
    m_lines.clear();
    if (rs.Eof()) {
        grdDetails->setEnabled(false);
        return;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        auto* row = new QTreeWidgetItem(grdDetails);
        for (int i = 0; i < ColumnCount; ++i)
            if (*Columns[i].field) row->setText(i, rs.Fields(Columns[i].field).Text());
        row->setTextAlignment(Amount, Qt::AlignRight | Qt::AlignVCenter);
        row->setCheckState(0, Qt::Unchecked);
        // Stored before the line is appended, so the size is exactly the position the line is
        // about to take: the first row gets 0.
        row->setData(0, LineRole, int(m_lines.size()));
        m_lines.push_back(AdjustableLine::FromRecord(rs));
    }
    if (grdDetails->isVisible()) grdDetails->setFocus();
    // The starting order is ascending by the first column, so the first click on a heading turns
    // it to descending.
    m_order = Qt::AscendingOrder;
    grdDetails->sortItems(0, m_order);
}

void frmORDetailedCancellation::headingClicked(int column)
{
    // One order is shared by all columns, so a click on a different heading reverses it too. The
    // tags and line indexes move with their rows.
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    grdDetails->sortItems(column, m_order);
}

// The procedure takes its values by position, so the order here is what gives each its meaning.
// Only the amount changes sign: a line of 250 is sent as -250, while quantity and taxes go as they
// were read.
QString frmORDetailedCancellation::CancelDetailedSQL(const AdjustableLine& line, const QString& drCr,
                                                     const QString& receiptNumber)
{
    const auto safe = [](const QString& value) { return text::SqlSafe(value); };
    // These values are joined with quotes and commas between them, and the outer quotes are added
    // below. The empty string in the middle therefore holds its place as an empty argument;
    // dropping it would shift every later one.
    const QStringList first = {
        safe(line.revenue),
        safe(receiptNumber.trimmed()),
        safe(line.admNo),
        safe(line.hospNo),
        services::sql::Number(-line.amount.value_or(db::Currency{})),
        safe(services::CurrentEmployeeCode()),
        safe(drCr),
        safe(line.transType),
        QString(),
        safe(line.room),
        safe(line.discType),
        text::Format(session::Working().CutOffDate, "mm/dd/yyyy"),
        safe(line.code),
    };
    return "billing..sp_Cash_CancelORDetail_Detailed '" + first.join("', '") + "','" + safe(line.doctorId) + "', '','"
           + safe(line.group) + "','', '" + services::sql::Number(line.quantity) + "', '" + safe(line.chargeSlip)
           + "', '" + safe(line.cashId) + "', '" + services::sql::Number(line.taxWithheld) + "', '"
           + safe(line.pfTaken) + "', " + services::sql::Number(line.vTax);
}

void frmORDetailedCancellation::cmdCancel_Click(int)
{
    if (m_accepted.isEmpty()) return;
    // Points into m_lines, which LoadDetails refills. The pointers are used only up to prepare,
    // which turns them into text; the later callbacks work with that text.
    std::vector<const AdjustableLine*> tagged;
    for (int i = 0; i < grdDetails->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = grdDetails->topLevelItem(i);
        // The index stored in the row finds the line whatever the current sort order is; the row's
        // own position would not.
        const AdjustableLine& line = m_lines[std::size_t(row->data(0, LineRole).toInt())];
        // A tagged line without an amount is left out. If no other is tagged, the cashier gets the
        // message that nothing is tagged.
        if (row->checkState(0) == Qt::Checked && line.amount) tagged.push_back(&line);
    }
    if (tagged.empty()) {
        ui::MsgBox("No line is tagged. Tag the lines to adjust first.", ui::Buttons::OKOnly, ui::Icon::Information,
                   windowTitle());
        return;
    }
    if (ui::MsgBox("Are you sure you want to adjust these item(s)?", ui::Buttons::OKCancel, ui::Icon::Question,
                   "Cashier System")
        != ui::Answer::OK)
        return;

    // The callbacks use this copy, so they go on naming the receipt the tagged lines belong to
    // even if m_accepted is cleared.
    const QString number = m_accepted;
    QStringList statements;
    QStringList lines;
    // The DR/CR of every line is read before the transaction opens.
    auto prepare = [&] {
        // Adds the amounts up by charge slip: two tagged lines of 100 and 50 on one slip make a
        // single give-back of 150. Lines without a slip add nothing here.
        std::map<QString, db::Currency> slips;
        for (const AdjustableLine* line : tagged) {
            statements << CancelDetailedSQL(*line, drCrOf(line->revenue), number);
            // Kept for the last callback, which asks the server whether exactly these lines are
            // adjusted.
            lines << line->cashId;
            if (!line->chargeSlip.isEmpty()) slips[line->chargeSlip] += *line->amount;
        }
        // Each slip adjusted takes back from the patient's account what
        // was given back of it, once its lines are adjusted.
        for (const auto& [slip, given] : slips)
            statements << services::StoredProcs::BuildGiveBackAccountSQL(
                {.receiptNumber = number.trimmed(),
                 .slip = slip,
                 .user = services::CurrentEmployeeCode(),
                 .collectionDate = text::Format(session::Working().CutOffDate, "MM/dd/yyyy"),
                 .given = given});
    };
    Animation2->setVisible(true);
    const bool posted = reversal::PostFromWindow(
        this, number, cmdAdjust, prepare,
        [&](db::Connection& connection) {
            // The order of the list matters: all line adjustments come before the give-backs. The
            // ledger is checked last, on the same connection, so it sees them all.
            for (const QString& sql : statements) db::ExecuteChecked(connection, sql);
            services::CheckLedger(connection, {number});
        },
        [&](db::Connection& connection) { return adjustedCount(connection, number, lines) == int(lines.size()); },
        "adjusted", [this] { LoadDetails(); });
    // Hidden before the result is looked at, so the bar goes away after a failure too.
    Animation2->setVisible(false);
    if (!posted) return;
    ui::MsgBox("OR has been Adjusted.", ui::Buttons::OKOnly, ui::Icon::Information, windowTitle());
    // Closing sets m_closing first, so the number still in the box is not looked up again on the
    // way out.
    close();
}

} // namespace corrections
