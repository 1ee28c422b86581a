/*
 * Tells whether the receipt stored under a number is the one held in this object. AddLine turns
 * each written line into one text. IsStored compares the header first and reads the stored lines
 * only when it matches and the lines are known, then puts them in the same form and compares the
 * two lists.
 */
#include "WrittenReceipt.h"

#include "SqlValues.h"

#include "platform/db/Connection.h"

namespace services {

namespace {

// One text per line lets whole lists be sorted and compared as strings; slip " c12 " starts its
// text with "C12|".
QString line(const QString& slip, db::Currency net)
{
    return slip.trimmed().toUpper() + "|" + sql::Money(net.rounded(2));
}

// Applied to both sides, so a written "O'Brien " and a stored "O`BRIEN" both become "O`BRIEN".
QString storedText(const QString& text) { return QString(text).replace('\'', '`').trimmed().toUpper(); }

} // namespace

void WrittenReceipt::AddLine(const QString& slip, db::Currency net) { lines << line(slip, net); }

bool WrittenReceipt::IsStored(db::Connection& connection, const QString& number) const
{
    const QString key = sql::Text(number);
    db::Recordset header = connection.OpenRecordset(
        "select Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom from billing..tbCashORMaster "
        "where RefNum = " + key);
    if (header.Eof()) return false;
    auto same = [&](const char* column, db::Currency written) {
        return header.Fields(column).Money().rounded(2) == written.rounded(2);
    };
    auto sameText = [&](const char* column, const QString& written) {
        return storedText(header.Fields(column).Text()) == storedText(written);
    };
    if (!same("Amount", amount) || !same("CashAmount", cash) || !same("CheckAmount", check) || !same("CardAmount", card)
        || !sameText("UserID", user) || !sameText("IDNum", idNum) || !sameText("PaymentFrom", payor))
        return false;
    header.Close();
    if (!linesKnown) return true;
    QStringList stored;
    db::Recordset rs = connection.OpenRecordset(
        "select ChargeSlip, NetAmount from billing..tbCashChargeSlips where RefNum = " + key);
    for (; !rs.Eof(); rs.MoveNext()) stored << line(rs.Fields("ChargeSlip").Text(), rs.Fields("NetAmount").Money());
    QStringList written = lines;
    // The query asks for no order, so both lists are sorted. Duplicates stay: a line written twice
    // must also be stored twice.
    stored.sort();
    written.sort();
    return stored == written;
}

} // namespace services
