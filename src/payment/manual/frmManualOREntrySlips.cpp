// The slip box of the manual OR screen: a slip number typed or picked,
// checked by the payment screens' own slip check and written as the current
// line; "." numbering a manual slip; and, under the bill, company and
// lump-sum codes, the hospital-bill line, a company's admission and the
// "MD" line of one doctor's fee.
#include "frmManualOREntry.h"

#include "payment/Grids.h"
#include "payment/ScreenParts.h"

#include "lookups/clsAssess.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace payment::manual {

namespace {

// The doctor's fee picked from the patient's list: the fee of that doctor
// (`doctor`) under that revenue code, by mode '2'.
QString DoctorFeeQuery(const QString& idNum, const QString& doctor, const QString& revenue, const QString& account)
{
    return "Billing..spCash_SearchProfCharges '" + text::SqlSafe(idNum) + "','" + text::SqlSafe(doctor) + "','"
           + text::SqlSafe(revenue) + "','2', '" + text::SqlSafe(account) + "'";
}

} // namespace

void frmManualOREntry::linesDone()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtGrossAmount, txtTotalDiscount, txtTransCode, txtItemCode,
                                                      cboClass, txtPercent})
        w->setEnabled(false);
    txtCashAmount->setEnabled(true);
    focusAfterCheck(txtCashAmount);
}

std::optional<bool> frmManualOREntry::ownSlipText(const QString& slip)
{
    if (slip != ".") return std::nullopt;
    // A manual slip without a number takes its row's; no slip is checked.
    const QModelIndex at = grdSlips->currentIndex();
    const int row = at.isValid() ? at.row() + m_slips.FixedRows() : m_currentLine;
    txtChargeSlip->setText("." + QString::number(row));
    txtTransCode->setEnabled(true);
    txtItemCode->setEnabled(true);
    return true;
}

FeeOutcome frmManualOREntry::takeFee()
{
    lookups::clsAssess& fees = assessSearch();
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
    writeCurrentLine(SlipCol::DiscAmount, "0.00");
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

    FeeWithTax = ui::MsgBox("Tax already withheld??", ui::Buttons::YesNo, ui::Icon::Question, "Verification")
                 == ui::Answer::Yes;
    txtWTax->setEnabled(FeeWithTax);
    writeCurrentLine(SlipCol::FeeWithTax, FeeWithTax ? "Y" : "N");
    writeCurrentLine(SlipCol::FeeSecondFlag, "N");
    txtTransCode->setEnabled(false);
    txtItemCode->setEnabled(false);
    txtGrossAmount->setEnabled(true);
    txtParticulars->setEnabled(true);
    focusAfterCheck(txtParticulars);
    return FeeOutcome::Taken;
}

// ---------------------------------------------------------------- events

bool frmManualOREntry::checksSlipOrPayor(const QObject* watched) const
{
    return watched == txtIDNum || watched == txtAccountNum || watched == txtPatientName || watched == txtChargeSlip;
}

bool frmManualOREntry::validateSlipOrPayor(QWidget* field, bool& accepted)
{
    if (field == txtIDNum) accepted = checkIDBox();
    else if (field == txtAccountNum) accepted = checkAccountBox();
    else if (field == txtPatientName) accepted = checkPayorBox();
    else if (field == txtChargeSlip) accepted = EnterChargeSlip();
    else return false;
    return true;
}

void frmManualOREntry::slipOrPayorLeft(QWidget* field)
{
    if (field == txtChargeSlip) slipLostFocus();
    if (QWidget* after = takeFocusAfterCheck()) QTimer::singleShot(0, after, [after] { after->setFocus(); });
}

void frmManualOREntry::slipOrPayorFocusIn(QObject* watched)
{
    if (watched == txtChargeSlip) slipFocusIn();
    if (watched == txtPatientName || watched == txtAccountNum) {
        auto* edit = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
}

bool frmManualOREntry::slipOrPayorKey(QObject* watched, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_F1) return false;
    if (watched == txtChargeSlip) slipF1();
    else if (watched == txtPatientName) payorF1();
    else return false;
    return true;
}

} // namespace payment::manual
