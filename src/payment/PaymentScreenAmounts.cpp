// The amount boxes as the screen routes them: their checks as they are left
// (LineMoney's, and the TR box's) and the keys they take.
#include "PaymentScreen.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace payment {

bool PaymentScreen::validateAmountField(QWidget* field, bool& accepted)
{
    if (m_money.CheckLeft(field, accepted)) return true;
    if (!ReceiptBoxes().txtSearch || field != ReceiptBoxes().txtSearch) return false;
    accepted = validateSearch();
    return true;
}

bool PaymentScreen::amountFieldKey(QObject* watched, QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (watched == AmountBoxes().cboClass) {
        m_money.ClassEnter();
        return false;
    }
    if (Tenders().EnterKey(watched)) return true;
    if (ReceiptBoxes().txtTRAmount && watched == ReceiptBoxes().txtTRAmount && Tenders().CashAmountShown()) {
        Tenders().FocusCashAmount();
        return true;
    }
    return false;
}

} // namespace payment
