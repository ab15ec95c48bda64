/*
 * Checks the record history at two levels. First, the text that journal::changedFields builds from
 * a before-row and an after-row, given the names the journal uses. Then the history that real
 * writes leave in accounts_dep.smena_history, whether they come through the journal, the record
 * dialog and the history window or through a plain database connection. RecordHistoryTest adds one
 * worker, product and welding operation for each test, and its helpers drive the dialog and the
 * history window. OlderDatabaseTest drops the history and closed-month objects, so the program
 * runs against the older schema, and its TearDown puts them back with the upgrade script.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "journal/record_history.h"
#include "journal/record_history_window.h"
#include "plant_fixture.h"
#include "program_fixture.h"
#include "timesheet/timesheet_window.h"

#include <QJsonDocument>
#include <QTest>
#include <ostream>

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace
{

using journal::FieldChange;

// QJsonDocument::fromJson gives a null document on invalid text, and its object() is then empty,
// so a malformed case compares as an empty row.
QJsonObject row(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Keeps the order changedFields returns, so each expected list below also checks the order of the
// lines, not just which lines appear.
QStringList texts(const QVector<FieldChange>& changes)
{
    QStringList lines;
    for (const FieldChange& change : changes)
        lines << change.field + ": " + change.before + " → " + change.after;
    return lines;
}

// Workers 1 and 2 share a name, so the expected texts add "(№id)" to tell them apart; an id
// missing from names.workers, such as 77, shows as "№77".
TEST(RecordHistoryTexts, ChangedFieldsReadAsTheJournalNamesThem)
{
    journal::RecordNames names;
    names.workers = {{1, "Иванов И. И."}, {2, "Иванов И. И."}, {3, "Петров П. П."}};
    names.marks = {{7, "КР-100"}};
    names.operations = {{5, "Сварка"}, {6, "Покраска"}};
    const char* base = R"({"id": 9, "w_id": 1, "i_id": 7, "o_id": 5, "kol_vo": 10, "brak": 0,
        "time": 8, "color": 0, "cena": 2.5, "data": "2026-03-05", "smena": 1, "ok": "no",
        "vvod": "2026-03-05T00:00:00"})";
    // after holds only the fields a case changes, and they are laid over the base row; expected
    // lists the lines in the order changedFields gives them, which is not the order of the keys in
    // after.
    const struct {
        const char* after;
        QStringList expected;
    } cases[] = {
        {R"({"kol_vo": 12, "brak": 2})", {"Кол-во: 10 → 12", "Брак: 0 → 2"}},
        {R"({"data": "2026-04-01", "smena": 4})",
         {"Дата: 05.03.2026 → 01.04.2026", "Смена: Смена №1 → Переработка"}},
        {R"({"ok": "ok"})", {"Приёмка: не принята → принята"}},
        {R"({"ok": "да", "cena": 3.125})", {"Цена: 2,5 → 3,125", "Приёмка: не принята → принята"}},
        {R"({"w_id": 2})", {"Фамилия И.О.: Иванов И. И. (№1) → Иванов И. И. (№2)"}},
        {R"({"w_id": 77, "o_id": 6})",
         {"Фамилия И.О.: Иванов И. И. → №77", "Операция: Сварка → Покраска"}},
        {R"({"color": 1015, "time": null})", {"Часы: 8 → —", "Цвет: 0 → 1015"}},
        {R"({"vvod": "2026-03-06T00:00:00"})", {}},
    };
    // before is parsed once, and each case starts from a fresh copy of it, so no case inherits
    // another's edits.
    const QJsonObject before = row(base);
    for (const auto& c : cases) {
        QJsonObject after = before;
        // An explicit JSON null, as "time": null, is inserted as a null value rather than removing
        // the key, and it shows as "—".
        const QJsonObject change = row(c.after);
        for (auto field = change.begin(); field != change.end(); ++field)
            after.insert(field.key(), field.value());
        // Streaming c.after names the failing case in the test output.
        EXPECT_EQ(texts(journal::changedFields(before, after, names)), c.expected) << c.after;
    }

    // A new record lists every field, a deleted one as well.
    const QVector<FieldChange> added = journal::changedFields({}, before, names);
    // The base row has 13 keys but a new record lists 11 lines; vvod is one of the two left out,
    // as the last case shows.
    ASSERT_EQ(added.size(), 11);
    EXPECT_EQ(added.first().after, "Иванов И. И.");
    EXPECT_TRUE(added.first().before.isEmpty());
    // For a deletion, the acceptance line comes last, and its before text is the word for "not
    // accepted".
    EXPECT_EQ(journal::changedFields(before, {}, names).last().before, "не принята");
}

// Each test starts from ProgramTest's fresh program and adds one worker, one product and one
// welding operation with a single price of 2.
class RecordHistoryTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        worker = plant::addWorker("Сидоров С.С.");
        product = plant::addProduct("КР-100");
        welding = plant::addOperation(product, plant::addKind("Сварка"), 0, {2});
    }

    // The history as "action record: changed columns" lines, oldest first.
    QStringList history()
    {
        // The history rows are read oldest first by id, and a missing record_id shows as 0.
        // SkipEmptyParts turns an empty result into an empty list instead of one empty string.
        return database
            .scalar("select string_agg(action || ' ' || coalesce(record_id, 0) || ' ' || role, "
                    "'; ' order by id) from accounts_dep.smena_history")
            .split("; ", Qt::SkipEmptyParts);
    }

    // What the worker and operation picks leave in the dialog.
    void picked(TForm11& d)
    {
        // The fields are set the way the pick lists would leave them, without opening those lists.
        // updateColourField runs after o_id is set, so the colour field follows the chosen
        // operation.
        d.workerEdit->setText("Сидоров С.С.");
        d.w_id = worker;
        d.o_id = welding;
        d.i_id = product;
        d.operationEdit->setText("КР-100; Сварка; Готовая продукция");
        d.RecordPrice = 2;
        d.updateColourField();
        d.quantityEdit->setText("10");
        d.hoursEdit->setText("8");
    }

    // Shows the journal's day and runs the script in the history window opened on it.
    void inHistory(TForm1& j, const QDate& day,
                   std::function<void(journal::RecordHistoryWindow&)> script)
    {
        // Setting the date alone does not reload the list; loadChosenDate shows that day's records
        // before the history window opens.
        j.datePicker->setDate(day);
        j.loadChosenDate();
        // The script is registered before the trigger, so it runs when the window appears.
        host.onShow<journal::RecordHistoryWindow>(std::move(script));
        j.recordHistoryAction->trigger();
    }

    // Each row must hold an item in that column, or item() returns null.
    static QStringList column(QTableWidget& table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row)
            texts << table.item(row, column)->text();
        return texts;
    }

    int worker = 0;
    int product = 0;
    int welding = 0;
};

TEST_F(RecordHistoryTest, EveryWriteThroughTheWindowsLeavesItsLineAndTheWindowShowsThem)
{
    const QDate today = QDate::currentDate();
    // A neighbouring day in the same month: the day before, or the 2nd when today is the 1st.
    const QDate moved = today.addDays(today.day() > 1 ? -1 : 1);
    const QString dates =
        "Дата: " + today.toString("dd.MM.yyyy") + " → " + moved.toString("dd.MM.yyyy");
    logIn("1189", [&](TForm1& j) {
        EXPECT_EQ(j.recordHistoryAction->shortcut(), QKeySequence("Ctrl+H"));
        host.onShow<TForm11>([&](TForm11& d) {
            picked(d);
            d.saveButton->click();
        });
        j.addButton->click();
        // The change moves the record to the other day and sets its quantity to 12, so one history
        // row carries two field lines.
        host.onShow<TForm11>([&](TForm11& d) {
            d.quantityEdit->setText("12");
            d.datePicker->setDate(moved);
            // A working day whatever the calendar says: the price stays as stored.
            d.dayOffBox->setChecked(false);
            d.saveButton->click();
        });
        j.changeButton->click();
        // The acceptance toggle and the deletion act on the moved record, so the journal has to
        // show the new day first.
        j.datePicker->setDate(moved);
        j.loadChosenDate();
        j.toggleAcceptance();
        host.answer(ui::Yes);
        j.deleteButton->click();
        // The only message allowed is the delete question answered Yes.
        ASSERT_TRUE(host.messages.size() == 1) << qPrintable(host.messages.back().text);

        inHistory(j, moved, [&](journal::RecordHistoryWindow& w) {
            EXPECT_EQ(w.recordLabel->text(), "В списке нет записей");
            ASSERT_EQ(w.deletedTable->rowCount(), 1);
            EXPECT_EQ(w.deletedTable->item(0, 3)->text(), "Сидоров С.С.");
            EXPECT_EQ(w.deletedTable->item(0, 6)->text(), "12");
            w.deletedTable->selectRow(0);
            host.answer(ui::Yes);
            w.restoreButton->click();
            EXPECT_EQ(w.deletedTable->rowCount(), 0);
        });
        // Versions are listed newest first. After a restore, the newest row shows acceptance going
        // from accepted to not accepted.
        inHistory(j, moved, [&](journal::RecordHistoryWindow& w) {
            EXPECT_EQ(
                column(*w.versionsTable, 1),
                QStringList({"Восстановлена", "Удалена", "Изменена", "Изменена", "Добавлена"}));
            EXPECT_EQ(w.versionsTable->item(0, 4)->text(), "Приёмка: принята → не принята");
            EXPECT_EQ(w.versionsTable->item(2, 4)->text(), "Приёмка: не принята → принята");
            EXPECT_EQ(w.versionsTable->item(3, 4)->text(), "Кол-во: 10 → 12\n" + dates);
            EXPECT_TRUE(w.versionsTable->item(4, 4)->text().startsWith(
                "Фамилия И.О.: Сидоров С.С.\nМарка изделия: КР-100\nОперация: Сварка\n"));
            for (const QString& workstation : column(*w.versionsTable, 2))
                EXPECT_TRUE(workstation.startsWith("shopclient ")) << qPrintable(workstation);
            EXPECT_EQ(column(*w.versionsTable, 3).join(","),
                      "полный доступ,полный доступ,полный доступ,полный доступ,полный доступ");
        });
    });
    // The restore is stored under record_id 2, so the restored row gets a new id rather than id 1.
    EXPECT_EQ(history(), QStringList({"insert 1 полный доступ", "update 1 полный доступ",
                                      "update 1 полный доступ", "delete 1 полный доступ",
                                      "restore 2 полный доступ"}));

    // The storekeeper's acceptance is the storekeeper's; restoring is not the storekeeper's.
    database.exec("delete from accounts_dep.smena");
    plant::addRecord({worker, product, welding, today, 1, 2, 5, 0, 4});
    restart();
    logIn("vurto", [&](TForm1& j) {
        j.toggleAcceptance();
        inHistory(j, today, [&](journal::RecordHistoryWindow& w) {
            EXPECT_EQ(w.versionsTable->item(0, 3)->text(), "кладовщик");
        });
        inHistory(j, moved, [&](journal::RecordHistoryWindow& w) {
            ASSERT_EQ(w.deletedTable->rowCount(), 1);
            w.deletedTable->selectRow(0);
            EXPECT_FALSE(w.restoreButton->isEnabled());
        });
    });
}

TEST_F(RecordHistoryTest, PlainConnectionsAreRecordedAsTheyIntroduceThemselves)
{
    // The record is written straight to the database, as in the earlier setup, so the trigger sees
    // the role sys and no workstation name from the program.
    const int id = plant::addRecord({worker, product, welding, {2026, 3, 5}, 1, 2, 10, 0, 8});
    database.exec(QString("update accounts_dep.smena set kol_vo=12 where id=%1").arg(id));
    database.exec(QString("delete from accounts_dep.smena where id=%1").arg(id));
    EXPECT_EQ(history(),
              QStringList({QString("insert %1 sys").arg(id), QString("update %1 sys").arg(id),
                           QString("delete %1 sys").arg(id)}));
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena_history where "
                              "workstation like '%(sys@127.0.0.1)' and workstation not like "
                              "'shopclient%'"),
              "3");
    // old_row and new_row keep whole rows as JSON, so one update shows both quantities, 10 and 12.
    EXPECT_EQ(database.scalar("select old_row->>'kol_vo' || '→' || (new_row->>'kol_vo') from "
                              "accounts_dep.smena_history where action='update'"),
              "10→12");
}

// A database made before the history and the closed months: everything works as
// before, and the new commands are off with the reason.
class OlderDatabaseTest : public RecordHistoryTest
{
protected:
    void SetUp() override
    {
        RecordHistoryTest::SetUp();
        // Dropping the trigger functions with cascade also removes what depends on them. The last
        // three functions are dropped after the tables and without cascade.
        database.exec(
            "drop function accounts_dep.smena_written, accounts_dep.h_tabel_written, "
            "accounts_dep.refuse_truncating_closed_months, accounts_dep.closed_month_locked, "
            "accounts_dep.refuse_history_rewrite cascade; "
            "drop table accounts_dep.smena_history, accounts_dep.closed_month; "
            "drop function accounts_dep.require_open_months, accounts_dep.history_workstation, "
            "accounts_dep.history_role");
        // The program is restarted so it sees the older schema.
        restart();
    }

    // The upgrade script brings the tables back for the next tests.
    void TearDown() override
    {
        RecordHistoryTest::TearDown();
        // The upgrade script has to exit with 0, or the tests that follow would run without
        // history.
        ASSERT_EQ(runPsql(database.name(),
                          {"-f", QStringLiteral(SHOP_SOURCE_DIR
                                                "/sql/upgrade/02_history_and_closed_months.sql")}),
                  0);
    }
};

// Adding, accepting and deleting still work; only the history and month-closing commands are
// turned off, and their tooltips give the reason.
TEST_F(OlderDatabaseTest, NewCommandsAreOffWithTheReasonAndRecordsAndTimesheetsWorkAsBefore)
{
    logIn("1189", [&](TForm1& j) {
        EXPECT_FALSE(j.recordHistoryAction->isEnabled());
        EXPECT_EQ(j.recordHistoryAction->toolTip(), "В базе данных нет истории записей");
        host.onShow<TForm11>([&](TForm11& d) {
            picked(d);
            d.saveButton->click();
        });
        j.addButton->click();
        j.toggleAcceptance();
        host.answer(ui::Yes);
        j.deleteButton->click();

        host.onShow<TForm19>([&](TForm19& w) {
            EXPECT_TRUE(w.closedMonthLabel->isHidden());
            for (QPushButton* button : {w.closeMonthButton, w.openMonthButton}) {
                EXPECT_FALSE(button->isEnabled());
                EXPECT_EQ(button->toolTip(), "В базе данных нет закрытых месяцев");
            }
            w.rebuildButton->click();
        });
        j.timesheetAction->trigger();
    });
    // The only message allowed is the delete question.
    EXPECT_TRUE(host.messages.size() == 1) << qPrintable(host.messages.back().text);
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"), "0");
    // The deleted record leaves nothing for the timesheet rebuild to produce.
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.h_tabel"), "0");
}

} // namespace
