#pragma once
// The Save handler's view of a payment screen, for what every payment screen
// does alike: the payment on its shared fields, its connection and number
// box, the boxes a refusal focuses, the clearing after a stored receipt.  A
// screen's own adapter adds its fields, its series, its save and its dialogs.

#include "SaveHandler.h"

#include "payment/PaymentScreen.h"

namespace payment {

class PaymentScreenSave : public ReceiptSaveScreen
{
public:
    explicit PaymentScreenSave(PaymentScreen& screen) : m_screen(screen) {}

    ReceiptEntry Entry() override { return m_screen.SaveEntry(); }
    db::ConnectionPtr EntryConnection() override { return m_screen.EntryConnection(); }
    void DisableTotalAmount() override { m_screen.DisableTotalAmount(); }
    void FocusPayor() override { m_screen.FocusPayorForSave(); }
    void FocusChargeSlip() override { m_screen.FocusSlipBoxForSave(); }
    void SetReceiptNumber(const QString& number) override { m_screen.SetReceiptNumber(number); }
    QString FindNextReceiptNumber() override { return m_screen.FindNextReceiptNumber(); }
    void ResetForNextPayment() override { m_screen.ResetAfterSave(); }
    void FocusPaymentBox(PaymentBox box) override { m_screen.FocusPaymentBox(box); }
    void TakeOffAppliedReceipt(const QString& number) override { m_screen.TakeOffAppliedReceipt(number); }

private:
    PaymentScreen& m_screen;
};

} // namespace payment
