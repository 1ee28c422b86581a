/*
 * Looks up a typed employee ID and remembers the answer for the text it was asked about. Leaving
 * the box runs checkShowingErrors, which wraps Validate. Validate keeps the text in checkedID_ and
 * the outcome in passed_, and Passed and Allows rely on that outcome only while the box still
 * holds the same text.
 */
#include "CollectorIDCheck.h"

#include "platform/ui/EnterKeys.h"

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
#include <QTimer>

#include <stdexcept>

namespace services {

// The check is a child of the ID box and is deleted with it.
CollectorIDCheck::CollectorIDCheck(QLineEdit* idBox, QLineEdit* nameBox, Shape shape, QString notFoundMessage,
                                   QAbstractButton* proceed)
    : QObject(idBox), idBox_(idBox), nameBox_(nameBox), shape_(shape), proceed_(proceed),
      notFoundMessage_(std::move(notFoundMessage))
{
    // Enter moves on as Tab does; leaving the box checks it.
    new ui::EnterMovesOn(idBox);
    leave_ = &ui::LeaveCheck::on(idBox, [this] { return checkShowingErrors(); });
    if (shape == Shape::Report)
        connect(idBox, &QLineEdit::textChanged, this, &CollectorIDCheck::txtCollectorID_Change);
}

void CollectorIDCheck::txtCollectorID_Change()
{
    if (nameBox_) nameBox_->clear();
}

void CollectorIDCheck::skipCheckFor(QWidget* widget) { leave_->skipCheckFor(widget); }

bool CollectorIDCheck::Passed() const { return checked_ && passed_ && idBox_ && idBox_->text() == checkedID_; }

bool CollectorIDCheck::Validate()
{
    const QString id = idBox_->text();
    checked_ = true;
    checkedID_ = id;
    if (id.isEmpty() && shape_ != Shape::Month) {
        // The report shape's name went with the typing already.
        if (shape_ == Shape::Collector) nameBox_->clear();
        passed_ = true;
        return true;
    }
    const db::ConnectionPtr& connection = session::Working().DBConnection;
    if (!connection) throw std::logic_error("The program's connection is not open");
    // Cleared before the query, so an error in it cannot leave an earlier ID's pass standing for
    // this one.
    passed_ = false;
    // Made safe, so the procedure receives the ID exactly as typed.
    db::Recordset found = connection->OpenRecordset("BILLING..spCash_CollectorValidate " + text::SqlQuoted(id));
    passed_ = !found.Eof();
    found.Close();
    if (!passed_) {
        nameBox_->clear();
        if (proceed_) proceed_->setEnabled(false);
        ui::MsgBox(notFoundMessage_);
        return false;
    }
    nameBox_->setText(GetEmployeeFullName(id));
    // Typing does not disable the button again, so it can stay enabled over a changed ID; a click
    // handler has to ask Passed first.
    if (proceed_) proceed_->setEnabled(true);
    return true;
}

bool CollectorIDCheck::checkShowingErrors()
{
    try {
        return Validate();
    } catch (const db::DbException& e) {
        // Validate sets passed_ before it fetches the name, so an error in that last step would
        // otherwise count as a pass.
        passed_ = false;
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
        return false;
    }
}

bool CollectorIDCheck::Allows()
{
    if (!idBox_ || QApplication::focusWidget() != idBox_) return true;
    // The same refused text is turned down without a second lookup or message; any edit makes the
    // texts differ and leads to a new check.
    if (checked_ && !passed_ && idBox_->text() == checkedID_) return false;
    if (checkShowingErrors()) return true;
    idBox_->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace services
