#pragma once
// The returned-item grid of both credit memo screens: one row per line of
// a posted receipt coming back, 35 columns (the headings below), filled by
// picking the line from the posted-item picker or by loading a credit
// advice.  Only ITEMID (with its browse button) and QTY. RET. are typed
// into; a committed QTY. RET. is checked by the returned-quantity rule and
// the row's AMOUNT, DISCOUNT and NET AMOUNT follow the quantity it keeps,
// prorated from the whole line's amounts kept in columns 32 to 34.
//
// Each row filled from the server holds its line typed (MemoLine): what the
// row shows is written from it, and the memo posts it; the only texts read
// back are the cashier's own entries in ITEMID and QTY. RET.

#include "MemoLine.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace controls {
class ctlGrid;
}

namespace db {
class Recordset;
}

namespace creditmemo {

struct PostedItem;

// Columns of the grid.
namespace col {
enum : int {
    OR = 1, RevenueID, ChargeSlip, ItemID, Description, QtyRec, QtyRet, Amount, Discount, NetAmount, IDNum,
    Hospnum, DrCr, TransType, ARCode, RoomID, DiscRevenue, DiscDesc, ReportDate, PxType, SummaryCode, DocID, Tax,
    PFTaken, VTax, AccountNum, CashIDNum, Unused, LGRP, UserID, Status, AmountOrig, DiscountOrig, NetAmountOrig,
    Count
};
}

class ReturnedItemGrid : public QObject
{
public:
    // `receiptNumber` gives the number the picker lists (the screen's
    // number box).
    ReturnedItemGrid(controls::ctlGrid* grid, std::function<QString()> receiptNumber);

    controls::ctlGrid* Grid() const { return m_grid; }

    // Columns, widths, headings, the editable columns, the ITEMID browse
    // button on and the amount filter of QTY. RET.
    void InitCreditMemoGrid();
    // One data row left, every cell of it empty.
    void Clear_Grid();
    // Whether ITEMID offers the picker.
    void SetItemBrowse(bool on);

    // Writes the lines of a credit advice, read by column name from
    // billing..spCash_ORDetailCredit, one row each: into the current row
    // while it is empty, else into a new last row.  A line the grid already
    // holds (the same receipt, charge slip and item) is not written again.
    void AddAdviceLines(db::Recordset& detail);
    // The data row holding a receipt's line of a slip and item; 0 when none.
    int RowOfLine(const QString& receipt, const QString& slip, const QString& item) const;
    // The line a data row holds; none for a row the server filled nothing in.
    const MemoLine* LineOf(int row) const;
    // Writes `line` into the row, its texts as the grid shows a line.
    void SetLine(int row, const MemoLine& line);
    // After a refusal of what the receipts no longer hold: each row at what
    // its line holds now (`now` of the row): its STATUS as the line has it,
    // its quantity lowered within it, a row holding nothing taken out, one
    // holding less money lowered to it.
    void KeepHeld(const std::function<LineNow(int row)>& now);

    // The row returns `quantity` of its line, at its share of the line's
    // amounts, shown.
    void ReturnQuantity(int row, int quantity);

    // The grid's events.
    void Browse();
    void AfterValidate();
    void Validate(bool& cancel);
    // An item code typed over a row holding a line: the line of that item on
    // the row's receipt, read anew, is what the row will hold; a code the
    // receipt has no line of, or whose line another row holds, is refused.
    void ValidateEntry(bool& cancel);

private:
    void checkReturnedQuantity();
    void writeLine(int row);
    bool rowIsEmpty(int row) const;
    MemoLine* lineAt(int row);
    // The row taken out of the grid, or emptied when it is the last.
    void takeOut(int row);
    // The focus is leaving the grid for a button that runs no checks.
    bool leavingForUncheckedButton() const;

    controls::ctlGrid* m_grid;
    std::function<QString()> m_receiptNumber;
    // Beside each row (index = row), its line when it holds one.
    std::vector<std::optional<MemoLine>> m_lines;
    // The line read for a code typed over a row, which the row takes once
    // the cell has stored the code.
    std::optional<MemoLine> m_retyped;
};

// An amount as the grid writes it: "###,###,##0.00".
QString GridAmount(double value);

} // namespace creditmemo
