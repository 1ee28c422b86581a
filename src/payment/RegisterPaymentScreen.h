#pragma once
// A payment screen the main window opens by name, maximized: created and
// loaded, and not opened when its load fails (the load has reported it).

#include "session/Screens.h"

namespace payment {

template <class Screen>
void RegisterPaymentScreen(const char* name)
{
    session::Screens::registerFactory(name, []() -> QWidget* {
        auto* screen = new Screen;
        if (!screen->Load()) {
            delete screen;
            return nullptr;
        }
        return screen;
    }, session::Screens::Open::Maximized);
}

} // namespace payment
