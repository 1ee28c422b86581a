/*
 * Builds the check, card and cash boxes of a payment, checks their amounts and keeps the total and
 * the change in step with them. Build and BuildTotalPayment come first, as the other methods use
 * the widgets they create. Check and card amounts update the total on every change of text, the
 * cash amount when it is left; the change follows the cash boxes once WatchChange has run. Charges
 * and temporary receipts propose amounts through the Propose and Take methods, which share a flag
 * so that one does not overwrite the other. Fill finally copies the boxes into the receipt entry.
 */
#include "TenderBoxes.h"

#include "ScreenParts.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace payment {

QGroupBox* TenderBoxes::Build(QWidget* draweeList)
{
    auto* frame = ui::named<QGroupBox>(nullptr, "fraModeOfPayment", "Mode Of Payment");
    auto* v = new QVBoxLayout(frame);

    auto* check = ui::named<QGroupBox>(nullptr, "fraCheck", "Check");
    {
        auto* g = new QGridLayout(check);
        txtDraweeBank = ui::box(nullptr, "txtDraweeBank");
        if (draweeList) txtDraweeBank->hide();  // the list fills it; the list lies on top
        txtCheckNum = ui::box(nullptr, "txtCheckNum");
        dtpCheckDate = ui::datePicker(nullptr, "dtpCheckDate");
        txtCheckAmount = ui::box(nullptr, "txtCheckAmount");
        // The list shares the cell of the hidden bank box, whose label still stands in front of
        // it.
        if (draweeList) g->addWidget(draweeList, 0, 1);
        ui::addLabelledRow(g, 0, 0, {{"Drawee Bank", txtDraweeBank}, {"Check No.", txtCheckNum}});
        ui::addLabelledRow(g, 1, 0, {{"Check Date", dtpCheckDate}, {"Check Amount", txtCheckAmount}});
    }
    fraCard = ui::named<QGroupBox>(nullptr, "fraCard", "Credit Card");
    {
        auto* g = new QGridLayout(fraCard);
        cboCard = ui::named<QComboBox>(nullptr, "cboCard");
        txtApproval = ui::box(nullptr, "txtApproval");
        dtpCardDate = ui::datePicker(nullptr, "dtpCardDate");
        txtCardAmount = ui::box(nullptr, "txtCardAmount");
        ui::addLabelledRow(g, 0, 0, {{" Card", cboCard}, {" Approval #", txtApproval}});
        ui::addLabelledRow(g, 1, 0, {{" Date", dtpCardDate}, {" Card Amount", txtCardAmount}});
    }
    auto* cash = ui::named<QGroupBox>(nullptr, "fraCash", "Cash");
    {
        auto* g = new QGridLayout(cash);
        txtCashAmount = ui::box(nullptr, "txtCashAmount");
        txtCashTendered = ui::box(nullptr, "txtCashTendered");
        txtChange = ui::box(nullptr, "txtChange", true);
        // Locked, yet it shows where the focus is.
        txtChange->setProperty(ui::EntryBehaviour::LockedFocusColourProperty, true);
        ui::addLabelledRow(g, 0, 0, {{"Cash Amount", txtCashAmount}, {"Cash Tendered", txtCashTendered}});
        ui::addLabelled(g, 1, 2, "Change", txtChange);
    }
    v->addWidget(check);
    v->addWidget(fraCard);
    v->addWidget(cash);
    // The handler writes into the total box, so BuildTotalPayment must have run before either text
    // changes. The cash amount is left out here; validateCashAmount updates the total for it.
    for (QLineEdit* amount : {txtCheckAmount, txtCardAmount})
        QObject::connect(amount, &QLineEdit::textChanged, amount, [this] { ComputeNetAmount(); });
    return frame;
}

// Reuses Build and moves its three groups, in the same order, from the column into a row.
QGroupBox* TenderBoxes::BuildInRow()
{
    QGroupBox* mode = Build(nullptr);
    if (auto* v = qobject_cast<QVBoxLayout*>(mode->layout())) {
        auto* row = new QHBoxLayout;
        while (v->count() > 0) row->addItem(v->takeAt(0));
        // A widget takes no second layout while it has one, so the emptied column must go before
        // the row is set.
        delete v;
        mode->setLayout(row);
    }
    // The search goes through all levels, so it also reaches the bank, number and approval boxes
    // and the editors inside the date pickers.
    for (QLineEdit* amount : mode->findChildren<QLineEdit*>()) amount->setMinimumWidth(70);
    return mode;
}

QLineEdit* TenderBoxes::BuildTotalPayment(double pointSize)
{
    txtTotalPayment = ui::box(nullptr, "txtTotalPayment", true);
    txtTotalPayment->setEnabled(false);
    ReadableWhenDisabled(txtTotalPayment);
    txtTotalPayment->setAlignment(Qt::AlignCenter);
    QFont large = txtTotalPayment->font();
    large.setPointSizeF(pointSize);
    large.setBold(true);
    txtTotalPayment->setFont(large);
    return txtTotalPayment;
}

void TenderBoxes::DisableCard()
{
    fraCard->setEnabled(false);
}

// Chains the boxes pair by pair, each call building on the one before. Qt wants both widgets in
// the same window, so the boxes and `next` must already be placed.
void TenderBoxes::OrderTabs(QWidget* next)
{
    QWidget::setTabOrder(txtCashAmount, txtCashTendered);
    QWidget::setTabOrder(txtCashTendered, txtChange);
    QWidget::setTabOrder(txtChange, next);
}

QWidget* TenderBoxes::CashAmount() const
{
    return txtCashAmount;
}

QWidget* TenderBoxes::DraweeBank() const
{
    return txtDraweeBank;
}

void TenderBoxes::FocusCashAmount()
{
    txtCashAmount->setFocus();
}

void TenderBoxes::FocusCashTendered()
{
    txtCashTendered->setFocus();
}

void TenderBoxes::EnableCashAmount()
{
    txtCashAmount->setEnabled(true);
}

bool TenderBoxes::CashAmountShown() const
{
    // False as well while a parent or the window itself is hidden, not only when the box is.
    return txtCashAmount->isVisible();
}

bool TenderBoxes::CashAmountEnabled() const
{
    return txtCashAmount->isEnabled();
}

bool TenderBoxes::IsAmountBox(const QObject* box) const
{
    // The null test keeps a null argument from matching a box that is not set.
    return box && (box == txtCheckAmount || box == txtCardAmount || box == txtCashAmount || box == txtCashTendered);
}

bool TenderBoxes::IsCashAmount(const QObject* box) const
{
    return box && box == txtCashAmount;
}

bool TenderBoxes::IsCashTendered(const QObject* box) const
{
    return box && box == txtCashTendered;
}

bool TenderBoxes::IsCardAmount(const QObject* box) const
{
    return box && box == txtCardAmount;
}

// No value means that the box is none of the four amounts and the caller has to check it
// elsewhere; false means refused, with the message already shown.
std::optional<bool> TenderBoxes::CheckLeft(const QObject* box, const TenderRules& rules,
                                           const std::function<void(const Tender&)>& show)
{
    if (!IsAmountBox(box)) return std::nullopt;
    if (box == txtCashAmount) return validateCashAmount();
    if (box == txtCashTendered) return validateTendered(rules, show);
    return validateModeAmount(box == txtCheckAmount ? txtCheckAmount : txtCardAmount);
}

// The rules are kept as a function and asked at each change, so a rule that changes later still
// counts. Call it once, after Build: a second call would connect the boxes again.
void TenderBoxes::WatchChange(QObject* receiver, const std::function<TenderRules()>& rules,
                              const std::function<void(db::Currency)>& shown)
{
    m_changeRules = rules;
    m_changeShown = shown;
    for (QLineEdit* cash : {txtCashAmount, txtCashTendered})
        QObject::connect(cash, &QLineEdit::textChanged, receiver, [this] { showChangeDue(); });
    showChangeDue();
}

void TenderBoxes::showChangeDue()
{
    // Whatever moved the amounts (typing, a proposal, a temporary receipt
    // added or taken off, the screen cleared), the box shows the change the
    // save would store and hand back.
    const std::optional<db::Currency> change =
        ChangeDue(TypedAmount::Of(txtCashTendered->text()), TypedAmount::Of(txtCashAmount->text()),
                  m_changeRules ? m_changeRules() : TenderRules{});
    // No change due leaves the box blank, while the watcher gets a zero amount in its place.
    // Either function may still be unset, since Clear also comes through here.
    txtChange->setText(change ? text::FormatNumber(*change) : QString());
    if (m_changeShown) m_changeShown(change.value_or(db::Currency()));
}

void TenderBoxes::LoadCards(CardChoice choice)
{
    // Read before the list is emptied, so a database error leaves the old cards in place. The
    // error goes on to the caller; ReloadCards is the variant that shows it.
    const QStringList cards = LoadCardNames(*session::Working().DBConnection, choice);
    cboCard->clear();
    cboCard->addItem(QString());
    cboCard->addItems(cards);
    // The blank entry in front stands for no card and is what is selected after loading.
    cboCard->setCurrentIndex(0);
}

void TenderBoxes::ReloadCards(CardChoice choice, const QString& title)
{
    try {
        LoadCards(choice);
    } catch (const db::DbException& e) {
        ui::MsgBox("The card list could not be read:\n" + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   title);
    }
}

void TenderBoxes::ShowServerDay()
{
    dtpCheckDate->setDate(ServerDay());
    dtpCardDate->setDate(ServerDay());
}

void TenderBoxes::Clear()
{
    for (QLineEdit* e : {txtCashTendered, txtDraweeBank, txtCheckNum}) e->clear();
    txtCheckAmount->clear();
    // This drops the card names too, not just the choice, so the cards must be loaded again before
    // the next entry. The dates are left alone; ShowServerDay sets them.
    cboCard->clear();
    // The total has to be last. Emptying the card amount recomputes it while the cash amount is
    // still there, so cash of 500 would otherwise leave 500 in the total.
    for (QLineEdit* e : {txtCardAmount, txtApproval, txtCashAmount, txtTotalPayment}) e->clear();
    // Boxes that were already empty send no change signal, so the change is brought up to date
    // here in any case.
    showChangeDue();
}

void TenderBoxes::SetDraweeBank(const QString& bank)
{
    txtDraweeBank->setText(bank);
}

void TenderBoxes::Fill(ReceiptEntry& e) const
{
    // Taken as the box shows it and not added up again, so the total must be current before the
    // entry is filled.
    e.totalPayment = TypedAmount::Of(txtTotalPayment->text());
    e.cashAmount = TypedAmount::Of(txtCashAmount->text());
    e.cashTendered = TypedAmount::Of(txtCashTendered->text());
    e.checkAmount = TypedAmount::Of(txtCheckAmount->text());
    e.checkNum = txtCheckNum->text();
    e.draweeBank = txtDraweeBank->text();
    e.checkDate = dtpCheckDate->date();
    e.cardAmount = TypedAmount::Of(txtCardAmount->text());
    e.card = cboCard->currentText();
    e.approval = txtApproval->text();
    e.cardDate = dtpCardDate->date();
}

void TenderBoxes::Focus(PaymentBox box)
{
    QLineEdit* target = box == PaymentBox::CashAmount     ? txtCashAmount
                        : box == PaymentBox::CashTendered ? txtCashTendered
                        : box == PaymentBox::CheckAmount  ? txtCheckAmount
                        : box == PaymentBox::CardAmount   ? txtCardAmount
                                                          : nullptr;
    // A box that is hidden, disabled or not one of these four leaves the focus where it is.
    if (target && target->isVisible() && target->isEnabled()) target->setFocus();
}

void TenderBoxes::ComputeNetAmount()
{
    // Nothing in any mode of payment (a fresh screen, after a reset or a
    // save) is no payment yet, not a payment of 0.00.
    const bool none = txtCashAmount->text().trimmed().isEmpty() && txtCardAmount->text().trimmed().isEmpty()
                      && txtCheckAmount->text().trimmed().isEmpty();
    // With cash "500" and the others blank the total is worked out from all three texts; a typed
    // "0" counts as an entry and gives a total too.
    txtTotalPayment->setText(none ? QString()
                                  : TotalPaymentText(txtCashAmount->text(), txtCardAmount->text(), txtCheckAmount->text()));
}

bool TenderBoxes::validateCashAmount()
{
    if (const auto refused = CheckCashAmount(txtCashAmount->text())) {
        ShowEntryMessage(*refused);
        return false;
    }
    const QString shown = CentavoText(txtCashAmount->text());
    // Written only when the text differs, because setting it again would still move the cursor and
    // drop the undo history.
    if (shown != txtCashAmount->text()) txtCashAmount->setText(shown);
    ComputeNetAmount();
    return true;
}

bool TenderBoxes::validateModeAmount(QLineEdit* box)
{
    if (const auto refused = CheckModeAmount(box->text())) {
        ShowEntryMessage(*refused);
        return false;
    }
    // A blank amount stays blank, as ComputeNetAmount tells blank from zero. Where the text
    // changes, its signal also updates the total.
    if (!box->text().trimmed().isEmpty()) box->setText(MoneyText(box->text()));
    return true;
}

bool TenderBoxes::validateTendered(const TenderRules& rules, const std::function<void(const Tender&)>& show)
{
    const Tender tender = CheckCashTendered(txtCashTendered->text(), txtCashAmount->text(), rules);
    if (tender.message) {
        ShowEntryMessage(*tender.message);
        return false;
    }
    // The computed tender is only handed to the screen; nothing reaches the box unless the screen
    // calls ShowTender.
    if (tender.computed) show(tender);
    return true;
}

void TenderBoxes::ShowTender(const Tender& tender)
{
    txtCashTendered->setText(tender.tenderedText);
    // Needed when the new text equals the old one, as no change signal comes then.
    showChangeDue();
}

void TenderBoxes::ProposeCashAmount(const QString& chargesTotal)
{
    // Unless the amount came from receipts, the proposal replaces whatever the box holds. The flag
    // is good for one entry into the box and is dropped right after.
    if (!m_cashFromReceipts)
        txtCashAmount->setText(ProposedCashAmount(chargesTotal, txtCheckAmount->text(), txtCardAmount->text()));
    m_cashFromReceipts = false;
    QTimer::singleShot(0, txtCashAmount, [this] { txtCashAmount->selectAll(); });
}

void TenderBoxes::ProposeCashTendered(const QString& receiptsTotal)
{
    const bool receiptsApplied = !receiptsTotal.trimmed().isEmpty();
    // Only a blank box is filled: with cash 500 and receipts of 300 it gets 300, without receipts
    // 500. An amount already typed stays.
    if (txtCashTendered->text().trimmed().isEmpty())
        txtCashTendered->setText(receiptsApplied ? receiptsTotal : txtCashAmount->text());
    QTimer::singleShot(0, txtCashTendered, [this] { txtCashTendered->selectAll(); });
}

void TenderBoxes::ProposeChargesAsCash(const QString& chargesTotal)
{
    // Unlike ProposeCashAmount, this leaves an amount already in the box alone and takes no
    // account of check or card.
    if (txtCashAmount->text().isEmpty()) txtCashAmount->setText(chargesTotal);
    QTimer::singleShot(0, txtCashAmount, [this] { txtCashAmount->selectAll(); });
}

void TenderBoxes::TakeCashFromReceipts(const QString& receiptsTotal)
{
    if (txtCashAmount->isVisible()) {
        // The applied total is the cash amount: entering the box must
        // not propose over it.
        m_cashFromReceipts = true;
        // Runs after the text below has been set. The flag is cleared here as well, because a box
        // that already had the focus gets no new focus event, and the flag would then swallow a
        // later proposal.
        QTimer::singleShot(0, txtCashAmount, [this] {
            txtCashAmount->setFocus();
            m_cashFromReceipts = false;
        });
    }
    txtCashAmount->setText(receiptsTotal);
}

void TenderBoxes::TakeTenderFromReceipts(const QString& receiptsTotal)
{
    // Replaces what was typed, where ProposeCashTendered would keep it.
    txtCashTendered->setText(receiptsTotal);
}

bool TenderBoxes::EnterKey(QObject* watched)
{
    if (watched == txtApproval) {
        dtpCardDate->setFocus();
        return true;
    }
    if (watched == dtpCardDate || watched == dtpCheckDate) {
        ui::FocusNextField(static_cast<QWidget*>(watched));
        return true;
    }
    // False leaves Enter in the other boxes to the caller.
    return false;
}

} // namespace payment
