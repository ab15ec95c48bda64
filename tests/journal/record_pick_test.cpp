/*
 * Tests the record dialog's worker and operation picks through the TForm5 and TForm4 lists, and
 * the price the dialog works out and stores. RecordPickTest adds one worker, one product and a
 * welding operation with step prices 12 and 10.5 for each test, then picks through the lists with
 * pickBoth and moves the journal with showJournal. The cases go through the journal's shift and
 * day-off state and the dialog's own date and day-off box. They compare the shown price and sum
 * with what lands in accounts_dep.smena and with the sum worked out in SQL.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "plant_fixture.h"
#include "program_fixture.h"
#include "refdata/operation_list.h"
#include "refdata/worker_list.h"

namespace
{

// The record dialog's picks through the worker and operation lists, and the
// price rule they apply.
class RecordPickTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        worker = plant::addWorker("Кузнецов К.К.");
        product = plant::addProduct("ПЛ-40");
        // The lower step price, 10.5, becomes the dialog's base price in the cases below.
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {12, 10.5});
    }

    // Picks the worker and the operation (the list's first, or the one given) in the open dialog.
    void pickBoth(TForm11& d, int chosen = 0)
    {
        // Each list script is registered before its button is clicked. With nothing located, the
        // list's current row, its first, is the one handed over.
        host.onShow<TForm5>([](TForm5& list) { list.changeButton->click(); });
        d.pickWorkerButton->click();
        host.onShow<TForm4>([chosen](TForm4& list) {
            if (chosen)
                forms().DataModule6->Oper.locate("id", chosen);
            list.changeButton->click();
        });
        d.pickOperationButton->click();
    }

    // Shows the journal on a day and shift, as the user picks them.
    static void showJournal(TForm1& j, const QDate& day, int shift)
    {
        // Shifts are counted from 1, and the buttons from 0.
        j.shiftButtons()[shift - 1]->click();
        j.datePicker->setDate(day);
        j.loadChosenDate();
    }

    int worker = 0;
    int product = 0;
    int operation = 0;
};

TEST_F(RecordPickTest, ThePriceRuleFollowsTheShiftAndTheDayOff)
{
    // The base price is 10.5. Shift 3 gives 10.5×1.2 = 12.6, overtime gives 10.5×1.5 = 15.75, a
    // day off gives 10.5×2 = 21, and overtime on a day off gives 10.5×2×1.5 = 31.5. The dialog
    // shows a decimal comma; the database stores a point.
    const struct {
        int shift;
        bool dayOff;
        const char* price;
        const char* stored;
    } cases[] = {
        {1, false, "10,5", "10.5"},   {2, false, "10,5", "10.5"}, {3, false, "12,6", "12.6"},
        {4, false, "15,75", "15.75"}, {1, true, "21", "21"},      {4, true, "31,5", "31.5"},
    };
    logIn("1189", [&](TForm1& j) {
        for (const auto& c : cases) {
            // Cleared for each case, so the scalar query below reads exactly one row.
            database.exec("delete from accounts_dep.smena");
            j.shiftButtons()[c.shift - 1]->click();
            j.dayOffBox->setChecked(c.dayOff);
            host.onShow<TForm11>([&](TForm11& d) {
                pickBoth(d);
                EXPECT_EQ(d.workerEdit->text(), "Кузнецов К.К.");
                EXPECT_EQ(d.operationEdit->text(), "ПЛ-40; Сварка; Готовая продукция");
                EXPECT_EQ(d.basePriceEdit->text(), "10,5");
                EXPECT_EQ(d.finalPriceEdit->text(), c.price) << c.shift << c.dayOff;
                EXPECT_FALSE(d.colourEdit->isEnabled());
                d.quantityEdit->setText("2");
                d.saveButton->click();
            });
            j.addButton->click();
            // No message means the save went through without a question or a refusal.
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(database.scalar("select cena || '/' || w_id || '/' || o_id || '/' || i_id "
                                      "|| '/' || smena from accounts_dep.smena"),
                      QString("%1/%2/%3/%4/%5")
                          .arg(c.stored)
                          .arg(worker)
                          .arg(operation)
                          .arg(product)
                          .arg(c.shift));
        }
    });
}

TEST_F(RecordPickTest, ClosingAListWithoutChoosingChangesNothing)
{
    logIn("1189", [&](TForm1& j) {
        host.onShow<TForm11>([&](TForm11& d) {
            host.onShow<TForm5>([](TForm5& list) { list.exitButton->click(); });
            d.pickWorkerButton->click();
            EXPECT_TRUE(d.workerEdit->text().isEmpty());
            // A search that finds nothing: picking from the empty list hands over nothing.
            host.onShow<TForm4>([](TForm4& list) {
                // The search leaves the list empty, so the change button has no row to hand over
                // and o_id stays 0.
                list.searchEdit->setText("нет такой");
                list.changeButton->click();
            });
            d.pickOperationButton->click();
            EXPECT_TRUE(d.operationEdit->text().isEmpty());
            EXPECT_EQ(d.o_id, 0);
            d.saveButton->click();
        });
        j.addButton->click();
        ASSERT_EQ(host.messages.size(), 1u);
        // The refusal names the ФИО field, which was left empty when the worker list was closed.
        EXPECT_EQ(host.messages[0].text,
                  "Все поля должны быть заполнены! Не заполнено поле «ФИО».");
    });
}

TEST_F(RecordPickTest, APaintOperationEnablesItsColourField)
{
    // Unlike welding, this paint operation turns the colour field on, and its single price of 4
    // becomes the base price.
    const int paint = plant::addOperation(product, plant::addKind("Покраска"), 1, {4});
    logIn("1189", [&](TForm1& j) {
        host.onShow<TForm11>([&](TForm11& d) {
            host.onShow<TForm4>([&](TForm4& list) {
                forms().DataModule6->Oper.locate("id", paint);
                list.changeButton->click();
            });
            d.pickOperationButton->click();
            EXPECT_TRUE(d.colourEdit->isEnabled());
            EXPECT_TRUE(d.colourLabel->isEnabled());
            EXPECT_EQ(d.basePriceEdit->text(), "4");
        });
        j.addButton->click();
    });
}

// 2026-03-04 is a Wednesday, the 6th a Friday, the 7th a Saturday and the 9th a Monday. Saturday
// comes up as a day off with no box ticked by hand.
const QDate wednesday{2026, 3, 4};
const QDate friday{2026, 3, 6};
const QDate saturday{2026, 3, 7};
const QDate monday{2026, 3, 9};

// The record dialog prices a record by its own day and the journal's shift:
// the operation's lowest step price, doubled on a day off, ×1.2 in shift 3 and
// ×1.5 in overtime. "Сумма" is the price times the pieces net of rejects,
// rounded half up to kopecks, as the journal's list shows it.
TEST_F(RecordPickTest, TheStoredPriceIsTheRulesPriceForTheRecordsOwnDayAndShift)
{
    // The lower step, 0.335, is the base price. For example, overtime on a Saturday gives
    // 0.335×2×1.5 = 1.005, and 13 good pieces make 13.065, shown as 13,07.
    const int cutting = plant::addOperation(product, plant::addKind("Резка"), 0, {0.5, 0.335});
    const struct {
        const char* name;
        bool change; // change mode on a stored record, else add mode
        int shift;
        QDate journalDay;    // the journal's date; a change's record is of that day
        bool journalHoliday; // "Выходной" ticked by hand in the journal
        double stored;       // a change's stored price
        QDate dialogDay;     // the date chosen in the dialog; invalid: kept
        bool dialogHoliday;  // "Выходной" ticked by hand in the dialog
        const char* quantity;
        bool dayOffShown;
        const char* price; // "Цена итог"
        const char* sum;   // "Сумма", 3 of the pieces rejected
        const char* question;
        ui::Button answer;
        const char* storedAfter;
    } cases[] = {
        {"add, Friday to Saturday", false, 1, friday, false, 0, saturday, false, "16", true, "0,67",
         "8,71", nullptr, ui::No, "0.67"},
        {"add overtime, Friday to Saturday", false, 4, friday, false, 0, saturday, false, "16",
         true, "1,005", "13,07", nullptr, ui::No, "1.005"},
        {"add, Saturday to Monday", false, 1, saturday, false, 0, monday, false, "16", false,
         "0,335", "4,36", nullptr, ui::No, "0.335"},
        {"add shift 3, holiday ticked in the dialog", false, 3, wednesday, false, 0, QDate(), true,
         "16", true, "0,804", "10,45", nullptr, ui::No, "0.804"},
        {"add shift 3, holiday ticked in the journal", false, 3, wednesday, true, 0, QDate(), false,
         "16", true, "0,804", "10,45", nullptr, ui::No, "0.804"},
        {"add shift 2, a working day", false, 2, wednesday, false, 0, QDate(), false, "16", false,
         "0,335", "4,36", nullptr, ui::No, "0.335"},
        {"change, Friday to Saturday", true, 1, friday, false, 0.335, saturday, false, "16", true,
         "0,67", "8,71", "Цена записи изменится: была 0,335, станет 0,67. Записать?", ui::Yes,
         "0.67"},
        {"change of the quantity only keeps the stored price", true, 4, saturday, false, 0.5025,
         QDate(), false, "20", true, "0,5025", "8,54", nullptr, ui::No, "0.5025"},
        {"change shift 3, holiday ticked", true, 3, wednesday, false, 0.402, QDate(), true, "16",
         true, "0,804", "10,45", "Цена записи изменится: была 0,402, станет 0,804. Записать?",
         ui::Yes, "0.804"},
        {"change, Saturday to Friday, answered No", true, 1, saturday, false, 0.67, friday, false,
         "16", false, "0,335", "4,36", "Цена записи изменится: была 0,67, станет 0,335. Записать?",
         ui::No, "0.67"},
    };
    // In every case 16 pieces with 3 rejects leave 13, except the quantity-only change: 20−3 = 17,
    // and 17×0.5025 = 8.5425, shown as 8,54.
    logIn("1189", [&](TForm1& j) {
        for (const auto& c : cases) {
            // Timesheet rows are cleared too, so no case sees what an earlier one left behind.
            database.exec("delete from accounts_dep.smena; delete from accounts_dep.h_tabel");
            if (c.change)
                plant::addRecord(
                    {worker, product, cutting, c.journalDay, c.shift, c.stored, 16, 3, 8});
            showJournal(j, c.journalDay, c.shift);
            if (c.journalHoliday)
                j.dayOffBox->setChecked(true);
            // Only this case's messages are counted; the answer is queued before the question can
            // appear.
            host.messages.clear();
            if (c.question)
                host.answer(c.answer);
            host.onShow<TForm11>([&](TForm11& d) {
                // In add mode the dialog starts empty and needs the picks, hours and rejects. In
                // change mode it opens on the stored record, which already holds them.
                if (!c.change) {
                    pickBoth(d, cutting);
                    EXPECT_EQ(d.basePriceEdit->text(), "0,335") << c.name;
                    d.hoursEdit->setText("8");
                    d.rejectsEdit->setText("3");
                }
                d.quantityEdit->setText(c.quantity);
                if (c.dialogDay.isValid())
                    d.datePicker->setDate(c.dialogDay);
                if (c.dialogHoliday)
                    d.dayOffBox->setChecked(true);
                EXPECT_EQ(d.dayOffBox->isChecked(), c.dayOffShown) << c.name;
                EXPECT_EQ(d.finalPriceEdit->text(), c.price) << c.name;
                EXPECT_EQ(d.sumEdit->text(), c.sum) << c.name;
                d.saveButton->click();
                // If the save left the dialog open, Cancel closes it so the next case starts
                // clean.
                if (d.isVisible())
                    d.cancelButton->click();
            });
            (c.change ? j.changeButton : j.addButton)->click();
            if (c.question) {
                ASSERT_EQ(host.messages.size(), 1u) << c.name;
                EXPECT_EQ(host.messages[0].text, c.question);
                EXPECT_EQ(host.messages[0].buttons, ui::Yes | ui::No);
            } else {
                EXPECT_TRUE(host.messages.empty()) << c.name;
            }
            EXPECT_EQ(database.scalar("select cena from accounts_dep.smena"), c.storedAfter)
                << c.name;
            // What the dialog showed is what the journal's list computes from the stored row.
            if (c.answer == ui::Yes || !c.question) {
                EXPECT_EQ(database.scalar("select replace(round((kol_vo-brak)*cena::numeric, "
                                          "2)::text, '.', ',') from accounts_dep.smena"),
                          c.sum)
                    << c.name;
            }
        }
    });
}

// The journal's "Итого (р.)" shows money with two decimals, and a record opened
// for a change shows the same amount, rejects deducted.
TEST_F(RecordPickTest, TheJournalShowsMoneyWithTwoDecimalsAndTheDialogTheSameSum)
{
    // The three rows make 160×1.11 = 177.60, 13×12 = 156.00 and 13×0.335 = 4.355, shown as 4,36.
    // The expected list puts them in the order of the workers' names: Андреев, Кузнецов, Яковлев.
    plant::addRecord({worker, product, operation, wednesday, 1, 1.11, 160, 0, 4});
    plant::addRecord(
        {plant::addWorker("Яковлев Я.Я."), product, operation, wednesday, 1, 12, 16, 3, 4});
    plant::addRecord(
        {plant::addWorker("Андреев А.А."), product, operation, wednesday, 1, 0.335, 16, 3, 4});
    logIn("1189", [&](TForm1& j) {
        showJournal(j, wednesday, 1);
        QStringList shown;
        for (int row = 0; row < 3; ++row)
            shown << j.recordsGrid->datasetModel()->index(row, 8).data().toString();
        EXPECT_EQ(shown, QStringList({"4,36", "177,60", "156,00"}));
        // The change opens the first row, Андреев's. With 16 rejects out of 16 pieces, no pieces
        // are left and the sum is 0,00.
        host.onShow<TForm11>([](TForm11& d) {
            EXPECT_EQ(d.sumEdit->text(), "4,36");
            d.rejectsEdit->setText("16");
            EXPECT_EQ(d.sumEdit->text(), "0,00");
            d.cancelButton->click();
        });
        j.changeButton->click();
    });
}

} // namespace
