#include "app/closed_months.h"
#include "app/data_module.h"
#include "app/session_identity.h"
#include "journal/record_store.h"
#include "plant_fixture.h"
#include "platform/db/transaction.h"
#include "platform/ui/guard.h"
#include "program_fixture.h"
#include "timesheet/timesheet_locks.h"

#include <QElapsedTimer>
#include <functional>
#include <memory>

namespace
{

const QString lockWait =
    "Данные сейчас изменяются на другом рабочем месте. Повторите через несколько секунд.";

// The program logged in with full access, on a plant with one worker, product and operation.
class WorkstationSessionTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        worker = plant::addWorker("Сидоров С.С.");
        product = plant::addProduct("КР-100");
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {2});
    }

    journal::RecordValues record(int hours, int colour) const
    {
        journal::RecordValues values;
        values.workerId = worker;
        values.productId = product;
        values.operationId = operation;
        values.unitPrice = 2;
        values.quantity = 10;
        values.hours = hours;
        values.colour = colour;
        values.date = day;
        return values;
    }

    // A save of the record dialog, run as a command is: an error ends in the error box. Answers
    // whether the record was written.
    bool save(int hours, int colour = 0)
    {
        bool written = false;
        ui::runGuarded([&] {
            written = journal::RecordStore(program()).add(record(hours, colour)) ==
                      journal::WriteResult::Written;
        });
        return written;
    }

    db::Connection& program() { return forms().DataModule6->ADO_DB; }

    // Everything a save writes.
    QString written()
    {
        return database.scalar(
            "select concat_ws(' | ', (select string_agg(row_to_json(s)::text, ',' order by id) "
            "from accounts_dep.smena s), (select string_agg(row_to_json(h)::text, ',' order by id) "
            "from accounts_dep.h_tabel h), (select count(*) from accounts_dep.smena_history))");
    }

    // The program's session as the server sees it: the settings it made on it.
    QString session()
    {
        QSqlQuery query = program().run(
            "select concat_ws(' | ', current_setting('application_name'), "
            "current_setting('shop.role', true), current_setting('lock_timeout'), "
            "current_setting('idle_in_transaction_session_timeout'), "
            "current_setting('tcp_keepalives_idle'), current_setting('tcp_keepalives_interval'), "
            "current_setting('tcp_keepalives_count'))");
        query.next();
        return query.value(0).toString();
    }

    // Ends the program's session on the server, as a lost link or a restarted server would.
    void killProgramsBackend()
    {
        QSqlQuery pid = program().run("select pg_backend_pid()");
        pid.next();
        database.exec(QString("select pg_terminate_backend(%1)").arg(pid.value(0).toInt()));
    }

    const QDate day{2026, 3, 10};
    int worker = 0;
    int product = 0;
    int operation = 0;
};

// A second workstation holds a lock a write needs, as a frozen rebuild or a writer whose
// network broke mid-transaction would: the write gives up within the limit, says so, and
// writes nothing; once the lock is free the same write goes through.
TEST_F(WorkstationSessionTest, ALockHeldElsewhereEndsTheWaitWithAMessageAndNothingWritten)
{
    const auto addRecord = [&] { return save(1, 5); };
    const auto acceptRecord = [&] {
        QSqlQuery seen = program().run("select id, xmin::text from accounts_dep.smena");
        seen.next();
        bool written = false;
        ui::runGuarded([&] {
            written = journal::RecordStore(program()).setAccepted(
                          {seen.value(0).toInt(), seen.value(1).toString()}, true) ==
                      journal::WriteResult::Written;
        });
        return written;
    };
    const struct {
        const char* held;
        std::function<void(db::Connection&)> hold;
        std::function<bool()> write;
    } cases[] = {
        {"the month's lock, taken by a rebuild",
         [&](db::Connection& other) { timesheet::lockMonthForRebuild(other, 2026, 3); }, addRecord},
        {"the row of the worker's time sheet cell",
         [&](db::Connection& other) { other.run("select 1 from accounts_dep.h_tabel for update"); },
         addRecord},
        {"the records' table, as a reference delete holds it",
         [&](db::Connection& other) {
             other.execute("lock table accounts_dep.smena in share mode");
         },
         addRecord},
        {"the record's own row, being changed elsewhere",
         [&](db::Connection& other) { other.execute("update accounts_dep.smena set prize = 0"); },
         acceptRecord},
    };
    logIn("1189", [&](TForm1&) {
        ASSERT_TRUE(save(8));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.held);
            host.messages.clear();
            const QString before = written();
            db::Connection other;
            other.open(database.connectionString());
            // Should the wait have no limit, the server ends the holder rather than the test
            // hanging.
            other.execute("set idle_in_transaction_session_timeout = '8s'");
            auto holding = std::make_unique<db::Transaction>(other);
            c.hold(other);

            QElapsedTimer waited;
            waited.start();
            EXPECT_FALSE(c.write());
            EXPECT_LT(waited.elapsed(), 6000);
            EXPECT_EQ(host.texts(), std::vector<QString>{lockWait});
            EXPECT_EQ(written(), before);

            holding.reset();
            host.messages.clear();
            EXPECT_TRUE(c.write());
            database.exec("delete from accounts_dep.smena where color = 5");
            database.exec("update accounts_dep.smena set ok = 'no'");
            database.exec("update accounts_dep.h_tabel set d10 = 8");
        }
    });
}

// After the server ended the program's session, the next command opens it again (the one
// that found it lost says so); the session opened anew is the same workstation: its name,
// role and limits, and so the history and a closed month name it as before.
TEST_F(WorkstationSessionTest, AReopenedConnectionIsTheSameWorkstation)
{
    logIn("1189", [&](TForm1&) {
        const QString introduced = session();
        EXPECT_TRUE(introduced.startsWith(session_identity::workstationName() +
                                          " | полный доступ | 5s | 1min | 15 | 5 | 3"))
            << introduced.toStdString();

        killProgramsBackend();
        EXPECT_FALSE(save(8));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.startsWith("Связь с сервером базы данных потеряна."));
        EXPECT_TRUE(save(8));
        EXPECT_EQ(session(), introduced);

        killProgramsBackend();
        ui::runGuarded([&] { closed_months::closeMonth(program(), 2026, 2); });
        ui::runGuarded([&] { closed_months::closeMonth(program(), 2026, 2); });
    });
    const QString workstation = session_identity::workstationName() + " (sys@127.0.0.1)";
    EXPECT_EQ(database.scalar("select string_agg(action || ' ' || role || ' ' || workstation, "
                              "'; ') from accounts_dep.smena_history"),
              "insert полный доступ " + workstation);
    EXPECT_EQ(database.scalar("select string_agg(closed_by, '; ') from accounts_dep.closed_month"),
              workstation);
}

} // namespace
