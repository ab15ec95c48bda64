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
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {12, 10.5});
    }

    // Picks the worker and the operation in the open dialog.
    void pickBoth(TForm11& d)
    {
        host.onShow<TForm5>([](TForm5& list) { list.changeButton->click(); });
        d.pickWorkerButton->click();
        host.onShow<TForm4>([](TForm4& list) { list.changeButton->click(); });
        d.pickOperationButton->click();
    }

    int worker = 0;
    int product = 0;
    int operation = 0;
};

TEST_F(RecordPickTest, ThePriceRuleFollowsTheShiftAndTheDayOff)
{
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
        EXPECT_EQ(host.messages[0].text,
                  "Все поля должны быть заполнены! Не заполнено поле «ФИО».");
    });
}

TEST_F(RecordPickTest, APaintOperationEnablesItsColourField)
{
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

} // namespace
