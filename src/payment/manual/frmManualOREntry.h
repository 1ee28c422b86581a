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

    // The header values of the slip loaded last.
    const LoadedSlip& LoadedValues() const { return SlipEntry().Loaded(); }

    // ---------------------------------------------------------------- slips and payor
    // The slip box is the payment screen's SlipBox and the payor's boxes its
    // PayorLookup, each under this screen's rules (given at construction).

protected:
    // ---------------------------------------------------------------- end of slips and payor

protected:
    const std::vector<GridColumn>& slipColumns() const override { return SlipColumns(); }
    bool validatesWhenLeft(QObject* watched) const override;
    bool validateField(QWidget* field, bool& accepted) override;
    // An accepted card amount moves on to the cash.
    void fieldLeft(QWidget* field) override;
    void fieldFocusIn(QObject* watched) override;
    bool fieldKey(QObject* watched, const QKeyEvent* key) override;

private:
    // Line amounts and the modes of payment.
    void bindAmountBoxes();

    // ---------------------------------------------------------------- line codes and line buttons
    // The transaction-code, item-code and particulars boxes and the line
    // buttons are the payment screen's line entry, under this screen's rules
    // (given in the constructor); the revenue settings it keeps are here
    // under this screen's names.
public:
    QString& LineAccountCode = RevenueAccountCode;
    QString& LineWithItems = RevenueWithItems;
    bool& TaxAlreadyWithheld = FeeWithTax;
    lookups::clsRevenue& RevenueLookup() { return Lines().RevenueSearch(); }

private:
    void bindLineCodes();
    bool validateCompanyTransCode();
    bool enterCompanyFee();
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

namespace payment {
struct SeriesSaveRules;
}

namespace payment::manual {
// What the screen's Save checks the payment and saves it by (frmManualOREntrySave.cpp).
extern const SeriesSaveRules ManualSave;
} // namespace payment::manual
