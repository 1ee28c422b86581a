#pragma once
// What Enter does in one field, where a window wants other than the
// EntryBehaviour's default.
//  - EnterMovesOn: Enter in the field moves to the next field, as Tab does.
//  - EnterClicks: Enter in the field clicks a button (a dialog's default
//    action); made after EntryBehaviour::install, it sees Enter first.

#include <QObject>
#include <QPointer>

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

} // namespace ui
