/*
 * Helpers shared by the time sheet tests: they reach the window through the journal, write rows
 * straight into accounts_dep.h_tabel, plant person-directory rows that a match by code would
 * mishandle, and read a month back as one comparable string. openTimesheet logs in and hands over
 * to openFromJournal, which registers the script before triggering the menu action, so the script
 * is waiting when the window shows.
 */
#include "timesheet_fixture.h"

#include "journal/journal_window.h"
#include "plant_fixture.h"

void TimesheetTest::openTimesheet(const QDate& date, std::function<void(TForm19&)> script)
{
    logIn("1189", [&](TForm1& journal) { openFromJournal(journal, date, script); });
}

void TimesheetTest::openFromJournal(TForm1& journal, const QDate& date,
                                    std::function<void(TForm19&)> script)
{
    // The handler goes in first because the window is shown while the action runs.
    host.onShow<TForm19>(std::move(script));
    // The date is set before the trigger because the window takes its month and year from the
    // journal's date.
    journal.datePicker->setDate(date);
    journal.timesheetAction->trigger();
}

void TimesheetTest::addTimesheetRow(int workerId, int shift, int month, int year,
                                    const std::map<int, int>& hours)
{
    // Builds the day columns and their values in step: {{1, 8}, {30, 8}} gives ", d1, d30" and ",
    // 8, 8", and an empty map gives neither, leaving every day cell to the table's default.
    QString columns;
    QString values;
    for (const auto& [day, value] : hours) {
        columns += QStringLiteral(", d%1").arg(day);
        values += QStringLiteral(", %1").arg(value);
    }
    // Each arg() fills the lowest placeholder still left, so the chain puts the columns in %1, the
    // four numbers in %2 to %5 and the values in %6.
    database.exec(QStringLiteral("insert into accounts_dep.h_tabel (w_id, smena, month, year%1) "
                                 "values (%2, %3, %4, %5%6)")
                      .arg(columns)
                      .arg(workerId)
                      .arg(shift)
                      .arg(month)
                      .arg(year)
                      .arg(values));
}

std::vector<TimesheetTest::WorkerLine> TimesheetTest::addDirectoryFaults(int month, int year)
{
    const int recoded = plant::addWorker("Андреев А.А.");
    // The code '777' no longer equals this worker's id.
    database.exec(QStringLiteral("update cmn_contractor.person set s_code = '777' where id = %1")
                      .arg(recoded));
    const int first = plant::addWorker("Борисов Б.Б.");
    // A second directory row with the same name whose code is the first worker's id, so a match by
    // code would count that worker twice.
    const int moved = database
                          .scalar(QStringLiteral("insert into cmn_contractor.person (s_code, "
                                                 "s_caption) values ('%1', 'Борисов Б.Б.') "
                                                 "returning id")
                                      .arg(first))
                          .toInt();
    // No directory row is ever made for this id, so its line must show under the placeholder name
    // returned below.
    const int unknown = 9999;
    addTimesheetRow(recoded, 1, month, year, {{1, 8}});
    addTimesheetRow(recoded, 4, month, year, {{1, 2}});
    addTimesheetRow(first, 2, month, year, {{2, 8}});
    addTimesheetRow(moved, 1, month, year, {{3, 6}});
    addTimesheetRow(unknown, 3, month, year, {{4, 8}});
    // The recoded worker's day 1 is its shift 1 and shift 4 rows added up, 8 + 2 = 10.
    return {{"Андреев А.А.", {{1, 10}}},
            {"Борисов Б.Б.", {{2, 8}}},
            {"Борисов Б.Б.", {{3, 6}}},
            {"№ 9999 (нет в справочнике)", {{4, 8}}}};
}

QString TimesheetTest::monthRows(int month, int year)
{
    QString days;
    // Gives "h.d1, h.d2, …, h.d31", with no comma before the first day.
    for (int day = 1; day <= 31; ++day)
        days += QStringLiteral("%1h.d%2").arg(day == 1 ? "" : ", ").arg(day);
    // unnest with ordinality turns the 31 cells into (hours, day) pairs; the filter drops zero and
    // null hours, coalesce leaves an empty list when none remain, and a row of worker 5, shift 1
    // with 8 hours on days 1 and 30 becomes "5/1:1=8,30=8".
    return database.scalar(
        QStringLiteral(
            "select string_agg(line, '; ' order by w_id, smena) from (select h.w_id, h.smena, "
            "h.w_id || '/' || h.smena || ':' || coalesce(string_agg(c.day || '=' || c.hours, ',' "
            "order by c.day) filter (where c.hours <> 0), '') as line from accounts_dep.h_tabel "
            "h, unnest(array[%1]) with ordinality as c(hours, day) where h.month = %2 and "
            "h.year = %3 group by h.id, h.w_id, h.smena) as rows")
            .arg(days)
            .arg(month)
            .arg(year));
}
