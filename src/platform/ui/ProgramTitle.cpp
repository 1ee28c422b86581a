/*
 * Supplies one fixed title, which Settings.cpp also builds its paths from.
 */
#include "platform/ui/ProgramTitle.h"

namespace ui {

QString ProgramTitle()
{
    return QStringLiteral("Cashier");
}

} // namespace ui
