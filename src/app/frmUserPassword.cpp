/*
 * Asks for a single password and, when it matches the session's ReceivablePassword, closes and
 * runs the callback handed to the constructor. A mismatch empties the box and keeps the dialog
 * open.
 */
#include "frmUserPassword.h"

#include "session/WorkingValues.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace app {

frmUserPassword::frmUserPassword(std::function<void()> openSettings, QWidget* parent)
    : QDialog(parent), openSettings_(std::move(openSettings))
{
    setObjectName("frmUserPassword");
    setWindowTitle("User Settings Password");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    txtPassword_ = ui::box(this, "txtPassword");
    txtPassword_->setEchoMode(QLineEdit::Password);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtPassword_);
    connect(txtPassword_, &QLineEdit::returnPressed, this, &frmUserPassword::check);
    resize(203, 40);
}

void frmUserPassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtPassword_->setFocus();
}

// Exact and case-sensitive.
void frmUserPassword::check()
{
    // Nothing is trimmed here, unlike in frmPassword, so a trailing space makes the entry fail.
    if (txtPassword_->text() != session::Working().ReceivablePassword) {
        ui::MsgBox("Invalid Password!", ui::Buttons::OKOnly, ui::Icon::Critical, "Warning!");
        txtPassword_->clear();
        txtPassword_->setFocus();
        return;
    }
    accept();
    // Runs after accept(), so this dialog is already hidden when the callback starts. The test
    // matters because calling an empty std::function throws.
    if (openSettings_) openSettings_();
}

} // namespace app
