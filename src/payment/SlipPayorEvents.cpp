// The slip and payor boxes as the manual and temporary screens wire them:
// which boxes check what they hold when left, where the focus goes after,
// their F1 keys; the slips they load and the "MD" line's fee.  The cash
// screen wires its own.
#include "PaymentScreen.h"

#include "ScreenParts.h"

#include "lookups/clsAssess.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "session/WorkingValues.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace payment {

namespace {

// The doctor's fee picked from the patient's list: the fee of that doctor
// (`doctor`) under that revenue code, by mode '2'.
QString DoctorFeeQuery(const QString& idNum, const QString& doctor, const QString& revenue, const QString& account)
{
    return "Billing..spCash_SearchProfCharges '" + text::SqlSafe(idNum) + "','" + text::SqlSafe(doctor) + "','"
           + text::SqlSafe(revenue) + "','2', '" + text::SqlSafe(account) + "'";
}

} // namespace

// ---------------------------------------------------------------- wiring

void PaymentScreen::bindSlipAndPayor()
{
    connect(cmdChargeSlip, &QPushButton::clicked, this, &PaymentScreen::cmdChargeSlip_Click);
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
    else if (field == txtChargeSlip) accepted = EnterChargeSlip();
    else return false;
    return true;
}

void PaymentScreen::slipOrPayorLeft(QWidget* field)
{
    if (field == txtChargeSlip) slipLostFocus();
    focusAfterLeaving(takeFocusAfterCheck());
}

void PaymentScreen::slipOrPayorFocusIn(QObject* watched)
{
    if (watched == txtChargeSlip) slipFocusIn();
    if (watched == txtPatientName || watched == txtAccountNum) {
        auto* edit = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
}

bool PaymentScreen::slipOrPayorKey(QObject* watched, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_F1) return false;
    if (watched == txtChargeSlip) slipF1();
    else if (watched == txtPatientName) m_payorLookup.PayorF1();
    else return false;
    return true;
}

void PaymentScreen::linesDone()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtGrossAmount, txtTotalDiscount, txtTransCode, cboClass, txtPercent})
        w->setEnabled(false);
    m_tender.CashAmount()->setEnabled(true);
    focusAfterCheck(m_tender.CashAmount());
}

// ---------------------------------------------------------------- slips

QString PaymentScreen::LoadedSlipOf(int line) const
{
    if (m_isCashItemMode || line < 1 || line >= m_slips.Rows()) return QString();
    if (m_slips.TextMatrix(line, SlipCol::Mark) != "*") return QString();
    return m_slips.TextMatrix(line, SlipCol::Reference);
}

SlipLoad PaymentScreen::LoadChargeSlip(const QString& slipNumber)
{
    // Each load starts from nothing: a failed read leaves no earlier slip's
    // values (its discount class above all) behind.  A read that failed was
    // reported: the check of the number ends there, it is not offered as a
    // manual slip.
    m_slip.ClearLoaded();
    SlipLoad outcome = SlipLoad::Refused;
    serverStep([&] {
        SlipLoader loader(*session::Working().DBConnection, m_items, m_slip, session::Working().ClientName,
                          loaderRules());
        const bool loaded = loader.LoadChargeSlip(
            slipNumber, LoadedSlipOf(m_currentLine),
            [](const SlipMessage& m) { ui::MsgBox(m.text, ui::Buttons::OKOnly, m.icon); });
        outcome = ChargeSlipOutcome(loaded, loader);
    });
    return outcome;
}

bool PaymentScreen::LoadAssessment(const QString& slipNumber)
{
    m_slip.ClearLoaded();
    bool loaded = false;
    serverStep([&] {
        SlipLoader loader(*session::Working().DBConnection, m_items, m_slip, session::Working().ClientName,
                          loaderRules());
        loaded = loader.LoadAssessment(slipNumber, LoadedSlipOf(m_currentLine));
    });
    return loaded;
}

// ---------------------------------------------------------------- the "MD" line

FeeOutcome PaymentScreen::takeFee()
{
    lookups::clsAssess& fees = AssessSearch();
    fees.SetPatientName(txtIDNum->text().trimmed());
    fees.SetAccountNum(txtAccountNum->text().trimmed());
    if (!fees.ShowPFForm()) return FeeOutcome::NoneTaken;

    db::Recordset fee = CurrentUserConnection()->OpenRecordset(DoctorFeeQuery(
        txtIDNum->text().trimmed(), fees.ResultCode(), fees.RevenueCode(), txtAccountNum->text().trimmed()));
    if (fee.Eof()) return FeeOutcome::NoneTaken;
    // Nulls read as empty texts and a 0 amount.
    const QString description = fee.Fields("Description").Text();
    const QString itemCode = fee.Fields("ItemCode").Text();
    const QString deptCode = fee.Fields("DeptCode").Text();
    const QString amount = text::FormatNumber(fee.Fields("GrossAmount").IsNull() ? db::Currency()
                                                                                  : fee.Fields("GrossAmount").Money());
    fee.Close();

    writeCurrentLine(SlipCol::Description, description);
    writeCurrentLine(SlipCol::ItemID, itemCode);
    writeCurrentLine(SlipCol::Amount, amount);
    m_lineBoxes.WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    writeCurrentLine(SlipCol::SourceID, deptCode);
    txtGrossAmount->setText(amount);
    txtNetAmount->setText(amount);
    txtParticulars->setPlainText(description);
    txtAccountCode->setText("8");
    txtTransCode->setText("FP");
    txtItemCode->setText(itemCode);
    txtChargeSlip->setText(deptCode + itemCode);
    writeCurrentLine(SlipCol::Reference, txtChargeSlip->text());
    writeCurrentLine(SlipCol::Code, txtTransCode->text());
    // The fee counts at the amount offered, as the boxes show it: the line's
    // net and the total of charges follow at once, not only once the cashier
    // types the amount again.
    ComputeLineTotals(m_currentLine);

    FeeWithTax = ui::MsgBox("Tax already withheld??", ui::Buttons::YesNo, ui::Icon::Question, "Verification")
                 == ui::Answer::Yes;
    if (txtWTax) txtWTax->setEnabled(FeeWithTax);
    writeCurrentLine(SlipCol::FeeWithTax, FeeWithTax ? "Y" : "N");
    writeCurrentLine(SlipCol::FeeSecondFlag, "N");
    txtTransCode->setEnabled(false);
    txtItemCode->setEnabled(false);
    txtGrossAmount->setEnabled(true);
    txtParticulars->setEnabled(true);
    focusAfterCheck(txtParticulars);
    return FeeOutcome::Taken;
}

} // namespace payment
