#include "frmORDisplay.h"

#include "reversal/CancelOrAdjust.h"
#include "reversal/ReceiptDetailGrid.h"
#include "reversal/ReceiptHeader.h"
#include "reversal/ReceiptRefusal.h"
#include "reversal/WholeReversal.h"
#include "reversal/WindowPosting.h"

#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "services/LogInContext.h"
#include "services/CurrentUserValues.h"
#include "session/UserRights.h"
#include "session/WorkingValues.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corrections {

frmORDisplay::frmORDisplay(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmORDisplay");
    setWindowTitle("OR Already Exists");
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));
    setProperty("CancelMode", false);
    setProperty("Caller", QString());
    QFont arial("Arial", 9);
    setFont(arial);

    auto* Frame1 = ui::named<QGroupBox>(this, "Frame1", "OR with the same number");
    Frame1->setStyleSheet("QGroupBox { color: blue; font-style: italic; }");
    txtORNumber = ui::box(Frame1, "txtORNumber", true);
    txtCutOffDate = ui::box(Frame1, "txtCutOffDate", true);
    txtReceivedFrom = ui::box(Frame1, "txtReceivedFrom", true);
    auto* header = new QGridLayout(Frame1);
    ui::addLabelled(header, 0, 0, "OR Number", txtORNumber);
    ui::addLabelled(header, 0, 2, "Report date", txtCutOffDate);
    ui::addLabelled(header, 1, 0, "Received From", txtReceivedFrom, 3);

    auto* Frame2 = ui::named<QGroupBox>(this, "Frame2", "Details");
    Frame2->setStyleSheet("QGroupBox { color: blue; font-style: italic; }");
    m_details = std::make_unique<reversal::ReceiptDetailGrid>(Frame2);
    auto* details = new QVBoxLayout(Frame2);
    details->addWidget(m_details->View());

    auto* buttons = new QHBoxLayout;
    cmdCancel = reversal::AddActionButtons(this, buttons, {"&Cancel OR", "&Adjust", "C&orrection"},
                                          [this](int index) { cmdCancel_Click(index); });
    cmdClose = cmdCancel.back();
    cmdCancel.pop_back();
    cmdCancel[0]->setVisible(false);
    cmdCancel[1]->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    resize(457, 270);

    ui::EntryBehaviour::install(this);
    // The action buttons check the number themselves when pressed.
    ui::LeaveCheck::on(txtORNumber, [this] { return ValidateORNumber(); }).skipCheckFor({cmdClose, cmdCancel[0], cmdCancel[1], cmdCancel[2]});
    txtORNumber->setFocus();
}

void frmORDisplay::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown to display a receipt rather than to cancel one: what the opener
    // set is shown as it stands.
    if (!m_loaded && !property("CancelMode").toBool()) {
        txtORNumber->setText(property("ORNumber").toString());
        txtCutOffDate->setText(property("CutOffDate").toString());
        txtReceivedFrom->setText(property("ReceivedFrom").toString());
        const QString query = property("Query").toString();
        if (!query.isEmpty()) {
            try {
                m_details->BindQuery(query);
            } catch (const std::exception& e) {
                ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
            }
        }
    }
    m_loaded = true;
    txtORNumber->setFocus();
    txtORNumber->setCursorPosition(int(txtORNumber->text().size()));
    txtORNumber->deselect();
}

bool frmORDisplay::ValidateORNumber()
{
    const QString typed = txtORNumber->text().trimmed();
    QString number = typed;
    if (!number.startsWith("PR") && !number.startsWith("OR")) number = "OR" + number;
    txtORNumber->setText(number);
    // Whatever the look-up answers, the receipt looked up before is no
    // longer the window's.
    showNoReceipt();
    try {
        std::optional<reversal::StoredReceiptHeader> header;
        {
            ui::Hourglass busy;
            header = reversal::LoadReceiptHeader(*session::Working().DBConnection, number);
        }
        const reversal::ReceiptRefusals refusals{"Receipt %1 is not on file.", "%1 is already cancelled.",
                                                "%1 is already cancelled.", windowTitle(),
                                                "Cannot cancel receipt because it was already posted."};
        // A number that is on no receipt is named as the cashier typed it
        // (a card transaction's "CC" number is no "ORCC" one), and stays so.
        if (!header) txtORNumber->setText(typed);
        if (reversal::RefuseReceipt(header ? number : typed, header, refusals)) return false;

        txtCutOffDate->setText(header->cutOffDate ? text::FormatDefault(*header->cutOffDate) : QString());
        txtReceivedFrom->setText(header->paymentFrom);
        m_idNum = header->idNum;
        m_hospnum = header->hospnum;
        m_patientType = header->PatientType();
        // With nothing left to give back there is nothing to cancel, adjust
        // or correct: the server says so, as it refuses the posting.
        if (const QString nothing = listHeld(number); !nothing.isEmpty()) {
            showNoReceipt();
            ui::MsgBox(nothing, ui::Buttons::OKOnly, ui::Icon::Information);
            return false;
        }
        for (QPushButton* button : cmdCancel) button->setEnabled(true);
        m_accepted = number;
        // Accepted, as a button that looked it up takes it: leaving the box
        // again checks nothing.
        ui::LeaveCheck::of(txtORNumber)->Settle();
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return false;
    }
}

bool frmORDisplay::holdsLines() const
{
    const std::vector<reversal::DetailLine> lines = m_details->Lines();
    return std::any_of(lines.begin(), lines.end(), [](const auto& line) { return line.Real(); });
}

QString frmORDisplay::listHeld(const QString& number)
{
    ui::Hourglass busy;
    const reversal::HeldDocument held = reversal::LookUpHeld(services::CurrentUserConnection(), number);
    m_shown = held.held;
    if (held.refusal.isEmpty()) m_details->Bind(number, m_patientType);
    return held.refusal;
}

void frmORDisplay::showNoReceipt()
{
    m_accepted.clear();
    m_shown.clear();
    m_idNum.clear();
    m_hospnum.clear();
    m_patientType.clear();
    txtCutOffDate->clear();
    txtReceivedFrom->clear();
    m_details->Clear();
    for (QPushButton* button : cmdCancel) button->setEnabled(false);
}

void frmORDisplay::showWhatIsHeld(const QString& number)
{
    const std::optional<reversal::StoredReceiptHeader> header = reversal::LoadReceiptHeader(*session::Working().DBConnection, number);
    if (header && header->status != "C" && listHeld(number).isEmpty() && holdsLines()) return;
    showNoReceipt();
}

void frmORDisplay::cmdCancel_Click(int index)
{
    // The reversal is of the receipt that was looked up: a number typed
    // since is looked up first.
    if (txtORNumber->text().trimmed() != m_accepted && !ValidateORNumber()) {
        txtORNumber->setFocus();
        return;
    }
    if (m_accepted.isEmpty()) return;
    if (m_accepted.startsWith("OR") && !session::HasOfficialReceiptRight()) {
        ui::MsgBox("Sorry you are not authorized to adjust/cancel Official Receipts!", ui::Buttons::OKOnly,
                   ui::Icon::Information);
        return;
    }
    if (ui::MsgBox(QString("This will ") + (index == 0 ? "CANCEL" : "ADJUST")
                       + " the receipt. Do you want to proceed?",
                   ui::Buttons::YesNo, ui::Icon::Critical, QString(), ui::DefaultButton::Second)
        == ui::Answer::Yes)
        CancelOrAdjustOR(index);
}

void frmORDisplay::CancelOrAdjustOR(int index)
{
    const QString number = m_accepted;
    // What is given back is what the window lists: the server refuses the
    // posting when the receipt holds anything else by the time the
    // transaction has it to itself, so that the cashier never hands back
    // more than the store gives back.
    const reversal::WholeKind kinds[] = {reversal::WholeKind::Cancel, reversal::WholeKind::Adjust,
                                         reversal::WholeKind::Correct};
    reversal::WholeReversal whole({
        .document = reversal::WholeDocument::Receipt,
        .kind = kinds[index],
        .number = number,
        .shown = m_shown,
        .patientType = m_patientType,
    }, services::LogInContext());
    // A final refusal (nothing left, or less than listed, cancelled
    // meanwhile at another terminal) leaves the window showing only what the
    // receipt still holds.
    reversal::PostCancelOrAdjust(this, cmdCancel[size_t(index)], whole, m_details->Lines(),
                                 [this, number] { showWhatIsHeld(number); });
}

} // namespace corrections
