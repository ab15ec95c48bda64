#pragma once

#include "program_fixture.h"
#include "timesheet/timesheet_window.h"

#include <QDate>
#include <functional>
#include <map>
#include <vector>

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

    // One worker's line of the printout or the export: the name and the hours of the days.
    struct WorkerLine {
        QString name;
        std::map<int, int> hours;
    };
    // A month whose person directory holds what a match by the directory's code drops or
    // doubles: a worker whose code is not the key, a second row with another worker's code
    // (that worker's 8 hours would count twice, the second row's own hours not at all), and a
    // time sheet row whose worker has no directory row. Answers the lines each output must
    // show, in order.
    std::vector<WorkerLine> addDirectoryFaults(int month, int year);

    // The month's time sheet rows as "worker/shift:day=hours,…" (days with 0 left out), in
    // the order of worker and shift, joined by "; ".
    QString monthRows(int month, int year);
};
