#pragma once
// The periods the month, quarter and year dialogs hand back: a month's first
// and last day, the calendar quarters and the quarter a day falls in.

#include <QDate>
#include <QString>

#include <array>

namespace selection {

// The first day of the day's month.
QDate FirstOfMonth(QDate day);
// The last day of the day's month: 28, 29, 30 or 31 by month and leap year.
QDate LastOfMonth(QDate day);

// One quarter as the quarter list shows it: its item, the number passed on,
// and its first and last day as "MM/dd/" that the year completes.
struct Quarter
{
    const char* item;
    const char* number;
    const char* start;
    const char* end;
};
const std::array<Quarter, 4>& Quarters();

// The index in Quarters() of the quarter the day lies in, both ends of each
// quarter included.
int QuarterOf(QDate day);

// The calendar day of a date-and-time text such as the server date read at
// start-up, its time ignored; invalid when the text is no date.
QDate DayOf(const QString& dateTime);

} // namespace selection
