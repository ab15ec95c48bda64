#include "app/data_module.h"
#include "plant_fixture.h"
#include "program_fixture.h"
#include "refdata/operation_list.h"
#include "refdata/steps_editor.h"
#include "window_helpers.h"

#include <QLineEdit>

namespace
{

// "КР-100 Сварка" has three steps; "ПР-20 Покраска" one, and comes second in the list.
class StepsTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        const int bracket = plant::addProduct("КР-100");
        const int profile = plant::addProduct("ПР-20");
        welded = plant::addOperation(bracket, plant::addKind("Сварка"), 0, {12, 10.5, 10.125});
        painted = plant::addOperation(profile, plant::addKind("Покраска"), 0, {3});
    }

    // Double-clicks the operation on a row of "Цены" with "Цены" checked, plays the
    // script in the steps editor, then looks at the list again.
    void inSteps(int row, std::function<void(TForm22&)> script,
                 std::function<void(TForm4&)> afterwards = {})
    {
        host.onShow<TForm4>([&](TForm4& list) {
            forms().DataModule6->Oper.setRecNo(row);
            list.pricesBox->setChecked(true);
            host.onShow<TForm22>(script);
            list.gridDoubleClicked();
            if (afterwards)
                afterwards(list);
        });
        forms().Form4->showManaging();
        ASSERT_EQ(host.shown.back(), "TForm22");
    }

    // Types into a cell through the grid's editor (open already after a Tab) and
    // leaves it with the key.
    static void type(TForm22& steps, int row, int column, const QString& text,
                     Qt::Key leave = Qt::Key_Tab)
    {
        StepsGrid& grid = *steps.stepsGrid;
        const QModelIndex cell = grid.model()->index(row, column);
        grid.setCurrentIndex(cell);
        if (!grid.indexWidget(cell))
            grid.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, leave);
    }

    QString steps(int operation)
    {
        return database.scalar(QString("select string_agg(norma || '/' || price || '/' || prize, "
                                       "' ' order by norma) from accounts_dep.norm where o_id=%1")
                                   .arg(operation));
    }

    int welded = 0;
    int painted = 0;
};

TEST_F(StepsTest, TheGridShowsTheOperationsStepsByThreshold)
{
    database.exec(
        QString("update accounts_dep.norm set norma=300 where o_id=%1 and norma=0").arg(welded));
    inSteps(1, [&](TForm22& editor) {
        EXPECT_EQ(editor.windowTitle(), "Норматив");
        const auto* model = editor.stepsGrid->model();
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Цена");
        EXPECT_EQ(columnTexts(*editor.stepsGrid, 0), QStringList({"100", "200", "300"}));
        EXPECT_EQ(columnTexts(*editor.stepsGrid, 1), QStringList({"10,50", "10,125", "12,00"}));
        EXPECT_EQ(columnTexts(*editor.stepsGrid, 2), QStringList({"0", "0", "0"}));
    });
}

TEST_F(StepsTest, AChangeIsStoredOnLeavingItsCellAndTheRowsAreSortedAgain)
{
    inSteps(1, [&](TForm22& editor) {
        type(editor, 2, 0, "50");
        EXPECT_EQ(steps(welded), "0/12/0 50/10.125/0 100/10.5/0");
        EXPECT_EQ(columnTexts(*editor.stepsGrid, 0), QStringList({"0", "50", "100"}));
        // The cursor stays with the stored row, in the column moved to.
        EXPECT_EQ(editor.stepsGrid->currentIndex(), editor.stepsGrid->model()->index(1, 1));
        type(editor, 1, 1, "9,75");
        type(editor, 1, 2, "5");
        EXPECT_EQ(steps(welded), "0/12/0 50/9.75/5 100/10.5/0");

        // A value that is not a number does not leave its cell and changes nothing.
        type(editor, 0, 1, "дорого");
        EXPECT_TRUE(host.texts().empty());
        EXPECT_EQ(steps(welded), "0/12/0 50/9.75/5 100/10.5/0");
    });
}

TEST_F(StepsTest, ANewRowBelongsToTheOperationAndSaveRefreshesTheList)
{
    inSteps(
        2,
        [&](TForm22& editor) {
            StepsGrid& grid = *editor.stepsGrid;
            grid.setCurrentIndex(grid.model()->index(0, 0));
            QTest::keyClick(&grid, Qt::Key_Down);
            ASSERT_EQ(grid.model()->rowCount(), 2);
            type(editor, 1, 0, "500");
            type(editor, grid.currentIndex().row(), 2, "4");
            // A further new row nobody types into is not stored.
            QTest::keyClick(&grid, Qt::Key_Insert);
            EXPECT_EQ(grid.model()->rowCount(), 3);
            // What is typed but not yet handed over by the editor is saved too.
            type(editor, 1, 1, "2,5", Qt::Key_Return);
            editor.saveButton->click();
            EXPECT_FALSE(editor.isVisible());
        },
        [&](TForm4& list) {
            EXPECT_EQ(forms().DataModule6->Oper.recNo(), 2);
            EXPECT_EQ(columnTexts(*list.listGrid, 2), QStringList({"10,125", "2,5"}));
            EXPECT_EQ(columnTexts(*list.listGrid, 4), QStringList({"3", "2"}));
        });
    EXPECT_EQ(steps(painted), "0/3/0 500/2.5/4");
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.norm"), "5");
}

TEST_F(StepsTest, TheLastStepOfAnOperationIsNeverDeleted)
{
    inSteps(2, [&](TForm22& editor) {
        editor.deleteButton->click();
        EXPECT_EQ(columnTexts(*editor.stepsGrid, 1), QStringList({"3,00"}));
    });
    inSteps(1, [&](TForm22& editor) {
        editor.deleteButton->click();
        editor.deleteButton->click();
        editor.deleteButton->click();
        EXPECT_EQ(editor.stepsGrid->model()->rowCount(), 1);
    });
    EXPECT_EQ(steps(painted), "0/3/0");
    EXPECT_EQ(steps(welded), "200/10.125/0");
    EXPECT_TRUE(host.messages.empty());
}

// Another workstation deletes steps while this one shows them. A price typed
// into a step deleted there is refused with a message, not dropped silently;
// the other step, now the operation's last in the database, is not deleted
// either. Each time the steps are read again.
TEST_F(StepsTest, AStepDeletedElsewhereIsNeitherRepricedNorLeftTheLast)
{
    const auto deleteElsewhere = [&](int norma) {
        database.exec(QString("delete from accounts_dep.norm where o_id = %1 and norma = %2")
                          .arg(welded)
                          .arg(norma));
    };
    inSteps(1, [&](TForm22& editor) {
        deleteElsewhere(100);
        type(editor, 1, 1, "9,5", Qt::Key_Return);
        editor.stepsGrid->setCurrentIndex(editor.stepsGrid->model()->index(0, 1));
        EXPECT_EQ(host.texts(), std::vector<QString>({"Норматив изменён или удалён на другом "
                                                      "рабочем месте. Список перечитан."}));
        EXPECT_EQ(columnTexts(*editor.stepsGrid, 0), QStringList({"0", "200"}));

        deleteElsewhere(200);
        editor.deleteButton->click();
        EXPECT_EQ(host.texts().back(), "Последний норматив операции удалить нельзя: другие "
                                       "нормативы удалены на другом рабочем месте. Список "
                                       "перечитан.");
        EXPECT_EQ(columnTexts(*editor.stepsGrid, 0), QStringList({"0"}));
    });
    EXPECT_EQ(steps(welded), "0/12/0");
    EXPECT_EQ(host.messages.size(), 2u);
}

// The title bar's close button is "Сохранить", as Escape is: what is typed is
// stored, and the list shows the new lowest price.
TEST_F(StepsTest, ClosingByTheTitleBarSavesAsTheButtonDoes)
{
    inSteps(
        2,
        [&](TForm22& editor) {
            type(editor, 0, 1, "2,5", Qt::Key_Return);
            type(editor, 0, 2, "7", Qt::Key_Return);
            StepsGrid& grid = *editor.stepsGrid;
            const QModelIndex price = grid.model()->index(0, 1);
            grid.setCurrentIndex(price);
            grid.edit(price);
            qobject_cast<QLineEdit*>(grid.indexWidget(price))->setText("2,25");
            editor.close();
            EXPECT_FALSE(editor.isVisible());
        },
        [&](TForm4& list) {
            EXPECT_EQ(forms().DataModule6->Oper.recNo(), 2);
            EXPECT_EQ(columnTexts(*list.listGrid, 2), QStringList({"10,125", "2,25"}));
        });
    EXPECT_EQ(steps(painted), "0/2.25/7");
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
