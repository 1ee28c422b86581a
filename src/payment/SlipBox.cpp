// The slip box of the payment screens: what its text means by the payment
// code, the check of a slip number against the server, the slip line written
// from a loaded slip, a manual slip, and the hospital-bill, company and
// doctors' entries.
#include "SlipBox.h"

#include "LineBoxBinding.h"
#include "PayorFound.h"
#include "PayorLookup.h"
#include "ScreenParts.h"
#include "SlipCheck.h"
#include "SlipItems.h"

#include "controls/FlexGrid.h"
#include "payment/entry/PaymentGrids.h"
#include "lookups/clsAssess.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/MessageBox.h"
#include "services/CompanyPayment.h"
#include "services/SqlValues.h"
#include "session/WorkingValues.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace payment {

namespace {

// The doctor's fee picked from the patient's list: the fee of that doctor
// (`doctor`) under that revenue code, by mode '2'.
QString DoctorFeeQuery(const QString& idNum, const QString& doctor, const QString& revenue, const QString& account)
{
    return "Billing..spCash_SearchProfCharges '" + text::SqlSafe(idNum) + "','" + text::SqlSafe(doctor) + "','"
           + text::SqlSafe(revenue) + "','2', '" + text::SqlSafe(account) + "'";
}

void ShowSlipMessage(const SlipMessage& m)
{
    ui::MsgBox(m.text, ui::Buttons::OKOnly, m.icon);
}

} // namespace

std::vector<SlipBox::Hint> SlipBox::BillAndCashHints()
{
    const QString bill = "HB = HOSPITAL BILL | MD = DOCTORS PAYMENT";
    return {{"IN", bill},
            {"OP", bill},
            {"CA", "Press F1 to Load Cash Assessments."},
            {"CO", "Type Admission # or Last Name then Press ENTER key."}};
}

SlipBox::SlipBox(Rules rules, TextGrid& slips, TextGrid& items, PayorFound& payor, LineBoxBinding& lineBoxes,
                 const int& currentLine, const bool& cashItemMode, bool& feeWithTax)
    : m_rules(std::move(rules)), m_slips(slips), m_items(items), m_payor(payor), m_lineBoxes(lineBoxes),
      m_currentLine(currentLine), m_cashItemMode(cashItemMode), m_feeWithTax(feeWithTax)
{
}

void SlipBox::Bind(const Boxes& boxes, Screen screen)
{
    m_boxes = boxes;
    m_screen = std::move(screen);
}

void SlipBox::ensureLine(int line)
{
    if (line >= m_slips.Rows()) m_slips.SetRows(line + 1);
}

// ---------------------------------------------------------------- the box

std::optional<QString> SlipBox::hint(const QString& code) const
{
    for (const Hint& h : m_rules.hints)
        if (h.code == code) return h.text;
    if (m_rules.othersClearStatus) return QString();
    return std::nullopt;
}

void SlipBox::FocusIn()
{
    if (const std::optional<QString> text = hint(session::Working().PaymentTypeCode)) m_screen.setStatus(*text);
}

void SlipBox::F1()
{
    PickAssessment(m_boxes.payorName->text().left(3).trimmed());
}

void SlipBox::PickAssessment(const QString& payorName)
{
    lookups::clsAssess& search = m_screen.assessSearch();
    search.SetPatientName(payorName);
    m_screen.serverStep([&] {
        if (!search.ShowForm()) return;
        m_boxes.slip->setText(search.ResultCode());
        m_boxes.slip->setVisible(true);
        if (EnterChargeSlip()) m_screen.focusParticularsAtEnd();
    });
}

QWidget* SlipBox::fieldAfterEmptyBox() const
{
    const QString& client = m_rules.draweeAfterEmptyBoxFor;
    if (!client.isEmpty() && session::Working().ClientName == client) return m_boxes.draweeBank;
    return m_boxes.cashAmount;
}

void SlipBox::Left()
{
    QWidget* next = nullptr;
    if (!m_boxes.slip->text().isEmpty()) {
        if (!m_boxes.transCode->isEnabled()) return;
        if (!m_boxes.gross->text().isEmpty()) {
            m_boxes.particulars->setEnabled(true);
            next = m_boxes.particulars;
        } else {
            next = m_boxes.transCode;
        }
    } else if (QWidget* candidate = fieldAfterEmptyBox(); candidate->isEnabled()) {
        next = candidate;
    }
    m_screen.focusAfterLeaving(next);
}

void SlipBox::ButtonClicked()
{
    if (m_boxes.slip->isEnabled()) m_boxes.slip->setFocus();
    ui::FocusNextField(QApplication::focusWidget() ? QApplication::focusWidget() : m_boxes.slipButton);
}

void SlipBox::linesDone()
{
    if (m_rules.linesDone) {
        m_rules.linesDone();
        return;
    }
    if (m_rules.itemCodeClosesWithLines) m_boxes.itemCode->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_boxes.gross, m_boxes.discount, m_boxes.transCode,
                                                      m_boxes.discountClass, m_boxes.percent})
        w->setEnabled(false);
    m_boxes.cashAmount->setEnabled(true);
    m_screen.focusAfterCheck(m_boxes.cashAmount);
}

// ---------------------------------------------------------------- slip numbers

bool SlipBox::EnterChargeSlip()
{
    const QString slip = m_boxes.slip->text();
    if (slip.isEmpty()) {
        // An emptied box on a loaded line: the line's amount stays its
        // slip's, so the line is taken off with Remove Line, never by
        // leaving its amount without a slip.
        if (const QString held = LoadedSlipOf(m_currentLine); !held.isEmpty()) {
            ui::MsgBox("Line " + QString::number(m_currentLine) + " pays slip " + held
                           + ". To take it off this payment use Remove Line; to pay another slip type its number.",
                       ui::Buttons::OKOnly, ui::Icon::Information);
            LineBoxBinding::Mute mute(m_lineBoxes);
            m_boxes.slip->setText(held);
            return false;
        }
        if (m_slips.Rows() == 2) {
            // The only line: the cashier may leave it once it holds a slip.
            if (!m_slips.TextMatrix(1, SlipCol::Reference).trimmed().isEmpty()) return true;
            ui::MsgBox("Please enter the charge slip to be paid.", ui::Buttons::OKOnly, ui::Icon::Information);
            return false;
        }
        linesDone();
        return true;
    }
    if (IsOtherSlipCode(m_boxes.paymentCode->currentText())) return enterOtherSlip();
    if (m_rules.dotNumbersManualSlip && slip == ".") return enterManualSlipNumber();
    return enterCashSlip(slip);
}

bool SlipBox::enterManualSlipNumber()
{
    // A manual slip without a number takes its row's; no slip is checked.
    const QModelIndex at = m_boxes.slipGrid->currentIndex();
    const int row = at.isValid() ? at.row() + m_slips.FixedRows() : m_currentLine;
    // A loaded line numbered as a manual slip no longer pays its slip.
    if (UnloadLine(m_currentLine)) m_screen.computeLineTotals(m_currentLine);
    m_boxes.slip->setText("." + QString::number(row));
    m_boxes.transCode->setEnabled(true);
    m_boxes.itemCode->setEnabled(true);
    return true;
}

bool SlipBox::enterCashSlip(const QString& slip)
{
    for (int line = 1; line < m_slips.Rows(); ++line) {
        if (line == m_currentLine || m_slips.TextMatrix(line, SlipCol::Reference) != slip) continue;
        ui::MsgBox("Charge Slip is already entered at line number " + QString::number(line) + ".",
                   ui::Buttons::OKOnly, ui::Icon::Information);
        return false;
    }
    // Loaded from the payor box already, onto this line.
    if (m_payor.LoadedFromPayorBox(slip, LoadedSlipOf(m_currentLine))) return true;
    if (!CheckSlipStatus(slip, QString())) return false;
    m_boxes.transCode->setEnabled(true);
    return true;
}

bool SlipBox::CheckSlipStatus(const QString& slip, const QString& source)
{
    SlipCheckSteps steps;
    steps.assessStatus = [](const QString& s) { return ReadAssessStatus(*session::Working().DBConnection, s); };
    steps.show = ShowSlipMessage;
    steps.loadAssessment = [this](const QString& s) { return LoadAssessment(s); };
    steps.loadChargeSlip = [this](const QString& s) { return LoadChargeSlip(s); };
    steps.postSlipToGrid = [this] { return PostSlipToGrid(); };
    steps.confirmManualSlip = [this] { return ConfirmManualSlip(); };
    steps.setItemCodeEnabled = [this](bool on) { m_boxes.itemCode->setEnabled(on); };
    steps.forgetPayorBoxSlip = [this] { m_payor.ForgetPayorBoxSlip(); };
    ui::Hourglass busy;
    // A slip loaded and then not posted (the payee question cancelled) must
    // not leave its items, nor take away the items of the slip the line
    // still pays: the item grid goes back to what it held.
    const auto itemsBefore = ItemRows(m_items);
    const bool accepted = payment::CheckSlipStatus(slip, source, steps);
    if (!accepted) RestoreItemRows(m_items, itemsBefore);
    return accepted;
}

bool SlipBox::PostSlipToGrid()
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const QString payor = m_boxes.payorName->text();
    ui::Answer answer = ui::Answer::No;
    if (payor == ".") {
        answer = ui::Answer::Yes;
    } else if (payor != m_slip.SlipPayeeName) {
        answer = ui::MsgBox("Change Payee Name from [" + payor + "] to [" + m_slip.SlipPayeeName + "]?",
                            ui::Buttons::YesNoCancel, ui::Icon::Question);
    }
    QApplication::restoreOverrideCursor();
    if (answer == ui::Answer::Cancel) return false;
    if (answer == ui::Answer::Yes) m_boxes.payorName->setText(m_slip.SlipPayeeName);
    // The ID box names the payor the payor box shows, and the save stores
    // both: a payee kept (No) keeps the ID it came with; only a box that
    // names no one yet takes the slip's, and so does the walk-in's "CASH"
    // for a slip it may not pay (an in-patient's), which is receipted under
    // its patient's admission number whoever hands the money over.
    const bool payeeKept = answer == ui::Answer::No && payor != m_slip.SlipPayeeName;
    const QString idBefore = m_boxes.idNum->text().trimmed();
    const bool idFollowsSlip = !payeeKept || idBefore.isEmpty()
                               || (idBefore == "CASH" && !MayPaySlipOf(idBefore, m_slip.SlipIDNum));

    const int line = m_currentLine;
    ensureLine(line);
    auto set = [&](int col, const QString& value) { m_slips.SetTextMatrix(line, col, value); };
    set(SlipCol::Mark, "*");
    set(SlipCol::Reference, m_slip.SlipRef);
    set(SlipCol::Code, QString());
    set(SlipCol::Description,
        m_slip.SlipDescription + " " + (m_slip.SlipCreditTrans == "Y" ? m_slip.SlipOriginalSlip : m_slip.SlipRef));
    SetMoney(m_slips, line, SlipCol::Amount, m_slip.SlipAmount, Shown::Grouped);
    SetMoney(m_slips, line, SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    set(SlipCol::AccountCode, m_slip.SlipAccountCode);
    set(SlipCol::FromCharge, m_slip.SlipFromCharge);
    set(SlipCol::IDNum, m_slip.SlipIDNum);
    set(SlipCol::SourceID, m_slip.SlipDepartmentID);
    set(SlipCol::CreditTrans, m_slip.SlipCreditTrans);
    set(SlipCol::OriginalSlip, m_slip.SlipOriginalSlip);
    set(SlipCol::PackageCode, m_slip.SlipPackageCode);
    if (m_rules.assessmentColumns) {
        set(SlipCol::Checker, m_slip.SlipCheckerID);
        set(SlipCol::CardNum, m_slip.SlipCardNum);
        set(SlipCol::CardType, m_slip.SlipCardTypeID);
        SetTyped(m_slips, line, SlipCol::CardDiscPercent, m_slip.SlipCardDiscPercent);
        SetMoney(m_slips, line, SlipCol::CardPrice, m_slip.SlipCardPrice, Shown::Plain);
    }
    if (m_rules.slipPosted) m_rules.slipPosted();

    m_boxes.particulars->setPlainText(m_slips.TextMatrix(line, SlipCol::Description));
    m_boxes.gross->setText(text::FormatNumber(m_slip.SlipAmount));
    m_boxes.net->setText(text::FormatNumber(m_slip.SlipAmount));
    if (idFollowsSlip) m_boxes.idNum->setText(m_slip.SlipIDNum);
    m_boxes.accountCode->setText(m_slip.SlipAccountCode);
    m_boxes.transCode->setEnabled(false);
    m_boxes.gross->setEnabled(false);
    m_boxes.discount->setText(services::sql::Number(m_slip.SlipPharmaDiscount));
    m_boxes.percent->setText(services::sql::Number(m_slip.SlipDiscountType));

    m_screen.selectDiscountClass(m_slip.SlipDiscountName);
    set(SlipCol::MSS, m_slip.SlipDiscountName);
    SetNumber(m_slips, line, SlipCol::DiscPercent, m_slip.SlipDiscountType, Shown::Plain);
    set(SlipCol::DiscCode, m_slip.SlipDiscountName.left(2));

    const db::Currency discount = m_screen.computeSlipDiscount(m_slips.TextMatrix(line, SlipCol::DiscCode), line);
    SetMoney(m_slips, line, SlipCol::DiscAmount, discount, Shown::Grouped);
    m_boxes.discount->setText(text::FormatNumber(discount));
    m_screen.computeLineTotals(line);
    return true;
}

bool SlipBox::ConfirmManualSlip()
{
    if (ui::MsgBox("Charge Slip not found on computer records. Is this a manual charge slip?", ui::Buttons::YesNo,
                   ui::Icon::Question)
        != ui::Answer::Yes)
        return false;
    const int line = m_currentLine;
    ensureLine(line);
    const bool wasLoaded = UnloadLine(line);
    m_slips.SetTextMatrix(line, SlipCol::Reference, m_boxes.slip->text());
    for (int col : {int(SlipCol::Mark), int(SlipCol::CreditTrans), int(SlipCol::FromCharge), int(SlipCol::IDNum)})
        m_slips.SetTextMatrix(line, col, QString());
    m_boxes.transCode->setEnabled(true);
    m_boxes.gross->setEnabled(true);
    if (wasLoaded) m_screen.computeLineTotals(line);
    return true;
}

// ---------------------------------------------------------------- loaded slips

QString SlipBox::LoadedSlipOf(int line) const
{
    if (m_cashItemMode || line < 1 || line >= m_slips.Rows()) return QString();
    if (m_slips.TextMatrix(line, SlipCol::Mark) != "*") return QString();
    return m_slips.TextMatrix(line, SlipCol::Reference);
}

bool SlipBox::UnloadLine(int line)
{
    const QString held = LoadedSlipOf(line);
    if (held.isEmpty()) return false;
    RemoveSlipItems(m_items, held);
    for (int col = 0; col < m_slips.Cols(); ++col) m_slips.SetTextMatrix(line, col, QString());
    if (line != m_currentLine) return true;
    LineBoxBinding::Mute mute(m_lineBoxes);
    m_boxes.particulars->clear();
    for (QLineEdit* box : {m_boxes.gross, m_boxes.discount, m_boxes.net, m_boxes.percent, m_boxes.accountCode})
        box->clear();
    if (m_boxes.withholding) m_boxes.withholding->clear();
    m_boxes.discountClass->setCurrentIndex(0);
    return true;
}

SlipLoad SlipBox::LoadChargeSlip(const QString& slipNumber)
{
    // Each load starts from nothing: a failed read leaves no earlier slip's
    // values (its discount class above all) behind.  A read that failed was
    // reported: the check of the number ends there, it is not offered as a
    // manual slip.
    m_slip.ClearLoaded();
    SlipLoad outcome = SlipLoad::Refused;
    m_screen.serverStep([&] {
        SlipLoader loader(*session::Working().DBConnection, m_items, m_slip, session::Working().ClientName,
                          m_rules.loader);
        const bool loaded = loader.LoadChargeSlip(slipNumber, LoadedSlipOf(m_currentLine), ShowSlipMessage);
        outcome = ChargeSlipOutcome(loaded, loader);
    });
    return outcome;
}

bool SlipBox::LoadAssessment(const QString& slipNumber)
{
    m_slip.ClearLoaded();
    bool loaded = false;
    m_screen.serverStep([&] {
        SlipLoader loader(*session::Working().DBConnection, m_items, m_slip, session::Working().ClientName,
                          m_rules.loader);
        loaded = loader.LoadAssessment(slipNumber, LoadedSlipOf(m_currentLine));
        if (m_rules.packageClosesDiscount && loader.PackageLoaded())
            for (QWidget* w : std::initializer_list<QWidget*>{m_boxes.discountClass, m_boxes.percent, m_boxes.discount})
                w->setEnabled(false);
    });
    return loaded;
}

// ---------------------------------------------------------------- bills, companies and doctors

bool SlipBox::enterOtherSlip()
{
    OtherSlipSteps steps;
    steps.slipText = [this] { return m_boxes.slip->text(); };
    steps.askInpatient = [] {
        return ui::MsgBox("Search Inpatient?", ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::Yes;
    };
    steps.searchAdmission = [this](const QString& kind) { return m_screen.searchAdmission(kind); };
    steps.confirmCompany = [this](const QString& admission) {
        return services::ConfirmCompanyPayment(admission, m_boxes.idNum->text());
    };
    steps.clearSlipAndParticulars = [this] {
        m_boxes.slip->clear();
        m_boxes.particulars->clear();
    };
    steps.showHospitalBill = [this](const QString& admission) {
        // No bill found leaves the box empty rather than failing.
        m_boxes.hospitalBill->setText(PayorLookup::HospitalBill(admission, m_boxes.accountNum->text()));
    };
    steps.prepareBillLine = [this](const QString& transCode) {
        // Under a lump sum the account code names the line's reference: the
        // bill line keeps the text typed in the slip box.
        const QString typed = m_boxes.slip->text();
        m_boxes.accountCode->setText("2");
        m_boxes.slip->setText(typed);
        m_boxes.transCode->setEnabled(false);
        m_boxes.transCode->setText(transCode);
        m_boxes.gross->setEnabled(true);
        m_boxes.particulars->setPlainText("HOSPITAL BILL ");
        const int line = m_currentLine;
        ensureLine(line);
        m_slips.SetTextMatrix(line, SlipCol::Code, m_boxes.transCode->text());
        m_slips.SetTextMatrix(line, SlipCol::Reference, m_boxes.slip->text());
        m_boxes.particulars->setEnabled(true);
        m_screen.focusAfterCheck(m_boxes.particulars);
    };
    steps.takeFee = [this] { return m_rules.takeFee ? m_rules.takeFee() : takeFee(); };
    steps.backToSlipBox = [this] {
        m_boxes.transCode->setEnabled(false);
        m_screen.focusAfterCheck(m_boxes.slip);
    };
    try {
        return EnterOtherSlip(m_boxes.paymentCode->currentText(), m_payor.CompanyClass(), steps);
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, m_boxes.screen->windowTitle());
        return false;
    }
}

FeeOutcome SlipBox::takeFee()
{
    lookups::clsAssess& fees = m_screen.assessSearch();
    fees.SetPatientName(m_boxes.idNum->text().trimmed());
    fees.SetAccountNum(m_boxes.accountNum->text().trimmed());
    if (!fees.ShowPFForm()) return FeeOutcome::NoneTaken;

    db::Recordset fee = CurrentUserConnection()->OpenRecordset(
        DoctorFeeQuery(m_boxes.idNum->text().trimmed(), fees.ResultCode(), fees.RevenueCode(),
                       m_boxes.accountNum->text().trimmed()));
    if (fee.Eof()) return FeeOutcome::NoneTaken;
    // Nulls read as empty texts and a 0 amount.
    const QString description = fee.Fields("Description").Text();
    const QString itemCode = fee.Fields("ItemCode").Text();
    const QString deptCode = fee.Fields("DeptCode").Text();
    const QString amount = text::FormatNumber(fee.Fields("GrossAmount").IsNull() ? db::Currency()
                                                                                  : fee.Fields("GrossAmount").Money());
    fee.Close();

    m_lineBoxes.Write(SlipCol::Description, description);
    m_lineBoxes.Write(SlipCol::ItemID, itemCode);
    m_lineBoxes.Write(SlipCol::Amount, amount);
    m_lineBoxes.WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    m_lineBoxes.Write(SlipCol::SourceID, deptCode);
    m_boxes.gross->setText(amount);
    m_boxes.net->setText(amount);
    m_boxes.particulars->setPlainText(description);
    m_boxes.accountCode->setText("8");
    m_boxes.transCode->setText("FP");
    m_boxes.itemCode->setText(itemCode);
    m_boxes.slip->setText(deptCode + itemCode);
    m_lineBoxes.Write(SlipCol::Reference, m_boxes.slip->text());
    m_lineBoxes.Write(SlipCol::Code, m_boxes.transCode->text());
    // The fee counts at the amount offered, as the boxes show it: the line's
    // net and the total of charges follow at once, not only once the cashier
    // types the amount again.
    m_screen.computeLineTotals(m_currentLine);

    m_feeWithTax = ui::MsgBox("Tax already withheld??", ui::Buttons::YesNo, ui::Icon::Question, "Verification")
                   == ui::Answer::Yes;
    if (m_boxes.withholding) m_boxes.withholding->setEnabled(m_feeWithTax);
    m_lineBoxes.Write(SlipCol::FeeWithTax, m_feeWithTax ? "Y" : "N");
    m_lineBoxes.Write(SlipCol::FeeSecondFlag, "N");
    m_boxes.transCode->setEnabled(false);
    m_boxes.itemCode->setEnabled(false);
    m_boxes.gross->setEnabled(true);
    m_boxes.particulars->setEnabled(true);
    m_screen.focusAfterCheck(m_boxes.particulars);
    return FeeOutcome::Taken;
}

} // namespace payment
