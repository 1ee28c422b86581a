// The slip and payor boxes as the manual and temporary screens wire them:
// which boxes check what they hold when left, where the focus goes after,
// their F1 keys.  The slip box is a SlipBox given its boxes here; the cash
// screen wires its own.
#include "PaymentScreen.h"

#include "lookups/clsAssess.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace payment {

// ---------------------------------------------------------------- wiring

void PaymentScreen::bindSlipBox()
{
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
    SlipBox::Screen screen;
    screen.serverStep = [this](const std::function<void()>& step) { return serverStep(step); };
    screen.setStatus = [this](const QString& text) { setStatus(text); };
    screen.focusAfterCheck = [this](QWidget* field) { Checks().FocusAfterCheck(field); };
    screen.focusAfterLeaving = &FieldChecks::FocusAfterLeaving;
    screen.focusParticularsAtEnd = [this] { focusParticularsAtEnd(); };
    screen.assessSearch = [this]() -> lookups::clsAssess& { return AssessSearch(); };
    screen.searchAdmission = [this](const QString& kind) { return PayorLookups().SearchAdmissionForCompany(kind); };
    screen.computeLineTotals = [this](int row) { m_money.ComputeLineTotals(row); };
    screen.computeSlipDiscount = [this](const QString& code, int row) {
        return m_money.Discounts().SlipDiscount(code, row);
    };
    screen.selectDiscountClass = [this](const QString& entry) { m_money.SelectDiscountClass(entry); };
    SlipEntry().Bind(boxes, std::move(screen));
    connect(LineBoxes().cmdChargeSlip, &QPushButton::clicked, this, [this] { SlipEntry().ButtonClicked(); });
}

void PaymentScreen::bindSlipAndPayor()
{
    bindSlipBox();
    connect(LineBoxes().txtAccountCode, &QLineEdit::textChanged, this, &PaymentScreen::accountCodeChanged);
}

void PaymentScreen::accountCodeChanged()
{
    if (IsResetting() || !PayorBoxes().cboPaymentCode->currentText().startsWith('L')) return;
    LineBoxes().txtChargeSlip->setText(LineBoxes().txtAccountCode->text());
    LineBoxes().txtTransCode->setText(Payor().CompanyLineCode());
}

bool PaymentScreen::checksEntryBox(const QObject* watched) const
{
    const std::initializer_list<const QObject*> fields{Number().Box(),
                                                       PayorBoxes().cboPaymentCode,
                                                       AmountBoxes().txtPercent,
                                                       AmountBoxes().txtTotalDiscount,
                                                       AmountBoxes().txtGrossAmount,
                                                       GridBoxes().txtTotalAmount,
                                                       LineBoxes().txtTransCode,
                                                       LineBoxes().txtItemCode,
                                                       LineBoxes().txtParticulars,
                                                       PayorBoxes().txtIDNum,
                                                       PayorBoxes().txtAccountNum,
                                                       PayorBoxes().txtPatientName,
                                                       LineBoxes().txtChargeSlip};
    return std::find(fields.begin(), fields.end(), watched) != fields.end() || Tenders().IsAmountBox(watched);
}

bool PaymentScreen::validateSlipOrPayor(QWidget* field, bool& accepted)
{
    if (field == PayorBoxes().txtIDNum)
        accepted = PayorLookups().CheckIDBox();
    else if (field == PayorBoxes().txtAccountNum)
        accepted = PayorLookups().CheckAccountBox();
    else if (field == PayorBoxes().txtPatientName)
        accepted = PayorLookups().CheckPayorBox();
    else if (field == LineBoxes().txtChargeSlip)
        accepted = SlipEntry().EnterChargeSlip();
    else return false;
    return true;
}

void PaymentScreen::slipOrPayorLeft(QWidget* field)
{
    if (field == LineBoxes().txtChargeSlip) SlipEntry().Left();
    FieldChecks::FocusAfterLeaving(Checks().TakeFocusAfterCheck());
}

void PaymentScreen::slipOrPayorFocusIn(QObject* watched)
{
    if (watched == LineBoxes().txtChargeSlip) SlipEntry().FocusIn();
    if (watched == PayorBoxes().txtPatientName || watched == PayorBoxes().txtAccountNum) {
        auto* edit = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
}

bool PaymentScreen::slipOrPayorKey(QObject* watched, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_F1) return false;
    if (watched == LineBoxes().txtChargeSlip)
        SlipEntry().F1();
    else if (watched == PayorBoxes().txtPatientName)
        PayorLookups().PayorF1();
    else return false;
    return true;
}

} // namespace payment
