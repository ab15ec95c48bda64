#include "app/data_module.h"
#include "plant_fixture.h"
#include "platform/db/transaction.h"
#include "program_fixture.h"
#include "refdata/counted_noun.h"
#include "refdata/kind_editor.h"
#include "refdata/kind_list.h"
#include "refdata/operation_editor.h"
#include "refdata/operation_list.h"
#include "refdata/product_editor.h"
#include "refdata/product_list.h"
#include "refdata/worker_editor.h"
#include "refdata/worker_list.h"
#include "window_helpers.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace
{

TEST(CountedNoun, TheNumberAsksForItsFormAndThousandsStandApart)
{
    const NounForms record{"запись", "записи", "записей"};
    const struct {
        qint64 count;
        QString text;
        bool singular;
    } cases[] = {
        {1, "1 запись", true},
        {2, "2 записи", false},
        {4, "4 записи", false},
        {5, "5 записей", false},
        {11, "11 записей", false},
        {12, "12 записей", false},
        {21, "21 запись", true},
        {22, "22 записи", false},
        {111, "111 записей", false},
        {1234, "1 234 записи", false},
        {1000001, "1 000 001 запись", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countedNoun(c.count, record), c.text) << c.count;
        EXPECT_EQ(takesSingular(c.count), c.singular) << c.count;
    }
}

// Workers Быков and Волков; products КР-100 and ПР-20 (and ЗГ-7, unused); kinds Сварка and
// Покраска (and Гибка, unused); "КР-100 Сварка" with the steps 12 and 10.5, used by two
// records of Быков; "ПР-20 Покраска" at 3, unused.
class ReferenceRulesTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        forms().DataModule6->Delim = ".";
        bykov = plant::addWorker("Быков Б.Б.");
        volkov = plant::addWorker("Волков В.В.");
        bracket = plant::addProduct("КР-100");
        profile = plant::addProduct("ПР-20");
        unusedProduct = plant::addProduct("ЗГ-7");
        welding = plant::addKind("Сварка");
        painting = plant::addKind("Покраска");
        unusedKind = plant::addKind("Гибка");
        welded = plant::addOperation(bracket, welding, 0, {12, 10.5});
        painted = plant::addOperation(profile, painting, 0, {3});
        for (int day = 1; day <= 2; ++day)
            plant::addRecord({bykov, bracket, welded, {2021, 3, day}, 1, 10.5, 10});
    }

    // One reference list with what sets it apart in these tests.
    struct Book {
        const char* name;
        QString table;
        ReferenceList* list;
        db::Dataset* data;
        std::function<void()> pick; // opens the list for picking
        int column;                 // the grid column looked at
        QStringList rows;           // that column as the fixture has it
        QString change;             // another workstation's change ...
        QStringList changedRows;    // ... and the column after it
        QString undo;               // puts the fixture's rows back
        QString changed;            // a row changed or deleted elsewhere
    };

    std::vector<Book> books()
    {
        return {
            {"workers",
             "accounts_dep.person",
             forms().Form5,
             &forms().DataModule6->Workers,
             [] { forms().Form5->pick({}); },
             0,
             {"Быков Б.Б.", "Волков В.В."},
             "insert into accounts_dep.person (fio) values ('Агеев А.А.')",
             {"Агеев А.А.", "Быков Б.Б.", "Волков В.В."},
             "delete from accounts_dep.person where fio = 'Агеев А.А.'",
             "Работник изменён или удалён на другом рабочем месте. Список перечитан."},
            {"products",
             "accounts_dep.izdel",
             forms().Form3,
             &forms().DataModule6->Izdel,
             [] { forms().Form3->pick({}); },
             0,
             {"ЗГ-7", "КР-100", "ПР-20"},
             "insert into accounts_dep.izdel (marka, nom, massa) values ('АБ-1', 'АБ-', 1)",
             {"АБ-1", "ЗГ-7", "КР-100", "ПР-20"},
             "delete from accounts_dep.izdel where marka = 'АБ-1'",
             "Изделие изменено или удалено на другом рабочем месте. Список перечитан."},
            {"kinds",
             "accounts_dep.vid_oper",
             forms().Form8,
             &forms().DataModule6->Vid_oper,
             [] { forms().Form8->pick({}); },
             0,
             {"Гибка", "Покраска", "Сварка"},
             "insert into accounts_dep.vid_oper (vid) values ('Виброобработка')",
             {"Виброобработка", "Гибка", "Покраска", "Сварка"},
             "delete from accounts_dep.vid_oper where vid = 'Виброобработка'",
             "Вид операции изменён или удалён на другом рабочем месте. Список перечитан."},
            {"operations",
             "accounts_dep.oper",
             forms().Form4,
             &forms().DataModule6->Oper,
             [] { forms().Form4->pick({}, {}); },
             2,
             {"10,5", "3"},
             "update accounts_dep.norm set price = 9 where price = 10.5",
             {"9", "3"},
             "update accounts_dep.norm set price = 10.5 where price = 9",
             "Операция изменена или удалена на другом рабочем месте. Список перечитан."},
        };
    }

    // Opens the list for picking; the script plays in it.
    void pickIn(const Book& book, std::function<void(ReferenceList&)> script)
    {
        host.onShow<ReferenceList>(script);
        book.pick();
    }

    void manageIn(const Book& book, std::function<void(ReferenceList&)> script)
    {
        host.onShow<ReferenceList>(script);
        book.list->showManaging();
    }

    int bykov = 0;
    int volkov = 0;
    int bracket = 0;
    int profile = 0;
    int unusedProduct = 0;
    int welding = 0;
    int painting = 0;
    int unusedKind = 0;
    int welded = 0;
    int painted = 0;
};

TEST_F(ReferenceRulesTest, EveryOpeningReadsTheListAfreshAndStartsOnTheFirstRow)
{
    for (const Book& book : books()) {
        SCOPED_TRACE(book.name);
        pickIn(book, [&](ReferenceList& list) {
            EXPECT_EQ(columnTexts(*list.listGrid, book.column), book.rows);
            list.listGrid->setFocus();
            QTest::keyClick(list.searchEdit, Qt::Key_Down); // a row other than the first
            list.gridDoubleClicked();
        });
        database.exec(book.change);
        pickIn(book, [&](ReferenceList& list) {
            EXPECT_EQ(columnTexts(*list.listGrid, book.column), book.changedRows);
            EXPECT_EQ(list.listGrid->currentIndex().row(), 0);
        });
        database.exec(book.undo);
        manageIn(book, [&](ReferenceList& list) {
            EXPECT_EQ(columnTexts(*list.listGrid, book.column), book.rows);
            database.exec(book.change);
        });
        manageIn(book, [&](ReferenceList& list) {
            EXPECT_EQ(columnTexts(*list.listGrid, book.column), book.changedRows);
        });
        database.exec(book.undo);
    }
    // The operation list hands over the price as it is now.
    std::optional<PickedOperation> picked;
    database.exec("update accounts_dep.norm set price = 8 where price = 10.5");
    host.onShow<TForm4>([](TForm4& list) { list.changeButton->click(); });
    forms().Form4->pick({}, [&](const PickedOperation& operation) { picked = operation; });
    ASSERT_TRUE(picked);
    EXPECT_DOUBLE_EQ(picked->recordPrice, 8);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReferenceRulesTest, APickWithSearchTextLeavesNoListFiltered)
{
    const QString searches[] = {"Вол", "ПР", "Пок", "ПР"};
    const std::vector<Book> all = books();
    for (size_t i = 0; i < all.size(); ++i) {
        const Book& book = all[i];
        SCOPED_TRACE(book.name);
        pickIn(book, [&](ReferenceList& list) {
            typeText(list.searchEdit, searches[i]);
            EXPECT_EQ(list.listGrid->model()->rowCount(), 1);
            list.gridDoubleClicked();
        });
        EXPECT_TRUE(book.list->searchEdit->text().isEmpty());
        manageIn(book, [&](ReferenceList& list) {
            EXPECT_EQ(columnTexts(*list.listGrid, book.column), book.rows);
        });
    }
    // Kinds are managed with no search field, so every kind can be seen and added.
    manageIn(all[2], [&](ReferenceList& list) {
        EXPECT_FALSE(list.searchEdit->isVisible());
        host.onShow<TForm9>([](TForm9& editor) {
            editor.kindEdit->setText("Покраска порошковая");
            editor.saveButton->click();
        });
        list.addButton->click();
        EXPECT_EQ(columnTexts(*list.listGrid, 0),
                  QStringList({"Гибка", "Покраска", "Покраска порошковая", "Сварка"}));
    });
    EXPECT_TRUE(host.messages.empty());
}

// A delete refused while rows use the row, and done for a row nothing uses.
TEST_F(ReferenceRulesTest, ADeleteIsRefusedWhileRecordsOrOperationsUseTheRow)
{
    const struct {
        int book;
        int used;
        QString refusal;
        int unused;
        QString rowsLeft; // the rows of the book's table afterwards
    } cases[] = {
        {0, bykov, "Удаление невозможно: на работника ссылаются 2 записи", volkov,
         "select string_agg(fio, ',') from accounts_dep.person"},
        {1, bracket, "Удаление невозможно: на изделие ссылаются 1 операция и 2 записи",
         unusedProduct, "select string_agg(marka, ',' order by marka) from accounts_dep.izdel"},
        {2, welding, "Удаление невозможно: на вид операции ссылаются 1 операция и 2 записи",
         unusedKind, "select string_agg(vid, ',' order by vid) from accounts_dep.vid_oper"},
        {3, welded, "Удаление невозможно: на операцию ссылаются 2 записи", painted,
         "select string_agg(id::text, ',') from accounts_dep.oper"},
    };
    const QString expectedLeft[] = {"Быков Б.Б.", "КР-100,ПР-20", "Покраска,Сварка",
                                    QString::number(welded)};
    const std::vector<Book> all = books();
    for (const auto& c : cases) {
        const Book& book = all[c.book];
        SCOPED_TRACE(book.name);
        host.messages.clear();
        manageIn(book, [&](ReferenceList& list) {
            for (int id : {c.used, c.unused}) {
                ASSERT_TRUE(book.data->locate("id", id));
                host.answer(ui::Yes);
                list.deleteButton->click();
            }
        });
        ASSERT_EQ(host.messages.size(), 3u);
        EXPECT_EQ(host.messages[1].text, c.refusal);
        EXPECT_EQ(host.messages[1].icon, ui::Icon::Stop);
        EXPECT_EQ(database.scalar(c.rowsLeft), expectedLeft[c.book]);
    }
}

// Another workstation inserts a row in a transaction of its own and commits it
// a moment after the program has been let go on.
class AnotherWorkstation
{
public:
    explicit AnotherWorkstation(const QString& insert)
    {
        std::promise<void> inserted;
        std::future<void> ready = inserted.get_future();
        thread_ = std::thread([this, insert, &inserted] {
            try {
                db::Connection connection;
                connection.open(TestDatabase::instance().connectionString());
                db::Transaction transaction(connection);
                connection.execute(insert);
                inserted.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                transaction.commit();
            } catch (const std::exception& e) {
                error_ = e.what();
                inserted.set_value();
            }
        });
        ready.wait();
    }
    ~AnotherWorkstation() { thread_.join(); }

    std::string error_;

private:
    std::thread thread_;
};

// A row or record inserted by another workstation while the delete runs is
// either committed before the delete counts, or waits for the delete: the
// delete locks the referrers' tables first, so here it waits for the insert's
// commit and counts the new row.
TEST_F(ReferenceRulesTest, ARowAnotherWorkstationIsAddingKeepsTheReferenceRow)
{
    const struct {
        int book;
        int id;
        QString insert;
        QString refusal;
    } cases[] = {
        {0, volkov,
         QString("insert into accounts_dep.smena (w_id, i_id, o_id, cena, kol_vo, brak, data, "
                 "smena, color, time, ok) values (%1, %2, %3, 3, 1, 0, date '2021-03-05', 1, 0, "
                 "8, 'no')")
             .arg(volkov)
             .arg(profile)
             .arg(painted),
         "Удаление невозможно: на работника ссылается 1 запись"},
        {1, unusedProduct,
         QString("insert into accounts_dep.oper (vid, naimen, i_id) values (%1, 0, %2)")
             .arg(welding)
             .arg(unusedProduct),
         "Удаление невозможно: на изделие ссылается 1 операция"},
        {2, unusedKind,
         QString("insert into accounts_dep.oper (vid, naimen, i_id) values (%1, 0, %2)")
             .arg(unusedKind)
             .arg(profile),
         "Удаление невозможно: на вид операции ссылается 1 операция"},
        {3, painted,
         QString("insert into accounts_dep.smena (w_id, i_id, o_id, cena, kol_vo, brak, data, "
                 "smena, color, time, ok) values (%1, %2, %3, 3, 1, 0, date '2021-03-05', 1, 0, "
                 "8, 'no')")
             .arg(volkov)
             .arg(profile)
             .arg(painted),
         // The record of the first case uses this operation too.
         "Удаление невозможно: на операцию ссылаются 2 записи"},
    };
    const std::vector<Book> all = books();
    for (const auto& c : cases) {
        const Book& book = all[c.book];
        SCOPED_TRACE(book.name);
        host.messages.clear();
        manageIn(book, [&](ReferenceList& list) {
            ASSERT_TRUE(book.data->locate("id", c.id));
            AnotherWorkstation other(c.insert);
            host.answer(ui::Yes);
            list.deleteButton->click();
            EXPECT_TRUE(other.error_.empty()) << other.error_;
            EXPECT_TRUE(book.data->locate("id", c.id));
        });
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[1].text, c.refusal);
    }
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.person"), "2");
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.izdel"), "3");
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.vid_oper"), "3");
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.oper"), "4");
}

// Another workstation changes a row the user sees: while the editor is open,
// in the list before the editor opens, or before a delete. The user's write is
// refused with the book's message, the list is read again, and the row keeps
// the other workstation's change.
TEST_F(ReferenceRulesTest, ARowChangedElsewhereSinceTheUserSawItIsNotWrittenOver)
{
    const auto byButton = [](ReferenceList& list) { list.changeButton->click(); };
    const struct {
        int book;
        int id;
        QString elsewhere; // changes a field the list shows, another value each time
        QString row;       // the row's fields
        std::function<void(ReferenceList&)> open;   // opens the editor on the current row
        std::function<void(ReferenceEditor&)> edit; // changes another field
    } cases[] = {
        {0, volkov,
         QString("update accounts_dep.person set s_staffpos_hl = coalesce(s_staffpos_hl, '') || "
                 "'+' where id = %1")
             .arg(volkov),
         QString("select fio || '/' || s_staffpos_hl from accounts_dep.person where id = %1")
             .arg(volkov),
         byButton,
         [](ReferenceEditor& e) {
             dynamic_cast<TForm2&>(e).nameEdit->setText("Волков В.В. (мл.)");
         }},
        {1, unusedProduct,
         QString("update accounts_dep.izdel set massa = massa + 1 where id = %1")
             .arg(unusedProduct),
         QString("select marka || '/' || massa from accounts_dep.izdel where id = %1")
             .arg(unusedProduct),
         [](ReferenceList& list) { list.gridDoubleClicked(); },
         [](ReferenceEditor& e) { dynamic_cast<TForm7&>(e).markEdit->setText("ЗГ-8"); }},
        {2, unusedKind,
         QString("update accounts_dep.vid_oper set vid = vid || '+' where id = %1").arg(unusedKind),
         QString("select vid from accounts_dep.vid_oper where id = %1").arg(unusedKind), byButton,
         [](ReferenceEditor& e) { dynamic_cast<TForm9&>(e).kindEdit->setText("Гибка листа"); }},
        {3, painted,
         QString("update accounts_dep.oper set naimen = naimen + 2 where id = %1").arg(painted),
         QString("select vid || '/' || naimen || '/' || i_id || '/' || cena_new from "
                 "accounts_dep.oper where id = %1")
             .arg(painted),
         byButton,
         [](ReferenceEditor& e) {
             QComboBox* productKind = dynamic_cast<TForm10&>(e).productKindBox;
             productKind->setCurrentIndex(1 - productKind->currentIndex());
         }},
    };
    const std::vector<Book> all = books();
    for (const auto& c : cases) {
        const Book& book = all[c.book];
        SCOPED_TRACE(book.name);
        host.messages.clear();
        QString kept;
        const auto changeElsewhere = [&] {
            database.exec(c.elsewhere);
            kept = database.scalar(c.row);
        };
        manageIn(book, [&](ReferenceList& list) {
            ASSERT_TRUE(book.data->locate("id", c.id));
            host.onShow<ReferenceEditor>([&](ReferenceEditor& editor) {
                c.edit(editor);
                changeElsewhere();
                editor.saveButton->click();
                EXPECT_FALSE(editor.isVisible());
            });
            c.open(list);

            ASSERT_TRUE(book.data->locate("id", c.id));
            changeElsewhere();
            const size_t shown = host.shown.size();
            c.open(list);
            EXPECT_EQ(host.shown.size(), shown) << "no editor on a row changed since";

            ASSERT_TRUE(book.data->locate("id", c.id));
            changeElsewhere();
            host.answer(ui::Yes);
            list.deleteButton->click();
            EXPECT_TRUE(book.data->locate("id", c.id)) << "re-read";
            EXPECT_EQ(database.scalar(c.row), kept);

            // Deleted while the editor is open.
            ASSERT_TRUE(book.data->locate("id", c.id));
            host.onShow<ReferenceEditor>([&](ReferenceEditor& editor) {
                c.edit(editor);
                database.exec(QString("delete from %1 where id = %2").arg(book.table).arg(c.id));
                editor.saveButton->click();
                EXPECT_FALSE(editor.isVisible());
            });
            c.open(list);
            EXPECT_FALSE(book.data->locate("id", c.id)) << "re-read";
        });
        const std::vector<QString> texts = host.texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), book.changed), 4);
        EXPECT_EQ(texts.size(), 5u); // and the delete's question
        EXPECT_EQ(database.scalar(c.row), "");
    }
}

// A change or delete whose row another workstation deleted meanwhile writes
// nothing, says so, and shows the list as it now is.
// A delete whose row another workstation deleted meanwhile: the first row,
// used by nothing now, is deleted elsewhere before the user's delete.
// Operations go first, as they use the others.
TEST_F(ReferenceRulesTest, ADeleteOfARowGoneElsewhereSaysSoAndReReads)
{
    const std::vector<Book> all = books();
    for (auto b = all.rbegin(); b != all.rend(); ++b) {
        const Book& book = *b;
        SCOPED_TRACE(book.name);
        host.messages.clear();
        manageIn(book, [&](ReferenceList& list) {
            const int id = book.data->fieldByName("id").asInteger();
            database.exec(QString("delete from accounts_dep.smena; delete from %1 where id = %2")
                              .arg(book.table)
                              .arg(id));
            host.answer(ui::Yes);
            list.deleteButton->click();
            EXPECT_FALSE(book.data->locate("id", id));
        });
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[1].text, book.changed);
    }
}

} // namespace
