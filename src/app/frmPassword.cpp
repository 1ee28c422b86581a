/*
 * Looks up an employee ID and password in the database and keeps the outcome for the caller to
 * read once the dialog has closed. The button and Return in the password box both run check(),
 * which asks GetPassword(), which in turn runs the text built by CheckQuery(). The session's
 * CurrentUser and its SQL connection must exist before the first attempt.
 */
#include "frmPassword.h"

#include "session/WorkingValues.h"

#include "suite/ScrambleText.h"
#include "suite/clsCurrentUser.h"

#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {

frmPassword::frmPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmPassword");
    setWindowTitle("Password");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* frame = ui::named<QGroupBox>(this, "Frame1");
    QPalette red = frame->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    frame->setPalette(red);
    QFont frameFont("Tahoma", 9);
    frameFont.setBold(true);
    frame->setFont(frameFont);
    auto* label = ui::named<QLabel>(frame, "Label1", "ID");
    txtUserID_ = ui::box(frame, "txtUserID");
    QFont idFont("Tahoma", 11);
    idFont.setBold(true);
    txtUserID_->setFont(idFont);
    txtPassword_ = ui::box(frame, "txtPassword");
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setProperty(ui::EntryBehaviour::KeepCaseProperty, true);
    auto* inFrame = new QHBoxLayout(frame);
    inFrame->addWidget(label);
    inFrame->addWidget(txtUserID_);
    inFrame->addWidget(txtPassword_);

    auto* enter = ui::named<QPushButton>(this, "cmdEnter", "&Enter");
    QFont bold = enter->font();
    bold.setBold(true);
    enter->setFont(bold);
    // QDialog clicks an auto-default button when Return is pressed in a line edit. Left on, Return
    // in the ID box would run the check before a password was typed, and in the password box it
    // would run it a second time.
    enter->setAutoDefault(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addWidget(enter);

    // Enter in the ID box moves on; in the password box it checks. Esc closes.
    connect(txtUserID_, &QLineEdit::returnPressed, txtPassword_, [this] { txtPassword_->setFocus(); });
    connect(txtPassword_, &QLineEdit::returnPressed, this, &frmPassword::check);
    connect(enter, &QPushButton::clicked, this, &frmPassword::check);
    resize(332, 52);
}

void frmPassword::showEvent(QShowEvent* event)
{
    // Clears the last outcome on each showing, so closing with Esc after an earlier success still
    // reads as not passed.
    okCharge_ = false;
    verifyId_.clear();
    QDialog::showEvent(event);
    txtUserID_->setFocus();
}

// The password is compared in scrambled form, so SqlSafe must wrap the output of ScrambleText, the
// text that ends up between the quotes. Typing " 1234 " as the ID gives Employeeid = '1234'.
QString frmPassword::CheckQuery(const QString& employeeId, const QString& password)
{
    // The typed ID is a quoted literal, so no text typed there changes the query.
    return "Select EmployeeId, Password from password..tbpasswordmain where departmentid in ('47','00') "
           "and Right_Code1 = 'A' and Right_Code2 = 'S' and Employeeid = '"
           + text::SqlSafe(employeeId.trimmed()) + "' and Password = '"
           + text::SqlSafe(suite::ScrambleText("E", suite::PasswordKey, password.trimmed())) + "'";
}

bool frmPassword::GetPassword(const QString& employeeId, const QString& password)
{
    const db::Recordset found = session::Working().CurrentUser->SQLConnection()->OpenRecordset(CheckQuery(employeeId, password));
    // An unknown ID, a wrong password and a missing right all give zero rows, so the caller cannot
    // tell them apart.
    return found.RecordCount() > 0;
}

void frmPassword::check()
{
    bool passed = false;
    try {
        passed = GetPassword(txtUserID_->text(), txtPassword_->text());
    } catch (const db::DbException& e) {
        // A database failure gets its own message rather than counting as a wrong password; the
        // dialog stays open for another try.
        ui::MsgBox("The password cannot be checked: " + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
        txtPassword_->setFocus();
        return;
    }
    if (!passed) {
        ui::MsgBox("Password not valid!", ui::Buttons::OKOnly, ui::Icon::Information);
        txtPassword_->setFocus();
        return;
    }
    // Both results are set before accept(), which ends the dialog and lets the caller read them.
    // The ID is trimmed just as in the query.
    okCharge_ = true;
    verifyId_ = txtUserID_->text().trimmed();
    accept();
}

} // namespace app
