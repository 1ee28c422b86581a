#include "RegisterScreens.h"

#include "frmDataEntry.h"

#include "app/Screens.h"

namespace payment::cash {

void RegisterScreens()
{
    app::Screens::registerFactory("frmDataEntry", []() -> QWidget* {
        auto* screen = new frmDataEntry;
        if (!screen->Load()) {
            delete screen;
            return nullptr;
        }
        return screen;
    }, app::Screens::Open::Maximized);
}

} // namespace payment::cash
