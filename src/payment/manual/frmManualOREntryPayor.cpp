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

void frmManualOREntry::bindSlipAndPayor()
{
    connect(cmdChargeSlip, &QPushButton::clicked, this, &frmManualOREntry::cmdChargeSlip_Click);
    connect(txtAccountCode, &QLineEdit::textChanged, this, &frmManualOREntry::accountCodeChanged);
}

bool frmManualOREntry::payorBoxTriesSlip()
{
    return cboPaymentCode->currentText().startsWith("CA");
}

// The account code is the reference of a lump sum's line, whose transaction
// code follows the company's class.
void frmManualOREntry::accountCodeChanged()
{
    if (m_isResetting || !cboPaymentCode->currentText().startsWith('L')) return;
    txtChargeSlip->setText(txtAccountCode->text());
    txtTransCode->setText(CompanyClass == "Q" ? "PB" : "CP");
}

} // namespace payment::manual
