// The payment screens that start-up opens, in place until their own folders
// register the real ones under the same names.
#include "Screens.h"
#include "frmMainCashier.h"

#include <QWidget>

namespace app {
namespace {

Screens::Factory emptyScreen(const QString& caption)
{
    return [caption] {
        auto* screen = new QWidget;
        screen->setWindowTitle(caption);
        return screen;
    };
}

} // namespace

void registerStandInScreens()
{
    Screens::registerDefault("frmDataEntry", emptyScreen("OR Data Entry"), Screens::Open::Maximized);
    Screens::registerDefault("frmManualOREntry", emptyScreen("Manual OR Data Entry"), Screens::Open::Maximized);
}

} // namespace app
