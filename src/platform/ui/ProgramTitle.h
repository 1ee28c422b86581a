#pragma once

#include <QString>

namespace ui {

// The program's title: the caption of message boxes that name none of their
// own, and the name the settings store lives under.
QString ProgramTitle();

} // namespace ui
