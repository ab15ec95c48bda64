/*
 * Sorts a day into weekday, working Saturday or day off. Holidays are checked first, so a holiday
 * on a weekday is a day off.
 */
#include "work_calendar.h"

#include <array>

namespace
{

bool isHoliday(const QDate& day)
{
    struct MonthDay {
        int month;
        int day;
    };
    static constexpr std::array<MonthDay, 6> fixed = {
        {{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}}};
    // The first eight days of January are all holidays.
    if (day.month() == 1 && day.day() <= 8)
        return true;
    for (const MonthDay& holiday : fixed)
        if (day.month() == holiday.month && day.day() == holiday.day)
            return true;
    return false;
}

} // namespace

DayKind dayKind(const QDate& day, int workingSaturdays)
{
    if (isHoliday(day))
        return DayKind::DayOff;
    const int weekday = day.dayOfWeek();
    if (weekday <= 5)
        return DayKind::Weekday;
    if (weekday == 7)
        return DayKind::DayOff;
    static constexpr std::array<int, 5> saturdayOrder = {2, 4, 1, 3, 5};
    // Ordinal of the Saturday in its month: days 1–7 give 1 and days 8–14 give 2. With
    // `workingSaturdays` 2, the 2nd and 4th Saturdays work.
    const int ordinal = (day.day() - 1) / 7 + 1;
    for (int i = 0; i < workingSaturdays; ++i)
        if (saturdayOrder[i] == ordinal)
            return DayKind::WorkingSaturday;
    return DayKind::DayOff;
}
