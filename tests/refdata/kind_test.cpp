/*
 * Tests the operation-kind list and its editor. It covers adding and renaming kinds under a
 * duplicate check that ignores letter case, refusing an empty name, deleting after a confirmation,
 * and the list's picking mode as used by the operation editor. inKindList logs in and opens the
 * list from the journal's menu, save fills and saves the editor that the given button opens, and
 * kinds reads the stored names in id order for the final checks.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "plant_fixture.h"
#include "program_fixture.h"
#include "refdata/kind_editor.h"
#include "refdata/kind_list.h"
#include "refdata/operation_editor.h"
#include "window_helpers.h"

namespace
{

class KindTest : public ProgramTest
{
protected:
    // Opens "Операции" from the journal's menu and plays the script in the list.
    void inKindList(std::function<void(TForm8&)> script)
    {
        // The list's script is registered inside the login callback, so it is already waiting when
        // the menu action opens the list.
        logIn("1189", [&](TForm1& journal) {
            host.onShow<TForm8>(script);
            journal.operationKindsAction->trigger();
        });
    }

    // Adds (or changes the current row) through the editor with the typed name.
    void save(QPushButton* opener, const QString& name)
    {
        host.onShow<TForm9>([&](TForm9& editor) {
            editor.kindEdit->setText(name);
            editor.saveButton->click();
        });
        opener->click();
    }

    QStringList kinds()
    {
        return database
            .scalar("select string_agg(vid, '|' order by id) from "
                    "accounts_dep.vid_oper")
            .split('|');
    }
    // The list's dataset. Its record number decides which row changeButton edits.
    db::Dataset& rows() { return forms().DataModule6->Vid_oper; }
};

TEST_F(KindTest, NamesAreUniqueIgnoringCaseAndTheFirstRowIsCurrentAfterwards)
{
    plant::addKind("Сварка");
    plant::addKind("Покраска");
    plant::addKind("Гибка");
    inKindList([&](TForm8& list) {
        EXPECT_EQ(list.windowTitle(), "Виды операций");
        EXPECT_FALSE(list.searchEdit->isVisible());
        const struct {
            int row; // 0 to add, else the row to change
            QString typed;
            bool refused;
        } cases[] = {
            {0, "сварка", true},       {0, "  Резка O'Brien  ", false},
            {1, "покраска", true},  // "Гибка" renamed to another kind's name
            {2, "ПОКРАСКА", false}, // "Покраска" in other letters is still itself
            {1, "Гибка листа", false},
        };
        for (const auto& c : cases) {
            host.messages.clear();
            // For an add the cursor is first moved to row 3, so finding record 1 afterwards shows
            // that a save returns to the first row. For a change, the row number is the row being
            // renamed.
            rows().setRecNo(c.row == 0 ? 3 : c.row);
            save(c.row == 0 ? list.addButton : list.changeButton, c.typed);
            EXPECT_EQ(host.messages.size(), c.refused ? 1u : 0u) << c.typed.toStdString();
            if (c.refused)
                EXPECT_EQ(host.messages[0].text, "Такая операция уже заведена!");
            else
                EXPECT_EQ(rows().recNo(), 1) << c.typed.toStdString();
        }
    });
    // Renamed kinds keep their ids, so "Гибка листа" stays third, and the added kind comes last
    // with its spaces trimmed.
    EXPECT_EQ(kinds(), QStringList({"Сварка", "ПОКРАСКА", "Гибка листа", "Резка O'Brien"}));
}

TEST_F(KindTest, AnEmptyNameIsRefusedAndDeletingAsksFirst)
{
    plant::addKind("Сварка");
    plant::addKind("Гибка");
    inKindList([&](TForm8& list) {
        // A name of spaces only counts as empty, so this save shows the empty-fields message and
        // adds nothing.
        save(list.addButton, "  ");
        rows().setRecNo(2);
        host.answer(ui::Yes);
        list.deleteButton->click();
        EXPECT_EQ(rows().recNo(), 1);
        EXPECT_EQ(columnTexts(*list.listGrid, 0), QStringList({"Гибка"}));
    });
    EXPECT_EQ(host.texts(),
              std::vector<QString>({"Все поля должны быть заполнены!", "Удалить вид операции?"}));
    EXPECT_EQ(kinds(), QStringList({"Гибка"}));
}

TEST_F(KindTest, TheOperationEditorPicksItsKindAndAnEmptySearchChangesNothing)
{
    plant::addKind("Сварка");
    const int picked = plant::addKind("Покраска");
    TForm10& editor = *forms().Form10;
    // Each pick opens the kind list from the editor's button in picking mode; the search is
    // applied on Return.
    const auto pick = [&](const QString& search) {
        host.onShow<TForm8>([&](TForm8& list) {
            expectPickingMode(list);
            list.searchEdit->setText(search);
            QTest::keyClick(list.searchEdit, Qt::Key_Return);
        });
        editor.pickKindButton->click();
    };
    pick("ПОК");
    EXPECT_EQ(editor.kindEdit->text(), "Покраска");
    EXPECT_EQ(editor.KindId, picked);
    // A search that matches nothing leaves the earlier choice in place, both the name and the id.
    pick("Щ");
    EXPECT_EQ(editor.kindEdit->text(), "Покраска");
    EXPECT_EQ(editor.KindId, picked);
    EXPECT_FALSE(forms().Form8->changeButton->isDefault());
    // The list has closed its dataset once the pick is over.
    EXPECT_FALSE(rows().active());
}

} // namespace
