#pragma once
// The desktop's calculator, started on its own (F3 of the payment screens).

namespace payment::cash {

// Starts the first calculator found on this computer; says so when there is
// none.
void StartCalculator();

} // namespace payment::cash
