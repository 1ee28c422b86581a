#pragma once
// "Manual OR Data Entry": the payment screen of the manual OR series, on which
// a cashier keys a payment written by hand on a pre-numbered receipt.  It is
// a payment screen like the cash screen; what is its own (the payment codes
// and their field states, the slip-grid columns, the number series) is data
// in ManualEntryData.

#include "ManualEntryData.h"

#include "payment/LineBoxBinding.h"
#include "payment/PaymentScreen.h"
#include "payment/SlipLoader.h"

#include <QPointer>

class QKeyEvent;

namespace payment::manual {

class frmManualOREntry : public PaymentScreen
{
    Q_OBJECT
public:
    explicit frmManualOREntry(QWidget* parent = nullptr);
    ~frmManualOREntry() override;

    // Opens the screen's own connection and fills the screen.  False after a
    // failure, which has been reported; the screen is then not to be shown.
    bool Load();
    void Activate() override;
    void ResetEntry() override;
    // Every card on file, after an empty first entry.
    void LoadCards();

    // A slip's items into the item grid, for the current line.  A charge
    // slip refused by its status (told to the cashier) or that could not be
    // read (reported) is Refused; one not on file has NoItems.  The header
    // values are then in LoadedValues().
    SlipLoad LoadChargeSlip(const QString& slipNumber) override;
    // False when the assessment has no items or could not be read.
    bool LoadAssessment(const QString& slipNumber) override;
    const LoadedSlip& LoadedValues() const { return m_slip; }

    // The discount of slip-grid row `row` under the class code, written into
    // its items on a loaded slip.
    db::Currency ComputeSlipDiscount(const QString& code, int row) override;
    // The classification discount of the class entry on row `row`.
    db::Currency ApplyMSSDiscount(const QString& classEntry, int row);
    // Puts the typed discount on the current line; false when it is no number.
    bool ApplyLineDiscount();
    // The net of row `row` and the total of charges.
    void ComputeLineTotals(int row) override;
    // Selects the class entry of exactly this text (none: no change), which
    // applies its discount.
    void SelectDiscountClass(const QString& entry) override;
    // Applies the percent to the current line as the percent box does.
    void AutoDiscount(const QString& percent);

    // ---------------------------------------------------------------- slips and payor
    // The slip box, the slip check and the slip line, and the slip box by
    // payment code (frmManualOREntrySlips.cpp); the payor's boxes
    // (frmManualOREntryPayor.cpp).

protected:
    void linesDone() override;
    // "." numbers a manual slip after its row.
    std::optional<bool> ownSlipText(const QString& slip) override;
    bool payorBoxTriesSlip() override;
    // The "MD" line: one doctor's fee picked from the patient's list.
    FeeOutcome takeFee() override;

private:
    void bindSlipAndPayor();
    // The slip and payor boxes that check what they hold when left.
    bool checksSlipOrPayor(const QObject* watched) const;
    // False when `field` is none of them; `accepted` false keeps the focus.
    bool validateSlipOrPayor(QWidget* field, bool& accepted);
    void slipOrPayorLeft(QWidget* field);
    void slipOrPayorFocusIn(QObject* watched);
    // True when the key was theirs and goes no further.
    bool slipOrPayorKey(QObject* watched, const QKeyEvent* key);
    void accountCodeChanged();
    // ---------------------------------------------------------------- end of slips and payor

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    ReceiptSeries currentSeries() const override { return ManualSeries(); }
    const std::vector<GridColumn>& slipColumns() const override { return SlipColumns(); }
    QString paymentCodeHint() const override { return PaymentCodeHint; }
    QString cashAmountRefusal() const override;

private:
    void buildLayout();
    QWidget* buildPayor();
    QWidget* buildHidden();
    void bindLineBoxes();

    // The selection of the payment-code list: the code's field states, unless
    // the screen is filling or clearing itself.
    void choosePaymentCode();
    bool paymentCodeKey(QKeyEvent* key);
    // Runs the check of a field that is being left; false keeps the focus in it.
    bool checkField(QWidget* field);
    bool validatesWhenLeft(QObject* watched) const;

    // Line amounts and discounts.
    void bindAmountBoxes();
    void chooseClass(bool click);
    void classEnter();
    // The percent's outcome on the current line; false when it is refused.
    bool applyPercent(const QString& percent);
    bool validatePercent();
    bool validateGrossAmount();
    bool validateCashTendered();
    // The fields whose check runs when they are left; `accepted` false keeps
    // the focus there.
    bool validateAmountField(QWidget* field, bool& accepted);
    void amountFieldLeft(QWidget* field);
    void amountFieldFocusIn(QObject* watched);
    bool amountFieldKey(QObject* watched, QKeyEvent* key);

    // A slip loads by the shared rules, but a ZEL charge slip keeps the 20%
    // senior rule, a ZEL package is paid at its items' sum and no checker,
    // card or manual amounts come with an assessment.
    bool loadSlip(const std::function<bool(SlipLoader&, const QString& lineReference)>& load);
    // The field a refused check sends the focus back to: its focus-enter
    // work does not run again, as the focus never really left it.
    QPointer<QWidget> m_returningTo;

    QLabel* lblAdmission = nullptr;

    // ---------------------------------------------------------------- line codes and line buttons
    // The transaction-code, item-code and particulars boxes and the line
    // buttons (frmManualOREntryLines.cpp) are the payment screen's, under
    // this screen's rules; the revenue settings they keep are the payment
    // screen's too, here under this screen's names.
public:
    QString& LineAccountCode = RevenueAccountCode;
    QString& LineWithItems = RevenueWithItems;
    bool& TaxAlreadyWithheld = FeeWithTax;
    lookups::clsRevenue& RevenueLookup() { return revenueSearch(); }

protected:
    PaymentCodeRules paymentCodeRules() const override { return ManualCodes; }
    // A new line's transaction code waits for its slip; the slip box is
    // emptied under every code.
    LineClearing lineClearing() const override { return {.codesOpen = false, .slipBoxAlwaysEmptied = true}; }

private:
    void bindLineCodes();
    bool validateTransCode();
    // "HB" a hospital-bill line, "MD" a doctor's fee of the patient.
    bool validateCompanyTransCode();
    bool enterCompanyFee();
    // The check of a line-code box being left (`accepted` false keeps the
    // focus there); false when `field` is none of them.
    bool validateLineCode(QWidget* field, bool& accepted);
    // ---------------------------------------------------------------- end of line codes and line buttons

    // ---------------------------------------------------------------- the Save
    // (frmManualOREntrySave.cpp)
public:
    // The Save button: the checks, the number still free, the save of a
    // manual receipt and, once it is stored, the screen cleared with the
    // next free number.
    void cmdSave_Click();

private:
    class SaveScreen;
    void bindSave();
    // ---------------------------------------------------------------- end of the Save
};

} // namespace payment::manual
