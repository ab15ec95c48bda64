/*
 * Drives the journal window and its record dialog as a user would, through a logged-in program
 * fixture, and checks what reaches the records, the time sheet cells and the message host. A
 * handler given to host.onShow runs when that form is shown, so each one is set before the click
 * that opens the dialog; host.messages collects the boxes shown and host.answer sets the reply to
 * the next question. picked fills the dialog as the worker and operation pickers would, and add
 * saves a record with it through the add button. Number text, field bounds, input filtering,
 * duplicates, editing, deleting and acceptance are checked in turn.
 */
#include "app/data_module.h"
#include "app/operation_text.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "plant_fixture.h"
#include "platform/db/number_text.h"
#include "program_fixture.h"
#include "refdata/operation_list.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

namespace
{

const QString allFields = "Все поля должны быть заполнены!";
const QString duplicate = "Позиция с такими параметрами уже заведена!";

class RecordTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        worker = plant::addWorker("Сидоров С.С.");
        product = plant::addProduct("КР-100");
        // Two operations of the one product: welding and painting, the latter the one whose
        // records carry a colour in these tests.
        welding = plant::addOperation(product, plant::addKind("Сварка"), 0, {12, 10.5});
        painting = plant::addOperation(product, plant::addKind("Покраска"), 1, {3});
    }

    // What the worker and operation picks leave in the dialog.
    void picked(TForm11& d, int operation, double price, const QString& quantity = "10")
    {
        d.workerEdit->setText("Сидоров С.С.");
        d.w_id = worker;
        d.o_id = operation;
        d.i_id = product;
        // The operation text is set before updateColourField, so the colour field follows the
        // chosen operation; the tests expect it enabled for painting and disabled for welding.
        d.operationEdit->setText(operation == painting ? "КР-100; Покраска; Заготовки"
                                                       : "КР-100; Сварка; Готовая продукция");
        d.RecordPrice = price;
        d.updateColourField();
        d.quantityEdit->setText(quantity);
    }

    // Adds a record through "Добавить" with the given hours and colour.
    void add(TForm1& j, int operation, int hours, const QString& colour = "",
             const QDate& date = QDate())
    {
        host.onShow<TForm11>([&, operation, hours, colour, date](TForm11& d) {
            // Every record added this way is priced 2.
            picked(d, operation, 2);
            d.hoursEdit->setText(QString::number(hours));
            d.colourEdit->setText(colour);
            // An invalid date leaves the dialog's own date, which cell assumes is today.
            if (date.isValid())
                d.datePicker->setDate(date);
            d.saveButton->click();
        });
        j.addButton->click();
    }

    QString cell(int day, int shift = 1)
    {
        // Reads the current month and year, matching records saved with the dialog's default date;
        // a test running across midnight would read the wrong day.
        const QDate today = QDate::currentDate();
        return database.scalar(QString("select d%1 from accounts_dep.h_tabel where w_id=%2 and "
                                       "smena=%3 and month=%4 and year=%5")
                                   .arg(day)
                                   .arg(worker)
                                   .arg(shift)
                                   .arg(today.month())
                                   .arg(today.year()));
    }

    int worker = 0;
    int product = 0;
    int welding = 0;
    int painting = 0;
};

TEST(RecordNumbers, RoundingAndNumberText)
{
    using namespace db;
    const struct {
        double value;
        const char* text;
    } cases[] = {{10.5 * 2 * 1.5, "31,5"}, {10.5 * 1.2, "12,6"}, {1.03125, "1,0312"},
                 {1.09375, "1,0938"},      {25.2, "25,2"},       {12, "12"}};
    for (const auto& c : cases)
        EXPECT_EQ(numberText(roundTo4(c.value)), c.text) << c.value;
    // SQL text uses a dot whatever the display uses.
    EXPECT_EQ(sqlNumberText(31.5), "31.5");
    EXPECT_TRUE(isPaintOperation("кр-1; Покраска порошковая; Заготовки"));
    EXPECT_FALSE(isPaintOperation("кр-1; Сварка; Заготовки"));
}

TEST_F(RecordTest, AddStoresTheRecordItsPriceAndTheTimesheetCell)
{
    logIn("1189", [&](TForm1& j) {
        host.onShow<TForm11>([&](TForm11& d) {
            EXPECT_EQ(d.windowTitle(), "Заведение новой позиции");
            EXPECT_EQ(d.rejectsEdit->text(), "0");
            EXPECT_EQ(d.hoursEdit->text(), "0");
            // Quantity is typed with leading zeros to check it is read as the number 7.
            picked(d, welding, 10.5 * 2 * 1.5, "007");
            d.hoursEdit->setText("8");
            // Emitted as leaving the field would be, so the totals are recomputed: 31.5 × 7 =
            // 220.5, shown with two decimals as 220,50.
            emit d.quantityEdit->editingFinished();
            EXPECT_EQ(d.finalPriceEdit->text(), "31,5");
            EXPECT_EQ(d.sumEdit->text(), "220,50");
            EXPECT_FALSE(d.colourEdit->isEnabled());
            d.saveButton->click();
        });
        j.addButton->click();
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(database.scalar("select cena || '/' || kol_vo || '/' || ok || '/' || color || "
                                  "'/' || prize || '/' || id_doc || '/' || vvod::date from "
                                  "accounts_dep.smena"),
                  "31.5/7/no/0/0/0/" + QDate::currentDate().toString(Qt::ISODate));
        EXPECT_EQ(j.recordsGrid->model()->rowCount(), 1);
        EXPECT_EQ(cell(QDate::currentDate().day()), "8");
        // The shared dialog is emptied after a save, so the next add starts blank.
        EXPECT_TRUE(forms().Form11->workerEdit->text().isEmpty());

        // A second record of the same worker, shift and day: the cell holds the day's total.
        add(j, painting, 3, "007");
        EXPECT_EQ(database.scalar("select count(*) from accounts_dep.h_tabel"), "1");
        EXPECT_EQ(cell(QDate::currentDate().day()), "11");
        // Leading zeros are dropped from the colour as from the quantity.
        EXPECT_EQ(database.scalar("select color from accounts_dep.smena where o_id=" +
                                  QString::number(painting)),
                  "7");
    });
}

TEST_F(RecordTest, IncompleteRecordsAreRefusedNamingTheFieldAndNothingIsWritten)
{
    logIn("1189", [&](TForm1& j) {
        const struct {
            const char* field;
            std::function<void(TForm11&)> breakIt;
        } cases[] = {
            {"ФИО", [](TForm11& d) { d.workerEdit->clear(); }},
            {"Кол-во", [](TForm11& d) { d.quantityEdit->setText(" "); }},
            {"Брак", [](TForm11& d) { d.rejectsEdit->clear(); }},
            {"Время", [](TForm11& d) { d.hoursEdit->clear(); }},
            {"ФИО", [](TForm11& d) { d.w_id = 0; }},
            {"Операция", [](TForm11& d) { d.o_id = 0; }},
            {"Цвет",
             [&](TForm11& d) {
                 // Painting is picked first because the colour is required only when the colour
                 // field applies.
                 picked(d, painting, 3);
                 d.colourEdit->clear();
             }},
        };
        for (const auto& c : cases) {
            host.messages.clear();
            host.onShow<TForm11>([&](TForm11& d) {
                // Each case starts from a complete welding record and breaks one thing, so exactly
                // one field is named.
                picked(d, welding, 2);
                c.breakIt(d);
                d.saveButton->click();
                EXPECT_TRUE(d.isVisible());
            });
            j.addButton->click();
            // Exactly one message per case: the refusal, not a second box after it.
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text,
                      allFields + QString(" Не заполнено поле «%1».").arg(c.field));
        }
        EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"), "0");
    });
}

// Whatever reaches a number field (typed, pasted, dropped, or set by any other
// way in), the save refuses a value outside the field's bounds, names the
// field, and writes nothing.
TEST_F(RecordTest, NumbersOutsideTheirBoundsAreRefusedNamingTheFieldAndWriteNothing)
{
    const struct {
        QLineEdit* TForm11::*field;
        const char* text;
        const char* message;
    } cases[] = {
        {&TForm11::quantityEdit, "5, 0, current_date, 1, 0, 8, current_date, 'ok', 0,0,0,0,0,0)--",
         "Поле «Кол-во» должно содержать целое число от 0 до 9 999 999."},
        {&TForm11::quantityEdit, "10000000",
         "Поле «Кол-во» должно содержать целое число от 0 до 9 999 999."},
        {&TForm11::quantityEdit, "-1",
         "Поле «Кол-во» должно содержать целое число от 0 до 9 999 999."},
        {&TForm11::hoursEdit, "25", "Поле «Время» должно содержать целое число от 0 до 24."},
        {&TForm11::hoursEdit, "2147483647",
         "Поле «Время» должно содержать целое число от 0 до 24."},
        {&TForm11::rejectsEdit, "11",
         "Поле «Брак» должно содержать целое число от 0 до количества (10)."},
        {&TForm11::colourEdit, "10000", "Поле «Цвет» должно содержать целое число от 0 до 9 999."},
    };
    logIn("1189", [&](TForm1& j) {
        for (const auto& c : cases) {
            host.messages.clear();
            host.onShow<TForm11>([&](TForm11& d) {
                // Painting, so the colour field is enabled and its bound is checked too.
                picked(d, painting, 2);
                d.hoursEdit->setText("8");
                d.colourEdit->setText("1");
                (d.*c.field)->setText(c.text);
                d.saveButton->click();
                EXPECT_TRUE(d.isVisible()) << c.text;
                // Cancelling closes the refused dialog so the next case opens it afresh.
                d.cancelButton->click();
            });
            j.addButton->click();
            ASSERT_EQ(host.messages.size(), 1u) << c.text;
            EXPECT_EQ(host.messages[0].text, c.message);
            EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
        }
        EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"), "0");
        EXPECT_EQ(database.scalar("select count(*) from accounts_dep.h_tabel"), "0");
    });
}

// The fields themselves take only digits, up to the field's length, whether the
// text is typed, pasted or dropped.
TEST_F(RecordTest, NumberFieldsTakeOnlyDigitsWhateverTheWayIn)
{
    // Only the dialog's fields are used, so it is taken directly without logging in.
    TForm11& d = *forms().Form11;
    const auto paste = [](QLineEdit* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        field->paste();
    };
    const auto drop = [](QLineEdit* field, const QString& text) {
        QMimeData data;
        data.setText(text);
        // A drop is taken only after the drag has entered the field.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        field->show();
        QCoreApplication::sendEvent(field, &enter);
        QCoreApplication::sendEvent(field, &drop);
        field->hide();
    };
    const auto type = [](QLineEdit* field, const QString& text) { QTest::keyClicks(field, text); };
    const struct {
        const char* way;
        std::function<void(QLineEdit*, const QString&)> enter;
    } ways[] = {{"paste", paste}, {"drop", drop}, {"type", type}};
    for (const auto& way : ways) {
        d.quantityEdit->clear();
        way.enter(d.quantityEdit, "5, 0, current_date)--");
        // Typing filters key by key, so the digits 5 and 0 survive; a paste or drop containing
        // anything but digits is refused whole.
        EXPECT_EQ(d.quantityEdit->text(), way.way == QString("type") ? "50" : "") << way.way;
        d.quantityEdit->clear();
        way.enter(d.quantityEdit, "-7");
        EXPECT_EQ(d.quantityEdit->text(), way.way == QString("type") ? "7" : "") << way.way;
        d.hoursEdit->clear();
        way.enter(d.hoursEdit, "12");
        // Text that is all digits and within length is taken the same way by all three.
        EXPECT_EQ(d.hoursEdit->text(), "12") << way.way;
        // No operation is picked here, so the colour field is enabled by hand to test its own
        // filter.
        d.colourEdit->setEnabled(true);
        d.colourEdit->clear();
        way.enter(d.colourEdit, "123456");
        // The colour takes at most 4 digits: typing keeps 1234, while a 6-digit paste or drop is
        // refused whole.
        EXPECT_EQ(d.colourEdit->text(), way.way == QString("type") ? "1234" : "") << way.way;
    }
}

// A key that would take a number field past its limit is refused with the
// limit shown beside the field, and the text typed so far stays; nothing puts
// a "0" in front of what is typed, and an emptied quantity is refused on save.
TEST_F(RecordTest, TypedNumbersNeverChangeSilently)
{
    const struct {
        QLineEdit* TForm11::*field;
        QLabel* TForm11::*hint;
        QString typed;
        const char* kept;
        const char* shown;
    } cases[] = {
        {&TForm11::quantityEdit, &TForm11::quantityHint, QString(20, '9'), "9999999",
         "не больше 9 999 999"},
        {&TForm11::hoursEdit, &TForm11::hoursHint, "25", "2", "не больше 24"},
        {&TForm11::colourEdit, &TForm11::colourHint, "12345", "1234", "не больше 9 999"},
        {&TForm11::rejectsEdit, &TForm11::rejectsHint, "123456789", "1234567",
         "не больше 9 999 999"},
    };
    logIn("1189", [&](TForm1& j) {
        host.onShow<TForm11>([&](TForm11& d) {
            host.onShow<TForm4>([&](TForm4& list) {
                // The list's confirm is pressed with painting located, so the dialog receives a
                // real operation as through the picker.
                forms().DataModule6->Oper.locate("id", painting);
                list.changeButton->click();
            });
            d.pickOperationButton->click();
            // Picking an operation leaves quantity empty; nothing fills in a 0 that would save
            // without the user's entry.
            EXPECT_EQ(d.quantityEdit->text(), "");
            for (const auto& c : cases) {
                QLineEdit* field = d.*c.field;
                field->clear();
                QTest::keyClicks(field, c.typed);
                EXPECT_EQ(field->text(), c.kept) << c.shown;
                EXPECT_EQ((d.*c.hint)->text(), c.shown);
                // Removing a digit brings the field back within its limit, so the hint clears.
                QTest::keyClick(field, Qt::Key_Backspace);
                EXPECT_EQ((d.*c.hint)->text(), "");
            }
            // Quantity is left empty and the other fields valid, so the refusal names only
            // quantity.
            picked(d, painting, 2, "");
            d.rejectsEdit->setText("0");
            d.hoursEdit->setText("8");
            d.colourEdit->setText("1");
            d.saveButton->click();
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, allFields + " Не заполнено поле «Кол-во».");
            // Typing into the refused field and saving again must then write that value.
            QTest::keyClicks(d.quantityEdit, "5");
            d.saveButton->click();
        });
        j.addButton->click();
        EXPECT_EQ(database.scalar("select kol_vo from accounts_dep.smena"), "5");
    });
}

// A record priced 0 is written only when the user says so.
TEST_F(RecordTest, AZeroPriceIsSavedOnlyAfterTheQuestion)
{
    logIn("1189", [&](TForm1& j) {
        // No first, then Yes, on the same logged-in journal; the count is checked after each.
        for (const ui::Button answer : {ui::No, ui::Yes}) {
            host.messages.clear();
            host.answer(answer);
            host.onShow<TForm11>([&](TForm11& d) {
                picked(d, welding, 0);
                d.hoursEdit->setText("8");
                d.saveButton->click();
                // Declining leaves the dialog open for correction; agreeing saves and closes it.
                EXPECT_EQ(d.isVisible(), answer == ui::No);
                if (d.isVisible())
                    d.cancelButton->click();
            });
            j.addButton->click();
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, "Цена операции равна 0. Записать?");
            EXPECT_EQ(host.messages[0].icon, ui::Icon::Question);
            EXPECT_EQ(host.messages[0].buttons, ui::Yes | ui::No);
            EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"),
                      answer == ui::No ? "0" : "1");
        }
    });
}

TEST_F(RecordTest, DuplicatesAreRefusedButAnotherColourIsNot)
{
    logIn("1189", [&](TForm1& j) {
        // Two painting records that differ only in colour are both accepted.
        add(j, painting, 4, "1");
        add(j, painting, 4, "2");
        EXPECT_TRUE(host.messages.empty());
        add(j, painting, 4, "1");
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, duplicate);
        EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena"), "2");

        // Editing a record is not its own duplicate, but may not become another's.
        j.recordsGrid->datasetModel()->dataset().first();
        host.messages.clear();
        host.onShow<TForm11>([&](TForm11& d) {
            EXPECT_EQ(d.windowTitle(), "Изменение данных о позиции");
            EXPECT_TRUE(d.colourEdit->isEnabled());
            // Saving a record without changing its key must not count it as its own duplicate.
            d.hoursEdit->setText("6");
            d.saveButton->click();
            EXPECT_TRUE(host.messages.empty());
        });
        j.changeButton->click();
        host.onShow<TForm11>([&](TForm11& d) {
            // Whichever colour the row has, it is switched to the other record's, making the two
            // identical.
            d.colourEdit->setText(d.colourEdit->text() == "1" ? "2" : "1");
            d.saveButton->click();
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, duplicate);
        });
        j.changeButton->click();
        // Ordered by colour: the colour 1 record holds the edited 6 hours, and the refused colour
        // change left both records as they were.
        EXPECT_EQ(database.scalar(
                      "select string_agg(time::text, ',' order by color) from accounts_dep.smena"),
                  "6,4");
    });
}

TEST_F(RecordTest, EditPrefillsTheDialogAndKeepsTheRowNumber)
{
    const QDate today = QDate::currentDate();
    const int second = plant::addWorker("Яковлев Я.Я.");
    plant::addRecord({worker, product, welding, today, 1, 21, 10, 2, 8});
    plant::addRecord({second, product, painting, today, 1, 3.3, 5, 0, 4, 7035});
    logIn("1189", [&](TForm1& j) {
        db::Dataset& list = forms().DataModule6->Smena1;
        // Row 2 is the second worker's painting record, the one the dialog must show.
        list.setRecNo(2);
        host.onShow<TForm11>([&](TForm11& d) {
            EXPECT_EQ(d.workerEdit->text(), "Яковлев Я.Я.");
            EXPECT_EQ(d.operationEdit->text(), "КР-100; Покраска; Заготовки");
            EXPECT_EQ(d.quantityEdit->text(), "5");
            EXPECT_EQ(d.colourEdit->text(), "7035");
            EXPECT_EQ(d.hoursEdit->text(), "4");
            EXPECT_EQ(d.finalPriceEdit->text(), "3,3");
            EXPECT_EQ(d.basePriceEdit->text(), "3");
            // 3.3 × 5 = 16.5, shown with two decimals; the base price 3 matches the painting
            // operation's price, while the record's final price is 3.3.
            EXPECT_EQ(d.sumEdit->text(), "16,50");
            EXPECT_EQ(d.w_id, second);
            // Renamed so that it sorts first: the cursor still returns to row 2.
            d.cancelButton->click();
        });
        j.changeButton->click();
        // After cancelling, the cursor is back on the row that was edited.
        EXPECT_EQ(list.recNo(), 2);
        EXPECT_FALSE(forms().DataModule6->Oper.active());
        // Leaving the dialog, Oper is closed but still filtered to the edited record's operation.
        EXPECT_EQ(forms().DataModule6->Oper.filter(), "id=" + QString::number(painting));
    });
}

TEST_F(RecordTest, MovingTheLastRecordToAnotherDayLeavesTheCursorOnTheLastRow)
{
    const QDate today = QDate::currentDate();
    plant::addRecord({worker, product, welding, today, 1, 2, 1, 0, 1});
    plant::addRecord({plant::addWorker("Яковлев Я.Я."), product, welding, today, 1, 2, 1, 0, 1});
    logIn("1189", [&](TForm1& j) {
        db::Dataset& list = forms().DataModule6->Smena1;
        list.setRecNo(2);
        // The new day re-prices the record from its operation; the user agrees.
        host.answer(ui::Yes);
        host.onShow<TForm11>([&](TForm11& d) {
            d.datePicker->setDate(today.addDays(-1));
            d.saveButton->click();
        });
        j.changeButton->click();
        // The moved record leaves today's list, so one record remains and the cursor falls back to
        // row 1, now the last.
        EXPECT_EQ(list.recordCount(), 1);
        EXPECT_EQ(list.recNo(), 1);
        EXPECT_EQ(database.scalar(
                      "select count(*) from accounts_dep.smena where data = current_date - 1"),
                  "1");
    });
}

TEST_F(RecordTest, DeleteCorrectsTheTimesheetCellAndNoDeletesNothing)
{
    const QDate today = QDate::currentDate();
    plant::addRecord({worker, product, welding, today, 1, 2, 1, 0, 8});
    plant::addRecord({worker, product, painting, today, 1, 2, 1, 0, 3, 1});
    // The cell is set by hand to 8 + 3 = 11, so each delete's correction shows in it.
    database.exec(QString("insert into accounts_dep.h_tabel (w_id, smena, month, year, d%1) values "
                          "(%2, 1, %3, %4, 11)")
                      .arg(today.day())
                      .arg(worker)
                      .arg(today.month())
                      .arg(today.year()));
    logIn("1189", [&](TForm1& j) {
        db::Dataset& list = forms().DataModule6->Smena1;
        list.locate("time", 3);
        host.answer(ui::No);
        j.deleteButton->click();
        ASSERT_EQ(host.messages.size(), 1u);
        // The question is asked before anything is deleted; answering No must change neither the
        // list nor the cell.
        EXPECT_EQ(host.messages[0].text, "Удалить позицию из списка?");
        EXPECT_EQ(host.messages[0].caption, "Удаление");
        EXPECT_EQ(host.messages[0].buttons, ui::Yes | ui::No);
        EXPECT_EQ(list.recordCount(), 2);
        EXPECT_EQ(list.recNo(), 1);
        EXPECT_EQ(cell(today.day()), "11");

        list.locate("time", 3);
        host.answer(ui::Yes);
        j.deleteButton->click();
        // Deleting the 3-hour record takes its hours off: 11 − 3 = 8.
        EXPECT_EQ(cell(today.day()), "8");
        host.answer(ui::Yes);
        // No locate is needed: the 8-hour record is the only one left.
        j.deleteButton->click();
        EXPECT_EQ(cell(today.day()), "0");
        EXPECT_EQ(list.recordCount(), 0);

        // On an empty list the commands do nothing.
        host.messages.clear();
        j.deleteButton->click();
        j.changeButton->click();
        j.toggleAcceptance();
        EXPECT_TRUE(host.messages.empty());
        // No dialog opened either: the journal is still the only form shown.
        EXPECT_TRUE(host.shown.size() == 1u); // only the journal itself
    });
}

TEST_F(RecordTest, DoubleClickTogglesAcceptanceExceptForTheForeman)
{
    const QDate today = QDate::currentDate();
    plant::addRecord({worker, product, welding, today, 1, 2, 1, 0, 8, 0, "да"});
    const auto mark = [&] { return database.scalar("select ok from accounts_dep.smena"); };
    logIn("fobelin", [&](TForm1& j) {
        // This login's toggle leaves the mark as it was.
        j.toggleAcceptance();
        EXPECT_EQ(mark(), "да");
    });
    // Restarted so the next login gets a fresh program rather than the previous user's session.
    restart();
    logIn("vurto", [&](TForm1& j) {
        j.toggleAcceptance();
        // A mark that is neither ok nor no, as here, toggles to no first; after that it alternates
        // between ok and no.
        EXPECT_EQ(mark(), "no");
        j.toggleAcceptance();
        EXPECT_EQ(mark(), "ok");
        j.toggleAcceptance();
        EXPECT_EQ(mark(), "no");
        // The grid shows the new mark without the journal being reopened.
        EXPECT_EQ(j.recordsGrid->datasetModel()->index(0, 10).data().toString(), "no");
    });
}

} // namespace
