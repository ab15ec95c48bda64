#include "app/data_module.h"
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

class RecordStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        database.clear();
        connection.open(database.connectionString());
        worker = plant::addWorker("Сидоров С.С.");
        other = plant::addWorker("Петров П.П.");
        product = plant::addProduct("КР-100");
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {2});
    }

    void TearDown() override
    {
        database.exec("drop trigger if exists kill_on_cell on accounts_dep.h_tabel");
    }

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

    int lastId() { return database.scalar("select max(id) from accounts_dep.smena").toInt(); }

    QString cell(int who, int day)
    {
        return database.scalar(
            QString("select d%1 from accounts_dep.h_tabel where w_id=%2 and smena=1")
                .arg(day)
                .arg(who));
    }

    QString state()
    {
        return database.scalar("select count(*) || ' records, ' || coalesce(sum(time), 0) || "
                               "' hours; ' || (select string_agg(h::text, ';' order by id) from "
                               "accounts_dep.h_tabel h) from accounts_dep.smena");
    }

    TestDatabase& database = TestDatabase::instance();
    // The program's data module: the record store and the rebuild share its connection.
    TDataModule6 dataModule;
    db::Connection& connection = dataModule.ADO_DB;
    int worker = 0;
    int other = 0;
    int product = 0;
    int operation = 0;
    const QDate day1{2026, 3, 2};
    const QDate day2{2026, 3, 3};
};

TEST_F(RecordStoreTest, MovesAndDeletesCorrectTheCellsTheRecordHad)
{
    RecordStore store(connection);
    ASSERT_EQ(store.add(values(8, day1)), WriteResult::Written);
    ASSERT_EQ(store.add(values(3, day1, 1)), WriteResult::Written);
    const int moving = lastId();
    EXPECT_EQ(cell(worker, 2), "11");

    ASSERT_EQ(store.change(moving, values(3, day2, 1)), WriteResult::Written);
    EXPECT_EQ(cell(worker, 2), "8");
    EXPECT_EQ(cell(worker, 3), "3");

    ASSERT_EQ(store.change(moving, values(3, day2, 1, other)), WriteResult::Written);
    EXPECT_EQ(cell(worker, 3), "0");
    EXPECT_EQ(cell(other, 3), "3");

    ASSERT_EQ(store.remove(moving), WriteResult::Written);
    EXPECT_EQ(cell(other, 3), "0");
    EXPECT_EQ(database.scalar(brokenCells), "0");
}

TEST_F(RecordStoreTest, WritesOnARecordGoneElsewhereTouchNothing)
{
    RecordStore store(connection);
    ASSERT_EQ(store.add(values(8, day1)), WriteResult::Written);
    const int gone = lastId();
    database.exec("delete from accounts_dep.smena");
    const QString before = state();
    EXPECT_EQ(store.change(gone, values(5, day2)), WriteResult::Missing);
    EXPECT_EQ(store.remove(gone), WriteResult::Missing);
    EXPECT_EQ(store.setAccepted(gone, true), WriteResult::Missing);
    EXPECT_EQ(state(), before);
}

// The program's own backend dies while the time sheet cell is written, after the
// record statement: the record and the cells stay as they were, the user is told
// in Russian, and the next command works on a connection opened again.
TEST_F(RecordStoreTest, AConnectionKilledMidWriteLeavesRecordsAndCellsWhole)
{
    RecordStore store(connection);
    ASSERT_EQ(store.add(values(8, day1)), WriteResult::Written);
    const int stored = lastId();
    database.exec("create or replace function kill_own_backend() returns trigger "
                  "language plpgsql as $$ begin perform pg_terminate_backend(pg_backend_pid()); "
                  "return new; end $$");
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"add", [&] { store.add(values(4, day1, 2)); }},
        {"move", [&] { store.change(stored, values(8, day2)); }},
        {"delete", [&] { store.remove(stored); }},
        {"rebuild", [&] { timesheet::rebuildMonth(dataModule, 3, 2026, [](int) {}); }},
    };
    for (const auto& c : cases) {
        database.exec("create trigger kill_on_cell before insert or update on "
                      "accounts_dep.h_tabel for each row execute function kill_own_backend()");
        const QString before = state();
        try {
            c.write();
            ADD_FAILURE() << c.name << ": the write did not fail";
        } catch (const db::Error& error) {
            EXPECT_TRUE(error.message().startsWith("Связь с сервером базы данных потеряна"))
                << c.name << ": " << qPrintable(error.message());
        }
        database.exec("drop trigger kill_on_cell on accounts_dep.h_tabel");
        EXPECT_EQ(state(), before) << c.name;
        EXPECT_EQ(database.scalar(brokenCells), "0") << c.name;
        EXPECT_EQ(store.setAccepted(stored, true), WriteResult::Written) << c.name;
    }
    database.exec("drop function kill_own_backend()");
}

TEST_F(RecordStoreTest, WorkstationsSavingIntoOneCellKeepOneRowAndEveryHour)
{
    constexpr int workstations = 6;
    std::atomic<int> written{0};
    releasedTogether(workstations, [&](int index) {
        db::Connection own;
        own.open(database.connectionString());
        // Differing colours: none is another's duplicate.
        if (RecordStore(own).add(values(1, day1, index)) == WriteResult::Written)
            ++written;
    });
    EXPECT_EQ(written, workstations);
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.h_tabel"), "1");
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
        db::Transaction deleting(database.connection());
        database.exec("lock table accounts_dep.smena in share mode");
        database.exec(QString("delete from accounts_dep.oper where id=%1").arg(operation));
        std::thread saving([&] {
            db::Connection own;
            own.open(database.connectionString());
            result = RecordStore(own).add(values(8, day1));
            finished = true;
        });
        QThread::msleep(300);
        EXPECT_FALSE(finished); // waiting for the delete
        deleting.commit();
        saving.join();
    }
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
        if (index == savers) {
            for (int round = 0; round < savesEach; ++round)
                timesheet::rebuildMonth(own, 3, 2026, [](int) {});
            return;
        }
        for (int save = 0; save < savesEach; ++save)
            RecordStore(own.ADO_DB).add(values(1, day1.addDays(save), index));
    });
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
        if (RecordStore(own).add(values(8, day1)) == WriteResult::Duplicate)
            ++duplicates;
    });
    EXPECT_EQ(duplicates, 1);
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"), "1");
    EXPECT_EQ(cell(worker, 2), "8");
}

} // namespace
