/*
 * Checks the time sheet's month rebuild. Each worker and shift with records in the selected month
 * gets one row whose day cells hold that day's summed hours. Old rows of the month without records
 * are removed, and other months are untouched. A failure part way rolls the month back, and a
 * record write in progress in the month makes the rebuild fail after the lock timeout while other
 * months rebuild freely.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "plant_fixture.h"
#include "platform/db/transaction.h"
#include "timesheet/timesheet_locks.h"
#include "timesheet_fixture.h"

#include <limits>

namespace
{

class MonthRebuildTest : public TimesheetTest
{
protected:
    void SetUp() override
    {
        TimesheetTest::SetUp();
        product = plant::addProduct("КР-100");
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {2});
    }

    int addRecord(int worker, const QDate& date, int shift, int hours,
                  const QString& ok = QStringLiteral("no"))
    {
        return plant::addRecord({worker, product, operation, date, shift, 2, 10, 0, hours, 0, ok});
    }

    // Every time sheet row of every month, keys included.
    QString wholeTimesheet()
    {
        return database.scalar(
            "select string_agg(h_tabel::text, '; ' order by id) from accounts_dep.h_tabel");
    }

    // Presses "Перестроить"; answers the progress bar's positions.
    static std::vector<int> pressRebuild(TForm19& w)
    {
        std::vector<int> positions;
        const auto spy =
            QObject::connect(w.rebuildProgress, &QProgressBar::valueChanged, [&](int value) {
                EXPECT_FALSE(w.rebuildProgress->isHidden());
                positions.push_back(value);
            });
        w.rebuildButton->click();
        QObject::disconnect(spy);
        EXPECT_TRUE(w.rebuildProgress->isHidden());
        // The maximum is the month's day count, 30 for April 2021 and 29 for February 2024.
        EXPECT_EQ(w.rebuildProgress->maximum(),
                  QDate(w.selectedYear(), w.selectedMonth(), 1).daysInMonth());
        return positions;
    }

    int product = 0;
    int operation = 0;
};

TEST_F(MonthRebuildTest, EveryWorkerAndShiftGetsTheDaysTotalHours)
{
    const int petrov = plant::addWorker("Петров П.П.");
    const int orlov = plant::addWorker("Орлов О.О.");
    const int stale = plant::addWorker("Уволен У.У.");
    addRecord(petrov, {2021, 4, 3}, 2, 5);
    addRecord(petrov, {2021, 4, 3}, 2, 3, "ok"); // accepted or not, it counts
    addRecord(petrov, {2021, 4, 5}, 2, 4);
    addRecord(petrov, {2021, 4, 3}, 4, 2); // overtime
    const int noHours = addRecord(orlov, {2021, 4, 30}, 1, 0);
    database.exec(QString("update accounts_dep.smena set time = null where id = %1").arg(noHours));
    addRecord(orlov, {2021, 5, 1}, 1, 8);
    addRecord(petrov, {2021, 3, 31}, 2, 8);
    addTimesheetRow(petrov, 2, 4, 2021, {{3, 1}, {20, 8}});
    addTimesheetRow(stale, 1, 4, 2021, {{1, 7}});
    addTimesheetRow(stale, 1, 3, 2021, {{1, 7}});

    openTimesheet({2021, 4, 1}, [&](TForm19& w) {
        // The bar reports 1 at the start and 30 at the end; shift 1 then shows Orlov's row and
        // shift 2 Petrov's.
        EXPECT_EQ(pressRebuild(w), std::vector<int>({1, 30}));
        EXPECT_EQ(w.shift1Grid->model()->rowCount(), 1);
        EXPECT_EQ(w.shift2Grid->model()->rowCount(), 1);
    });

    const QString p = QString::number(petrov);
    const QString o = QString::number(orlov);
    // Petrov's shift 2 gives day 3 as 5+3=8 and day 5 as 4, replacing his old 3=1 and 20=8. Shift
    // 4 gets its own row with 2. Orlov's hourless day 30 leaves a row without cells. The stale
    // April row is removed, while March keeps the stale row and gets no new one, and May gets no
    // row.
    EXPECT_EQ(monthRows(4, 2021), p + "/2:3=8,5=4; " + p + "/4:3=2; " + o + "/1:");
    EXPECT_EQ(monthRows(3, 2021), QString::number(stale) + "/1:1=7");
    EXPECT_EQ(monthRows(5, 2021), "");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(MonthRebuildTest, AMonthWithoutRecordsEndsWithoutRows)
{
    const int worker = plant::addWorker("Петров П.П.");
    addTimesheetRow(worker, 1, 2, 2024, {{29, 8}});
    addTimesheetRow(worker, 4, 2, 2024, {{1, 2}});
    addRecord(worker, {2024, 3, 1}, 1, 8);

    openTimesheet({2024, 2, 1}, [&](TForm19& w) {
        EXPECT_EQ(pressRebuild(w), std::vector<int>({1, 29})); // leap February: days 1 to 29
        EXPECT_EQ(w.shift1Grid->model()->rowCount(), 0);
    });

    // Both February rows go, and March gets no rows although it has a record, since only the
    // selected month is rebuilt.
    EXPECT_EQ(monthRows(2, 2024), "");
    EXPECT_EQ(monthRows(3, 2024), "");
}

TEST_F(MonthRebuildTest, AFailurePartWayLeavesTheMonthAsItWas)
{
    const int petrov = plant::addWorker("Петров П.П.");
    const int orlov = plant::addWorker("Орлов О.О.");
    addRecord(petrov, {2021, 4, 3}, 2, 5);
    // Day 15's total cannot be a time sheet cell: the rebuild fails on that day.
    const int most = std::numeric_limits<int>::max();
    addRecord(orlov, {2021, 4, 15}, 1, most);
    addRecord(orlov, {2021, 4, 15}, 1, most);
    addTimesheetRow(petrov, 2, 4, 2021, {{3, 1}});
    addTimesheetRow(orlov, 1, 4, 2021, {{2, 8}});
    const QString before = wholeTimesheet();

    openTimesheet({2021, 4, 1}, [&](TForm19& w) {
        // The bar stops at 1 and the whole time sheet, other workers' rows included, equals the
        // earlier snapshot.
        EXPECT_EQ(pressRebuild(w), std::vector<int>{1});
        EXPECT_EQ(wholeTimesheet(), before);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].caption, "Ошибка");
        EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);

        // Nothing is left locked or half done: the next rebuild completes the month.
        database.exec("update accounts_dep.smena set time = 4 where w_id = " +
                      QString::number(orlov));
        EXPECT_EQ(pressRebuild(w), std::vector<int>{30}); // the bar stood at 1 already
    });
    // Petrov's day 3 becomes 5, and Orlov's old day 2 gives way to day 15 with 4+4=8.
    EXPECT_EQ(monthRows(4, 2021), QString("%1/2:3=5; %2/1:15=8").arg(petrov).arg(orlov));
}

TEST_F(MonthRebuildTest, WaitsForARecordWriteInTheMonthAndLeavesOtherMonthsFree)
{
    const int petrov = plant::addWorker("Петров П.П.");
    addRecord(petrov, {2021, 4, 3}, 2, 5);
    addRecord(petrov, {2021, 5, 3}, 2, 6);
    addTimesheetRow(petrov, 2, 4, 2021, {{3, 1}});

    // Another workstation in the middle of saving a record of April.
    db::Transaction saving(database.connection());
    timesheet::lockCells(database.connection(), {{petrov, 2, 2021, 4}});
    // With a 300 ms lock timeout on the program's connection, the April rebuild reports an error
    // instead of waiting for the lock to be released.
    forms().DataModule6->ADO_DB.execute("set lock_timeout = 300");

    openTimesheet({2021, 4, 1}, [&](TForm19& w) {
        EXPECT_EQ(pressRebuild(w), std::vector<int>{1});
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].caption, "Ошибка");
        EXPECT_EQ(monthRows(4, 2021), QString("%1/2:3=1").arg(petrov));

        w.monthBox->setCurrentIndex(4); // May is not being written
        EXPECT_EQ(pressRebuild(w), std::vector<int>{31});
    });
    // May was rebuilt while April's cells were still locked.
    EXPECT_EQ(monthRows(5, 2021), QString("%1/2:3=6").arg(petrov));
}

} // namespace
