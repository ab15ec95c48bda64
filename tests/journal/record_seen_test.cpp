#include "app/data_module.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "plant_fixture.h"
#include "program_fixture.h"

namespace
{

const QString changedElsewhere =
    "Запись изменена или удалена на другом рабочем месте. Список перечитан.";

// The journal's writes of a shown record check that it still holds what the
// journal showed: a record another workstation changed meanwhile is left as
// that workstation wrote it, the user is told, and the list is read again.
class RecordSeenTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        const int worker = plant::addWorker("Сидоров С.С.");
        const int product = plant::addProduct("КР-100");
        const int operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {2});
        plant::addRecord({worker, product, operation, QDate::currentDate(), 1, 2, 10, 0, 8});
    }

    QString record()
    {
        return database.scalar("select kol_vo || '/' || brak || '/' || smena || '/' || ok from "
                               "accounts_dep.smena");
    }
};

TEST_F(RecordSeenTest, AWriteOfARecordChangedElsewhereWritesNothing)
{
    // "Изменить", one field typed anew, "Запись": refused, the dialog closes.
    const auto changeInDialog = [](QLineEdit* TForm11::*field, const char* text) {
        return [field, text](TForm1& j, ScriptedHost& host) {
            host.onShow<TForm11>([field, text](TForm11& d) {
                (d.*field)->setText(text);
                d.saveButton->click();
                EXPECT_FALSE(d.isVisible());
            });
            j.changeButton->click();
        };
    };
    const struct {
        const char* name;
        // What another workstation writes after the journal showed the record.
        const char* elsewhere;
        std::function<void(TForm1&, ScriptedHost&)> write;
        const char* stored;
    } cases[] = {
        {"accept after a change", "update accounts_dep.smena set kol_vo=1000",
         [](TForm1& j, ScriptedHost&) { j.toggleAcceptance(); }, "1000/0/1/no"},
        {"delete after a move to shift 2", "update accounts_dep.smena set smena=2",
         [](TForm1& j, ScriptedHost& host) {
             host.answer(ui::Yes);
             j.deleteButton->click();
         },
         "10/0/2/no"},
        {"change after a change", "update accounts_dep.smena set kol_vo=12",
         changeInDialog(&TForm11::rejectsEdit, "1"), "12/0/1/no"},
        {"change after an acceptance", "update accounts_dep.smena set ok='ok'",
         changeInDialog(&TForm11::quantityEdit, "11"), "10/0/1/ok"},
    };
    for (const auto& c : cases) {
        database.exec("update accounts_dep.smena set kol_vo=10, brak=0, smena=1, ok='no'");
        restart();
        logIn("1189", [&](TForm1& j) {
            ASSERT_EQ(j.recordsGrid->model()->rowCount(), 1) << c.name;
            database.exec(c.elsewhere);
            host.messages.clear();
            c.write(j, host);
            ASSERT_FALSE(host.messages.empty()) << c.name;
            EXPECT_EQ(host.messages.back().text, changedElsewhere) << c.name;
            EXPECT_EQ(record(), c.stored) << c.name;
            // The list shows what the other workstation wrote.
            EXPECT_EQ(j.recordsGrid->model()->rowCount(),
                      QString(c.stored).endsWith("/2/no") ? 0 : 1)
                << c.name;
        });
    }
}

} // namespace
