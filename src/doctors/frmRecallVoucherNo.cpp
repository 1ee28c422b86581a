#include "frmRecallVoucherNo.h"

#include "OwnRows.h"
#include "RefundNumbering.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "services/LedgerCheck.h"
#include "services/LogInContext.h"
#include "services/Posting.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace doctors {

bool VoucherRangeInOrder(const QString& start, const QString& end)
{
    return !start.isEmpty() && !end.isEmpty() && QString::compare(start, end, Qt::CaseSensitive) <= 0;
}

QString VoucherRangeSQL(const QString& okCaption, const QString& start, const QString& end, const QString& date)
{
    const QString range = "'" + text::SqlSafe(start) + "', '" + text::SqlSafe(end) + "'";
    if (okCaption == "Recall") return "Billing..spCash_RecallVoucherNo " + range + " ";
    if (okCaption == "Release") return "Billing..spCash_ReleaseVoucherNo " + range + ", '" + date + "' ";
    if (okCaption == "Change") return "Billing..spCash_ChangeVoucherDate " + range + ", '" + date + "' ";
    return {};
}

frmRecallVoucherNo::frmRecallVoucherNo(const QString& caption, const QString& okCaption, const QString& startNumber,
                                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frmRecallVoucherNo");
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(4680 / 15, 1920 / 15);

    auto* frame = new QGroupBox(this);
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    m_txtStart = ui::box(frame, "txtStartVoucherNo");
    m_txtEnd = ui::box(frame, "txtEndVoucherNo");
    for (QLineEdit* e : {m_txtStart, m_txtEnd}) {
        e->setText(startNumber);
        e->setFont(bold);
    }
    m_lblRelease = ui::named<QLabel>(frame, "lblRelease", "Change Date To:");
    m_lblRelease->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dtpRelease = ui::datePicker(frame, "DTPickerRelease");
    auto* grid = new QGridLayout(frame);
    ui::addLabelled(grid, 0, 0, "Starting  Number:", m_txtStart);
    ui::addLabelled(grid, 1, 0, "Ending  Number:", m_txtEnd);
    ui::addLabelledRow(grid, 2, 0, {{m_lblRelease, m_dtpRelease}});

    m_cmdOK = ui::named<QPushButton>(this, "cmdOK", okCaption);
    auto* cmdCancel = ui::named<QPushButton>(this, "cmdCancel", "&Cancel");
    auto* cmdHelp = ui::named<QPushButton>(this, "cmdhelp", "&Help");
    connect(m_cmdOK, &QPushButton::clicked, this, &frmRecallVoucherNo::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

void frmRecallVoucherNo::showEvent(QShowEvent* event)
{
    // A date only for a release or a date change; the picker stays in view,
    // on today's date also where it takes none.
    const bool dated = m_cmdOK->text() == "Change" || m_cmdOK->text() == "Release";
    m_lblRelease->setVisible(dated);
    m_dtpRelease->setEnabled(dated);
    m_dtpRelease->setDate(QDate::currentDate());
    QDialog::showEvent(event);
}

void frmRecallVoucherNo::ok()
{
    const QString start = m_txtStart->text();
    const QString end = m_txtEnd->text();
    // An empty or reversed range stays open for correction; so does a range
    // of other texts, which as a text range would reach vouchers nobody
    // meant ("RF5" sorts after every eight-digit number).
    if (start.isEmpty() || end.isEmpty()) return;
    if (!IsVoucherNumber(start) || !IsVoucherNumber(end)) {
        ui::MsgBox(VoucherNumberForm(), ui::Buttons::OKOnly, ui::Icon::Exclamation, windowTitle());
        return;
    }
    if (!VoucherRangeInOrder(start, end)) return;
    const QString sql = VoucherRangeSQL(m_cmdOK->text(), start, end, text::Format(m_dtpRelease->date(), "MM/dd/yyyy"));
    if (sql.isEmpty()) return;
    // The range's vouchers as this posting leaves them tell whether a commit
    // that reported an error took effect.
    const QString own = "SELECT VoucherNum, Status, ReleaseDate, IssuedDate FROM billing..tbBillRefundVoucher "
                        "WHERE VoucherNum >= " + text::SqlQuoted(start) + " AND VoucherNum <= " + text::SqlQuoted(end);
    QStringList wrote;
    const services::PostingResult result = services::RunPosting(
        services::LogInContext().connection,
        [&](db::Connection& connection) {
            db::ExecuteChecked(connection, sql);
            // The receipts whose fees the range's vouchers pay, as the
            // posting leaves them.
            services::CheckVoucherRangeLedger(connection, start, end);
            wrote = OwnRows(connection, own);
        },
        [&](db::Connection& fresh) { return !wrote.isEmpty() && OwnRows(fresh, own) == wrote; });
    if (!result.posted()) {
        // Nothing stored: told, and the dialog stays open; the vouchers may
        // stand otherwise than the list showed, so it is read again.
        m_serverRefused = true;
        const bool final = result.outcome == services::PostingResult::Outcome::Refused;
        const QString done = m_cmdOK->text() == "Recall" ? "recalled"
                             : m_cmdOK->text() == "Release" ? "released" : "given its date";
        ui::MsgBox(result.outcome == services::PostingResult::Outcome::InDoubt
                       ? services::PostingFailedMessage("refund voucher " + start + " to " + end, result, done)
                       : result.error,
                   ui::Buttons::OKOnly, final ? ui::Icon::Exclamation : ui::Icon::Critical, windowTitle());
        return;
    }
    accept();
}

} // namespace doctors
