/*
 * Keeps the returned-item grid and the typed lines behind it in step. m_lines is indexed by grid
 * row, and the cells only show what a line holds. Lines arrive from an advice, from the
 * posted-item picker or from a code typed over an existing line. A typed code is first looked up
 * in ValidateEntry, which may refuse it, and only AfterValidate puts the line found into the row.
 * A changed quantity is checked and then shares out the line's amounts anew, while KeepHeld later
 * lowers or removes rows that ask more than is still held.
 */
#include "ReturnedItemGrid.h"

#include "CreditMemoProcessing.h"
#include "ReturnedQuantity.h"
#include "frmPostedOR.h"

#include "controls/GridCells.h"
#include "controls/ctlGrid.h"
#include "platform/db/FailureCause.h"
#include "platform/db/Recordset.h"
#include "services/CurrentUserValues.h"
#include "platform/text/Format.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>

#include <cmath>

namespace creditmemo {

namespace {

struct Column
{
    const char* heading;  // nullptr: none
    int width;            // twips; -1 the grid's default
};

// The order is that of the col:: numbers and of the texts in SetLine, so a column added or moved
// must change in all three. The last three columns, without headings, hold the line's whole
// amounts.
const Column Columns[col::Count] = {
    {"", 200},
    {"OR #", 1200},
    {"REV. ID", 800},
    {"CHARGESLIP #", 1100},
    {"ITEMID", 1000},
    {"DESCRIPTION", 4000},
    {"QTY. REC.", 1000},
    {"QTY. RET.", 1000},
    {"AMOUNT", 1500},
    {"DISCOUNT", 1500},
    {"NET AMOUNT", 1500},
    {"IDNUM", 1000},
    {"HOSPNUM", 1000},
    {"DRCR", 500},
    {"TRANSTYPE", 0},
    {"AR CODE", 0},
    {"ROOMID", 500},
    {"DISC. REV.", 0},
    {"DISC. DESC.", 1500},
    {"REPORT DATE", 0},
    {"PX TYPE", 0},
    {"SUM. CODE", 500},
    {"DOC. ID", 1000},
    {"TAX", 0},
    {"PFTAKEN", 0},
    {"VTAX", 0},
    {"ACCT. #", 2000},
    {"CASHIDNUM", 0},
    {nullptr, -1},  // nothing ever writes column 28
    {"LGRP", 0},
    {"USERID", 1000},
    {"STATUS", 1000},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
};

const QString SameMedicine = "The same medicine was already requested";

} // namespace

QString GridAmount(double value)
{
    return text::Format(value, "###,###,##0.00");
}

ReturnedItemGrid::ReturnedItemGrid(controls::ctlGrid* grid, std::function<QString()> receiptNumber)
    : QObject(grid), m_grid(grid), m_receiptNumber(std::move(receiptNumber))
{
    connect(grid, &controls::ctlGrid::Browse, this, [this] { Browse(); });
    connect(grid, &controls::ctlGrid::ValidateEntry, this, [this](bool& cancel) { ValidateEntry(cancel); });
    connect(grid, &controls::ctlGrid::AfterValidate, this, [this] { AfterValidate(); });
    ui::LeaveCheck::on(grid, [this] {
        bool cancel = false;
        Validate(cancel);
        return !cancel;
    });
}

void ReturnedItemGrid::InitCreditMemoGrid()
{
    m_grid->SetCols(col::Count);
    for (int c = 0; c < col::Count; ++c) {
        // Only the item and the returned quantity are left open to typing; the other cells change
        // through code alone.
        m_grid->SetColumnLock(c, c != col::ItemID && c != col::QtyRet);
        if (Columns[c].width >= 0) m_grid->SetColWidth(c, Columns[c].width);
        if (Columns[c].heading) m_grid->SetText(0, c, Columns[c].heading);
    }
    m_grid->SetColumnBrowse(col::ItemID, true);
    m_grid->SetColumnFilter(col::QtyRet, controls::ctlGrid::Amount);
    // The cashier leaves a picked line for the cashier box or a button: the
    // first leave must go through like the others, or the digits typed next
    // land in the item's cell and the click is lost.
    m_grid->SetRefuseFirstValidation(false);
}

void ReturnedItemGrid::Clear_Grid()
{
    // Row 0 holds the headings, so two rows leave one blank row to enter into.
    m_grid->SetRows(2);
    m_grid->SetRow(1);
    for (int c = 0; c < m_grid->Cols(); ++c) m_grid->SetText(1, c, QString());
    m_lines.clear();
}

// None for the heading row, a row outside the grid or a row without a typed line. The pointer goes
// into m_lines and is no longer valid once SetLine grows that vector or takeOut erases from it.
const MemoLine* ReturnedItemGrid::LineOf(int row) const
{
    if (row < 1 || row >= m_grid->Rows() || row >= int(m_lines.size()) || !m_lines[size_t(row)]) return nullptr;
    return &*m_lines[size_t(row)];
}

MemoLine* ReturnedItemGrid::lineAt(int row)
{
    return const_cast<MemoLine*>(LineOf(row));
}

// Puts the line into the row, replacing what was there. Grid and m_lines grow as needed: row 3 in
// a grid of three rows makes it four, and m_lines at least as long, its slot 0 staying unused.
void ReturnedItemGrid::SetLine(int row, const MemoLine& line)
{
    if (row < 1) return;
    if (m_grid->Rows() <= row) m_grid->SetRows(row + 1);
    if (int(m_lines.size()) <= row) m_lines.resize(size_t(row) + 1);
    m_lines[size_t(row)] = line;
    const QString texts[col::Count] = {
        QString(), line.receipt, line.revenueID, line.chargeSlip, line.itemID, line.description,
        QString::number(line.received), QString::number(line.quantity), GridAmount(line.amount.toDouble()),
        GridAmount(line.discount.toDouble()), GridAmount(line.net.toDouble()), line.idNum, line.hospnum, line.drCr,
        line.transType, line.arCode, line.roomID, line.discRevenue, line.discDesc, line.reportDate, line.pxType,
        line.summaryCode, line.docID, line.taxWithheld.toString(), line.pfTaken, line.vat.toString(), line.accountNum, line.cashIDNum,
        QString(), line.lgrp, line.userID, line.status, GridAmount(line.wholeAmount.toDouble()),
        GridAmount(line.wholeDiscount.toDouble()), GridAmount(line.wholeNet.toDouble())};
    // Nothing ever writes column 28.
    for (int c = 1; c < col::Count; ++c)
        if (c != col::Unused) m_grid->SetText(row, c, texts[c]);
}

// Rewrites only the three money cells; the quantity cell is left to the caller.
void ReturnedItemGrid::writeLine(int row)
{
    if (const MemoLine* line = LineOf(row)) {
        m_grid->SetText(row, col::Amount, GridAmount(line->amount.toDouble()));
        m_grid->SetText(row, col::Discount, GridAmount(line->discount.toDouble()));
        m_grid->SetText(row, col::NetAmount, GridAmount(line->net.toDouble()));
    }
}

// Takes a row out of both the grid and m_lines, so that the lines below keep matching their rows.
// A sole entry row is blanked instead, and its slot emptied.
void ReturnedItemGrid::takeOut(int row)
{
    const int rows = m_grid->Rows();
    if (rows > 2) m_grid->RemoveRow(row);
    else
        for (int c = 1; c < m_grid->Cols(); ++c) m_grid->SetText(row, c, QString());
    if (row >= int(m_lines.size())) return;
    // The grid empties its last row rather than removing it.
    if (m_grid->Rows() < rows) m_lines.erase(m_lines.begin() + row);
    else m_lines[size_t(row)].reset();
}

void ReturnedItemGrid::SetItemBrowse(bool on) { m_grid->SetColumnBrowse(col::ItemID, on); }

bool ReturnedItemGrid::rowIsEmpty(int row) const
{
    for (int c = 1; c < m_grid->Cols(); ++c)
        if (!m_grid->GetText(row, c).isEmpty()) return false;
    return true;
}

// Compares receipt, slip and item exactly, blanks included. 0 means not found, as row 0 is the
// heading row.
int ReturnedItemGrid::RowOfLine(const QString& receipt, const QString& slip, const QString& item) const
{
    for (int row = 1; row < m_grid->Rows(); ++row)
        if (const MemoLine* line = LineOf(row);
            line && line->receipt == receipt && line->chargeSlip == slip && line->itemID == item)
            return row;
    return 0;
}

void ReturnedItemGrid::AddAdviceLines(db::Recordset& detail)
{
    for (; !detail.Eof(); detail.MoveNext()) {
        // A line already in the grid is passed over, so loading the same advice again adds nothing
        // and keeps quantities already changed.
        if (RowOfLine(detail.Fields("ORNumber").Text(), detail.Fields("ChargeSlip").Text(),
                      detail.Fields("ItemID").Text()) > 0)
            continue;
        // The current row is used when blank, otherwise a new one is added at the end. Making the
        // filled row current below sends the next line to a new row.
        int row = m_grid->Row();
        if (!rowIsEmpty(row)) {
            row = m_grid->Rows();
            m_grid->SetRows(row + 1);
        }
        SetLine(row, ReadMemoLine(detail));
        m_grid->SetRow(row);
    }
}

void ReturnedItemGrid::KeepHeld(const std::function<LineNow(int row)>& now)
{
    // Goes from the bottom up because takeOut moves the rows below a removed one; going down would
    // skip the row that moves up.
    for (int row = m_grid->Rows() - 1; row >= 1; --row) {
        MemoLine* line = lineAt(row);
        if (!line) continue;
        const LineNow held = now(row);
        // The quantity still returnable as the line has it now, and the
        // row's quantity within it at its share of the line's amounts.
        if (held.returnable && !line->status.trimmed().isEmpty() && *held.returnable != line->status) {
            line->status = *held.returnable;
            m_grid->SetText(row, col::Status, line->status);
            const int left = WholeQuantity(CellNumber(line->status));
            if (left <= 0) {
                takeOut(row);
                continue;
            }
            // With 10 received, 8 being returned and 5 now returnable, the row drops to 5 and to
            // half of the whole amounts.
            if (line->quantity > left) {
                m_grid->SetText(row, col::QtyRet, QString::number(left));
                ReturnQuantity(row, left);
            }
        }
        // Compared after the quantity was lowered, so the net is already the smaller share: a
        // share of 500 against 300 still held goes down to 300, while 500 against 600 stays.
        if (!held.held || Cents(line->net) <= *held.held) continue;
        if (*held.held <= db::Currency()) {
            takeOut(row);
            continue;
        }
        // What is left of a line given back in part, without a discount, as
        // the refund's list offers it.
        line->LowerTo(*held.held);
        writeLine(row);
    }
    m_grid->SetRow(1);
}

// Asks the picker for an item of the current receipt and puts its whole line into the current row.
// An item already in the grid is refused with a message, and an empty choice changes nothing.
void ReturnedItemGrid::Browse()
{
    if (m_grid->Col() != col::ItemID) return;
    frmPostedOR& picker = frmPostedOR::Instance();
    picker.ORNum = m_receiptNumber();
    picker.Show(m_grid->window());
    const PostedItem& item = picker.Item();
    if (controls::IsDuplicateGridValue(*m_grid, col::ItemID, item.ItemID, 1)) {
        if (!item.ItemID.isEmpty()) ui::MsgBox(SameMedicine, ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return;
    }
    if (item.ItemID.isEmpty()) return;
    const int row = m_grid->Row();
    SetLine(row, item.Line);
    m_grid->SetRow(row);
}

void ReturnedItemGrid::AfterValidate()
{
    const int row = m_grid->Row();
    switch (m_grid->Col()) {
    case col::ItemID:
        // A code typed over a line brings that item's own line of the
        // receipt, as the server lists it: never one item's money on
        // another's line.
        if (m_retyped) {
            // The whole line is replaced, so the quantity goes back to all of the new item's
            // units. The reset keeps the line from being applied a second time.
            SetLine(row, *m_retyped);
            m_retyped.reset();
            break;
        }
        if (m_grid->GetText(row, col::ItemID).isEmpty()) {
            // Leaving the empty cell for a button that checks nothing on the
            // way (Close) asks for no list: the list would swallow its click.
            if (!leavingForUncheckedButton()) Browse();
        } else {
            // Only warns about the item last chosen in the picker; the row stays as it is.
            const QString picked = frmPostedOR::Instance().Item().ItemID;
            if (!picked.isEmpty() && controls::IsDuplicateGridValue(*m_grid, col::ItemID, picked, 1))
                ui::MsgBox(SameMedicine, ui::Buttons::OKOnly, ui::Icon::Exclamation);
        }
        break;
    case col::QtyRet:
        checkReturnedQuantity();
        break;
    default:
        break;
    }
}

// True only when the focus has already moved to a widget outside the grid that checks nothing.
bool ReturnedItemGrid::leavingForUncheckedButton() const
{
    const QWidget* to = QApplication::focusWidget();
    return to && !m_grid->isAncestorOf(to) && ui::ChecksNothing(to);
}

void ReturnedItemGrid::checkReturnedQuantity()
{
    const int row = m_grid->Row();
    // Only a line taken from a receipt or an advice has the quantity and
    // amounts to check against; a code typed by hand carries none.
    const MemoLine* line = LineOf(row);
    if (m_grid->GetText(row, col::ItemID).isEmpty() || !line) return;
    // The received quantity and the limit come from the typed line, and only the returned quantity
    // from its cell.
    const ReturnCheck check =
        CheckReturnedQuantity(QString::number(line->received), m_grid->GetText(row, col::QtyRet), line->status);
    if (!check.message.isEmpty())
        ui::MsgBox(check.message, ui::Buttons::OKOnly, ui::Icon::Information, "MESSAGE");
    // Written before the test below, so the cell shows the corrected quantity even when nothing
    // can be returned.
    if (check.corrected) m_grid->SetText(row, col::QtyRet, QString::number(check.quantity));
    // Goes back to the item column and leaves the line's amounts as they were.
    if (!check.Returnable()) {
        m_grid->SetCol(col::ItemID);
        return;
    }
    ReturnQuantity(row, check.quantity);
}

// Shares out the line's amounts for `quantity` units and shows them. Callers have the quantity
// cell right beforehand, as only the money cells are written here.
void ReturnedItemGrid::ReturnQuantity(int row, int quantity)
{
    MemoLine* line = lineAt(row);
    if (!line) return;
    line->Return(quantity);
    writeLine(row);
}

// Checks a code typed over an existing line before the grid accepts it. Rows without a line, an
// empty entry and the line's own code pass without asking the server. Otherwise the item is looked
// up on the same receipt, and a failed lookup, an unknown item or a line already in another row
// cancels the entry.
void ReturnedItemGrid::ValidateEntry(bool& cancel)
{
    // Drops a line kept from an earlier entry, which AfterValidate would otherwise put into the
    // current row.
    m_retyped.reset();
    const int row = m_grid->Row();
    const MemoLine* line = LineOf(row);
    const QString typed = m_grid->TextEntry().trimmed();
    if (m_grid->Col() != col::ItemID || !line || typed.isEmpty() || typed == line->itemID) return;
    std::optional<MemoLine> found;
    try {
        found = PickedLineOf(services::CurrentUserConnection(), line->receipt, line->chargeSlip, typed);
    } catch (const std::exception& e) {
        ui::MsgBox(db::WithFailureCause(QString::fromStdString(e.what()), db::FailureOf(e)), ui::Buttons::OKOnly,
                   ui::Icon::Critical);
        cancel = true;
        return;
    }
    if (!found) {
        ui::MsgBox(typed + " is not an item of " + line->receipt + ".", ui::Buttons::OKOnly, ui::Icon::Exclamation);
        cancel = true;
        return;
    }
    // Finding the current row itself is no duplicate, since that is the row about to be replaced.
    if (const int other = RowOfLine(found->receipt, found->chargeSlip, found->itemID); other > 0 && other != row) {
        ui::MsgBox(SameMedicine, ui::Buttons::OKOnly, ui::Icon::Exclamation);
        cancel = true;
        return;
    }
    // Only kept here; the row changes in AfterValidate, once the entry has been accepted.
    m_retyped = std::move(found);
}

// Tells the cashier when more is returned than was received, but never sets the cancel flag, so
// the leave check in the constructor lets the focus go.
void ReturnedItemGrid::Validate(bool&)
{
    const int row = m_grid->Row();
    if (m_grid->Col() == col::QtyRet
        && CellNumber(m_grid->GetText(row, col::QtyRec)) < CellNumber(m_grid->GetText(row, col::QtyRet)))
        ui::MsgBox(OverIssuedMessage(), ui::Buttons::OKOnly, ui::Icon::Information, "MESSAGE");
}

} // namespace creditmemo
