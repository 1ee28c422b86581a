// The line entry every payment screen has: the transaction-code, item-code
// and particulars boxes of a typed line with the revenue look-up, Next, Edit
// Line and the two Remove Line buttons.

#include "LineEntry.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"
#include "ScreenParts.h"
#include "SlipItems.h"
#include "controls/FlexGrid.h"

#include "lookups/clsRevenue.h"
#include "platform/db/Recordset.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "services/Module1.h"
#include "services/modRevenue.h"
#include "session/WorkingValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

namespace payment {

LineEntry::LineEntry(Rules rules, Screen screen) : m_rules(std::move(rules)), m_screen(std::move(screen)) {}

LineEntry::~LineEntry() = default;

// The look-up object is made on first use and kept, because the callers read its code, rate and
// items flag back after a search.
lookups::clsRevenue& LineEntry::RevenueSearch()
{
    if (!m_revenueSearch) m_revenueSearch = std::make_unique<lookups::clsRevenue>();
    return *m_revenueSearch;
}

void LineEntry::ClearOwnBoxes(bool forEdit)
{
    if (m_rules.clearOwnBoxes) m_rules.clearOwnBoxes(forEdit);
}

void LineEntry::Attach(const Boxes& boxes)
{
    m_boxes = boxes;
    QWidget* const screen = m_boxes.screen;
    // A class's rates are read from the server, also when a line is edited.
    auto serverStep = [this](void (LineEntry::*handler)()) {
        // These three handlers run inside the screen's serverStep; removing a detail line is
        // connected directly.
        return [this, handler] { m_screen.serverStep([this, handler] { (this->*handler)(); }); };
    };
    QObject::connect(m_boxes.next, &QPushButton::clicked, screen, serverStep(&LineEntry::cmdNext_Click));
    QObject::connect(m_boxes.edit, &QPushButton::clicked, screen, serverStep(&LineEntry::cmdEdit_Click));
    QObject::connect(m_boxes.remove, &QPushButton::clicked, screen, serverStep(&LineEntry::cmdRemove_Click));
    QObject::connect(m_boxes.removeDetail, &QPushButton::clicked, screen, [this] { cmdRemoveDetail_Click(); });
    QObject::connect(m_boxes.transCodeButton, &QPushButton::clicked, screen, [this] {
        if (m_boxes.transCode->isVisible() && m_boxes.transCode->isEnabled()) m_boxes.transCode->setFocus();
        // If the box could not take the focus, the step starts from whatever widget has it, or
        // from the button when none has.
        ui::FocusNextField(QApplication::focusWidget() ? QApplication::focusWidget() : m_boxes.transCodeButton);
    });
    QObject::connect(m_boxes.itemCodeButton, &QPushButton::clicked, screen, [this] {
        if (m_boxes.itemCode->isEnabled()) m_boxes.itemCode->setFocus();
        ui::FocusNextField(QApplication::focusWidget() ? QApplication::focusWidget() : m_boxes.itemCodeButton);
    });
}

void LineEntry::lineCodeFocusIn(QObject* watched)
{
    // Selecting is queued until the focus event has been handled, which could otherwise undo the
    // selection.
    auto selectWhole = [](QLineEdit* edit) { QTimer::singleShot(0, edit, [edit] { edit->selectAll(); }); };
    if (watched == m_boxes.transCode) {
        selectWhole(m_boxes.transCode);
        if (paymentCode().startsWith("CO")) m_screen.setStatus("HB = HOSPITAL BILL | MD = DOCTORS PAYMENT");
    } else if (watched == m_boxes.itemCode) {
        selectWhole(m_boxes.itemCode);
    } else if (watched == m_boxes.particulars) {
        QTimer::singleShot(0, m_boxes.particulars, [this] { m_boxes.particulars->moveCursor(QTextCursor::End); });
    }
}

// Return and Enter leave the box instead of starting a new line in it; true tells the caller that
// the key was used up.
bool LineEntry::particularsKey(QObject* watched, QKeyEvent* key)
{
    if (watched != m_boxes.particulars || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
    ui::FocusNextField(m_boxes.particulars);
    return true;
}

// Two answers are given: the return value says whether the field is one of these three, and
// `accepted` holds the verdict. For another field `accepted` is left untouched.
bool LineEntry::validateLineCode(QWidget* field, bool& accepted)
{
    if (field == m_boxes.transCode) accepted = validateTransCodeBox();
    else if (field == m_boxes.itemCode) accepted = validateItemCode();
    else if (field == m_boxes.particulars) accepted = validateParticulars();
    else return false;
    return true;
}

bool LineEntry::validateTransCodeBox()
{
    // The screen's own rule may decide the code outright; an empty optional hands it on to the
    // common revenue look-up.
    if (m_rules.ownTransCode) {
        if (const std::optional<bool> own = m_rules.ownTransCode()) return *own;
    }
    if (!findRevenue()) return false;
    enterRevenue(m_screen.currentLine);
    return true;
}

// ---------------------------------------------------------------- typed lines

bool LineEntry::findRevenue()
{
    // The record found stays in the shared PatientLookup, where enterRevenue reads it. Without a
    // look-up object the code counts as not found.
    const auto lookup = session::Working().PatientLookup;
    return lookup && lookup->SearchListing(suite::clsMenthar::RevenueCode, m_boxes.transCode->text());
}

// Call this only after findRevenue returned true: it uses PatientLookup without testing it and
// copies the record found there into the row, then into the boxes.
void LineEntry::enterRevenue(int row)
{
    // The row may lie just past the grid: row 3 of a grid with 3 rows makes it 4 rows long.
    if (row >= m_screen.slips.Rows()) m_screen.slips.SetRows(row + 1);
    auto set = [&](int col, const QString& value) { m_screen.slips.SetTextMatrix(row, col, value); };
    auto cell = [&](int col) { return m_screen.slips.TextMatrix(row, col); };
    const suite::RevenueRecord& revenue = session::Working().PatientLookup->Revenue();
    set(SlipCol::Code, revenue.RevenueID);
    set(SlipCol::SourceID, revenue.RevenueID);
    set(SlipCol::Description, revenue.Revenue);
    // An empty account code counts as "D". The value is also kept in the member, because
    // validateItemCode takes a "P" to mean that a doctor's code is expected.
    RevenueAccountCode = revenue.AccountCode.isEmpty() ? QString("D") : revenue.AccountCode;
    set(SlipCol::DrCr, RevenueAccountCode);
    set(SlipCol::Group, revenue.GroupCode);
    // For a line marked with a sub-code whose default code is the typed one, the second look-up
    // replaces the item and description. If it finds nothing, the revenue's own description stays.
    if (cell(SlipCol::WithSubCode) == "Y" && cell(SlipCol::DefaultCode) == m_boxes.transCode->text()) {
        if (const auto codes = session::Working().CodeLookup) {
            codes->OtherSectionID = m_boxes.transCode->text();
            if (codes->SearchListing(suite::clsCodeSearch::OtherRevenue, QString())) {
                set(SlipCol::ItemID, codes->OtherRevenueRecord().ResultCode);
                set(SlipCol::Description, codes->OtherRevenueRecord().OtherRevenue);
            }
        }
    }
    // The boxes are filled from the cells, after any sub-code has replaced them: description
    // "Room" with reference "1001" shows as "Room 1001".
    m_boxes.transCode->setText(cell(SlipCol::Code));
    m_boxes.particulars->setPlainText(cell(SlipCol::Description) + " " + cell(SlipCol::Reference));
    static const QStringList bankNoteCodes{"2", "4", "5", "6", "7"};
    // For these account codes the text just built is replaced by the "BN " prefix, unless the
    // line's source is "DI".
    if (cell(SlipCol::SourceID) != "DI" && bankNoteCodes.contains(m_boxes.accountCode->text()))
        m_boxes.particulars->setPlainText("BN ");
    const QString code = paymentCode();
    const PaymentCodeRules& rules = m_rules.codes;
    if (IsCashPaymentCode(code, rules)) {
        lookups::clsRevenue& search = RevenueSearch();
        // A failed load leaves the flag empty, which validateItemCode treats as a revenue without
        // items.
        RevenueWithItems = search.LoadRevenueInfo(m_boxes.transCode->text()) ? search.WithItems() : QString();
    }
    // The amount comes after the DrCr cell, since its text depends on whether that cell reads "C";
    // the line totals follow, as they build on the amount.
    SetTyped(m_screen.slips, row, SlipCol::Amount,
             LineAmountText(m_boxes.grossAmount->text(), cell(SlipCol::DrCr) == "C", code, rules));
    m_screen.computeLineTotals(m_screen.currentLine);
}

// The code is fixed here, so the item box is emptied and closed, and the amount is opened for
// typing.
void LineEntry::enterHospitalBillCode()
{
    m_boxes.transCode->setText("CP");
    m_boxes.itemCode->clear();
    m_boxes.itemCode->setEnabled(false);
    m_boxes.grossAmount->setEnabled(true);
}

// What the transaction code left behind decides how the item code is read: a doctor's code under
// "P", an exam when the revenue has items or is an exam revenue, and otherwise no item code at
// all.
bool LineEntry::validateItemCode()
{
    bool accepted = true;
    // Reset first, so that a doctor's code or a refused one does not keep the rate of the item
    // before.
    ItemRate = db::Currency();
    lookups::clsRevenue& search = RevenueSearch();
    QString typed = m_boxes.itemCode->text();
    // A refusal does not return at once: the settling at the end still runs, and false is handed
    // back after it.
    auto invalid = [&] {
        ui::MsgBox("Invalid Code");
        accepted = false;
    };
    if (RevenueAccountCode == "P") {
        if (search.ValidateDoctor(typed)) {
            m_boxes.itemCode->setText(search.Code());
            m_boxes.particulars->setPlainText(search.Exam());
            // A doctor has no rate: the cashier types the fee.  The rate of an
            // exam looked up before is not the doctor's and is not offered.
            FeeWithTax = false;
            if (m_boxes.wTax) {
                m_boxes.wTax->setEnabled(true);
                const db::Recordset tax = CurrentUserConnection()->OpenRecordset(
                    "Select Billing.dbo.fn_GetWithHoldingTax('" + text::SqlSafe(m_boxes.itemCode->text())
                    + "') as WTax");
                // No row or a null result shows as "0", so the tax box is not left blank.
                m_boxes.wTax->setText(tax.Eof() || tax.Fields("WTax").IsNull() ? QString("0")
                                                                                : tax.Fields("WTax").Text());
            }
            writeCurrentLine(SlipCol::FeeWithTax, FeeWithTax ? "Y" : "N");
            writeCurrentLine(SlipCol::FeeSecondFlag, "N");
        } else {
            invalid();
        }
    } else if (RevenueWithItems == "Y" || services::IsExamRevenue(m_boxes.transCode->text())) {
        // An exam revenue without items takes the code and rate like the others, but keeps the
        // particulars it already has.
        const bool withItems = RevenueWithItems == "Y";
        if (search.ValidateExams(m_boxes.transCode->text(), typed, "A")) {
            m_boxes.itemCode->setText(search.Code());
            ItemRate = ToMoney(search.Rate());
            m_boxes.grossAmount->setText(text::FormatDefault(search.Rate()));
            if (withItems) m_boxes.particulars->setPlainText(search.Exam());
        } else {
            invalid();
        }
    } else {
        // Under any other revenue a typed item code is dropped and the field still passes.
        m_boxes.itemCode->clear();
    }
    // A screen's own rule that returns true has settled the item itself; without a rule, or when
    // it returns false, the common settling runs.
    if (!m_rules.ownItemCode || !m_rules.ownItemCode()) itemCodeSettled();
    return accepted;
}

void LineEntry::itemCodeSettled()
{
    writeCurrentLine(SlipCol::ItemID, m_boxes.itemCode->text());
    // The rate just put into the amount box is the line's amount.
    m_screen.computeLineTotals(m_screen.currentLine);
}

bool LineEntry::validateParticulars()
{
    // Later walk-in items have no slip-grid row of their own, so there is no cell for their
    // particulars or account code.
    if (m_screen.cashItemMode && m_screen.currentLine > 1) return true;
    writeCurrentLine(SlipCol::Description, m_boxes.particulars->toPlainText());
    writeCurrentLine(SlipCol::AccountCode, m_boxes.accountCode->text());
    return true;
}

// ---------------------------------------------------------------- Next, Edit Line, Remove Line

int LineEntry::gridCurrentRow(FlexGrid* grid) const
{
    // The view counts data rows only, the grid its fixed rows too: with one header row, view row 0
    // is grid row 1. With nothing selected the first data row is given.
    const QModelIndex at = grid->currentIndex();
    return at.isValid() ? at.row() + grid->Grid()->FixedRows() : grid->Grid()->FixedRows();
}

void LineEntry::setGridCurrentRow(FlexGrid* grid, int row)
{
    // The reverse of gridCurrentRow; a header row or a row past the end leaves the selection
    // alone. A missing current column (-1) becomes column 0.
    const int data = row - grid->Grid()->FixedRows();
    if (data < 0 || data >= grid->model()->rowCount()) return;
    grid->setCurrentIndex(grid->model()->index(data, std::max(0, grid->currentIndex().column())));
}

void LineEntry::stepGridRows(TextGrid& grid, FlexGrid* view)
{
    const int current = gridCurrentRow(view);
    if (grid.Rows() == m_screen.currentLine) grid.AddRow();
    if (current == grid.Rows() - 1) grid.AddRow();
    setGridCurrentRow(view, current + 1);
}

void LineEntry::cmdNext_Click()
{
    const TextGrid& slips = m_screen.slips;
    auto typed = [&](int col) { return slips.TextMatrix(m_screen.currentLine, col).trimmed(); };
    // A line with a code or an amount but no slip is held back, while a wholly blank one may pass.
    // The row test comes before the cell reads so that they stay inside the grid, and the refusal
    // comes before the line number moves.
    if (m_rules.nextWantsSlipOfTypedLine && !m_screen.cashItemMode && m_screen.currentLine < slips.Rows()
        && typed(SlipCol::Reference).isEmpty() && !(typed(SlipCol::Code).isEmpty() && typed(SlipCol::Amount).isEmpty())) {
        ui::MsgBox("Please enter the charge slip to be paid.", ui::Buttons::OKOnly, ui::Icon::Information);
        if (m_boxes.chargeSlip->isEnabled()) m_boxes.chargeSlip->setFocus();
        return;
    }
    ++m_screen.currentLine;
    if (m_screen.cashItemMode) {
        stepGridRows(m_screen.items, m_boxes.itemGrid);
        m_boxes.chargeSlip->setEnabled(false);
    } else {
        stepGridRows(m_screen.slips, m_boxes.slipGrid);
    }
    ClearLineEntry();
    // Next may land on a line that is already filled. Its row is selected first, because
    // cmdEdit_Click takes the line from the selection.
    if (!m_screen.cashItemMode && !slips.TextMatrix(m_screen.currentLine, SlipCol::Reference).isEmpty()) {
        setGridCurrentRow(m_boxes.slipGrid, m_screen.currentLine);
        cmdEdit_Click();
    }
}

// Boxes the screen empties for a line hold nothing of the cashier's: the
// focus may already be in one (Next puts it in the slip box before emptying
// it), and the text that box held on entry is the previous line's, which
// would make the emptied box look changed by her and a slip she then types
// equal to it look unchanged.  A line loaded into them afterwards (Edit) is
// not settled: leaving its slip box checks the slip again.
void LineEntry::settleLineBoxes()
{
    ui::LeaveCheck::Settle({m_boxes.chargeSlip, m_boxes.accountCode, m_boxes.transCode, m_boxes.itemCode,
                            m_boxes.wTax, m_boxes.particulars, m_boxes.grossAmount, m_boxes.percent,
                            m_boxes.totalDiscount, m_boxes.netAmount, m_boxes.discountClass});
}

// The boxes are emptied without touching the grid: Next may have moved onto
// a line that is already there, which Edit then loads.
void LineEntry::ClearLineEntry()
{
    // Declared before the mute, the guard runs after it on the way out, when every box has its
    // final text and the focus has moved.
    const auto settled = qScopeGuard([this] { settleLineBoxes(); });
    LineBoxBinding::Mute mute(m_screen.binding);
    m_boxes.accountCode->clear();
    m_boxes.transCode->clear();
    // The transaction-code box follows the rule both ways; the item box is opened by it but not
    // closed.
    m_boxes.transCode->setEnabled(m_rules.codesOpen);
    m_boxes.itemCode->clear();
    if (m_rules.codesOpen) m_boxes.itemCode->setEnabled(true);
    if (m_boxes.wTax) m_boxes.wTax->clear();
    m_boxes.particulars->clear();
    m_boxes.grossAmount->clear();
    m_boxes.grossAmount->setEnabled(m_screen.cashItemMode);
    for (QLineEdit* box : {m_boxes.percent, m_boxes.totalDiscount, m_boxes.netAmount}) box->clear();
    m_boxes.discountClass->setCurrentIndex(0);
    m_boxes.discountClass->setEnabled(true);
    ClearOwnBoxes(false);
    const bool focusSlip = !paymentCode().startsWith('L') && !m_screen.cashItemMode;
    // Under codes starting with "L" the focus stays where it is. Otherwise a walk-in item starts
    // at the transaction code and a slip line at the slip box.
    if (!paymentCode().startsWith('L')) (m_screen.cashItemMode ? m_boxes.transCode : m_boxes.chargeSlip)->setFocus();
    if (focusSlip || m_rules.slipBoxAlwaysEmptied) m_boxes.chargeSlip->clear();
    m_screen.payor.ForgetCompanyClass();
}

// Unlike ClearLineEntry this leaves the texts of the slip and transaction-code boxes standing,
// closes the amount and opens the transaction code whatever the rules say.
void LineEntry::ClearLineForEdit()
{
    const auto settled = qScopeGuard([this] { settleLineBoxes(); });
    LineBoxBinding::Mute mute(m_screen.binding);
    for (QLineEdit* box : {m_boxes.accountCode, m_boxes.itemCode}) box->clear();
    if (m_boxes.wTax) m_boxes.wTax->clear();
    m_boxes.particulars->clear();
    m_boxes.grossAmount->clear();
    m_boxes.grossAmount->setEnabled(false);
    for (QLineEdit* box : {m_boxes.percent, m_boxes.totalDiscount, m_boxes.netAmount}) box->clear();
    m_boxes.discountClass->setCurrentIndex(0);
    m_boxes.discountClass->setEnabled(true);
    ClearOwnBoxes(true);
    if (!paymentCode().startsWith('L')) m_boxes.chargeSlip->setFocus();
    m_screen.payor.ForgetCompanyClass();
    m_boxes.transCode->setEnabled(true);
}

// The boxes show the line as it stands; loading them writes nothing back
// (a credit line's amount box holds the negated amount already).
void LineEntry::cmdEdit_Click()
{
    // The selected row becomes the current line before anything is read, so every cell below
    // belongs to it.
    m_screen.currentLine = gridCurrentRow(m_boxes.slipGrid);
    const int line = m_screen.currentLine;
    auto cell = [&](int col) { return m_screen.slips.TextMatrix(line, col); };
    LineBoxBinding::Mute mute(m_screen.binding);
    m_boxes.chargeSlip->setText(cell(SlipCol::Reference));
    m_boxes.accountCode->setText(cell(SlipCol::AccountCode));
    m_boxes.transCode->setText(cell(SlipCol::Code));
    m_boxes.particulars->setPlainText(cell(SlipCol::Description));
    m_boxes.grossAmount->setText(cell(SlipCol::Amount));
    m_boxes.netAmount->setText(cell(SlipCol::Net));
    // Withholding tax is shown under codes starting with "CO"; under the others the box is
    // emptied, not left with the previous line's figure.
    if (m_boxes.wTax) m_boxes.wTax->setText(paymentCode().startsWith("CO") ? cell(SlipCol::WithholdingTax) : QString());

    const QString discCode = cell(SlipCol::DiscCode);
    // The discount code is tried before the amount: "SM" picks the senior option even at zero,
    // while an empty code with a discount of 50 picks the general one.
    const char* option = discCode == "SM" ? "optSenior"
                         : discCode == "QF" ? "optQFS"
                         : ValueAt(m_screen.slips, line, SlipCol::DiscAmount).Number() > 0 ? "optGeneral"
                                                                   : "optNone";
    if (auto* button = m_boxes.screen->findChild<QRadioButton*>(option)) button->setChecked(true);
    m_boxes.percent->setText(cell(SlipCol::DiscPercent));
    m_boxes.totalDiscount->setText(text::FormatNumber(ValueAt(m_screen.slips, line, SlipCol::DiscAmount).Number()));
    if (cell(SlipCol::MSS).isEmpty()) m_boxes.discountClass->setCurrentIndex(0);
    else m_screen.selectDiscountClass(cell(SlipCol::MSS));
}

// The only line is emptied whole, its slip mark too: a line typed there
// afterwards is no loaded slip.
void LineEntry::cmdRemove_Click()
{
    // The slip's items are found by its reference, so they must be removed while the row still
    // holds it.
    m_screen.currentLine = gridCurrentRow(m_boxes.slipGrid);
    RemoveSlipItems(m_screen.slips.TextMatrix(m_screen.currentLine, SlipCol::Reference));
    // Two rows are the header and one line; that line is blanked rather than removed, so the grid
    // keeps a row to type in.
    if (m_screen.slips.Rows() == 2) {
        for (int col = 0; col < m_screen.slips.Cols(); ++col) m_screen.slips.SetTextMatrix(1, col, QString());
    } else {
        m_screen.slips.RemoveRow(m_screen.currentLine);
    }
    m_screen.currentLine = std::min(m_screen.currentLine, m_screen.slips.Rows() - 1);
    setGridCurrentRow(m_boxes.slipGrid, m_screen.currentLine);
    // The boxes show the line that is now current: left holding the removed
    // line's slip number, leaving the slip box would enter that number again
    // over the current line.
    if (m_screen.slips.TextMatrix(m_screen.currentLine, SlipCol::Reference).isEmpty()) {
        // ClearLineForEdit leaves the slip box filled and its mute ends with it, so the box is
        // emptied here under a second one.
        ClearLineForEdit();
        LineBoxBinding::Mute mute(m_screen.binding);
        m_boxes.chargeSlip->clear();
    } else {
        cmdEdit_Click();
    }
    m_screen.computeLineTotals(m_screen.currentLine);
    if (m_boxes.chargeSlip->isEnabled()) m_boxes.chargeSlip->setFocus();
}

// Takes one item off the item grid and its amounts off the slip line it belongs to, then returns
// to the first tab.
void LineEntry::cmdRemoveDetail_Click()
{
    const int row = gridCurrentRow(m_boxes.itemGrid);
    auto atTwoDecimals = [&](int col) {
        return ValueAt(m_screen.items, row, col).MoneyOrZero().rounded(2);
    };
    // Reference, amount and discount are read before the row is blanked or removed, as
    // DeductSlipItem needs them afterwards.
    const QString reference = m_screen.items.TextMatrix(row, ItemCol::SlipRef);
    const db::Currency amount = atTwoDecimals(ItemCol::GrossAmount);
    const db::Currency discount = atTwoDecimals(ItemCol::Discount);
    if (m_screen.items.Rows() == 2) {
        for (int col = 0; col < m_screen.items.Cols(); ++col) m_screen.items.SetTextMatrix(1, col, QString());
    } else {
        m_screen.items.RemoveRow(row);
    }
    DeductSlipItem(reference, amount, discount);
    m_boxes.tabs->setCurrentIndex(0);
    if (m_boxes.next->isEnabled()) m_boxes.next->setFocus();
}

void LineEntry::RemoveSlipItems(const QString& reference)
{
    // The namespace is spelled out to reach the free function; the bare name would find this
    // method.
    payment::RemoveSlipItems(m_screen.items, reference);
}

void LineEntry::DeductSlipItem(const QString& reference, db::Currency amount, db::Currency discount)
{
    const int line = payment::DeductSlipItem(m_screen.slips, reference, amount, discount);
    // Below 1 there is no slip line to follow, so the current line and totals stay. Otherwise the
    // reduced line becomes current and its totals are worked out anew.
    if (line < 1) return;
    m_screen.currentLine = line;
    m_screen.computeLineTotals(m_screen.currentLine);
}

} // namespace payment
