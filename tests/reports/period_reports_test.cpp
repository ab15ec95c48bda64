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

class PeriodReportsTest : public ReportWindowTest
{
protected:
    // Presses a report button and answers the printed lines of the report it previewed.
    QList<Line> print(QPushButton* button, PeriodReport& report)
    {
        const auto previews =
            std::count(host.shown.begin(), host.shown.end(), "QPrintPreviewDialog");
        button->click();
        EXPECT_EQ(std::count(host.shown.begin(), host.shown.end(), "QPrintPreviewDialog"),
                  previews + 1);
        EXPECT_FALSE(report.query().active()) << "closed once the preview returns";
        return printedLines(report.Prepared);
    }
};

TEST_F(PeriodReportsTest, WorkerReportGroupsByWorkerAndProductWithColourSuffixes)
{
    addFebruary2021();
    choose(february, march);
    const QList<Line> lines = print(window->workerReportButton, *forms().Form16);

    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], Line{"   Отчет по рабочим за период с 01.02.2021 по 01.03.2021"});
    EXPECT_EQ(lines[1], Line{"Иванов И.И."});
    EXPECT_EQ(lines[2], Line{"КР-100"});
    // Two colours of one operation are two lines under the one product.
    EXPECT_THAT(
        lines.mid(3, 3),
        UnorderedElementsAre(Line{"Готовая продукция", "Сварка", " ", "10", "20,000"},
                             Line{"Готовая продукция", "Покраска", " (грунт)", "4", "6,000"},
                             Line{"Готовая продукция", "Покраска", " (RAL: 7035)", "5", "7,500"}));
    EXPECT_EQ(lines[6], (Line{"19", "33,500"}));
    EXPECT_EQ(lines[7], Line{"33,50"});
    EXPECT_EQ(lines[8], Line{"Петров П.П."});
    EXPECT_EQ(lines[9], Line{"ЗГ-7"});
    EXPECT_EQ(lines[10], (Line{"Заготовки", "Сварка", " ", "5", "15,000"}));
    EXPECT_EQ(lines[11], (Line{"5", "15,000"}));
    EXPECT_EQ(lines[12], Line{"15,00"});
    EXPECT_EQ(lines[13], (Line{"Итого:", "48,50"}));
    EXPECT_EQ(lines[14], Line{"1"});
}

TEST_F(PeriodReportsTest, ProductReportCountsBoxesFromTheNetQuantity)
{
    addFebruary2021();
    choose(february, march);
    const QList<Line> lines = print(window->productReportButton, *forms().Form17);

    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], Line{"   Отчет по продукции за период с 01.02.2021 по 01.03.2021"});
    EXPECT_EQ(lines[1], (Line{"Коробки", "Количество"}));
    EXPECT_EQ(lines[2], Line{"ЗГ-7"});
    EXPECT_EQ(lines[3], (Line{"Заготовки", "Сварка", " ", "10", "5"}));
    EXPECT_EQ(lines[4], (Line{"10", "5"}));
    EXPECT_EQ(lines[5], Line{"КР-100"});
    EXPECT_THAT(
        lines.mid(6, 3),
        UnorderedElementsAre(Line{"Готовая продукция", "Сварка", " ", "2,5", "10"},
                             Line{"Готовая продукция", "Покраска", " (грунт)", "1", "4"},
                             Line{"Готовая продукция", "Покраска", " (RAL: 7035)", "1,25", "5"}));
    EXPECT_EQ(lines[9], (Line{"4,75", "19"}));
    EXPECT_EQ(lines[10], (Line{"Итого:", "15", "24"}));
    EXPECT_EQ(lines[11], Line{"1"});
}

TEST_F(PeriodReportsTest, DetailedWorkerReportShowsGrossQuantityRejectsAndTheBareColour)
{
    addFebruary2021();
    // The operation's legacy price must not enter the bonus sum: only the record's price does.
    database.exec(
        QString("update accounts_dep.oper set cena=999 where id=%1").arg(paintingOfBoxes));
    database.exec("update accounts_dep.smena set prize=10 where color=7035");
    double bonusOfRal = -1;
    host.onShow<QPrintPreviewDialog>([&](QPrintPreviewDialog&) {
        db::Dataset& query = forms().Form20->w_Report;
        ASSERT_TRUE(query.locate("color", 7035));
        bonusOfRal = query.fieldByName("s_prize").asFloat();
    });
    choose(february, march);
    const QList<Line> lines = print(window->detailedWorkerReportButton, *forms().Form20);

    EXPECT_DOUBLE_EQ(bonusOfRal, 10 * 5 * 1.5 / 100);
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], Line{"   Детальный отчет по рабочим за период с 01.02.2021 по 01.03.2021"});
    EXPECT_EQ(lines[1], (Line{"Брак", "Количество", "Сумма"}));
    EXPECT_EQ(lines[2], Line{"Иванов И.И."});
    EXPECT_THAT(lines.mid(3, 2),
                UnorderedElementsAre(
                    Line{"КР-100", "Покраска", "1", "Готовая продукция", "0", "4", "6,00"},
                    Line{"КР-100", "Покраска", "7035", "Готовая продукция", "1", "6", "7,50"}));
    EXPECT_EQ(lines[5], (Line{"КР-100", "Сварка", "0", "Готовая продукция", "0", "10", "20,00"}));
    EXPECT_EQ(lines[6], (Line{"1", "20", "33,50"}));
    EXPECT_EQ(lines[7], Line{"Петров П.П."});
    EXPECT_EQ(lines[8], (Line{"ЗГ-7", "Сварка", "0", "Заготовки", "0", "5", "15,00"}));
    EXPECT_EQ(lines[9], (Line{"0", "5", "15,00"}));
    EXPECT_EQ(lines[10], (Line{"Итого:", "1", "25", "48,50"}));
    EXPECT_EQ(lines[11], Line{"1"});
}

TEST_F(PeriodReportsTest, DetailedProductReportCountsBoxesFromTheGrossQuantity)
{
    addFebruary2021();
    choose(february, march);
    const QList<Line> lines = print(window->detailedProductReportButton, *forms().Form21);

    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0],
              Line{"   Детальный отчет по продукции за период с 01.02.2021 по 01.03.2021"});
    EXPECT_EQ(lines[1], (Line{"Брак", "Коробки", "Кол-во", "Сумма"}));
    EXPECT_EQ(lines[2], Line{"ЗГ-7"});
    EXPECT_EQ(lines[3], (Line{"ЗГ-7", "Сварка", "0", "Заготовки", "0", "10", "5", "15,000"}));
    EXPECT_EQ(lines[4], (Line{"0", "10,00", "5", "15,00"}));
    EXPECT_EQ(lines[5], Line{"КР-100"});
    EXPECT_THAT(
        lines.mid(6, 2),
        UnorderedElementsAre(
            Line{"КР-100", "Покраска", "1", "Готовая продукция", "0", "1", "4", "6,000"},
            Line{"КР-100", "Покраска", "7035", "Готовая продукция", "1", "1,5", "6", "7,500"}));
    EXPECT_EQ(lines[8],
              (Line{"КР-100", "Сварка", "0", "Готовая продукция", "0", "2,5", "10", "20,000"}));
    EXPECT_EQ(lines[9], (Line{"1", "5,00", "20", "33,50"}));
    EXPECT_EQ(lines[10], (Line{"Итого:", "1", "15", "25", "48,50"}));
    EXPECT_EQ(lines[11], Line{"1"});
}

TEST_F(PeriodReportsTest, APeriodEndingWhereItStartsPrintsNoDetailLines)
{
    addFebruary2021();
    choose(february, february);
    const QString dates = " за период с 01.02.2021 по 01.02.2021";
    struct Case {
        QPushButton* button;
        PeriodReport* report;
        QList<Line> lines;
    };
    const Case cases[] = {
        {window->workerReportButton,
         forms().Form16,
         {{"   Отчет по рабочим" + dates}, {"Итого:", "0,00"}, {"1"}}},
        {window->productReportButton,
         forms().Form17,
         {{"   Отчет по продукции" + dates},
          {"Коробки", "Количество"},
          {"Итого:", "0", "0"},
          {"1"}}},
        {window->detailedWorkerReportButton,
         forms().Form20,
         {{"   Детальный отчет по рабочим" + dates},
          {"Брак", "Количество", "Сумма"},
          {"Итого:", "0", "0", "0,00"},
          {"1"}}},
        {window->detailedProductReportButton,
         forms().Form21,
         {{"   Детальный отчет по продукции" + dates},
          {"Брак", "Коробки", "Кол-во", "Сумма"},
          {"Итого:", "0", "0", "0", "0,00"},
          {"1"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print(c.button, *c.report), c.lines) << qPrintable(c.lines[0][0]);
}

TEST_F(PeriodReportsTest, TheProductKindFiltersTheRowsAndTheGrandTotals)
{
    addFebruary2021();
    struct Case {
        int kind;
        Line workerTotal;
        Line detailedProductTotal;
    };
    const Case cases[] = {
        {2, {"Итого:", "15,00"}, {"Итого:", "0", "10", "5", "15,00"}},
        {1, {"Итого:", "33,50"}, {"Итого:", "1", "5", "20", "33,50"}},
        {0, {"Итого:", "48,50"}, {"Итого:", "1", "15", "25", "48,50"}},
    };
    for (const Case& c : cases) {
        choose(february, march, c.kind);
        const QList<Line> workers = print(window->workerReportButton, *forms().Form16);
        const QList<Line> products = print(window->detailedProductReportButton, *forms().Form21);
        EXPECT_EQ(workers[workers.size() - 2], c.workerTotal) << c.kind;
        EXPECT_EQ(products[products.size() - 2], c.detailedProductTotal) << c.kind;
    }
    // The kind's filter text stays on the query; "Все" only switches it off.
    EXPECT_EQ(forms().Form16->t_Report.filter(), "naimen=0");
    EXPECT_FALSE(forms().Form16->t_Report.filtered());
}

TEST_F(PeriodReportsTest, ADatasetFeedsAReportTheRowsItsFilterLeaves)
{
    addFebruary2021();
    db::Dataset& query = forms().Form17->t_Report;
    query.setParam("data1", QDateTime(february.startOfDay()));
    query.setParam("data2", QDateTime(march.startOfDay()));
    query.setFilter("naimen=1");
    query.setFiltered(true);
    query.open();
    const reports::DatasetSource source(query);
    ASSERT_EQ(source.rowCount(), 1);
    EXPECT_EQ(source.value(0, "NOM").toString(), "ЗГ-7");
    EXPECT_THROW(source.value(0, "nosuch"), db::Error);
}

// Two workers of the same name are two groups, each with its own records and totals.
TEST_F(PeriodReportsTest, NamesakesAreTwoWorkersInBothWorkerReports)
{
    addFebruary2021();
    const int namesake = plant::addWorker("Иванов И.И.");
    const int product = plant::addProduct("ПЛ-1");
    const int bending = plant::addOperation(product, plant::addKind("Гибка"), 0, {4});
    plant::addRecord({namesake, product, bending, february.addDays(3), 1, 4, 3, 0, 8});
    choose(february, march);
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
          {"Готовая продукция", "Гибка", " ", "3", "12,000"},
          {"3", "12,000"},
          {"12,00"}}},
        {window->detailedWorkerReportButton,
         forms().Form20,
         {name,
          {"ПЛ-1", "Гибка", "0", "Готовая продукция", "0", "3", "12,00"},
          {"0", "3", "12,00"}}},
    };
    for (const Case& c : cases) {
        const QList<Line> lines = print(c.button, *c.report);
        EXPECT_EQ(lines.count(name), 2);
        const auto second = lines.indexOf(name, lines.indexOf(name) + 1);
        ASSERT_GT(second, 0);
        EXPECT_EQ(lines.mid(second, c.namesakeGroup.size()), c.namesakeGroup);
    }
}

} // namespace
