#pragma once
// The controls of a set of parts, laid out in a column with frames by name:
// the fields of a selection dialog, or the period-and-encoder area of a
// window of its own (the doctors' bank report window). The panel builds the
// parts when it is made; Load() sets their defaults (again, to start
// afresh), Allows() asks whether an action may use what they hold and View()
// stores it in results by name.

#include "SelectionParts.h"

#include "services/environment/CollectorIDCheck.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QGroupBox;
class QVBoxLayout;

namespace selection {

class PartsPanel : public QWidget
{
    Q_OBJECT

public:
    PartsPanel(std::vector<PartPtr> parts, QWidget* parent);

    void Load();
    // True unless the focus is in the collector box and its check refuses
    // what it holds, or a part refuses.
    bool Allows();
    void View(Results& results) const;

    // Where a part lays its controls out: the fields' column, or the frame
    // of that caption, made at the first call.
    QBoxLayout& area(const QString& frame = {});
    // The frame of that caption; nullptr while no part laid anything out in it.
    QGroupBox* frame(const QString& caption) const;

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return findChild<T*>(name);
    }

    // The collector box's check, when a part made one.
    void setCollectorCheck(services::CollectorIDCheck* check) { collectorCheck_ = check; }
    services::CollectorIDCheck* collectorCheck() const { return collectorCheck_; }
    // The code of each shift-list item, in the list's order.
    QStringList ShiftCodes;

private:
    std::vector<PartPtr> parts_;
    QVBoxLayout* fields_ = nullptr;
    QPointer<services::CollectorIDCheck> collectorCheck_;
};

} // namespace selection
