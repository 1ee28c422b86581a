#pragma once
// "Manual OR Data Entry": the payment screen of the manual OR series, on which
// a cashier keys a payment written by hand on a pre-numbered receipt.  It is
// a payment screen like the cash screen; what is its own (the payment codes
// and their field states, the slip-grid columns, the number series) is data
// in ManualEntryData.

#include "ManualEntryData.h"

#include "payment/LineBoxBinding.h"
#include "payment/PaymentScreen.h"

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    ReceiptSeries currentSeries() const override { return ManualSeries(); }
    const std::vector<GridColumn>& slipColumns() const override { return SlipColumns(); }
    QString paymentCodeHint() const override { return PaymentCodeHint; }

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
    int rowOfLine() const;

    LineBoxBinding m_lineBoxes{m_slips, [this] { return rowOfLine(); }};
    // The field a refused check sends the focus back to: its focus-enter
    // work does not run again, as the focus never really left it.
    QPointer<QWidget> m_returningTo;

    QLabel* lblAdmission = nullptr;
};

} // namespace payment::manual
