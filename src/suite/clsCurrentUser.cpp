/*
 * Logs an employee in against the password table and keeps what the matching row says.
 * LogInWithoutDialog clears the old session, opens connection_ and makes one try; TryLogIn needs
 * that connection already there and fills the user fields only when a row matches. The server
 * getters parse ConnectionString anew on each call, so they answer without a connection.
 */
#include "clsCurrentUser.h"

#include "ScrambleText.h"

#include "platform/db/ConnectionString.h"
#include "platform/text/SqlText.h"

#include <QStringList>

namespace suite {
namespace {

// The order of keys is their precedence: with both Server and DSN in the string, Server wins. With
// none present the result is a null string.
QString firstOf(const db::ConnectionString& cs, const QStringList& keys)
{
    for (const QString& key : keys)
        if (cs.has(key)) return cs.value(key);
    return QString();
}

} // namespace

QString clsCurrentUser::RefusedMessage() { return "Invalid employee ID or password."; }

void clsCurrentUser::disconnect()
{
    if (connection_ && connection_->State() == db::ObjectState::Open) connection_->Close();
    connection_.reset();
    connected_ = false;
    userRights_.clear();
    employeeCode_.clear();
    employeeName_.clear();
}

clsCurrentUser::Check clsCurrentUser::LogInWithoutDialog(const QString& employeeId, const QString& password)
{
    disconnect();
    connection_ = db::Connection::Open(ConnectionString);
    const Check check = TryLogIn(employeeId, password);
    if (check != Check::Accepted) disconnect();
    return check;
}

clsCurrentUser::Check clsCurrentUser::TryLogIn(const QString& employeeId, const QString& password)
{
    if (!connection_) throw db::DbException(db::ErrorNumber::ObjectClosed, "clsCurrentUser", "Not connected to the server.");
    // The typed ID goes in as a quoted literal; the password only scrambled.
    const db::Recordset user = connection_->OpenRecordset(
        "select EmployeeID, FirstName, LastName, Right_Code1, Right_Code2 from PASSWORD..tbPasswordMain where EmployeeID = "
        + text::SqlQuoted(employeeId.trimmed()) + " and Password = " + text::SqlQuoted(ScramblePassword(password.trimmed())));
    // ID and password are matched in one query, so a refusal cannot tell which was wrong. The
    // connection stays open and the user fields untouched, which lets the dialog try again.
    if (user.RecordCount() == 0) return Check::Refused;

    employeeCode_ = user.Fields("EmployeeID").Text().trimmed();
    QStringList name;
    for (const char* column : {"FirstName", "LastName"}) {
        const QString part = user.Fields(column).Text().trimmed();
        if (!part.isEmpty()) name << part;
    }
    employeeName_ = name.join(' ');
    userRights_ = user.Fields("Right_Code1").Text().trimmed() + user.Fields("Right_Code2").Text().trimmed();
    connected_ = true;
    return Check::Accepted;
}

QString clsCurrentUser::ServerName() const
{
    const auto cs = db::ConnectionString::parse(ConnectionString);
    return firstOf(cs, {"Server", "Data Source", "DSN"});
}

QString clsCurrentUser::UserID() const
{
    return firstOf(db::ConnectionString::parse(ConnectionString), {"UID", "User ID"});
}

QString clsCurrentUser::ServerPassword() const
{
    return firstOf(db::ConnectionString::parse(ConnectionString), {"PWD", "Password"});
}

bool clsCurrentUser::Have_Rights(const QString& right) const
{
    // The empty test is needed because every string contains the empty one. This is a substring
    // match: with rights "SAB" both "s" and "AB" pass.
    return !right.isEmpty() && userRights_.contains(right, Qt::CaseInsensitive);
}

bool clsCurrentUser::checkusersettings() const { return Have_Rights("S"); }

} // namespace suite
