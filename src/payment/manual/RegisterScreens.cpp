#include "RegisterScreens.h"

#include "frmManualOREntry.h"

#include "session/Screens.h"

namespace payment::manual {

void RegisterScreens()
{
    session::Screens::registerFactory("frmManualOREntry", []() -> QWidget* {
        auto* screen = new frmManualOREntry;
        if (!screen->Load()) {
            delete screen;
            return nullptr;
        }
        return screen;
    }, session::Screens::Open::Maximized);
}

} // namespace payment::manual
