#pragma once
// What the parts of the selection dialogs build their controls with.

#include "SelectionParts.h"

#include <QDate>
#include <QString>

class QDateEdit;
class QLabel;

namespace selection {

class PartsPanel;

// A label of the form, named when name is not empty.
QLabel* NewLabel(PartsPanel& form, const QString& caption, const QString& name = {});
// A date picker with a drop-down calendar, showing its date in the format.
QDateEdit* NewDatePicker(PartsPanel& form, const QString& name, const QString& format = "MM/dd/yyyy");
// The day a picker proposes: the server's date read at start-up, the
// collection date or the workstation's date; invalid when there is none.
QDate DefaultDay(DefaultDate from);

} // namespace selection
