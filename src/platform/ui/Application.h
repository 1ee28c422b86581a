#pragma once
// The program's application object.  The screens catch the failures they
// expect; one that a handler did not catch (a server gone away in the middle
// of a key press, say) is told to the cashier here instead of ending the
// program with a payment half typed on the screen.
#include <QApplication>

#include <functional>

namespace ui {

class Application : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs the delivery of one event; a failure escaping it is shown in a message
// box and the event counts as not handled.
bool DeliverTellingFailures(const std::function<bool()>& deliver);

} // namespace ui
