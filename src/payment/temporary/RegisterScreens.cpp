#include "RegisterScreens.h"

#include "frmTemporaryReceipt.h"

#include "session/Screens.h"

namespace payment::temporary {

void RegisterScreens()
{
    session::Screens::registerFactory("frmTemporaryReceipt", []() -> QWidget* {
        auto* screen = new frmTemporaryReceipt;
        if (!screen->Load()) {
            delete screen;
            return nullptr;
        }
        return screen;
    }, session::Screens::Open::Maximized);
}

} // namespace payment::temporary
