#pragma once
// How a payment screen runs a step that asks the server: a statement the
// server refuses is told to the cashier and the screen goes on.

#include <functional>

class QWidget;

namespace payment {

// Runs `step`; a database error it raises is shown (titled with the
// screen's caption) and false returned.
bool ServerStep(QWidget* screen, const std::function<void()>& step);

} // namespace payment
