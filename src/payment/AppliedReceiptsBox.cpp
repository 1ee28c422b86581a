/*
 * Builds the frame where temporary receipts are added to a payment and keeps its total in step
 * with the list. Check looks up a typed number as the box is left. A receipt added there, or
 * removed by TakeOff, rewrites the total box, and that box's textChanged signal carries the new
 * total to the tender. Check needs the boxes Build makes, while TakeOff, Clear and Total test the
 * pointers and also work without them.
 */
#include "AppliedReceiptsBox.h"

#include "TenderBoxes.h"
#include "controls/FlexGrid.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/MessageBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace payment {

AppliedReceiptsBox::AppliedReceiptsBox(TextGrid& list, const QString& caption, TenderBoxes& tender)
    : m_list(list), m_receipts(list, caption), m_tender(tender)
{
}

QGroupBox* AppliedReceiptsBox::Build(QWidget* screen)
{
    auto* frame = ui::named<QGroupBox>(nullptr, "fraTR", "TR #");
    auto* g = new QGridLayout(frame);
    m_boxes.txtSearch = ui::box(nullptr, "txtSearch");
    m_boxes.cmdSearch = ui::named<QPushButton>(nullptr, "cmdSearch", "Add");
    m_boxes.grdTR = new FlexGrid(&m_list);
    m_boxes.grdTR->setObjectName("grdTR");
    // A click on the list sends the focus to the TR box (FocusWork); Tab
    // passes the list by, else it would send the cashier back to the box she
    // just left.
    m_boxes.grdTR->setFocusPolicy(Qt::ClickFocus);
    m_boxes.grdTR->setMaximumHeight(64);
    m_boxes.txtTRAmount = ui::box(nullptr, "txtTRAmount", true);
    g->addWidget(m_boxes.txtSearch, 0, 0);
    g->addWidget(m_boxes.cmdSearch, 0, 1);
    g->addWidget(m_boxes.grdTR, 1, 0, 1, 2);
    g->addWidget(new QLabel("Total"), 2, 0, Qt::AlignRight);
    g->addWidget(m_boxes.txtTRAmount, 2, 1);

    // The button adds nothing itself: focus enters the box and moves on at once, so that leaving
    // the box runs its check.
    QObject::connect(m_boxes.cmdSearch, &QPushButton::clicked, screen, [this] {
        m_boxes.txtSearch->setFocus();
        ui::FocusNextField(m_boxes.txtSearch);
    });
    // Writing the total box is enough to update the tender; setting the text it already holds
    // emits no signal and changes nothing.
    QObject::connect(m_boxes.txtTRAmount, &QLineEdit::textChanged, screen, [this] {
        m_tender.ComputeNetAmount();
        m_tender.TakeTenderFromReceipts(m_boxes.txtTRAmount->text());
    });
    return frame;
}

// The text is trimmed and given its prefix in the box itself, so the cashier sees the number that
// was looked up: "123" becomes "PR123".
bool AppliedReceiptsBox::Check(const QString& idNum, const TextGrid& slips, const QString& title)
{
    QLineEdit* box = m_boxes.txtSearch;
    box->setText(box->text().trimmed());
    if (box->text().isEmpty()) {
        m_boxes.grdTR->setEnabled(false);
        m_tender.TakeCashFromReceipts(m_boxes.txtTRAmount->text());
        return true;
    }
    if (!box->text().startsWith("PR")) box->setText("PR" + box->text());

    TemporaryReceipts::Result result;
    // The error is kept until the inner block ends, so the hourglass is gone before the message
    // box opens.
    std::optional<QString> lookUpError;
    {
        ui::Hourglass busy;
        try {
            result = m_receipts.Add(box->text(), *session::Working().DBConnection, idNum, slips);
        } catch (const db::DbException& e) {
            lookUpError = e.Description();
        }
    }
    if (lookUpError) {
        ui::MsgBox("The temporary receipt could not be looked up:\n" + *lookUpError, ui::Buttons::OKOnly,
                   ui::Icon::Critical, title);
        return false;
    }
    // A repeated number opens the list too, since leaving the box empty earlier may have disabled
    // it while it held receipts.
    if (result.outcome == TemporaryReceipts::Outcome::Added || result.outcome == TemporaryReceipts::Outcome::AlreadyAdded)
        m_boxes.grdTR->setEnabled(true);
    if (!result.message.isEmpty()) ui::MsgBox(result.message, ui::Buttons::OKOnly, result.icon, result.title);
    if (result.clearBox()) box->clear();
    if (result.outcome == TemporaryReceipts::Outcome::Added) m_boxes.txtTRAmount->setText(m_receipts.Total());
    return !result.keepFocus();
}

void AppliedReceiptsBox::TakeOff(const QString& number)
{
    m_receipts.Remove(number);
    if (m_boxes.grdTR && m_list.Rows() == 0) m_boxes.grdTR->setEnabled(false);
    // The tender follows the total, and the change the tender.
    if (m_boxes.txtTRAmount) m_boxes.txtTRAmount->setText(m_receipts.Total());
}

// Clearing the total box signals like any other change, so the tender is handed an empty total.
void AppliedReceiptsBox::Clear()
{
    m_receipts.Clear();
    if (m_boxes.txtTRAmount) m_boxes.txtTRAmount->clear();
    if (m_boxes.txtSearch) m_boxes.txtSearch->clear();
}

QString AppliedReceiptsBox::Total() const
{
    return m_boxes.txtTRAmount ? m_boxes.txtTRAmount->text() : QString();
}

void AppliedReceiptsBox::FocusWork(QObject* watched, const QEvent* event)
{
    // The move is queued so that the list finishes taking the focus before it is passed on.
    if (m_boxes.grdTR && watched == m_boxes.grdTR && event->type() == QEvent::FocusIn
        && m_boxes.txtSearch->isVisible())
        QTimer::singleShot(0, m_boxes.txtSearch, [this] { m_boxes.txtSearch->setFocus(); });
}

} // namespace payment
