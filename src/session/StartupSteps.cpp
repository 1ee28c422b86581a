/*
 * Holds one step in a function-local static, created empty on first use, so it can be set before
 * anything else here runs.
 */
#include "StartupSteps.h"

namespace session {
namespace {
StartupSteps::LoadTerminalSettings& terminalSettings()
{
    static StartupSteps::LoadTerminalSettings step;
    return step;
}
} // namespace

void StartupSteps::setLoadTerminalSettings(LoadTerminalSettings step) { terminalSettings() = std::move(step); }

const StartupSteps::LoadTerminalSettings& StartupSteps::loadTerminalSettings() { return terminalSettings(); }

} // namespace session
