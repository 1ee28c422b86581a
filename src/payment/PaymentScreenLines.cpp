// The payment screen's side of its line entry: the slip-grid row of the
// current line, the payment code the lines are entered under, and the line
// entry given the screen's grids, boxes and buttons.

#include "PaymentScreen.h"

#include <QComboBox>

namespace payment {

QString PaymentScreen::paymentCode() const
{
    return cboPaymentCode->currentText();
}

int PaymentScreen::slipRowOfLine() const
{
    if (m_isCashItemMode) return m_currentLine == 1 ? 1 : 0;
    return m_currentLine >= 1 && m_currentLine < m_slips.Rows() ? m_currentLine : 0;
}

LineEntry::Screen PaymentScreen::lineScreen()
{
    return {.slips = m_slips,
            .items = m_items,
            .binding = m_lineBoxes,
            .currentLine = m_currentLine,
            .cashItemMode = m_isCashItemMode,
            .payor = m_payor,
            .paymentCode = [this] { return paymentCode(); },
            .computeLineTotals = [this](int row) { ComputeLineTotals(row); },
            .selectDiscountClass = [this](const QString& entry) { SelectDiscountClass(entry); },
            .serverStep = [this](const std::function<void()>& step) { return serverStep(step); },
            .setStatus = [this](const QString& text) { setStatus(text); }};
}

void PaymentScreen::attachLineEntry()
{
    m_lines.Attach({.screen = this,
                    .chargeSlip = txtChargeSlip,
                    .accountCode = txtAccountCode,
                    .transCode = txtTransCode,
                    .transCodeButton = cmdTransactionCode,
                    .itemCode = txtItemCode,
                    .itemCodeButton = cmdItemCode,
                    .particulars = txtParticulars,
                    .discountClass = cboClass,
                    .percent = txtPercent,
                    .grossAmount = txtGrossAmount,
                    .totalDiscount = txtTotalDiscount,
                    .netAmount = txtNetAmount,
                    .wTax = txtWTax,
                    .tabs = SSTab1,
                    .slipGrid = grdSlips,
                    .itemGrid = grdPentry,
                    .next = cmdNext,
                    .edit = cmdEdit,
                    .remove = cmdRemove,
                    .removeDetail = cmdRemoveDetail});
}

} // namespace payment
