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

namespace payment {

// ---------------------------------------------------------------- wiring

void PaymentScreen::bindSlipBox()
{
    SlipBox::Boxes boxes{.screen = this,
                         .paymentCode = cboPaymentCode,
                         .idNum = txtIDNum,
                         .accountNum = txtAccountNum,
                         .payorName = txtPatientName,
                         .hospitalBill = txtTotalHospbill,
                         .slip = txtChargeSlip,
                         .slipButton = cmdChargeSlip,
                         .transCode = txtTransCode,
                         .itemCode = txtItemCode,
                         .particulars = txtParticulars,
                         .discountClass = cboClass,
                         .percent = txtPercent,
                         .gross = txtGrossAmount,
                         .discount = txtTotalDiscount,
                         .net = txtNetAmount,
                         .withholding = txtWTax,
                         .accountCode = txtAccountCode,
                         .cashAmount = m_tender.CashAmount(),
                         .draweeBank = m_tender.DraweeBank(),
                         .slipGrid = grdSlips};
    SlipBox::Screen screen;
    screen.serverStep = [this](const std::function<void()>& step) { return serverStep(step); };
    screen.setStatus = [this](const QString& text) { setStatus(text); };
    screen.focusAfterCheck = [this](QWidget* field) { focusAfterCheck(field); };
    screen.focusAfterLeaving = [this](QWidget* field) { focusAfterLeaving(field); };
    screen.focusParticularsAtEnd = [this] { focusParticularsAtEnd(); };
    screen.assessSearch = [this]() -> lookups::clsAssess& { return AssessSearch(); };
    screen.searchAdmission = [this](const QString& kind) { return m_payorLookup.SearchAdmissionForCompany(kind); };
    screen.computeLineTotals = [this](int row) { ComputeLineTotals(row); };
    screen.computeSlipDiscount = [this](const QString& code, int row) { return ComputeSlipDiscount(code, row); };
    screen.selectDiscountClass = [this](const QString& entry) { SelectDiscountClass(entry); };
    m_slipBox.Bind(boxes, std::move(screen));
    connect(cmdChargeSlip, &QPushButton::clicked, this, [this] { m_slipBox.ButtonClicked(); });
}

void PaymentScreen::bindSlipAndPayor()
{
    bindSlipBox();
    connect(txtAccountCode, &QLineEdit::textChanged, this, &PaymentScreen::accountCodeChanged);
}

void PaymentScreen::accountCodeChanged()
{
    if (m_isResetting || !cboPaymentCode->currentText().startsWith('L')) return;
    txtChargeSlip->setText(txtAccountCode->text());
    txtTransCode->setText(m_payor.CompanyLineCode());
}

bool PaymentScreen::checksSlipOrPayor(const QObject* watched) const
{
    return watched == txtIDNum || watched == txtAccountNum || watched == txtPatientName || watched == txtChargeSlip;
}

bool PaymentScreen::validateSlipOrPayor(QWidget* field, bool& accepted)
{
    if (field == txtIDNum) accepted = m_payorLookup.CheckIDBox();
    else if (field == txtAccountNum) accepted = m_payorLookup.CheckAccountBox();
    else if (field == txtPatientName) accepted = m_payorLookup.CheckPayorBox();
    else if (field == txtChargeSlip) accepted = m_slipBox.EnterChargeSlip();
    else return false;
    return true;
}

void PaymentScreen::slipOrPayorLeft(QWidget* field)
{
    if (field == txtChargeSlip) m_slipBox.Left();
    focusAfterLeaving(takeFocusAfterCheck());
}

void PaymentScreen::slipOrPayorFocusIn(QObject* watched)
{
    if (watched == txtChargeSlip) m_slipBox.FocusIn();
    if (watched == txtPatientName || watched == txtAccountNum) {
        auto* edit = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
}

bool PaymentScreen::slipOrPayorKey(QObject* watched, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_F1) return false;
    if (watched == txtChargeSlip) m_slipBox.F1();
    else if (watched == txtPatientName) m_payorLookup.PayorF1();
    else return false;
    return true;
}

} // namespace payment
