/*
 * Tests the export of product output to a workbook. Each test loads records, picks a period, kind
 * and accepted-only switch with choose, presses the export button and reads back the xlsx file
 * that the captured Excel opened. exportOutput also checks that the export's dataset XLS_Rep is
 * closed afterwards and that exactly one new workbook was opened. sheetRow turns a row into text
 * with numbers in shortest form. The button caption "Excel (n из m)" reports the lines written,
 * and a failed open leaves it as it was.
 */
#include "excel_capture.h"
#include "plant_fixture.h"
#include "report_window_fixture.h"
#include "xlsx_reader.h"

#include <gmock/gmock.h>

using testing::UnorderedElementsAre;

namespace
{

class ProductOutputExportTest : public ReportWindowTest
{
protected:
    // Presses the export button and reads back the workbook it opened.
    xlsx_test::ReadWorkbook exportOutput()
    {
        // Counted before the click so the check also holds for a second export in the same test.
        const size_t before = excel.opened.size();
        window->productExportButton->click();
        EXPECT_FALSE(window->XLS_Rep.active());
        // Thrown rather than only expected, because reading a stale or missing workbook would make
        // the checks that follow meaningless; the test fails on the exception.
        if (excel.opened.size() != before + 1)
            throw std::runtime_error("no workbook was opened");
        return xlsx_test::ReadWorkbook(excel.opened.back());
    }

    // A row of the sheet as text, numbers in their shortest form ("2.5").
    static QStringList sheetRow(const xlsx_test::ReadWorkbook& book, int row)
    {
        QStringList cells;
        // Columns 1 to 5 are name, operation, product kind, boxes and pieces. 'g' with 15
        // significant digits drops trailing zeros, so 2.50 reads "2.5" and 10 reads "10".
        for (int column = 1; column <= 5; ++column)
            cells.append(book.isNumber(row, column)
                             ? QString::number(book.cellNumber(row, column), 'g', 15)
                             : book.cellText(row, column));
        return cells;
    }

    // Captures the workbooks the export opens for the whole test; blockDocuments makes later opens
    // fail.
    ExcelCapture excel;
};

const QStringList headings{"Наименование", "Операция", "Вид продукции", "Коробки", "Кол-во"};

TEST_F(ProductOutputExportTest, WritesOneLinePerProductKindAndColourWithBoxesAsNumbers)
{
    addFebruary2021();
    choose(february, lastOfFebruary);
    const xlsx_test::ReadWorkbook book = exportOutput();

    EXPECT_EQ(window->productExportButton->text(), "Excel (4 из 4)");
    // The heading plus one line per product, operation and colour gives four lines.
    ASSERT_EQ(book.rowCount(), 5);
    EXPECT_EQ(sheetRow(book, 1), headings);
    EXPECT_EQ(sheetRow(book, 2), (QStringList{"ЗГ-7", "Сварка", "Заготовки", "10", "5"}));
    // The colour joins the operation column as " (грунт)" or " (цвет: 7035)", unlike the reports'
    // "RAL" suffix. Boxes are numeric cells, 2.5 for 10 pieces of КР-100.
    EXPECT_THAT(
        (QList<QStringList>{sheetRow(book, 3), sheetRow(book, 4), sheetRow(book, 5)}),
        UnorderedElementsAre(
            QStringList{"КР-100", "Сварка", "Готовая продукция", "2.5", "10"},
            QStringList{"КР-100", "Покраска (грунт)", "Готовая продукция", "1", "4"},
            QStringList{"КР-100", "Покраска (цвет: 7035)", "Готовая продукция", "1.25", "5"}));
    EXPECT_TRUE(host.messages.empty());
}

// A fractional legacy quantity stays what it is, and boxes are the product's weight times the
// net pieces rounded to kopeck precision, as the product report prints them.
TEST_F(ProductOutputExportTest, FractionalQuantitiesSurviveAndBoxesHaveTwoDecimals)
{
    const int worker = plant::addWorker("Сидоров С.С.");
    const int product = plant::addProduct("ФЛ-9", 0.333);
    const int cutting = plant::addOperation(product, plant::addKind("Резка"), 0, {1});
    // Created with whole pieces, then set to 12.5 directly in the table.
    const int record = plant::addRecord({worker, product, cutting, february, 1, 1, 13, 0, 1});
    database.exec(QString("update accounts_dep.smena set kol_vo=12.5 where id=%1").arg(record));
    choose(february, february);
    const xlsx_test::ReadWorkbook book = exportOutput();

    ASSERT_EQ(book.rowCount(), 2);
    // Boxes are 0,333 × 12,5 = 4,1625, kept to two places as 4.16; pieces stay 12.5.
    EXPECT_EQ(sheetRow(book, 2),
              (QStringList{"ФЛ-9", "Резка", "Готовая продукция", "4.16", "12.5"}));
    // Boxes carry a two-place format; pieces and the text heading carry none.
    EXPECT_EQ(book.numberFormat(2, 4), "0.00");
    EXPECT_EQ(book.numberFormat(2, 5), "");
    EXPECT_EQ(book.numberFormat(1, 4), "") << "the heading is a text";
}

TEST_F(ProductOutputExportTest, TheChoicesOfTheWindowDecideWhatIsCounted)
{
    addFebruary2021();
    // Kind 2 leaves only ЗГ-7's one line.
    choose(february, lastOfFebruary, 2);
    xlsx_test::ReadWorkbook blanks = exportOutput();
    EXPECT_EQ(window->productExportButton->text(), "Excel (1 из 1)");
    ASSERT_EQ(blanks.rowCount(), 2);
    EXPECT_EQ(blanks.cellText(2, 3), "Заготовки");

    // "по" is the last day counted: the first of March brings its 100 pieces.
    choose(february, march);
    const xlsx_test::ReadWorkbook withMarch = exportOutput();
    EXPECT_EQ(window->productExportButton->text(), "Excel (4 из 4)");
    // February's 5 + 10 + 4 + 5 = 24 pieces plus March's 100 make 124.
    double pieces = 0;
    for (int row = 2; row <= withMarch.rowCount(); ++row)
        pieces += withMarch.cellNumber(row, 5);
    EXPECT_EQ(pieces, 124);

    // Only the colour-1 records are accepted, which leaves one line.
    database.exec("update accounts_dep.smena set ok='да' where color=1");
    choose(february, lastOfFebruary, 0, true);
    const xlsx_test::ReadWorkbook accepted = exportOutput();
    EXPECT_EQ(window->productExportButton->text(), "Excel (1 из 1)");
    EXPECT_EQ(sheetRow(accepted, 2),
              (QStringList{"КР-100", "Покраска (грунт)", "Готовая продукция", "1", "4"}));

    // A day with no records writes the heading row alone.
    choose(march.addDays(1), march.addDays(1));
    const xlsx_test::ReadWorkbook empty = exportOutput();
    EXPECT_EQ(window->productExportButton->text(), "Excel (0 из 0)");
    EXPECT_EQ(empty.rowCount(), 1);
    EXPECT_EQ(sheetRow(empty, 1), headings);
}

TEST_F(ProductOutputExportTest, CaptionCountsEveryLineWritten)
{
    const int worker = plant::addWorker("Сидоров С.С.");
    const int product = plant::addProduct("КР-200", 0.25);
    const int painting = plant::addOperation(product, plant::addKind("Покраска"), 0, {1});
    // Colours 2 to 41 make 40 distinct lines of one product and operation.
    for (int colour = 2; colour < 42; ++colour)
        plant::addRecord({worker, product, painting, february, 1, 1, 10, 0, 1, colour});
    choose(february, february);
    const xlsx_test::ReadWorkbook book = exportOutput();

    // The heading plus 40 lines gives 41 rows; each line is 10 pieces × 0,25 = 2.5 boxes.
    EXPECT_EQ(window->productExportButton->text(), "Excel (40 из 40)");
    EXPECT_EQ(book.rowCount(), 41);
    EXPECT_EQ(book.cellNumber(41, 4), 2.5);
}

TEST_F(ProductOutputExportTest, NoWorkbookMeansNothingWrittenAndTheCaptionKept)
{
    addFebruary2021();
    choose(february, lastOfFebruary);
    // The first export succeeds and sets the caption to "4 из 4" before opens are blocked.
    exportOutput();
    excel.blockDocuments();

    window->productExportButton->click();

    // The failed export keeps the earlier caption, closes its dataset, opens no second workbook
    // and reports one error.
    EXPECT_EQ(window->productExportButton->text(), "Excel (4 из 4)");
    EXPECT_FALSE(window->XLS_Rep.active());
    EXPECT_EQ(excel.opened.size(), 1u);
    EXPECT_EQ(host.texts(), std::vector<QString>{"Ошибка открытия файла Microsoft Excel."});
}

} // namespace
