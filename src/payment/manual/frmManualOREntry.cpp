#include "frmManualOREntry.h"

#include "payment/ScreenParts.h"

#include "session/WorkingValues.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>


namespace payment::manual {

frmManualOREntry::frmManualOREntry(QWidget* parent)
    : PaymentScreen("frmManualOREntry", "Manual OR Data Entry", {.series = [] { return ManualSeries(); }}, {}, {},
                    // Only "CA" tries the payor's text as a slip.
                    {.slipTriedUnder = {"CA"}},
                    // "." numbers a manual slip after its row; the item code
                    // closes with the other line boxes.
                    {.dotNumbersManualSlip = true, .itemCodeClosesWithLines = true},
                    // A new line's transaction code waits for its slip; the
                    // slip box is emptied under every code.  A company
                    // payment's code is the screen's own: "HB" a
                    // hospital-bill line, "MD" a doctor's fee of the patient.
                    {.codes = ManualCodes,
                     .codesOpen = false,
                     .slipBoxAlwaysEmptied = true,
                     .nextWantsSlipOfTypedLine = true,
                     .ownTransCode = [this]() -> std::optional<bool> {
                         if (!Codes().Text().startsWith("CO")) return std::nullopt;
                         return validateCompanyTransCode();
                     }},
                    {.hint = PaymentCodeHint, .letters = PaymentCodeLetters, .statesFor = FieldStatesFor}, {},
                    parent)
{
    QGroupBox* temporary = buildTemporaryReceipts();
    ReceiptBoxes().txtSearch->setMinimumWidth(90);
    buildEntryScreen("Manual OR #", true, temporary);
    InitTRGrid(AppliedReceipts());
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

// ---------------------------------------------------------------- events

bool frmManualOREntry::validatesWhenLeft(QObject* watched) const
{
    return SlipAndPayor().ChecksWhenLeft(watched) || watched == AmountBoxes().txtWTax
           || watched == ReceiptBoxes().txtSearch;
}

bool frmManualOREntry::validateField(QWidget* field, bool& accepted)
{
    return Lines().validateLineCode(field, accepted) || SlipAndPayor().Check(field, accepted)
           || validateAmountField(field, accepted);
}

} // namespace payment::manual
