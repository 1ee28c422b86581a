// The slip box given its boxes and the screen's work it needs, and the slip
// and payor boxes wired as the manual and temporary screens have them
// (SlipPayorBoxes); the cash screen routes its own.
#include "PaymentScreen.h"

#include "lookups/clsAssess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace payment {

// ---------------------------------------------------------------- wiring

void PaymentScreen::bindSlipBox()
{
    // The boxes are handed over as the pointers the form holds at this moment, so the form's
    // blocks and the tenders must be built before this runs. The names have to stay in the order
    // in which SlipBox::Boxes declares them, or the initializer does not compile.
    SlipBox::Boxes boxes{.screen = this,
                         .paymentCode = PayorBoxes().cboPaymentCode,
                         .idNum = PayorBoxes().txtIDNum,
                         .accountNum = PayorBoxes().txtAccountNum,
                         .payorName = PayorBoxes().txtPatientName,
                         .hospitalBill = PayorBoxes().txtTotalHospbill,
                         .slip = LineBoxes().txtChargeSlip,
                         .slipButton = LineBoxes().cmdChargeSlip,
                         .transCode = LineBoxes().txtTransCode,
                         .itemCode = LineBoxes().txtItemCode,
                         .particulars = LineBoxes().txtParticulars,
                         .discountClass = AmountBoxes().cboClass,
                         .percent = AmountBoxes().txtPercent,
                         .gross = AmountBoxes().txtGrossAmount,
                         .discount = AmountBoxes().txtTotalDiscount,
                         .net = AmountBoxes().txtNetAmount,
                         .withholding = AmountBoxes().txtWTax,
                         .accountCode = LineBoxes().txtAccountCode,
                         .cashAmount = Tenders().CashAmount(),
                         .draweeBank = Tenders().DraweeBank(),
                         .slipGrid = GridBoxes().grdSlips};
    // The slip box reaches the screen's work through these functions alone. Each captures this
    // screen and looks its part up when called, not now.
    SlipBox::Screen screen;
    screen.serverStep = [this](const std::function<void()>& step) { return serverStep(step); };
    screen.setStatus = [this](const QString& text) { setStatus(text); };
    screen.focusAfterCheck = [this](QWidget* field) { Checks().FocusAfterCheck(field); };
    // Needs nothing of the screen, so the function itself is passed without a lambda.
    screen.focusAfterLeaving = &FieldChecks::FocusAfterLeaving;
    screen.focusParticularsAtEnd = [this] { focusParticularsAtEnd(); };
    // The return type is spelled out because a lambda would otherwise deduce a value and hand back
    // a copy instead of the screen's own search.
    screen.assessSearch = [this]() -> lookups::clsAssess& { return AssessSearch(); };
    screen.searchAdmission = [this](const QString& kind) { return PayorLookups().SearchAdmissionForCompany(kind); };
    screen.computeLineTotals = [this](int row) { m_money.ComputeLineTotals(row); };
    screen.computeSlipDiscount = [this](const QString& code, int row) {
        return m_money.Discounts().SlipDiscount(code, row);
    };
    screen.selectDiscountClass = [this](const QString& entry) { m_money.SelectDiscountClass(entry); };
    SlipEntry().Bind(boxes, std::move(screen));
    // A second call of this method would connect the button again, and one click would then run
    // ButtonClicked twice.
    connect(LineBoxes().cmdChargeSlip, &QPushButton::clicked, this, [this] { SlipEntry().ButtonClicked(); });
}

void PaymentScreen::bindSlipAndPayor()
{
    // Both connections are made here, so this is to run once, after the boxes exist: the account
    // code's handler writes into the slip box's field.
    bindSlipBox();
    m_slipPayor.BindAccountCode();
}

} // namespace payment
