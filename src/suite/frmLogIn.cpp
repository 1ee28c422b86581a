/*
 * Asks for an employee ID and password and hands them to the check_ callback, so the dialog itself
 * never touches the database. The constructor builds the fields and wires the buttons; onOK then
 * chooses between accepting, another try and giving up. The caller learns the outcome from the
 * dialog's result.
 */
#include "frmLogIn.h"

#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace suite {

frmLogIn::frmLogIn(const QString& hospital, const QString& serverName, Check check, QWidget* parent)
    : QDialog(parent), check_(std::move(check))
{
    setObjectName("frmLogIn");
    setWindowTitle("Log In");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* hospitalName = ui::named<QLabel>(this, "lblHospital", hospital);
    QFont bold = hospitalName->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    hospitalName->setFont(bold);
    // An empty hospital name hides the label, so it takes no room in the layout.
    hospitalName->setVisible(!hospital.isEmpty());
    auto* server = ui::named<QLabel>(this, "lblServer", serverName.isEmpty() ? QString() : "Server: " + serverName);
    server->setWordWrap(true);

    txtUserID_ = ui::box(this, "txtUserID");
    txtUserID_->setMaxLength(20);
    txtPassword_ = ui::box(this, "txtPassword");
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setProperty(ui::EntryBehaviour::KeepCaseProperty, true);

    auto* fields = new QFormLayout;
    fields->addRow("Employee &ID:", txtUserID_);
    fields->addRow("&Password:", txtPassword_);

    auto* ok = ui::named<QPushButton>(this, "cmdOK", "&OK");
    auto* cancel = ui::named<QPushButton>(this, "cmdCancel", "&Cancel");
    // Enter belongs to the entry fields (it moves on); the buttons are pressed
    // on purpose.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hospitalName);
    layout->addWidget(server);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &frmLogIn::onOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::EntryBehaviour::install(this);
    txtUserID_->setFocus();
}

void frmLogIn::showEvent(QShowEvent* event)
{
    // The base class may position the dialog itself, so the move has to come after it. For a 300
    // by 200 dialog on a 1920 by 1080 area starting at 0,0, (959,539) less (149,99) puts the
    // corner at (810,440).
    QDialog::showEvent(event);
    // Before the main window shows there is nothing to centre on but the screen.
    if ((!parentWidget() || !parentWidget()->isVisible()) && screen())
        move(screen()->availableGeometry().center() - rect().center());
}

void frmLogIn::onOK()
{
    const QString id = txtUserID_->text().trimmed();
    // A missing ID is not counted as a try; an empty password still goes on to the check.
    if (id.isEmpty()) {
        ui::MsgBox("Please type your employee ID.", ui::Buttons::OKOnly, ui::Icon::Information, windowTitle());
        txtUserID_->setFocus();
        return;
    }
    if (check_(id, txtPassword_->text().trimmed())) {
        accept();
        return;
    }
    // Counts every false from the callback, whether the password was refused or the check failed.
    // After the first and second the ID is kept and only the password cleared; the third makes
    // tries_ equal MaxTries and closes the dialog as rejected.
    ++tries_;
    if (tries_ >= MaxTries) {
        reject();
        return;
    }
    txtPassword_->clear();
    txtPassword_->setFocus();
}

} // namespace suite
