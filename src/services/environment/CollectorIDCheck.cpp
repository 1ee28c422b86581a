#include "CollectorIDCheck.h"

#include "services/Module1.h"

#include "session/WorkingValues.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <stdexcept>

namespace services {

CollectorIDCheck::CollectorIDCheck(QLineEdit* idBox, QLineEdit* nameBox, QAbstractButton* proceed,
                                   QString notFoundMessage)
    : QObject(idBox), idBox_(idBox), nameBox_(nameBox), proceed_(proceed),
      notFoundMessage_(std::move(notFoundMessage))
{
    idBox->installEventFilter(this);
}

void CollectorIDCheck::skipCheckFor(QWidget* widget) { skip_ << widget; }

bool CollectorIDCheck::Passed() const { return passed_ && idBox_ && idBox_->text() == passedID_; }

bool CollectorIDCheck::Validate()
{
    const db::ConnectionPtr& connection = session::Working().DBConnection;
    if (!connection) throw std::logic_error("The program's connection is not open");
    const QString id = idBox_->text();
    // Made safe, so the procedure receives the ID exactly as typed.
    db::Recordset found =
        connection->OpenRecordset("BILLING..spCash_CollectorValidate " + text::SqlQuoted(id));
    passed_ = !found.Eof();
    found.Close();
    passedID_ = id;
    if (!passed_) {
        nameBox_->clear();
        proceed_->setEnabled(false);
        ui::MsgBox(notFoundMessage_);
        return false;
    }
    nameBox_->setText(GetEmployeeFullName(id));
    proceed_->setEnabled(true);
    return true;
}

bool CollectorIDCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != idBox_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::FocusNextField(idBox_);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && !checking_) {
        // Only a move to another control of the same window checks: not the
        // window losing the focus, closing, or a popup opening.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = QApplication::focusWidget();
        const bool moved = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                           || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason
                           || reason == Qt::OtherFocusReason;
        if (moved && next && next != idBox_ && next->window() == idBox_->window() && !skip_.contains(next)) {
            checking_ = true;
            bool found = false;
            try {
                found = Validate();
            } catch (const db::DbException& e) {
                ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
            }
            checking_ = false;
            if (!found) idBox_->setFocus(Qt::OtherFocusReason);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace services
