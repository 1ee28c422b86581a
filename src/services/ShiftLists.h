#pragma once
// The shifts of billing..tbCashShift as the dialogs that let the user pick a
// shift list them. Which shifts a build lists follows its edition flags; the
// rows are read on the logged-in user's connection, in the order of ShiftNum.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace services {

struct ShiftRow
{
    QString ShiftNum;
    QString ShiftSched;
    std::optional<qint16> BeginHour;  // nullopt when the row has none
    std::optional<qint16> EndHour;
};

// A shift list: its items in order and beside them the code each item
// passes on (ShiftCodes entry n belongs to item n).
struct ShiftList
{
    QStringList Items;
    QStringList ShiftCodes;
};

// The query of the shifts the build lists, by its edition flags.
QString ShiftQuery();
// The rows of that query. Database errors reach the caller.
std::vector<ShiftRow> ReadShifts();

// One item per shift, its ShiftNum as code.
ShiftList LoadShifts();
// As LoadShifts, except that for the KRA hospital a shift that runs past
// midnight (it begins at or after the hour it ends) is two items: its
// schedule with " (PM)", code "P", then with " (AM)", code "A". A shift
// without both hours is not split.
ShiftList LoadShiftsSplitNight();

// The letter the daily reports are told the shifts' type by: "A" for
// EditionA, else "I" for UVAKEdition, else empty. Read at each use.
QString ShiftTypeFlag();

} // namespace services
