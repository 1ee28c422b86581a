/*
 * Runs the credit memo dialog in its two variants, a refund charged to a cashier's shift and a
 * deposit applied to a patient's bill. A receipt or advice number is looked up when its box is
 * left, which fills in the payor and, for an advice, the grid's lines. The process buttons first
 * pass CheckBeforeProcessing() and then hand row numbers to process(), which checks quantities,
 * posts the lines, prints and closes the dialog. The lines live in the grid, so a refusal of what
 * the receipts no longer hold ends in keepHeld(), which brings the rows up to date.
 */
#include "frmCreditMemo.h"

#include "platform/ui/LeaveCheck.h"
#include "CreditMemoProcessing.h"
#include "ReturnedItemGrid.h"
#include "ReturnedQuantity.h"

#include "controls/ctlGrid.h"
#include "lookups/clsCashier.h"
#include "reversal/ReceiptHeader.h"
#include "reversal/ReceiptRefusal.h"
#include "session/UserRights.h"
#include "platform/db/FailureCause.h"
#include "platform/db/Recordset.h"
#include "printing/modReports.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/CurrentUserValues.h"
#include "services/LogInContext.h"
#include "services/ShiftLists.h"
#include "session/WorkingValues.h"
#include "suite/clsMenthar.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace creditmemo {

namespace {

// A credit advice's first row as the receipts' refusals read it: its
// record status and its payee.
struct Advice
{
    // Stays empty when the advice has no row, which is how RefuseReceipt() is told that the number
    // was not found.
    std::optional<reversal::StoredReceiptHeader> header;
    QString revenueID;
};

Advice loadAdvice(const QString& number)
{
    db::Recordset rs = session::Working().DBConnection->OpenRecordset("billing..sp_Cash_Load_CMNumber '"
                                                                      + text::SqlSafe(number) + "'");
    Advice advice;
    if (rs.Eof()) return advice;
    advice.header.emplace();
    advice.header->status = rs.Fields("RecordStatus").Text();
    advice.header->paymentFrom = rs.Fields("Payee").Text();
    advice.revenueID = rs.Fields("RevenueID").Text();
    return advice;
}

} // namespace

// Builds the widgets of one variant: the cashier and shift boxes for a refund, the admission
// number and patient's name for a deposit. Code shared by both variants must test the variant or
// the pointer before it touches one of these boxes.
frmCreditMemo::frmCreditMemo(Variant variant, QWidget* parent) : QDialog(parent), m_variant(variant)
{
    const bool deposit = variant == Variant::Deposit;
    setObjectName(deposit ? "frmCreditMemoDeposit" : "frmCreditMemo");
    setWindowTitle(deposit ? "Credit Memo Apply as Deposit" : "Credit Memo");
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));
    setProperty("CancelMode", false);
    setProperty("Caller", QString());
    for (const char* unused : {"ORNumber", "CutOffDate", "ReceivedFrom", "Query"}) setProperty(unused, QString());

    auto* Frame1 = ui::named<QGroupBox>(this, "Frame1", "Credit Memo Advise");
    lblNumber = ui::named<QLabel>(Frame1, "lblLabel(1)", QString());
    txtORNumber = ui::box(Frame1, "txtORNumber", true);
    QFont big = txtORNumber->font();
    big.setPointSize(14);
    big.setBold(!deposit);
    txtORNumber->setFont(big);
    optOR = ui::named<QRadioButton>(Frame1, "optOR", "OR Number");
    optOR->setChecked(true);
    optCreditAdvise = ui::named<QRadioButton>(Frame1, "optCreditAdvise", "Credit Advise");
    txtReceivedFrom = ui::box(Frame1, "txtReceivedFrom", true);
    auto* header = new QGridLayout(Frame1);
    header->addWidget(lblNumber, 0, 0);
    header->addWidget(txtORNumber, 0, 1);
    header->addWidget(optOR, 0, 2);
    header->addWidget(optCreditAdvise, 0, 3);
    header->addWidget(ui::named<QLabel>(Frame1, "lblLabel(2)", "Received From"), 1, 0);
    header->addWidget(txtReceivedFrom, 1, 1, 1, 3);

    chkPrint = ui::named<QCheckBox>(this, "chkPrint", "Print Refund Voucher");
    // Hidden for a deposit but still created, because process() and printMemo() read its state in
    // both variants.
    chkPrint->setVisible(!deposit);

    auto* top = new QHBoxLayout;
    top->addWidget(Frame1, 1);
    top->addWidget(chkPrint, 0, Qt::AlignTop);

    QGroupBox* party = nullptr;
    if (!deposit) {
        party = ui::named<QGroupBox>(this, "fraCashier");
        txtCollectorID = ui::box(party, "txtCollectorID");
        cmdSearch = ui::named<QPushButton>(party, "cmdSearch");
        cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        cmdSearch->setAutoDefault(false);
        txtCollectorName = ui::box(party, "txtCollectorName", true);
        cmbShift = ui::named<QComboBox>(party, "cmbShift");
        cmbShift->setEditable(false);
        auto* grid = new QGridLayout(party);
        grid->addWidget(ui::named<QLabel>(party, "lblLabel(0)", "Cashier "), 0, 0);
        grid->addWidget(txtCollectorID, 0, 1);
        grid->addWidget(cmdSearch, 0, 2);
        grid->addWidget(txtCollectorName, 0, 3);
        grid->addWidget(ui::named<QLabel>(party, "lblLabel(3)", "Shift"), 1, 0);
        grid->addWidget(cmbShift, 1, 1, 1, 3);
        connect(cmdSearch, &QPushButton::clicked, this, [this] { SearchCashier(); });
    } else {
        party = ui::named<QGroupBox>(this, "fraPatient", "Apply to patient's bill");
        txtIDNum = ui::box(party, "txtIDNum");
        txtPatientName = ui::box(party, "txtPatientName", true);
        auto* grid = new QGridLayout(party);
        grid->addWidget(ui::named<QLabel>(party, "lblAdmission", "Admission No."), 0, 0);
        grid->addWidget(txtIDNum, 0, 1);
        grid->addWidget(ui::named<QLabel>(party, "lblPatient", "Patient's Name"), 1, 0);
        grid->addWidget(txtPatientName, 1, 1);
    }

    auto* details = ui::named<QGroupBox>(this, "fraDetails", deposit ? "Details" : "DETAILS");
    auto* grdCreditMemo = new controls::ctlGrid(details);
    grdCreditMemo->setObjectName(deposit ? "grdDetails" : "grdCreditMemo");
    // The grid is given a function and not the number itself, so the picker lists the receipt that
    // stands in the box at the moment it is opened.
    m_grid = new ReturnedItemGrid(grdCreditMemo, [this] { return txtORNumber->text(); });
    lblItemHint = ui::named<QLabel>(details, "lblItemHint",
                             "Press the \"...\" button of the ITEMID cell, or leave the cell empty, to show the list "
                             "of the receipt's items.");
    lblItemHint->setWordWrap(true);
    auto* inDetails = new QVBoxLayout(details);
    inDetails->addWidget(grdCreditMemo);
    inDetails->addWidget(lblItemHint);

    auto* hint = ui::named<QLabel>(this, "Label3(2)",
                            "For Individual Posting of Items, Highlight the desired Item then Click 'PROCESS "
                            "INDIVIDUALLY' Button. Otherwise Click 'PROCESS ALL'.");
    hint->setWordWrap(true);
    hint->setStyleSheet("QLabel { background: #e8e8e8; border-radius: 6px; padding: 4px; }");
    cmdClear = ui::named<QPushButton>(this, "cmdClear", "Clear Grid");
    cmdProcessInv = ui::named<QPushButton>(this, "cmdProcessInv", "Process Individually");
    cmdProcessAll = ui::named<QPushButton>(this, "cmdCancel(0)", "&Process All");
    cmdProcessAll->setVisible(false);
    cmdProcessAll->setEnabled(false);
    cmdClose = ui::named<QPushButton>(this, "cmdClose", "&Close");
    // Push buttons in a QDialog are auto-default, so Enter in an entry box would otherwise press
    // one of them.
    for (QPushButton* button : {cmdClear, cmdProcessInv, cmdProcessAll, cmdClose}) button->setAutoDefault(false);
    // Close takes nothing of what the boxes and the grid hold.
    cmdClose->setProperty(ui::CausesValidation, false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(cmdClear);
    bottom->addWidget(cmdProcessInv);
    bottom->addWidget(cmdProcessAll);
    bottom->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(party);
    layout->addWidget(details, 1);
    layout->addLayout(bottom);
    resize(900, 560);

    connect(cmdClear, &QPushButton::clicked, this, [this] { Clear_Grid(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdProcessAll, &QPushButton::clicked, this, [this] {
        if (CheckBeforeProcessing(true)) ProcessAllItems(0);
    });
    connect(cmdProcessInv, &QPushButton::clicked, this, [this] {
        if (CheckBeforeProcessing(false)) ProcessSelectedItem();
    });
    // The clicked signal comes from the user's click and not from setChecked(), so the first label
    // has to be set by the direct call to showLabel() further down.
    for (QRadioButton* option : {optOR, optCreditAdvise})
        connect(option, &QRadioButton::clicked, this, [this] { showLabel(); });

    // Loading.
    if (deposit) {
        // A deposit has nowhere to go until a patient is named; SearchInpatient() switches both
        // buttons by its result.
        cmdProcessInv->setEnabled(false);
        cmdProcessAll->setEnabled(false);
    }
    showLabel();
    m_grid->InitCreditMemoGrid();
    if (!deposit) {
        // The list has to be filled before GetShift(), which can select only a shift that is
        // already an item of the combo box.
        LoadShifts();
        GetShift();
    }

    ui::EntryBehaviour::install(this);
    // Installed after the shared key handling, so these keys come here first.
    txtReceivedFrom->installEventFilter(this);
    if (txtCollectorID) txtCollectorID->installEventFilter(this);
    // The result of LookUpSource() is the check's answer on the number. The two options are named
    // with it because they decide whether the same text is looked up as a receipt or as an advice.
    ui::LeaveCheck::on(txtORNumber, [this] { return LookUpSource(); }).meaningChosenBy({optOR, optCreditAdvise});
    if (txtIDNum) ui::LeaveCheck::on(txtIDNum, [this] { return SearchInpatient(); });
    txtORNumber->setFocus();
}

// The hint on the item list is shown for receipts only, since looking up an advice turns the
// picker of the ITEMID cells off. The picker itself is not switched here but by the next lookup.
void frmCreditMemo::showLabel()
{
    lblNumber->setText(optOR->isChecked() ? "OR Number" : "Credit Advise No.");
    lblItemHint->setVisible(optOR->isChecked());
}

// Puts the cursor behind any text already in the number box with nothing selected, so that typing
// continues the text and does not replace it.
void frmCreditMemo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtORNumber->setFocus();
    txtORNumber->setCursorPosition(int(txtORNumber->text().size()));
    txtORNumber->deselect();
}

// Gives Enter a meaning of its own in two boxes: in the cashier's box it looks the cashier up, and
// in a refund's payor box it moves to ITEMID of the first data row. Returning true ends the key
// there, so neither the shared key handling nor the box sees it. Every other event goes on to
// QDialog.
bool frmCreditMemo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtCollectorID) {
                SearchCashier();
                return true;
            }
            if (watched == txtReceivedFrom && m_variant == Variant::Refund) {
                controls::ctlGrid* grid = m_grid->Grid();
                grid->SetRow(1);
                grid->SetCol(col::ItemID);
                grid->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCreditMemo::failed(const std::exception& e)
{
    // With its cause where the cashier can act on it (a full disk, a damaged file).
    ui::MsgBox(db::WithFailureCause(QString::fromStdString(e.what()), db::FailureOf(e)), ui::Buttons::OKOnly,
               ui::Icon::Critical, windowTitle());
}

// Returns whether the number is accepted. An empty box is accepted without a lookup, so the
// cashier can leave it. A lookup that throws is told by failed() and counts as a refusal, because
// `accepted` is set only by a lookup that returns.
bool frmCreditMemo::LookUpSource()
{
    const QString number = txtORNumber->text().trimmed();
    txtORNumber->setText(number);
    if (number.isEmpty()) return true;
    bool accepted = false;
    try {
        accepted = optOR->isChecked() ? lookUpReceipt(number) : lookUpAdvice(number);
    } catch (const std::exception& e) {
        failed(e);
    }
    // A refused number leaves no payor of the receipt or advice looked up
    // before; the lines already in the grid stay the memo's, each with its
    // own receipt.
    if (!accepted) txtReceivedFrom->clear();
    return accepted;
}

// Loads the receipt's header and takes over its payor; the grid's lines are left alone, since the
// cashier picks them one at a time. The header is dereferenced without a test of its own, so this
// relies on RefuseReceipt() refusing a number that has none.
bool frmCreditMemo::lookUpReceipt(const QString& number)
{
    m_grid->SetItemBrowse(true);
    std::optional<reversal::StoredReceiptHeader> header;
    {
        ui::Hourglass busy;
        header = reversal::LoadReceiptHeader(*session::Working().DBConnection, number);
    }
    const reversal::ReceiptRefusals refusals{"Receipt %1 is not on file.", "%1 is already Posted.",
                                            "%1 is already Posted.", windowTitle(), QString()};
    if (reversal::RefuseReceipt(number, header, refusals)) return false;
    txtReceivedFrom->setText(header->paymentFrom);
    cmdProcessAll->setEnabled(true);
    return true;
}

// Accepts an advice in stages: its status, then for a deposit its revenue ID, then what the
// receipts still hold of its lines. The grid is not written to until the first two have passed, so
// an advice refused by them adds no row.
bool frmCreditMemo::lookUpAdvice(const QString& number)
{
    m_grid->SetItemBrowse(false);
    Advice advice;
    {
        ui::Hourglass busy;
        advice = loadAdvice(number);
    }
    const reversal::ReceiptRefusals refusals{"Receipt %1 is not on file.", QString(), "%1 is already Posted.",
                                            windowTitle(), QString()};
    if (reversal::RefuseReceipt(number, advice.header, refusals)) return false;
    if (m_variant == Variant::Deposit && advice.revenueID != "PH") {
        ui::MsgBox("This entry is for Pharmacy Credit Memos only.", ui::Buttons::OKOnly, ui::Icon::Information);
        return false;
    }
    QStringList notLeft;
    bool anyLeft = false;
    {
        ui::Hourglass busy;
        db::Connection& connection = services::CurrentUserConnection();
        db::Recordset detail =
            connection.OpenRecordset("Billing..spCash_ORDetailCredit '" + text::SqlSafe(number) + "',''");
        // The rows must be written before the loop, which finds each open line of the advice again
        // by receipt, slip and item. A line without a row gets a message with a zero amount left;
        // a line with a row gets one only if HeldShortfall() returns a text.
        m_grid->AddAdviceLines(detail);
        // What of the advice is left to give back is told now, each item
        // by its code and description: a line the receipt no longer holds
        // is not loaded, one it holds less of is lowered to what is left.
        for (const AdviceLine& line : OpenAdviceLines(connection, number)) {
            const int row = m_grid->RowOfLine(line.receipt, line.slip, line.item);
            if (row == 0) {
                notLeft << LeftToGiveBack(connection, db::Currency(), line.item, line.description, line.receipt);
                continue;
            }
            anyLeft = true;
            if (const QString shortfall = HeldShortfall(connection, *m_grid->LineOf(row)); !shortfall.isEmpty())
                notLeft << shortfall;
        }
    }
    if (!notLeft.isEmpty()) {
        ui::MsgBox(notLeft.join('\n'), ui::Buttons::OKOnly, ui::Icon::Information);
        // Comes after the loop and the message because it can take rows out of the grid and lower
        // others: the cashier reads what is missing before the rows change.
        keepHeld();
    }
    // An advice nothing of which is left is refused as one already posted:
    // there is nothing to process.
    if (!anyLeft && !notLeft.isEmpty()) return false;
    txtReceivedFrom->setText(advice.header->paymentFrom);
    cmdProcessAll->setEnabled(true);
    return true;
}

// A lookup that ends with a blank code leaves the cashier and the shift as they were. Otherwise
// the code goes into the box first, because GetShift() reads the cashier from there.
void frmCreditMemo::SearchCashier()
{
    try {
        lookups::clsCashier cashier;
        cashier.Validate(txtCollectorID->text());
        if (cashier.Code().trimmed().isEmpty()) return;
        txtCollectorID->setText(cashier.Code().trimmed());
        txtCollectorName->setText(cashier.Description());
        GetShift();
    } catch (const std::exception& e) {
        failed(e);
    }
}

// The shift names in the combo box and the codes in m_shiftNumbers run in parallel: process()
// takes the code at the index of the selected name. Sorting or adding to one without the other
// would post the memo to a wrong shift. Index -1 starts the box with no shift chosen.
void frmCreditMemo::LoadShifts()
{
    try {
        const services::ShiftList shifts = services::LoadShifts();
        cmbShift->clear();
        cmbShift->addItems(shifts.Items);
        cmbShift->setCurrentIndex(-1);
        m_shiftNumbers = shifts.ShiftCodes;
    } catch (const std::exception& e) {
        failed(e);
    }
}

// Selects the shift recorded for the cashier now in the box, as a proposal the user can still
// change. A cashier with no recorded shift leaves the selection alone.
void frmCreditMemo::GetShift()
{
    try {
        db::Recordset rs = services::CurrentUserConnection().OpenRecordset(
            "Billing..spCash_GetShiftName '" + text::SqlSafe(txtCollectorID->text().trimmed()) + "'");
        if (rs.Eof()) return;
        const int item = cmbShift->findText(rs.Fields("Shift").Text(), Qt::MatchExactly);
        // A shift the build does not list leaves the selection as it was.
        if (item >= 0) cmbShift->setCurrentIndex(item);
    } catch (const std::exception& e) {
        failed(e);
    }
}

// Looks up the admission number of a deposit and lets the processing buttons follow the result.
// `found` starts as false and stays so when there is no lookup object or the lookup throws before
// answering, so the buttons are then off as well.
bool frmCreditMemo::SearchInpatient()
{
    bool found = false;
    try {
        const auto& lookup = session::Working().PatientLookup;
        found = lookup && lookup->PatientListing(suite::clsMenthar::Inpatients, txtIDNum->text());
        if (found) {
            const suite::InpatientRecord& patient = lookup->Inpatient();
            txtIDNum->setText(patient.IDNumber);
            txtPatientName->setText(patient.LastName + ", " + patient.FirstName + " " + patient.MiddleName);
        } else {
            // The patient found before is no longer the one named.
            txtPatientName->clear();
        }
    } catch (const std::exception& e) {
        failed(e);
    }
    cmdProcessInv->setEnabled(found);
    cmdProcessAll->setEnabled(found);
    return found;
}

void frmCreditMemo::Clear_Grid() { m_grid->Clear_Grid(); }

// Asks the questions that do not depend on the grid's rows, tells the first one that fails and
// ends with the confirmation. `processAll` matters for a deposit only, where it adds the test that
// both patient boxes are filled. Returns true only when the user has answered Yes.
bool frmCreditMemo::CheckBeforeProcessing(bool processAll)
{
    auto refuse = [](const QString& message, const QString& title) {
        ui::MsgBox(message, ui::Buttons::OKOnly, ui::Icon::Information, title);
        return false;
    };
    // Goes by the first two characters of the number and not by the option chosen: a number
    // starting with OR needs the official receipt right, while one starting otherwise does not,
    // even with OR Number selected.
    const bool receipt = txtORNumber->text().trimmed().left(2) == "OR";
    const QString notAuthorized = "Sorry you are not authorized to process Credit Memo Advise!";
    if (m_variant == Variant::Deposit) {
        if (processAll && (txtPatientName->text().isEmpty() || txtIDNum->text().isEmpty()))
            return refuse("Please select the desired patient you wanted to apply the deposit.", "MESSAGE");
        if (receipt && !session::HasOfficialReceiptRight()) return refuse(notAuthorized, QString());
        return confirmProcessing();
    }
    const QString cashierID = txtCollectorID->text().trimmed();
    const QString cashierName = txtCollectorName->text().trimmed();
    // Refuses only when both boxes are empty. An ID typed without a name passes this test and the
    // next one, and is then settled by the employee query.
    if (cashierID.isEmpty() && cashierName.isEmpty()) return refuse("Please select the cashier on-duty.", "IMPORTANT");
    if (!cashierID.isEmpty() && !cashierName.isEmpty() && cmbShift->currentText().trimmed().isEmpty())
        return refuse("Please indicate the cashier's shift.", "IMPORTANT");
    try {
        db::Recordset employee = services::CurrentUserConnection().OpenRecordset(
            "Select * from Password..tbPasswordMain where EmployeeID = '" + text::SqlSafe(cashierID) + "'");
        if (employee.Eof()) return refuse("The entered EmployeeID doesn't exists.", "IMPORTANT");
    } catch (const std::exception& e) {
        failed(e);
        return false;
    }
    if (receipt && !session::HasOfficialReceiptRight()) return refuse(notAuthorized, QString());
    // Catches the case the earlier shift test lets through, an ID with no name beside it.
    // process() reads the shift code by this index, so it must not be -1.
    if (cmbShift->currentIndex() < 0) return refuse("Please indicate the cashier's shift.", "IMPORTANT");
    return confirmProcessing();
}

// The second button, No, is the default, so pressing Enter out of habit does not post a memo.
bool frmCreditMemo::confirmProcessing()
{
    return ui::MsgBox("Are you sure you want to process the Credit Memo Advise?", ui::Buttons::YesNo,
                      ui::Icon::Critical, QString(), ui::DefaultButton::Second)
           == ui::Answer::Yes;
}

// Collects the data rows that hold a line; row 0 is the headings, and a row still waiting for an
// item is passed over. All of them go into one memo.
void frmCreditMemo::ProcessAllItems(int index)
{
    (void)index;  // the screen has the one Process All button
    std::vector<int> rows;
    const int count = m_grid->Grid()->Rows();
    for (int r = 1; r < count; ++r)
        if (m_grid->LineOf(r)) rows.push_back(r);
    if (rows.empty()) {
        ui::MsgBox("There is no item to process.", ui::Buttons::OKOnly, ui::Icon::Information, "MESSAGE");
        return;
    }
    // Off while the memo is being posted, so that a second click cannot start another. It comes
    // back only after a failure, as success closes the dialog.
    cmdProcessAll->setEnabled(false);
    if (!process(rows, false)) cmdProcessAll->setEnabled(true);
}

// Posts the grid's current row alone. Success closes the dialog, so the other rows are not kept
// for a further memo.
void frmCreditMemo::ProcessSelectedItem()
{
    const int row = m_grid->Grid()->Row();
    if (!m_grid->LineOf(row)) {
        ui::MsgBox("Please Highlight the desired item to Process.", ui::Buttons::OKOnly, ui::Icon::Information,
                   "MESSAGE");
        return;
    }
    process({row}, true);
}

// Takes the rows from the quantity check to the printed memo and returns true only when the memo
// is stored. Each row must hold a line, since LineOf() is dereferenced without a test; both
// callers see to that. All failures leave the dialog open with its grid, so the user can correct
// and try again.
bool frmCreditMemo::process(const std::vector<int>& rows, bool individually)
{
    // A quantity the grid's rule refuses is never credited, however it came
    // to stand in its cell; one it accepts is what the row gives back.
    const controls::ctlGrid& grid = *m_grid->Grid();
    for (int r : rows) {
        const MemoLine& line = *m_grid->LineOf(r);
        // The received quantity and the limit come from the typed line, and only QTY. RET. is read
        // from the cell. A corrected entry is refused here although Returnable() allows it: with
        // 10 received and 12 in the cell, the message is told and nothing is posted at 10 unseen.
        const ReturnCheck check =
            CheckReturnedQuantity(QString::number(line.received), grid.GetText(r, col::QtyRet), line.status);
        if (!check.Returnable() || check.corrected) {
            ui::MsgBox(check.message, ui::Buttons::OKOnly, ui::Icon::Information, "MESSAGE");
            return false;
        }
        // Brings the line and its amounts in step with the cell, because the posting below works
        // from the line and not from the cell's text.
        if (check.quantity != line.quantity) m_grid->ReturnQuantity(r, check.quantity);
    }
    MemoHeader header;
    header.refundVoucher = chkPrint->isChecked();
    header.lowerCaseDatabase = individually;
    if (m_variant == Variant::Deposit) {
        header.deposit = DepositTarget{txtIDNum->text().trimmed(), txtPatientName->text()};
    } else {
        header.cashierID = txtCollectorID->text().trimmed();
        // The index was tested by CheckBeforeProcessing(), and the codes stand in the order of the
        // combo box's items.
        header.shiftNumber = m_shiftNumbers.value(cmbShift->currentIndex());
    }
    QString memoNumber;
    services::PostingResult result;
    QString refusal;
    {
        ui::Hourglass busy;
        try {
            const services::PostingContext context = services::LogInContext();
            std::vector<MemoLine> lines;
            // The lines posted are separate from the grid's, which are reached through a const
            // pointer, so what is added for the posting does not show up in the rows.
            for (int r : rows) lines.push_back(WithLocation(session::programConnection(), *m_grid->LineOf(r)));
            // A line the receipt no longer holds is refused before a memo
            // number is taken, so a refused memo uses none up.
            refusal = HeldRefusal(services::CurrentUserConnection(), lines);
            if (refusal.isEmpty()) result = PostCreditMemo(lines, header, memoNumber, context);
        } catch (const std::exception& e) {
            failed(e);
            return false;
        }
    }
    // A refusal can come from the check above or from the posting itself. Both are told the same
    // way, and the rows are then brought to what the receipts hold now, so that another attempt
    // starts from current quantities.
    if (!refusal.isEmpty() || result.outcome == services::PostingResult::Outcome::Refused) {
        ui::MsgBox(refusal.isEmpty() ? result.error : refusal, ui::Buttons::OKOnly, ui::Icon::Exclamation,
                   windowTitle());
        keepHeld();
        return false;
    }
    // Any other failure leaves the rows as they are. The memo number is still empty when the
    // posting ended before it was set, so the message then speaks of the credit memo in general.
    if (!result.posted()) {
        const QString what = memoNumber.isEmpty() ? QString("the credit memo") : memoNumber;
        ui::MsgBox(services::PostingFailedMessage(what, result, "processed"), ui::Buttons::OKOnly, ui::Icon::Critical,
                   windowTitle());
        return false;
    }
    // Told only once the memo is stored.
    ui::MsgBox("Credit Memo Advise has been processed.", ui::Buttons::OKOnly, ui::Icon::Information);
    // A printing error is told inside printMemo() and goes no further, so the dialog still closes
    // on a stored memo and does not invite posting it twice.
    printMemo(memoNumber);
    accept();
    return true;
}

// Asks for the present state of each row's line and leaves it to the grid to lower the row or take
// it out. An error is told here, so the callers can finish their own refusal.
void frmCreditMemo::keepHeld()
{
    try {
        ui::Hourglass busy;
        db::Connection& connection = services::CurrentUserConnection();
        m_grid->KeepHeld([&](int row) { return HeldOfLineNow(connection, *m_grid->LineOf(row)); });
    } catch (const std::exception& e) {
        failed(e);
    }
}

// Prints the voucher or the memo, as the check box stands. The report's values are passed by
// position, and CreditMemo.rpt takes an empty text in third place that RefundVoucher.rpt does not,
// so the two lists cannot be merged. The source type is 2 for a receipt and 1 for an advice.
void frmCreditMemo::printMemo(const QString& memoNumber)
{
    const session::WorkingValues& w = session::Working();
    const int sourceType = optOR->isChecked() ? 2 : 1;
    const bool voucher = chkPrint->isChecked();
    try {
        ui::Hourglass busy;
        if (voucher)
            printing::OpenReport("Billing", QDir(w.ReportPath).filePath("RefundVoucher.rpt"),
                                 {memoNumber, sourceType, w.HospitalName, w.HospitalAddress});
        else
            printing::OpenReport("Billing", QDir(w.ReportPath).filePath("CreditMemo.rpt"),
                                 {memoNumber, sourceType, QString(), w.HospitalName, w.HospitalAddress});
    } catch (const std::exception& e) {
        failed(e);
        return;
    }
    // Reached only when the report was opened, since the handler above returns after telling the
    // error.
    printing::ShowReport(false, voucher ? "Refund Voucher" : "Credit Memo", false, true);
}

} // namespace creditmemo
