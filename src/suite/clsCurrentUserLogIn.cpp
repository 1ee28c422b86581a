#include "clsCurrentUser.h"

// The log-in dialog of clsCurrentUser, apart from the user it logs in: the
// engine reads the user without linking a screen (suite's core library);
// this file belongs to suite's dialogs.

#include "frmLogIn.h"

#include "platform/ui/MessageBox.h"

namespace suite {

void clsCurrentUser::ShowMain()
{
    disconnect();
    if (!openConnection()) return;

    frmLogIn dialog(hospitalName(), ServerName(), [this](const QString& id, const QString& password) {
        try {
            if (TryLogIn(id, password) == Check::Accepted) return true;
            ui::MsgBox(RefusedMessage(), ui::Buttons::OKOnly, ui::Icon::Information, "Log In");
        } catch (const db::DbException& e) {
            ui::MsgBox("The employee list cannot be read: " + e.Description(), ui::Buttons::OKOnly,
                       ui::Icon::Critical, "Log In");
        }
        return false;
    }, hwndParentForm);
    if (dialog.exec() != QDialog::Accepted || !connected_) disconnect();
}

// The hospital whose server this is, for the log-in to show; nothing when it
// cannot be read (the log-in itself will tell).
QString clsCurrentUser::hospitalName() const
{
    try {
        const db::Recordset hospital = connection_->OpenRecordset("select Company from patient_Data..tbHospitalInfo");
        return hospital.Eof() ? QString() : hospital.Fields("Company").Text().trimmed();
    } catch (const db::DbException&) {
        return QString();
    }
}

bool clsCurrentUser::openConnection()
{
    try {
        connection_ = db::Connection::Open(ConnectionString);
        return true;
    } catch (const db::DbException& e) {
        ui::MsgBox("Cannot connect to the server: " + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   "Log In");
        connection_.reset();
        return false;
    }
}

} // namespace suite
