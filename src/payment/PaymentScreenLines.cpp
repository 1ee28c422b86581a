// The line entry every payment screen has: the transaction-code, item-code
// and particulars boxes of a typed line, Next, Edit Line and the two Remove
// Line buttons.  A screen gives its own rules as data (its payment codes, how
// a new line's boxes are left) or through the few members it overrides.

#include "PaymentScreen.h"

#include "payment/entry/Grids.h"
#include "payment/entry/PaymentGrids.h"
#include "ScreenParts.h"
#include "SlipItems.h"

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
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

namespace payment {

using services::ToDouble;

QString PaymentScreen::paymentCode() const
{
    return cboPaymentCode->currentText();
}

int PaymentScreen::slipRowOfLine() const
{
    if (m_isCashItemMode) return m_currentLine == 1 ? 1 : 0;
    return m_currentLine >= 1 && m_currentLine < m_slips.Rows() ? m_currentLine : 0;
}

lookups::clsRevenue& PaymentScreen::RevenueSearch()
{
    if (!m_revenueSearch) m_revenueSearch = std::make_unique<lookups::clsRevenue>();
    return *m_revenueSearch;
}

void PaymentScreen::connectLineButtons()
{
    // A class's rates are read from the server, also when a line is edited.
    connect(cmdNext, &QPushButton::clicked, this, [this] { serverStep([this] { cmdNext_Click(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { serverStep([this] { cmdEdit_Click(); }); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { serverStep([this] { cmdRemove_Click(); }); });
    connect(cmdRemoveDetail, &QPushButton::clicked, this, &PaymentScreen::cmdRemoveDetail_Click);
    connect(cmdTransactionCode, &QPushButton::clicked, this, [this] {
        if (txtTransCode->isVisible() && txtTransCode->isEnabled()) txtTransCode->setFocus();
        ui::FocusNextField(QApplication::focusWidget() ? QApplication::focusWidget() : cmdTransactionCode);
    });
    connect(cmdItemCode, &QPushButton::clicked, this, [this] {
        if (txtItemCode->isEnabled()) txtItemCode->setFocus();
        ui::FocusNextField(QApplication::focusWidget() ? QApplication::focusWidget() : cmdItemCode);
    });
}

void PaymentScreen::lineCodeFocusIn(QObject* watched)
{
    auto selectWhole = [](QLineEdit* edit) { QTimer::singleShot(0, edit, [edit] { edit->selectAll(); }); };
    if (watched == txtTransCode) {
        selectWhole(txtTransCode);
        if (paymentCode().startsWith("CO")) setStatus("HB = HOSPITAL BILL | MD = DOCTORS PAYMENT");
    } else if (watched == txtItemCode) {
        selectWhole(txtItemCode);
    } else if (watched == txtParticulars) {
        QTimer::singleShot(0, txtParticulars, [this] { txtParticulars->moveCursor(QTextCursor::End); });
    }
}

bool PaymentScreen::particularsKey(QObject* watched, QKeyEvent* key)
{
    if (watched != txtParticulars || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
    ui::FocusNextField(txtParticulars);
    return true;
}

// ---------------------------------------------------------------- typed lines

bool PaymentScreen::findRevenue()
{
    const auto lookup = session::Working().PatientLookup;
    return lookup && lookup->SearchListing(suite::clsMenthar::RevenueCode, txtTransCode->text());
}

void PaymentScreen::enterRevenue(int row)
{
    if (row >= m_slips.Rows()) m_slips.SetRows(row + 1);
    auto set = [&](int col, const QString& value) { m_slips.SetTextMatrix(row, col, value); };
    auto cell = [&](int col) { return m_slips.TextMatrix(row, col); };
    const suite::RevenueRecord& revenue = session::Working().PatientLookup->Revenue();
    set(SlipCol::Code, revenue.RevenueID);
    set(SlipCol::SourceID, revenue.RevenueID);
    set(SlipCol::Description, revenue.Revenue);
    RevenueAccountCode = revenue.AccountCode.isEmpty() ? QString("D") : revenue.AccountCode;
    set(SlipCol::DrCr, RevenueAccountCode);
    set(SlipCol::Group, revenue.GroupCode);
    if (cell(SlipCol::WithSubCode) == "Y" && cell(SlipCol::DefaultCode) == txtTransCode->text()) {
        if (const auto codes = session::Working().CodeLookup) {
            codes->OtherSectionID = txtTransCode->text();
            if (codes->SearchListing(suite::clsCodeSearch::OtherRevenue, QString())) {
                set(SlipCol::ItemID, codes->OtherRevenueRecord().ResultCode);
                set(SlipCol::Description, codes->OtherRevenueRecord().OtherRevenue);
            }
        }
    }
    txtTransCode->setText(cell(SlipCol::Code));
    txtParticulars->setPlainText(cell(SlipCol::Description) + " " + cell(SlipCol::Reference));
    static const QStringList bankNoteCodes{"2", "4", "5", "6", "7"};
    if (cell(SlipCol::SourceID) != "DI" && bankNoteCodes.contains(txtAccountCode->text()))
        txtParticulars->setPlainText("BN ");
    const QString code = paymentCode();
    const PaymentCodeRules rules = paymentCodeRules();
    if (IsCashPaymentCode(code, rules))
        RevenueWithItems = RevenueSearch().LoadRevenueInfo(txtTransCode->text()) ? RevenueSearch().WithItems() : QString();
    SetTyped(m_slips, row, SlipCol::Amount, LineAmountText(txtGrossAmount->text(), cell(SlipCol::DrCr) == "C", code, rules));
    ComputeLineTotals(m_currentLine);
}

void PaymentScreen::enterHospitalBillCode()
{
    txtTransCode->setText("CP");
    txtItemCode->clear();
    txtItemCode->setEnabled(false);
    txtGrossAmount->setEnabled(true);
}

bool PaymentScreen::validateItemCode()
{
    bool accepted = true;
    ItemRate = db::Currency();
    lookups::clsRevenue& search = RevenueSearch();
    QString typed = txtItemCode->text();
    auto invalid = [&] {
        ui::MsgBox("Invalid Code");
        accepted = false;
    };
    if (RevenueAccountCode == "P") {
        if (search.ValidateDoctor(typed)) {
            txtItemCode->setText(search.Code());
            txtParticulars->setPlainText(search.Exam());
            // A doctor has no rate: the cashier types the fee.  The rate of an
            // exam looked up before is not the doctor's and is not offered.
            FeeWithTax = false;
            if (txtWTax) {
                txtWTax->setEnabled(true);
                const db::Recordset tax = CurrentUserConnection()->OpenRecordset(
                    "Select Billing.dbo.fn_GetWithHoldingTax('" + text::SqlSafe(txtItemCode->text()) + "') as WTax");
                txtWTax->setText(tax.Eof() || tax.Fields("WTax").IsNull() ? QString("0") : tax.Fields("WTax").Text());
            }
            writeCurrentLine(SlipCol::FeeWithTax, FeeWithTax ? "Y" : "N");
            writeCurrentLine(SlipCol::FeeSecondFlag, "N");
        } else {
            invalid();
        }
    } else if (RevenueWithItems == "Y" || services::IsExamRevenue(txtTransCode->text())) {
        const bool withItems = RevenueWithItems == "Y";
        if (search.ValidateExams(txtTransCode->text(), typed, "A")) {
            txtItemCode->setText(search.Code());
            ItemRate = ToMoney(search.Rate());
            txtGrossAmount->setText(text::FormatDefault(search.Rate()));
            if (withItems) txtParticulars->setPlainText(search.Exam());
        } else {
            invalid();
        }
    } else {
        txtItemCode->clear();
    }
    itemCodeSettled();
    return accepted;
}

void PaymentScreen::itemCodeSettled()
{
    writeCurrentLine(SlipCol::ItemID, txtItemCode->text());
    // The rate just put into the amount box is the line's amount.
    ComputeLineTotals(m_currentLine);
}

bool PaymentScreen::validateParticulars()
{
    if (m_isCashItemMode && m_currentLine > 1) return true;
    writeCurrentLine(SlipCol::Description, txtParticulars->toPlainText());
    writeCurrentLine(SlipCol::AccountCode, txtAccountCode->text());
    return true;
}

// ---------------------------------------------------------------- Next, Edit Line, Remove Line

int PaymentScreen::gridCurrentRow(FlexGrid* grid) const
{
    const QModelIndex at = grid->currentIndex();
    return at.isValid() ? at.row() + grid->Grid()->FixedRows() : grid->Grid()->FixedRows();
}

void PaymentScreen::setGridCurrentRow(FlexGrid* grid, int row)
{
    const int data = row - grid->Grid()->FixedRows();
    if (data < 0 || data >= grid->model()->rowCount()) return;
    grid->setCurrentIndex(grid->model()->index(data, std::max(0, grid->currentIndex().column())));
}

void PaymentScreen::stepGridRows(TextGrid& grid, FlexGrid* view)
{
    const int current = gridCurrentRow(view);
    if (grid.Rows() == m_currentLine) grid.AddRow();
    if (current == grid.Rows() - 1) grid.AddRow();
    setGridCurrentRow(view, current + 1);
}

void PaymentScreen::cmdNext_Click()
{
    if (nextWantsSlipOfTypedLine() && !m_isCashItemMode && m_currentLine < m_slips.Rows()
        && m_slips.TextMatrix(m_currentLine, SlipCol::Reference).trimmed().isEmpty()
        && !(m_slips.TextMatrix(m_currentLine, SlipCol::Code).trimmed().isEmpty()
             && m_slips.TextMatrix(m_currentLine, SlipCol::Amount).trimmed().isEmpty())) {
        ui::MsgBox("Please enter the charge slip to be paid.", ui::Buttons::OKOnly, ui::Icon::Information);
        if (txtChargeSlip->isEnabled()) txtChargeSlip->setFocus();
        return;
    }
    ++m_currentLine;
    if (m_isCashItemMode) {
        stepGridRows(m_items, grdPentry);
        txtChargeSlip->setEnabled(false);
    } else {
        stepGridRows(m_slips, grdSlips);
    }
    ClearLineEntry();
    if (!m_isCashItemMode && !m_slips.TextMatrix(m_currentLine, SlipCol::Reference).isEmpty()) {
        setGridCurrentRow(grdSlips, m_currentLine);
        cmdEdit_Click();
    }
}

// Boxes the screen empties for a line hold nothing of the cashier's: the
// focus may already be in one (Next puts it in the slip box before emptying
// it), and the text that box held on entry is the previous line's, which
// would make the emptied box look changed by her and a slip she then types
// equal to it look unchanged.  A line loaded into them afterwards (Edit) is
// not settled: leaving its slip box checks the slip again.
void PaymentScreen::settleLineBoxes()
{
    ui::LeaveCheck::Settle({txtChargeSlip, txtAccountCode, txtTransCode, txtItemCode, txtWTax, txtParticulars,
                            txtGrossAmount, txtPercent, txtTotalDiscount, txtNetAmount, cboClass});
}

// The boxes are emptied without touching the grid: Next may have moved onto
// a line that is already there, which Edit then loads.
void PaymentScreen::ClearLineEntry()
{
    const LineClearing clearing = lineClearing();
    const auto settled = qScopeGuard([this] { settleLineBoxes(); });
    LineBoxBinding::Mute mute(m_lineBoxes);
    txtAccountCode->clear();
    txtTransCode->clear();
    txtTransCode->setEnabled(clearing.codesOpen);
    txtItemCode->clear();
    if (clearing.codesOpen) txtItemCode->setEnabled(true);
    if (txtWTax) txtWTax->clear();
    txtParticulars->clear();
    txtGrossAmount->clear();
    txtGrossAmount->setEnabled(m_isCashItemMode);
    for (QLineEdit* box : {txtPercent, txtTotalDiscount, txtNetAmount}) box->clear();
    cboClass->setCurrentIndex(0);
    cboClass->setEnabled(true);
    clearOwnLineBoxes(false);
    const bool focusSlip = !paymentCode().startsWith('L') && !m_isCashItemMode;
    if (!paymentCode().startsWith('L')) (m_isCashItemMode ? txtTransCode : txtChargeSlip)->setFocus();
    if (focusSlip || clearing.slipBoxAlwaysEmptied) txtChargeSlip->clear();
    m_payor.ForgetCompanyClass();
}

void PaymentScreen::ClearLineForEdit()
{
    const auto settled = qScopeGuard([this] { settleLineBoxes(); });
    LineBoxBinding::Mute mute(m_lineBoxes);
    for (QLineEdit* box : {txtAccountCode, txtItemCode}) box->clear();
    if (txtWTax) txtWTax->clear();
    txtParticulars->clear();
    txtGrossAmount->clear();
    txtGrossAmount->setEnabled(false);
    for (QLineEdit* box : {txtPercent, txtTotalDiscount, txtNetAmount}) box->clear();
    cboClass->setCurrentIndex(0);
    cboClass->setEnabled(true);
    clearOwnLineBoxes(true);
    if (!paymentCode().startsWith('L')) txtChargeSlip->setFocus();
    m_payor.ForgetCompanyClass();
    txtTransCode->setEnabled(true);
}

// The boxes show the line as it stands; loading them writes nothing back
// (a credit line's amount box holds the negated amount already).
void PaymentScreen::cmdEdit_Click()
{
    m_currentLine = gridCurrentRow(grdSlips);
    const int line = m_currentLine;
    auto cell = [&](int col) { return m_slips.TextMatrix(line, col); };
    LineBoxBinding::Mute mute(m_lineBoxes);
    txtChargeSlip->setText(cell(SlipCol::Reference));
    txtAccountCode->setText(cell(SlipCol::AccountCode));
    txtTransCode->setText(cell(SlipCol::Code));
    txtParticulars->setPlainText(cell(SlipCol::Description));
    txtGrossAmount->setText(cell(SlipCol::Amount));
    txtNetAmount->setText(cell(SlipCol::Net));
    if (txtWTax) txtWTax->setText(paymentCode().startsWith("CO") ? cell(SlipCol::WithholdingTax) : QString());

    const QString discCode = cell(SlipCol::DiscCode);
    const char* option = discCode == "SM" ? "optSenior"
                         : discCode == "QF" ? "optQFS"
                         : ValueAt(m_slips, line, SlipCol::DiscAmount).Number() > 0 ? "optGeneral"
                                                                   : "optNone";
    if (auto* button = findChild<QRadioButton*>(option)) button->setChecked(true);
    txtPercent->setText(cell(SlipCol::DiscPercent));
    txtTotalDiscount->setText(text::FormatNumber(ValueAt(m_slips, line, SlipCol::DiscAmount).Number()));
    if (cell(SlipCol::MSS).isEmpty()) cboClass->setCurrentIndex(0);
    else SelectDiscountClass(cell(SlipCol::MSS));
}

// The only line is emptied whole, its slip mark too: a line typed there
// afterwards is no loaded slip.
void PaymentScreen::cmdRemove_Click()
{
    m_currentLine = gridCurrentRow(grdSlips);
    RemoveSlipItems(m_slips.TextMatrix(m_currentLine, SlipCol::Reference));
    if (m_slips.Rows() == 2) {
        for (int col = 0; col < m_slips.Cols(); ++col) m_slips.SetTextMatrix(1, col, QString());
    } else {
        m_slips.RemoveRow(m_currentLine);
    }
    m_currentLine = std::min(m_currentLine, m_slips.Rows() - 1);
    setGridCurrentRow(grdSlips, m_currentLine);
    // The boxes show the line that is now current: left holding the removed
    // line's slip number, leaving the slip box would enter that number again
    // over the current line.
    if (m_slips.TextMatrix(m_currentLine, SlipCol::Reference).isEmpty()) {
        ClearLineForEdit();
        LineBoxBinding::Mute mute(m_lineBoxes);
        txtChargeSlip->clear();
    } else {
        cmdEdit_Click();
    }
    ComputeLineTotals(m_currentLine);
    if (txtChargeSlip->isEnabled()) txtChargeSlip->setFocus();
}

void PaymentScreen::cmdRemoveDetail_Click()
{
    const int row = gridCurrentRow(grdPentry);
    auto atTwoDecimals = [&](int col) {
        return ValueAt(m_items, row, col).MoneyOrZero().rounded(2);
    };
    const QString reference = m_items.TextMatrix(row, ItemCol::SlipRef);
    const db::Currency amount = atTwoDecimals(ItemCol::GrossAmount);
    const db::Currency discount = atTwoDecimals(ItemCol::Discount);
    if (m_items.Rows() == 2) {
        for (int col = 0; col < m_items.Cols(); ++col) m_items.SetTextMatrix(1, col, QString());
    } else {
        m_items.RemoveRow(row);
    }
    DeductSlipItem(reference, amount, discount);
    SSTab1->setCurrentIndex(0);
    if (cmdNext->isEnabled()) cmdNext->setFocus();
}

void PaymentScreen::RemoveSlipItems(const QString& reference)
{
    payment::RemoveSlipItems(m_items, reference);
}

void PaymentScreen::DeductSlipItem(const QString& reference, db::Currency amount, db::Currency discount)
{
    const int line = payment::DeductSlipItem(m_slips, reference, amount, discount);
    if (line < 1) return;
    m_currentLine = line;
    ComputeLineTotals(m_currentLine);
}

} // namespace payment
