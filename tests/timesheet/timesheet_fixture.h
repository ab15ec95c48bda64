#pragma once

#include "program_fixture.h"
#include "timesheet/timesheet_window.h"

#include <QDate>
#include <functional>
#include <map>

// The program logged in with full access, the time sheet window reached through the journal.
class TimesheetTest : public ProgramTest
{
protected:
    // Opens the time sheet from the journal's menu with the journal on the date and runs the
    // script in it.
    void openTimesheet(const QDate& date, std::function<void(TForm19&)> script);
    // The same from a journal already shown.
    void openFromJournal(class TForm1& journal, const QDate& date,
                         std::function<void(TForm19&)> script);

    // A time sheet row written directly, with the given day cells (day → hours).
    void addTimesheetRow(int workerId, int shift, int month, int year,
                         const std::map<int, int>& hours);

    // The month's time sheet rows as "worker/shift:day=hours,…" (days with 0 left out), in
    // the order of worker and shift, joined by "; ".
    QString monthRows(int month, int year);
};
