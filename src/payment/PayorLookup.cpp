/*
 * Runs the checks of the payor block's ID, account and payor boxes: each takes the typed text to a
 * look-up and writes what was found back into the boxes. Bind must come first, since the checks
 * work through the boxes and screen functions it stores. The payment code's text picks the ID
 * box's path; a patient found goes on to PayorDetails, a company's class to PayorFound. False
 * means the entry is refused, and on the ID box's paths a failed search also empties what an
 * earlier payor left.
 */
#include "PayorLookup.h"

#include "PayorDetails.h"
#include "PayorFound.h"
#include "PayorInfo.h"

#include "lookups/clsMain.h"
#include "platform/text/Convert.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "session/WorkingValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace payment {

PayorLookup::PayorLookup(Rules rules, PayorDetails& details, PayorFound& payor)
    : m_rules(std::move(rules)), m_details(details), m_payor(payor)
{
}

void PayorLookup::Bind(const Boxes& boxes, Screen screen)
{
    m_boxes = boxes;
    m_screen = std::move(screen);
}

QString PayorLookup::HospitalBill(const QString& idNum, const QString& account)
{
    return BillText(lookups::MainFunctions().GetPatientHospitalBill(idNum, account));
}

void PayorLookup::ShowBill()
{
    m_boxes.totalHospbill->setText(HospitalBill(m_boxes.idNum->text(), m_boxes.accountNum->text()));
}

// A screen's own rule replaces ShowBill here; the two do not both run.
void PayorLookup::showPayorBill()
{
    if (m_rules.showPayorBill) m_rules.showPayorBill();
    else ShowBill();
}

// ---------------------------------------------------------------- ID box

bool PayorLookup::CheckIDBox()
{
    // The look-up goes first because it may rewrite the ID and account boxes, and ShowBill reads
    // the bill by their texts.
    const bool found = lookUpIDBox();
    // A screen that shows the bill of whatever the box holds shows it here,
    // once, whether the look-up found a payor or not.
    if (m_payor.BillAfterEveryIDLookup()) ShowBill();
    return found;
}

bool PayorLookup::lookUpIDBox()
{
    // False when CheckIDBox shows the bill itself, so that it is not fetched twice.
    const bool billHere = !m_payor.BillAfterEveryIDLookup();
    switch (IDBoxPathFor(m_boxes.paymentCode->currentText())) {
    case IDBoxPath::Deposit:
        return depositPath();
    case IDBoxPath::Inpatient:
        if (!SearchInpatient()) return false;
        if (billHere) showPayorBill();
        return true;
    case IDBoxPath::Outpatient:
        if (!SearchOutpatient()) return false;
        if (billHere) showPayorBill();
        return true;
    case IDBoxPath::Company:
        return companyPath();
    case IDBoxPath::None:
        // No look-up for these codes: the box passes with whatever it holds.
        break;
    }
    return true;
}

bool PayorLookup::depositPath()
{
    if (m_rules.beforeDepositQuestion) m_rules.beforeDepositQuestion();
    if (ui::MsgBox("In Patient Deposit?", ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
        // When this rule answers true the box still passes, but the search, the deposit fields and
        // the bill are all skipped.
        if (m_rules.refuseBilledDeposit && m_rules.refuseBilledDeposit()) return true;
        if (!SearchInpatientDeposit()) return false;
    } else if (!SearchOutpatient()) {
        // Any answer but Yes searches the out-patients. SearchOutpatient sets the deposit fields
        // itself, since the payment code is on the deposit path here.
        return false;
    }
    if (!m_payor.BillAfterEveryIDLookup()) {
        // The screen's rule stands in for the bill display. Neither runs on a screen that shows
        // the bill after every look-up, as CheckIDBox does it there.
        if (m_rules.afterDepositFound) m_rules.afterDepositFound();
        else showPayorBill();
    }
    return true;
}

bool PayorLookup::companyPath()
{
    // A shortcut that answers true passes the box without a search and leaves the transaction code
    // as it is.
    if (m_rules.companyShortcut && m_rules.companyShortcut()) return true;
    if (!SearchCompany()) {
        forgetCompany();
        return false;
    }
    // Must follow SearchCompany, which stores the class the code is taken from: class "Q" gives
    // "PB".
    m_boxes.transCode->setText(m_payor.CompanyLineCode());
    return true;
}

// A company code refused: the company found before (or the personal
// account) is no longer the payor, nor is its code the lump sum's slip or
// its class the line's transaction code.  The typed code stays for the
// cashier to put right.
void PayorLookup::forgetCompany()
{
    m_boxes.patientName->clear();
    // Only outside "CO" does SearchCompany copy the company's code into the slip box, so under
    // "CO" the slip there is left alone.
    if (!m_boxes.paymentCode->currentText().startsWith("CO")) m_boxes.chargeSlip->clear();
    m_boxes.transCode->clear();
    ui::LeaveCheck::Settle({m_boxes.patientName, m_boxes.chargeSlip, m_boxes.transCode});
}

// A patient not found: the one found before is no longer the payor, and
// nothing of theirs (details, account, bill) stays to be saved with the
// number typed.
void PayorLookup::forgetPatient()
{
    m_boxes.patientName->clear();
    m_details.Clear();
    m_boxes.totalHospbill->clear();
    ui::LeaveCheck::Settle({m_boxes.patientName, m_boxes.accountNum});
}

// ---------------------------------------------------------------- look-ups

bool PayorLookup::searchPatient(int kind)
{
    const auto lookup = session::Working().PatientLookup;
    // A session without a look-up object counts as a patient not found.
    if (!lookup || !lookup->PatientListing(kind, m_boxes.idNum->text())) {
        forgetPatient();
        return false;
    }
    if (kind == suite::clsMenthar::Inpatients) {
        const suite::InpatientRecord& p = lookup->Inpatient();
        m_boxes.idNum->setText(p.IDNumber);
        m_boxes.patientName->setText(p.LastName + ", " + p.FirstName);
    } else {
        const suite::OutpatientRecord& p = lookup->Outpatient();
        m_boxes.idNum->setText(p.IDNumber);
        m_boxes.patientName->setText(p.LastName + ", " + p.FirstName);
    }
    // Loaded by the ID of the record found, written to the box just above, and not by the text
    // that was typed.
    m_details.Load(m_boxes.idNum->text());
    return true;
}

bool PayorLookup::SearchInpatient()
{
    return searchPatient(suite::clsMenthar::Inpatients);
}

// Serves both the out-patient and the deposit paths, so it looks at the payment code again: "OT"
// also gets the deposit fields, while another "O" code only gets the patient.
bool PayorLookup::SearchOutpatient()
{
    if (!searchPatient(suite::clsMenthar::Outpatients)) return false;
    if (IDBoxPathFor(m_boxes.paymentCode->currentText()) == IDBoxPath::Deposit) applyDepositFields();
    return true;
}

bool PayorLookup::SearchInpatientDeposit()
{
    if (!searchPatient(suite::clsMenthar::Inpatients)) return false;
    applyDepositFields();
    return true;
}

// Turns the entry into a single fixed line: the slip is emptied, the account and transaction codes
// are filled in and locked, and the total amount is opened for typing.
void PayorLookup::applyDepositFields()
{
    m_boxes.idNum->setEnabled(true);
    m_boxes.accountNum->setEnabled(true);
    m_boxes.patientName->setEnabled(false);
    m_boxes.chargeSlip->clear();
    m_boxes.chargeSlip->setEnabled(false);
    m_boxes.accountCode->setText("3");
    m_boxes.accountCode->setEnabled(false);
    // The line follows the session's payment type code, not the combo box text that chose the
    // path, so the session value must be set before the search. Type "DE" gives code "DE" with
    // "DEPOSIT".
    const DepositLine line = DepositLineFor(session::Working().PaymentTypeCode,
                                            m_rules.paymentForName ? m_rules.paymentForName() : QString());
    m_boxes.transCode->setText(line.transCode);
    m_boxes.transCode->setEnabled(false);
    m_boxes.particulars->setPlainText(line.particulars);
    m_boxes.discounts->setEnabled(false);
    m_boxes.next->setEnabled(false);
    m_boxes.totalAmount->setEnabled(true);
    m_boxes.totalAmount->setReadOnly(false);
}

// Finds the admission named in the slip box: "I1024" with type "I" searches the in-patients for
// "1024", and any other type searches the out-patients. When nothing is found the boxes keep their
// contents.
bool PayorLookup::SearchAdmissionForCompany(const QString& patientType)
{
    const bool inpatient = patientType == "I";
    const auto lookup = session::Working().PatientLookup;
    const QString criteria = AdmissionCriteria(m_boxes.chargeSlip->text(), inpatient);
    if (!lookup || !lookup->PatientListing(inpatient ? suite::clsMenthar::Inpatients : suite::clsMenthar::Outpatients,
                                           criteria))
        return false;
    QString last, first, admitted, discharged;
    if (inpatient) {
        const suite::InpatientRecord& p = lookup->Inpatient();
        m_boxes.chargeSlip->setText(p.IDNumber);
        last = p.LastName, first = p.FirstName, admitted = p.AdmDate, discharged = p.DcrDate;
    } else {
        const suite::OutpatientRecord& p = lookup->Outpatient();
        m_boxes.chargeSlip->setText(p.IDNumber);
        last = p.LastName, first = p.FirstName, admitted = p.AdmDate, discharged = p.DcrDate;
    }
    // The slip box now holds the patient's ID, so the details kept for the save, and the company
    // and account boxes, become those of the admitted patient.
    m_details.Load(m_boxes.chargeSlip->text());
    m_boxes.particulars->setPlainText(AdmissionParticulars(last, first, admitted, discharged));
    m_boxes.patientName->setEnabled(false);
    m_boxes.accountCode->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_boxes.transCode, m_boxes.discounts, m_boxes.classList,
                                                      m_boxes.percent, m_boxes.next, m_boxes.totalDiscount,
                                                      m_boxes.totalAmount})
        w->setEnabled(true);
    m_boxes.totalAmount->setReadOnly(false);
    // Comes after the loop above, because Qt gives no focus to a disabled widget.
    m_screen.focusAfterCheck(m_boxes.transCode);
    return true;
}

bool PayorLookup::SearchCompany()
{
    const auto lookup = session::Working().CodeLookup;
    if (lookup) lookup->SearchMode = true;
    if (!lookup || !lookup->SearchListing(suite::clsCodeSearch::Company, m_boxes.idNum->text())) {
        // Otherwise a class "Q" left by the company before would still give "PB" as the line code.
        m_payor.ForgetCompanyClass();
        return false;
    }
    const suite::CompanyRecordType& company = lookup->CompanyRecord();
    m_boxes.idNum->setText(company.ResultCode);
    m_boxes.patientName->setText(company.CompanyName);
    m_payor.SetCompanyClass(company.Class);
    // A "CO" payment starts with an empty slip box; for the other company codes the company's own
    // code serves as the slip.
    m_boxes.chargeSlip->setText(m_boxes.paymentCode->currentText().startsWith("CO") ? QString()
                                                                                      : company.ResultCode);
    return true;
}

// Works on the account boxes alone: the payor's name and the company class kept for the lines stay
// as they were.
bool PayorLookup::SearchCompanyAccount()
{
    const auto lookup = session::Working().CodeLookup;
    if (lookup) lookup->SearchMode = true;
    if (!lookup || !lookup->SearchListing(suite::clsCodeSearch::Company, m_boxes.accountNum->text())) return false;
    const suite::CompanyRecordType& company = lookup->CompanyRecord();
    m_boxes.accountNum->setText(company.ResultCode);
    m_boxes.accountName->setText(company.CompanyName);
    // Needs the account box already rewritten, since the bill is asked for under the code it now
    // holds.
    ShowBill();
    return true;
}

// ---------------------------------------------------------------- account and payor boxes

bool PayorLookup::CheckAccountBox()
{
    const QString typed = m_boxes.accountNum->text().trimmed();
    if (!typed.isEmpty() && !text::IsNumeric(typed)) {
        // A company's name or code.
        if (SearchCompanyAccount()) return true;
        // The typed text stays, but the name of the company found before must not stand beside it.
        m_boxes.accountName->clear();
        return false;
    }
    // An empty box or the payor's own number: the payor's own bill; any
    // other number is left as typed.
    if (typed.isEmpty() || typed == m_details.HospNum().trimmed()) {
        m_boxes.accountName->clear();
        // The hospital number is passed instead of the box's text, so an empty box gives the same
        // bill as the number typed in full.
        m_boxes.totalHospbill->setText(HospitalBill(m_boxes.idNum->text(), m_details.HospNum()));
        if (m_rules.afterOwnAccountBill) m_rules.afterOwnAccountBill();
    }
    return true;
}

void PayorLookup::PayorF1()
{
    // The box emptied first: the list offers every pending assessment.
    m_boxes.patientName->clear();
    m_screen.pickAssessment(QString());
}

// The codes are compared by their start, so an entry "O" would cover "OT" as well; with no entries
// a slip is never tried. The text in neverASlip must match the box exactly.
bool PayorLookup::triesSlip() const
{
    const QString code = m_boxes.paymentCode->currentText();
    const bool slipCode = std::any_of(m_rules.slipTriedUnder.cbegin(), m_rules.slipTriedUnder.cend(),
                                      [&code](const QString& start) { return code.startsWith(start); });
    return slipCode && (m_rules.neverASlip.isEmpty() || m_boxes.patientName->text() != m_rules.neverASlip);
}

bool PayorLookup::CheckPayorBox()
{
    // Kept before the slip is tried, because the slip check may forget it again and the test after
    // that check relies on this.
    m_payor.KeepPayorBoxText(m_boxes.patientName->text());
    if (m_boxes.patientName->text().trimmed().isEmpty()) {
        // OK refuses the empty box so that a name can be typed; Cancel lets it pass empty, and no
        // slip is tried.
        return ui::MsgBox("Please type the payor's name.", ui::Buttons::OKCancel, ui::Icon::Exclamation)
               != ui::Answer::OK;
    }
    if (triesSlip()) {
        if (m_rules.beforeSlipTried) m_rules.beforeSlipTried();
        if (!m_screen.checkSlip(m_boxes.patientName->text(), "name")) return false;
        // Text still kept after the check means the slip was loaded, so it goes into the slip box
        // too.
        if (!m_payor.PayorBoxSlip().isEmpty()) m_boxes.chargeSlip->setText(m_payor.PayorBoxSlip());
    }
    return true;
}

} // namespace payment
