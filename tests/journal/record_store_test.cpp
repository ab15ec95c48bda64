/*
 * Exercises the journal's record store against a live test database, checking both the record
 * table and the time sheet cells derived from it. Each test starts from cleared tables with two
 * workers, a product and an operation, then writes records through RecordStore. The brokenCells
 * query is the shared check that every cell equals its records' hours and that no row is missing
 * or doubled. Several tests open one connection per workstation and start them together so their
 * writes race. seen pairs a record's id with its current xmin; after another write to that row,
 * the store is expected to refuse the pair as Missing.
 */
#include "app/data_module.h"
#include "journal/record_history.h"
#include "journal/record_store.h"
#include "plant_fixture.h"
#include "platform/db/error.h"
#include "platform/db/transaction.h"
#include "released_together.h"
#include "test_database.h"
#include "timesheet/month_rebuild.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace
{

using journal::RecordStore;
using journal::RecordValues;
using journal::SeenRecord;
using journal::WriteResult;

// Cells that differ from the hours of their records, and records whose worker,
// shift and month have no time sheet row: both must stay 0.
const char* brokenCells = R"(
select (select count(*) from accounts_dep.h_tabel h cross join generate_series(1, 31) d
        where (to_jsonb(h) ->> ('d' || d))::int <>
              coalesce((select sum(time) from accounts_dep.smena s
                        where s.w_id = h.w_id and s.smena = h.smena
                          and s.data = make_date(h.year, h.month, 1) + d - 1), 0)
          and d <= extract(day from make_date(h.year, h.month, 1) + interval '1 month - 1 day'))
     + (select count(*) from (select distinct w_id, smena, extract(year from data) y,
                                     extract(month from data) m from accounts_dep.smena) r
        where not exists (select 1 from accounts_dep.h_tabel h where h.w_id = r.w_id
                          and h.smena = r.smena and h.year = r.y and h.month = r.m))
     + (select count(*) - count(distinct (w_id, smena, month, year)) from accounts_dep.h_tabel))";

// Fixture shared by every test here; the database object is one instance for the whole run, so
// SetUp clears it rather than relying on earlier tests to leave it empty.
class RecordStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing comes before the connection opens and before any fixture row is added, so the
        // ids below are the only worker, product and operation rows the tests rely on.
        database.clear();
        connection.open(database.connectionString());
        worker = plant::addWorker("Сидоров С.С.");
        other = plant::addWorker("Петров П.П.");
        product = plant::addProduct("КР-100");
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {2});
    }

    void TearDown() override
    {
        // Also dropped here, so a test that stops before its own drop cannot leave a trigger that
        // kills the next test's writes.
        database.exec("drop trigger if exists kill_on_cell on accounts_dep.h_tabel");
    }

    // who = 0 selects the fixture's main worker; colour is the field the tests vary to keep
    // otherwise identical records from being duplicates. Every record has quantity 10 at unit
    // price 2.
    RecordValues values(int hours, const QDate& date, int colour = 0, int who = 0) const
    {
        RecordValues v;
        v.workerId = who ? who : worker;
        v.productId = product;
        v.operationId = operation;
        v.unitPrice = 2;
        v.quantity = 10;
        v.hours = hours;
        v.colour = colour;
        v.date = date;
        return v;
    }

    // The highest id names the record just added only while no other connection inserts, so the
    // racing tests call it before starting their workstations or not at all.
    int lastId() { return database.scalar("select max(id) from accounts_dep.smena").toInt(); }

    // A record as a journal shows it now: its key and row version.
    SeenRecord seen(int id)
    {
        // In PostgreSQL, xmin changes with every update of the row, so a SeenRecord taken before
        // another write no longer matches the row.
        return {id, database.scalar(
                        QString("select xmin::text from accounts_dep.smena where id=%1").arg(id))};
    }

    QString cell(int who, int day)
    {
        // Only shift 1 and no month or year are checked, which is enough because day1 and day2
        // both fall in March 2026 and the fixture writes no other month.
        return database.scalar(
            QString("select d%1 from accounts_dep.h_tabel where w_id=%2 and smena=1")
                .arg(day)
                .arg(who));
    }

    QString state()
    {
        // Record count, total hours and every time sheet row ordered by id are joined into one
        // text, so comparing it before and after shows any write to either table.
        return database.scalar("select count(*) || ' records, ' || coalesce(sum(time), 0) || "
                               "' hours; ' || (select string_agg(h::text, ';' order by id) from "
                               "accounts_dep.h_tabel h) from accounts_dep.smena");
    }

    TestDatabase& database = TestDatabase::instance();
    // The program's data module: the record store and the rebuild share its connection.
    TDataModule6 dataModule;
    // A reference into dataModule, so it must be declared after it: members are initialised in
    // declaration order.
    db::Connection& connection = dataModule.ADO_DB;
    int worker = 0;
    int other = 0;
    int product = 0;
    int operation = 0;
    // day1 and day2 are days 2 and 3 of the same month, so cell(w, 2) and cell(w, 3) read both
    // from one time sheet row.
    const QDate day1{2026, 3, 2};
    const QDate day2{2026, 3, 3};
};

TEST_F(RecordStoreTest, MovesAndDeletesCorrectTheCellsTheRecordHad)
{
    RecordStore store(connection);
    ASSERT_EQ(store.add(values(8, day1)), WriteResult::Written);
    ASSERT_EQ(store.add(values(3, day1, 1)), WriteResult::Written);
    const int moving = lastId();
    // Two records for one worker, shift and day share a cell: 8 + 3 = 11.
    EXPECT_EQ(cell(worker, 2), "11");

    // Moving the 3-hour record to day2 must take its hours off day 2 (11 − 3 = 8) as well as add
    // them to day 3.
    ASSERT_EQ(store.change(seen(moving), values(3, day2, 1)), WriteResult::Written);
    EXPECT_EQ(cell(worker, 2), "8");
    EXPECT_EQ(cell(worker, 3), "3");

    // A change of worker moves the hours between two time sheet rows; the old worker's day 3 must
    // drop to 0, not keep a stale 3.
    ASSERT_EQ(store.change(seen(moving), values(3, day2, 1, other)), WriteResult::Written);
    EXPECT_EQ(cell(worker, 3), "0");
    EXPECT_EQ(cell(other, 3), "3");

    ASSERT_EQ(store.remove(seen(moving)), WriteResult::Written);
    EXPECT_EQ(cell(other, 3), "0");
    // After add, move, change of worker and delete, no cell anywhere may disagree with the
    // remaining records.
    EXPECT_EQ(database.scalar(brokenCells), "0");
}

TEST_F(RecordStoreTest, WritesOnARecordGoneElsewhereTouchNothing)
{
    RecordStore store(connection);
    ASSERT_EQ(store.add(values(8, day1)), WriteResult::Written);
    const SeenRecord gone = seen(lastId());
    // Deleting behind the store's back leaves gone naming a row that no longer exists.
    database.exec("delete from accounts_dep.smena");
    const QString before = state();
    EXPECT_EQ(store.change(gone, values(5, day2)), WriteResult::Missing);
    EXPECT_EQ(store.remove(gone), WriteResult::Missing);
    EXPECT_EQ(store.setAccepted(gone, true), WriteResult::Missing);
    // All three refusals together must leave record count, hours and time sheet rows exactly as
    // they were.
    EXPECT_EQ(state(), before);
    EXPECT_EQ(journal::refusalMessage(WriteResult::Missing, store),
              "Запись изменена или удалена на другом рабочем месте. Список перечитан.");
}

// The program's own backend dies while the time sheet cell is written, after the
// record statement: the record and the cells stay as they were, the user is told
// in Russian, and the next command works on a connection opened again.
TEST_F(RecordStoreTest, AConnectionKilledMidWriteLeavesRecordsAndCellsWhole)
{
    RecordStore store(connection);
    ASSERT_EQ(store.add(values(8, day1)), WriteResult::Written);
    const int stored = lastId();
    // The trigger function terminates the backend that runs it, so the failure strikes inside the
    // store's own write after the record statement, not at connect time.
    database.exec("create or replace function kill_own_backend() returns trigger "
                  "language plpgsql as $$ begin perform pg_terminate_backend(pg_backend_pid()); "
                  "return new; end $$");
    // All cases share one store and the data module's connection, so every case after the first
    // also shows that the previous kill left a connection that opens again.
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"add", [&] { store.add(values(4, day1, 2)); }},
        {"move", [&] { store.change(seen(stored), values(8, day2)); }},
        {"delete", [&] { store.remove(seen(stored)); }},
        {"rebuild", [&] { timesheet::rebuildMonth(dataModule, 3, 2026, [](int) {}); }},
    };
    for (const auto& c : cases) {
        // Created per case because each case drops it before checking, so the checks and the
        // following setAccepted run without it.
        database.exec("create trigger kill_on_cell before insert or update on "
                      "accounts_dep.h_tabel for each row execute function kill_own_backend()");
        const QString before = state();
        try {
            c.write();
            // Reached only if the write returned normally; the test expects a db::Error carrying
            // the lost-connection message instead.
            ADD_FAILURE() << c.name << ": the write did not fail";
        } catch (const db::Error& error) {
            EXPECT_TRUE(error.message().startsWith("Связь с сервером базы данных потеряна"))
                << c.name << ": " << qPrintable(error.message());
        }
        database.exec("drop trigger kill_on_cell on accounts_dep.h_tabel");
        EXPECT_EQ(state(), before) << c.name;
        EXPECT_EQ(database.scalar(brokenCells), "0") << c.name;
        // A freshly seen version must be written on the same store right after the kill, which
        // shows the next command gets a working connection.
        EXPECT_EQ(store.setAccepted(seen(stored), true), WriteResult::Written) << c.name;
    }
    database.exec("drop function kill_own_backend()");
}

TEST_F(RecordStoreTest, WorkstationsSavingIntoOneCellKeepOneRowAndEveryHour)
{
    constexpr int workstations = 6;
    std::atomic<int> written{0};
    // Each workstation opens its own connection, so the six adds run in separate sessions as they
    // would on separate machines.
    releasedTogether(workstations, [&](int index) {
        db::Connection own;
        own.open(database.connectionString());
        // Differing colours: none is another's duplicate.
        if (RecordStore(own).add(values(1, day1, index)) == WriteResult::Written)
            ++written;
    });
    EXPECT_EQ(written, workstations);
    // All six records share worker, shift 1 and month, so exactly one time sheet row may exist; a
    // second one would mean two inserts of the row raced.
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.h_tabel"), "1");
    // Six records of 1 hour each: the cell must read 6, with no concurrent increment lost.
    EXPECT_EQ(cell(worker, 2), QString::number(workstations));
    EXPECT_EQ(database.scalar(brokenCells), "0");
}

// Another workstation deletes the operation while this one saves a record of it:
// the save waits for the delete and then refuses, leaving no record behind
// that points at nothing.
TEST_F(RecordStoreTest, ARecordOfAnOperationDeletedMeanwhileIsRefused)
{
    std::optional<WriteResult> result;
    std::atomic<bool> finished{false};
    {
        // The delete runs in this open transaction, and share mode on smena keeps the saver's
        // insert there waiting until the commit.
        db::Transaction deleting(database.connection());
        database.exec("lock table accounts_dep.smena in share mode");
        database.exec(QString("delete from accounts_dep.oper where id=%1").arg(operation));
        std::thread saving([&] {
            db::Connection own;
            own.open(database.connectionString());
            result = RecordStore(own).add(values(8, day1));
            finished = true;
        });
        // The pause only gives the saver time to reach the lock; finished still being false shows
        // it is blocked, not merely slow to start.
        QThread::msleep(300);
        EXPECT_FALSE(finished); // waiting for the delete
        deleting.commit();
        saving.join();
    }
    // Once the delete commits, the save must return ReferenceGone and leave neither a record nor a
    // time sheet row.
    EXPECT_EQ(result, WriteResult::ReferenceGone);
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"), "0");
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.h_tabel"), "0");
}

// Saves on some workstations while another rebuilds the month again and again:
// afterwards every cell holds its records' hours and no row is doubled.
TEST_F(RecordStoreTest, SavesRacingAMonthRebuildKeepEveryCellRight)
{
    constexpr int savers = 4;
    constexpr int savesEach = 5;
    releasedTogether(savers + 1, [&](int index) {
        TDataModule6 own;
        own.ADO_DB.open(database.connectionString());
        // The last index rebuilds the month again and again while each other index adds one record
        // on each of days 2 to 6, with its index as the colour so no two savers duplicate each
        // other.
        if (index == savers) {
            for (int round = 0; round < savesEach; ++round)
                timesheet::rebuildMonth(own, 3, 2026, [](int) {});
            return;
        }
        for (int save = 0; save < savesEach; ++save)
            RecordStore(own.ADO_DB).add(values(1, day1.addDays(save), index));
    });
    // 4 savers × 5 saves = 20 records; every one must land, and brokenCells then checks every cell
    // built during the rebuilds.
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"),
              QString::number(savers * savesEach));
    EXPECT_EQ(database.scalar(brokenCells), "0");
}

TEST_F(RecordStoreTest, TheSameRecordFromTwoWorkstationsIsStoredOnce)
{
    std::atomic<int> duplicates{0};
    releasedTogether(2, [&](int) {
        db::Connection own;
        own.open(database.connectionString());
        // Both workstations send identical values, so one of them must be refused as a duplicate;
        // the cell holds 8, not 16.
        if (RecordStore(own).add(values(8, day1)) == WriteResult::Duplicate)
            ++duplicates;
    });
    EXPECT_EQ(duplicates, 1);
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"), "1");
    EXPECT_EQ(cell(worker, 2), "8");
}

// Two workstations write one record, each carrying the version its journal
// showed. Released together, one write lands and the other is refused and
// changes nothing: never a silent overwrite of what the other one wrote.
TEST_F(RecordStoreTest, OfTwoWritesOfTheSameSeenRecordOnlyOneLands)
{
    SeenRecord shown;
    // Set only in the restore case, before the workstations start.
    journal::RecordVersion deleted;
    const auto changed = [&](int quantity, int rejects, const QDate& date) {
        // quantity, rejects and date are captured by value because the inner lambda runs after
        // changed has returned; shown is taken by reference so it reads the version seen in the
        // current case.
        return [&, quantity, rejects, date](RecordStore& store) {
            RecordValues v = values(8, date);
            v.quantity = quantity;
            v.rejects = rejects;
            return store.change(shown, v);
        };
    };
    const auto accept = [&](RecordStore& store) { return store.setAccepted(shown, true); };
    const auto remove = [&](RecordStore& store) { return store.remove(shown); };
    const auto restore = [&](RecordStore& store) {
        return journal::restoreDeletedRecord(store, deleted);
    };
    const struct {
        const char* name;
        std::function<WriteResult(RecordStore&)> writes[2];
        // The record after each write alone: quantity/rejects/day/mark.
        const char* after[2];
        // When true, the record is deleted before the race, and both writes restore that same
        // deleted version.
        bool deletedFirst = false;
    } cases[] = {
        {"edit against edit",
         {changed(12, 0, day1), changed(10, 3, day1)},
         {"12/0/02.03/no", "10/3/02.03/no"}},
        {"accept against edit",
         {accept, changed(1000, 0, day1)},
         {"10/0/02.03/ok", "1000/0/02.03/no"}},
        {"delete against move", {remove, changed(10, 0, day2)}, {"none", "10/0/03.03/no"}},
        {"restore against restore", {restore, restore}, {"10/0/02.03/no", "10/0/02.03/no"}, true},
    };
    const QString records = "select coalesce(string_agg(kol_vo || '/' || brak || '/' || "
                            "to_char(data, 'DD.MM') || '/' || ok, ';' order by id), 'none') "
                            "from accounts_dep.smena";
    for (const auto& c : cases) {
        // Each case starts from empty tables, so lastId names the record just added and the after
        // texts describe the only row.
        database.exec("delete from accounts_dep.smena; delete from accounts_dep.h_tabel");
        RecordStore store(connection);
        ASSERT_EQ(store.add(values(8, day1)), WriteResult::Written);
        shown = seen(lastId());
        if (c.deletedFirst) {
            ASSERT_EQ(store.remove(shown), WriteResult::Written);
            // The history entry of the deletion just made, read on the fixture's connection before
            // the workstations start.
            deleted = journal::deletedRecords(connection, day1, 1).at(0);
        }
        WriteResult results[2];
        releasedTogether(2, [&](int index) {
            db::Connection own;
            own.open(database.connectionString());
            RecordStore workstation(own);
            results[index] = c.writes[index](workstation);
        });
        // Whichever index got Written wins; if neither did, landed is 1 and the next expectation
        // fails.
        const int landed = results[0] == WriteResult::Written ? 0 : 1;
        EXPECT_EQ(results[landed], WriteResult::Written) << c.name;
        // The loser must be told Missing, because its shown version no longer matches once the
        // winner has written.
        EXPECT_EQ(results[1 - landed], WriteResult::Missing) << c.name;
        // The final row must be exactly the winner's: for edit against edit won by the second
        // write it reads 10/3/02.03/no, with no trace of the first write.
        EXPECT_EQ(database.scalar(records), c.after[landed]) << c.name;
        EXPECT_EQ(database.scalar(brokenCells), "0") << c.name;
    }
}

// A worker's day holds at most 24 hours over all shifts, whichever write would
// pass that: an add, a change of hours, a move or a restore. A day already past
// the limit may still be corrected as long as its total does not grow.
TEST_F(RecordStoreTest, AWorkersDayHoldsAtMost24HoursOverAllShifts)
{
    RecordStore store(connection);
    const auto inShift = [&](int hours, const QDate& date, int shift) {
        RecordValues v = values(hours, date);
        v.shift = shift;
        return v;
    };
    ASSERT_EQ(store.add(inShift(16, day1, 1)), WriteResult::Written);
    const int sixteen = lastId();
    ASSERT_EQ(store.add(inShift(1, day1, 3)), WriteResult::Written);
    // The 1-hour record is deleted at once so the restore steps have a history entry; day1 then
    // holds 16 + 8 = 24 after the next add.
    ASSERT_EQ(store.remove(seen(lastId())), WriteResult::Written);
    const journal::RecordVersion deletedHour = journal::deletedRecords(connection, day1, 3).at(0);
    ASSERT_EQ(store.add(inShift(8, day1, 2)), WriteResult::Written);
    ASSERT_EQ(store.add(inShift(5, day2, 1)), WriteResult::Written);
    const int otherDay = lastId();

    const struct {
        const char* name;
        std::function<WriteResult()> write;
        // The day total the refusal message must name, e.g. 24 + 1 = 25 for the extra hour and 24
        // + 5 = 29 for the moved record.
        int refusedTotal; // 0: written
    } steps[] = {
        {"an hour more in shift 3", [&] { return store.add(inShift(1, day1, 3)); }, 25},
        {"16 hours made 17", [&] { return store.change(seen(sixteen), inShift(17, day1, 1)); }, 25},
        {"5 hours moved in", [&] { return store.change(seen(otherDay), inShift(5, day1, 4)); }, 29},
        {"an hour restored", [&] { return journal::restoreDeletedRecord(store, deletedHour); }, 25},
        {"16 hours made 15", [&] { return store.change(seen(sixteen), inShift(15, day1, 1)); }, 0},
        {"the hour restored now", [&] { return journal::restoreDeletedRecord(store, deletedHour); },
         0},
    };
    // Steps share the store and run in order; each refusal leaves state unchanged, so 16 made 15
    // brings day1 to 23 and the later restore brings it back to 24.
    for (const auto& step : steps) {
        const QString before = state();
        const WriteResult result = step.write();
        if (step.refusedTotal == 0) {
            EXPECT_EQ(result, WriteResult::Written) << step.name;
            continue;
        }
        EXPECT_EQ(result, WriteResult::TooManyHours) << step.name;
        EXPECT_EQ(journal::refusalMessage(result, store),
                  QString("У работника за 02.03.2026 во всех сменах было бы %1 ч, а в сутках не "
                          "больше 24 ч. Запись не сохранена.")
                      .arg(step.refusedTotal))
            << step.name;
        EXPECT_EQ(state(), before) << step.name;
    }
    EXPECT_EQ(database.scalar("select sum(time) from accounts_dep.smena where data='2026-03-02'"),
              "24");

    // A day entered past the limit before it was kept: 34 hours.
    database.exec(QString("insert into accounts_dep.smena (w_id, i_id, o_id, cena, kol_vo, brak, "
                          "data, smena, time) values (%1, %2, %3, 2, 1, 0, '2026-03-02', 4, 10)")
                      .arg(worker)
                      .arg(product)
                      .arg(operation));
    // sixteen now holds 15 hours and the day holds 24 + 10 = 34; keeping 15 hours and changing
    // only the quantity leaves the total at 34, so it is allowed.
    RecordValues sameHours = inShift(15, day1, 1);
    sameHours.quantity = 11;
    EXPECT_EQ(store.change(seen(sixteen), sameHours), WriteResult::Written);
    // 15 → 16 would make the day 35, which grows a total already past 24 and is refused.
    EXPECT_EQ(store.change(seen(sixteen), inShift(16, day1, 1)), WriteResult::TooManyHours);
    EXPECT_EQ(store.refusedDayHours(), 35);
}

// Two workstations add 16 hours each for one worker and day, in different
// shifts, at once: the day lock spans the shifts, so one is refused.
TEST_F(RecordStoreTest, TwoWorkstationsCannotTogetherPassADaysHours)
{
    WriteResult results[2];
    releasedTogether(2, [&](int index) {
        db::Connection own;
        own.open(database.connectionString());
        RecordValues v = values(16, day1);
        // Shifts 1 and 2 keep the two records from being duplicates, so only the day limit can
        // refuse one: 16 + 16 = 32.
        v.shift = index + 1;
        results[index] = RecordStore(own).add(v);
    });
    // min and max rely on Written comparing below TooManyHours; together they require one result
    // of each.
    EXPECT_EQ(std::min(results[0], results[1]), WriteResult::Written);
    EXPECT_EQ(std::max(results[0], results[1]), WriteResult::TooManyHours);
    EXPECT_EQ(database.scalar("select sum(time) from accounts_dep.smena"), "16");
    EXPECT_EQ(database.scalar(brokenCells), "0");
}

} // namespace
