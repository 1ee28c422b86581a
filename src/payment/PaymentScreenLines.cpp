// The payment screen's side of its line entry: the slip-grid row of the
// current line, the payment code the lines are entered under, and the line
// entry given the screen's grids, boxes and buttons.

#include "PaymentScreen.h"

#include <QComboBox>

namespace payment {

// The cash-item mode is read from the state at each call, so the row answered follows a change of
// mode.
int PaymentScreen::slipRowOfLine() const
{
    return m_grids.SlipRowOfLine(m_state.CashItemMode());
}

// The functions given here capture the screen itself, so the screen must outlive whatever keeps
// the returned struct. The payment code is handed over as a function and read at each call, so a
// code chosen after this has run is still the one the lines see.
LineEntry::Screen PaymentScreen::lineScreen()
{
    // C++ wants these initialisers in the order in which LineEntry::Screen declares its members; a
    // new one put elsewhere does not compile.
    return {.slips = Slips(),
            .items = Items(),
            .binding = LineBinding(),
            .currentLine = m_grids.CurrentLineRef(),
            .cashItemMode = m_state.CashItemModeFlag(),
            .payor = Payor(),
            .paymentCode = [this] { return Codes().Text(); },
            .computeLineTotals = [this](int row) { m_money.ComputeLineTotals(row); },
            .selectDiscountClass = [this](const QString& entry) { m_money.SelectDiscountClass(entry); },
            .serverStep = [this](const std::function<void()>& step) { return serverStep(step); },
            .setStatus = [this](const QString& text) { setStatus(text); }};
}

// The box pointers are read once, at this call, so the line, amount and grid boxes must be built
// before it. The discount class handed over is the same combo box whose Enter key amountFieldKey
// passes to m_money.
void PaymentScreen::attachLineEntry()
{
    Lines().Attach({.screen = this,
                    .chargeSlip = LineBoxes().txtChargeSlip,
                    .accountCode = LineBoxes().txtAccountCode,
                    .transCode = LineBoxes().txtTransCode,
                    .transCodeButton = LineBoxes().cmdTransactionCode,
                    .itemCode = LineBoxes().txtItemCode,
                    .itemCodeButton = LineBoxes().cmdItemCode,
                    .particulars = LineBoxes().txtParticulars,
                    .discountClass = AmountBoxes().cboClass,
                    .percent = AmountBoxes().txtPercent,
                    .grossAmount = AmountBoxes().txtGrossAmount,
                    .totalDiscount = AmountBoxes().txtTotalDiscount,
                    .netAmount = AmountBoxes().txtNetAmount,
                    .wTax = AmountBoxes().txtWTax,
                    .tabs = GridBoxes().SSTab1,
                    .slipGrid = GridBoxes().grdSlips,
                    .itemGrid = GridBoxes().grdPentry,
                    .next = GridBoxes().cmdNext,
                    .edit = GridBoxes().cmdEdit,
                    .remove = GridBoxes().cmdRemove,
                    .removeDetail = GridBoxes().cmdRemoveDetail});
}

} // namespace payment
