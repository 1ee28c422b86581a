#pragma once
// The tender of a payment screen: the modes of payment (a check, a card,
// cash), the cash tendered and its change, and the total payment they make.
// The boxes are the part's, with their tab order and their checks; the
// screen lays out the frames the part builds, asks it whether a box left or
// entered is one of its own, moves the focus to the cash boxes, and gives
// what the tender reads from the rest of the screen (the total of charges,
// the applied temporary receipts' total).

#include "PaymentLists.h"
#include "payment/entry/PaymentModes.h"
#include "payment/entry/ReceiptEntry.h"

#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace payment {

class TenderBoxes
{
public:
    // "Mode Of Payment": the check, card and cash frames one above the
    // other; `draweeList`, when given, lies on the drawee box and fills it.
    // Every change of the check or card amount works the total payment out
    // again.
    QGroupBox* Build(QWidget* draweeList);
    // The same frames side by side, each box wide enough for an amount.
    QGroupBox* BuildInRow();
    // The total payment box, readable though no one types in it.
    QLineEdit* BuildTotalPayment(double pointSize);

    // A screen that takes no card payment.
    void DisableCard();
    // The cash amount, the tender and the change, then `next`, in the tab
    // order.
    void OrderTabs(QWidget* next);

    // Where the screen's focus moves wait for a check to end before they
    // move it: the cash amount (after the lines) and the drawee bank.
    QWidget* CashAmount() const;
    QWidget* DraweeBank() const;
    void FocusCashAmount();
    void FocusCashTendered();
    void EnableCashAmount();
    bool CashAmountShown() const;
    bool CashAmountEnabled() const;

    // Whether a box the leave check watches is one of the amount boxes (the
    // check, card and cash amounts and the tender), or which.
    bool IsAmountBox(const QObject* box) const;
    bool IsCashAmount(const QObject* box) const;
    bool IsCashTendered(const QObject* box) const;
    bool IsCardAmount(const QObject* box) const;
    // The check of an amount box as it is left, the tender under `rules` (a
    // tender worked out shown through `show`): whether it was accepted, the
    // refusal told; nothing when `box` is none of the amount boxes.
    std::optional<bool> CheckLeft(const QObject* box, const TenderRules& rules,
                                  const std::function<void(const Tender&)>& show);
    // The change box follows the cash amount and the tender at every
    // change, showing what a save under `rules` would store (ChangeDue);
    // `shown` is told the change (0 for none) each time.
    void WatchChange(QObject* receiver, const std::function<TenderRules()>& rules,
                     const std::function<void(db::Currency)>& shown);

    // The card list: an empty first entry, then the cards chosen.  Database
    // errors reach the caller.
    void LoadCards(CardChoice choice);
    // The same when the screen is cleared: a list that cannot be read is
    // reported (titled `title`) and left empty.
    void ReloadCards(CardChoice choice, const QString& title);
    // Both date pickers on the server's date.
    void ShowServerDay();
    // Everything typed emptied and the dates set anew, the change with them.
    void Clear();
    // The bank chosen from the drawee list.
    void SetDraweeBank(const QString& bank);
    // What the tender gives the payment being saved.
    void Fill(ReceiptEntry& entry) const;
    // The box a refusal of the save sends the cashier back to, when it can
    // take the focus.
    void Focus(PaymentBox box);

    // The total payment: cash + card + check; nothing when no mode holds
    // an amount.
    void ComputeNetAmount();
    // The tendered amount as its check accepted it.
    void ShowTender(const Tender& tender);
    // Entering the cash amount proposes what the check and card leave of
    // `chargesTotal`, unless the applied receipts just gave it; entering a
    // blank tender proposes `receiptsTotal` when receipts are applied (not
    // empty), else the cash amount.
    void ProposeCashAmount(const QString& chargesTotal);
    void ProposeCashTendered(const QString& receiptsTotal);
    // Entering an empty cash amount proposes the whole `chargesTotal`
    // (the temporary receipt's way).
    void ProposeChargesAsCash(const QString& chargesTotal);
    // The applied receipts' total becomes the cash amount, which takes the
    // focus when it is shown without proposing over that total.
    void TakeCashFromReceipts(const QString& receiptsTotal);
    // The applied receipts' total becomes the tender.
    void TakeTenderFromReceipts(const QString& receiptsTotal);
    // Enter in the approval number and the date pickers moves on; true when
    // the key was one of those and goes no further.
    bool EnterKey(QObject* watched);

private:
    // The checks of the amount boxes as they are left; false keeps the
    // focus in the box, the refusal told.
    bool validateCashAmount();
    bool validateModeAmount(QLineEdit* box);
    bool validateTendered(const TenderRules& rules, const std::function<void(const Tender&)>& show);
    void showChangeDue();

    QLineEdit* txtDraweeBank = nullptr;
    QLineEdit* txtCheckNum = nullptr;
    QDateEdit* dtpCheckDate = nullptr;
    QLineEdit* txtCheckAmount = nullptr;
    QGroupBox* fraCard = nullptr;
    QComboBox* cboCard = nullptr;
    QLineEdit* txtApproval = nullptr;
    QDateEdit* dtpCardDate = nullptr;
    QLineEdit* txtCardAmount = nullptr;
    QLineEdit* txtCashAmount = nullptr;
    QLineEdit* txtCashTendered = nullptr;
    QLineEdit* txtChange = nullptr;
    QLineEdit* txtTotalPayment = nullptr;
    // The cash amount was just given the applied receipts' total.
    bool m_cashFromReceipts = false;
    std::function<TenderRules()> m_changeRules;
    std::function<void(db::Currency)> m_changeShown;
};

} // namespace payment
