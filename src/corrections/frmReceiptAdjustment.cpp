#include "frmReceiptAdjustment.h"
#include "ItemRefund.h"

#include "platform/ui/LeaveCheck.h"
#include "controls/ctlGrid.h"
#include "lookups/clsMain.h"
#include "lookups/clsOfficialReceipt.h"
#include "lookups/clsReceiptDetails.h"
#include "reversal/WindowPosting.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/CurrentUserValues.h"
#include "services/LogInContext.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "session/WorkingValues.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"
#include "services/LedgerCheck.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <optional>
#include <utility>

namespace corrections {

namespace {

enum Col { ChargeSlip = 1, Description, Amount, Discount, NetAmount, AssessID, RevenueID, ItemID, DiscountType, IDNum,
           Quantity, SourceID, RequestDocID, ReferenceCode, LocationID, ColCount };

QString collectionDate() { return text::Format(session::Working().CutOffDate, "mm/dd/yyyy"); }

// Why a receipt as read holds nothing to refund (not on file, cancelled, or
// applied to an official receipt), or nothing when it holds its items.
struct Gone
{
    QString text, title;
};
std::optional<Gone> nothingHeld(const lookups::clsOfficialReceipt& receipt, const QString& windowTitle)
{
    if (!receipt.ReceiptFound()) return Gone{"The receipt is not on file.", {}};
    // A cancelled receipt is refused in the words every window that gives
    // a receipt back uses.
    if (receipt.Status() == "C") return Gone{receipt.RefNum() + " is already cancelled.", windowTitle};
    // An applied temporary receipt's money is the tender of the official
    // receipt it went to: nothing of it can be given back here.
    if (receipt.Status() == "P")
        return Gone{receipt.RefNum() + " is already applied to "
                        + (receipt.AppliedOR().isEmpty() ? QString("an official receipt") : receipt.AppliedOR()) + ".",
                    {}};
    return std::nullopt;
}

// The refunds of this amount kept of the receipt: what tells a refund's own
// record from another terminal's refund of the same receipt.  The line
// adjustments kept beside them (Kind 'A') are no refunds of this window.
int refundsOf(db::Connection& connection, const QString& number, db::Currency amount)
{
    db::Recordset rs = connection.OpenRecordset(
        "select count(*) as Refunds from billing..tbCashRefunds where RefNum = " + text::SqlQuoted(number)
        + " and isnull(Kind, 'R') = 'R' and round(Amount, 2) = " + services::sql::Money(amount));
    return rs.Eof() ? 0 : int(rs.Fields("Refunds").Number());
}

} // namespace

frmReceiptAdjustment::frmReceiptAdjustment(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmReceiptAdjustment");
    setWindowTitle("Receipt Adjustment");
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    txtRefNum = ui::box(this, "txtRefNum");
    txtRefNum->setProperty(ui::EntryBehaviour::KeepCaseProperty, true);
    txtPaymentFrom = ui::box(this, "txtPaymentFrom");
    txtCutOffDate = ui::box(this, "txtCutOffDate");
    txtTransDate = ui::box(this, "txtTransDate");
    txtUserID = ui::box(this, "txtUserID");
    txtCashierName = ui::box(this, "txtCashierName");
    txtPrincipalOR = ui::box(this, "txtPrincipalOR");
    txtAmount = ui::box(this, "txtAmount");
    auto* header = new QGridLayout;
    ui::addLabelled(header, 0, 0, "Receipt #", txtRefNum);
    header->addWidget(txtPaymentFrom, 0, 2, 1, 3);
    ui::addLabelled(header, 1, 0, "Collection Date:", txtCutOffDate);
    ui::addLabelled(header, 1, 2, "Date Encoded:", txtTransDate);
    ui::addLabelled(header, 2, 0, "Cashier:", txtUserID);
    header->addWidget(txtCashierName, 2, 2, 1, 3);
    ui::addLabelled(header, 3, 0, "Principal OR:", txtPrincipalOR);
    ui::addLabelled(header, 3, 2, "Amount:", txtAmount);

    // The hidden columns carry the item's codes; the amounts read as money,
    // to the right, as the total under them.
    flexDetails = new controls::ctlGrid(this);
    flexDetails->setObjectName("flexDetails");
    flexDetails->SetFormatString("|<Charge Slip|<Description|>Amount|>Discount|>Net Amount||||||||||");
    const int widths[ColCount] = {200, 1500, 3500, 1500, 1500, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int c = 0; c < ColCount; ++c) {
        flexDetails->SetColWidth(c, widths[c]);
        flexDetails->SetColumnLock(c, widths[c] == 0);
        // An editor left empty asks too, so that the cell keeps its text.
        flexDetails->ValidateBlank(c, true);
    }
    // The first F1 or Enter opens the item list like every later one.
    flexDetails->SetRefuseFirstValidation(false);
    clearGrid();
    connect(flexDetails, &controls::ctlGrid::ValidateEntry, this, [this](bool& cancel) {
        const int row = flexDetails->Row(), col = flexDetails->Col();
        // Only Enter and F1 pick an item; leaving the cell any other way
        // (a click, Tab, a button) picks nothing.
        if (!ui::LeaveCheck::CheckingIn(this)) cancel = !EntryValidate();
        // What is typed in the editor is never written into the grid: the
        // cell keeps what it holds, the item picked or what it held before.
        if (!cancel) flexDetails->SetTextEntry(flexDetails->GetText(row, col));
    });
    // F1 is Enter in the editor (the grid's one line edit): both open the
    // item list.
    connect(flexDetails, &controls::ctlGrid::KeyDownF1, this, [this] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(flexDetails->findChild<QLineEdit*>(), &enter);
    });
    flexDetails->focusProxy()->installEventFilter(this);

    lblReminder = ui::named<QLabel>(this, "lblReminder", "Press F1 to show list of items.");
    // Shown while the editor has the focus; a list or a message over the
    // window leaves it as it is.
    connect(flexDetails, &controls::ctlGrid::FocusEntry, lblReminder, [this] { lblReminder->setVisible(true); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || ui::LeaveCheck::WindowOf(now) != this) return;
        lblReminder->setVisible(isCellEditor(now));
        if (std::exchange(m_tabbedIn, false) && now == flexDetails->focusProxy()) ShowCellEditor();
    });
    lblReminder->setVisible(false);
    txtRefund = ui::box(this, "txtRefund");
    txtRefund->setText("0.00");
    txtRefund->setAlignment(Qt::AlignRight);
    auto* totals = new QHBoxLayout;
    totals->addWidget(lblReminder);
    totals->addStretch();
    totals->addWidget(new QLabel("Amount Refunded: ", this));
    totals->addWidget(txtRefund);

    cmdRemove = ui::named<QPushButton>(this, "cmdRemove", "&Remove Line");
    cmdSave = ui::named<QPushButton>(this, "cmdSave", "&Save Changes");
    cmdIgnore = ui::named<QPushButton>(this, "cmdIgnore", "&Ignore Changes");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdRemove, cmdSave, cmdIgnore}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->insertStretch(1);
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdIgnore, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(flexDetails);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    resize(760, 440);

    ui::EntryBehaviour::install(this);
    ui::LeaveCheck::on(txtRefNum, [this] { return ValidateRefNum(); })
        .skipCheckFor({cmdIgnore, cmdRemove})
        .skipCheckWhen([this](const QWidget* to) { return isCellEditor(to); });
    connect(txtRefNum, &QLineEdit::textChanged, this, [this] { updateSave(); });
    updateSave();
}

// The focus moves while the window's parts are taken down: the reminder no
// longer follows it.
frmReceiptAdjustment::~frmReceiptAdjustment()
{
    disconnect(qApp, nullptr, this, nullptr);
}

QString frmReceiptAdjustment::CompleteNumber(const QString& typed)
{
    return text::IsNumeric(typed) ? "OR" + text::Format(services::ToDouble(typed), "0000000") : typed;
}

bool frmReceiptAdjustment::ValidateRefNum()
{
    const QString typed = txtRefNum->text();
    if (typed.isEmpty()) return true;
    const QString number = CompleteNumber(typed);
    try {
        lookups::clsOfficialReceipt receipt;
        {
            ui::Hourglass busy;
            receipt.RetrieveReceipt(number);
        }
        auto refuse = [&](const QString& text, ui::Icon icon, const QString& title = QString()) {
            showNoReceipt();
            ui::MsgBox(text, ui::Buttons::OKOnly, icon, title);
            return false;
        };
        if (const auto gone = nothingHeld(receipt, windowTitle()))
            return refuse(gone->text, ui::Icon::Exclamation, gone->title);
        if (receipt.UserID() != services::CurrentEmployeeCode())
            return refuse("You are only allowed to adjust your own receipts.", ui::Icon::Information);
        const auto date = text::ParseDate(receipt.CutOffDate());
        if (!date || text::Format(*date, "mm/dd/yyyy") != collectionDate())
            return refuse("The receipt is already reported.", ui::Icon::Information);

        ui::Hourglass busy;
        m_paymentMode = lookups::MainFunctions().GetPayMentMode(receipt.RefNum());
        txtRefNum->setText(receipt.RefNum());
        txtPaymentFrom->setText(receipt.PaymentFrom());
        txtTransDate->setText(receipt.TransDate());
        txtCutOffDate->setText(receipt.CutOffDate());
        txtUserID->setText(receipt.UserID());
        txtCashierName->setText(services::GetEmployeeFullName(receipt.UserID()));
        txtPrincipalOR->setText(receipt.PrincipalOR());
        txtAmount->setText(text::FormatNumber(receipt.Amount()));
        // The lines picked belong to the receipt they were picked from.
        if (receipt.RefNum() != m_gridReceipt) {
            clearGrid();
            ComputeRefundTotal();
        }
        m_gridReceipt = receipt.RefNum();
        m_accepted = receipt.RefNum();
        updateSave();
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        showNoReceipt();
        return false;
    }
}

void frmReceiptAdjustment::showNoReceipt()
{
    for (QLineEdit* box : {txtPaymentFrom, txtCutOffDate, txtTransDate, txtUserID, txtCashierName, txtPrincipalOR,
                           txtAmount})
        box->clear();
    m_paymentMode.clear();
    clearGrid();
    ComputeRefundTotal();
    m_gridReceipt.clear();
    m_accepted.clear();
    updateSave();
}

// The heading row and one empty line, the current cell its Charge Slip.
void frmReceiptAdjustment::clearGrid()
{
    flexDetails->SetRows(1);  // every line goes, and the editor with its cell
    flexDetails->SetRows(2);
    flexDetails->SetRow(1);
    flexDetails->SetCol(ChargeSlip);
    m_picked.assign(2, std::nullopt);
}

std::optional<RefundItem>& frmReceiptAdjustment::picked(int row)
{
    // The grid appends its lines at the end only.
    if (int(m_picked.size()) < flexDetails->Rows()) m_picked.resize(flexDetails->Rows());
    return m_picked[row];
}

void frmReceiptAdjustment::showItem(int row, const RefundItem& item)
{
    const QStringList cells = {item.chargeSlip,
                               item.description,
                               text::FormatNumber(item.amount),
                               text::FormatNumber(item.discount),
                               text::FormatNumber(item.net),
                               item.assessID,
                               item.revenueID,
                               item.itemID,
                               item.discountType,
                               item.idNum,
                               services::sql::Number(item.quantity),
                               item.sourceID,
                               item.requestDocID,
                               item.referenceCode,
                               item.locationID};
    for (int c = ChargeSlip; c < ColCount; ++c) flexDetails->SetText(row, c, cells[c - 1]);
}

bool frmReceiptAdjustment::isCellEditor(const QWidget* widget) const
{
    return qobject_cast<const QLineEdit*>(widget) && flexDetails->isAncestorOf(widget);
}

void frmReceiptAdjustment::ShowCellEditor()
{
    flexDetails->ShowEntry();
}

bool frmReceiptAdjustment::eventFilter(QObject* watched, QEvent* event)
{
    // Tab into the grid opens the editor as a click does; the grid opens it
    // itself only the first time.
    if (watched == flexDetails->focusProxy() && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        m_tabbedIn = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmReceiptAdjustment::EntryValidate()
{
    const int row = flexDetails->Row();
    if (flexDetails->Col() == ChargeSlip) {
        lookups::clsReceiptDetails item;
        bool chosen = false;
        try {
            // A receipt cancelled or applied at another terminal since its
            // look-up lists no item: the cashier is told so, and the window
            // shows none of it, as Save does.
            if (!m_accepted.isEmpty() && !stillHeld(true)) return false;
            chosen = item.Validate(m_accepted.isEmpty() ? txtRefNum->text() : m_accepted);
        } catch (const std::exception& e) {
            ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
            ShowCellEditor();
            return false;
        }
        if (chosen) {
            if (!IsItemNotEntered(item.AssessID(), row)) {
                ui::MsgBox("This item is already entered for refund. Please select another.", ui::Buttons::OKOnly,
                           ui::Icon::Information);
                ShowCellEditor();
                return false;
            }
            // The item as the server's row gave it: what the refund posts.
            RefundItem picked;
            picked.amount = item.Amount();
            picked.discount = item.DiscountAmount();
            picked.net = item.NetAmount();
            picked.chargeSlip = item.ChargeSlip();
            picked.description = item.ExamName();
            picked.assessID = item.AssessID();
            picked.revenueID = item.RevenueID();
            picked.itemID = item.ItemID();
            picked.discountType = item.DiscountType();
            picked.idNum = item.IDNum();
            picked.quantity = double(item.Quantity());
            picked.sourceID = item.SourceID();
            picked.requestDocID = item.RequestDocID();
            picked.referenceCode = item.ReferenceCode();
            picked.locationID = item.LocationID();
            this->picked(row) = picked;
            showItem(row, picked);
        }
    }
    ComputeRefundTotal();
    // The grid goes on to the next row's Charge Slip cell, a new line after the last.
    flexDetails->SetNextColumn(flexDetails->Cols());
    updateSave();
    return true;
}

bool frmReceiptAdjustment::IsItemNotEntered(const QString& assessID, int row) const
{
    for (int r = 1; r < int(m_picked.size()); ++r)
        if (r != row && m_picked[r] && m_picked[r]->assessID == assessID) return false;
    return true;
}

void frmReceiptAdjustment::ComputeRefundTotal()
{
    db::Currency total;
    for (const RefundItem& item : pickedItems()) total += item.net;
    txtRefund->setText(text::FormatNumber(total));
}

void frmReceiptAdjustment::removeLine(int row)
{
    // The last line is emptied rather than removed; the editor goes with it.
    const bool last = row == flexDetails->Rows() - 1;
    flexDetails->RemoveRow(row);
    if (row < 1 || row >= int(m_picked.size())) return;
    if (last) m_picked[row].reset();
    else m_picked.erase(m_picked.begin() + row);
}

void frmReceiptAdjustment::cmdRemove_Click()
{
    removeLine(flexDetails->Row());
    ComputeRefundTotal();
    updateSave();
}

bool frmReceiptAdjustment::stillHeld(bool tell, lookups::clsOfficialReceipt* read)
{
    lookups::clsOfficialReceipt receipt;
    receipt.RetrieveReceipt(m_accepted);
    if (read) *read = receipt;
    const auto gone = nothingHeld(receipt, windowTitle());
    if (!gone) return true;
    showNoReceipt();
    if (tell) ui::MsgBox(gone->text, ui::Buttons::OKOnly, ui::Icon::Exclamation, gone->title);
    return false;
}

void frmReceiptAdjustment::reloadHeld()
{
    // The server's refusal has told the cashier why already.
    lookups::clsOfficialReceipt receipt;
    if (!stillHeld(false, &receipt)) return;
    txtAmount->setText(text::FormatNumber(receipt.Amount()));
    // Each picked item at what it still holds; one given back meanwhile goes.
    const std::map<QString, ItemAmounts> held = HeldItems(*session::Working().DBConnection, m_accepted);
    for (int r = flexDetails->Rows() - 1; r >= 1; --r) {
        std::optional<RefundItem>& item = picked(r);
        if (!item) continue;
        const auto now = held.find(item->assessID);
        if (now == held.end()) {
            removeLine(r);
            continue;
        }
        static_cast<ItemAmounts&>(*item) = now->second;
        showItem(r, *item);
    }
    ComputeRefundTotal();
    updateSave();
}

std::vector<RefundItem> frmReceiptAdjustment::pickedItems() const
{
    std::vector<RefundItem> items;
    for (const std::optional<RefundItem>& item : m_picked)
        if (item) items.push_back(*item);
    return items;
}

void frmReceiptAdjustment::updateSave()
{
    cmdSave->setEnabled(!m_accepted.isEmpty() && txtRefNum->text() == m_accepted && !pickedItems().empty());
}

void frmReceiptAdjustment::cmdSave_Click()
{
    updateSave();
    if (!cmdSave->isEnabled()) return;
    const QString number = m_accepted;
    const ItemRefund refund{number, txtPaymentFrom->text(), m_paymentMode, pickedItems()};
    const db::Currency refunded = refund.Total();
    QStringList statements;
    int refundsBefore = 0;
    // The stock cards of the items are read before the transaction opens.
    auto prepare = [&] {
        statements = ItemRefundSQL(refund, services::LogInContext());
        refundsBefore = refundsOf(*session::Working().DBConnection, number, refunded);
    };
    if (!reversal::PostFromWindow(
            this, number, cmdSave, prepare,
            [&](db::Connection& connection) {
                for (const QString& sql : statements) db::ExecuteChecked(connection, sql);
                services::CheckLedger(connection, {number});
            },
            [&](db::Connection& connection) { return refundsOf(connection, number, refunded) > refundsBefore; },
            "posted", [this] { reloadHeld(); }))
        return;
    ui::MsgBox("Refund has been posted and receipt has been updated.", ui::Buttons::OKOnly, ui::Icon::Information);
    accept();
}

} // namespace corrections
