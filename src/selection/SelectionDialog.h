#pragma once
// One selection dialog of the run: the small modal dialog in which a report,
// or a command of the doctors' refunds, asks for its dates, collector, shift
// or receipt ranges. It exists once per run (SelectionDialogs.h reaches each
// by its name); its window is built afresh from the design on every load and
// unloaded when it closes, while its results stay readable until its next
// View Report or Cancel stores new ones. They are empty before the first use.
//
// A caller may touch the window's controls before showing it (show a hidden
// one, change a caption): that loads the window first, so its defaults are
// set before the caller's changes, which last for that one use.

#include "SelectionParts.h"

#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace selection {

class SelectionForm;

class SelectionDialog
{
public:
    explicit SelectionDialog(SelectionDesign design);
    ~SelectionDialog();
    SelectionDialog(const SelectionDialog&) = delete;
    SelectionDialog& operator=(const SelectionDialog&) = delete;

    const QString& Name() const { return design_.name; }

    // The window, loaded when it is not: built, its defaults set. Its owner
    // is the given window, else the active one.
    QDialog& Load(QWidget* owner = nullptr);
    bool IsLoaded() const { return !form_.isNull(); }
    // A control of the window by object name; loads the window first.
    QWidget* Control(const QString& name);

    // Shows the window modally and unloads it when it closes; true when
    // View Report closed it. Cancel and the close box clear the results
    // that the design names.
    //
    // When `opens` is given, View Report stores the results and then runs
    // it; the window closes only when it answers true (a report that could
    // not open leaves the window up for another try).
    using Opens = std::function<bool()>;
    bool Show(QWidget* owner = nullptr, Opens opens = {});
    // Shows the window beside its owner without waiting for it: View Report
    // stores the results and runs `opens`, and when that answers true the
    // window closes and unloads and `viewed` runs. Cancel closes it, as the
    // close box does. Shown again while it is up, it comes to the front and
    // View Report runs what this call gives.
    void ShowModeless(QWidget* owner, Opens opens, std::function<void()> viewed);

    // A result by name: text, or a Boolean.
    QString Text(const QString& result) const { return results_.value(result).toString(); }
    bool Flag(const QString& result) const { return results_.value(result).toBool(); }

    QString SelectedDate() const { return Text("SelectedDate"); }
    QString StartDate() const { return Text("StartDate"); }
    QString EndDate() const { return Text("EndDate"); }
    QString EndTime() const { return Text("EndTime"); }
    QString SelectedQuarter() const { return Text("SelectedQuarter"); }
    QString SelectedCollector() const { return Text("SelectedCollector"); }
    QString Shift() const { return Text("Shift"); }
    QString ShiftName() const { return Text("ShiftName"); }
    bool Card() const { return Flag("Card"); }
    bool Detailed() const { return Flag("Detailed"); }
    QString SelectedStartORVat() const { return Text("SelectedStartORVat"); }
    QString SelectedEndORVat() const { return Text("SelectedEndORVat"); }
    QString SelectedStartORNonVat() const { return Text("SelectedStartORNonVat"); }
    QString SelectedEndORNonVat() const { return Text("SelectedEndORNonVat"); }

    // Back to the start of a run: no results, no window.
    void Reset();

private:
    void view();
    void cancel();

    SelectionDesign design_;
    QPointer<SelectionForm> form_;
    Results results_;
    Opens opens_;
    std::function<void()> viewed_;
};

} // namespace selection
