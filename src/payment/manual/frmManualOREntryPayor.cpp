// The payor of a manual receipt: a walk-in, a patient found by admission
// number or a company found by its code, through the payment screens'
// shared payor look-ups.  What is the manual screen's own: only "CA" tries
// the payor's text as a slip.
#include "frmManualOREntry.h"

#include <QComboBox>

namespace payment::manual {

bool frmManualOREntry::payorBoxTriesSlip()
{
    return cboPaymentCode->currentText().startsWith("CA");
}

} // namespace payment::manual
