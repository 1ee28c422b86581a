/*
 * Cancels a temporary receipt and posts its lines again under an official receipt number. Looking
 * up the PR fills the dialog, remembers the accepted number and proposes a free OR number; the
 * post button checks both numbers, asks for confirmation and hands the work to
 * reversal::PostFromWindow as callbacks. The OR number is checked once more inside the posting,
 * because other terminals draw on the same series. The working OR counter moves only after the
 * posting has succeeded, and printing comes last, so a printing failure cannot undo or hide a
 * finished posting.
 */
#include "frmTRPosting.h"

#include "reversal/ReceiptHeader.h"
#include "reversal/ReceiptRefusal.h"
#include "reversal/WholeReversal.h"
#include "reversal/WindowPosting.h"

#include "platform/ui/LeaveCheck.h"
#include "payment/ReceiptSeries.h"
#include "payment/save/TerminalCounters.h"
#include "payment/save/screen/SeriesNumbering.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "printing/ReceiptInfo.h"
#include "printing/clsReceiptPrinting.h"
#include "services/LogInContext.h"
#include "services/CountersOnFile.h"
#include "services/CurrentUserValues.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"
#include "services/LedgerCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace payment::temporary {

namespace {

const char* const Caption = "TR Posting";

// Whether an official receipt of the series with this counter is stored,
// written either way the terminals write the counter: seven digits here,
// six on the cash-transaction screen.
bool counterOnFile(db::Connection& connection, double counter)
{
    const session::WorkingValues& w = session::Working();
    // Counter 123 is looked for as OR0000123 and as OR000123, each followed by the suffix; one
    // stored row under either spelling makes the number taken. From 1000000 up the two spellings
    // are the same.
    const QString seven = "OR" + text::Format(counter, "0000000") + w.ORSuffix;
    const QString six = "OR" + text::Format(counter, "00000#") + w.ORSuffix;
    return !connection
                .OpenRecordset("select RefNum from BILLING..tbCashORMaster where RefNum in ("
                               + text::SqlQuoted(seven) + ", " + text::SqlQuoted(six) + ")")
                .Eof();
}

} // namespace

frmTRPosting::frmTRPosting(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmTRPosting");
    setWindowTitle(Caption);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    auto* Frame1 = ui::named<QGroupBox>(this, "Frame1", "TR Infrormation");
    Frame1->setStyleSheet("QGroupBox { color: red; }");
    txtPRNumber = ui::box(Frame1, "txtPRNumber");
    txtReceivedFrom = ui::box(Frame1, "txtReceivedFrom", true);
    txtORNumber = ui::box(Frame1, "txtORNumber");
    txtCutOffDate = ui::box(Frame1, "txtCutOffDate", true);
    auto* header = new QGridLayout(Frame1);
    ui::addLabelled(header, 0, 0, "TR Number", txtPRNumber);
    ui::addLabelled(header, 0, 2, "Received From", txtReceivedFrom);
    ui::addLabelled(header, 1, 0, "OR Number", txtORNumber);
    ui::addLabelled(header, 1, 2, "Report date", txtCutOffDate);

    auto* Frame2 = ui::named<QGroupBox>(this, "Frame2", "Details");
    Frame2->setStyleSheet("QGroupBox { color: red; }");
    m_details = std::make_unique<reversal::ReceiptDetailGrid>(Frame2);
    auto* details = new QVBoxLayout(Frame2);
    details->addWidget(m_details->View());

    auto* buttons = new QHBoxLayout;
    // The buttons come back in order, the posting button first and the close button after it, and
    // are told apart below by position alone.
    const std::vector<QPushButton*> actions =
        reversal::AddActionButtons(this, buttons, {"&Post TR"}, [this](int index) { cmdCancel_Click(index); });
    cmdPost = actions[0];
    cmdClose = actions[1];

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    resize(640, 420);

    ui::EntryBehaviour::install(this);
    // "&Post TR" checks both boxes itself when pressed.
    ui::LeaveCheck::on(txtPRNumber, [this] { return ValidatePRNumber(); }).skipCheckFor({cmdClose, cmdPost});
    ui::LeaveCheck::on(txtORNumber, [this] { return validateORNumber(); }).skipCheckFor({cmdClose, cmdPost});
    txtPRNumber->setFocus();
}

void frmTRPosting::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Puts the caret at the end with nothing selected, so typing adds to the text in the box
    // instead of replacing it.
    txtPRNumber->setCursorPosition(int(txtPRNumber->text().size()));
    txtPRNumber->deselect();
}

// Looks up the typed PR and, if it can be posted, fills the dialog from it. Returns false after a
// refusal or an error, in which case m_acceptedPR keeps its earlier value; cmdCancel_Click
// compares the box with that value to decide whether another look-up is due.
bool frmTRPosting::ValidatePRNumber()
{
    QString number = txtPRNumber->text().trimmed();
    // Typing 0000123 is taken as PR0000123. No zeros are filled in, so 123 becomes PR123, and the
    // completed number is shown in the box.
    if (!number.startsWith("PR")) number = "PR" + number;
    txtPRNumber->setText(number);
    try {
        std::optional<reversal::StoredReceiptHeader> header;
        {
            // The inner block ends the busy cursor before a refusal can be put to the user.
            ui::Hourglass busy;
            header = reversal::LoadReceiptHeader(*session::Working().DBConnection, number);
        }
        const reversal::ReceiptRefusals refusals{"Receipt %1 is not on file.", "%1 is already cancelled.",
                                       "%1 is already posted.", Caption, QString()};
        // The lines below read through header, so they depend on RefuseReceipt returning true when
        // the receipt was not found.
        if (reversal::RefuseReceipt(number, header, refusals)) return false;

        ui::Hourglass busy;
        txtCutOffDate->setText(header->cutOffDate ? text::FormatDefault(*header->cutOffDate) : QString());
        txtReceivedFrom->setText(header->paymentFrom);
        m_idNum = header->idNum;
        m_patientType = header->PatientType();
        m_details->Bind(number, m_patientType);
        cmdPost->setEnabled(true);
        txtORNumber->setText(FindNextReceiptNumber());
        // Set only after everything above that can throw, so a look-up that broke off halfway is
        // never taken as accepted.
        m_acceptedPR = number;
        // Accepted, as a button that looked it up takes it: leaving the box
        // again checks nothing.
        ui::LeaveCheck::of(txtPRNumber)->Settle();
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, Caption);
        return false;
    }
}

// Proposes the next OR number that is on file in neither spelling. Numbers already taken are
// passed over silently, since the announcing function given to the search does nothing.
QString frmTRPosting::FindNextReceiptNumber()
{
    ui::Hourglass busy;
    session::WorkingValues& w = session::Working();
    // The search starts from the OR counter, so the counters have to be known before the series is
    // made.
    services::ReadCountersIfUnknown(*w.DBConnection);
    ReceiptSeries series("OR", "0000000", w.ORNumber, w.ORSuffix);
    return series.FindNextFree(
        [&series](const QString& number) -> std::optional<StoredReceipt> {
            // The candidate is turned back into its counter so that both spellings can be checked.
            // An answer with a StoredReceipt means taken and sends the search on; nullopt means
            // free.
            const auto counter = series.Read(number).counter;
            if (counter && counterOnFile(*session::Working().DBConnection, *counter)) return StoredReceipt{number, {}};
            return std::nullopt;
        },
        [](const QString&) {});
}

// Reads the counter out of a complete OR number, or gives nullopt. With the suffix "A", OR0000123A
// and OR123A both give 123, while OR0000123 without the suffix is not accepted. The suffix is
// escaped so that its characters are matched literally.
std::optional<double> frmTRPosting::ORCounter(const QString& number)
{
    const QRegularExpression series("^OR(\\d+)" + QRegularExpression::escape(session::Working().ORSuffix) + "$");
    const QRegularExpressionMatch match = series.match(number);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toDouble();
}

// Exactly one part of the result is filled: the counter when the number is well formed and unused,
// otherwise the refusal text. Callers decide by the counter. It serves both the check of the box
// and the repeated check inside the posting, which passes its own connection.
frmTRPosting::ORCheck frmTRPosting::CheckORNumber(const QString& number, db::Connection& connection)
{
    ORCheck check;
    const std::optional<double> counter = ORCounter(number);
    if (!counter) check.refusal = number + " is not a valid official receipt number.";
    else if (counterOnFile(connection, *counter)) check.refusal = number + " was already used.";
    else check.counter = counter;
    return check;
}

bool frmTRPosting::validateORNumber()
{
    const QString number = txtORNumber->text().trimmed();
    ORCheck check;
    try {
        check = CheckORNumber(number, *session::Working().DBConnection);
    } catch (const std::exception& e) {
        // A failed look-up leaves check without a counter, so it is reported and refused like a
        // used number.
        check.refusal = QString::fromStdString(e.what());
    }
    if (check.counter) return true;
    ui::MsgBox(check.refusal, ui::Buttons::OKOnly, ui::Icon::Information, Caption);
    return false;
}

void frmTRPosting::cmdCancel_Click(int index)
{
    // The posting reverses the PR that was looked up: a number typed since
    // is looked up first.
    if (txtPRNumber->text().trimmed() != m_acceptedPR && !ValidatePRNumber()) {
        txtPRNumber->setFocus();
        return;
    }
    // With nothing looked up and the box empty, the comparison above finds no difference and skips
    // the look-up; this stops the posting.
    if (m_acceptedPR.isEmpty()) return;
    if (!validateORNumber()) {
        txtORNumber->setFocus();
        return;
    }
    // The second button, No, is the default, so pressing Enter without reading does not post.
    if (ui::MsgBox("This will CANCEL the receipt. Do you want to proceed?", ui::Buttons::YesNo, ui::Icon::Critical,
                   QString(), ui::DefaultButton::Second)
        == ui::Answer::Yes)
        PostTemporaryReceipt(index);
}

// Runs the posting through three callbacks sharing the locals declared here, then moves the
// working counter, prints, closes the dialog and opens the data entry screen. If the posting is
// not done, the dialog stays open and the working OR counter is left alone.
void frmTRPosting::PostTemporaryReceipt(int)
{
    session::WorkingValues& w = session::Working();
    // The numbers are copied once, so the reversal, the counter, the link between the receipts and
    // the messages all name the same pair.
    const QString pr = m_acceptedPR;
    const QString orNumber = txtORNumber->text().trimmed();
    const QString patientType = m_patientType;
    double counter = 0;
    const services::PostingContext context = services::LogInContext();
    reversal::WholeReversal whole({
        .document = reversal::WholeDocument::Receipt,
        .kind = reversal::WholeKind::PostAgain,
        .number = pr,
        .patientType = patientType,
        .postAgainAs = orNumber,
    }, context);
    auto prepare = [&] {
        // Parsed again because the counter itself is needed here. Typed 150 against a working
        // counter of 120 gives 151; typed 100 gives 121. The result waits in the local variable
        // until the posting is done.
        const std::optional<double> typed = ORCounter(orNumber);
        if (!typed) throw std::runtime_error((orNumber + " is not a valid official receipt number.").toStdString());
        whole.Prepare(m_details->Lines());
        // The counter moves past the higher of the typed and the proposed
        // number, so neither is issued again.
        counter = std::max(*typed, w.ORNumber) + 1;
    };
    // What is posted is what the PR still holds when the transaction has it
    // to itself (a refund, adjustment or memo of the PR since the look-up is
    // not posted again under the OR).
    std::vector<reversal::DetailLine> posted;
    auto post = [&](db::Connection& connection) {
        // Another terminal may have issued the number since it was checked.
        const ORCheck again = CheckORNumber(orNumber, connection);
        // Throwing leaves the callback before anything has been written by the steps below.
        if (!again.counter) throw std::runtime_error(again.refusal.toStdString());
        posted = whole.Post(connection);
        // The statement carries all the terminal's counters, so the others are filled from the
        // working values and only the OR counter is replaced.
        TerminalCounters counters = WorkingTerminalCounters();
        counters.orNumber = counter;
        db::ExecuteChecked(connection, TerminalCounterStatement(counters, context));
        db::ExecuteChecked(connection, "Billing..spCash_SaveChargeSlipPRtoOR '" + text::SqlSafe(pr) + "', '"
                                           + text::SqlSafe(orNumber) + "', '"
                                           + text::SqlSafe(services::CurrentEmployeeCode()) + "'");
        // Comes after all the writes, so that the check covers both the cancelled PR and the new
        // OR as they now stand.
        services::CheckLedger(connection, {pr, orNumber});
    };
    const bool done = reversal::PostFromWindow(
        this, pr, cmdPost, prepare, post, [&](db::Connection& connection) { return whole.Stored(connection); },
        "posted", [this, pr, patientType] { m_details->Bind(pr, patientType); });
    if (!done) return;
    // Moved only now, so an unsuccessful posting does not use up the number.
    w.ORNumber = counter;

    // The receipt is already posted here. A printing error is therefore caught apart and answered
    // with advice to reprint, and the dialog closes as after a successful print; letting it escape
    // would look like a failed posting and invite a second one.
    try {
        printReceipt(orNumber, posted);
    } catch (const std::exception&) {
        ui::MsgBox(pr + " was posted as " + orNumber
                       + " but the receipt could not be printed. Please reprint it with Receipt Reprinting; do not "
                         "post it again.",
                   ui::Buttons::OKOnly, ui::Icon::Exclamation, Caption);
    }
    accept();
    session::Screens::showChild("frmDataEntry");
}

// Prints the new OR from two sources: the lines just posted give the details and the total, while
// the stored OR gives the payor, the check and card particulars and the amount of each mode of
// payment.
void frmTRPosting::printReceipt(const QString& orNumber, const std::vector<reversal::DetailLine>& lines)
{
    db::Currency total;
    QString roomID, hospnum;
    for (const reversal::DetailLine& line : lines) {
        total += line.netAmount;
        // Each line overwrites these, so the receipt shows the room and hospital number of the
        // last line; with no lines both stay empty and the total is zero.
        roomID = line.room;
        hospnum = line.hospitalNumber;
    }
    session::WorkingValues& w = session::Working();
    const QString user = services::CurrentEmployeeCode();
    printing::clsReceiptPrinting printer;
    printer.Connect(w.DBConnection);
    printer.UserID(user);

    printing::ORInfo info;
    info.Load(orNumber);
    // The ID stored with the OR takes precedence over the one from the PR look-up, which remains
    // when the OR has none. This must be settled before the address and company are loaded by it.
    if (!info.IDNum.isEmpty()) m_idNum = info.IDNum;
    printing::OtherInfo other;
    other.Load(m_idNum);

    // The receipt prints from the user's print buffer, which connecting
    // emptied: the lines posted under the OR go into it.
    for (const reversal::DetailLine& line : lines)
        printer.AddDetail(QString(), line.chargeSlip, line.particulars, line.netAmount,
                          orNumber, line.source, 1, {}, QString(), {}, {}, {});
    // A mode is marked when its stored amount is not zero: cash 500 with check 0 gives "*" for
    // cash and an empty mark for check.
    printer.CashMode(info.CashAmount != 0 ? "*" : "");
    printer.CheckMode(info.CheckAmount != 0 ? "*" : "");
    printer.CreditCardMode(info.CardAmount != 0 ? "*" : "");
    printer.SaveBuffer();

    printer.RoomID(roomID);
    printer.Hospnum(hospnum);
    printer.Address(other.Address);
    printer.Company(other.Company);
    printer.DcrDate(other.DcrDate);
    printer.ReceiptNum(orNumber);
    printer.Payor(info.PaymentFrom);
    printer.PayMode("CASH");
    printer.CheckNo(info.CheckNum);
    printer.Bank(info.Bank);
    printer.ApprovalNumber(info.ApprovalNum);
    printer.CheckDate(QString());
    printer.TotalAmount(total.toDouble());
    printer.CashAmount(info.CashAmount);
    printer.CheckAmount(info.CheckAmount);
    printer.CardAmount(info.CardAmount);
    // Without a current user the cashier's name is left blank instead of reading through a null
    // pointer.
    printer.Cashier(w.CurrentUser ? w.CurrentUser->EmployeeName() : QString());
    printer.UserID(user);
    printer.DirectPrint(w.DirectPrint);
    printer.PrinterName(w.PrinterName);
    printer.PrintReceipt();
}

} // namespace payment::temporary
