#pragma once
// The texts the selection dialogs pass their choices on as.

#include <QDate>
#include <QString>
#include <QTime>

namespace selection {

// A date as "MM/dd/yyyy".
QString DateText(QDate date);

// The end of a listing's period from a time picker: "23:59:59.99" for
// midnight (the whole day), "12:00:00" for noon, any other time as "HH:mm"
// on the 24-hour clock, its seconds dropped.
QString EndTime(QTime time);

} // namespace selection
