/*
 * Posts one negated line for a revenue code under a fixed receipt number shared by all such
 * cancellations. ValidateCode looks the code up and keeps the result in m_found; cmdSave_Click
 * trusts that value only while the box still shows it, checks the amount and posts through
 * reversal::PostFromWindow. As the shared number cannot identify a single posting, the number of
 * matching lines is counted beforehand and compared if the outcome is in doubt. The window closes
 * only after a successful posting.
 */
#include "frmMiscellaneousCancellation.h"

#include "platform/ui/LeaveCheck.h"
#include "WindowParts.h"

#include "reversal/WindowPosting.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "services/LedgerCheck.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "session/WorkingValues.h"
#include "suite/clsMenthar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corrections {

namespace {

// The receipt number every miscellaneous cancellation's line is posted
// under: the document the books are asked of.
const QString MiscellaneousReceipt = "OR000000";

} // namespace

frmMiscellaneousCancellation::frmMiscellaneousCancellation(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmMiscellaneousCancellation");
    setWindowTitle("MISCELLANEOUS CANCELLATION");
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    txtCode = ui::box(this, "txtCode");
    cmdCode = NewButton(this, "cmdCode", "...");
    txtDescription = ui::box(this, "txtDescription", true);
    // Cannot be reached by Tab or mouse, as it only shows the name that belongs to the code.
    txtDescription->setFocusPolicy(Qt::NoFocus);
    txtAmount = ui::box(this, "txtAmount");
    auto* fields = new QGridLayout;
    ui::addLabelled(fields, 0, 0, "Code", txtCode);
    fields->addWidget(cmdCode, 0, 2);
    fields->addWidget(txtDescription, 0, 3);
    ui::addLabelled(fields, 1, 0, "Amount", txtAmount);

    cmdSave = NewButton(this, "cmdSave", "&Save");
    cmdExit = NewButton(this, "cmdExit", "&Exit");
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ButtonRow({cmdSave, cmdExit}));

    ui::EntryBehaviour::install(this);
    // "&Save" checks both boxes itself when pressed.
    ui::LeaveCheck::on(txtCode, [this] { return ValidateCode(); }).skipCheckFor({cmdSave, cmdExit});
    ui::LeaveCheck::on(txtAmount, [this] { return ValidateAmount(); }).skipCheckFor({cmdSave, cmdExit});
    txtCode->setFocus();
}

// Expects a positive amount and turns the sign itself: 150 is posted as -150 with "D". The client
// name is not a parameter but comes from the session's working values.
QString frmMiscellaneousCancellation::CancellationSQL(const QString& code, double amount, const QString& user,
                                                      const QDateTime& collectionDate)
{
    return services::StockCard::BuildSaveOPDSlipSQL({
        .lineCode = code,
        .receiptNumber = MiscellaneousReceipt,
        .firstNumber = 1,
        .drCr = "D",
        .amount = db::Currency::fromDouble(-amount),
        .user = user,
        .collectionDate = collectionDate,
        .paymentLetter = "M",
        .secondMark = "N",
        .client = session::Working().ClientName,
    });
}

bool frmMiscellaneousCancellation::ValidateCode()
{
    try {
        const auto& lookup = session::Working().PatientLookup;
        // A look-up that is not set up counts as a refusal, just as a code that is not found does.
        if (!lookup || !lookup->SearchListing(suite::clsMenthar::RevenueCode, txtCode->text())) {
            // The code refused: the name of the one found before goes with it.
            showNoCode();
            return false;
        }
        // The box and m_found get the same found code, so they differ only once the box is edited,
        // which is what cmdSave_Click tests.
        txtCode->setText(lookup->Revenue().RevenueID);
        txtDescription->setText(lookup->Revenue().Revenue);
        m_found = lookup->Revenue().RevenueID;
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        showNoCode();
        return false;
    }
}

void frmMiscellaneousCancellation::showNoCode()
{
    // The typed code stays in the box. With m_found empty, the next save has to look it up again.
    txtDescription->clear();
    m_found.clear();
}

bool frmMiscellaneousCancellation::ValidateAmount()
{
    // Checks only that the text is a number; 0 or -5 passes here and is refused in cmdSave_Click.
    if (text::IsNumeric(txtAmount->text())) return true;
    ui::MsgBox("Invalid amount!", ui::Buttons::OKOnly, ui::Icon::Critical);
    return false;
}

void frmMiscellaneousCancellation::cmdSave_Click()
{
    // Needed because leaving the code box for "&Save" skips its check, so the box may hold a code
    // that was never looked up.
    if (m_found.isEmpty() || txtCode->text() != m_found) {
        if (!ValidateCode()) {
            txtCode->setFocus();
            return;
        }
    }
    // A zero or negative amount would take nothing back, or add.
    const QString amount = txtAmount->text();
    if (!text::IsNumeric(amount) || services::ToDouble(amount) <= 0) {
        ui::MsgBox("Invalid amount!", ui::Buttons::OKOnly, ui::Icon::Critical);
        txtAmount->setFocus();
        return;
    }
    const session::WorkingValues& w = session::Working();
    // Built from m_found rather than the box, so the line carries the code as the look-up gave it.
    const QString sql = CancellationSQL(m_found, services::ToDouble(amount), w.CollectorID, w.CutOffDate);
    // The line has no number of its own: whether a commit that reported an
    // error took effect is told by the count of such lines of this code and
    // collector, which other cashiers' cancellations leave alone.
    const QString count = "select count(*) from billing..tbCashOPDTrans where RefNum = '" + MiscellaneousReceipt
                          + "' and RevenueID = "
                          + text::SqlQuoted(m_found) + " and UserID = " + text::SqlQuoted(w.CollectorID);
    // Filled by the first callback and compared in the last: with 4 lines before, a count of 5
    // means the line was stored, and 4 means it was not. Both callbacks share this variable by
    // reference, so it has to outlive the call.
    long long before = 0;
    if (!reversal::PostFromWindow(
            this, "the cancellation of " + m_found, cmdSave,
            [&] { before = w.DBConnection->OpenRecordset(count).Fields(0).Integer(); },
            [&](db::Connection& connection) {
                // The ledger check follows on the same connection, so it sees the line before it
                // is committed.
                db::ExecuteChecked(connection, sql);
                services::CheckLedger(connection, {MiscellaneousReceipt});
            },
            [&](db::Connection& connection) { return connection.OpenRecordset(count).Fields(0).Integer() > before; }))
        return;
    // Reached only when the posting succeeded; otherwise the function has returned and the entries
    // stay for another try.
    ui::MsgBox("Data successfully cancelled!", ui::Buttons::OKOnly, ui::Icon::Information);
    accept();
}

} // namespace corrections
