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
    dialog.exec();
    return dialog.Valid();
}

} // namespace

void frmDataEntry::writeFeeLine(int line, const session::ProfessionalFeeLine& fee)
{
    if (line >= m_slips.Rows()) m_slips.SetRows(line + 1);
    const QString amount = text::FormatNumber(fee.Amount);
    m_slips.SetTextMatrix(line, SlipCol::Description, fee.Description);
    m_slips.SetTextMatrix(line, SlipCol::ItemID, fee.ItemCode);
    SetMoney(m_slips, line, SlipCol::Amount, fee.Amount, Shown::Grouped);
    SetMoney(m_slips, line, SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    m_slips.SetTextMatrix(line, SlipCol::SourceID, fee.DeptCode);

    txtGrossAmount->setText(amount);
    txtNetAmount->setText(amount);
    txtParticulars->setPlainText(fee.Description);
    txtAccountCode->setText("8");
}

bool frmDataEntry::SelectDoctorFees(const QString& idNum, const QString& accountNum, const QString& payor,
                                    const QString& query)
{
    const bool valid = showFeeDialog(this, idNum, accountNum, payor, query);
    if (!valid) return false;
    for (const auto& fee : session::Working().SelectedFees) {
        const int line = m_currentLine;
        writeFeeLine(line, *fee);
        txtTransCode->setText("FP");
        txtItemCode->setText(fee->ItemCode);
        txtChargeSlip->setText(fee->DeptCode + fee->ItemCode);

        m_slips.SetTextMatrix(line, SlipCol::Reference, txtChargeSlip->text());
        m_slips.SetTextMatrix(line, SlipCol::Code, txtTransCode->text());
        FeeWithTax = fee->TaxWithheld == "Y";
        txtWTax->setEnabled(FeeWithTax);
        if (FeeWithTax) txtWTax->setText(fee->TaxRate);
        m_slips.SetTextMatrix(line, SlipCol::FeeWithTax, FeeWithTax ? "Y" : "N");
        m_slips.SetTextMatrix(line, SlipCol::FeeSecondFlag, "N");
        txtTransCode->setEnabled(false);
        txtItemCode->setEnabled(false);
        txtGrossAmount->setEnabled(true);
        txtParticulars->setEnabled(true);
        ComputeLineTotals(line);
        cmdNext_Click();
    }
    return true;
}

bool frmDataEntry::SelectDoctorFeesByCode(const QString& slipText, const QString& idNum, const QString& payor,
                                          const QString& query)
{
    const bool valid = showFeeDialog(this, slipText, idNum, payor, query);
    if (valid) {
        for (const auto& fee : session::Working().SelectedFees) {
            const int line = m_currentLine;
            writeFeeLine(line, *fee);
            txtItemCode->setText(fee->ItemCode);
            RevenueAccountCode = "P";

            m_slips.SetTextMatrix(line, SlipCol::Reference, slipText);
            m_slips.SetTextMatrix(line, SlipCol::Code, "FP");
            FeeWithTax = true;
            txtWTax->setEnabled(true);
            m_slips.SetTextMatrix(line, SlipCol::FeeWithTax, "Y");
            m_slips.SetTextMatrix(line, SlipCol::FeeSecondFlag, "Y");
            SetMoney(m_slips, line, SlipCol::WithholdingTax, fee->WithheldTax, Shown::Grouped);
            txtItemCode->setEnabled(false);
            txtGrossAmount->setEnabled(true);
            txtParticulars->setEnabled(true);
            m_lines.validateParticulars();
            ComputeLineTotals(line);
            EditNextLine();
        }
    }
    txtChargeSlip->clear();
    txtTransCode->clear();
    txtTransCode->setEnabled(false);
    return valid;
}

// The patient's fees in the fee dialog, each accepted one a line of its own.
FeeOutcome frmDataEntry::takeFees()
{
    const QString query = ProfessionalFeeQuery(txtIDNum->text().trimmed(), txtAccountNum->text().trimmed());
    int fees = 0;
    try {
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
    return SelectDoctorFees(txtIDNum->text(), txtAccountNum->text(), txtPatientName->text(), query)
               ? FeeOutcome::Taken
               : FeeOutcome::NoneTaken;
}

std::optional<QString> frmDataEntry::InsertPharmaDiscount(const QString& idNum, const QString& discountType)
{
    const session::WorkingValues& w = session::Working();
    db::ConnectionPtr connection = w.CurrentUser && w.CurrentUser->SQLConnection() ? w.CurrentUser->SQLConnection()
                                                                                    : w.DBConnection;
    return payment::cash::InsertPharmaDiscount(*connection, idNum, discountType);
}

} // namespace payment::cash
