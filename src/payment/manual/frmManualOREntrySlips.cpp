// The slip box of the manual OR screen: a slip number typed or picked,
// checked by the payment screens' own slip check and written as the current
// line; "." numbering a manual slip; and, under the bill, company and
// lump-sum codes, the hospital-bill line, a company's admission and the
// "MD" line of one doctor's fee.
#include "frmManualOREntry.h"

#include "payment/entry/Grids.h"
#include "payment/ScreenParts.h"

#include "lookups/clsAssess.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace payment::manual {

void frmManualOREntry::linesDone()
{
    txtItemCode->setEnabled(false);
    PaymentScreen::linesDone();
}

std::optional<bool> frmManualOREntry::ownSlipText(const QString& slip)
{
    if (slip != ".") return std::nullopt;
    // A manual slip without a number takes its row's; no slip is checked.
    const QModelIndex at = grdSlips->currentIndex();
    const int row = at.isValid() ? at.row() + m_slips.FixedRows() : m_currentLine;
    // A loaded line numbered as a manual slip no longer pays its slip.
    if (UnloadLine(m_currentLine)) ComputeLineTotals(m_currentLine);
    txtChargeSlip->setText("." + QString::number(row));
    txtTransCode->setEnabled(true);
    txtItemCode->setEnabled(true);
    return true;
}

} // namespace payment::manual
