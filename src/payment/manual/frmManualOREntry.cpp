#include "frmManualOREntry.h"

#include "payment/ScreenParts.h"

#include "session/WorkingValues.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace payment::manual {

frmManualOREntry::frmManualOREntry(QWidget* parent)
    : PaymentScreen("frmManualOREntry", "Manual OR Data Entry", {.series = [] { return ManualSeries(); }}, {}, {},
                    // "." numbers a manual slip after its row; the item code
                    // closes with the other line boxes.
                    {.dotNumbersManualSlip = true, .itemCodeClosesWithLines = true}, parent)
{
    QGroupBox* temporary = buildTemporaryReceipts();
    txtSearch->setMinimumWidth(90);
    buildEntryScreen("Manual OR #", true, temporary);
    InitTRGrid(m_trList);
    bindAmountBoxes();
    bindLineCodes();
    bindSlipAndPayor();
    bindSave();
    // The form sees every key before its fields (the payment-code letters)
    // and checks the fields that validate when left.
    takeKeysFirst();
}

frmManualOREntry::~frmManualOREntry() = default;

// ---------------------------------------------------------------- load

bool frmManualOREntry::Load()
{
    return loadEntryScreen("manual OR screen", PaymentCodeEntries(session::Working().UVAKEdition));
}

// ---------------------------------------------------------------- payment code

std::vector<FieldState> frmManualOREntry::fieldStatesFor(const QString& code) const
{
    return FieldStatesFor(code);
}

// ---------------------------------------------------------------- events

bool frmManualOREntry::validatesWhenLeft(QObject* watched) const
{
    const std::initializer_list<const QObject*> fields{
        m_number.Box(), cboPaymentCode, txtPercent,    txtTotalDiscount, txtGrossAmount,  txtTotalAmount,
        txtWTax,        m_tender.CheckAmount(), m_tender.CardAmount(), m_tender.CashAmount(), m_tender.CashTendered(),
        txtSearch,      txtTransCode,   txtItemCode,    txtParticulars};
    return std::find(fields.begin(), fields.end(), watched) != fields.end() || checksSlipOrPayor(watched);
}

bool frmManualOREntry::validateField(QWidget* field, bool& accepted)
{
    return validateLineCode(field, accepted) || validateSlipOrPayor(field, accepted)
           || validateAmountField(field, accepted);
}

} // namespace payment::manual
