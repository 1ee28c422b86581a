/*
 * Looks up a card transaction, shows it and hands its reversal to the shared posting code.
 * ValidateSearch completes the number, empties the window and reads the header; showTransaction
 * then fills the window and records the number in m_accepted and the holdings in m_shown. A button
 * press looks the number up again only if the box no longer matches m_accepted, asks for
 * confirmation and posts from those two values, not from the boxes. Emptying the window clears
 * both and disables the buttons, so the three change together.
 */
#include "frmCardCancel.h"

#include "platform/ui/LeaveCheck.h"

#include "reversal/CancelOrAdjust.h"
#include "reversal/ReceiptHeader.h"
#include "reversal/WholeReversal.h"
#include "reversal/WindowPosting.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "printing/ReceiptDetails.h"
#include "services/LogInContext.h"
#include "services/Module1.h"
#include "session/WorkingValues.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corrections {

frmCardCancel::frmCardCancel(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCardCancel");
    setWindowTitle("Card Transaction Maintenance");
    setWindowFlags((windowFlags() | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    auto* band = ui::named<QLabel>(this, "lblTitle", "Card Transaction Cancellation / Adjustment");
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet("QLabel { color: white; font: bold 12pt 'Arial'; "
                        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #C0C0FF, stop:1 #000080); }");

    txtSearch = ui::box(this, "txtSearch");
    cmdSearch = ui::named<QPushButton>(this, "cmdSearch", "...");
    // Takes no focus, so a click leaves the cursor where it is and the handler below decides when
    // the number box is left.
    cmdSearch->setFocusPolicy(Qt::NoFocus);
    cmdSearch->setAutoDefault(false);
    txtCutOffDate = ui::box(this, "txtCutOffDate", true);
    txtCardType = ui::box(this, "txtCardType", true);
    txtReceivedFrom = ui::box(this, "txtReceivedFrom", true);
    auto* header = new QGridLayout;
    ui::addLabelled(header, 0, 0, "Trans. #", txtSearch);
    header->addWidget(cmdSearch, 0, 2);
    ui::addLabelled(header, 0, 3, "Trans. Date", txtCutOffDate);
    ui::addLabelled(header, 1, 0, "Card Type", txtCardType, 2);
    ui::addLabelled(header, 1, 3, "Received From", txtReceivedFrom);

    fraReceiptDetails = ui::named<QGroupBox>(this, "fraReceiptDetails", "Receipt Details");
    fraReceiptDetails->setStyleSheet("QGroupBox { color: blue; font-style: italic; }");
    lvwDetails = printing::ReceiptDetailsList(fraReceiptDetails);
    auto* inFrame = new QVBoxLayout(fraReceiptDetails);
    inFrame->addWidget(lvwDetails);

    auto* buttons = new QHBoxLayout;
    cmdCancel = reversal::AddActionButtons(this, buttons, {"&Cancel", "&Adjust"},
                                          [this](int index) { cmdCancel_Click(index); });
    // The closing button comes last in the returned list. Taking it out leaves index 0 for cancel
    // and 1 for adjust, and keeps it out of the loops that disable the action buttons.
    cmdClose = cmdCancel.back();
    cmdCancel.pop_back();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(band);
    layout->addLayout(header);
    layout->addWidget(fraReceiptDetails);
    layout->addLayout(buttons);
    resize(635, 334);

    ui::EntryBehaviour::install(this);
    // The action buttons check the number themselves when pressed.
    ui::LeaveCheck::on(txtSearch, [this] { return ValidateSearch(); }).skipCheckFor({cmdClose, cmdSearch, cmdCancel[0], cmdCancel[1]});
    // The search button moves on as Enter in the box does.
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        // The box gets the focus first, so that moving on really leaves it and its check applies.
        txtSearch->setFocus();
        ui::FocusNextField(txtSearch);
    });
    txtSearch->setFocus();
}

QString frmCardCancel::CompleteNumber(const QString& typed)
{
    // "123" becomes "CC123", its tail "123" is numeric, and the result is "CC000123"; "CC12345678"
    // keeps its eight digits. Completing a completed number changes nothing, which cmdCancel_Click
    // needs when it compares the box with m_accepted.
    QString number = typed.trimmed();
    if (!number.startsWith("CC")) number = "CC" + number;
    const QString tail = number.mid(2);
    if (text::IsNumeric(tail)) number = "CC" + text::Format(services::ToDouble(tail), "000000");
    return number;
}

bool frmCardCancel::ValidateSearch()
{
    const QString number = CompleteNumber(txtSearch->text());
    txtSearch->setText(number);
    // Whatever the look-up answers, the transaction looked up before is no
    // longer the window's.
    showNothing();
    try {
        ui::Hourglass busy;
        db::Recordset rs = session::Working().DBConnection->OpenRecordset("BILLING..spCash_CardHeader '"
                                                                          + text::SqlSafe(number) + "'");
        QString refusal;
        ui::Icon icon = ui::Icon::Information;
        // Eof is tested first because the status can only be read from a row that exists.
        if (rs.Eof()) refusal = "This transaction is not on file.";
        else if (rs.Fields("Status").Text() == "C") {
            refusal = "This transaction has already been cancelled.";
            icon = ui::Icon::Exclamation;
        }
        if (!refusal.isEmpty()) {
            ui::MsgBox(refusal, ui::Buttons::OKOnly, icon);
            // The refused number stays in the box, selected, so typing replaces it.
            txtSearch->selectAll();
            return false;
        }
        // The refusal returned here is not looked at: a transaction with nothing left is still
        // shown, and the posting has the last word on it.
        showTransaction(number, rs);
        // Accepted, as a button that looked it up takes it: leaving the box
        // again checks nothing.
        ui::LeaveCheck::of(txtSearch)->Settle();
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return false;
    }
}

QString frmCardCancel::showTransaction(const QString& number, const db::Recordset& header)
{
    // Read before the lines are listed: a change made in between leaves m_shown older than the
    // list, and the posting refuses. Read afterwards, m_shown would include a change the cashier
    // never saw listed.
    const reversal::HeldDocument held = reversal::LookUpHeld(*session::Working().DBConnection, number);
    m_shown = held.held;
    for (QPushButton* button : cmdCancel) button->setEnabled(true);
    // Without a date the box keeps its text, so callers run showNothing first.
    if (const auto date = header.Fields("TransDate").DateTime()) txtCutOffDate->setText(text::FormatDefault(*date));
    txtReceivedFrom->setText(header.Fields("PaymentFrom").Text());
    txtCardType->setText(header.Fields("Card").Text());
    printing::ShowReceiptDetails(*lvwDetails, *fraReceiptDetails, number);
    // Set last: if a read above throws, the number is still empty, and a button press looks the
    // transaction up again instead of posting one shown by halves.
    m_accepted = number;
    return held.refusal;
}

// Leaves txtSearch alone, so the number can be corrected or looked up again.
void frmCardCancel::showNothing()
{
    m_accepted.clear();
    m_shown.clear();
    for (QPushButton* button : cmdCancel) button->setEnabled(false);
    for (QLineEdit* box : {txtCutOffDate, txtCardType, txtReceivedFrom}) box->clear();
    printing::ClearReceiptDetails(*lvwDetails, *fraReceiptDetails);
}

void frmCardCancel::showWhatIsHeld(const QString& number)
{
    // Emptied before the query, so a read that fails leaves no outdated transaction on show.
    showNothing();
    db::Recordset rs = session::Working().DBConnection->OpenRecordset("BILLING..spCash_CardHeader '"
                                                                      + text::SqlSafe(number) + "'");
    if (rs.Eof() || rs.Fields("Status").Text() == "C") return;
    // showTransaction fills the window even when it returns a refusal, so that case has to be
    // emptied again.
    if (!showTransaction(number, rs).isEmpty()) showNothing();
}

void frmCardCancel::cmdCancel_Click(int index)
{
    // Compared in completed form: "123" in the box matches an accepted "CC000123" and needs no new
    // look-up. Any other number is looked up first, and a successful look-up goes straight on to
    // the question.
    if (CompleteNumber(txtSearch->text()) != m_accepted && !ValidateSearch()) {
        txtSearch->setFocus();
        return;
    }
    if (m_accepted.isEmpty()) return;
    // The second button, No, is the default, so a stray Enter posts nothing.
    if (ui::MsgBox(QString("This will ") + (index == 0 ? "CANCEL" : "ADJUST") + " the receipt. Do you want to proceed?",
                   ui::Buttons::YesNo, ui::Icon::Critical, QString(), ui::DefaultButton::Second)
        == ui::Answer::Yes)
        CancelOrAdjustCardTransaction(index);
}

void frmCardCancel::CancelOrAdjustCardTransaction(int index)
{
    // A copy is needed: showWhatIsHeld takes the number by reference and first calls showNothing,
    // which clears m_accepted. Handed the member itself, it would then query an empty number.
    const QString number = m_accepted;
    // Nothing is cancelled of a transaction whose lines were all given back
    // already (its card payment was returned with them, and a cancellation
    // would take it out of its batch once more), nor of one that holds
    // anything else than the window listed.
    reversal::WholeReversal whole({
        .document = reversal::WholeDocument::CardTransaction,
        .kind = index == 0 ? reversal::WholeKind::Cancel : reversal::WholeKind::Adjust,
        .number = number,
        .shown = m_shown,
    }, services::LogInContext());
    // A final refusal (nothing left, less than listed, cancelled meanwhile at
    // another terminal) leaves the window showing only what the transaction
    // still holds.
    reversal::PostCancelOrAdjust(this, cmdCancel[size_t(index)], whole, {},
                                 [this, number] { showWhatIsHeld(number); });
}

} // namespace corrections
