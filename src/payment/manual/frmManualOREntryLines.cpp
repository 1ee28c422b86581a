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
    const QString typed = LineBoxes().txtTransCode->text().trimmed();
    if (typed == "HB") {
        Lines().enterHospitalBillCode();
        // The cashier types the bill's amount next.
        QTimer::singleShot(0, AmountBoxes().txtGrossAmount, [this] { AmountBoxes().txtGrossAmount->setFocus(); });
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
    const QString admission = LineBoxes().txtChargeSlip->text().trimmed();
    const QString account = PayorBoxes().txtAccountNum->text().trimmed();
    lookups::clsAssess fees;
    fees.SetPatientName(admission);
    fees.SetAccountNum(account);
    if (!fees.ShowPFForm()) {
        LineBoxes().txtTransCode->setEnabled(true);
        LineBoxes().txtTransCode->clear();
        return false;
    }
    const db::Recordset fee = CurrentUserConnection()->OpenRecordset(
        "Billing..spCash_SearchProfCharges '" + text::SqlSafe(admission) + "','" + text::SqlSafe(fees.ResultCode())
        + "','" + text::SqlSafe(fees.RevenueCode()) + "','2', '" + text::SqlSafe(account) + "'");
    if (fee.Eof()) {
        LineBoxes().txtTransCode->setEnabled(true);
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
    LineBinding().WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    writeCurrentLine(SlipCol::SourceID, fee.Fields("DeptCode").Text());
    LineBoxes().txtAccountCode->setText("8");
    LineBoxes().txtTransCode->setText("FP");
    LineAccountCode = "P";
    AmountBoxes().txtGrossAmount->setText(amount);
    AmountBoxes().txtNetAmount->setText(amount);
    LineBoxes().txtParticulars->setPlainText(description);
    LineBoxes().txtItemCode->setText(itemCode);
    writeCurrentLine(SlipCol::Reference, LineBoxes().txtChargeSlip->text());
    writeCurrentLine(SlipCol::Code, LineBoxes().txtTransCode->text());

    AmountBoxes().txtWTax->setEnabled(true);
    writeCurrentLine(SlipCol::FeeWithTax, "Y");
    writeCurrentLine(SlipCol::FeeSecondFlag, "Y");
    LineBoxes().txtItemCode->setEnabled(false);
    AmountBoxes().txtGrossAmount->setEnabled(true);
    LineBoxes().txtParticulars->setEnabled(true);
    Lines().validateParticulars();
    return true;
}

} // namespace payment::manual
