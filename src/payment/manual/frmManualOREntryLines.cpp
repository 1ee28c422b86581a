// The typed line of a manual receipt: its transaction code, item code and
// particulars, and the buttons that move between lines and remove them.  The
// handlers are the payment screen's line entry; what is this screen's own is
// the company payment's transaction code and the rules given as data in the
// constructor.
#include "frmManualOREntry.h"

#include "payment/entry/PaymentGrids.h"
#include "payment/ScreenParts.h"

#include "lookups/clsAssess.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "services/Module1.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace payment::manual {

void frmManualOREntry::bindLineCodes()
{
    // Nothing describes the line's revenue until a code is typed.
    LineAccountCode.clear();
    attachLineEntry();
}

bool frmManualOREntry::validateCompanyTransCode()
{
    const QString typed = txtTransCode->text().trimmed();
    if (typed == "HB") {
        m_lines.enterHospitalBillCode();
        // The cashier types the bill's amount next.
        QTimer::singleShot(0, txtGrossAmount, [this] { txtGrossAmount->setFocus(); });
        return true;
    }
    if (typed == "MD") return enterCompanyFee();
    ui::MsgBox("Please type HB for Hospital Bill or MD for Professional Fee.", ui::Buttons::OKOnly,
               ui::Icon::Critical);
    return false;
}

// A doctor's fee of the patient whose admission number is in the slip box,
// picked from the patient's fees; the tax of a company's fee is withheld.
bool frmManualOREntry::enterCompanyFee()
{
    const QString admission = txtChargeSlip->text().trimmed();
    const QString account = txtAccountNum->text().trimmed();
    lookups::clsAssess fees;
    fees.SetPatientName(admission);
    fees.SetAccountNum(account);
    if (!fees.ShowPFForm()) {
        txtTransCode->setEnabled(true);
        txtTransCode->clear();
        return false;
    }
    const db::Recordset fee = CurrentUserConnection()->OpenRecordset(
        "Billing..spCash_SearchProfCharges '" + text::SqlSafe(admission) + "','" + text::SqlSafe(fees.ResultCode())
        + "','" + text::SqlSafe(fees.RevenueCode()) + "','2', '" + text::SqlSafe(account) + "'");
    if (fee.Eof()) {
        txtTransCode->setEnabled(true);
        return false;
    }
    // A column the fee row leaves empty (null) reads as empty text; an
    // amount without a value as zero.
    const QString description = fee.Fields("Description").Text();
    const QString itemCode = fee.Fields("ItemCode").Text();
    const QString amount = text::FormatNumber(services::ToDouble(fee.Fields("GrossAmount").Text()));
    writeCurrentLine(SlipCol::Description, description);
    writeCurrentLine(SlipCol::ItemID, itemCode);
    writeCurrentLine(SlipCol::Amount, amount);
    m_lineBoxes.WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    writeCurrentLine(SlipCol::SourceID, fee.Fields("DeptCode").Text());
    txtAccountCode->setText("8");
    txtTransCode->setText("FP");
    LineAccountCode = "P";
    txtGrossAmount->setText(amount);
    txtNetAmount->setText(amount);
    txtParticulars->setPlainText(description);
    txtItemCode->setText(itemCode);
    writeCurrentLine(SlipCol::Reference, txtChargeSlip->text());
    writeCurrentLine(SlipCol::Code, txtTransCode->text());

    txtWTax->setEnabled(true);
    writeCurrentLine(SlipCol::FeeWithTax, "Y");
    writeCurrentLine(SlipCol::FeeSecondFlag, "Y");
    txtItemCode->setEnabled(false);
    txtGrossAmount->setEnabled(true);
    txtParticulars->setEnabled(true);
    m_lines.validateParticulars();
    return true;
}

} // namespace payment::manual
