/*
 * Adapts the shared viewer printout to a manual receipt.
 */
#include "ManualReceiptSave.h"

namespace payment::manual {

ManualPrintout ManualReceiptSave::Printout(db::Currency netTotal) const
{
    ManualPrintout p = ViewerPrintout(netTotal);
    if (isCompanyPayment()) p.roomID.clear();
    p.hospnum = m_entry.idNum;
    const QString code = paymentCode();
    const bool ofPayor = code.startsWith('P') || code.startsWith('D') || code.startsWith('O') || code.startsWith('I');
    // The cut follows the joining: particulars of 250 characters leave room for " of " and one
    // character of the payor.
    p.paymentOf = (ofPayor ? m_receiptParticulars + " of " + m_entry.payor : m_receiptParticulars).left(255);
    return p;
}

} // namespace payment::manual
