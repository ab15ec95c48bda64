/*
 * Drives the workers list (TForm5) and its editor (TForm2) as a user would, on a database seeded
 * through plant::addWorker or plain SQL. Each step registers a script with host.onShow for the
 * form about to appear and then fires the button or menu action that shows it, so the registration
 * has to come first; nested scripts open the editor from inside the list's script. The shared
 * Workers dataset in DataModule6 carries the current row between the list, the editor and the
 * checks, and after the scripts the tests read back the database, host.shown and host.messages.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "plant_fixture.h"
#include "platform/db/sql_text.h"
#include "program_fixture.h"
#include "refdata/worker_editor.h"
#include "refdata/worker_list.h"
#include "window_helpers.h"

#include <QTest>
#include <QWheelEvent>

namespace
{

class WorkerTest : public ProgramTest
{
protected:
    // Opens "Рабочие" from the journal's menu and plays the script in the list.
    void inWorkerList(std::function<void(TForm5&)> script)
    {
        // The list script is registered inside the journal's script and before the menu action, so
        // it is in place when the action shows the list.
        logIn("1189", [&](TForm1& journal) {
            host.onShow<TForm5>(script);
            journal.workersAction->trigger();
        });
    }

    // Opens the editor from the list ("Добавить", or "Изменить" on the current row).
    void inEditor(QPushButton* opener, std::function<void(TForm2&)> script)
    {
        // The editor appears during click(), so its script must already be registered.
        host.onShow<TForm2>(script);
        opener->click();
    }

    // Reads the department text the person row stores; the id is an int, so formatting it into the
    // query needs no quoting.
    QString position(int worker)
    {
        return database.scalar(
            QString("select s_staffpos_hl from accounts_dep.person where id=%1").arg(worker));
    }

    db::Dataset& workers() { return forms().DataModule6->Workers; }
    // Reads the name of whatever row the dataset is on, so it follows row moves made by the list,
    // the editor or setRecNo.
    QString currentName() { return workers().fieldByName("fio").asString(); }
};

TEST_F(WorkerTest, TheMenuOpensTheListToManageAndClosesTheWorkersAfter)
{
    plant::addWorker("Петров П.П.", "Цех 1");
    plant::addWorker("Иванов И.И.");
    inWorkerList([&](TForm5& list) {
        EXPECT_EQ(list.windowTitle(), "Список рабочих");
        // Tag 0 with "Изменить", not default, and add and delete visible is the managing mode;
        // expectPickingMode checks the other one, with Tag 1.
        EXPECT_EQ(list.Tag, 0);
        EXPECT_EQ(list.changeButton->text(), "Изменить");
        EXPECT_FALSE(list.changeButton->isDefault());
        EXPECT_TRUE(list.addButton->isVisible());
        EXPECT_TRUE(list.deleteButton->isVisible());
        // Rows come in name order, not insertion order: Иванов, added second, is listed first. The
        // second column is the department, empty for a worker added without one.
        EXPECT_EQ(columnTexts(*list.listGrid, 0), QStringList({"Иванов И.И.", "Петров П.П."}));
        EXPECT_EQ(columnTexts(*list.listGrid, 1), QStringList({"", "Цех 1"}));
    });
    // By now the list has closed; host.shown records each form shown, journal then list, and the
    // dataset must be closed again.
    EXPECT_EQ(host.shown, std::vector<QString>({"TForm1", "TForm5"}));
    EXPECT_FALSE(workers().active());
}

TEST_F(WorkerTest, AddingStoresTheNameAsTypedWithTheChosenDepartment)
{
    // The doubled quote in SQL stores the caption Цех 'Б', so a quote also appears in a department
    // checked below.
    database.exec("insert into cmn_department.department (id, s_caption) values (1, 'Цех №1'), "
                  "(2, 'Цех ''Б''')");
    plant::addWorker("Борисов Б.Б.");
    plant::addWorker("Яковлев Я.Я.");
    // department is the index chosen in departmentBox: index 0 stores Цех №1, index 1 Цех 'Б', and
    // -1 leaves it unselected and stores an empty text. The second case shows the name is trimmed,
    // the third that quotes and statement text in a name are stored verbatim, and the last that a
    // name already listed is added as a second row.
    const struct {
        QString typed;
        int department;
        QString storedName;
        QString storedDepartment;
        QString rows; // with that name and department
    } cases[] = {
        {"O'Neil", 1, "O'Neil", "Цех 'Б'", "1"},
        {"  Д'Артаньян  ", -1, "Д'Артаньян", "", "1"},
        {"x'); delete from accounts_dep.person; --", 0, "x'); delete from accounts_dep.person; --",
         "Цех №1", "1"},
        {"Борисов Б.Б.", -1, "Борисов Б.Б.", "", "2"},
    };
    inWorkerList([&](TForm5& list) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            // Moving off the first row before each add shows that saving puts the list back on row
            // 1, as checked after the save.
            workers().setRecNo(2);
            inEditor(list.addButton, [&](TForm2& editor) {
                EXPECT_EQ(editor.windowTitle(), "Заведение данных нового работника");
                EXPECT_TRUE(editor.nameEdit->text().isEmpty());
                // ASSERT ends this script when the two departments are not both offered, since the
                // indexes in cases would then point elsewhere.
                ASSERT_EQ(editor.departmentBox->count(), 2);
                editor.nameEdit->setText(c.typed);
                editor.departmentBox->setCurrentIndex(c.department);
                editor.saveButton->click();
                EXPECT_FALSE(editor.isVisible());
            });
            // quoteText escapes the quotes in the expected values, so the check query stays valid
            // for names such as O'Neil.
            EXPECT_EQ(database.scalar("select count(*) from accounts_dep.person where fio=" +
                                      db::quoteText(c.storedName) +
                                      " and s_staffpos_hl=" + db::quoteText(c.storedDepartment)),
                      c.rows);
            EXPECT_EQ(workers().recNo(), 1);
        }
    });
    // Two seeded workers plus one row per case make 6, so the third case removed no row.
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.person"), "6");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WorkerTest, ANameOfBlanksIsRefused)
{
    inWorkerList([&](TForm5& list) {
        inEditor(list.addButton, [&](TForm2& editor) {
            // Three spaces trim to an empty name: saving is refused and the editor stays open.
            editor.nameEdit->setText("   ");
            editor.saveButton->click();
            EXPECT_TRUE(editor.isVisible());
        });
    });
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "ФИО нужно заполнить!");
    EXPECT_EQ(host.messages[0].caption, "Ошибка");
    EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
    // The refusal writes nothing.
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.person"), "0");
}

TEST_F(WorkerTest, ChangingOnlyTheNameKeepsTheStoredPosition)
{
    database.exec("insert into cmn_department.department (id, s_caption) values (1, 'Цех №1'), "
                  "(2, 'Склад')");
    // Only Цех №1 and Склад are in the department table, so Бухгалтерия (старая) is a department
    // the editor cannot offer from its list.
    const int listed = plant::addWorker("Агеев А.А.", "Цех №1");
    const int unlisted = plant::addWorker("Быков Б.Б.", "Бухгалтерия (старая)");
    const int other = plant::addWorker("Волков В.В.", "Склад");
    inWorkerList([&](TForm5& list) {
        // The department chosen at an earlier showing does not carry over to a change.
        inEditor(list.addButton, [&](TForm2& editor) { editor.departmentBox->setCurrentIndex(1); });
        // In name order the rows are Агеев, Быков, Волков; row 1 is Агеев.
        workers().setRecNo(1);
        inEditor(list.changeButton, [&](TForm2& editor) {
            EXPECT_EQ(editor.windowTitle(), "Изменение данных работника");
            EXPECT_EQ(editor.nameEdit->text(), "Агеев А.А.");
            EXPECT_EQ(editor.departmentBox->currentText(), "Цех №1");
            editor.nameEdit->setText("Яковлев А.А.");
            editor.saveButton->click();
        });
        // Re-read in name order: the row number is kept, so another worker is current.
        EXPECT_EQ(workers().recNo(), 1);
        // After the rename the order is Быков, Волков, Яковлев, so row 1 now holds Быков.
        EXPECT_EQ(currentName(), "Быков Б.Б.");
        // A department the department table does not list is shown as stored.
        inEditor(list.changeButton, [&](TForm2& editor) {
            EXPECT_EQ(editor.departmentBox->currentText(), "Бухгалтерия (старая)");
            // Only the name changes; the unlisted department must be stored back unchanged, as
            // position(unlisted) checks at the end.
            editor.nameEdit->setText("Быков Б.Б. (мл.)");
            editor.saveButton->click();
        });
        // The order is now Быков Б.Б. (мл.), Волков, Яковлев, so row 2 is Волков.
        workers().setRecNo(2);
        inEditor(list.changeButton, [&](TForm2& editor) {
            EXPECT_EQ(editor.nameEdit->text(), "Волков В.В.");
            // Index 0 is Цех №1, replacing Склад.
            editor.departmentBox->setCurrentIndex(0);
            editor.saveButton->click();
        });
    });
    EXPECT_EQ(position(listed), "Цех №1");
    EXPECT_EQ(position(unlisted), "Бухгалтерия (старая)");
    EXPECT_EQ(position(other), "Цех №1");
    EXPECT_EQ(
        database.scalar(QString("select fio from accounts_dep.person where id=%1").arg(listed)),
        "Яковлев А.А.");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WorkerTest, DeletingAsksFirstAndKeepsTheRowNumber)
{
    plant::addWorker("Агеев А.А.");
    const int second = plant::addWorker("Быков Б.Б.");
    plant::addWorker("Волков В.В.");
    inWorkerList([&](TForm5& list) {
        // Row 2 of Агеев, Быков, Волков is Быков, the worker later checked as gone.
        workers().setRecNo(2);
        list.deleteButton->click();
        // Before host.answer sets Yes the question does not get a Yes, so the row stays.
        EXPECT_EQ(workers().recordCount(), 3);
        host.answer(ui::Yes);
        list.deleteButton->click();
        EXPECT_EQ(workers().recordCount(), 2);
        // The row number stays 2, which after Быков is removed holds Волков.
        EXPECT_EQ(workers().recNo(), 2);
        EXPECT_EQ(currentName(), "Волков В.В.");
    });
    // One question per click, two clicks.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "Удалить работника?");
    EXPECT_EQ(host.messages[0].caption, "Удаление");
    EXPECT_EQ(host.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(host.messages[0].buttons, ui::Yes | ui::No);
    EXPECT_EQ(database.scalar(
                  QString("select count(*) from accounts_dep.person where id=%1").arg(second)),
              "0");
}

TEST_F(WorkerTest, SearchMatchesTheBeginningOfTheNameInAnyCase)
{
    for (const char* name : {"Иванов И.И.", "иванова А.А.", "Петров П.П.", "O'Neil"})
        plant::addWorker(name);
    inWorkerList([&](TForm5& list) {
        // Names match by prefix with case ignored: ИВАН finds both Иванов and иванова. % finds
        // nothing, so it is not taken as a wildcard; a lone space finds nothing as no name starts
        // with one; the empty text shows every row.
        const struct {
            QString typed;
            QStringList shown;
        } cases[] = {
            {"ИВАН", {"Иванов И.И.", "иванова А.А."}},
            {"иванова", {"иванова А.А."}},
            {"o'n", {"O'Neil"}},
            {"%", {}},
            {" ", {}},
            {"", {"Иванов И.И.", "иванова А.А.", "O'Neil", "Петров П.П."}},
        };
        for (const auto& c : cases) {
            list.searchEdit->setText(c.typed);
            QStringList shown = columnTexts(*list.listGrid, 0);
            // Both lists are sorted case-insensitively so the check ignores the grid's order.
            shown.sort(Qt::CaseInsensitive);
            QStringList expected = c.shown;
            expected.sort(Qt::CaseInsensitive);
            EXPECT_EQ(shown, expected) << c.typed.toStdString();
        }
    });
}

TEST_F(WorkerTest, TheSearchFieldMovesTheRowWithUpAndDownAndSwallowsCaretKeys)
{
    for (const char* name : {"Агеев А.А.", "Быков Б.Б.", "Волков В.В."})
        plant::addWorker(name);
    inWorkerList([&](TForm5& list) {
        // The list starts on the first row, Агеев; two Downs reach Волков.
        QTest::keyClick(list.searchEdit, Qt::Key_Down);
        QTest::keyClick(list.searchEdit, Qt::Key_Down);
        EXPECT_EQ(currentName(), "Волков В.В.");
        QTest::keyClick(list.searchEdit, Qt::Key_Up);
        EXPECT_EQ(currentName(), "Быков Б.Б.");
        // Up and Down move the row without typing anything into the field.
        EXPECT_TRUE(list.searchEdit->text().isEmpty());

        typeText(list.searchEdit, "быв");
        QTest::keyClick(list.searchEdit, Qt::Key_Home);
        // Home would put the caret before б and Delete would then remove it; since both are
        // swallowed, the text stays быв.
        QTest::keyClick(list.searchEdit, Qt::Key_Delete);
        EXPECT_EQ(list.searchEdit->text(), "быв");
        // Backspace still edits: быв becomes бы, and the filter leaves only Быков Б.Б.
        QTest::keyClick(list.searchEdit, Qt::Key_Backspace);
        EXPECT_EQ(list.searchEdit->text(), "бы");
        EXPECT_EQ(columnTexts(*list.listGrid, 0), QStringList({"Быков Б.Б."}));
    });
}

TEST_F(WorkerTest, APickHandsTheWorkerToTheRecordDialog)
{
    plant::addWorker("Агеев А.А.");
    // The stored name has trailing blanks; the picked name arrives trimmed.
    const int picked = plant::addWorker("Быков Б.Б.   ");
    TForm5& list = *forms().Form5;
    // The search text set before pick is cleared when the list opens for picking, so both workers
    // are listed.
    list.searchEdit->setText("Агеев");
    host.onShow<TForm5>([&](TForm5& l) {
        expectPickingMode(l);
        EXPECT_EQ(workers().recordCount(), 2);
        // Down moves from Агеев to Быков, and Return picks the current row.
        QTest::keyClick(l.searchEdit, Qt::Key_Down);
        QTest::keyClick(l.searchEdit, Qt::Key_Return);
    });
    std::optional<PickedWorker> answer;
    // pick hands the list a callback; answer is set only if the list calls it.
    const auto pick = [&] { list.pick([&](const PickedWorker& worker) { answer = worker; }); };
    pick();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->name, "Быков Б.Б.");
    EXPECT_EQ(answer->id, picked);
    // The dataset is closed once the pick is over.
    EXPECT_FALSE(workers().active());

    // A search that matches nobody answers nothing.
    host.onShow<TForm5>([&](TForm5& l) {
        l.searchEdit->setText("Щ");
        // With no row shown, Выбрать closes the list without calling the callback.
        l.changeButton->click();
        EXPECT_FALSE(l.isVisible());
    });
    answer.reset();
    pick();
    EXPECT_FALSE(answer);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WorkerTest, TheWheelMovesTheFocusedDropDownAndTheLookUpsAreReReadEachTime)
{
    database.exec("insert into hrms_staffpos.staffpos (id, s_caption) values (1, 'Сварщик'), "
                  "(2, 'Маляр'), (3, 'Слесарь')");
    // Sends one wheel event to over at point (5,5) with angleDelta (0, delta) and no pixel delta;
    // -120 is one notch down.
    const auto turn = [](QWidget* over, int delta) {
        QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    inWorkerList([&](TForm5& list) {
        inEditor(list.addButton, [&](TForm2& editor) {
            QComboBox* box = editor.positionBox;
            editor.nameEdit->setFocus();
            // With the name field focused, a wheel turn changes no drop-down.
            turn(editor.nameEdit, -120);
            EXPECT_EQ(box->currentIndex(), -1);
            // Once positionBox has focus, turns over the name field move it.
            box->setFocus();
            const int steps[] = {-120, -120, -120, -120, 120};
            // Three entries: three notches down walk indexes 0, 1, 2, the fourth stays on the last
            // entry 2, and one notch up returns to 1.
            const int expected[] = {0, 1, 2, 2, 1};
            for (int i = 0; i < 5; ++i) {
                turn(editor.nameEdit, steps[i]);
                EXPECT_EQ(box->currentIndex(), expected[i]) << i;
            }
            EXPECT_EQ(editor.roleBox->currentIndex(), -1);
        });
        // A position added while the list is open appears at the next showing, so the look-ups are
        // read again each time the editor opens.
        database.exec("insert into hrms_staffpos.staffpos (id, s_caption) values (4, 'Токарь')");
        inEditor(list.addButton, [&](TForm2& editor) {
            EXPECT_EQ(editor.positionBox->count(), 4);
            EXPECT_EQ(editor.positionBox->currentIndex(), -1);
        });
    });
}

// A new worker starts empty, whatever the worker changed before had.
TEST_F(WorkerTest, AddingAfterAChangeStartsWithEveryFieldEmpty)
{
    database.exec("insert into cmn_department.department (id, s_caption) values (1, 'Цех №1')");
    database.exec("insert into hrms_staffpos.staffpos (id, s_caption) values (1, 'Сварщик')");
    plant::addWorker("Агеев А.А.", "Цех №1");
    inWorkerList([&](TForm5& list) {
        // The only row is Агеев, so Изменить edits him; a position is set and saved before the
        // add.
        inEditor(list.changeButton, [&](TForm2& editor) {
            EXPECT_EQ(editor.departmentBox->currentText(), "Цех №1");
            editor.positionBox->setCurrentIndex(0);
            editor.saveButton->click();
        });
        inEditor(list.addButton, [&](TForm2& editor) {
            EXPECT_TRUE(editor.nameEdit->text().isEmpty());
            // All three drop-downs must start unselected, not at the values of the change.
            for (QComboBox* box : {editor.departmentBox, editor.positionBox, editor.roleBox})
                EXPECT_EQ(box->currentIndex(), -1);
            editor.nameEdit->setText("Борисов Б.Б.");
            editor.saveButton->click();
        });
    });
    // With only a name saved, the stored department is empty rather than Цех №1 from the earlier
    // change.
    EXPECT_EQ(database.scalar("select s_staffpos_hl from accounts_dep.person where fio = "
                              "'Борисов Б.Б.'"),
              "");
}

} // namespace
