#pragma once
// Behaviours of a form's entry fields that several windows share.
//  - EnterMovesOn: Enter in the field moves to the next field, as Tab does.
//  - EnterClicks: Enter in the field clicks a button (a dialog's default
//    action); made after EntryBehaviour::install, it sees Enter first.
//  - LeaveCheck: the field's check as the focus leaves it for another control
//    of its window (not when the window itself loses the focus, nor for a
//    control that skips the check, such as a Cancel button). A refused check
//    keeps the focus in the field, and the click that moved the focus is not
//    carried out.

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QWidget;

namespace ui {

class EnterMovesOn : public QObject
{
public:
    explicit EnterMovesOn(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class EnterClicks : public QObject
{
public:
    EnterClicks(QWidget* field, QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractButton> button_;
};

class LeaveCheck : public QObject
{
public:
    // check answers whether the focus may leave the field.
    LeaveCheck(QWidget* field, std::function<bool()> check);

    // The focus may move to this widget without the check.
    void skipCheckFor(QWidget* widget);

    // As Enter in the field does: the check runs and, when it passes, the
    // focus moves to the next field (without checking again); otherwise it
    // stays in the field. Also while the window waits to be active again,
    // after a dialog of the check has closed.
    bool moveOn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The next mouse press on the widget is dropped.
    void dropNextClick(QWidget* widget);

    QPointer<QWidget> field_;
    std::function<bool()> check_;
    QList<QPointer<QWidget>> skip_;
    bool checking_ = false;
    QPointer<QWidget> dropping_;
};

} // namespace ui
