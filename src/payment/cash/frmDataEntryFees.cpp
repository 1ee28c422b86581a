// The cash-transaction screen's doctors' fees and the other entries of its
// slip box: the hospital bill, a company payment's admission and the fee
// dialog turned into lines; and the pharmacy discount posting.

#include "frmDataEntry.h"

#include "PharmaDiscount.h"
#include "ProfessionalFees.h"
#include "frmPF.h"

#include "session/WorkingValues.h"
#include "lookups/clsMain.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "services/Module1.h"
#include "suite/clsCurrentUser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace payment::cash {

namespace {

// The fee dialog shown modally; true when the cashier accepted it.
bool showFeeDialog(QWidget* owner, const QString& idNum, const QString& accountNum, const QString& payor,
                   const QString& query)
{
    frmPF dialog(owner);
    dialog.SetIDNum(idNum);
    dialog.SetAccountNum(accountNum);
    dialog.SetPatientName(payor);
    dialog.SetQuery(query);
    // Blocks until the dialog closes. Only the verdict is taken from it: the fees themselves are
    // read afterwards by the callers from session::Working().SelectedFees.
    dialog.exec();
    return dialog.Valid();
}

} // namespace

// Fills what both kinds of fee line have in common; the callers add reference, code and tax
// themselves. The line must be the current one, because the boxes set here are bound to the
// current line in bindLineEntry.
void frmDataEntry::writeFeeLine(int line, const session::ProfessionalFeeLine& fee)
{
    if (line >= Slips().Rows()) Slips().SetRows(line + 1);
    const QString amount = text::FormatNumber(fee.Amount);
    Slips().SetTextMatrix(line, SlipCol::Description, fee.Description);
    Slips().SetTextMatrix(line, SlipCol::ItemID, fee.ItemCode);
    SetMoney(Slips(), line, SlipCol::Amount, fee.Amount, Shown::Grouped);
    SetMoney(Slips(), line, SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    Slips().SetTextMatrix(line, SlipCol::SourceID, fee.DeptCode);

    AmountBoxes().txtGrossAmount->setText(amount);
    AmountBoxes().txtNetAmount->setText(amount);
    LineBoxes().txtParticulars->setPlainText(fee.Description);
    LineBoxes().txtAccountCode->setText("8");
}

// Returns false only when the dialog was not accepted. An accepted dialog with no fee selected
// still gives true, with no line written.
bool frmDataEntry::SelectDoctorFees(const QString& idNum, const QString& accountNum, const QString& payor,
                                    const QString& query)
{
    const bool valid = showFeeDialog(this, idNum, accountNum, payor, query);
    if (!valid) return false;
    for (const auto& fee : session::Working().SelectedFees) {
        // Read anew for each fee, because the Next step that ends the round can move the current
        // line.
        const int line = CurrentLine();
        writeFeeLine(line, *fee);
        // These boxes are set after writeFeeLine on purpose: its account code passes through
        // lineBoxChanged, which for a payment code starting with L overwrites both the charge slip
        // and the code.
        LineBoxes().txtTransCode->setText("FP");
        LineBoxes().txtItemCode->setText(fee->ItemCode);
        // The reference is the department code joined to the item code without a separator: "A"
        // and "12" give "A12".
        LineBoxes().txtChargeSlip->setText(fee->DeptCode + fee->ItemCode);

        Slips().SetTextMatrix(line, SlipCol::Reference, LineBoxes().txtChargeSlip->text());
        Slips().SetTextMatrix(line, SlipCol::Code, LineBoxes().txtTransCode->text());
        // Only an exact "Y" makes the fee taxable; any other value locks the tax box and stores
        // "N". For a taxed fee the box receives the fee's rate, not an amount.
        FeeWithTax = fee->TaxWithheld == "Y";
        AmountBoxes().txtWTax->setEnabled(FeeWithTax);
        if (FeeWithTax) AmountBoxes().txtWTax->setText(fee->TaxRate);
        Slips().SetTextMatrix(line, SlipCol::FeeWithTax, FeeWithTax ? "Y" : "N");
        Slips().SetTextMatrix(line, SlipCol::FeeSecondFlag, "N");
        LineBoxes().txtTransCode->setEnabled(false);
        LineBoxes().txtItemCode->setEnabled(false);
        AmountBoxes().txtGrossAmount->setEnabled(true);
        LineBoxes().txtParticulars->setEnabled(true);
        // The totals need the line's amounts and tax in place, and must be done before Next leaves
        // the line.
        Money().ComputeLineTotals(line);
        cmdNext_Click();
    }
    return true;
}

// The company payment's variant. The slip text takes the place of the dialog's ID number and the
// ID number that of the account number, the same order in which validateCompanyTransCode builds
// the query.
bool frmDataEntry::SelectDoctorFeesByCode(const QString& slipText, const QString& idNum, const QString& payor,
                                          const QString& query)
{
    const bool valid = showFeeDialog(this, slipText, idNum, payor, query);
    if (valid) {
        for (const auto& fee : session::Working().SelectedFees) {
            const int line = CurrentLine();
            writeFeeLine(line, *fee);
            LineBoxes().txtItemCode->setText(fee->ItemCode);
            RevenueAccountCode = "P";

            Slips().SetTextMatrix(line, SlipCol::Reference, slipText);
            Slips().SetTextMatrix(line, SlipCol::Code, "FP");
            // Every fee counts as taxed here, whatever its TaxWithheld says, and the withheld
            // amount goes straight into the grid instead of a rate into the box.
            FeeWithTax = true;
            AmountBoxes().txtWTax->setEnabled(true);
            Slips().SetTextMatrix(line, SlipCol::FeeWithTax, "Y");
            Slips().SetTextMatrix(line, SlipCol::FeeSecondFlag, "Y");
            SetMoney(Slips(), line, SlipCol::WithholdingTax, fee->WithheldTax, Shown::Grouped);
            LineBoxes().txtItemCode->setEnabled(false);
            AmountBoxes().txtGrossAmount->setEnabled(true);
            LineBoxes().txtParticulars->setEnabled(true);
            // The particulars were set by code and not typed, so their check is called by hand
            // before the totals.
            Lines().validateParticulars();
            Money().ComputeLineTotals(line);
            EditNextLine();
        }
    }
    // Done after a cancelled dialog too. The code box is left locked in both cases, and
    // validateCompanyTransCode unlocks it again when no fees were taken.
    LineBoxes().txtChargeSlip->clear();
    LineBoxes().txtTransCode->clear();
    LineBoxes().txtTransCode->setEnabled(false);
    return valid;
}

// The patient's fees in the fee dialog, each accepted one a line of its own.
FeeOutcome frmDataEntry::takeFees()
{
    const QString query =
        ProfessionalFeeQuery(PayorBoxes().txtIDNum->text().trimmed(), PayorBoxes().txtAccountNum->text().trimmed());
    int fees = 0;
    try {
        // Counted first so that the dialog is not opened for a patient without fees. A failed read
        // is reported as Failed, which the caller can tell from an empty result or a cancelled
        // dialog, both NoneTaken.
        fees = int(session::Working().DBConnection->OpenRecordset(query).RecordCount());
    } catch (const db::DbException& e) {
        ui::MsgBox("The professional fees could not be read:\n" + e.Description(), ui::Buttons::OKOnly,
                   ui::Icon::Critical, windowTitle());
        return FeeOutcome::Failed;
    }
    if (fees == 0) {
        ui::MsgBox("No professional fees found.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return FeeOutcome::NoneTaken;
    }
    return SelectDoctorFees(PayorBoxes().txtIDNum->text(), PayorBoxes().txtAccountNum->text(),
                            PayorBoxes().txtPatientName->text(), query)
               ? FeeOutcome::Taken
               : FeeOutcome::NoneTaken;
}

std::optional<QString> frmDataEntry::InsertPharmaDiscount(const QString& idNum, const QString& discountType)
{
    const session::WorkingValues& w = session::Working();
    // The user is tested before the user's connection is asked for; without either, the session's
    // own connection serves.
    db::ConnectionPtr connection = w.CurrentUser && w.CurrentUser->SQLConnection() ? w.CurrentUser->SQLConnection()
                                                                                    : w.DBConnection;
    // The namespace must be spelled out: inside the class the plain name finds this method and
    // hides the free function.
    return payment::cash::InsertPharmaDiscount(*connection, idNum, discountType);
}

} // namespace payment::cash
