#pragma once
// The payor block's look-ups: the patient and company searches behind the
// ID, account and payor boxes (which load the payor's other details), the
// deposit that a found patient opens, the hospital bill they show and the
// pending assessments of F1 in the payor box.  The boxes stay the screen's,
// which builds and lays them out; the part is handed them once they are
// built.  What a screen does differently it says in the Rules: as data where
// it is data, through a step where it does something of its own.

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace payment {

class PayorDetails;
class PayorFound;

class PayorLookup
{
public:
    struct Rules
    {
        // The payment codes (by how they begin) under which the payor box's
        // text is tried as a slip number.
        QStringList slipTriedUnder = {};
        // A payor's text that is never tried as a slip (the walk-in payor).
        QString neverASlip = {};
        // The payor's text is about to be tried as a slip.
        std::function<void()> beforeSlipTried = {};
        // The ID box of a deposit: before "In Patient Deposit?"; a refusal
        // after Yes (true: refused and handled); after the payor was found
        // (none: the payor's bill shown).
        std::function<void()> beforeDepositQuestion = {};
        std::function<bool()> refuseBilledDeposit = {};
        std::function<void()> afterDepositFound = {};
        // The found patient's bill shown (none: into the bill box).
        std::function<void()> showPayorBill = {};
        // A company code taken without a look-up (true: handled).
        std::function<bool()> companyShortcut = {};
        // After the payor's own bill was shown for the account box.
        std::function<void()> afterOwnAccountBill = {};
        // What a deposit's particulars name ("PAYMENT FOR ...").
        std::function<QString()> paymentForName = {};
    };

    // The boxes the look-ups read and fill.
    struct Boxes
    {
        QComboBox* paymentCode = nullptr;
        QLineEdit* idNum = nullptr;
        QLineEdit* accountNum = nullptr;
        QLineEdit* patientName = nullptr;
        QLineEdit* accountName = nullptr;
        QLineEdit* totalHospbill = nullptr;
        QLineEdit* chargeSlip = nullptr;
        QLineEdit* transCode = nullptr;
        QLineEdit* accountCode = nullptr;
        QPlainTextEdit* particulars = nullptr;
        QGroupBox* discounts = nullptr;
        QComboBox* classList = nullptr;
        QLineEdit* percent = nullptr;
        QLineEdit* totalDiscount = nullptr;
        QLineEdit* totalAmount = nullptr;
        QPushButton* next = nullptr;
    };

    // What the look-ups ask of the screen they are part of.
    struct Screen
    {
        // The slip check of the slip box, `source` naming the payor box.
        std::function<bool(const QString& slip, const QString& source)> checkSlip = {};
        // The slip box's pick of a pending assessment of the payor named.
        std::function<void(const QString& payorName)> pickAssessment = {};
        // A step that asks the server, a refusal told to the cashier.
        // Where the focus goes once the check is over.
        std::function<void(QWidget*)> focusAfterCheck = {};
    };

    PayorLookup(Rules rules, PayorDetails& details, PayorFound& payor);

    void Bind(const Boxes& boxes, Screen screen);

    // The checks of the payor's boxes as they are left; false keeps the focus.
    bool CheckIDBox();
    bool CheckAccountBox();
    bool CheckPayorBox();
    // F1 in the payor box: the pending assessments.
    void PayorF1();

    // Look-ups of the payor; true when one was found or picked.
    bool SearchInpatient();
    bool SearchOutpatient();
    bool SearchInpatientDeposit();
    bool SearchCompany();
    bool SearchCompanyAccount();
    // An admission typed into a company payment's slip box ("I" in-patient).
    bool SearchAdmissionForCompany(const QString& patientType);

    // The hospital bill of the ID and account as the bill box shows it.
    static QString HospitalBill(const QString& idNum, const QString& account);
    // The found patient's bill into the bill box.  Runs only after a
    // look-up found the payor: a bill for an ID nobody chose would be shown
    // as the payor's.
    void ShowBill();

private:
    // The ID box's look-up by the payment code; false: none found.
    bool lookUpIDBox();
    bool depositPath();
    bool companyPath();
    bool searchPatient(int kind);
    void applyDepositFields();
    void showPayorBill();
    bool triesSlip() const;
    // A refused look-up of the ID box: what the payor found before gave
    // the screen goes with it.
    void forgetCompany();
    void forgetPatient();

    Rules m_rules;
    PayorDetails& m_details;
    PayorFound& m_payor;
    Boxes m_boxes;
    Screen m_screen;
};

} // namespace payment
