// The payor of a manual receipt: a walk-in, a patient found by admission
// number or a company found by its code, through the payment screens'
// shared payor look-ups.  What is the manual screen's own: only "CA" tries
// the payor's text as a slip, and a lump sum takes its account code as its
// line's reference.
#include "frmManualOREntry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace payment::manual {

bool frmManualOREntry::payorBoxTriesSlip()
{
    return cboPaymentCode->currentText().startsWith("CA");
}

} // namespace payment::manual
