#include "frmTemporaryReceipt.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTimer>


namespace payment::temporary {

frmTemporaryReceipt::frmTemporaryReceipt(QWidget* parent)
    : PaymentScreen("frmTemporaryReceipt", "Temporary Receipt Entry",
                    // The PR box always holds a number of the series: one
                    // outside it is kept from being left without a word.
                    {.series = [] { return TemporarySeries(); }, .tellsNumberOutsideSeries = false},
                    // A payor's Null credit limit shows nothing.
                    {.nullCreditLimitEmpty = true},
                    // The bill of whatever the ID box holds is shown once
                    // its look-up is over, found or not.
                    {.billAfterEveryIDLookup = true},
                    // Every "C" code tries the payor's text as a slip.
                    {.slipTriedUnder = {"C"}},
                    // Only the bill codes have a slip-box hint; under the
                    // others the status bar keeps what it shows.  A slip
                    // brings no pharmacy discount.
                    {.loader = {.zelChargeSlipRate = false,
                                .zelPackageAmount = false,
                                .assessmentExtras = false,
                                .pharmacyValues = false},
                     .hints = {{"I", "HB = HOSPITAL BILL | MD = DOCTORS PAYMENT"},
                               {"O", "HB = HOSPITAL BILL | MD = DOCTORS PAYMENT"}},
                     .othersClearStatus = false},
                    // A new line's transaction code waits for its slip; the
                    // slip box is emptied under every code.
                    {.codes = TemporaryCodes, .codesOpen = false, .slipBoxAlwaysEmptied = true},
                    {.hint = PaymentCodeHint,
                     .letters = PaymentCodeLetters,
                     .codeOf = PaymentCodeOfEntry,
                     .statesFor = FieldStatesFor},
                    // No pharmacy slip brings its stored discounts here, the
                    // FOLQ client's doctors' items are discounted like the
                    // others, the percent is whole (a percent too large to
                    // hold is above 100), Enter in the class list opens only
                    // the percent box, and a short tender is taken, a blank
                    // one not.
                    {.discounts = {.pharmacyDiscounts = false, .folqDoctorsDiscounted = true, .wholePercent = true},
                     .percentBeyondRangeAboveHundred = true,
                     .classEnterSetsDiscountBox = false,
                     .tender = {.coversCashAmount = false, .blankRefused = true}},
                    parent)
{
    buildEntryScreen("PR Number", false, nullptr);
    bindMoneyBoxes();
    attachLineEntry();
    bindSlipAndPayor();
    bindSave();
    // The form sees every key before its fields (the payment-code letters)
    // and checks the fields that validate when left.
    takeKeysFirst();
}

frmTemporaryReceipt::~frmTemporaryReceipt() = default;

bool frmTemporaryReceipt::Load()
{
    return loadEntryScreen("temporary receipt screen", PaymentCodeEntries());
}

bool frmTemporaryReceipt::validatesWhenLeft(QObject* watched) const
{
    return SlipAndPayor().ChecksWhenLeft(watched);
}

// The cash amount is not checked here: it only sets the total payment (a
// text that is no number counts 0).
bool frmTemporaryReceipt::validateField(QWidget* field, bool& accepted)
{
    if (Lines().validateLineCode(field, accepted) || SlipAndPayor().Check(field, accepted)) return true;
    if (!Tenders().IsCashAmount(field)) return validateAmountField(field, accepted);
    Tenders().ComputeNetAmount();
    accepted = true;
    return true;
}

// An empty cash box takes the total of charges, an empty tender the cash
// amount; each is entered with its whole text selected.
void frmTemporaryReceipt::fieldFocusIn(QObject* watched)
{
    Lines().lineCodeFocusIn(watched);
    SlipAndPayor().FocusIn(watched);
    if (Tenders().IsCashAmount(watched)) {
        Tenders().ProposeChargesAsCash(GridBoxes().txtTotalAmount->text());
    } else if (Tenders().IsCashTendered(watched)) {
        proposeCashTendered();
    }
}

void frmTemporaryReceipt::fieldLeft(QWidget* field)
{
    SlipAndPayor().Left(field);
}

bool frmTemporaryReceipt::fieldKey(QObject* watched, const QKeyEvent* key)
{
    return SlipAndPayor().Key(watched, key);
}

} // namespace payment::temporary
