/*
 * Lists a patient's doctors' fees in an editable grid and hands the accepted ones back through the
 * session's working values. The first show runs the caller's query, fills the grid and totals it,
 * so the setters must have run by then. Two grid hooks work while the cashier edits: one refreshes
 * the total after an amount, the other can refuse leaving the grid. Accept rebuilds SelectedFees
 * from the grid rows and raises the flag that Valid() reports. The loaded department code is what
 * marks a row as a fee throughout.
 */
#include "frmPF.h"

#include "ProfessionalFees.h"

#include "session/WorkingValues.h"
#include "controls/ctlGrid.h"
#include "platform/db/Recordset.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "services/Module1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace payment::cash {

namespace {

namespace FeeCol {
// Column 0 is left unnamed and has an empty heading. Count comes out as 8 and must match the
// lengths of the headers and widths arrays in InitGrid, which are indexed up to it.
enum : int { DeptCode = 1, ItemCode, Description, Amount, TaxWithheld, TaxRate, WithheldTax, Count };
}

// Twips of the dialog's design, at 15 twips a pixel.
constexpr int pixels(int twips) { return twips / 15; }

} // namespace

frmPF::frmPF(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmPF");
    setWindowTitle("Professional Fees");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // With 15 twips a pixel, 9765 by 6090 twips gives a fixed size of 651 by 406 pixels.
    setFixedSize(pixels(9765), pixels(6090));

    auto* header = ui::named<QGroupBox>(this, "fraHeader");
    txtIDNum = ui::box(header, "txtIDNum", true);
    txtAccountNum = ui::box(header, "txtAccountNum", true);
    txtPatientName = ui::box(header, "txtPatientName", true);
    auto* headerLayout = new QGridLayout(header);
    ui::addLabelled(headerLayout, 0, 0, "Admission No.", txtIDNum);
    ui::addLabelled(headerLayout, 0, 2, "Acct  No.", txtAccountNum);
    ui::addLabelled(headerLayout, 1, 0, "PAYOR", txtPatientName, 3);

    grdEntry = new controls::ctlGrid(this);
    grdEntry->setObjectName("grdEntry");

    txtTotal = ui::box(this, "txtTotal", true);
    txtTotal->setAlignment(Qt::AlignRight);
    cmdAccept = ui::named<QPushButton>(this, "cmdAccept", "Accept");
    cmdCancel = ui::named<QPushButton>(this, "cmdCancel", "Cancel");
    cmdAccept->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Total PF", this));
    bottom->addWidget(txtTotal);
    bottom->addStretch();
    bottom->addWidget(cmdAccept);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(grdEntry, 1);
    layout->addLayout(bottom);

    connect(cmdAccept, &QPushButton::clicked, this, &frmPF::cmdAccept_Click);
    // Esc also lands here: QDialog rejects on it.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdEntry, &controls::ctlGrid::AfterValidate, this, &frmPF::afterValidate);
    // The hook answers true when leaving is allowed, the reverse of the cancel flag that
    // validateGrid sets.
    ui::LeaveCheck::on(grdEntry, [this] {
        bool cancel = false;
        validateGrid(cancel);
        return !cancel;
    });
    ui::EntryBehaviour::install(this);
}

// Loading waits for the first show because the header texts and the query arrive through setters
// after construction. m_loaded keeps a later show, such as after a hide, from running the query
// again and overwriting edited amounts.
void frmPF::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        load();
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void frmPF::load()
{
    m_valid = false;
    InitGrid();
    txtIDNum->setText(m_idNum);
    txtAccountNum->setText(m_accountNum);
    txtPatientName->setText(m_patientName);
    LoadFees();
    ComputeTotalPF();
}

// Must run before LoadFees, which writes into these columns. The two code columns have width 0:
// the cashier does not see them, but isFeeRow and Accept read them. The tax rate gets no key
// filter here; validateGrid checks it when the cashier leaves the grid.
void frmPF::InitGrid()
{
    grdEntry->SetCols(FeeCol::Count);
    grdEntry->SetRows(2);
    grdEntry->RemoveRow(1);
    static const char* headers[] = {"", "DeptCode", "ItemCode", "Description", "Amount", "Tax W/Held?", "Tax Rate",
                                    "WithHeld Tax"};
    static const int widths[] = {500, 0, 0, 5000, 1500, 1000, 1000, 1000};
    for (int col = 0; col < FeeCol::Count; ++col) {
        grdEntry->SetText(0, col, headers[col]);
        grdEntry->SetColWidth(col, widths[col]);
    }
    for (int col : {int(FeeCol::DeptCode), int(FeeCol::ItemCode), int(FeeCol::Description)})
        grdEntry->SetColumnLock(col, true);
    grdEntry->SetColumnFilter(FeeCol::Amount, controls::ctlGrid::SignedNumber);
    grdEntry->SetColumnFilter(FeeCol::TaxWithheld, controls::ctlGrid::UpperCase);
    grdEntry->SetColumnFilter(FeeCol::WithheldTax, controls::ctlGrid::SignedNumber);
}

// Fills one row per record, starting below the heading row. An empty query leaves the list empty,
// and a database error is shown to the cashier and then treated as a result without records, so
// the dialog still opens.
void frmPF::LoadFees()
{
    if (m_query.isEmpty()) return;
    db::Connection& connection = *session::Working().DBConnection;
    const db::Recordset fees = [&] {
        try {
            return connection.OpenRecordset(m_query);
        } catch (const db::DbException& e) {
            ui::MsgBox("The professional fees could not be read:\n" + e.Description(), ui::Buttons::OKOnly,
                       ui::Icon::Critical, windowTitle());
            return db::Recordset();
        }
    }();
    if (fees.Eof()) return;
    int row = 0;
    for (db::Recordset rs = fees; !rs.Eof(); rs.MoveNext()) {
        ++row;
        // The grid grows only when the next row does not exist yet, so rows already there are
        // filled first.
        if (row >= grdEntry->Rows()) grdEntry->SetRows(grdEntry->Rows() + 1);
        const QString doctor = rs.Fields("ItemCode").Text();
        grdEntry->SetText(row, FeeCol::DeptCode, rs.Fields("DeptCode").Text());
        grdEntry->SetText(row, FeeCol::ItemCode, doctor);
        grdEntry->SetText(row, FeeCol::Description, rs.Fields("Description").Text());
        grdEntry->SetText(row, FeeCol::Amount, text::FormatNumber(rs.Fields("GrossAmount").Money()));
        grdEntry->SetText(row, FeeCol::TaxWithheld, "Y");
        // The rate is looked up by the doctor's code, once for every row, and the cashier may
        // overtype it.
        grdEntry->SetText(row, FeeCol::TaxRate, GetDoctorDefaultWithheld(connection, doctor));
        grdEntry->SetText(row, FeeCol::WithheldTax, QString());
    }
}

// The department code column is locked and filled from the query, so a non-empty code tells a
// loaded fee from a blank row.
bool frmPF::isFeeRow(int row) const
{
    return !grdEntry->GetText(row, FeeCol::DeptCode).isEmpty();
}

// Adds the gross amounts only; tax withheld is not taken off. Fees of 1,500.00 and 250.50 show
// 1,750.50.
void frmPF::ComputeTotalPF()
{
    db::Currency total;
    for (int row = 1; row < grdEntry->Rows(); ++row)
        if (isFeeRow(row)) total += text::ToCurrency(grdEntry->GetText(row, FeeCol::Amount));
    txtTotal->setText(text::FormatNumber(total));
}

void frmPF::afterValidate()
{
    // No other column feeds the total, so edits elsewhere need no new sum.
    if (grdEntry->Col() != FeeCol::Amount) return;
    if (isFeeRow(grdEntry->Row())) ComputeTotalPF();
    else cmdAccept->setFocus();
}

// Sets cancel to true to refuse, and otherwise leaves it untouched, so the caller must pass it in
// as false.
void frmPF::validateGrid(bool& cancel)
{
    const int col = grdEntry->Col();
    if (col == FeeCol::Amount && !isFeeRow(grdEntry->Row())) {
        cancel = true;
        return;
    }
    // Only a rate being typed is checked: the editor is open on the cell.
    const auto* editor = grdEntry->findChild<QLineEdit*>("txtEntry");
    if (col != FeeCol::TaxRate || !editor || !editor->isVisible()) return;
    const QString typed = grdEntry->TextEntry();
    if (!text::IsNumeric(typed)) {
        ui::MsgBox("Invalid entry for withholding tax.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
        cancel = true;
    } else if (services::ToDoubleTrim(typed) > 100) {
        ui::MsgBox("Withholding tax must not be greater than 100!", ui::Buttons::OKOnly, ui::Icon::Critical);
        cancel = true;
    }
}

// Replaces whatever an earlier use left in SelectedFees, so the list holds just this grid's fees.
// A fee the cashier set to 0 or below is left out, which is how one is excluded from the payment.
void frmPF::cmdAccept_Click()
{
    auto& fees = session::Working().SelectedFees;
    fees.clear();
    for (int row = 1; row < grdEntry->Rows(); ++row) {
        const db::Currency amount = text::ToCurrency(grdEntry->GetText(row, FeeCol::Amount));
        if (!isFeeRow(row) || amount <= db::Currency()) continue;
        // Each fee gets its own shared object, so the list entries do not alias one another.
        auto fee = std::make_shared<session::ProfessionalFeeLine>();
        fee->DeptCode = grdEntry->GetText(row, FeeCol::DeptCode);
        fee->ItemCode = grdEntry->GetText(row, FeeCol::ItemCode);
        fee->Description = grdEntry->GetText(row, FeeCol::Description);
        fee->Amount = amount;
        fee->TaxWithheld = grdEntry->GetText(row, FeeCol::TaxWithheld);
        fee->TaxRate = grdEntry->GetText(row, FeeCol::TaxRate);
        fee->WithheldTax = text::ToCurrency(grdEntry->GetText(row, FeeCol::WithheldTax));
        fees.push_back(fee);
    }
    // Set before accept() closes the dialog, so that a caller reading Valid() after the close
    // finds it true.
    m_valid = true;
    accept();
}

} // namespace payment::cash
