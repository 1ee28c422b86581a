// The slip box of the payment screens: what its text means by the payment
// code, the check of a slip number against the server, the slip line written
// from a loaded slip, a manual slip, and the hospital-bill, company and
// doctors' entries.  The loaders, the discount and the fee are each screen's.
#include "PaymentScreen.h"

#include "PayorInfo.h"
#include "ScreenParts.h"
#include "SlipCheck.h"
#include "SlipItems.h"

#include "lookups/clsAssess.h"
#include "lookups/clsMain.h"
#include "platform/db/Error.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/CompanyPayment.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "session/WorkingValues.h"
#include "platform/ui/Hourglass.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace payment {

// ---------------------------------------------------------------- the box

std::optional<QString> PaymentScreen::slipBoxHint(const QString& code) const
{
    if (code == "IN" || code == "OP") return QString("HB = HOSPITAL BILL | MD = DOCTORS PAYMENT");
    if (code == "CA") return QString("Press F1 to Load Cash Assessments.");
    if (code == "CO") return QString("Type Admission # or Last Name then Press ENTER key.");
    return QString();
}

// A code without a hint yields an empty text, not nullopt, so setStatus still runs and is given
// that empty text. Only nullopt would leave the status as it is.
void PaymentScreen::slipFocusIn()
{
    if (const std::optional<QString> hint = slipBoxHint(session::Working().PaymentTypeCode)) setStatus(*hint);
}

void PaymentScreen::slipF1()
{
    lookups::clsAssess& search = AssessSearch();
    // The search starts from the first three characters of the payor name, trimmed after the cut:
    // "AB CDE" gives "AB".
    search.SetPatientName(txtPatientName->text().left(3).trimmed());
    serverStep([&] {
        if (!search.ShowForm()) return;
        txtChargeSlip->setText(search.ResultCode());
        txtChargeSlip->setVisible(true);
        if (EnterChargeSlip()) focusParticularsAtEnd();
    });
}

// The result must not be null, since slipLostFocus asks it straight away whether it is enabled.
QWidget* PaymentScreen::fieldAfterEmptySlipBox() const
{
    return m_tender.CashAmount();
}

void PaymentScreen::slipLostFocus()
{
    QWidget* next = nullptr;
    if (!txtChargeSlip->text().isEmpty()) {
        // With a slip number in the box and the transaction code closed, the method ends before
        // any focus is set.
        if (!txtTransCode->isEnabled()) return;
        if (!txtGrossAmount->text().isEmpty()) {
            txtParticulars->setEnabled(true);
            next = txtParticulars;
        } else {
            next = txtTransCode;
        }
    } else if (QWidget* candidate = fieldAfterEmptySlipBox(); candidate->isEnabled()) {
        next = candidate;
    }
    // next is still null here when the box is empty and the candidate field is disabled, so
    // focusAfterLeaving has to accept null.
    focusAfterLeaving(next);
}

void PaymentScreen::cmdChargeSlip_Click()
{
    if (txtChargeSlip->isEnabled()) txtChargeSlip->setFocus();
    ui::FocusNextField(QApplication::focusWidget() ? QApplication::focusWidget() : cmdChargeSlip);
}

// ---------------------------------------------------------------- slip numbers

bool PaymentScreen::EnterChargeSlip()
{
    // Answers true when the screen may move on from the box. The order matters: an empty box is
    // settled first, then the payment codes of other slips, then text the screen claims for itself
    // through ownSlipText, and what remains is checked as a cash slip number.
    const QString slip = txtChargeSlip->text();
    if (slip.isEmpty()) {
        // An emptied box on a loaded line: the line's amount stays its
        // slip's, so the line is taken off with Remove Line, never by
        // leaving its amount without a slip.
        if (const QString held = LoadedSlipOf(m_currentLine); !held.isEmpty()) {
            ui::MsgBox("Line " + QString::number(m_currentLine) + " pays slip " + held
                           + ". To take it off this payment use Remove Line; to pay another slip type its number.",
                       ui::Buttons::OKOnly, ui::Icon::Information);
            LineBoxBinding::Mute mute(m_lineBoxes);
            txtChargeSlip->setText(held);
            return false;
        }
        // Row 0 is the heading, so two rows mean a single line. With more lines than that an empty
        // box ends the entry through linesDone.
        if (m_slips.Rows() == 2) {
            // The only line: the cashier may leave it once it holds a slip.
            if (!m_slips.TextMatrix(1, SlipCol::Reference).trimmed().isEmpty()) return true;
            ui::MsgBox("Please enter the charge slip to be paid.", ui::Buttons::OKOnly, ui::Icon::Information);
            return false;
        }
        linesDone();
        return true;
    }
    if (IsOtherSlipCode(cboPaymentCode->currentText())) return enterOtherSlip();
    if (const std::optional<bool> own = ownSlipText(slip)) return *own;
    return enterCashSlip(slip);
}

bool PaymentScreen::enterCashSlip(const QString& slip)
{
    // The current line is skipped, so typing its own number again is no duplicate.
    for (int line = 1; line < m_slips.Rows(); ++line) {
        if (line == m_currentLine || m_slips.TextMatrix(line, SlipCol::Reference) != slip) continue;
        ui::MsgBox("Charge Slip is already entered at line number " + QString::number(line) + ".",
                   ui::Buttons::OKOnly, ui::Icon::Information);
        return false;
    }
    // Loaded from the payor box already, onto this line.
    if (m_payor.LoadedFromPayorBox(slip, LoadedSlipOf(m_currentLine))) return true;
    // The empty source marks the slip box: a number that is not on file leads to the manual slip
    // question instead of being taken as a name.
    if (!CheckSlipStatus(slip, QString())) return false;
    txtTransCode->setEnabled(true);
    return true;
}

bool PaymentScreen::CheckSlipStatus(const QString& slip, const QString& source)
{
    SlipCheckSteps steps;
    steps.assessStatus = [](const QString& s) { return ReadAssessStatus(*session::Working().DBConnection, s); };
    steps.show = [](const SlipMessage& m) { ui::MsgBox(m.text, ui::Buttons::OKOnly, m.icon); };
    steps.loadAssessment = [this](const QString& s) { return LoadAssessment(s); };
    steps.loadChargeSlip = [this](const QString& s) { return LoadChargeSlip(s); };
    steps.postSlipToGrid = [this] { return PostSlipToGrid(); };
    steps.confirmManualSlip = [this] { return ConfirmManualSlip(); };
    steps.setItemCodeEnabled = [this](bool on) { txtItemCode->setEnabled(on); };
    steps.forgetPayorBoxSlip = [this] { m_payor.ForgetPayorBoxSlip(); };
    ui::Hourglass busy;
    // A slip loaded and then not posted (the payee question cancelled) must
    // not leave its items, nor take away the items of the slip the line
    // still pays: the item grid goes back to what it held.
    const auto itemsBefore = ItemRows(m_items);
    // The namespace prefix is needed: without it the name would find this method, which takes no
    // steps.
    const bool accepted = payment::CheckSlipStatus(slip, source, steps);
    if (!accepted) RestoreItemRows(m_items, itemsBefore);
    return accepted;
}

// Copies the loaded slip in m_slip to the current grid line and the boxes. False comes back only
// for a cancelled payee question, and that is asked before anything is written, so a cancel leaves
// line and boxes as they were.
bool PaymentScreen::PostSlipToGrid()
{
    // The question needs a usable pointer while the check runs under the hourglass. Override
    // cursors stack in Qt, so this one must be popped before the Cancel return below, or it would
    // stay on top.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const QString payor = txtPatientName->text();
    ui::Answer answer = ui::Answer::No;
    if (payor == ".") {
        answer = ui::Answer::Yes;
    } else if (payor != m_slip.SlipPayeeName) {
        answer = ui::MsgBox("Change Payee Name from [" + payor + "] to [" + m_slip.SlipPayeeName + "]?",
                            ui::Buttons::YesNoCancel, ui::Icon::Question);
    }
    QApplication::restoreOverrideCursor();
    if (answer == ui::Answer::Cancel) return false;
    if (answer == ui::Answer::Yes) txtPatientName->setText(m_slip.SlipPayeeName);
    // The ID box names the payor the payor box shows, and the save stores
    // both: a payee kept (No) keeps the ID it came with; only a box that
    // names no one yet takes the slip's.
    const bool payeeKept = answer == ui::Answer::No && payor != m_slip.SlipPayeeName;
    // Equal names also leave the answer at No, but payeeKept is then false and the ID follows the
    // slip. With differing names and No, an ID of 123 stays, while a blank box takes the slip's.
    const bool idFollowsSlip = !payeeKept || txtIDNum->text().trimmed().isEmpty();

    const int line = m_currentLine;
    if (line >= m_slips.Rows()) m_slips.SetRows(line + 1);
    auto set = [&](int col, const QString& value) { m_slips.SetTextMatrix(line, col, value); };
    set(SlipCol::Mark, "*");
    set(SlipCol::Reference, m_slip.SlipRef);
    set(SlipCol::Code, QString());
    set(SlipCol::Description,
        m_slip.SlipDescription + " " + (m_slip.SlipCreditTrans == "Y" ? m_slip.SlipOriginalSlip : m_slip.SlipRef));
    SetMoney(m_slips, line, SlipCol::Amount, m_slip.SlipAmount, Shown::Grouped);
    // The discount starts at zero and is computed further down, once the line's discount
    // percentage and code are written.
    SetMoney(m_slips, line, SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    set(SlipCol::AccountCode, m_slip.SlipAccountCode);
    set(SlipCol::FromCharge, m_slip.SlipFromCharge);
    set(SlipCol::IDNum, m_slip.SlipIDNum);
    set(SlipCol::SourceID, m_slip.SlipDepartmentID);
    set(SlipCol::CreditTrans, m_slip.SlipCreditTrans);
    set(SlipCol::OriginalSlip, m_slip.SlipOriginalSlip);
    set(SlipCol::PackageCode, m_slip.SlipPackageCode);
    postSlipExtras(line);

    // Read back from the line so that both show the same text. It ends with the original slip
    // number when SlipCreditTrans is "Y" and with the slip's own number otherwise.
    txtParticulars->setPlainText(m_slips.TextMatrix(line, SlipCol::Description));
    txtGrossAmount->setText(text::FormatNumber(m_slip.SlipAmount));
    txtNetAmount->setText(text::FormatNumber(m_slip.SlipAmount));
    if (idFollowsSlip) txtIDNum->setText(m_slip.SlipIDNum);
    txtAccountCode->setText(m_slip.SlipAccountCode);
    // A loaded slip fixes code and amount. enterCashSlip opens the code box again after an
    // accepted check, but does not reopen the amount box.
    txtTransCode->setEnabled(false);
    txtGrossAmount->setEnabled(false);
    txtTotalDiscount->setText(services::sql::Number(m_slip.SlipPharmaDiscount));
    txtPercent->setText(services::sql::Number(m_slip.SlipDiscountType));

    SelectDiscountClass(m_slip.SlipDiscountName);
    set(SlipCol::MSS, m_slip.SlipDiscountName);
    SetNumber(m_slips, line, SlipCol::DiscPercent, m_slip.SlipDiscountType, Shown::Plain);
    set(SlipCol::DiscCode, m_slip.SlipDiscountName.left(2));

    // The code was cut from the first two letters of the discount name just above, so it has to be
    // on the line before this call reads it back.
    SetMoney(m_slips, line, SlipCol::DiscAmount, ComputeSlipDiscount(m_slips.TextMatrix(line, SlipCol::DiscCode), line),
             Shown::Grouped);
    txtTotalDiscount->setText(text::FormatNumber(ComputeSlipDiscount(m_slips.TextMatrix(line, SlipCol::DiscCode), line)));
    ComputeLineTotals(line);
    return true;
}

bool PaymentScreen::ConfirmManualSlip()
{
    if (ui::MsgBox("Charge Slip not found on computer records. Is this a manual charge slip?", ui::Buttons::YesNo,
                   ui::Icon::Question)
        != ui::Answer::Yes)
        return false;
    const int line = m_currentLine;
    if (line >= m_slips.Rows()) m_slips.SetRows(line + 1);
    // This must come before the new number is written: UnloadLine finds the old slip through the
    // line and then blanks every column, which would wipe the number too.
    const bool wasLoaded = UnloadLine(line);
    m_slips.SetTextMatrix(line, SlipCol::Reference, txtChargeSlip->text());
    // UnloadLine blanks the row only if it held a loaded slip, so the columns that tie a line to a
    // slip on file are cleared here for the other case as well.
    for (int col : {int(SlipCol::Mark), int(SlipCol::CreditTrans), int(SlipCol::FromCharge), int(SlipCol::IDNum)})
        m_slips.SetTextMatrix(line, col, QString());
    txtTransCode->setEnabled(true);
    txtGrossAmount->setEnabled(true);
    // Without a slip to unload the amounts on the line were not touched, so there is nothing to
    // total again.
    if (wasLoaded) ComputeLineTotals(line);
    return true;
}

// Takes the loaded slip off a line but keeps the row itself, and tells whether there was one. The
// boxes are cleared only for the current line, the one they show. txtChargeSlip is left alone
// because ConfirmManualSlip still reads the typed number from it.
bool PaymentScreen::UnloadLine(int line)
{
    const QString held = LoadedSlipOf(line);
    if (held.isEmpty()) return false;
    RemoveSlipItems(held);
    for (int col = 0; col < m_slips.Cols(); ++col) m_slips.SetTextMatrix(line, col, QString());
    if (line != m_currentLine) return true;
    LineBoxBinding::Mute mute(m_lineBoxes);
    txtParticulars->clear();
    for (QLineEdit* box : {txtGrossAmount, txtTotalDiscount, txtNetAmount, txtPercent, txtAccountCode}) box->clear();
    if (txtWTax) txtWTax->clear();
    cboClass->setCurrentIndex(0);
    return true;
}

// ---------------------------------------------------------------- bills, companies and doctors

bool PaymentScreen::enterOtherSlip()
{
    OtherSlipSteps steps;
    steps.slipText = [this] { return txtChargeSlip->text(); };
    steps.askInpatient = [] {
        return ui::MsgBox("Search Inpatient?", ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::Yes;
    };
    steps.searchAdmission = [this](const QString& kind) { return SearchAdmissionForCompany(kind); };
    steps.confirmCompany = [this](const QString& admission) {
        return services::ConfirmCompanyPayment(admission, txtIDNum->text());
    };
    steps.clearSlipAndParticulars = [this] {
        txtChargeSlip->clear();
        txtParticulars->clear();
    };
    steps.showHospitalBill = [this](const QString& admission) {
        // No bill found leaves the box empty rather than failing.
        txtTotalHospbill->setText(hospitalBill(admission, txtAccountNum->text()));
    };
    steps.prepareBillLine = [this](const QString& transCode) {
        // Under a lump sum the account code names the line's reference: the
        // bill line keeps the text typed in the slip box.
        const QString typed = txtChargeSlip->text();
        txtAccountCode->setText("2");
        txtChargeSlip->setText(typed);
        txtTransCode->setEnabled(false);
        txtTransCode->setText(transCode);
        txtGrossAmount->setEnabled(true);
        txtParticulars->setPlainText("HOSPITAL BILL ");
        const int line = m_currentLine;
        if (line >= m_slips.Rows()) m_slips.SetRows(line + 1);
        m_slips.SetTextMatrix(line, SlipCol::Code, txtTransCode->text());
        m_slips.SetTextMatrix(line, SlipCol::Reference, txtChargeSlip->text());
        txtParticulars->setEnabled(true);
        focusAfterCheck(txtParticulars);
    };
    steps.takeFee = [this] { return takeFee(); };
    steps.backToSlipBox = [this] {
        txtTransCode->setEnabled(false);
        focusAfterCheck(txtChargeSlip);
    };
    // A db::DbException from any step becomes a message and a refused entry; other exceptions pass
    // through to the caller.
    try {
        return EnterOtherSlip(cboPaymentCode->currentText(), m_payor.CompanyClass(), steps);
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return false;
    }
}

} // namespace payment
