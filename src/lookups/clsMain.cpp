/*
 * Runs one server procedure per question and returns a single column of its first row as text. All
 * three questions go through firstValue, which uses the program's shared connection and so needs
 * it open first. The two bill methods also store their answer in the same member, so the later
 * call replaces the earlier one.
 */
#include "clsMain.h"

#include "session/WorkingValues.h"
#include "platform/text/SqlText.h"

#include <stdexcept>

namespace lookups {

namespace {

// The first row's column as text: "0" (or empty text) for a null, empty
// text when there is no row.
QString firstValue(const QString& sql, const QString& column, const QString& nullText)
{
    const db::ConnectionPtr& conn = session::Working().DBConnection;
    // A missing connection is a programming error and throws, so it cannot be mistaken for the
    // empty text that means no row.
    if (!conn)
        throw std::logic_error("The program's connection is not open");
    db::Recordset rs = conn->OpenRecordset(sql);
    if (rs.Eof())
        return {};
    const db::Field field = rs.Fields(column);
    // A null bill gives "0" while a missing row gives empty text, so callers can tell the two
    // apart.
    return field.IsNull() ? nullText : field.Text();
}

} // namespace

QString clsMain::GetPatientHospitalBill(const QString& idNum, const QString& accountNum)
{
    m_hospitalBill = firstValue("billing..spCash_ComputeHospitalBill'" + text::SqlSafe(idNum) + "','"
                                    + text::SqlSafe(accountNum) + "'",
                                QStringLiteral("Total Hospital Bill"), QStringLiteral("0"));
    return m_hospitalBill;
}

QString clsMain::GetPayMentMode(const QString& receiptNumber)
{
    // An empty null text makes a null CashType read the same as an unknown receipt.
    return firstValue("billing..spCash_GetPayMode'" + text::SqlSafe(receiptNumber) + "'",
                      QStringLiteral("CashType"), QString());
}

QString clsMain::GetPatientHospitalBillOnly(const QString& idNum)
{
    m_hospitalBill = firstValue("billing..sp_TOVA_ComputeHospitalBillComplete'" + text::SqlSafe(idNum) + "'",
                                QStringLiteral("HospitalBillSummarized"), QStringLiteral("0"));
    return m_hospitalBill;
}

clsMain& MainFunctions()
{
    static clsMain instance;
    return instance;
}

} // namespace lookups
