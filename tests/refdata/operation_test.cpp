/*
 * Tests the operation list. It covers what the list shows when opened from the menu, adding,
 * changing and deleting operations under a duplicate check on kind, product kind and product, how
 * the stored list price is normalised, and the picking mode that hands a priced operation back to
 * its caller. The fixture provides two products, three kinds and two operations with steps. pick
 * runs the list in picking mode with given price terms and returns what its callback received, if
 * anything, while choose drives the editor's own product and kind pickers by search text.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "plant_fixture.h"
#include "program_fixture.h"
#include "refdata/kind_list.h"
#include "refdata/operation_editor.h"
#include "refdata/operation_list.h"
#include "refdata/product_list.h"
#include "refdata/steps_editor.h"
#include "window_helpers.h"

#include <QLineEdit>

namespace
{

// Two products and three kinds; "КР-100" welded has the steps 12 and 10.5.
class OperationTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The delimiter the version check reads from the database at start-up.
        forms().DataModule6->Delim = ".";
        bracket = plant::addProduct("КР-100");
        profile = plant::addProduct("ПР-20");
        welding = plant::addKind("Сварка");
        painting = plant::addKind("Покраска");
        bending = plant::addKind("Гибка");
        // The third argument is the product-kind index, and the list shows 0 as "Готовая
        // продукция" and 1 as "Заготовки". The braces give each step's price.
        welded = plant::addOperation(bracket, welding, 0, {12, 10.5});
        painted = plant::addOperation(profile, painting, 1, {3});
    }

    // Opens "Цены" from the journal's menu and plays the script in the list.
    void inOperationList(std::function<void(TForm4&)> script)
    {
        logIn("1189", [&](TForm1& journal) {
            host.onShow<TForm4>(script);
            journal.pricesAction->trigger();
        });
    }

    // Picks in the record dialog's place: the list in picking mode, the script
    // choosing; answers what the list handed back, if anything.
    std::optional<PickedOperation> pick(std::function<void(TForm4&)> script,
                                        std::optional<int> start = std::nullopt,
                                        const RecordPriceTerms& terms = {})
    {
        std::optional<PickedOperation> answer;
        host.onShow<TForm4>(script);
        // The callback runs only when the list hands an operation back, so answer stays empty if
        // the pick ends without a choice. The answer is read right after this call returns.
        forms().Form4->pick(
            terms, [&](const PickedOperation& picked) { answer = picked; }, start);
        return answer;
    }

    // The operation editor's own pickers choose a product and a kind by their search.
    static void choose(TForm10& editor, const QString& product, const QString& kind,
                       ScriptedHost& host)
    {
        // Each picker's script is registered before its button is clicked. The product is chosen
        // by double-click and the kind by the list's change button.
        host.onShow<TForm3>([&](TForm3& list) {
            list.searchEdit->setText(product);
            list.gridDoubleClicked();
        });
        editor.pickProductButton->click();
        host.onShow<TForm8>([&](TForm8& list) {
            list.searchEdit->setText(kind);
            list.changeButton->click();
        });
        editor.pickKindButton->click();
    }

    // Every operation as kind/product kind/product/list price, in id order.
    QString operations()
    {
        return database.scalar("select string_agg(vid || '/' || naimen || '/' || i_id || '/' || "
                               "cena_new, ' ' order by id) from accounts_dep.oper");
    }

    db::Dataset& oper() { return forms().DataModule6->Oper; }

    int bracket = 0;
    int profile = 0;
    int welding = 0;
    int painting = 0;
    int bending = 0;
    int welded = 0;
    int painted = 0;
};

TEST_F(OperationTest, APickHandsOverTheLowestStepPriceWithTheDayOffAndShiftFactors)
{
    const struct {
        int shift;
        bool dayOff;
        double price;
    } cases[] = {
        {1, false, 10.5}, {2, false, 10.5}, {3, false, 12.6}, {4, false, 15.75},
        {1, true, 21},    {2, true, 21},    {3, true, 25.2},  {4, true, 31.5},
    };
    for (const auto& c : cases) {
        const auto picked = pick([](TForm4& list) { list.changeButton->click(); }, std::nullopt,
                                 {c.dayOff, c.shift});
        ASSERT_TRUE(picked);
        EXPECT_DOUBLE_EQ(picked->recordPrice, c.price) << c.shift << " " << c.dayOff;
        EXPECT_EQ(picked->id, welded);
        EXPECT_EQ(picked->productId, bracket);
        // The handed-over text joins the mark, the kind and the product kind's name with
        // semicolons.
        EXPECT_EQ(picked->text, "КР-100; Сварка; Готовая продукция");
    }
}

TEST_F(OperationTest, PickingStartsOnTheRecordsOperationAndRestoresTheListAfter)
{
    TForm4& list = *forms().Form4;
    // A search left in the list before the pick. The checks after the pick show that the list
    // comes back without a visible search field.
    list.searchEdit->setText("ПР");
    // Starting on painted puts the cursor on it, with both operations present despite the search
    // set earlier. Typing "кр" then narrows the list to the bracket, and the double-click picks
    // welded instead.
    const auto picked = pick(
        [&](TForm4& l) {
            expectPickingMode(l);
            EXPECT_EQ(oper().recordCount(), 2);
            EXPECT_EQ(oper().fieldByName("id").asInteger(), painted);
            typeText(l.searchEdit, "кр");
            EXPECT_EQ(columnTexts(*l.listGrid, 0), QStringList({"КР-100"}));
            l.gridDoubleClicked();
        },
        painted);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->id, welded);
    EXPECT_FALSE(list.changeButton->isDefault());
    EXPECT_FALSE(list.searchEdit->isVisibleTo(&list));
    // The query stays open on the pick, unfiltered, for the dialog's base price.
    EXPECT_TRUE(oper().active());
    EXPECT_FALSE(oper().filtered());
    EXPECT_EQ(oper().fieldByName("id").asInteger(), welded);

    // A search that matches nothing answers nothing.
    EXPECT_FALSE(pick([](TForm4& l) {
        l.searchEdit->setText("Щ");
        QTest::keyClick(l.searchEdit, Qt::Key_Return);
    }));
}

TEST_F(OperationTest, TheMenuListsOperationsWithStepsAndSearchesByMark)
{
    plant::addOperation(profile, bending, 0, {}); // no steps: not listed
    inOperationList([&](TForm4& list) {
        EXPECT_EQ(list.windowTitle(), "Операции");
        EXPECT_EQ(list.Tag, 0);
        EXPECT_EQ(list.changeButton->text(), "Изменить");
        EXPECT_EQ(columnTexts(*list.listGrid, 0), QStringList({"КР-100", "ПР-20"}));
        // Column 2 shows the lowest step price with a decimal comma: welded's steps 12 and 10.5
        // give "10,5". Column 4 shows the number of steps, 2 and 1.
        EXPECT_EQ(columnTexts(*list.listGrid, 2), QStringList({"10,5", "3"}));
        EXPECT_EQ(columnTexts(*list.listGrid, 3), QStringList({"Готовая продукция", "Заготовки"}));
        EXPECT_EQ(columnTexts(*list.listGrid, 4), QStringList({"2", "1"}));
        const struct {
            QString typed;
            QStringList marks;
        } searches[] = {{"пр-2", {"ПР-20"}},
                        {"КР'", {}},
                        {"   ", {"КР-100", "ПР-20"}},
                        {"", {"КР-100", "ПР-20"}}};
        // Searches ignore case, a quote in the text simply matches nothing, and a search of spaces
        // only lists every row, just like an empty one.
        for (const auto& s : searches) {
            list.searchEdit->setText(s.typed);
            EXPECT_EQ(columnTexts(*list.listGrid, 0), s.marks) << s.typed.toStdString();
        }
    });
    // Closing the list has closed its dataset.
    EXPECT_FALSE(oper().active());
}

TEST_F(OperationTest, ANewOperationGetsItsFirstStepAndShowsInTheList)
{
    inOperationList([&](TForm4& list) {
        host.onShow<TForm10>([&](TForm10& editor) {
            EXPECT_EQ(editor.windowTitle(), "Заведение новой цены за операцию");
            EXPECT_TRUE(editor.productEdit->text().isEmpty());
            EXPECT_EQ(editor.productKindBox->currentIndex(), 0);
            // choose picks ПР-20 and Гибка from partial, lower-case searches.
            choose(editor, "ПР-2", "гиб", host);
            editor.productKindBox->setCurrentIndex(1);
            editor.saveButton->click();
            EXPECT_FALSE(editor.isVisible());
        });
        list.addButton->click();
        // The new operation appears among the others, and the list's cursor is back on the first
        // row.
        EXPECT_EQ(columnTexts(*list.listGrid, 1), QStringList({"Сварка", "Гибка", "Покраска"}));
        EXPECT_EQ(oper().recNo(), 1);

        // The same kind, product kind and product again is refused.
        host.onShow<TForm10>([&](TForm10& editor) {
            choose(editor, "ПР", "Гибка", host);
            editor.productKindBox->setCurrentIndex(1);
            editor.saveButton->click();
            EXPECT_TRUE(editor.isVisible());
        });
        list.addButton->click();
    });
    EXPECT_EQ(host.texts(), std::vector<QString>({"Операция с такими параметрами уже заведена!"}));
    const QString added =
        database.scalar("select id from accounts_dep.oper where vid=" + QString::number(bending));
    // A new operation stores a list price of zero and gets one step whose threshold, price and
    // prize are all zero.
    EXPECT_EQ(database.scalar("select vid || '/' || naimen || '/' || i_id || '/' || cena_new "
                              "from accounts_dep.oper where id=" +
                              added),
              QString("%1/1/%2/0.0000").arg(bending).arg(profile));
    EXPECT_EQ(database.scalar("select string_agg(norma || '/' || price || '/' || prize, ' ') from "
                              "accounts_dep.norm where o_id=" +
                              added),
              "0/0/0");
}

TEST_F(OperationTest, TheStoredPriceTextIsNormalisedAndAnEmptyOneIsZero)
{
    const struct {
        QString text;
        QString stored;
    } cases[] = {{"12,5", "12.5000"}, {"12.5", "12.5000"}, {" 12 ", "12.0000"}, {"", "0.0000"}};
    inOperationList([&](TForm4& list) {
        for (const auto& c : cases) {
            host.onShow<TForm10>([&](TForm10& editor) {
                EXPECT_EQ(editor.windowTitle(), "Изменение данных о цене за операцию");
                // The editor shows "10,5" on every round even though each round stores a new list
                // price, so the field comes from the lowest step price, not from the stored one.
                EXPECT_EQ(editor.priceEdit->text(), "10,5");
                editor.priceEdit->setText(c.text);
                editor.saveButton->click();
            });
            list.changeButton->click();
            EXPECT_EQ(database.scalar("select cena_new::text from accounts_dep.oper where id=" +
                                      QString::number(welded)),
                      c.stored)
                << c.text.toStdString();
        }
    });
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(OperationTest, ChangingRefusesAnotherOperationsParametersButNotItsOwn)
{
    inOperationList([&](TForm4& list) {
        // Row 2 is painted, on ПР-20. Changing it to КР-100 welding with product kind 0 would copy
        // welded and is refused. With product kind 1 it differs in that one value, so the save
        // goes through.
        oper().setRecNo(2);
        host.onShow<TForm10>([&](TForm10& editor) {
            EXPECT_EQ(editor.productEdit->text(), "ПР-20");
            EXPECT_EQ(editor.kindEdit->text(), "Покраска");
            EXPECT_EQ(editor.productKindBox->currentIndex(), 1);
            choose(editor, "КР", "Сварка", host);
            editor.productKindBox->setCurrentIndex(0);
            editor.saveButton->click();
            EXPECT_TRUE(editor.isVisible());
            editor.productKindBox->setCurrentIndex(1);
            editor.saveButton->click();
            EXPECT_FALSE(editor.isVisible());
        });
        list.changeButton->click();
        // After the save the list is back on its first row.
        EXPECT_EQ(oper().recNo(), 1);
    });
    EXPECT_EQ(host.texts(), std::vector<QString>({"Операция с такими параметрами уже заведена!"}));
    // Only the kind and the product were changed: the list price stays as stored.
    EXPECT_EQ(operations(), QString("%1/0/%2/0.0000 %1/1/%2/0.0000").arg(welding).arg(bracket));
}

TEST_F(OperationTest, DeletingAsksAndRemovesTheOperation)
{
    inOperationList([&](TForm4& list) {
        oper().setRecNo(2);
        // The first confirmation gets no Yes and nothing is removed. host.answer(ui::Yes) lets the
        // second delete go through.
        list.deleteButton->click();
        EXPECT_EQ(oper().recordCount(), 2);
        host.answer(ui::Yes);
        list.deleteButton->click();
        EXPECT_EQ(columnTexts(*list.listGrid, 0), QStringList({"КР-100"}));
    });
    EXPECT_EQ(host.texts(), std::vector<QString>({"Удалить операцию?", "Удалить операцию?"}));
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.oper"), "1");
}

// A new operation's one step is priced in the steps editor right after the save,
// and a pick of it hands over that price.
TEST_F(OperationTest, ANewOperationIsPricedInItsStepsAndPickedAtThatPrice)
{
    inOperationList([&](TForm4& list) {
        host.onShow<TForm10>([&](TForm10& editor) {
            choose(editor, "ПР-2", "гиб", host);
            editor.saveButton->click();
        });
        host.onShow<TForm22>([&](TForm22& steps) {
            StepsGrid& grid = *steps.stepsGrid;
            ASSERT_EQ(grid.model()->rowCount(), 1);
            // After the save, the steps editor opens with the price cell of the only step current,
            // ready to be typed into.
            EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 1));
            grid.edit(grid.currentIndex());
            qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()))->setText("7,5");
            steps.saveButton->click();
        });
        list.addButton->click();
        EXPECT_EQ(columnTexts(*list.listGrid, 2), QStringList({"10,5", "7,5", "3"}));
    });
    const int added =
        database.scalar("select id from accounts_dep.oper where vid=" + QString::number(bending))
            .toInt();
    const auto picked =
        pick([](TForm4& list) { list.changeButton->click(); }, added, RecordPriceTerms{false, 3});
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->id, added);
    EXPECT_DOUBLE_EQ(picked->recordPrice, 9);
    // The step kept threshold 0 and took the typed price, stored with a point.
    EXPECT_EQ(database.scalar("select norma || '/' || price from accounts_dep.norm where o_id=" +
                              QString::number(added)),
              "0/7.5");
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
