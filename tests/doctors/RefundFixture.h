#pragma once
// The demo hospital's pending doctors' fees of March 2026 on a server of a
// test's own: an in-patient's two fees (Dr. Reyes 2,500.00, Dr. Lim
// 1,200.00) and a walk-in's discounted fee (Dr. Bautista 1,200.00 net),
// with the last voucher number used set by the test.

#include "doctors/RefundGrids.h"
#include "doctors/PendingNumbering.h"

#include "support/TestServer.h"

#include <QDate>
#include <QStringList>

namespace refundtest {

inline QStringList lastUsed(const QString& number)
{
    return {"DELETE FROM billing..tbCashNextVoucher",
            "INSERT INTO billing..tbCashNextVoucher (NextVoucherNo) VALUES ('" + number + "')"};
}

inline const doctors::PendingFilter& march()
{
    static const doctors::PendingFilter filter{QDate(2026, 3, 1), QDate(2026, 3, 31), QString(), QString()};
    return filter;
}

inline QString stored(const testsupport::TestServer& server, const QString& sql)
{
    db::Recordset rs = server.connect()->OpenRecordset(sql);
    return rs.Eof() ? QString() : rs.Fields(0).Text();
}

inline QString lastNumber(const testsupport::TestServer& server)
{
    return stored(server, "SELECT NextVoucherNo FROM billing..tbCashNextVoucher");
}

// The vouchers issued since the demo's two, "number doctor patient amount", in order.
inline QStringList newVouchers(const testsupport::TestServer& server)
{
    QStringList rows;
    db::Recordset rs = server.connect()->OpenRecordset(
        "SELECT VoucherNum, DoctorID, IDNum, RefundAmount FROM billing..tbBillRefundVoucher "
        "WHERE VoucherNum NOT IN ('RF00000001', 'RF00000002') ORDER BY VoucherNum");
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Fields("VoucherNum").Text() + " " + rs.Fields("DoctorID").Text() + " " + rs.Fields("IDNum").Text()
                    + " " + rs.Fields("RefundAmount").Text();
    return rows;
}

// Column `col` of the data rows.
inline QStringList column(const doctors::TextGrid& grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
    return texts;
}

} // namespace refundtest
