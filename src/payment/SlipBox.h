#pragma once
// The slip box of a payment screen: what its text means by the payment code
// (a slip number checked against the server and loaded into the current
// line, a manual slip, a hospital bill, a company's admission, the "MD"
// line of a doctor's fee), the slip loaded last, and where the focus goes
// once the box is left.  The screen gives the boxes the slip fills, the
// little of its own work the box needs (Screen), and says where it differs
// as data (Rules), with a callback only where a screen does something else.

#include "OtherSlipEntry.h"
#include "SlipLoader.h"

#include "payment/entry/Grids.h"
#include "platform/db/Currency.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace lookups {
class clsAssess;
}

namespace payment {

class LineBoxBinding;
class PayorFound;

class SlipBox
{
public:
    // The status-bar hint the slip box shows under a payment code.
    struct Hint
    {
        QString code;
        QString text;
    };
    // "HB"/"MD" under the bill codes, the assessments' F1 under CA, the
    // admission under CO.
    static std::vector<Hint> BillAndCashHints();

    struct Rules
    {
        // The rules the slips are loaded by: by default a ZEL charge slip
        // keeps the 20% senior rule, a ZEL package is paid at its items' sum
        // and no checker, card or manual amounts come with an assessment.
        LoaderRules loader{.zelChargeSlipRate = false, .zelPackageAmount = false, .assessmentExtras = false};
        // A ZEL package loaded closes the discount class, percent and
        // discount boxes: it is paid at its package amount.
        bool packageClosesDiscount = false;
        // The slip line carries the assessment's checker and card.
        bool assessmentColumns = false;
        // The hints by payment code; under any other code the status bar is
        // emptied (`othersClearStatus`) or keeps what it shows.
        std::vector<Hint> hints = BillAndCashHints();
        bool othersClearStatus = true;
        // The client whose cashier goes from an empty slip box to the
        // drawee bank rather than the cash amount.
        QString draweeAfterEmptyBoxFor{};
        // "." in the box numbers a manual slip after its row.
        bool dotNumbersManualSlip = false;
        // The item code closes with the other line boxes once the lines are
        // done.
        bool itemCodeClosesWithLines = false;
        // Where a screen closes the lines otherwise (empty: the line's
        // amount, discount and code boxes close and the cash amount takes
        // the focus).
        std::function<void()> linesDone{};
        // Where a screen takes the "MD" line's fees otherwise (empty: one
        // fee picked from the patient's list and read by mode '2', with the
        // question whether its tax is already withheld).
        std::function<FeeOutcome()> takeFee{};
        // After a loaded slip was written into its line.
        std::function<void()> slipPosted{};
    };

    // The boxes the slip box reads and fills, once the screen built them
    // (`withholding` may be none).
    struct Boxes
    {
        QWidget* screen = nullptr;
        QComboBox* paymentCode = nullptr;
        QLineEdit* idNum = nullptr;
        QLineEdit* accountNum = nullptr;
        QLineEdit* payorName = nullptr;
        QLineEdit* hospitalBill = nullptr;
        QLineEdit* slip = nullptr;
        QPushButton* slipButton = nullptr;
        QLineEdit* transCode = nullptr;
        QLineEdit* itemCode = nullptr;
        QPlainTextEdit* particulars = nullptr;
        QComboBox* discountClass = nullptr;
        QLineEdit* percent = nullptr;
        QLineEdit* gross = nullptr;
        QLineEdit* discount = nullptr;
        QLineEdit* net = nullptr;
        QLineEdit* withholding = nullptr;
        QLineEdit* accountCode = nullptr;
        // The tender's boxes an empty slip box below the lines opens or
        // sends the focus to.
        QWidget* cashAmount = nullptr;
        QWidget* draweeBank = nullptr;
        FlexGrid* slipGrid = nullptr;
    };

    // What the slip box asks of the rest of the screen.
    struct Screen
    {
        // Runs a step that asks the server; a refusal is told, false returned.
        std::function<bool(const std::function<void()>&)> serverStep;
        std::function<void(const QString&)> setStatus;
        // Where the focus goes once the box's check is over, and at once
        // when the box is left (unless the cashier clicked elsewhere).
        std::function<void(QWidget*)> focusAfterCheck;
        std::function<void(QWidget*)> focusAfterLeaving;
        std::function<void()> focusParticularsAtEnd;
        std::function<lookups::clsAssess&()> assessSearch;
        // An admission typed under a company payment ("I" in-patient).
        std::function<bool(const QString& patientType)> searchAdmission;
        // The line's amounts worked out, the discount of a slip line, the
        // discount class chosen.
        std::function<void(int row)> computeLineTotals;
        std::function<db::Currency(const QString& code, int row)> computeSlipDiscount;
        std::function<void(const QString& entry)> selectDiscountClass;
    };

    // `currentLine`, `cashItemMode` and `feeWithTax` are the screen's: the
    // line being entered, whether the lines are a walk-in payor's items, and
    // whether the doctor's fee taken carries withholding tax.
    SlipBox(Rules rules, TextGrid& slips, TextGrid& items, PayorFound& payor, LineBoxBinding& lineBoxes,
            const int& currentLine, const bool& cashItemMode, bool& feeWithTax);

    void Bind(const Boxes& boxes, Screen screen);

    // What the box does with its text, by the payment code; true lets the
    // focus leave it.
    bool EnterChargeSlip();
    // `source` non-empty: the payor box tries its text as a slip.
    bool CheckSlipStatus(const QString& slip, const QString& source);
    // False only when the cashier cancels the payee question.
    bool PostSlipToGrid();
    bool ConfirmManualSlip();

    // The loaders by the rules.  A charge slip refused by its status (told to
    // the cashier) or that could not be read (reported) is Refused; one not
    // on file has NoItems.  An assessment without items or that could not be
    // read is false.
    bool LoadAssessment(const QString& slip);
    SlipLoad LoadChargeSlip(const QString& slip);
    // The slip line `line` was loaded from (its mark "*" and reference, which
    // the box no longer writes once the slip is loaded); empty for a typed or
    // manual line, or no line.
    QString LoadedSlipOf(int line) const;
    // A loaded line that no longer pays its slip (the cashier enters it as a
    // manual slip): its items and every cell go, and on the current line the
    // boxes that showed them are emptied, so that the cashier types the line.
    // False when the line held no loaded slip.
    bool UnloadLine(int line);

    // The values of the slip loaded last.
    LoadedSlip& Loaded() { return m_slip; }
    const LoadedSlip& Loaded() const { return m_slip; }

    // The box's focus work, its F1 (the pending assessments), where the
    // focus goes once it accepted what it holds, and its "..." button.
    void FocusIn();
    void F1();
    // The pending assessments of the payor named (all of them for none):
    // the one picked goes into the box, which takes it as the cashier's
    // text, and the particulars get the focus.
    void PickAssessment(const QString& payorName);
    void Left();
    void ButtonClicked();

private:
    // The box under the bill, company and lump-sum codes.
    bool enterOtherSlip();
    // The box of a cash code: a slip on no other line, checked unless the
    // payor box loaded it already.
    bool enterCashSlip(const QString& slip);
    bool enterManualSlipNumber();
    std::optional<QString> hint(const QString& code) const;
    QWidget* fieldAfterEmptyBox() const;
    void linesDone();
    FeeOutcome takeFee();
    void ensureLine(int line);

    Rules m_rules;
    TextGrid& m_slips;
    TextGrid& m_items;
    PayorFound& m_payor;
    LineBoxBinding& m_lineBoxes;
    const int& m_currentLine;
    const bool& m_cashItemMode;
    bool& m_feeWithTax;
    Boxes m_boxes;
    Screen m_screen;
    LoadedSlip m_slip;
};

} // namespace payment
