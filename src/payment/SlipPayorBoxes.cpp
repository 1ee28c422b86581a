/*
 * Passes the events of the slip and payor boxes on to the slip box and the payor look-ups, keeping
 * no state beyond what the screen handed over. When a box is left, ChecksWhenLeft tells whether it
 * has a check, Check runs the slip's or payor's one, and Left follows once that check has passed.
 * Focus and F1 are routed the same way, by comparing the box's address with the form's own.
 */
#include "SlipPayorBoxes.h"

#include "FieldChecks.h"
#include "PayorFound.h"
#include "PayorLookup.h"
#include "ReceiptNumberBox.h"
#include "SlipBox.h"
#include "TenderBoxes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace payment {

SlipPayorBoxes::SlipPayorBoxes(Screen screen) : m_screen(std::move(screen)) {}

void SlipPayorBoxes::BindAccountCode()
{
    // The window is the connection's context, so the connection ends with it; the lambda uses this
    // object, which must live as long as that.
    QObject::connect(m_screen.line.txtAccountCode, &QLineEdit::textChanged, m_screen.window,
                     [this] { accountCodeChanged(); });
}

void SlipPayorBoxes::accountCodeChanged()
{
    // While the screen resets, a changed code must not write into the line. The 'L' is matched as
    // a capital.
    if (m_screen.resetting() || !m_screen.payor.cboPaymentCode->currentText().startsWith('L')) return;
    m_screen.line.txtChargeSlip->setText(m_screen.line.txtAccountCode->text());
    m_screen.line.txtTransCode->setText(m_screen.found.CompanyLineCode());
}

bool SlipPayorBoxes::ChecksWhenLeft(const QObject* watched) const
{
    const std::initializer_list<const QObject*> fields{m_screen.number.Box(),
                                                       m_screen.payor.cboPaymentCode,
                                                       m_screen.amounts.txtPercent,
                                                       m_screen.amounts.txtTotalDiscount,
                                                       m_screen.amounts.txtGrossAmount,
                                                       m_screen.grids.txtTotalAmount,
                                                       m_screen.line.txtTransCode,
                                                       m_screen.line.txtItemCode,
                                                       m_screen.line.txtParticulars,
                                                       m_screen.payor.txtIDNum,
                                                       m_screen.payor.txtAccountNum,
                                                       m_screen.payor.txtPatientName,
                                                       m_screen.line.txtChargeSlip};
    return std::find(fields.begin(), fields.end(), watched) != fields.end() || m_screen.tenders.IsAmountBox(watched);
}

bool SlipPayorBoxes::Check(QWidget* field, bool& accepted)
{
    // accepted is written only where a box matches; for any other field it keeps the caller's
    // value.
    if (field == m_screen.payor.txtIDNum)
        accepted = m_screen.lookups.CheckIDBox();
    else if (field == m_screen.payor.txtAccountNum)
        accepted = m_screen.lookups.CheckAccountBox();
    else if (field == m_screen.payor.txtPatientName)
        accepted = m_screen.lookups.CheckPayorBox();
    else if (field == m_screen.line.txtChargeSlip)
        accepted = m_screen.slip.EnterChargeSlip();
    else return false;
    return true;
}

void SlipPayorBoxes::Left(QWidget* field)
{
    if (field == m_screen.line.txtChargeSlip) m_screen.slip.Left();
    // A focus named by a check is taken up after any box, not just the slip.
    FieldChecks::FocusAfterLeaving(m_screen.checks.TakeFocusAfterCheck());
}

void SlipPayorBoxes::FocusIn(QObject* watched)
{
    if (watched == m_screen.line.txtChargeSlip) m_screen.slip.FocusIn();
    if (watched == m_screen.payor.txtPatientName || watched == m_screen.payor.txtAccountNum) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // Selecting waits for the event loop, since a mouse click that gave the focus would
        // otherwise place the cursor and drop the selection. With the box as context, nothing runs
        // once it is gone.
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
}

bool SlipPayorBoxes::Key(QObject* watched, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_F1) return false;
    if (watched == m_screen.line.txtChargeSlip)
        m_screen.slip.F1();
    else if (watched == m_screen.payor.txtPatientName)
        m_screen.lookups.PayorF1();
    else return false;
    return true;
}

} // namespace payment
