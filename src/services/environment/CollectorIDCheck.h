#pragma once
// The check of a typed employee ID that the collector, head-cashier, report
// and bank dialogs share (txtCollectorID_Validate): when the focus leaves the
// ID box for another control of its dialog, the ID is looked up with
// BILLING..spCash_CollectorValidate; an ID on file shows the employee's full
// name, an unknown one empties the name, says so and keeps the focus in the
// box, and the click that moved the focus is not carried out. Enter in the ID
// box moves on as Tab does. Moving the focus to a control that skips the
// check (a Cancel button) does not check.
//
// The dialogs differ only in the empty box and in what typing does:
//  - Report: typing empties the name at once; an empty box is not checked.
//  - Collector: an empty box empties the name, without a message.
//  - Month: an empty box is checked like any other text.
// A text of blanks is not empty. The environment's collector and head-cashier
// dialogs check as Month does and also have a Proceed button that the check
// enables or disables.

#include "platform/ui/LeaveCheck.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace services {

class CollectorIDCheck : public QObject
{
    Q_OBJECT

public:
    enum class Shape { Report, Collector, Month };

    static constexpr const char* NotFoundMessage = "Collector not found on file.";

    // proceed, when given, is enabled while the box holds an ID on file.
    CollectorIDCheck(QLineEdit* idBox, QLineEdit* nameBox, Shape shape, QString notFoundMessage = NotFoundMessage,
                     QAbstractButton* proceed = nullptr);

    // The focus may move to this widget without the check.
    void skipCheckFor(QWidget* widget);

    // Looks the ID in the box up: true when it is on file, or when the shape
    // lets the box be empty and it is. Database errors reach the caller.
    bool Validate();
    // Whether the box holds the ID that the last check found on file; an edit
    // after it calls for a new check.
    bool Passed() const;
    // Whether an action may go on that takes the focus from the box (a
    // button's click, also by its shortcut): true when the focus has already
    // left the box; otherwise the check runs, unless the box still holds the
    // ID it just refused.
    bool Allows();

private:
    // The report shape: every change of the ID box's text empties the name.
    void txtCollectorID_Change();
    // Validate with a database error shown as a message, counted as refused.
    bool checkShowingErrors();

    QPointer<QLineEdit> idBox_;
    QPointer<QLineEdit> nameBox_;
    Shape shape_;
    QPointer<QAbstractButton> proceed_;
    QString notFoundMessage_;
    ui::LeaveCheck* leave_ = nullptr;
    bool checked_ = false;
    bool passed_ = false;
    QString checkedID_;
};

} // namespace services
