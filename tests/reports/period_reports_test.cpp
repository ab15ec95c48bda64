/*
 * Tests the four period reports (by worker, by product, and their detailed forms) end to end
 * through the report window. Each test loads records, picks a period, product kind and
 * accepted-only switch with choose, presses a button and compares the printed lines of the
 * prepared report cell by cell. The print helper also checks that each press shows one print
 * preview and that the report's query is closed once the preview returns. Printed reports end with
 * the "Итого:" line and then the page number, which grandTotal relies on.
 */
#include "excel_capture.h"
#include "plant_fixture.h"
#include "platform/db/error.h"
#include "platform/report/prepared_report.h"
#include "report_window_fixture.h"
#include "reports/dataset_source.h"
#include "reports/detailed_product_report.h"
#include "reports/detailed_worker_report.h"
#include "reports/product_report.h"
#include "reports/worker_report.h"
#include "test_database.h"

#include <QPrintPreviewDialog>
#include <gmock/gmock.h>

using testing::UnorderedElementsAre;
using Line = QStringList;

namespace
{

// Each report's second printed line is its column headings, compared as a whole line; the
// empty-day test also builds its expected frames from these.
const Line workerHeadings{"Вид продукции", "Операция", "Цвет", "Количество", "Сумма"};
const Line productHeadings{"Вид продукции", "Операция", "Цвет", "Коробки", "Количество"};
const Line detailedWorkerHeadings{"Марка",  "Операция", "Цвет",   "Вид продукции",
                                  "Кол-во", "Брак",     "Годные", "Сумма"};
const Line detailedProductHeadings{"Марка", "Операция", "Цвет",    "Вид продукции", "Кол-во",
                                   "Брак",  "Годные",   "Коробки", "Сумма"};

// Builds on ReportWindowTest for the window, the host that records shown dialogs and messages,
// forms() and choose; the helpers here press one button and return what the report printed.
class PeriodReportsTest : public ReportWindowTest
{
protected:
    // Presses a report button and answers the printed lines of the report it previewed.
    QList<Line> print(QPushButton* button, PeriodReport& report)
    {
        // The count before the click is kept because host.shown grows over a test and several
        // tests print more than once; the check is that this press added exactly one preview.
        const auto previews =
            std::count(host.shown.begin(), host.shown.end(), "QPrintPreviewDialog");
        button->click();
        EXPECT_EQ(std::count(host.shown.begin(), host.shown.end(), "QPrintPreviewDialog"),
                  previews + 1);
        EXPECT_FALSE(report.query().active()) << "closed once the preview returns";
        // The lines are read from the report's Prepared result, which is still there after the
        // preview and its query are closed.
        return printedLines(report.Prepared);
    }

    // The grand total line of a report, "Итого:" and its totals.
    Line grandTotal(QPushButton* button, PeriodReport& report)
    {
        const QList<Line> lines = print(button, report);
        // The grand total is second from last because the page number follows it; with fewer than
        // two lines an empty Line is returned, so the comparison fails instead of indexing out of
        // range.
        return lines.size() < 2 ? Line{} : lines[lines.size() - 2];
    }
};

TEST_F(PeriodReportsTest, WorkerReportGroupsByWorkerAndProductWithColourSuffixes)
{
    addFebruary2021();
    choose(february, lastOfFebruary);
    const QList<Line> lines = print(window->workerReportButton, *forms().Form16);

    // Sixteen lines: title, headings, then per worker a name header, per product mark a header,
    // its detail lines, a product footer of pieces and sum, a worker footer of the sum alone, and
    // at the end "Итого:" and the page number "1".
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], Line{"   Отчет по рабочим за период с 01.02.2021 по 28.02.2021"});
    EXPECT_EQ(lines[1], workerHeadings);
    EXPECT_EQ(lines[2], Line{"Иванов И.И."});
    // The colour column is a suffix: a single space for no colour, " (грунт)" for colour 1 and "
    // (RAL: n)" otherwise, as the three lines below show.
    EXPECT_EQ(lines[3], Line{"КР-100"});
    // Two colours of one operation are two lines under the one product.
    EXPECT_THAT(
        lines.mid(4, 3),
        UnorderedElementsAre(Line{"Готовая продукция", "Сварка", " ", "10", "20,00"},
                             Line{"Готовая продукция", "Покраска", " (грунт)", "4", "6,00"},
                             Line{"Готовая продукция", "Покраска", " (RAL: 7035)", "5", "7,50"}));
    // Product footer: 10 + 4 + 5 = 19 pieces and 20,00 + 6,00 + 7,50 = 33,50. The 5 pieces of
    // colour 7035 are good pieces, since the detailed report shows that line as 6 made with 1
    // reject.
    EXPECT_EQ(lines[7], (Line{"19", "33,50"}));
    // The worker footer carries the sum only, here the same as the one product's 33,50.
    EXPECT_EQ(lines[8], Line{"33,50"});
    EXPECT_EQ(lines[9], Line{"Петров П.П."});
    EXPECT_EQ(lines[10], Line{"ЗГ-7"});
    EXPECT_EQ(lines[11], (Line{"Заготовки", "Сварка", " ", "5", "15,00"}));
    EXPECT_EQ(lines[12], (Line{"5", "15,00"}));
    EXPECT_EQ(lines[13], Line{"15,00"});
    // 33,50 for Иванов plus 15,00 for Петров gives 48,50.
    EXPECT_EQ(lines[14], (Line{"Итого:", "48,50"}));
    EXPECT_EQ(lines[15], Line{"1"});
}

TEST_F(PeriodReportsTest, ProductReportCountsBoxesFromTheNetQuantity)
{
    addFebruary2021();
    choose(february, lastOfFebruary);
    const QList<Line> lines = print(window->productReportButton, *forms().Form17);

    // There is no worker level here: lines group by product mark alone, ЗГ-7 before КР-100, and
    // each line gives boxes before pieces.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], Line{"   Отчет по продукции за период с 01.02.2021 по 28.02.2021"});
    EXPECT_EQ(lines[1], productHeadings);
    EXPECT_EQ(lines[2], Line{"ЗГ-7"});
    // Boxes are the product's weight times good pieces: ЗГ-7's 5 pieces make 10,00 boxes.
    EXPECT_EQ(lines[3], (Line{"Заготовки", "Сварка", " ", "10,00", "5"}));
    EXPECT_EQ(lines[4], (Line{"10,00", "5"}));
    EXPECT_EQ(lines[5], Line{"КР-100"});
    // КР-100 makes 0,25 box per piece: 10 pieces give 2,50, and the 7035 line gives 1,25 from its
    // 5 good pieces, not 1,50 from the 6 made.
    EXPECT_THAT(
        lines.mid(6, 3),
        UnorderedElementsAre(Line{"Готовая продукция", "Сварка", " ", "2,50", "10"},
                             Line{"Готовая продукция", "Покраска", " (грунт)", "1,00", "4"},
                             Line{"Готовая продукция", "Покраска", " (RAL: 7035)", "1,25", "5"}));
    // 2,50 + 1,00 + 1,25 = 4,75 boxes and 10 + 4 + 5 = 19 pieces.
    EXPECT_EQ(lines[9], (Line{"4,75", "19"}));
    // 10,00 + 4,75 = 14,75 boxes; 5 + 19 = 24 pieces.
    EXPECT_EQ(lines[10], (Line{"Итого:", "14,75", "24"}));
    EXPECT_EQ(lines[11], Line{"1"});
}

TEST_F(PeriodReportsTest, DetailedWorkerReportShowsPiecesRejectsAndNetPieces)
{
    addFebruary2021();
    // The operation's legacy price must not enter the bonus sum: only the record's price does,
    // and the bonus is rounded to kopecks per record (3.5% of 7,50 is 0,2625).
    database.exec(
        QString("update accounts_dep.oper set cena=999 where id=%1").arg(paintingOfBoxes));
    // Gives the colour-7035 records a prize of 3.5, so that row of the report's dataset carries a
    // bonus to check.
    database.exec("update accounts_dep.smena set prize=3.5 where color=7035");
    QVariant bonusOfRal;
    // The callback runs while the preview is shown. That is the only time w_Report is open, since
    // print then asserts the query is closed, so the bonus must be read inside it.
    host.onShow<QPrintPreviewDialog>([&](QPrintPreviewDialog&) {
        db::Dataset& query = forms().Form20->w_Report;
        ASSERT_TRUE(query.locate("color", 7035));
        bonusOfRal = query.fieldByName("s_prize").value();
    });
    choose(february, lastOfFebruary);
    const QList<Line> lines = print(window->detailedWorkerReportButton, *forms().Form20);

    // QVariant text uses a point, unlike the printed comma, so 0,2625 kept to two places reads
    // "0.26".
    EXPECT_EQ(bonusOfRal.toString(), "0.26");
    // Lines carry the raw colour number, then made, rejected and good pieces and the sum. Only
    // workers head groups, so there is one footer per worker and no product level.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], Line{"   Детальный отчет по рабочим за период с 01.02.2021 по 28.02.2021"});
    EXPECT_EQ(lines[1], detailedWorkerHeadings);
    EXPECT_EQ(lines[2], Line{"Иванов И.И."});
    // The two Покраска lines differ only in colour and are matched in any order; Сварка is
    // expected right after them.
    EXPECT_THAT(
        lines.mid(3, 2),
        UnorderedElementsAre(
            Line{"КР-100", "Покраска", "1", "Готовая продукция", "4", "0", "4", "6,00"},
            Line{"КР-100", "Покраска", "7035", "Готовая продукция", "6", "1", "5", "7,50"}));
    EXPECT_EQ(lines[5],
              (Line{"КР-100", "Сварка", "0", "Готовая продукция", "10", "0", "10", "20,00"}));
    // Worker footer: 4 + 6 + 10 = 20 made, 1 rejected, 4 + 5 + 10 = 19 good, and 33,50.
    EXPECT_EQ(lines[6], (Line{"20", "1", "19", "33,50"}));
    EXPECT_EQ(lines[7], Line{"Петров П.П."});
    EXPECT_EQ(lines[8], (Line{"ЗГ-7", "Сварка", "0", "Заготовки", "5", "0", "5", "15,00"}));
    EXPECT_EQ(lines[9], (Line{"5", "0", "5", "15,00"}));
    // 20 + 5 = 25 made, 1 rejected, 19 + 5 = 24 good, and 33,50 + 15,00 = 48,50.
    EXPECT_EQ(lines[10], (Line{"Итого:", "25", "1", "24", "48,50"}));
    EXPECT_EQ(lines[11], Line{"1"});
}

TEST_F(PeriodReportsTest, DetailedProductReportCountsBoxesFromNetPieces)
{
    addFebruary2021();
    choose(february, lastOfFebruary);
    const QList<Line> lines = print(window->detailedProductReportButton, *forms().Form21);

    // Groups by product mark; each line adds boxes from good pieces before the sum, so footers and
    // the grand total have five numeric cells.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0],
              Line{"   Детальный отчет по продукции за период с 01.02.2021 по 28.02.2021"});
    EXPECT_EQ(lines[1], detailedProductHeadings);
    EXPECT_EQ(lines[2], Line{"ЗГ-7"});
    EXPECT_EQ(lines[3],
              (Line{"ЗГ-7", "Сварка", "0", "Заготовки", "5", "0", "5", "10,00", "15,00"}));
    EXPECT_EQ(lines[4], (Line{"5", "0", "5", "10,00", "15,00"}));
    EXPECT_EQ(lines[5], Line{"КР-100"});
    EXPECT_THAT(lines.mid(6, 2),
                UnorderedElementsAre(Line{"КР-100", "Покраска", "1", "Готовая продукция", "4", "0",
                                          "4", "1,00", "6,00"},
                                     Line{"КР-100", "Покраска", "7035", "Готовая продукция", "6",
                                          "1", "5", "1,25", "7,50"}));
    EXPECT_EQ(lines[8], (Line{"КР-100", "Сварка", "0", "Готовая продукция", "10", "0", "10", "2,50",
                              "20,00"}));
    // Boxes are 1,00 + 1,25 + 2,50 = 4,75, the 1,25 coming from the 5 good pieces of 7035.
    EXPECT_EQ(lines[9], (Line{"20", "1", "19", "4,75", "33,50"}));
    EXPECT_EQ(lines[10], (Line{"Итого:", "25", "1", "24", "14,75", "48,50"}));
    EXPECT_EQ(lines[11], Line{"1"});
}

// "по" is the last day counted, and the title names exactly the days covered.
TEST_F(PeriodReportsTest, APeriodRunsFromItsFirstDayToItsLastIncluded)
{
    addFebruary2021();
    // Each case is a period, the dates its title must name and the worker report's grand total, so
    // a boundary day left out or counted twice changes the total.
    const struct {
        QDate from, to;
        QString dates;
        Line total;
    } cases[] = {
        {february, february, "с 01.02.2021 по 01.02.2021", {"Итого:", "20,00"}},
        {lastOfFebruary, lastOfFebruary, "с 28.02.2021 по 28.02.2021", {"Итого:", "7,50"}},
        {march, march, "с 01.03.2021 по 01.03.2021", {"Итого:", "200,00"}},
        {february.addDays(-1), march, "с 31.01.2021 по 01.03.2021", {"Итого:", "448,50"}},
    };
    for (const auto& c : cases) {
        // The same window and report are reused for every case; only the period changes between
        // presses.
        choose(c.from, c.to);
        const QList<Line> lines = print(window->workerReportButton, *forms().Form16);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], Line{"   Отчет по рабочим за период " + c.dates});
        EXPECT_EQ(lines[lines.size() - 2], c.total) << qPrintable(c.dates);
    }
}

TEST_F(PeriodReportsTest, ADayWithoutRecordsPrintsTheFrameWithZeroTotals)
{
    addFebruary2021();
    // The second of March has no records, so each report prints only its title, headings, a zero
    // grand total and the page number, with no group lines.
    choose(march.addDays(1), march.addDays(1));
    const QString dates = " за период с 02.03.2021 по 02.03.2021";
    struct Case {
        QPushButton* button;
        PeriodReport* report;
        QList<Line> lines;
    };
    const Case cases[] = {
        {window->workerReportButton,
         forms().Form16,
         {{"   Отчет по рабочим" + dates}, workerHeadings, {"Итого:", "0,00"}, {"1"}}},
        {window->productReportButton,
         forms().Form17,
         {{"   Отчет по продукции" + dates}, productHeadings, {"Итого:", "0,00", "0"}, {"1"}}},
        {window->detailedWorkerReportButton,
         forms().Form20,
         {{"   Детальный отчет по рабочим" + dates},
          detailedWorkerHeadings,
          {"Итого:", "0", "0", "0", "0,00"},
          {"1"}}},
        {window->detailedProductReportButton,
         forms().Form21,
         {{"   Детальный отчет по продукции" + dates},
          detailedProductHeadings,
          {"Итого:", "0", "0", "0", "0,00", "0,00"},
          {"1"}}},
    };
    // The title goes into the failure message to tell which report failed.
    for (const Case& c : cases)
        EXPECT_EQ(print(c.button, *c.report), c.lines) << qPrintable(c.lines[0][0]);
}

TEST_F(PeriodReportsTest, APeriodEndingBeforeItStartsIsRefusedAndNothingIsShown)
{
    addFebruary2021();
    // Records any workbook the export button opens, so the test can show that none was opened.
    ExcelCapture excel;
    // "по" (March) lies before "с" (February).
    choose(march, february);
    for (QPushButton* button : {window->workerReportButton, window->productReportButton,
                                window->detailedWorkerReportButton,
                                window->detailedProductReportButton, window->productExportButton}) {
        // Cleared for each button, so every press must add exactly one message of its own.
        host.messages.clear();
        button->click();
        ASSERT_EQ(host.messages.size(), 1u) << qPrintable(button->text());
        EXPECT_EQ(host.messages[0].text, "Период задан неверно: дата «по» раньше даты «с».");
        EXPECT_EQ(host.messages[0].caption, "Ошибка");
        EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
    }
    // No preview or other dialog was shown for any of the five presses.
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(excel.opened.empty());
    // The export caption shows no lines written.
    EXPECT_EQ(window->productExportButton->text(), "Excel (0 из 0)");
}

// "Заготовки" is every kind other than finished goods, a legacy kind 5 included, so the two
// choices add up to "Все".
TEST_F(PeriodReportsTest, TheTwoProductKindsAddUpToAll)
{
    addFebruary2021();
    const int worker = plant::addWorker("Сидоров С.С.");
    // A product of weight 0,5 with an operation of kind 5, priced 0,335.
    const int product = plant::addProduct("ЛС-2", 0.5);
    const int cutting = plant::addOperation(product, plant::addKind("Резка"), 5, {0.335});
    plant::addRecord({worker, product, cutting, february.addDays(2), 4, 0.335, 13, 0, 2});
    struct Case {
        int kind;
        Line workerTotal;
        Line detailedProductTotal;
    };
    // Kind 2 takes ЗГ-7's 15,00 plus the new 4,36, giving 19,36; kind 1 takes only КР-100's 33,50;
    // kind 0 takes both, giving 52,86. In the detailed product total, 5 + 13 = 18 pieces and 10,00
    // + 6,50 = 16,50 boxes.
    const Case cases[] = {
        // 0,335 × 13 = 4,355 is 4,36.
        {2, {"Итого:", "19,36"}, {"Итого:", "18", "0", "18", "16,50", "19,36"}},
        {1, {"Итого:", "33,50"}, {"Итого:", "20", "1", "19", "4,75", "33,50"}},
        {0, {"Итого:", "52,86"}, {"Итого:", "38", "1", "37", "21,25", "52,86"}},
    };
    for (const Case& c : cases) {
        choose(february, lastOfFebruary, c.kind);
        EXPECT_EQ(grandTotal(window->workerReportButton, *forms().Form16), c.workerTotal) << c.kind;
        EXPECT_EQ(grandTotal(window->detailedProductReportButton, *forms().Form21),
                  c.detailedProductTotal)
            << c.kind;
    }
    // The last case left kind 0 chosen, so the product report also lists the kind-5 line, named
    // "Заготовки", with 13 × 0,5 = 6,50 boxes.
    const QList<Line> blanks = print(window->productReportButton, *forms().Form17);
    EXPECT_TRUE(blanks.contains(Line{"Заготовки", "Резка", " ", "6,50", "13"}));
}

TEST_F(PeriodReportsTest, OnlyAcceptedRecordsCountWhenAsked)
{
    addFebruary2021();
    // Colour-1 records are marked 'ok' and colour-7035 records 'да'; the totals show that both
    // marks count as accepted.
    database.exec("update accounts_dep.smena set ok='ok' where color=1");
    database.exec("update accounts_dep.smena set ok='да' where color=7035");
    struct Case {
        bool acceptedOnly;
        QString title;
        Line workerTotal;
        Line productTotal;
    };
    // Accepted only keeps the two Покраска lines: 6,00 + 7,50 = 13,50, boxes 1,00 + 1,25 = 2,25
    // and pieces 4 + 5 = 9. The title then gains ", только принятые записи".
    const Case cases[] = {
        {true,
         "   Отчет по рабочим за период с 01.02.2021 по 28.02.2021, только принятые записи",
         {"Итого:", "13,50"},
         {"Итого:", "2,25", "9"}},
        {false,
         "   Отчет по рабочим за период с 01.02.2021 по 28.02.2021",
         {"Итого:", "48,50"},
         {"Итого:", "14,75", "24"}},
    };
    // Checked before choose sets the switch for the cases.
    EXPECT_FALSE(window->acceptedOnlyBox->isChecked()) << "off at the start";
    EXPECT_EQ(window->acceptedOnlyBox->text(), "Только принятые");
    for (const Case& c : cases) {
        choose(february, lastOfFebruary, 0, c.acceptedOnly);
        const QList<Line> workers = print(window->workerReportButton, *forms().Form16);
        ASSERT_GE(workers.size(), 2);
        EXPECT_EQ(workers[0], Line{c.title});
        EXPECT_EQ(workers[workers.size() - 2], c.workerTotal);
        EXPECT_EQ(grandTotal(window->productReportButton, *forms().Form17), c.productTotal);
    }
}

TEST_F(PeriodReportsTest, ADatasetFeedsAReportTheRowsItsFilterLeaves)
{
    addFebruary2021();
    // The product report's query is opened directly for February, without pressing a button.
    PeriodQuery& query = forms().Form17->t_Report;
    query.openFor({{february, lastOfFebruary}});
    // Keeps only rows with naimen 1, which here leaves ЗГ-7's one row.
    query.setFilter("naimen=1");
    query.setFiltered(true);
    const reports::DatasetSource source(query);
    // The source counts the rows left after the filter, not all the rows the query returned.
    ASSERT_EQ(source.rowCount(), 1);
    EXPECT_EQ(source.value(0, "NOM").toString(), "ЗГ-7");
    // An unknown field name throws db::Error rather than giving an empty value.
    EXPECT_THROW(source.value(0, "nosuch"), db::Error);
}

// Two workers of the same name are two groups, each with its own records and totals.
TEST_F(PeriodReportsTest, NamesakesAreTwoWorkersInBothWorkerReports)
{
    addFebruary2021();
    // Same name as the existing Иванов, under a new key; 3 pieces at 4 give 12,00.
    const int namesake = plant::addWorker("Иванов И.И.");
    const int product = plant::addProduct("ПЛ-1");
    const int bending = plant::addOperation(product, plant::addKind("Гибка"), 0, {4});
    plant::addRecord({namesake, product, bending, february.addDays(3), 1, 4, 3, 0, 8});
    choose(february, lastOfFebruary);
    const Line name{"Иванов И.И."};
    struct Case {
        QPushButton* button;
        PeriodReport* report;
        QList<Line> namesakeGroup;
    };
    const Case cases[] = {
        {window->workerReportButton,
         forms().Form16,
         {name,
          {"ПЛ-1"},
          {"Готовая продукция", "Гибка", " ", "3", "12,00"},
          {"3", "12,00"},
          {"12,00"}}},
        {window->detailedWorkerReportButton,
         forms().Form20,
         {name,
          {"ПЛ-1", "Гибка", "0", "Готовая продукция", "3", "0", "3", "12,00"},
          {"3", "0", "3", "12,00"}}},
    };
    for (const Case& c : cases) {
        const QList<Line> lines = print(c.button, *c.report);
        // Two name headers mean two groups, not one merged group.
        EXPECT_EQ(lines.count(name), 2);
        // Searches from just after the first header; the namesake's group is expected to be the
        // second one, followed by its own lines and footers only.
        const auto second = lines.indexOf(name, lines.indexOf(name) + 1);
        ASSERT_GT(second, 0);
        EXPECT_EQ(lines.mid(second, c.namesakeGroup.size()), c.namesakeGroup);
    }
}

// A record's worker number is the directory's key: a code that differs from the key, or one
// code on two rows, neither drops nor doubles a record, and a number the directory lacks
// still prints, once, under that number.
TEST_F(PeriodReportsTest, EveryRecordCountsOnceWhateverTheDirectoryHolds)
{
    const int product = plant::addProduct("КР-5");
    const int welding = plant::addOperation(product, plant::addKind("Сварка"), 0, {1});
    // Person 1 has a code that differs from its key; persons 2 and 3 share a code and a name.
    database.exec("insert into cmn_contractor.person (id, s_code, s_caption) values "
                  "(1, '901', 'Орлов О.О.'), (2, '3', 'Павлов П.П.'), (3, '3', 'Павлов П.П.')");
    // One record for each worker, 18 pieces at price 1; worker 77 has no directory row.
    for (const int worker : {1, 2, 3, 77})
        plant::addRecord({worker, product, welding, february, 1, 1, 18, 0, 8});
    choose(february, february);

    const QList<Line> workers = print(window->workerReportButton, *forms().Form16);
    const QList<Line> details = print(window->detailedWorkerReportButton, *forms().Form20);

    const Line line{"Готовая продукция", "Сварка", " ", "18", "18,00"};
    // Four records give four lines: none is dropped and none is doubled by the shared code.
    EXPECT_EQ(workers.count(line), 4);
    // Keys 2 and 3 head two groups although their names match.
    EXPECT_EQ(workers.count(Line{"Павлов П.П."}), 2);
    EXPECT_EQ(workers.count(Line{"Орлов О.О."}), 1);
    EXPECT_EQ(workers.count(Line{"№ 77 (нет в справочнике)"}), 1);
    // 4 × 18,00 = 72,00.
    EXPECT_EQ(workers[workers.size() - 2], (Line{"Итого:", "72,00"}));
    EXPECT_EQ(details.count(Line{"№ 77 (нет в справочнике)"}), 1);
    EXPECT_EQ(details[details.size() - 2], (Line{"Итого:", "72", "0", "72", "72,00"}));
}

} // namespace
