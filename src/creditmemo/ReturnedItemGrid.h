#pragma once
// The returned-item grid of both credit memo screens: one row per line of
// a posted receipt coming back, 35 columns (the headings below), filled by
// picking the line from the posted-item picker or by loading a credit
// advice.  Only ITEMID (with its browse button) and QTY. RET. are typed
// into; a committed QTY. RET. is checked by the returned-quantity rule and
// the row's AMOUNT, DISCOUNT and NET AMOUNT follow the quantity it keeps,
// prorated from the whole line's amounts kept in columns 32 to 34.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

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

// What a row's receipt line holds now: its money and the quantity still
// returnable (as STATUS shows it), each none when unknown.
struct LineNow
{
    std::optional<double> held;
    std::optional<QString> returnable;
};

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
    // After a refusal of what the receipts no longer hold: each row at what
    // its line holds now (`now` of the row): its STATUS as the line has it,
    // its quantity lowered within it, a row holding nothing taken out, one
    // holding less money lowered to it.
    void KeepHeld(const std::function<LineNow(int row)>& now);

    // The grid's events.
    void Browse();
    void AfterValidate();
    void Validate(bool& cancel);

private:
    void fillFromPick(const PostedItem& item);
    void checkReturnedQuantity();
    void writeAmounts(int row, int quantity);
    bool rowIsEmpty(int row) const;
    // The focus is leaving the grid for a button that runs no checks.
    bool leavingForUncheckedButton() const;

    controls::ctlGrid* m_grid;
    std::function<QString()> m_receiptNumber;
};

// An amount as the grid writes it: "###,###,##0.00".
QString GridAmount(double value);

} // namespace creditmemo
