// The money of a manual receipt beyond what the payment screens share: the
// temporary receipts applied to it, and where the focus goes in the modes of
// payment.
#include "frmManualOREntry.h"

#include "payment/entry/Grids.h"
#include "payment/entry/LineAmounts.h"
#include "payment/entry/PaymentModes.h"
#include "payment/ScreenParts.h"
#include "payment/SlipItems.h"

#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace payment::manual {

void frmManualOREntry::bindAmountBoxes()
{
    bindMoneyBoxes();
}

// ---------------------------------------------------------------- events

// An accepted card amount moves on to the cash; a refused one keeps the
// focus in its box.
void frmManualOREntry::fieldLeft(QWidget* field)
{
    if (Tenders().IsCardAmount(field) && Tenders().CashAmountShown()) FieldChecks::FocusAfterLeaving(Tenders().CashAmount());
    SlipAndPayor().Left(field);
}

bool frmManualOREntry::fieldKey(QObject* watched, const QKeyEvent* key)
{
    return SlipAndPayor().Key(watched, key);
}

void frmManualOREntry::fieldFocusIn(QObject* watched)
{
    Lines().lineCodeFocusIn(watched);
    SlipAndPayor().FocusIn(watched);
    if (Tenders().IsCashAmount(watched))
        proposeCashAmount();
    else if (Tenders().IsCashTendered(watched))
        proposeCashTendered();
}

} // namespace payment::manual
