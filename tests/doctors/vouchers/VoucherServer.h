#pragma once
// The demo hospital's pending doctors' fees of March 2026 on a server of a
// test's own, as the vouchers' numbering reads and writes them: the last
// voucher number used, set by the test, and the vouchers issued since.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TestServer.h"

#include <QStringList>

namespace refundtest {

inline QStringList lastUsed(const QString& number)
{
    return {"DELETE FROM billing..tbCashNextVoucher",
            "INSERT INTO billing..tbCashNextVoucher (NextVoucherNo) VALUES ('" + number + "')"};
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

} // namespace refundtest
