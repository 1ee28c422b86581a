// The texts the selection dialogs pass on.
#include "selection/SelectionTexts.h"

#include <gtest/gtest.h>

TEST(SelectionTexts, EndTimeIsTheWholeDayAtMidnightNoonAsItStandsElseHoursAndMinutes)
{
    struct Case
    {
        QTime time;
        const char* text;
    };
    // Only the exact times are special: one second past noon is already plain "12:00". Seconds are
    // cut, not rounded, so 09:05:59 gives "09:05".
    const Case cases[] = {
        {QTime(0, 0), "23:59:59.99"},  {QTime(12, 0), "12:00:00"},    {QTime(17, 30), "17:30"},
        {QTime(0, 0, 30), "00:00"},    {QTime(12, 0, 1), "12:00"},    {QTime(9, 5, 59), "09:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(selection::EndTime(c.time).toStdString(), c.text) << c.time.toString().toStdString();
}

TEST(SelectionTexts, DatesAreTwoDigitMonthAndDayAndTheFullYear)
{
    // Month 3 and day 4 are both padded, and as they differ, swapping them would show.
    EXPECT_EQ(selection::DateText(QDate(2026, 3, 4)).toStdString(), "03/04/2026");
    EXPECT_EQ(selection::DateText(QDate(1999, 12, 31)).toStdString(), "12/31/1999");
}
