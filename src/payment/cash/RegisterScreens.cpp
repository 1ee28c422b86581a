#include "RegisterScreens.h"

#include "frmCard.h"
#include "frmDataEntry.h"
#include "frmDiscount.h"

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
    app::Screens::registerFactory("frmDiscount", [] { return new frmDiscount; });
    app::Screens::registerFactory("frmCard", [] { return new frmCard; });
}

} // namespace payment::cash
