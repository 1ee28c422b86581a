#pragma once
// What the program puts in the registries before it opens its data folder:
// what the way back from an upgrade must be told of the cashier's data, the
// screens and dialogs of every folder, the cashier environment's dialogs and
// start-up step, and the report items' launchers.

namespace app {

void RegisterProgram();

} // namespace app
