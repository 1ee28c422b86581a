#include "RegisterScreens.h"

#include "frmCard.h"
#include "frmDataEntry.h"
#include "frmDiscount.h"

#include "session/Screens.h"

namespace payment::cash {

void RegisterScreens()
{
    session::Screens::registerFactory("frmDataEntry", []() -> QWidget* {
        auto* screen = new frmDataEntry;
        if (!screen->Load()) {
            delete screen;
            return nullptr;
        }
        return screen;
    }, session::Screens::Open::Maximized);
    session::Screens::registerFactory("frmDiscount", [] { return new frmDiscount; });
    session::Screens::registerFactory("frmCard", [] { return new frmCard; });
}

} // namespace payment::cash
