/*
 * Fills and maintains the two grids of the refund window, the pending fees and the vouchers. Each
 * loader builds its SQL from a filter, opens the recordset, resets the grid with EmptyList and
 * writes one row per record through SetGridRow. Pending rows also carry the identity of their fee
 * behind the item cell, and RefundTags marks them and clears their refund numbers. Voucher amounts
 * come from ComputeRefundAmounts, and the released mark decides a row's colour. Row 0 holds the
 * headings, so data starts at row 1.
 */
#include "RefundGrids.h"

#include "controls/TextGridLooks.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

#include <QApplication>
#include <QPalette>

namespace doctors {

QColor GetColor(int index)
{
    // Read on each call, so the two results taken from the palette follow the application's
    // current colours.
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 1: return QColor(0, 255, 255);
    case 2: return QColor(192, 255, 192);
    case 3: return QColor(255, 255, 192);
    case 4: return QColor(2, 111, 7);
    case 5: return palette.color(QPalette::WindowText);
    case 6: return QColor(224, 224, 224);
    default: return palette.color(QPalette::Base);
    }
}

QStringList PendingHeaders()
{
    return {QString(), "TrnDate", "Patient#", "Patient Name", "   Prof. Fee ", "       WTax", "      Net Amt",
            "Patient Class", "Doctor Name", QString(), "Refund #(Assigned)", QString()};
}

QStringList VoucherHeaders()
{
    QStringList headers = {QString(), "VchrDate", "Voucher#", "Doctor Name", "Patient Name ", "Gross Ref", "Net Amt",
                           "Patient Class"};
    while (headers.size() < VoucherColumns) headers << QString();
    // Columns beyond the eight titled ones get empty headings; InitializeGrids gives them no
    // width.
    return headers;
}

void InitializeGrids(TextGrid& pending, TextGrid& vouchers)
{
    pending.Clear(2, PendingCol::Count);
    // A width of 0 hides a column but keeps its contents, so the withholding tax and net amount
    // are stored in the row without being seen.
    const int pendingWidths[PendingCol::Count] = {350, 1000, 900, 3200, 1000, 0, 0, 1200, 3500, 0, 1800, 0};
    for (int c = 0; c < PendingCol::Count; ++c) pending.SetColWidth(c, pendingWidths[c]);
    pending.SetColAlignment(PendingCol::TrnDate, Qt::AlignHCenter | Qt::AlignTop);
    pending.SetColAlignment(PendingCol::PatientID, Qt::AlignHCenter | Qt::AlignTop);

    vouchers.Clear(2, VoucherColumns);
    const int voucherWidths[8] = {0, 1000, 1200, 3100, 4000, 1000, 1000, 1200};
    for (int c = 0; c < VoucherColumns; ++c) vouchers.SetColWidth(c, c < 8 ? voucherWidths[c] : 0);
}

void SetGridRow(TextGrid& grid, bool pendingList, int row, const QStringList& values, const QString& text)
{
    // Numbers the values from 1, so value(n) is values[n - 1] and lands in column n - 1. A missing
    // value reads as empty text, which is why EmptyList can blank a row by passing no values. The
    // first entry of the list is never written.
    auto value = [&](int n) { return n - 1 < values.size() ? values[n - 1] : QString(); };
    if (pendingList) {
        grid.SetTextMatrix(row, PendingCol::Mark, QString());
        controls::SetCellPicture(grid, row, PendingCol::TagPicture, QIcon());
        for (int n = 2; n <= 11; ++n) grid.SetTextMatrix(row, n - 1, value(n));
    } else {
        grid.SetTextMatrix(row, 0, QString());
        // Fills columns 1 to 15 from the list; column 16 comes from the separate text argument,
        // which LoadVouchers uses for the capital stock.
        for (int n = 2; n <= 16; ++n) grid.SetTextMatrix(row, n - 1, value(n));
        grid.SetTextMatrix(row, 16, text);
    }
}

// ---------------------------------------------------------------- tags

void RefundTags::SetTagPicture(int row, bool show)
{
    controls::SetCellPicture(m_grid, row, PendingCol::TagPicture, show ? m_picture : QIcon());
}

void RefundTags::Tag(int row)
{
    if (!IsDataRow(row)) return;
    // Mark and picture change together here and in Untag, so that what the clerk sees agrees with
    // what the row holds.
    m_grid.SetTextMatrix(row, PendingCol::Mark, "*");
    SetTagPicture(row, true);
}

void RefundTags::Untag(int row)
{
    if (!IsDataRow(row)) return;
    m_grid.SetTextMatrix(row, PendingCol::Mark, QString());
    SetTagPicture(row, false);
}

void RefundTags::Toggle(int row)
{
    // An empty list still has row 1, with a blank date. The length test recognises that
    // placeholder and keeps a click on it from tagging anything.
    if (m_grid.TextMatrix(1, PendingCol::TrnDate).length() <= 1 || !IsDataRow(row)) return;
    if (!IsTagged(row)) {
        Tag(row);
    } else {
        Untag(row);
        // Toggling a tag off also gives up the refund number assigned to the row. Untag alone
        // leaves the number in place.
        m_grid.SetTextMatrix(row, PendingCol::RefundNo, QString());
    }
}

void RefundTags::TagAll(const QString& mark)
{
    for (int r = 1; r < m_grid.Rows(); ++r) {
        // The mark is written as given, but only "*" brings the picture; an empty mark therefore
        // takes tags off. Refund numbers are not touched.
        m_grid.SetTextMatrix(r, PendingCol::Mark, mark);
        SetTagPicture(r, mark == "*");
    }
}

bool RefundTags::ColumnHasData(int col) const
{
    for (int r = 1; r < m_grid.Rows(); ++r)
        if (!m_grid.TextMatrix(r, col).isEmpty()) return true;
    return false;
}

void RefundTags::ClearRefundNumbers()
{
    // Only rows still tagged are cleared, so this has to run before the tags are taken off.
    for (int r = 1; r < m_grid.Rows(); ++r)
        if (IsTagged(r)) m_grid.SetTextMatrix(r, PendingCol::RefundNo, QString());
}

// ---------------------------------------------------------------- loading

void EmptyList(TextGrid& grid, bool pendingList)
{
    // Row 1 survives the shrinking with its old contents, so it is blanked next, and for vouchers
    // its colour is reset too.
    grid.SetRows(2);
    SetGridRow(grid, pendingList, 1, {});
    if (!pendingList) controls::SetRowColor(grid, 1, QColor());
}

QString PendingTransactionsSQL(const PendingFilter& filter)
{
    return "billing..sp_Bill_xDoctorsReport '" + text::Format(filter.start, "MM/dd/yyyy") + "','"
           + text::Format(filter.end, "MM/dd/yyyy") + "','" + text::SqlSafe(filter.doctor) + "','"
           + text::SqlSafe(filter.patient) + "'";
}

void KeepPendingFee(TextGrid& pending, int row, const TaggedFee& fee)
{
    // The five texts are stored as one list behind the item cell, and the cell's own text is
    // passed back so that the display stays the same. PendingFeeOf reads them by position, so both
    // functions must keep the same order.
    pending.SetValue(row, PendingCol::ItemID, QStringList({fee.trnDate, fee.patientID, fee.itemID, fee.feeLine, fee.named}),
                     pending.TextMatrix(row, PendingCol::ItemID));
}

TaggedFee PendingFeeOf(const TextGrid& pending, int row)
{
    // A cell that holds no list yields an empty one, and value() then gives empty texts, so a row
    // without a fee returns a blank TaggedFee.
    const QStringList fee = pending.Value(row, PendingCol::ItemID).toStringList();
    return {fee.value(0), fee.value(1), fee.value(2), fee.value(3), fee.value(4)};
}

QString PendingFee(const TextGrid& pending, int row)
{
    return PendingFeeOf(pending, row).feeLine;
}

bool LoadPendingTransactions(db::Connection& connection, TextGrid& pending, const PendingFilter& filter)
{
    // The query runs before the grid is emptied: if it throws, the list still shows what it held.
    db::Recordset rs = connection.OpenRecordset(PendingTransactionsSQL(filter));
    EmptyList(pending, true);
    int row = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++row;
        // After EmptyList the grid has two rows, so the first record uses the existing row 1 and
        // the grid grows from the second record on.
        if (row >= pending.Rows()) pending.SetRows(row + 1);
        const std::optional<QDateTime> date = rs.Fields("TransDate").DateTime();
        const QString day = date ? text::Format(*date, "MM/dd/yyyy").trimmed() : QString();
        const QString patient = rs.Fields("IDNum").Text().trimmed(), item = rs.Fields("ItemID").Text();
        SetGridRow(pending, true, row,
                   {QString(), day, patient, rs.Fields("PxName").Text(), text::FormatNumber(rs.Fields("Amount").Money()),
                    text::FormatNumber(rs.Fields("WithHoldingTax").Money()),
                    text::FormatNumber(rs.Fields("NetAmount").Money()), rs.Fields("PatientClass").Text(),
                    rs.Fields("DoctorName").Text(), item, QString()});
        // How the clerk reads the fee, for a refusal that names it.
        const QString named = "fee of " + text::FormatNumber(rs.Fields("Amount").Money()).trimmed() + " of "
                              + rs.Fields("PxName").Text() + " (" + patient + ") for " + rs.Fields("DoctorName").Text()
                              + " on " + day;
        // A result without this column, or with Null in it, gives an empty fee line rather than an
        // error.
        const QString feeLine = rs.HasField("FeeLine") && !rs.Fields("FeeLine").IsNull() ? rs.Fields("FeeLine").Text() : QString();
        // Must follow SetGridRow, because KeepPendingFee reads the item text back from the cell.
        KeepPendingFee(pending, row, {day, patient, item, feeLine, named});
    }
    return row > 0;
}

QString VouchersSQL(const VoucherFilter& filter)
{
    // The procedure gets five arguments: both dates, the doctor, an empty text and the fixed code
    // "V".
    return "billing..sp_Bill_DoctorsRefundByOrder '" + text::Format(filter.start, "MM/dd/yyyy") + "','"
           + text::Format(filter.end, "MM/dd/yyyy") + "','" + text::SqlSafe(filter.doctor) + "','" + "','" + "V"
           + "'";
}

void ColorVoucherRow(TextGrid& vouchers, int row)
{
    controls::SetRowColor(vouchers, row, GetColor(vouchers.TextMatrix(row, VoucherCol::Released) == "*" ? 2 : 6));
}

VoucherLoad LoadVouchers(db::Connection& connection, TextGrid& vouchers, const VoucherFilter& filter,
                         bool includeReleased)
{
    db::Recordset rs = connection.OpenRecordset(VouchersSQL(filter));
    VoucherLoad load;
    EmptyList(vouchers, false);
    // Taken before released vouchers are skipped, so a caller can tell a server that sent nothing
    // from a list whose vouchers were all left out.
    load.received = !rs.Eof();
    int row = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Any value, an empty text too, marks a released voucher.
        const bool released = !rs.Fields("voucherdater").IsNull();
        // Skipped vouchers take no row and add nothing to netAmounts, so the total covers just the
        // rows listed.
        if (released && !includeReleased) continue;
        ++row;
        if (row >= vouchers.Rows()) vouchers.SetRows(row + 1);
        const QString caseType = VoucherCaseType(rs.Fields("CaseType").Value());
        const RefundAmounts a = ComputeRefundAmounts(VoucherRecord::FromRecord(rs), caseType);
        // Adds the unrounded amount, whereas the cell gets formatted text; the total can therefore
        // differ slightly from a sum of the amounts shown.
        load.netAmounts += a.NetAmount;
        const std::optional<QDateTime> date = rs.Fields("VoucherDate").DateTime();
        SetGridRow(vouchers, false, row,
                   {QString(), date ? text::Format(*date, "MM/dd/yyyy").trimmed() : QString(),
                    rs.Fields("VoucherNo").Text().trimmed(), rs.Fields("DoctorName").Text(),
                    rs.Fields("PxName").Text().trimmed(), text::FormatNumber(a.GrossRefund),
                    text::FormatNumber(a.NetAmount), caseType, rs.Fields("ItemID").Text(),
                    text::FormatNumber(a.ProfFee), text::FormatNumber(ColumnNumber(rs.Fields("PHICPF").Value())),
                    text::FormatNumber(a.HospShare), text::FormatNumber(a.Vat), text::FormatNumber(a.NetOfVat),
                    text::FormatNumber(a.WTax), text::FormatNumber(a.NetOfTax)},
                   text::FormatNumber(a.CapitalStock));
        // The mark has to be in place before ColorVoucherRow, which reads it from the grid to
        // choose light green for released and grey for the others.
        if (released) vouchers.SetTextMatrix(row, VoucherCol::Released, "*");
        ColorVoucherRow(vouchers, row);
    }
    return load;
}

} // namespace doctors
