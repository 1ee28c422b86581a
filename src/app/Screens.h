#pragma once
// The child screens of the main window, opened by name. Each screen's folder
// registers how its screen is made; the main window and its menus open it by
// name without knowing the folder, and a screen already open is brought to
// the front instead of opening twice.

#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace app {

class Screens
{
public:
    using Factory = std::function<QWidget*()>;
    enum class Open { Normal, Maximized };

    // A later registration of the same name replaces the earlier one.
    static void registerFactory(const QString& name, Factory factory, Open open = Open::Normal);
    // Registers only when nothing is registered under the name yet.
    static void registerDefault(const QString& name, Factory factory, Open open = Open::Normal);
    static bool isRegistered(const QString& name);

    // The main window's area that child screens open in.
    static void setArea(QMdiArea* area);
    static QMdiArea* area();

    // Shows the screen as a child window: the open one, brought to the front,
    // or a new one. Nothing when no factory or no area is there.
    static QMdiSubWindow* showChild(const QString& name);
    // The open child window of that screen, or nullptr.
    static QMdiSubWindow* find(const QString& name);
    static bool isShown(const QString& name) { return find(name) != nullptr; }
    // Closes the screen when it is open; false when it refused to close.
    static bool close(const QString& name);
};

} // namespace app
