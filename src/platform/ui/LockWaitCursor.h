#pragma once
// The hourglass while a statement waits for data another terminal is saving.

namespace ui {

void ShowHourglassWhileWaitingForLocks();

} // namespace ui
