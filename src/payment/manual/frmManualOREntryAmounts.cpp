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
    connect(txtTRAmount, &QLineEdit::textChanged, this, &frmManualOREntry::trAmountChanged);
    connect(cmdSearch, &QPushButton::clicked, this, &frmManualOREntry::cmdSearch_Click);
}

// ---------------------------------------------------------------- events

// An accepted card amount moves on to the cash; a refused one keeps the
// focus in its box.
void frmManualOREntry::fieldLeft(QWidget* field)
{
    if (m_tender.IsCardAmount(field) && m_tender.CashAmountShown()) focusAfterLeaving(m_tender.CashAmount());
    slipOrPayorLeft(field);
}

bool frmManualOREntry::fieldKey(QObject* watched, const QKeyEvent* key)
{
    return slipOrPayorKey(watched, key);
}

void frmManualOREntry::fieldFocusIn(QObject* watched)
{
    m_lines.lineCodeFocusIn(watched);
    slipOrPayorFocusIn(watched);
    if (m_tender.IsCashAmount(watched)) proposeCashAmount();
    else if (m_tender.IsCashTendered(watched)) proposeCashTendered();
}

} // namespace payment::manual
