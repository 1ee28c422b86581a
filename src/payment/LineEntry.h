#pragma once
// The line entry of a payment screen: the transaction-code, item-code and
// particulars boxes of a typed line with their look-ups, and Next, Edit
// Line and the two Remove Line buttons that move between the lines and take
// lines and items away.  The boxes stay the screen's, which builds and lays
// them out; the part works on them once they are attached.  The screen says
// where its lines differ as data (its payment codes, how a new line's boxes
// are left) and, where it takes a box's text itself, through a callback.

#include "LineBoxBinding.h"
#include "PayorFound.h"
#include "payment/entry/Grids.h"
#include "payment/entry/LineAmounts.h"

#include "platform/db/Currency.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace lookups {
class clsRevenue;
}

namespace payment {

class LineEntry
{
public:
    // Where the screens' lines differ.
    struct Rules
    {
        // The screen's payment codes (credit lines, whole payments).
        PaymentCodeRules codes = {};
        // A new line's transaction and item codes open (else the
        // transaction code closed and the item code as it was).
        bool codesOpen = true;
        // A new line empties the slip box under every payment code (else
        // only where the box takes the focus).
        bool slipBoxAlwaysEmptied = false;
        // Next refuses to leave a typed line (a code or an amount) that has
        // no slip reference: the totals and the save skip such a line.
        bool nextWantsSlipOfTypedLine = false;
        // The line boxes only the screen has, emptied for a new line or for
        // a line about to be loaded (`forEdit`).
        std::function<void(bool forEdit)> clearOwnBoxes = {};
        // A transaction code the screen checks itself: its answer, or
        // nothing (the revenue is then looked up and written into the
        // current line).
        std::function<std::optional<bool>()> ownTransCode = {};
        // The item code found put where the screen keeps it; false leaves
        // it to the current line's item cell.
        std::function<bool()> ownItemCode = {};
    };

    // What the part works on that the screen holds and the rest of it uses
    // too: the grids, the binding of the line boxes to the current line,
    // the number of that line, whether the lines are a walk-in payor's
    // items, and what the payor's look-ups left; and what it asks of the
    // screen.
    struct Screen
    {
        TextGrid& slips;
        TextGrid& items;
        LineBoxBinding& binding;
        int& currentLine;
        const bool& cashItemMode;
        PayorFound& payor;
        std::function<QString()> paymentCode;
        // The net of a slip-grid row and the total of charges worked out.
        std::function<void(int row)> computeLineTotals;
        // The discount class of a list entry selected on the current line.
        std::function<void(const QString& entry)> selectDiscountClass;
        // A step that asks the server: a refused statement told, false.
        std::function<bool(const std::function<void()>& step)> serverStep;
        std::function<void(const QString& text)> setStatus;
    };

    // The boxes and buttons, once the screen has built them (the
    // withholding-tax box may be missing).  `screen` owns the connections
    // and holds the discount option buttons.
    struct Boxes
    {
        QWidget* screen = nullptr;
        QLineEdit* chargeSlip = nullptr;
        QLineEdit* accountCode = nullptr;
        QLineEdit* transCode = nullptr;
        QPushButton* transCodeButton = nullptr;
        QLineEdit* itemCode = nullptr;
        QPushButton* itemCodeButton = nullptr;
        QPlainTextEdit* particulars = nullptr;
        QComboBox* discountClass = nullptr;
        QLineEdit* percent = nullptr;
        QLineEdit* grossAmount = nullptr;
        QLineEdit* totalDiscount = nullptr;
        QLineEdit* netAmount = nullptr;
        QLineEdit* wTax = nullptr;
        QTabWidget* tabs = nullptr;
        FlexGrid* slipGrid = nullptr;
        FlexGrid* itemGrid = nullptr;
        QPushButton* next = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* remove = nullptr;
        QPushButton* removeDetail = nullptr;
    };

    LineEntry(Rules rules, Screen screen);
    ~LineEntry();
    LineEntry(const LineEntry&) = delete;
    LineEntry& operator=(const LineEntry&) = delete;

    // Next, Edit Line, Remove Line (both) and the two "..." buttons of the
    // codes, which move into their box and leave it so that its check runs.
    void Attach(const Boxes& boxes);

    const PaymentCodeRules& CodeRules() const { return m_rules.codes; }

    // Next, Edit Line, Remove Line and Remove Line of an item.
    void cmdNext_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdRemoveDetail_Click();
    // Empties the line boxes for a new line.
    void ClearLineEntry();
    // Empties the line boxes for a line about to be loaded into them.
    void ClearLineForEdit();
    // The line boxes only the screen has, emptied (see Rules).
    void ClearOwnBoxes(bool forEdit);
    // The line boxes' text is accepted as the screen put it there.
    void settleLineBoxes();
    // Removes the item rows of the slip.
    void RemoveSlipItems(const QString& reference);
    // Takes a removed item's amount and discount off its slip line and works
    // the line out again; nothing when no line carries the reference.
    void DeductSlipItem(const QString& reference, db::Currency amount, db::Currency discount);

    // A row for the next line, and the grid's current row moved onto it.
    void stepGridRows(TextGrid& grid, FlexGrid* view);
    int gridCurrentRow(FlexGrid* grid) const;
    void setGridCurrentRow(FlexGrid* grid, int row);

    // The revenue code in the transaction-code box looked up (its pick list
    // may be offered); false when none was found or chosen.
    bool findRevenue();
    // The revenue just found written into slip-grid row `row`: its code,
    // name, account code and group, the particulars, the items flag (under
    // the codes that negate a credit line) and the amount.
    void enterRevenue(int row);
    // A company's hospital-bill line: the code "CP", no item, the amount open.
    void enterHospitalBillCode();
    lookups::clsRevenue& RevenueSearch();

    // The transaction-code, item-code and particulars boxes' checks (false
    // when `field` is none of them; `accepted` false keeps the focus).
    bool validateLineCode(QWidget* field, bool& accepted);
    // The transaction code's check: the screen's own, else the revenue
    // looked up and written into the current line.
    bool validateTransCodeBox();
    // The item-code box's check: a doctor, an exam of the revenue or nothing.
    bool validateItemCode();
    // The item code found written into the current line's item cell, and
    // the line worked out again (the rate just put into the amount box is
    // the line's amount).
    void itemCodeSettled();
    bool validateParticulars();
    // The focus entering the transaction-code, item-code or particulars box.
    void lineCodeFocusIn(QObject* watched);
    // Enter in the particulars moves on without a line break; true when taken.
    bool particularsKey(QObject* watched, QKeyEvent* key);

    // The revenue (transaction) code typed last: its items flag ("Y": the
    // item code is an exam of the revenue) and its account code ("D" when it
    // has none, "P" for doctors' fees: the item code is a doctor).  Whether
    // the current doctor's line carries withholding tax; the rate of the
    // exam or item found for the line.  The fee look-ups of the screens set
    // them too.
    QString RevenueWithItems;
    QString RevenueAccountCode = "D";
    bool FeeWithTax = false;
    db::Currency ItemRate;

private:
    bool writeCurrentLine(int col, const QString& text) { return m_screen.binding.Write(col, text); }
    QString paymentCode() const { return m_screen.paymentCode(); }

    Rules m_rules;
    Screen m_screen;
    Boxes m_boxes;
    std::unique_ptr<lookups::clsRevenue> m_revenueSearch;
};

} // namespace payment
