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

    // A slip's items into the item grid, for the current line.  A charge
    // slip refused by its status (told to the cashier) or that could not be
    // read (reported) is Refused; one not on file has NoItems.  The header
    // values are then in LoadedValues().
    SlipLoad LoadChargeSlip(const QString& slipNumber) override;
    // False when the assessment has no items or could not be read.
    bool LoadAssessment(const QString& slipNumber) override;
    const LoadedSlip& LoadedValues() const { return m_slip; }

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
    ReceiptSeries currentSeries() const override { return ManualSeries(); }
    const std::vector<GridColumn>& slipColumns() const override { return SlipColumns(); }
    QString paymentCodeHint() const override { return PaymentCodeHint; }
    QString cashAmountRefusal() const override;
    std::vector<FieldState> fieldStatesFor(const QString& code) const override;
    QString paymentCodeLetters() const override { return PaymentCodeLetters; }
    bool validatesWhenLeft(QObject* watched) const override;
    bool validateField(QWidget* field, bool& accepted) override;
    // An accepted card amount moves on to the cash.
    void fieldLeft(QWidget* field) override;
    void fieldFocusIn(QObject* watched) override;
    bool fieldKey(QObject* watched, const QKeyEvent* key) override;

private:
    // Line amounts and the modes of payment.
    void bindAmountBoxes();

    // A slip loads by the shared rules, but a ZEL charge slip keeps the 20%
    // senior rule, a ZEL package is paid at its items' sum and no checker,
    // card or manual amounts come with an assessment.
    bool loadSlip(const std::function<bool(SlipLoader&, const QString& lineReference)>& load);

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
