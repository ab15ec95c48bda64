/*
 * Classifies the 31 day columns of a month's time sheet grid as workday, weekend or past the
 * month's end, and turns that class plus a cell's hours into colours and weight. monthColumns
 * gives the class for each day, and dayTitleColor and dayCellStyle read it for headings and cells.
 */
#include "timesheet/month_columns.h"

#include <QDate>

namespace timesheet
{

namespace
{

const QColor weekendRed(0xFF, 0x00, 0x00);
const QColor silver(0xC0, 0xC0, 0xC0);
const QColor lightGreen(0xC0, 0xDC, 0xC0);

bool isWeekend(const QDate& date)
{
    // Qt numbers Saturday 6 and Sunday 7, so the comparison catches both.
    return date.dayOfWeek() >= Qt::Saturday;
}

// The text colour of a day column; nullopt for the grid's normal text colour.
std::optional<QColor> columnColor(DayColumn column, const QPalette& palette)
{
    switch (column) {
    case DayColumn::Weekend:
        return weekendRed;
    case DayColumn::PastMonthEnd:
        // Past the month's end the text takes the palette's Base colour, the cell background, so
        // any value there is drawn invisibly.
        return palette.color(QPalette::Base);
    case DayColumn::Workday:
        break;
    }
    return std::nullopt;
}

} // namespace

const QStringList& monthNames()
{
    static const QStringList names = {
        QStringLiteral("Январь"),  QStringLiteral("Февраль"), QStringLiteral("Март"),
        QStringLiteral("Апрель"),  QStringLiteral("Май"),     QStringLiteral("Июнь"),
        QStringLiteral("Июль"),    QStringLiteral("Август"),  QStringLiteral("Сентябрь"),
        QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"),  QStringLiteral("Декабрь"),
    };
    return names;
}

MonthColumns monthColumns(int month, int year)
{
    const QDate first(year, month, 1);
    MonthColumns columns;
    // The array always holds 31 entries. For a February of 28 days, days 29 to 31 become
    // PastMonthEnd.
    for (int day = 1; day <= 31; ++day) {
        // Past-end is tested first because the later test adds days to the month's first day.
        if (day > first.daysInMonth())
            columns[day - 1] = DayColumn::PastMonthEnd;
        else if (isWeekend(first.addDays(day - 1)))
            columns[day - 1] = DayColumn::Weekend;
        else
            columns[day - 1] = DayColumn::Workday;
    }
    return columns;
}

std::optional<QColor> dayTitleColor(DayColumn column)
{
    switch (column) {
    case DayColumn::Weekend:
        return weekendRed;
    case DayColumn::PastMonthEnd:
        return silver;
    case DayColumn::Workday:
        break;
    }
    return std::nullopt;
}

ui::CellStyle dayCellStyle(int hours, DayColumn column, const QPalette& palette)
{
    ui::CellStyle style;
    style.foreground = columnColor(column, palette);
    // Starts from the column colour, so a weekend cell is red and a past-end cell invisible unless
    // a branch below changes it.
    if (hours == 0) {
        // Silver on working days; a weekend keeps its red, a day past the end stays invisible.
        if (column == DayColumn::Workday)
            style.foreground = silver;
    } else if (hours == 8) {
        style.bold = true;
        if (column != DayColumn::Weekend)
            style.foreground = palette.color(QPalette::Text);
    } else if (hours > 8) {
        style.bold = true;
        style.background = lightGreen;
    }
    return style;
}

} // namespace timesheet
