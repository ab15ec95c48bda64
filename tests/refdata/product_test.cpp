/*
 * Tests the product list and editor. It covers how a product's nomenclature name comes from its
 * mark, adding and changing products with a mark check that ignores case, refusing a rate that is
 * not a number or is empty, deleting after a confirmation, and picking a product for the operation
 * editor. inProductList opens the list for managing directly, save fills and saves the editor
 * opened by adding or by double-clicking, and stored reads chosen columns of one product row.
 */
#include "app/data_module.h"
#include "plant_fixture.h"
#include "program_fixture.h"
#include "refdata/nomenclature.h"
#include "refdata/operation_editor.h"
#include "refdata/product_editor.h"
#include "refdata/product_list.h"
#include "window_helpers.h"

namespace
{

// When several known prefixes match, the last one decides: "ПРН-12" also starts with "ПР", yet
// gets the ПРН name. Case is ignored for Cyrillic letters, but Latin and Cyrillic look-alikes
// count as different letters. For marks that match no prefix here, the name is a leading part of
// the mark, such as "Уго" for "Уголок 30".
TEST(Nomenclature, TheLastMatchingPrefixNamesTheProduct)
{
    const struct {
        QString mark;
        QString name;
    } cases[] = {
        {"ПРН-12", "Профиль Н-обр."},
        {"ПРГ 40", "Профиль ГО"},
        {"ПР-1", "Профиль основной"},
        {"прд у 20", "Профили дек. угловые"},
        {"ПРД В 20", "Профили дек. вертикальные"},
        {"ПРД Г 20", "Профили дек. горизонтальные"},
        {"КР АL 90", "Кронштейны аллюминиевые"}, // Cyrillic К, Р, А and a Latin L
        {"КР АЛ 90", "Кронштейны оцинкованные"}, // Cyrillic Л: only "КР" matches
        {"ПРZ-5", "Профиль Z-обр."},             // Latin Z
        {"ПРЗ-5", "Профиль основной"},           // Cyrillic З
        {"кл1304-2", "Кляммеры нерж., 12Х18"},
        {"КЛ430", "Кляммеры нерж., 430"},
        {"клоц-3", "Кляммеры оцинкованные"},
        {"С2КЛ-1", "Кляммеры дистанционные"},
        {"пдгв 1", "Профильи декоративн. горизонт.вертик."},
        {"Уголок 30", "Уго"},
        {"Ж", "Ж"},
        {"М25", "М2"},
        {"саморез 4,2", "Саморезы"},
        {"pl-1", "pl-"}, // Latin letters are not the Cyrillic "ПЛ"
    };
    for (const auto& c : cases)
        EXPECT_EQ(nomenclatureName(c.mark), c.name) << c.mark.toStdString();
}

class ProductTest : public ProgramTest
{
protected:
    // The product list in management mode (its menu item is disabled, so it is opened here).
    void inProductList(std::function<void(TForm3&)> script)
    {
        host.onShow<TForm3>(script);
        forms().Form3->showManaging();
    }

    // Adds (or, on the current row, changes) a product through the editor.
    void save(TForm3& list, bool adding, const QString& mark, const QString& rate)
    {
        host.onShow<TForm7>([&](TForm7& editor) {
            editor.markEdit->setText(mark);
            editor.rateEdit->setText(rate);
            editor.saveButton->click();
        });
        if (adding)
            list.addButton->click();
        else
            list.gridDoubleClicked();
    }

    QString stored(const QString& columns, int id)
    {
        return database.scalar(
            QString("select %1 from accounts_dep.izdel where id=%2").arg(columns).arg(id));
    }

    db::Dataset& products() { return forms().DataModule6->Izdel; }
};

TEST_F(ProductTest, AddingDerivesTheNomenclatureAndRefusesAMarkInAnyCase)
{
    plant::addProduct("ПЛ-1");
    plant::addProduct("ЯЯ-9");
    inProductList([&](TForm3& list) {
        EXPECT_TRUE(list.addButton->isVisible());
        EXPECT_FALSE(list.changeButton->isVisible());
        products().setRecNo(2);
        // The lower-case "пл-1" repeats "ПЛ-1" and is the only save refused. "  ПРН-12 " is stored
        // trimmed.
        save(list, true, "пл-1", "2");
        save(list, true, "  ПРН-12 ", "1,5");
        // Re-read in mark order; the remembered row number is current again.
        EXPECT_EQ(products().recNo(), 2);
        save(list, true, "Д'Артаньян", "3");
    });
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Такая марка изделия уже заведена!");
    EXPECT_EQ(host.messages[0].caption, "Ошибка");
    // The rate "1,5" is stored as 1.5, and the nomenclature is derived from the trimmed mark.
    EXPECT_EQ(database.scalar("select marka || '/' || nom || '/' || massa from accounts_dep.izdel "
                              "where marka like 'ПРН%'"),
              "ПРН-12/Профиль Н-обр./1.5");
    // The quote is stored as typed; the doubled quote here only escapes it inside the SQL literal.
    EXPECT_EQ(database.scalar("select nom from accounts_dep.izdel where marka='Д''Артаньян'"),
              "Д'А");
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.izdel"), "4");
}

TEST_F(ProductTest, ChangingRefusesAnotherProductsMarkButNotItsOwn)
{
    const int first = plant::addProduct("КР-10", 2);
    plant::addProduct("КР-20");
    inProductList([&](TForm3& list) {
        host.onShow<TForm7>([&](TForm7& editor) {
            EXPECT_EQ(editor.windowTitle(), "Изменение данных изделия");
            EXPECT_EQ(editor.markEdit->text(), "КР-10");
            EXPECT_EQ(editor.rateEdit->text(), "2");
        });
        // Opening the editor on the first row shows its stored mark, and the rate 2 shown without
        // decimals.
        list.gridDoubleClicked();
        // A mark that matches another product's mark in other letters is refused. A case-only
        // change of the product's own mark is saved, and its nomenclature is derived again.
        save(list, false, "кр-20", "2");
        EXPECT_EQ(host.texts(), std::vector<QString>({"Такая марка изделия уже заведена!"}));
        save(list, false, "кр-10", "2,25");
    });
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(stored("marka || '/' || nom || '/' || massa", first),
              "кр-10/Кронштейны оцинкованные/2.25");
}

TEST_F(ProductTest, ARateThatIsNotANumberIsRefusedBeforeAnythingIsStored)
{
    const int product = plant::addProduct("КР-10", 2);
    const QString notARate = "Поле «Расценка» должно содержать число от 0 до 999 999 999,99999, "
                             "не больше 5 знаков после запятой.";
    const struct {
        bool adding;
        QString rate;
        QString message;
    } cases[] = {
        {true, "1,,5", notARate},
        {true, ",", notARate},
        {false, "2,5,", notARate},
        {true, " ", "Все поля должны быть заполнены!"},
        {false, "", "Все поля должны быть заполнены!"},
    };
    inProductList([&](TForm3& list) {
        for (const auto& c : cases) {
            host.messages.clear();
            host.onShow<TForm7>([&](TForm7& editor) {
                editor.markEdit->setText("КР-77");
                editor.rateEdit->setText(c.rate);
                editor.saveButton->click();
                EXPECT_TRUE(editor.isVisible());
            });
            c.adding ? list.addButton->click() : list.gridDoubleClicked();
            EXPECT_EQ(host.texts(), std::vector<QString>({c.message})) << c.rate.toStdString();
            EXPECT_EQ(products().recordCount(), 1);
            EXPECT_EQ(products().state(), db::DatasetState::Browse);
        }
    });
    EXPECT_EQ(stored("marka || '/' || massa", product), "КР-10/2");
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.izdel"), "1");
}

TEST_F(ProductTest, TheRateFieldTakesDigitsAndOneDecimalMarkAlwaysAsAComma)
{
    TForm7& editor = *forms().Form7;
    // Letters and the minus are dropped, the point is shown as a comma and the second decimal mark
    // is refused. Backspace then removes the last digit as usual.
    typeText(editor.rateEdit, "1a.5б,-7");
    EXPECT_EQ(editor.rateEdit->text(), "1,57");
    QTest::keyClick(editor.rateEdit, Qt::Key_Backspace);
    EXPECT_EQ(editor.rateEdit->text(), "1,5");
}

TEST_F(ProductTest, AProductWithoutARateKeepsNoneUntilOneIsTyped)
{
    const int product = plant::addProduct("КР-10");
    // Setting massa to null gives a product without a rate. The editor shows its rate field empty
    // and will not save until a rate is typed.
    database.exec("update accounts_dep.izdel set massa = null");
    inProductList([&](TForm3& list) {
        host.onShow<TForm7>([&](TForm7& editor) {
            EXPECT_TRUE(editor.rateEdit->text().isEmpty());
            editor.saveButton->click();
            EXPECT_TRUE(editor.isVisible());
        });
        list.gridDoubleClicked();
        EXPECT_EQ(host.texts(), std::vector<QString>({"Все поля должны быть заполнены!"}));
        save(list, false, "КР-10", "0,5");
    });
    // coalesce turns a null into 'none', so reading 0.5 shows that the typed rate was written.
    EXPECT_EQ(stored("coalesce(massa::text, 'none')", product), "0.5");
}

TEST_F(ProductTest, DeletingAsksAndReReadsTheList)
{
    plant::addProduct("КР-10");
    plant::addProduct("КР-20");
    inProductList([&](TForm3& list) {
        products().setRecNo(2);
        host.answer(ui::Yes);
        // With Yes set as the answer, the delete goes through and the list is read again.
        list.deleteButton->click();
        EXPECT_EQ(columnTexts(*list.listGrid, 0), QStringList({"КР-10"}));
    });
    EXPECT_EQ(host.texts(), std::vector<QString>({"Удалить изделие?"}));
    EXPECT_EQ(database.scalar("select marka from accounts_dep.izdel"), "КР-10");
}

TEST_F(ProductTest, TheOperationEditorPicksItsProductBySearchAndDoubleClick)
{
    plant::addProduct("КР-10");
    const int picked = plant::addProduct("ПР-5");
    TForm10& editor = *forms().Form10;
    // The operation editor is shown modally, and its script opens the product picker from inside
    // it. The picked product can then be checked while the editor is still open.
    host.onShow<TForm10>([&](TForm10& e) {
        host.onShow<TForm3>([&](TForm3& list) {
            expectPickingMode(list);
            typeText(list.searchEdit, "пр");
            EXPECT_EQ(columnTexts(*list.listGrid, 0), QStringList({"ПР-5"}));
            list.gridDoubleClicked();
        });
        e.pickProductButton->click();
        EXPECT_EQ(e.productEdit->text(), "ПР-5");
        EXPECT_EQ(e.ProductId, picked);
    });
    ui::host().showModal(editor);
    // After the pick, the picker's search field is hidden again and the product dataset is closed.
    EXPECT_FALSE(forms().Form3->searchEdit->isVisibleTo(forms().Form3));
    EXPECT_FALSE(products().active());
}

} // namespace
