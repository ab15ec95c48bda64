#pragma once

#include <QDate>

// A report period: from the day "с" (inclusive) to the day "по" (exclusive).
struct ReportPeriod {
    QDate from;
    QDate to;
};

// The calendar month before the one of the given day: from its first day to the first day of
// the given day's month (in January, from 1 December of the year before).
ReportPeriod previousMonth(const QDate& today);
