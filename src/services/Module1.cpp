/*
 * Stateless helpers that read typed numbers, recognise out-patient IDs and look up employees,
 * stock locations and discharge notices. The employee lookups share one reader on the program's
 * connection, while the other queries run on the connection the caller passes. Text put into a
 * query goes through SqlSafe first.
 */
#include "Module1.h"


#include "session/WorkingValues.h"
#include "platform/db/Variant.h"
#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"

#include <cmath>
#include <stdexcept>

namespace services {

namespace {

// The found flag tells a missing employee from one whose stored names are blank.
struct EmployeeNames {
    bool found = false;
    QString first, middle, last;
};

// The code is made safe before it is embedded: a code holding an apostrophe
// then simply finds nobody instead of breaking the statement.
EmployeeNames readEmployee(const QVariant& employeeCode)
{
    db::Recordset rs = session::programConnection().OpenRecordset(
        "select top 1 * from PASSWORD..tbPasswordMain where EmployeeID = '"
        + text::SqlSafe(db::VariantText(employeeCode)) + "'");
    EmployeeNames names;
    if (rs.Eof())
        return names;
    names.found = true;
    names.first = rs.Fields("FirstName").Text();
    names.middle = rs.Fields("MiddleName").Text();
    names.last = rs.Fields("LastName").Text();
    return names;
}

} // namespace

double ToDouble(const QString& text)
{
    if (!text::IsNumeric(text))
        return 0;
    // IsNumeric has checked that every ',' groups thousands; Val stops at one.
    QString plain = text;
    plain.remove(u',');
    const double value = text::Val(plain);
    // An infinite or NaN result becomes 0, so callers can calculate with the answer without
    // testing it.
    return std::isfinite(value) ? value : 0;
}

double ToDoubleTrim(const QString& text) { return ToDouble(text.trimmed()); }

bool IsOutpatientIDNum(const QString& idNum)
{
    // This must come first, since front() and back() may not be called on an empty string.
    if (idNum.isEmpty())
        return false;
    if (idNum.back() == u'B' && idNum.front().isDigit())
        return true;
    return idNum.front() == u'T' && text::IsNumeric(idNum.mid(1));
}

QString GetEmployeeFullName(const QVariant& employeeCode)
{
    const EmployeeNames names = readEmployee(employeeCode);
    if (!names.found)
        return {};
    // Stored as "JUAN", "reyes", "dela cruz", the name becomes "Juan R. Dela Cruz"; without a
    // middle name only the one blank separates the two parts.
    QString full = text::ProperCase(names.first) + u' ';
    if (!names.middle.isEmpty())
        full += names.middle.left(1).toUpper() + QStringLiteral(". ");
    return full + text::ProperCase(names.last);
}

QString GetEmployeeInitials(const QVariant& employeeCode)
{
    const EmployeeNames names = readEmployee(employeeCode);
    if (!names.found)
        return {};
    // An empty name adds no letter, so an employee without a middle name gets two initials.
    return names.first.left(1) + names.middle.left(1) + names.last.left(1);
}

QString GetRevenueLocation(db::Connection& connection, const QString& revenueCode)
{
    // A null location is read as empty text, the same answer as for an unknown code.
    db::Recordset rs = connection.OpenRecordset(
        "select isnull(LocationID, '') LocationID from BUILD_FILE..tbCoRevenueCode where RevenueID = '"
        + text::SqlSafe(revenueCode) + "'");
    if (rs.Eof())
        return {};
    return rs.Fields("LocationID").Text();
}

bool HasDischargeNotice(db::Connection& connection, const QString& idNum)
{
    // A null or empty NoticeDate fails the length test, so a notice row without a date does not
    // count.
    db::Recordset rs = connection.OpenRecordset(
        "select * from station..tbnursedischargenotice where IDNum = '" + text::SqlSafe(idNum)
        + "' and len(NoticeDate) > 0 ");
    return !rs.Eof();
}

} // namespace services
