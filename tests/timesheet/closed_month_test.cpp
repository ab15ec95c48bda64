/*
 * Checks that a closed month freezes its records and time sheet rows. With March 2026 closed,
 * every write path into March is refused with one message, April stays writable, and reopening
 * March lets writes through. Further tests cover the time sheet window's close and open buttons,
 * how the access code affects them, the rebuild refused inside a closed month, and the import that
 * will not start while any month is closed.
 */
#include "app/closed_months.h"
#include "journal/journal_window.h"
#include "plant_fixture.h"
#include "platform/db/error.h"
#include "timesheet_fixture.h"

namespace
{

// The refusal text that database errors and message boxes are compared against.
const QString marchClosed = "Месяц 03.2026 закрыт: изменения запрещены";

// March 2026 closed, April open, one record and one time sheet row in each.
class ClosedMonthTest : public TimesheetTest
{
protected:
    void SetUp() override
    {
        // Emptying the tables is refused while a month with rows is closed.
        database.exec("delete from accounts_dep.closed_month");
        TimesheetTest::SetUp();
        worker = plant::addWorker("Сидоров С.С.");
        const int product = plant::addProduct("КР-100");
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {2});
        march = plant::addRecord({worker, product, operation, {2026, 3, 10}, 1, 2, 10, 0, 8});
        april = plant::addRecord({worker, product, operation, {2026, 4, 10}, 1, 2, 10, 0, 8});
        addTimesheetRow(worker, 1, 3, 2026, {{10, 8}});
        addTimesheetRow(worker, 1, 4, 2026, {{10, 8}});
    }

    // Called only after SetUp, so the fixture rows could be written while every month was open.
    void closeMarch() { database.exec("insert into accounts_dep.closed_month values (2026, 3)"); }

    // Everything a refused change could have touched.
    QString snapshot()
    {
        // Both tables are rendered row by row in id order and joined. Any changed, added or
        // removed row changes the text, so equal snapshots show that nothing was written.
        return database.scalar("select string_agg(s::text, '|' order by id) from "
                               "accounts_dep.smena s") +
               database.scalar("select string_agg(h::text, '|' order by id) from "
                               "accounts_dep.h_tabel h");
    }

    int worker = 0;
    int operation = 0;
    int march = 0;
    int april = 0;
};

TEST_F(ClosedMonthTest, EveryWriterIsRefusedInAClosedMonthAndLetThroughOnceItIsOpen)
{
    const QString insertMarch =
        QString("insert into accounts_dep.smena (w_id, i_id, o_id, data, smena) values (%1, 1, "
                "%2, date '2026-03-11', 1)")
            .arg(worker)
            .arg(operation);
    const QString marchRecord = QString(" where id=%1").arg(march);
    const QString aprilRecord = QString(" where id=%1").arg(april);
    // Every path into March: a record insert, updates of a value and of ok, moving a March record
    // out and an April record in, a delete, the same kinds of time sheet writes, and truncates of
    // both tables.
    const QStringList refused{
        insertMarch,
        "update accounts_dep.smena set kol_vo=11" + marchRecord,
        "update accounts_dep.smena set ok='ok'" + marchRecord,
        "update accounts_dep.smena set data=date '2026-04-02'" + marchRecord, // out of it
        "update accounts_dep.smena set data=date '2026-03-02'" + aprilRecord, // into it
        "delete from accounts_dep.smena" + marchRecord,
        "insert into accounts_dep.h_tabel (w_id, smena, month, year) values (99, 1, 3, 2026)",
        "update accounts_dep.h_tabel set d11=4 where month=3",
        "update accounts_dep.h_tabel set month=3 where month=4",
        "delete from accounts_dep.h_tabel where month=3 and year=2026",
        "truncate accounts_dep.smena",
        "truncate accounts_dep.h_tabel",
    };
    closeMarch();
    const QString before = snapshot();
    for (const QString& statement : refused) {
        try {
            database.exec(statement);
            // Reached only when the database accepted the statement.
            ADD_FAILURE() << "not refused: " << qPrintable(statement);
        } catch (const db::Error& error) {
            EXPECT_TRUE(error.message().contains(marchClosed))
                << qPrintable(statement) << ": " << qPrintable(error.message());
        }
    }
    EXPECT_EQ(snapshot(), before);

    // April stays open.
    database.exec("update accounts_dep.smena set kol_vo=12" + aprilRecord);
    database.exec("update accounts_dep.h_tabel set d11=4 where month=4");

    // Opened again, the month takes every change.
    database.exec("delete from accounts_dep.closed_month where year=2026 and month=3");
    // mid(0, 5) replays the record insert and the four record updates; the delete and the time
    // sheet statements are not retried.
    for (const QString& statement : refused.mid(0, 5))
        EXPECT_NO_THROW(database.exec(statement)) << qPrintable(statement);
}

TEST_F(ClosedMonthTest, TimesheetClosesAndOpensItsMonthAndRefusesTheRebuildWhileClosed)
{
    openTimesheet({2026, 3, 15}, [&](TForm19& w) {
        EXPECT_TRUE(w.closedMonthLabel->isHidden());
        EXPECT_TRUE(w.closeMonthButton->isEnabled());
        EXPECT_FALSE(w.openMonthButton->isEnabled());

        // The first press is answered No and writes nothing. The second, answered Yes, closes the
        // month, so its confirmation is the second message.
        host.answer(ui::No);
        w.closeMonthButton->click();
        EXPECT_EQ(database.scalar("select count(*) from accounts_dep.closed_month"), "0");
        host.answer(ui::Yes);
        w.closeMonthButton->click();
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_TRUE(host.messages[1].text.startsWith("Закрыть месяц 03.2026?"));
        EXPECT_EQ(host.messages[1].icon, ui::Icon::Question);
        EXPECT_TRUE(database
                        .scalar("select closed_by from accounts_dep.closed_month where "
                                "year=2026 and month=3")
                        .startsWith("shopclient "));
        EXPECT_FALSE(w.closedMonthLabel->isHidden());
        EXPECT_EQ(w.closedMonthLabel->text(), "Месяц закрыт");
        EXPECT_FALSE(w.closeMonthButton->isEnabled());
        EXPECT_TRUE(w.openMonthButton->isEnabled());

        // The rebuild must report the refusal in an error box and leave March's rows as they were.
        const QString before = monthRows(3, 2026);
        w.rebuildButton->click();
        EXPECT_EQ(host.messages.back().text, marchClosed);
        EXPECT_EQ(host.messages.back().caption, "Ошибка");
        EXPECT_EQ(monthRows(3, 2026), before);

        // Switching months refreshes the label from the newly selected month's closed state.
        w.monthBox->setCurrentText("Апрель");
        EXPECT_TRUE(w.closedMonthLabel->isHidden());
        w.monthBox->setCurrentText("Март");
        EXPECT_FALSE(w.closedMonthLabel->isHidden());

        host.answer(ui::Yes);
        w.openMonthButton->click();
        EXPECT_TRUE(host.messages.back().text.startsWith("Открыть месяц 03.2026?"));
        EXPECT_EQ(database.scalar("select count(*) from accounts_dep.closed_month"), "0");
        EXPECT_TRUE(w.closedMonthLabel->isHidden());
        // After reopening, a rebuild shows no new message, so the count stays where it was.
        const size_t shown = host.messages.size();
        w.rebuildButton->click();
        EXPECT_EQ(host.messages.size(), shown);
    });
}

TEST_F(ClosedMonthTest, OnlyTheFullAccessRoleClosesOrOpensMonths)
{
    closeMarch();
    openTimesheet({2026, 3, 15}, [&](TForm19& w) {
        EXPECT_TRUE(w.openMonthButton->isEnabled());
        // The changed access code takes effect on the next month switch. Both buttons then stay
        // disabled, while the label still shows March as closed.
        forms().Form1->AccessCode = "vurto";
        w.monthBox->setCurrentText("Апрель");
        EXPECT_FALSE(w.closeMonthButton->isEnabled());
        w.monthBox->setCurrentText("Март");
        EXPECT_FALSE(w.openMonthButton->isEnabled());
        EXPECT_FALSE(w.closedMonthLabel->isHidden());
    });
}

TEST_F(ClosedMonthTest, ImportRefusesToStartWhileMonthsAreClosed)
{
    closeMarch();
    // A second, earlier closed month shows that the message lists every closed month, oldest
    // first.
    database.exec("insert into accounts_dep.closed_month (year, month) values (2025, 12)");
    const QString before = snapshot();
    // The import is started from the journal after logging in; it must stop with one message
    // before writing anything.
    logIn("1189", [&](TForm1& journal) { journal.importAction->trigger(); });
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Импорт невозможен: закрыты месяцы 12.2025, 03.2026. Откройте их в табеле.");
    EXPECT_EQ(snapshot(), before);
}

} // namespace
