/*
 * Checks how the reference-data editors' number and text fields treat input, whether it is typed,
 * pasted or dropped, and what the save refuses when a bad text gets through anyway. Each test
 * starts from the fixture's one product, one kind and one operation with two steps. It registers
 * scripts on the host before the click or call that opens a window, and then reads back the field
 * text, the limit hint, the host's messages or the stored rows. enter lets each table case name
 * the way its text comes in, so one table covers all three input routes.
 */
#include "app/data_module.h"
#include "plant_fixture.h"
#include "program_fixture.h"
#include "refdata/kind_editor.h"
#include "refdata/operation_editor.h"
#include "refdata/operation_list.h"
#include "refdata/product_editor.h"
#include "refdata/product_list.h"
#include "refdata/steps_editor.h"
#include "refdata/worker_editor.h"
#include "refdata/worker_list.h"
#include "window_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>

namespace
{

// Chooses the route enter takes. The tables pair each text with one way, so a field's filtering is
// checked on keystrokes, on paste and on drop.
enum class Way { Typed, Pasted, Dropped };

// Puts the text into the field as a user would: key by key, from the clipboard, or dropped.
void enter(QLineEdit* field, Way way, const QString& text)
{
    // Clearing first means each case starts from an empty field. The shown text then reflects only
    // this case's input and not what the previous case left in the same editor.
    field->clear();
    switch (way) {
    case Way::Typed:
        typeText(field, text);
        break;
    case Way::Pasted:
        // The clipboard is shared by the whole application. Setting it right before paste() makes
        // the paste insert exactly this case's text.
        QApplication::clipboard()->setText(text);
        field->paste();
        break;
    case Way::Dropped: {
        QMimeData mime;
        mime.setText(text);
        // The drag-enter is sent before the drop, carrying the same mime data at the same point
        // inside the field, so the field sees a whole drag rather than a bare drop.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        break;
    }
    }
}

// "КР-100 Сварка" with the steps 12 and 10.5; the product "КР-100" at rate 2.
class FieldRulesTest : public ProgramTest
{
protected:
    // The base SetUp runs first so forms() and the database exist. The product is added before the
    // operation because addOperation takes its id.
    void SetUp() override
    {
        ProgramTest::SetUp();
        forms().DataModule6->Delim = ".";
        product = plant::addProduct("КР-100", 2);
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {12, 10.5});
    }

    // Snapshots every product's mark and rate, every operation's list price and every step's
    // threshold and price as one string. A test compares it before and after to show that a
    // refused save wrote nothing to any of the three tables. The steps are ordered by norma so the
    // string comes out in a fixed order.
    QString stored()
    {
        return database.scalar(
            "select (select string_agg(marka || '/' || massa, ' ') from accounts_dep.izdel) || "
            "' ' || (select string_agg(cena_new::text, ' ') from accounts_dep.oper) || ' ' || "
            "(select string_agg(norma || '/' || price, ' ' order by norma) from "
            "accounts_dep.norm)");
    }

    // Ids returned by the plant helpers. operation is the id the steps editor is opened on through
    // showForOperation.
    int product = 0;
    int operation = 0;
};

// The exact refusal texts. Each names its field and range, and the tests compare the host's
// messages to them word for word.
const QString rateMessage = "Поле «Расценка» должно содержать число от 0 до 999 999 999,99999, не "
                            "больше 5 знаков после запятой.";
const QString priceMessage = "Поле «Цена» должно содержать число от 0 до 999 999 999 999 999,9999, "
                             "не больше 4 знаков после запятой.";
// The step price has its own message because its upper bound has nine integer digits, against
// fifteen for the operation's price.
const QString stepPriceMessage =
    "Поле «Цена» должно содержать число от 0 до 999 999 999,9999, не больше 4 знаков после "
    "запятой.";
const QString thresholdMessage =
    "Поле «Норматив» должно содержать целое число от 0 до 999 999 999.";

// Each case gives the text fed in and what the field must show afterwards. An empty result means
// the whole text was refused; a shorter one means some characters were dropped. For example,
// typing "1a.5б,-7" into the rate keeps 1, the first decimal mark shown as a comma, 5 and 7,
// giving "1,57". A dropped "-3" or a pasted "1e5" leaves the field empty.
TEST_F(FieldRulesTest, NumberFieldsTakeOnlyTheirNumbersHoweverTheTextComesIn)
{
    enum Field { Rate, Price, Threshold, StepPrice };
    const struct {
        Field field;
        Way way;
        QString text;
        QString shown;
    } cases[] = {
        {Rate, Way::Typed, "1a.5б,-7", "1,57"},
        {Rate, Way::Pasted, "12.5", "12,5"},
        {Rate, Way::Pasted, " 3,25 ", "3,25"},
        {Rate, Way::Dropped, "-3", ""},
        {Rate, Way::Pasted, "1e5", ""},
        {Rate, Way::Pasted, "0,123456", ""},
        {Rate, Way::Dropped, "1234567890", ""},
        {Rate, Way::Dropped, "999999999,99999", "999999999,99999"},
        {Price, Way::Pasted, "12.5", "12,5"},
        {Price, Way::Dropped, "7,12345", ""},
        {Price, Way::Typed, "x5", "5"},
        {Threshold, Way::Typed, "1,5", "15"},
        {Threshold, Way::Pasted, "100.0", ""},
        {Threshold, Way::Dropped, "250", "250"},
        {Threshold, Way::Pasted, "-1", ""},
        {StepPrice, Way::Pasted, "2.75", "2,75"},
        {StepPrice, Way::Dropped, "1;DROP", ""},
        {StepPrice, Way::Typed, "3,14159", "3,1415"},
    };
    // Runs only the cases for one field against one widget, so the same table drives four editors.
    // The field index is streamed with a failure to tell which editor failed.
    const auto check = [&](Field field, QLineEdit* edit) {
        for (const auto& c : cases) {
            if (c.field != field)
                continue;
            enter(edit, c.way, c.text);
            EXPECT_EQ(edit->text(), c.shown) << int(field) << " " << c.text.toStdString();
        }
    };
    check(Rate, forms().Form7->rateEdit);
    check(Price, forms().Form10->priceEdit);
    // The steps cells exist only while the steps editor is open, so their cases run inside its
    // show script. In the first row, column 0 takes the threshold and column 1 the price.
    host.onShow<TForm22>([&](TForm22& steps) {
        for (const auto& [field, column] : {std::pair{Threshold, 0}, std::pair{StepPrice, 1}}) {
            const QModelIndex cell = steps.stepsGrid->model()->index(0, column);
            steps.stepsGrid->setCurrentIndex(cell);
            // edit() opens the cell's editor, which indexWidget should return as a line edit. The
            // ASSERT stops the script if there is none, since check would have nothing to type
            // into.
            steps.stepsGrid->edit(cell);
            auto* edit = qobject_cast<QLineEdit*>(steps.stepsGrid->indexWidget(cell));
            ASSERT_NE(edit, nullptr);
            check(field, edit);
            QTest::keyClick(edit, Qt::Key_Escape); // leaves the step as it was
        }
    });
    // This call opens the steps editor and so runs the script registered above. An empty message
    // list afterwards shows that no case raised a dialog.
    forms().Form22->showForOperation(operation);
    EXPECT_TRUE(host.messages.empty());
}

// A digit typed past a number field's limit is refused with the limit shown
// beside the field (in a steps cell, under the grid), the text typed so far
// kept; the hint goes with the editor.
TEST_F(FieldRulesTest, ADigitPastTheLimitShowsTheLimit)
{
    // The enum order matches the steps grid: field minus one gives the column, so Threshold is 0,
    // StepPrice 1 and Bonus 2. Rate is checked in the product editor instead. For example, typing
    // "1,1234567" keeps "1,12345" and shows the limit, while "12,5" is within range and leaves the
    // hint empty.
    enum Field { Rate, Threshold, StepPrice, Bonus };
    const struct {
        Field field;
        QString typed;
        QString kept;
        QString hint;
    } cases[] = {
        {Rate, "1234567890", "123456789", "не больше 999 999 999,99999"},
        {Rate, "1,1234567", "1,12345", "не больше 999 999 999,99999"},
        {Rate, "12,5", "12,5", ""},
        {Threshold, "1234567890", "123456789", "не больше 999 999 999"},
        {StepPrice, "3,14159", "3,1415", "не больше 999 999 999,9999"},
        {Bonus, "1000", "100", "не больше 999"},
    };
    // The rate cases run first, on the product editor's field, without any window being opened.
    for (const auto& c : cases) {
        if (c.field != Rate)
            continue;
        enter(forms().Form7->rateEdit, Way::Typed, c.typed);
        EXPECT_EQ(forms().Form7->rateEdit->text(), c.kept);
        EXPECT_EQ(forms().Form7->rateHint->text(), c.hint) << c.typed.toStdString();
    }
    host.onShow<TForm22>([&](TForm22& steps) {
        for (const auto& c : cases) {
            if (c.field == Rate)
                continue;
            const QModelIndex cell = steps.stepsGrid->model()->index(0, int(c.field) - 1);
            steps.stepsGrid->setCurrentIndex(cell);
            steps.stepsGrid->edit(cell);
            auto* edit = qobject_cast<QLineEdit*>(steps.stepsGrid->indexWidget(cell));
            ASSERT_NE(edit, nullptr);
            enter(edit, Way::Typed, c.typed);
            EXPECT_EQ(edit->text(), c.kept);
            EXPECT_EQ(steps.stepsGrid->limitHint->text(), c.hint) << c.typed.toStdString();
            QTest::keyClick(edit, Qt::Key_Escape);
            // After Escape the hint must be empty, so the next cell does not start with a stale
            // limit shown under the grid.
            EXPECT_EQ(steps.stepsGrid->limitHint->text(), "");
        }
    });
    forms().Form22->showForOperation(operation);
    EXPECT_TRUE(host.messages.empty());
}

// A text that got past the field another way is refused at the save, naming the field,
// and nothing is written.
TEST_F(FieldRulesTest, TheSaveRefusesANumberItsFieldDoesNotTake)
{
    // Taken before any save, so the last check shows that none of the refused saves reached the
    // database.
    const QString before = stored();
    const struct {
        QString text;
        QString message;
    } rates[] = {{"1,,5", rateMessage},
                 {",", rateMessage},
                 {"-2", rateMessage},
                 {"0,000001", rateMessage},
                 {"1e3", rateMessage}};
    // setText goes around the field's filtering that enter exercised, so these texts reach the
    // save exactly as written. A fresh editor script is registered before each double-click,
    // because each double-click opens the editor anew.
    host.onShow<TForm3>([&](TForm3& list) {
        for (const auto& r : rates) {
            host.onShow<TForm7>([&](TForm7& editor) {
                editor.rateEdit->setText(r.text);
                editor.saveButton->click();
                EXPECT_TRUE(editor.isVisible());
            });
            list.gridDoubleClicked();
        }
    });
    forms().Form3->showManaging();

    host.onShow<TForm4>([&](TForm4& list) {
        // The operation's price gets three texts: one with a trailing second comma, one with
        // quotes and semicolons, and one with five decimals where four are allowed.
        for (const char* price : {"12,5,", "1'; drop table x; --", "0,12345"}) {
            host.onShow<TForm10>([&](TForm10& editor) {
                editor.priceEdit->setText(price);
                editor.saveButton->click();
                EXPECT_TRUE(editor.isVisible());
            });
            list.changeButton->click();
        }
        // A step's price or threshold typed past the field is refused by "Сохранить".
        list.pricesBox->setChecked(true);
        // With pricesBox checked, each double-click is expected to open the steps editor, which is
        // why a TForm22 script is registered. Column 1 gets a price that is not a number and
        // column 0 gets a fractional threshold, which the integer field refuses.
        for (const auto& [column, text] : {std::pair{1, "дорого"}, std::pair{0, "12,5"}}) {
            host.onShow<TForm22>([&](TForm22& steps) {
                const QModelIndex cell = steps.stepsGrid->model()->index(0, column);
                steps.stepsGrid->setCurrentIndex(cell);
                steps.stepsGrid->edit(cell);
                qobject_cast<QLineEdit*>(steps.stepsGrid->indexWidget(cell))->setText(text);
                steps.saveButton->click();
                EXPECT_TRUE(steps.isVisible());
            });
            list.gridDoubleClicked();
        }
    });
    forms().Form4->showManaging();

    // The expected order follows the runs: five rate refusals, then three price refusals, then the
    // step price (column 1) before the threshold (column 0).
    std::vector<QString> expected(std::size(rates), rateMessage);
    expected.insert(expected.end(), 3, priceMessage);
    expected.push_back(stepPriceMessage);
    expected.push_back(thresholdMessage);
    EXPECT_EQ(host.texts(), expected);
    EXPECT_EQ(stored(), before);
}

TEST_F(FieldRulesTest, TextFieldsHoldNoMoreThanTheirColumns)
{
    // 300 characters, far past every limit in the table below.
    const QString tooLong(300, QChar(0x0416)); // Ж
    const struct {
        QLineEdit* field;
        int length;
    } cases[] = {{forms().Form2->nameEdit, 254},
                 {forms().Form7->markEdit, 50},
                 {forms().Form9->kindEdit, 50}};
    // Pasting the long text must leave exactly the field's maximum: 254 characters for the name,
    // and 50 each for the mark and the kind.
    for (const auto& c : cases) {
        enter(c.field, Way::Pasted, tooLong);
        EXPECT_EQ(c.field->text().size(), c.length);
    }
    // The longest name the field takes is stored whole.
    host.onShow<TForm5>([&](TForm5& list) {
        host.onShow<TForm2>([&](TForm2& editor) {
            // Dropped rather than pasted, so the drop route is held to the same 254 limit before
            // the save.
            enter(editor.nameEdit, Way::Dropped, tooLong);
            editor.saveButton->click();
        });
        list.addButton->click();
    });
    forms().Form5->showManaging();
    EXPECT_TRUE(host.messages.empty());
    // length() counts characters, so 254 shows that the whole name the field kept was stored.
    EXPECT_EQ(database.scalar("select length(fio) from accounts_dep.person"), "254");
}

} // namespace
