/*
 * Tests the price list that the operation list writes to a workbook: one row per operation with
 * its mark, kind, current lowest step price and product kind, and what happens when the workbook
 * cannot be made. ExcelCapture records the path of each workbook opened and can block document
 * creation, and xlsx_test::ReadWorkbook reads a saved workbook back for the checks.
 */
#include "excel_capture.h"
#include "plant_fixture.h"
#include "program_fixture.h"
#include "refdata/operation_list.h"
#include "window_helpers.h"
#include "xlsx_reader.h"

#include <QFile>
#include <QFileInfo>

namespace
{

class PriceListTest : public ProgramTest
{
protected:
    // Writes an operation's stored list price straight into the table, so a test can show the
    // export does not use it.
    void setListPrice(int operation, const QString& price)
    {
        database.exec(QString("update accounts_dep.oper set cena_new=%1 where id=%2")
                          .arg(price)
                          .arg(operation));
    }

    // A row of the sheet as texts, numbers marked with "#".
    static QStringList sheetRow(const xlsx_test::ReadWorkbook& book, int row)
    {
        // Reads the first four columns. Numbers are formatted to at most 15 significant digits, so
        // a cell holding 0.95 reads as "#0.95".
        QStringList cells;
        for (int column = 1; column <= 4; ++column)
            cells << (book.isNumber(row, column)
                          ? "#" + QString::number(book.cellNumber(row, column), 'g', 15)
                          : book.cellText(row, column));
        return cells;
    }

    ExcelCapture excel;
    std::vector<QString>& opened = excel.opened;
};

// The price list holds what the operation list shows: each operation's lowest
// step price as it is now, not the list price stored with the operation.
TEST_F(PriceListTest, EveryOperationIsWrittenWithItsLowestStepPriceInOrder)
{
    const int bracket = plant::addProduct("КР-100");
    const int plate = plant::addProduct("АБ-1");
    const int welded = plant::addOperation(bracket, plant::addKind("Сварка"), 0, {1.02, 3});
    plant::addOperation(bracket, plant::addKind("Покраска"), 1, {4});
    const int bent = plant::addOperation(plate, plant::addKind("Гибка"), 0, {}); // no steps
    setListPrice(welded, "12.5");
    setListPrice(bent, "7");
    // Lowering welded's 1.02 step to 0.95 after creation makes its lowest price differ from every
    // step price it was created with, and from its list price of 12.5.
    database.exec(QString("update accounts_dep.norm set price = 0.95 where o_id = %1 and price = "
                          "1.02")
                      .arg(welded));

    TForm4& list = *forms().Form4;
    host.onShow<TForm4>([&](TForm4& shown) {
        // The list shows only operations that have steps, so it has two rows, while the workbook
        // has three rows under the header.
        EXPECT_EQ(columnTexts(*shown.listGrid, 2), QStringList({"4", "0,95"}));
        shown.excelButton->click();
    });
    list.showManaging();
    ASSERT_EQ(opened.size(), 1u);
    // The export's query is closed once the workbook has been written.
    EXPECT_FALSE(list.XLS_Rep.active());
    const xlsx_test::ReadWorkbook book(opened[0]);
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith("Прайс-лист "));
    EXPECT_EQ(book.rowCount(), 4);
    EXPECT_EQ(sheetRow(book, 1), QStringList({"Марка", "Операция", "Цена", "Вид"}));
    // An operation without steps is listed with no price.
    EXPECT_EQ(sheetRow(book, 2), QStringList({"АБ-1", "Гибка", "", "Готовая продукция"}));
    EXPECT_EQ(sheetRow(book, 3), QStringList({"КР-100", "Покраска", "#4", "Заготовки"}));
    EXPECT_EQ(sheetRow(book, 4), QStringList({"КР-100", "Сварка", "#0.95", "Готовая продукция"}));
    EXPECT_FALSE(book.isBold(1, 1));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PriceListTest, AWorkbookThatCannotBeMadeStopsTheExportAndTheNextOneReadsAfresh)
{
    const int bracket = plant::addProduct("КР-100");
    plant::addOperation(bracket, plant::addKind("Сварка"), 0, {3});
    // While blocked, the next export cannot create its workbook.
    excel.blockDocuments();

    TForm4& list = *forms().Form4;
    list.excelButton->click();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(list.XLS_Rep.active());
    EXPECT_EQ(host.texts(), std::vector<QString>({"Ошибка открытия файла Microsoft Excel."}));

    // Removing the file at excel.documents() lets the next export create its workbook. It holds
    // the header and two rows, including the kind added after the failure, so the export reads the
    // data again.
    QFile::remove(excel.documents());
    plant::addOperation(bracket, plant::addKind("Гибка"), 1, {3});
    list.excelButton->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(xlsx_test::ReadWorkbook(opened[0]).rowCount(), 3);
}

} // namespace
