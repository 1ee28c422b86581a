#pragma once
// The two lists of the doctors' refund window as plain grids: the pending
// fees (tab 0) and the processed vouchers (tab 1), their columns, colours,
// the tags of the pending list and its loading.  No widgets: the window shows
// them through FlexGrids, and the tests read them directly.

#include "controls/TextGrid.h"
#include "RefundAmounts.h"
#include "RefundNumbering.h"

#include "platform/db/Connection.h"

#include <QColor>
#include <QDate>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace doctors {

using controls::TextGrid;

// Columns of the pending list.
namespace PendingCol {
enum : int {
    TagPicture = 0,
    TrnDate = 1,
    PatientID = 2,
    PatientName = 3,
    ProfFee = 4,
    WTax = 5,        // hidden
    NetAmount = 6,   // hidden
    PatientClass = 7,
    DoctorName = 8,
    ItemID = 9,      // hidden
    RefundNo = 10,   // "RF" and eight digits, while a Save numbers the row
    Mark = 11,       // hidden: "*" when tagged
    Count = 12
};
}

constexpr int VoucherColumns = 17;

// Columns of the processed vouchers' list that other commands read.
namespace VoucherCol {
enum : int {
    Released = 0,    // hidden: "*" when the voucher is released
    VoucherDate = 1,
    VoucherNo = 2,
    DoctorName = 3,
    PatientName = 4,
    GrossRefund = 5,
    NetAmount = 6,
    PatientClass = 7,
    ItemID = 8,      // hidden, as are the amounts after it
    ProfFee = 9,
    PHIC = 10,
    HospShare = 11,
    Vat = 12,
    NetOfVat = 13,
    WTax = 14,
    NetOfTax = 15,
    CapitalStock = 16
};
}

// The window's colours, by index 0 to 6; an index outside gives the
// window-background colour.
QColor GetColor(int index);

// Both lists at 2 rows, their columns and widths.
void InitializeGrids(TextGrid& pending, TextGrid& vouchers);

// Writes one row of a list, every value as text: `values` are values 1 to
// 16 (value 1 never written).  The pending list (`pendingList`) takes values
// 2 to 11 into columns 1 to 10 after losing its row's tag; the voucher list
// takes values 2 to 16 into columns 1 to 15 and `text` into column 16.
void SetGridRow(TextGrid& grid, bool pendingList, int row, const QStringList& values, const QString& text = {});

// A list holding nothing: its header and one blank row.
void EmptyList(TextGrid& grid, bool pendingList);

// The header rows as the lists show them.
QStringList PendingHeaders();
QStringList VoucherHeaders();

// A row of the pending list is tagged exactly when its mark column holds "*".
inline bool IsTaggedRow(const TextGrid& pending, int row)
{
    return pending.TextMatrix(row, PendingCol::Mark) == "*";
}

// The tags of the pending list, each tagged row's first cell showing the
// tag picture.
class RefundTags
{
public:
    RefundTags(TextGrid& grid, QIcon picture) : m_grid(grid), m_picture(std::move(picture)) {}

    bool IsDataRow(int row) const { return row >= 1 && row < m_grid.Rows(); }
    bool IsTagged(int row) const { return IsTaggedRow(m_grid, row); }
    // Data rows only; other rows are left alone.
    void Tag(int row);
    void Untag(int row);
    // A double-click: tags an untagged row; untags a tagged one and blanks
    // its refund number.  Only when the list holds data.
    void Toggle(int row);
    // Every data row gets the mark ("*" or empty) and its picture.
    void TagAll(const QString& mark);
    // True when a data row has text in the column.
    bool ColumnHasData(int col) const;
    // Blanks the refund number of every tagged row.
    void ClearRefundNumbers();
    void SetTagPicture(int row, bool show);

private:
    TextGrid& m_grid;
    QIcon m_picture;
};

// The pending fees' filter.
struct PendingFilter
{
    QDate start, end;
    QString doctor;   // as typed; empty for all
    QString patient;  // as typed; empty for all
};

// billing..sp_Bill_xDoctorsReport with the dates "MM/dd/yyyy" and the typed
// doctor and patient made safe between their apostrophes.
QString PendingTransactionsSQL(const PendingFilter& filter);

// The fee a pending row lists, as the server gave it (day, patient, item,
// the fee line the list names), kept with the row's hidden item cell so that
// it goes where the row goes: what a voucher records, whatever the row's
// cells show by then.
void KeepPendingFee(TextGrid& pending, int row, const TaggedFee& fee);
TaggedFee PendingFeeOf(const TextGrid& pending, int row);

// Fills the pending list from the server (its rows replaced, every tag
// gone); true when it listed a pending fee.  A list without any has its
// header and one blank row.  Each row keeps the fee it shows, as the list
// names it (FeeLine), beside the text of its hidden item cell.
bool LoadPendingTransactions(db::Connection& connection, TextGrid& pending, const PendingFilter& filter);

// The fee a row of the pending list shows, as the list named it when it was
// loaded (the fee line a voucher keeps); empty when the list named none.
QString PendingFee(const TextGrid& pending, int row);

// The processed vouchers' filter.
struct VoucherFilter
{
    QDate start, end;
    QString doctor;   // as typed; empty for all
};

// billing..sp_Bill_DoctorsRefundByOrder listing the vouchers ('V'), the
// dates "MM/dd/yyyy" and the typed doctor made safe between its apostrophes.
QString VouchersSQL(const VoucherFilter& filter);

// Paints a voucher row light green when released, light grey otherwise.
void ColorVoucherRow(TextGrid& vouchers, int row);

// What a load of the voucher list found.
struct VoucherLoad
{
    bool received = false;     // a voucher came back, listed or hidden
    double netAmounts = 0;     // the sum of the net amounts computed
};

// Fills the voucher list from the server, in the server's order: each
// voucher's amounts computed once, the numbers in the number format; a
// released voucher is listed (marked and coloured) only with
// `includeReleased`.  A list with no listed voucher has its header and one
// blank row.
VoucherLoad LoadVouchers(db::Connection& connection, TextGrid& vouchers, const VoucherFilter& filter,
                         bool includeReleased);

} // namespace doctors
