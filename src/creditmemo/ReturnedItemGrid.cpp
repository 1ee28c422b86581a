#include "ReturnedItemGrid.h"

#include "ReturnedQuantity.h"
#include "frmPostedOR.h"

#include "controls/GridCells.h"
#include "controls/ctlGrid.h"
#include "platform/db/Recordset.h"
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
    const char* field;    // the credit advice's column; nullptr: not written
    bool amount;
};

const Column Columns[col::Count] = {
    {"", 200, nullptr, false},
    {"OR #", 1200, "ORNumber", false},
    {"REV. ID", 800, "RevenueID", false},
    {"CHARGESLIP #", 1100, "ChargeSlip", false},
    {"ITEMID", 1000, "ItemID", false},
    {"DESCRIPTION", 4000, "Item Description", false},
    {"QTY. REC.", 1000, "QuantityRec", false},
    {"QTY. RET.", 1000, "Quantity", false},
    {"AMOUNT", 1500, "Amount", true},
    {"DISCOUNT", 1500, "Discount", true},
    {"NET AMOUNT", 1500, "Net Amount", true},
    {"IDNUM", 1000, "IDNum", false},
    {"HOSPNUM", 1000, "Hospnum", false},
    {"DRCR", 500, "DRCR", false},
    {"TRANSTYPE", 0, "TransType", false},
    {"AR CODE", 0, "ARCode", false},
    {"ROOMID", 500, "RoomID", false},
    {"DISC. REV.", 0, "Disc. Revenue", false},
    {"DISC. DESC.", 1500, "Disc. Desc.", false},
    {"REPORT DATE", 0, "ReportDate", false},
    {"PX TYPE", 0, "PxType", false},
    {"SUM. CODE", 500, "SummaryCode", false},
    {"DOC. ID", 1000, "RequestDocID", false},
    {"TAX", 0, "TaxWithHeld", false},
    {"PFTAKEN", 0, "PFTaken", false},
    {"VTAX", 0, "VTax", false},
    {"ACCT. #", 2000, "AccountNum", false},
    {"CASHIDNUM", 0, "CashIDNum", false},
    {nullptr, -1, nullptr, false},  // nothing ever writes column 28
    {"LGRP", 0, "LGRP", false},
    {"USERID", 1000, "UserID", false},
    {"STATUS", 1000, "Status", false},
    {nullptr, 0, "AmountOrig", true},
    {nullptr, 0, "DiscountOrig", true},
    {nullptr, 0, "Net AmountOrig", true},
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
    m_grid->SetRows(2);
    m_grid->SetRow(1);
    for (int c = 0; c < m_grid->Cols(); ++c) m_grid->SetText(1, c, QString());
}

void ReturnedItemGrid::SetItemBrowse(bool on) { m_grid->SetColumnBrowse(col::ItemID, on); }

bool ReturnedItemGrid::rowIsEmpty(int row) const
{
    for (int c = 1; c < m_grid->Cols(); ++c)
        if (!m_grid->GetText(row, c).isEmpty()) return false;
    return true;
}

int ReturnedItemGrid::RowOfLine(const QString& receipt, const QString& slip, const QString& item) const
{
    for (int row = 1; row < m_grid->Rows(); ++row)
        if (m_grid->GetText(row, col::OR) == receipt && m_grid->GetText(row, col::ChargeSlip) == slip
            && m_grid->GetText(row, col::ItemID) == item)
            return row;
    return 0;
}

void ReturnedItemGrid::AddAdviceLines(db::Recordset& detail)
{
    for (; !detail.Eof(); detail.MoveNext()) {
        if (RowOfLine(detail.Fields("ORNumber").Text(), detail.Fields("ChargeSlip").Text(),
                      detail.Fields("ItemID").Text()) > 0)
            continue;
        int row = m_grid->Row();
        if (!rowIsEmpty(row)) {
            row = m_grid->Rows();
            m_grid->SetRows(row + 1);
        }
        for (int c = 1; c < col::Count; ++c) {
            if (!Columns[c].field) continue;
            const db::Field field = detail.Fields(Columns[c].field);
            m_grid->SetText(row, c, Columns[c].amount && !field.IsNull() ? GridAmount(field.Number()) : field.Text());
        }
        m_grid->SetRow(row);
    }
}

void ReturnedItemGrid::KeepHeld(const std::function<LineNow(int row)>& now)
{
    auto takeOut = [this](int row) {
        if (m_grid->Rows() > 2) m_grid->RemoveRow(row);
        else
            for (int c = 1; c < m_grid->Cols(); ++c) m_grid->SetText(row, c, QString());
    };
    for (int row = m_grid->Rows() - 1; row >= 1; --row) {
        if (m_grid->GetText(row, col::OR).isEmpty()) continue;
        const LineNow line = now(row);
        // The quantity still returnable as the line has it now, and the
        // row's quantity within it at its share of the line's amounts.
        const QString shown = m_grid->GetText(row, col::Status);
        if (line.returnable && !shown.trimmed().isEmpty() && *line.returnable != shown) {
            m_grid->SetText(row, col::Status, *line.returnable);
            const int left = WholeQuantity(CellNumber(*line.returnable));
            if (left <= 0) {
                takeOut(row);
                continue;
            }
            if (CellNumber(m_grid->GetText(row, col::QtyRet)) > left) {
                m_grid->SetText(row, col::QtyRet, QString::number(left));
                writeAmounts(row, left);
            }
        }
        const std::optional<double>& held = line.held;
        if (!held || std::round(CellNumber(m_grid->GetText(row, col::NetAmount)) * 100) <= std::round(*held * 100))
            continue;
        if (std::round(*held * 100) <= 0) {
            takeOut(row);
            continue;
        }
        // What is left of a line given back in part, without a discount, as
        // the refund's list offers it.
        m_grid->SetText(row, col::Amount, GridAmount(*held));
        m_grid->SetText(row, col::Discount, GridAmount(0));
        m_grid->SetText(row, col::NetAmount, GridAmount(*held));
    }
    m_grid->SetRow(1);
}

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
    fillFromPick(item);
}

void ReturnedItemGrid::fillFromPick(const PostedItem& item)
{
    const int row = m_grid->Row();
    const QString quantity = QString::number(item.Quantity);
    const QString texts[] = {item.RefNum, item.RevenueID, item.ChargeSlip, item.ItemID, item.ItemDesc, quantity,
                             quantity,    GridAmount(item.Amount), GridAmount(item.Discount), GridAmount(item.NetAmt)};
    for (int c = col::OR; c <= col::NetAmount; ++c) m_grid->SetText(row, c, texts[c - col::OR]);
    // The carried values: list column k goes to grid column k + 1, except
    // the cash type, which the grid does not keep.
    for (int listColumn = 10; listColumn <= 30; ++listColumn)
        if (listColumn + 1 != col::Unused) m_grid->SetText(row, listColumn + 1, item.CarriedColumn(listColumn));
    m_grid->SetText(row, col::AmountOrig, GridAmount(item.Amount));
    m_grid->SetText(row, col::DiscountOrig, GridAmount(item.Discount));
    m_grid->SetText(row, col::NetAmountOrig, GridAmount(item.NetAmt));
    m_grid->SetRow(row);
}

void ReturnedItemGrid::AfterValidate()
{
    const int row = m_grid->Row();
    switch (m_grid->Col()) {
    case col::ItemID:
        if (m_grid->GetText(row, col::ItemID).isEmpty()) {
            // Leaving the empty cell for a button that checks nothing on the
            // way (Close) asks for no list: the list would swallow its click.
            if (!leavingForUncheckedButton()) Browse();
        } else {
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
    if (m_grid->GetText(row, col::ItemID).isEmpty() || m_grid->GetText(row, col::QtyRec).isEmpty()) return;
    const ReturnCheck check = CheckReturnedQuantity(m_grid->GetText(row, col::QtyRec),
                                                    m_grid->GetText(row, col::QtyRet), m_grid->GetText(row, col::Status));
    if (!check.message.isEmpty())
        ui::MsgBox(check.message, ui::Buttons::OKOnly, ui::Icon::Information, "MESSAGE");
    if (check.corrected) m_grid->SetText(row, col::QtyRet, QString::number(check.quantity));
    if (!check.Returnable()) {
        m_grid->SetCol(col::ItemID);
        return;
    }
    writeAmounts(row, check.quantity);
}

void ReturnedItemGrid::writeAmounts(int row, int quantity)
{
    const int received = WholeQuantity(CellNumber(m_grid->GetText(row, col::QtyRec)));
    const std::pair<int, int> pairs[] = {
        {col::Amount, col::AmountOrig}, {col::Discount, col::DiscountOrig}, {col::NetAmount, col::NetAmountOrig}};
    for (const auto& [shown, original] : pairs)
        m_grid->SetText(row, shown, GridAmount(Prorate(CellNumber(m_grid->GetText(row, original)), received, quantity)));
}

void ReturnedItemGrid::Validate(bool&)
{
    const int row = m_grid->Row();
    if (m_grid->Col() == col::QtyRet
        && CellNumber(m_grid->GetText(row, col::QtyRec)) < CellNumber(m_grid->GetText(row, col::QtyRet)))
        ui::MsgBox(OverIssuedMessage(), ui::Buttons::OKOnly, ui::Icon::Information, "MESSAGE");
}

} // namespace creditmemo
