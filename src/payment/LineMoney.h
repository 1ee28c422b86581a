#pragma once
// The money of the line being entered on a payment screen: the amount,
// class, percent, discount, withholding and total boxes, what they write
// into the current line, the line's net and the total of charges, and their
// checks as the cashier leaves them.  The discounts are worked out by
// LineDiscounts under the screen's rules; the boxes stay the form's, which
// builds them, and the part works on them once they exist.  Each screen says
// where its amounts differ as data (Rules).

#include "LineBoxBinding.h"
#include "PaymentBlocks.h"
#include "payment/entry/LineAmounts.h"
#include "payment/entry/LineDiscounts.h"
#include "payment/entry/PaymentModes.h"

#include "platform/db/Currency.h"

#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;
class QObject;
class QWidget;

namespace payment {

class TenderBoxes;

class LineMoney
{
public:
    // Where the screens' amounts differ.
    struct Rules
    {
        LineDiscounts::Rules discounts = {};
        // The percent box keeps two decimals ("12.50"; else a whole
        // percent, "12").
        bool percentWithDecimals = false;
        // A whole percent beyond 16 bits counts as above 100 (else as no
        // number).
        bool percentBeyondRangeAboveHundred = false;
        // Enter in the class list opens (or closes) the discount box with
        // the percent box.
        bool classEnterSetsDiscountBox = true;
        // The class whose choice by Enter proposes a percent, and that
        // percent (none when the code is empty).
        QString classCodeWithPercent = {};
        QString classPercent = {};
        // A class given by a caller is found by its code, the entry's first
        // two letters (else by the whole entry, as written).
        bool classFoundByCode = false;
        // A whole payment's amount is the line's amount and net under every
        // code but a lump sum's ("L...", else only under "P..." and "D...").
        bool wholePaymentOnLineButLumpSum = false;
        TenderRules tender{.coversCashAmount = false};
    };

    // What the part asks of the screen.
    struct Screen
    {
        TextGrid& slips;
        TextGrid& items;
        LineBoxBinding& binding;
        const int& currentLine;
        const bool& cashItemMode;
        // The boxes, by block, once the form has built them.
        const LineBlock& line;
        const AmountBlock& amounts;
        const GridBlock& grids;
        TenderBoxes& tenders;
        std::function<QString()> paymentCode;
        std::function<PaymentCodeRules()> codeRules;
        std::function<int()> slipRowOfLine;
        std::function<bool()> resetting;
        // Runs a step that asks the server; false when it failed (told).
        std::function<bool(const std::function<void()>&)> serverStep;
    };

    LineMoney(Rules rules, LineDiscounts::Sources sources, Screen screen);

    const Rules& GetRules() const { return m_rules; }
    const LineDiscounts& Discounts() const { return m_discounts; }

    // The gross amount box writing the current line's amount, the class list
    // its discount.
    void BindBoxes(QObject* context);

    // The net of row `row` of the slip grid (in cash-item mode the boxes'
    // sub-total) and the total of charges.
    void ComputeLineTotals(int row);
    // Selects the discount class of the list entry as the rules find it
    // (none: no change), which applies it to the current line.
    void SelectDiscountClass(const QString& entry);
    // The class list's selection put on the current line (its discount
    // checked against the line after).
    void ChooseClass();
    // Enter in the class list: the choice, and the percent and discount
    // boxes opened for a class.
    void ClassEnter();
    // A percent given by a caller applied to the current line, whatever the
    // outcome the totals worked out again.
    void AutoDiscount(const QString& percent);
    // The typed discount put on the current line; false when it is refused.
    bool ApplyLineDiscount();

    // The amount boxes' checks as they are left; false when `field` is none
    // of them (`accepted` false keeps the focus there).
    bool CheckLeft(QWidget* field, bool& accepted);
    bool ValidateWTax();
    bool ValidateTotalAmount();

private:
    bool validatePercent();
    bool validateGrossAmount();
    // The percent's outcome on the current line; false when it is refused.
    bool applyPercent(const QString& percent, bool whole);
    void clearPercentDiscount();
    // The discount typed into its box on a line holding a reference.
    bool applyTypedDiscount();
    // In cash-item mode a line's discount is its item's: the item grid is
    // what the total counts and what the save posts.
    void syncItemDiscount();
    bool write(int col, const QString& text) { return m_screen.binding.Write(col, text); }
    QString read(int col) const { return m_screen.binding.Read(col); }

    Rules m_rules;
    Screen m_screen;
    LineDiscounts m_discounts;
};

} // namespace payment
