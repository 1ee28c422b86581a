#pragma once
// A check that runs once the focus has left an entry box for another
// control of its window, when ui::LeaveRule says the leaving runs it (a
// changed text, or Enter): `applies` decides, from the control the focus went
// to, whether it runs at all (a Cancel button, a look-up button, a text
// already accepted skip it); a check that refuses brings the focus back to
// the box.  It runs after the focus has moved, so a pick list it opens
// comes up over the window as it stands.

#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;

namespace doctors {

class FocusLeaveCheck : public QObject
{
public:
    FocusLeaveCheck(QLineEdit* box, QWidget* window, std::function<bool(QWidget* to)> applies,
                    std::function<bool()> check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void left();

    QLineEdit* box_;
    QWidget* window_;
    std::function<bool(QWidget*)> applies_;
    std::function<bool()> check_;
};

} // namespace doctors
