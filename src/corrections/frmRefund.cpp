/*
 * Lets a cashier enter an over-deposit refund, checks the entry and posts it as one receipt. The
 * constructor builds the window and ties a check to the fields the cashier types in; a check puts
 * looked-up values back into the boxes and remembers what the look-up accepted, in m_patientID and
 * in a row's acceptedCode. Saving runs checkEntry first, which compares the boxes with those
 * remembered values and looks up again what has changed since. Then entry() turns the boxes into
 * an OverDepositRefund, from which the statements are built, and reversal::PostFromWindow carries
 * out the posting. The entry is cleared or the window closed only after a posting that succeeded.
 */
#include "frmRefund.h"

#include "platform/ui/LeaveCheck.h"
#include "OverDepositRefund.h"
#include "WindowParts.h"

#include "lookups/clsMain.h"
#include "lookups/clsOfficialReceipt.h"
#include "reversal/WindowPosting.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "services/CurrentUserValues.h"
#include "services/LogInContext.h"
#include "services/Module1.h"
#include "session/WorkingValues.h"
#include "suite/clsMenthar.h"
#include "services/LedgerCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace corrections {

// One doctor's fee: the row's number, the doctor's code with its "..."
// button (which does nothing), the doctor's name, the amount and the tax.
struct frmRefund::DoctorRow : QWidget
{
    // The look-up in ValidateItemCode may replace what was typed here with the code it found.
    QLineEdit* txtItemCode;
    QPushButton* cmdItemCode;
    QLineEdit* txtItemName;
    QLineEdit* txtPFAmount;
    // Filled by the doctor look-up, but open to typing, so the tax that is posted is the text
    // standing here at the save.
    QLineEdit* txtWTax;
    // Kept apart from the box so that a code edited after its look-up can be told from an accepted
    // one: checkEntry looks the code up again when the two differ. Empty while the row has no
    // accepted doctor.
    QString acceptedCode;  // the code the doctor look-up gave

    DoctorRow(QWidget* parent, int index) : QWidget(parent)
    {
        // Object names count from 0 and the printed number from 1: the first row holds
        // "txtItemCode(0)" and shows "1.".
        const QString n = QString("(%1)").arg(index);
        auto* number = new QLabel(QString("%1.").arg(index + 1), this);
        number->setFixedWidth(24);
        txtItemCode = ui::box(this, "txtItemCode" + n);
        cmdItemCode = ui::named<QPushButton>(this, "cmdItemCode" + n, "...");
        cmdItemCode->setFocusPolicy(Qt::NoFocus);
        // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a field
        // could press this one.
        cmdItemCode->setAutoDefault(false);
        cmdItemCode->setFixedWidth(24);
        txtItemName = ui::box(this, "txtItemName" + n, true);
        txtItemName->setFocusPolicy(Qt::NoFocus);
        txtPFAmount = ui::box(this, "txtPFAmount" + n);
        txtWTax = ui::box(this, "txtWTax" + n);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        layout->addWidget(number);
        layout->addWidget(txtItemCode, 2);
        layout->addWidget(cmdItemCode);
        layout->addWidget(txtItemName, 5);
        layout->addWidget(txtPFAmount, 2);
        layout->addWidget(txtWTax, 1);
    }

    // Forgets the accepted doctor together with the boxes, since a code left behind would no
    // longer match the emptied box. Emptying a filled amount also fires textChanged, which brings
    // the fees' total up to date.
    void clear()
    {
        for (QLineEdit* edit : {txtItemCode, txtItemName, txtWTax, txtPFAmount}) edit->clear();
        acceptedCode.clear();
    }
};

namespace {

// An amount typed into the refund or a row: a number above 0; an empty
// row amount is accepted.
bool checkAmount(const QString& typed, bool emptyAccepted)
{
    // Has to come before the number test, so that a blank row passes without a message. A typed
    // "0" gets no such exemption: it is a number, but the last test refuses it.
    if (emptyAccepted && typed.trimmed().isEmpty()) return true;
    if (!text::IsNumeric(typed)) {
        ui::MsgBox("Amount entered is not a valid number.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return false;
    }
    if (services::ToDouble(typed) <= 0) {
        ui::MsgBox("Amount must not be equal or less than zero.", ui::Buttons::OKOnly, ui::Icon::None);
        return false;
    }
    return true;
}

// The doctor's withholding-tax rate as text: "0" when the server knows none.
QString withholdingTax(const QString& doctor)
{
    // Nothing is caught here. A failed query reaches ValidateItemCode, which shows the error and
    // refuses the code.
    db::Recordset rs = services::CurrentUserConnection().OpenRecordset(
        "Select Billing.dbo.fn_GetWithHoldingTax('" + text::SqlSafe(doctor) + "') as WTax");
    if (rs.Eof() || rs.Fields("WTax").IsNull()) return "0";
    return rs.Fields("WTax").Text();
}

void showError(QWidget* window, const std::exception& e)
{
    ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, window->windowTitle());
}

// The payment-code list's own keys: Enter takes the choice, "I" and "O"
// choose their entry.
class PaymentCodeKeys : public QObject
{
public:
    PaymentCodeKeys(QComboBox* list, std::function<void()> click) : QObject(list), m_list(list), m_click(std::move(click))
    {
        // The filter is a child of the list it watches, so Qt deletes it with the list and nobody
        // needs to keep a pointer to it.
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_list) return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                m_click();
                // Returning true ends the key press here, so Enter does not travel on to the
                // dialog and press its default button.
                return true;
            }
            const QString letter = key->text().toUpper();
            if (letter == "I" || letter == "O") {
                // The positions rely on the order in which the constructor adds the entries: 0 for
                // "IN PATIENT BILL", 1 for "OPD BILL". Setting the index from code does not emit
                // activated, so the click has to be called by hand afterwards.
                m_list->setCurrentIndex(letter == "I" ? 0 : 1);
                m_click();
                return true;
            }
        }
        return false;
    }

private:
    QComboBox* m_list;
    std::function<void()> m_click;
};

} // namespace

// Builds the frames first, then fills in the session's values, and attaches the checks last, when
// the fields they refer to exist. The widgets belong to their Qt parents; the members are plain
// pointers to them.
frmRefund::frmRefund(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRefund");
    setWindowTitle("Over Deposit Refund");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The header frame.
    auto* header = ui::named<QGroupBox>(this, "fraHeader");
    auto* refLabel = new QLabel("OR Number", header);
    refLabel->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    txtRefNum = ui::box(header, "txtRefNum");
    txtRefNum->setFont(QFont("Arial", 12, QFont::Bold));
    QPalette yellow = txtRefNum->palette();
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    yellow.setColor(QPalette::Text, Qt::red);
    txtRefNum->setPalette(yellow);
    // Ten characters typed at most; the completed number may be longer.
    txtRefNum->setValidator(new QRegularExpressionValidator(QRegularExpression(".{0,10}"), txtRefNum));
    cboPaymentCode = ui::named<QComboBox>(header, "cboPaymentCode");
    // The first letter of an entry is what the rest of the window works with: paymentLetter() cuts
    // it off and the patient look-up is chosen by it. A reworded entry must keep its "I" or "O" in
    // front.
    cboPaymentCode->addItems({"IN PATIENT BILL", "OPD BILL"});
    // A combo box selects its first entry when it is filled. Taking that back makes the cashier
    // choose, and lets ValidatePaymentCode tell that no choice was made.
    cboPaymentCode->setCurrentIndex(-1);
    lblAdmission = ui::named<QLabel>(header, "lblAdmission", "Admission No.");
    txtIDNum = ui::box(header, "txtIDNum");
    txtPatientName = ui::box(header, "txtPatientName");
    optBatch1 = ui::named<QRadioButton>(header, "optBatch1", "1");
    optBatch2 = ui::named<QRadioButton>(header, "optBatch2", "2");
    optBatch1->setVisible(false);
    optBatch2->setVisible(false);
    txtCollector = ui::box(header, "txtCollector", true);
    txtTotalHospbill = ui::box(header, "txtTotalHospbill", true);
    txtShift = ui::box(header, "txtShift", true);
    txtCollectionDate = ui::box(header, "txtCollectionDate", true);
    auto* inHeader = new QGridLayout(header);
    ui::addLabelledRow(inHeader, 0, 0, {{refLabel, txtRefNum}, {"Encoder", txtCollector}});
    ui::addLabelled(inHeader, 1, 0, "Payment Code", cboPaymentCode);
    ui::addLabelled(inHeader, 1, 2, "Shift", txtShift);
    ui::addLabelledRow(inHeader, 2, 0, {{lblAdmission, txtIDNum}, {"Collection Date", txtCollectionDate}});
    ui::addLabelled(inHeader, 3, 0, "Patient Name", txtPatientName);
    ui::addLabelled(inHeader, 3, 2, "Total Hospital Bills", txtTotalHospbill);
    inHeader->addWidget(optBatch1, 4, 0);
    inHeader->addWidget(optBatch2, 4, 1);

    // The amount frame: the refund, the fees' total and the doctor rows.
    auto* amounts = ui::named<QGroupBox>(this, "fraAmount");
    txtGrossAmount = ui::box(amounts, "txtGrossAmount");
    txtPFPayment = ui::box(amounts, "txtPFPayment", true);
    // The boxes it fills itself are read, not typed in: Tab passes them by.
    for (QLineEdit* shown : {txtCollector, txtTotalHospbill, txtShift, txtCollectionDate, txtPFPayment})
        shown->setFocusPolicy(Qt::NoFocus);
    auto* fees = ui::named<QGroupBox>(amounts, "fraPF", "PAYMENT TO PROFESSIONAL FEE");
    fees->setStyleSheet("QGroupBox { color: red; }");
    auto* inFees = new QVBoxLayout(fees);
    inFees->setSpacing(1);
    auto* headings = new QHBoxLayout;
    headings->addSpacing(26);
    headings->addWidget(new QLabel("Doctor", fees), 7);
    headings->addWidget(new QLabel("Amount", fees), 2);
    headings->addWidget(new QLabel("Tax", fees), 1);
    inFees->addLayout(headings);
    for (int i = 0; i < DoctorRows; ++i) {
        // The rows are owned by the fees frame, and m_rows just points at them. A row's place in
        // the vector is the number the row checks receive.
        m_rows.push_back(new DoctorRow(fees, i));
        inFees->addWidget(m_rows.back());
    }
    auto* inAmounts = new QGridLayout(amounts);
    ui::addLabelled(inAmounts, 0, 0, "Hospital Refund", txtGrossAmount);
    ui::addLabelled(inAmounts, 0, 2, "Total PF Payment", txtPFPayment);
    inAmounts->addWidget(fees, 1, 0, 1, 4);

    cmdSaveExit = NewButton(this, "cmdSaveExit", "&Save/ Exit");
    cmdSaveNext = NewButton(this, "cmdSaveNext", "Save/&Next");
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel");
    cmdExit = NewButton(this, "cmdExit", "E&xit");
    connect(cmdSaveExit, &QPushButton::clicked, this, [this] { cmdSaveExit_Click(); });
    connect(cmdSaveNext, &QPushButton::clicked, this, [this] { cmdSaveNext_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ClearRefundEntry(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(amounts);
    layout->addLayout(ButtonRow({cmdSaveExit, cmdSaveNext, cmdCancel, cmdExit}));
    resize(662, 550);

    // Load: what the environment dialog set.
    const session::WorkingValues& w = session::Working();
    txtCollector->setText(w.CashierName);
    txtCollectionDate->setText(text::Format(w.CutOffDate, "MM/dd/yyyy"));
    txtShift->setText(w.ShiftName);
    (w.Batch != "1" ? optBatch2 : optBatch1)->setChecked(true);

    ui::EntryBehaviour::install(this);
    // The save buttons check every field themselves when pressed; Cancel
    // and Exit check nothing.
    const std::vector<QWidget*> skip = {cmdExit, cmdCancel, cmdSaveExit, cmdSaveNext};
    // The list's activated signal comes from the user's own choice, also when the same entry is
    // picked again. The letter keys set the index from code, so they reach PaymentCodeClick
    // through this object instead.
    new PaymentCodeKeys(cboPaymentCode, [this] { PaymentCodeClick(); });
    connect(cboPaymentCode, &QComboBox::activated, this, [this] { PaymentCodeClick(); });
    // An empty choice keeps the focus in the list, without a message, each
    // time she leaves it so, not only once she changed it.
    ui::LeaveCheck& paymentCode = ui::LeaveCheck::on(cboPaymentCode, [this] { return ValidatePaymentCode(); });
    paymentCode.skipCheckFor(skip).Unsettle();
    // The check is given as the connection's context object, so the connection ends with it and
    // the captured reference is not used after that.
    connect(cboPaymentCode, &QComboBox::currentIndexChanged, &paymentCode, [&paymentCode](int index) {
        if (index < 0) paymentCode.Unsettle();
    });
    ui::LeaveCheck::on(txtRefNum, [this] { return ValidateRefNum(); }).skipCheckFor(skip);
    ui::LeaveCheck::on(txtIDNum, [this] { return ValidateIDNum(); }).skipCheckFor(skip);
    ui::LeaveCheck::on(txtGrossAmount, [this] { return ValidateGrossAmount(); }).skipCheckFor(skip);
    for (int i = 0; i < DoctorRows; ++i) {
        DoctorRow* row = m_rows[size_t(i)];
        // The row number is captured by value; a reference to the loop's counter would be dead by
        // the time the check runs.
        ui::LeaveCheck::on(row->txtItemCode, [this, i] { return ValidateItemCode(i); }).skipCheckFor(skip);
        ui::LeaveCheck::on(row->txtPFAmount, [this, i] { return ValidatePFAmount(i); }).skipCheckFor(skip);
        ui::LeaveCheck::on(row->txtWTax, [this, i] { return ValidateWTax(i); }).skipCheckFor(skip);
        // textChanged also fires when code changes the box, unlike textEdited, so clearing the
        // rows updates the total too.
        connect(row->txtPFAmount, &QLineEdit::textChanged, this, [this] { showFeeTotal(); });
    }
    txtRefNum->setFocus();
}

frmRefund::~frmRefund() = default;

// "123" becomes "OR123", " PR45 " becomes "PR45", and an empty box becomes the bare "OR". A number
// already completed comes back unchanged, so the check can run on the same box again without a
// second prefix. The comparison minds upper and lower case.
QString frmRefund::CompleteNumber(const QString& typed)
{
    const QString number = typed.trimmed();
    if (number.startsWith("PR") || number.startsWith("OR")) return number;
    return "OR" + number;
}

// "I" for "IN PATIENT BILL", "O" for "OPD BILL", and empty while nothing is chosen.
QString frmRefund::paymentLetter() const
{
    return cboPaymentCode->currentText().left(1);
}

// Made at the first doctor look-up and then kept. Code() and Exam() are read from this same object
// right after ValidateDoctor, before another row's look-up uses it.
lookups::clsRevenue& frmRefund::revenue()
{
    if (!m_revenue) m_revenue = std::make_unique<lookups::clsRevenue>();
    return *m_revenue;
}

// Writes the completed number back into the box before asking, so the number checked is the one
// entry() reads later. True means that no receipt with this number was found. A look-up that fails
// counts as a refusal, so a number that could not be checked is not accepted.
bool frmRefund::ValidateRefNum()
{
    const QString number = CompleteNumber(txtRefNum->text());
    txtRefNum->setText(number);
    try {
        lookups::clsOfficialReceipt receipt;
        receipt.RetrieveReceipt(number);
        if (!receipt.ReceiptFound()) return true;
        ui::MsgBox(receipt.RefNum() + " was already used.", ui::Buttons::OKOnly, ui::Icon::Information);
    } catch (const std::exception& e) {
        showError(this, e);
    }
    return false;
}

bool frmRefund::ValidatePaymentCode()
{
    return cboPaymentCode->currentIndex() >= 0;
}

// Choosing a kind drops the ID number and the picked patient, because a number found among one
// kind of patients does not hold for the other. The patient has to be looked up again, even when
// the same kind is chosen twice.
void frmRefund::PaymentCodeClick()
{
    const QString letter = paymentLetter();
    txtPatientName->setEnabled(true);
    lblAdmission->setText("Admission No.");
    if (letter == "I" || letter == "O") {
        txtIDNum->setEnabled(true);
        txtIDNum->clear();
        txtPatientName->setEnabled(true);
    }
    // The letter is also shared with the rest of the session through the working values.
    session::Working().PaymentTypeCode = letter;
    m_patientID.clear();
    cboPaymentCode->setFocus();
    ui::FocusNextField(cboPaymentCode);
}

// Opens the listing with the typed number and, when a patient was picked, overwrites that number
// with the one from the list. With no listing available or nobody picked, both boxes stay as they
// are; ValidateIDNum then clears the name.
bool frmRefund::SearchInpatient()
{
    const auto& lookup = session::Working().PatientLookup;
    if (!lookup || !lookup->PatientListing(suite::clsMenthar::Inpatients, txtIDNum->text())) return false;
    txtIDNum->setText(lookup->Inpatient().IDNumber);
    txtPatientName->setText(lookup->Inpatient().LastName + ", " + lookup->Inpatient().FirstName);
    return true;
}

// Works as SearchInpatient does, but the result is read from the look-up's Outpatient() record.
bool frmRefund::SearchOutpatient()
{
    const auto& lookup = session::Working().PatientLookup;
    if (!lookup || !lookup->PatientListing(suite::clsMenthar::Outpatients, txtIDNum->text())) return false;
    txtIDNum->setText(lookup->Outpatient().IDNumber);
    txtPatientName->setText(lookup->Outpatient().LastName + ", " + lookup->Outpatient().FirstName);
    return true;
}

// Runs the look-up for the chosen kind, records the picked number in m_patientID, then shows that
// patient's bill. checkEntry relies on m_patientID matching the box to know that the number came
// from the list.
bool frmRefund::ValidateIDNum()
{
    try {
        const QString letter = paymentLetter();
        bool found = true;
        if (letter == "I") found = SearchInpatient();
        else if (letter == "O") found = SearchOutpatient();
        // Without a chosen kind no look-up has run, so the number is not recorded as picked, and a
        // later save will not take it for one.
        if (found && !letter.isEmpty()) m_patientID = txtIDNum->text();
        // A number no patient answers to: the patient picked before is no
        // longer the one the refund is for.
        if (!found) {
            txtPatientName->clear();
            m_patientID.clear();
        }
        // Read from the box again, because the look-up may have replaced what was typed.
        const QString bill = lookups::MainFunctions().GetPatientHospitalBill(txtIDNum->text(), QString());
        txtTotalHospbill->setText(bill.isEmpty() ? QString() : text::FormatNumber(text::ToCurrency(bill)));
        return found;
    } catch (const std::exception& e) {
        showError(this, e);
        return false;
    }
}

// An empty box gets no exemption here. checkEntry calls this only for a filled box, which is how
// an entry with nothing but fees can be saved.
bool frmRefund::ValidateGrossAmount()
{
    return checkAmount(txtGrossAmount->text(), false);
}

// An empty code is accepted and empties the row's doctor, an unknown one does the same but is
// refused, and a known one fills in code, name and tax. The amount is left alone in each case, so
// a row can hold an amount without a doctor; checkEntry catches that.
bool frmRefund::ValidateItemCode(int row)
{
    DoctorRow* r = m_rows[size_t(row)];
    // No doctor, or one refused: no name and no tax of the one before.
    auto noDoctor = [r] {
        r->txtItemName->clear();
        r->txtWTax->clear();
        r->acceptedCode.clear();
    };
    if (r->txtItemCode->text().trimmed().isEmpty()) {
        noDoctor();
        return true;
    }
    try {
        if (!revenue().ValidateDoctor(r->txtItemCode->text())) {
            noDoctor();
            ui::MsgBox("Invalid Code", ui::Buttons::OKOnly, ui::Icon::None);
            return false;
        }
        r->txtItemCode->setText(revenue().Code());
        r->txtItemName->setText(revenue().Exam());
        r->txtWTax->setText(withholdingTax(revenue().Code()));
        // Set last, after the tax query. If that query throws, a newly found code differs from the
        // accepted one, and the save looks it up once more.
        r->acceptedCode = revenue().Code();
        return true;
    } catch (const std::exception& e) {
        showError(this, e);
        return false;
    }
}

bool frmRefund::ValidatePFAmount(int row)
{
    return checkAmount(m_rows[size_t(row)]->txtPFAmount->text(), true);
}

bool frmRefund::ValidateWTax(int row)
{
    if (text::IsNumeric(m_rows[size_t(row)]->txtWTax->text())) return true;
    ui::MsgBox("Tax entered is not a valid number.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
    return false;
}

// The sum comes from entry(), the same values the save posts, so the figure shown and the one
// posted are added up alike. With all amounts blank the box is emptied instead of showing a zero.
void frmRefund::showFeeTotal()
{
    bool any = false;
    for (const DoctorRow* row : m_rows) any = any || !row->txtPFAmount->text().trimmed().isEmpty();
    txtPFPayment->setText(any ? text::FormatDefault(entry().FeeTotal().toDouble()) : QString());
}

// Reads the boxes as they stand and checks nothing, since the running total calls it while amounts
// are still being typed. Blank rows go in as well, so fees holds one element per row, in the order
// shown. A save must run checkEntry first.
OverDepositRefund frmRefund::entry() const
{
    OverDepositRefund refund;
    refund.receiptNumber = txtRefNum->text();
    refund.idNum = txtIDNum->text();
    refund.patientName = txtPatientName->text();
    refund.paymentLetter = paymentLetter();
    auto amount = [](const QLineEdit* box) { return db::Currency::fromDouble(services::ToDouble(box->text())); };
    refund.refund = amount(txtGrossAmount);
    // A fee's doctor is the one the look-up gave (the save looks a changed
    // code up again before it posts).
    for (const DoctorRow* row : m_rows)
        refund.fees.push_back({row->acceptedCode, amount(row->txtPFAmount), row->txtWTax->text()});
    return refund;
}

// Returns false in each case, so checkEntry can refuse and leave in one statement. An empty
// message means that the check which failed has already told the cashier why.
bool frmRefund::refuse(QWidget* field, const QString& message)
{
    if (!message.isEmpty()) ui::MsgBox(message, ui::Buttons::OKOnly, ui::Icon::Exclamation);
    field->setFocus();
    return false;
}

// Goes through the window from top to bottom and stops at the first refusal, with the focus in the
// field to correct. The checks made on leaving a field are not enough, as the save buttons skip
// them.
bool frmRefund::checkEntry()
{
    // Two characters are the bare prefix: an empty box completes to "OR", and "PR" alone is no
    // number either.
    if (CompleteNumber(txtRefNum->text()).size() <= 2) return refuse(txtRefNum, "Please enter the OR number.");
    // The number may have been taken since it was typed.
    if (!ValidateRefNum()) return refuse(txtRefNum, QString());
    if (!ValidatePaymentCode() || txtIDNum->text().trimmed().isEmpty())
        return refuse(ValidatePaymentCode() ? static_cast<QWidget*>(txtIDNum) : cboPaymentCode,
                      "Please choose the patient.");
    // With 1001 picked and the box then changed to 1002, the look-up runs again. It must leave a
    // picked patient behind, so an m_patientID still empty refuses the entry even when the look-up
    // itself did not.
    if (txtIDNum->text() != m_patientID && (!ValidateIDNum() || m_patientID.isEmpty()))
        return refuse(txtIDNum, QString());
    if (!txtGrossAmount->text().trimmed().isEmpty() && !ValidateGrossAmount()) return refuse(txtGrossAmount, QString());
    for (int i = 0; i < DoctorRows; ++i) {
        DoctorRow* row = m_rows[size_t(i)];
        if (row->txtItemCode->text() != row->acceptedCode && !ValidateItemCode(i))
            return refuse(row->txtItemCode, QString());
        if (!ValidatePFAmount(i)) return refuse(row->txtPFAmount, QString());
        // This is a row without an amount, since a typed zero was refused one step earlier. Its
        // doctor and tax may stay filled in; neither is checked further.
        if (services::ToDouble(row->txtPFAmount->text()) == 0) continue;
        // A fee is paid to a doctor, with the doctor's tax.
        if (row->acceptedCode.isEmpty()) return refuse(row->txtItemCode, "Invalid Code");
        if (!ValidateWTax(i)) return refuse(row->txtWTax, QString());
    }
    const OverDepositRefund refund = entry();
    if (refund.refund == db::Currency() && refund.FeeTotal() == db::Currency())
        return refuse(txtGrossAmount, "Please enter the hospital refund or the professional fees.");
    return true;
}

// Takes the entry and the posting context once, so the statements and the later question whether
// they were stored work from the same values. The three functions handed over build the
// statements, run them and the ledger check on the posting's connection, and look for the stored
// result. They share the locals by reference.
bool frmRefund::SaveOverDepositRefund()
{
    if (!checkEntry()) return false;
    const OverDepositRefund refund = entry();
    const services::PostingContext context = services::LogInContext();
    QStringList statements;
    // No button is recorded when the save is called directly, not through one of the two click
    // handlers.
    QPushButton* pressed = m_pressed ? m_pressed : cmdSaveExit;
    const bool posted = reversal::PostFromWindow(
        this, refund.receiptNumber, pressed,
        [&] { statements = OverDepositRefundSQL(refund, context); },
        [&](db::Connection& connection) {
            for (const QString& sql : statements) db::ExecuteChecked(connection, sql);
            services::CheckLedger(connection, {refund.receiptNumber});
        },
        [&](db::Connection& connection) { return OverDepositRefundStored(connection, refund, context); });
    // Done after success and failure alike, so a posting that failed can be tried again with the
    // entry still in the window.
    pressed->setEnabled(true);
    return posted;
}

void frmRefund::cmdSaveExit_Click()
{
    m_pressed = cmdSaveExit;
    if (SaveOverDepositRefund()) accept();
}

void frmRefund::cmdSaveNext_Click()
{
    m_pressed = cmdSaveNext;
    if (SaveOverDepositRefund()) ClearRefundEntry();
}

// Leaves the payment code, collector, shift and collection date standing, so the next refund
// starts with the same kind of patient. The picked patient goes together with the ID box it must
// match.
void frmRefund::ClearRefundEntry()
{
    for (QLineEdit* box : {txtTotalHospbill, txtIDNum, txtPatientName, txtRefNum, txtGrossAmount})
        box->clear();
    for (DoctorRow* row : m_rows) row->clear();
    txtPFPayment->clear();
    m_patientID.clear();
    if (txtRefNum->isEnabled()) txtRefNum->setFocus();
}

} // namespace corrections
