#pragma once
// "Temporary Receipt Entry": the payment screen on which a payment is
// receipted under a temporary (PR) number, which TR posting later turns into
// an official receipt.  It is a payment screen like the cash and manual OR
// screens; what is its own (the payment codes and their field states, the
// slip-grid columns, the PR series, the amount rules) is data in
// TemporaryEntryData and its amount rules.

#include "TemporaryEntryData.h"

#include "payment/PaymentScreen.h"

namespace payment::temporary {

class frmTemporaryReceipt : public PaymentScreen
{
    Q_OBJECT
public:
    explicit frmTemporaryReceipt(QWidget* parent = nullptr);
    ~frmTemporaryReceipt() override;

    // Opens the screen's own connection and fills the screen.  False after a
    // failure, which has been reported; the screen is then not to be shown.
    bool Load();

protected:
    const std::vector<GridColumn>& slipColumns() const override { return SlipColumns(); }


    bool validatesWhenLeft(QObject* watched) const override;
    bool validateField(QWidget* field, bool& accepted) override;
    void fieldFocusIn(QObject* watched) override;

    void fieldLeft(QWidget* field) override;
    bool fieldKey(QObject* watched, const QKeyEvent* key) override;

    // The slip box, the payor's look-ups, the line codes and the slip
    // loaders are the payment screen's; what is this screen's own is given
    // as their rules: under CASH TRANS the payor's text is tried as a slip,
    // and a slip brings no pharmacy discount.

private:
    // The Save button: the payment saved as a temporary receipt of the PR
    // series (frmTemporaryReceiptSave.cpp).
    void cmdSave_Click();
    void bindSave();
};

} // namespace payment::temporary

namespace payment {
struct SeriesSaveRules;
}

namespace payment::temporary {
// What the screen's Save checks the payment and saves it by (frmTemporaryReceiptSave.cpp).
extern const SeriesSaveRules TemporarySave;
} // namespace payment::temporary
