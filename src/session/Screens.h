#pragma once
// The child screens of the main window, opened by name. Each screen's folder
// registers how its screen is made; the main window and its menus open it by
// name without knowing the folder, and a screen already open is brought to
// the front instead of opening twice. The same registry makes the screens
// that open as modal dialogs or as free windows beside the main window.
//
// What a caller sets on a screen before showing it goes by name: properties
// (QObject properties, "CancelMode") and controls by object name; a control
// array is named with its index, "cmdCancel(0)".

#include <QString>
#include <functional>

class QMdiArea;
class QObject;
class QMdiSubWindow;
class QWidget;

namespace session {

class Screens
{
public:
    using Factory = std::function<QWidget*()>;
    // Sets up a fresh (or, for a free window, the open) instance before it shows.
    using Prepare = std::function<void(QWidget& screen)>;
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

    // A payment screen that holds a payment being entered and not saved says
    // so in this Boolean property; screens without it hold none.
    static constexpr const char* PendingEntryProperty = "holdsPendingEntry";
    static bool holdsPendingEntry(const QString& name);

    // A fresh instance of the screen (named), or nullptr when none is registered.
    static QWidget* create(const QString& name, QWidget* owner = nullptr);
    // Shows a fresh instance as a modal dialog of the owner and returns when
    // it has closed; false when nothing is registered under the name.
    static bool showModal(const QString& name, const Prepare& prepare = {}, QWidget* owner = nullptr);
    // Shows the screen as a free window beside the main window, not modal:
    // the open one, prepared again and brought to the front, or a new one.
    static QWidget* showFree(const QString& name, const Prepare& prepare = {}, QWidget* owner = nullptr);
    // The open free window of that screen, or nullptr.
    static QWidget* findFree(const QString& name);
    static bool closeFree(const QString& name);
};

} // namespace session
