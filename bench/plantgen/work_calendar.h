#pragma once

#include <QDate>

enum class DayKind { Weekday, WorkingSaturday, DayOff };

// Weekdays work except the public holidays; the chosen Saturdays of each month
// work too (the first `workingSaturdays` of the 2nd, 4th, 1st, 3rd and 5th).
DayKind dayKind(const QDate& day, int workingSaturdays);
