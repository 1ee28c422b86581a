// The payor block of the payment screens: the patient and company look-ups
// behind the ID, account and payor boxes (which load the payor's other
// details) and the pending assessments of F1.  What a screen does differently (its extra
// deposit steps, what a bill fills, its walk-in payors) it says through the
// hooks of PaymentScreen.
#include "PaymentScreen.h"

#include "PayorInfo.h"
#include "ScreenParts.h"

#include "lookups/clsAssess.h"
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
#include <QTimer>

#include <utility>

namespace payment {

QString PaymentScreen::hospitalBill(const QString& idNum, const QString& account) const
{
    return BillText(lookups::MainFunctions().GetPatientHospitalBill(idNum, account));
}

lookups::clsAssess& PaymentScreen::AssessSearch()
{
    if (!m_assessSearch) m_assessSearch = std::make_unique<lookups::clsAssess>();
    return *m_assessSearch;
}

void PaymentScreen::focusAfterCheck(QWidget* field)
{
    if (ui::LeaveCheck::CheckingIn(this)) m_focusAfterCheck = field;
    else QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

QWidget* PaymentScreen::takeFocusAfterCheck()
{
    return std::exchange(m_focusAfterCheck, nullptr);
}

// ---------------------------------------------------------------- ID box

bool PaymentScreen::checkIDBox()
{
    const bool found = lookUpIDBox();
    // A screen that shows the bill of whatever the box holds shows it here,
    // once, whether the look-up found a payor or not.
    if (m_payor.BillAfterEveryIDLookup())
        txtTotalHospbill->setText(hospitalBill(txtIDNum->text(), txtAccountNum->text()));
    return found;
}

bool PaymentScreen::lookUpIDBox()
{
    const bool billHere = !m_payor.BillAfterEveryIDLookup();
    switch (IDBoxPathFor(cboPaymentCode->currentText())) {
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
        break;
    }
    return true;
}

bool PaymentScreen::depositPath()
{
    beforeDepositQuestion();
    if (ui::MsgBox("In Patient Deposit?", ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
        if (refuseBilledDeposit()) return true;
        if (!SearchInpatientDeposit()) return false;
    } else if (!SearchOutpatient()) {
        return false;
    }
    if (!m_payor.BillAfterEveryIDLookup()) afterDepositFound();
    return true;
}

// Runs only after a look-up found the payor: a bill for an ID nobody chose
// would be shown as the payor's.
void PaymentScreen::showPayorBill()
{
    txtTotalHospbill->setText(hospitalBill(txtIDNum->text(), txtAccountNum->text()));
}

bool PaymentScreen::companyPath()
{
    if (companyShortcut()) return true;
    if (!SearchCompany()) {
        forgetCompany();
        return false;
    }
    txtTransCode->setText(m_payor.CompanyLineCode());
    return true;
}

// A company code refused: the company found before (or the personal
// account) is no longer the payor, nor is its code the lump sum's slip or
// its class the line's transaction code.  The typed code stays for the
// cashier to put right.
void PaymentScreen::forgetCompany()
{
    txtPatientName->clear();
    if (!cboPaymentCode->currentText().startsWith("CO")) txtChargeSlip->clear();
    txtTransCode->clear();
    ui::LeaveCheck::Settle({txtPatientName, txtChargeSlip, txtTransCode});
}

// A patient not found: the one found before is no longer the payor, and
// nothing of theirs (details, account, bill) stays to be saved with the
// number typed.
void PaymentScreen::forgetPatient()
{
    txtPatientName->clear();
    m_details.Clear();
    txtTotalHospbill->clear();
    ui::LeaveCheck::Settle({txtPatientName, txtAccountNum});
}

// ---------------------------------------------------------------- look-ups

bool PaymentScreen::searchPatient(int kind)
{
    const auto lookup = session::Working().PatientLookup;
    if (!lookup || !lookup->PatientListing(kind, txtIDNum->text())) {
        forgetPatient();
        return false;
    }
    if (kind == suite::clsMenthar::Inpatients) {
        const suite::InpatientRecord& p = lookup->Inpatient();
        txtIDNum->setText(p.IDNumber);
        txtPatientName->setText(p.LastName + ", " + p.FirstName);
    } else {
        const suite::OutpatientRecord& p = lookup->Outpatient();
        txtIDNum->setText(p.IDNumber);
        txtPatientName->setText(p.LastName + ", " + p.FirstName);
    }
    m_details.Load(txtIDNum->text());
    return true;
}

bool PaymentScreen::SearchInpatient()
{
    return searchPatient(suite::clsMenthar::Inpatients);
}

bool PaymentScreen::SearchOutpatient()
{
    if (!searchPatient(suite::clsMenthar::Outpatients)) return false;
    if (IDBoxPathFor(cboPaymentCode->currentText()) == IDBoxPath::Deposit) applyDepositFields();
    return true;
}

bool PaymentScreen::SearchInpatientDeposit()
{
    if (!searchPatient(suite::clsMenthar::Inpatients)) return false;
    applyDepositFields();
    return true;
}

void PaymentScreen::applyDepositFields()
{
    txtIDNum->setEnabled(true);
    txtAccountNum->setEnabled(true);
    txtPatientName->setEnabled(false);
    txtChargeSlip->clear();
    txtChargeSlip->setEnabled(false);
    txtAccountCode->setText("3");
    txtAccountCode->setEnabled(false);
    const DepositLine line = DepositLineFor(session::Working().PaymentTypeCode, paymentForName());
    txtTransCode->setText(line.transCode);
    txtTransCode->setEnabled(false);
    txtParticulars->setPlainText(line.particulars);
    fraDiscounts->setEnabled(false);
    cmdNext->setEnabled(false);
    txtTotalAmount->setEnabled(true);
    txtTotalAmount->setReadOnly(false);
}

bool PaymentScreen::SearchAdmissionForCompany(const QString& patientType)
{
    const bool inpatient = patientType == "I";
    const auto lookup = session::Working().PatientLookup;
    const QString criteria = AdmissionCriteria(txtChargeSlip->text(), inpatient);
    if (!lookup || !lookup->PatientListing(inpatient ? suite::clsMenthar::Inpatients : suite::clsMenthar::Outpatients,
                                           criteria))
        return false;
    QString last, first, admitted, discharged;
    if (inpatient) {
        const suite::InpatientRecord& p = lookup->Inpatient();
        txtChargeSlip->setText(p.IDNumber);
        last = p.LastName, first = p.FirstName, admitted = p.AdmDate, discharged = p.DcrDate;
    } else {
        const suite::OutpatientRecord& p = lookup->Outpatient();
        txtChargeSlip->setText(p.IDNumber);
        last = p.LastName, first = p.FirstName, admitted = p.AdmDate, discharged = p.DcrDate;
    }
    m_details.Load(txtChargeSlip->text());
    txtParticulars->setPlainText(AdmissionParticulars(last, first, admitted, discharged));
    txtPatientName->setEnabled(false);
    txtAccountCode->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtTransCode, fraDiscounts, cboClass, txtPercent, cmdNext,
                                                      txtTotalDiscount, txtTotalAmount})
        w->setEnabled(true);
    txtTotalAmount->setReadOnly(false);
    focusAfterCheck(txtTransCode);
    return true;
}

bool PaymentScreen::SearchCompany()
{
    const auto lookup = session::Working().CodeLookup;
    if (lookup) lookup->SearchMode = true;
    if (!lookup || !lookup->SearchListing(suite::clsCodeSearch::Company, txtIDNum->text())) {
        m_payor.ForgetCompanyClass();
        return false;
    }
    const suite::CompanyRecordType& company = lookup->CompanyRecord();
    txtIDNum->setText(company.ResultCode);
    txtPatientName->setText(company.CompanyName);
    m_payor.SetCompanyClass(company.Class);
    txtChargeSlip->setText(cboPaymentCode->currentText().startsWith("CO") ? QString() : company.ResultCode);
    return true;
}

bool PaymentScreen::SearchCompanyAccount()
{
    const auto lookup = session::Working().CodeLookup;
    if (lookup) lookup->SearchMode = true;
    if (!lookup || !lookup->SearchListing(suite::clsCodeSearch::Company, txtAccountNum->text())) return false;
    const suite::CompanyRecordType& company = lookup->CompanyRecord();
    txtAccountNum->setText(company.ResultCode);
    txtAccountName->setText(company.CompanyName);
    txtTotalHospbill->setText(hospitalBill(txtIDNum->text(), txtAccountNum->text()));
    return true;
}

// ---------------------------------------------------------------- account and payor boxes

bool PaymentScreen::checkAccountBox()
{
    const QString typed = txtAccountNum->text().trimmed();
    if (!typed.isEmpty() && !text::IsNumeric(typed)) {
        // A company's name or code.
        if (SearchCompanyAccount()) return true;
        txtAccountName->clear();
        return false;
    }
    // An empty box or the payor's own number: the payor's own bill; any
    // other number is left as typed.
    if (typed.isEmpty() || typed == m_details.HospNum().trimmed()) {
        txtAccountName->clear();
        txtTotalHospbill->setText(hospitalBill(txtIDNum->text(), m_details.HospNum()));
        afterOwnAccountBill();
    }
    return true;
}

void PaymentScreen::focusParticularsAtEnd()
{
    txtParticulars->moveCursor(QTextCursor::End);
    if (txtParticulars->isEnabled() && txtParticulars->isVisible()) txtParticulars->setFocus();
}

void PaymentScreen::payorF1()
{
    txtPatientName->clear();
    lookups::clsAssess& search = AssessSearch();
    search.SetPatientName(txtPatientName->text().trimmed());
    serverStep([&] {
        if (!search.ShowForm()) return;
        txtChargeSlip->setText(search.ResultCode());
        txtChargeSlip->setVisible(true);
        if (EnterChargeSlip()) focusParticularsAtEnd();
    });
}

bool PaymentScreen::checkPayorBox()
{
    m_payor.KeepPayorBoxText(txtPatientName->text());
    if (txtPatientName->text().trimmed().isEmpty()) {
        return ui::MsgBox("Please type the payor's name.", ui::Buttons::OKCancel, ui::Icon::Exclamation)
               != ui::Answer::OK;
    }
    if (payorBoxTriesSlip()) {
        if (!CheckSlipStatus(txtPatientName->text(), "name")) return false;
        if (!m_payor.PayorBoxSlip().isEmpty()) txtChargeSlip->setText(m_payor.PayorBoxSlip());
    }
    return true;
}

} // namespace payment
