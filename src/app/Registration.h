#pragma once
// What the program puts in the registries before the main window loads: the
// screens and dialogs of every folder, the cashier environment's dialogs and
// start-up step, and the report items' launchers.

namespace app {

void RegisterProgram();

} // namespace app
