/*
 * Calendar arithmetic for the period dialogs, on plain dates and a fixed table of quarters whose
 * order gives the index used by the quarter list.
 */
#include "ReportPeriods.h"

#include "platform/text/Convert.h"

namespace selection {

QDate FirstOfMonth(QDate day) { return QDate(day.year(), day.month(), 1); }

QDate LastOfMonth(QDate day)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = day.year();
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The day must be valid, as its month picks the entry. February of 2000 and 2024 ends on the
    // 29th, of 1900 on the 28th.
    const int last = day.month() == 2 && leap ? 29 : Days[day.month() - 1];
    return QDate(year, day.month(), last);
}

const std::array<Quarter, 4>& Quarters()
{
    static const std::array<Quarter, 4> table = {{
        {"1st", "1", "01/01/", "03/31/"},
        {"2nd", "2", "04/01/", "06/30/"},
        {"3rd", "3", "07/01/", "09/30/"},
        {"4th", "4", "10/01/", "12/31/"},
    }};
    return table;
}

int QuarterOf(QDate day)
{
    // Padded because the "yyyy" format reads four digits.
    const QString year = QString::number(day.year()).rightJustified(4, '0');
    for (int i = 0; i < 3; ++i) {
        const QDate start = QDate::fromString(Quarters()[size_t(i)].start + year, "MM/dd/yyyy");
        const QDate end = QDate::fromString(Quarters()[size_t(i)].end + year, "MM/dd/yyyy");
        if (day >= start && day <= end) return i;
    }
    // Only three quarters are tested; a day in none of them, such as November 5, falls to the
    // fourth.
    return 3;
}

QDate DayOf(const QString& dateTime)
{
    const std::optional<QDateTime> parsed = text::ParseDate(dateTime);
    return parsed ? parsed->date() : QDate();
}

} // namespace selection
