#pragma once
// The current user: runs the log-in and then holds the logged-in user and the
// open database connection that the whole program works on.  The user is
// suite's core (Qt Core only); the log-in dialog, ShowMain, is suite's
// dialogs.

#include "platform/db/Connection.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace suite {

class clsCurrentUser
{
public:
    // Where the log-in connects (set before ShowMain).
    QString ConnectionString;
    // Kept and handed back; it selects nothing.
    QString PasswordDeptCode;
    // The window the log-in dialog belongs to.
    QPointer<QWidget> hwndParentForm;

    // Connects, shows the log-in dialog and returns when it ends (suite's
    // dialogs library, clsCurrentUserLogIn.cpp): with a user
    // logged in (Connected) after a good employee ID and password; not
    // connected after Cancel, three refused tries or a server that cannot be
    // reached (which it reports itself).
    void ShowMain();

    bool Connected() const { return connected_; }
    db::ConnectionPtr SQLConnection() const { return connected_ ? connection_ : nullptr; }
    // The user's rights letters ("S", in any case, marks a supervisor).
    const QString& UserRights() const { return userRights_; }
    const QString& EmployeeCode() const { return employeeCode_; }
    const QString& EmployeeName() const { return employeeName_; }
    // What the report engine logs its tables on with, from the connection string.
    QString ServerName() const;
    QString UserID() const;
    QString ServerPassword() const;

    // Whether the user's rights hold the letter, in any case.
    bool Have_Rights(const QString& right) const;
    // Whether the user may maintain user settings: supervisors only.
    bool checkusersettings() const;

    // The check behind the dialog's OK, one try. Throws db::DbException when
    // the employee master cannot be read.
    enum class Check { Accepted, Refused };
    Check TryLogIn(const QString& employeeId, const QString& password);
    // Connects and makes one try, without the dialog: for a program that has
    // no screen to show it on (the save engine's tests).  Throws
    // db::DbException when the server cannot be reached or the employee
    // master read; refused, it stays not connected.
    Check LogInWithoutDialog(const QString& employeeId, const QString& password);

    // Texts of the log-in's own messages.
    static QString RefusedMessage();

private:
    bool openConnection();
    QString hospitalName() const;
    void disconnect();

    db::ConnectionPtr connection_;
    bool connected_ = false;
    QString userRights_;
    QString employeeCode_;
    QString employeeName_;
};

} // namespace suite
