#include "platform/report/layout.h"
#include "report_helpers.h"

#include <gtest/gtest.h>

namespace report
{
namespace
{

using testing::band;
using testing::texts;

// Output per worker and product, the way the period reports group it. Field names are upper
// case in the source and lower case in the definition.
ReportDefinition workerProductReport()
{
    const Style cell = Style().sized(9);
    const RowFunction net = [](const Row& row) { return row.number("kolvo") - row.number("brak"); };

    ReportDefinition definition;
    Group worker{fieldValue("fio"), band(6, {field({0, 0, 80, 6}, "fio", cell.bolded())}),
                 band(6, {label({0, 0, 60, 6}, "Итого по рабочему"),
                          total({150, 0, 40, 6}, "summa", cell, "#0.00")})};
    Group product{fieldValue("nom"), band(5, {field({5, 0, 60, 5}, "nom", cell)}),
                  band(5, {total({100, 0, 20, 5}, "kolvo", cell),
                           total({120, 0, 30, 5}, "summa", cell, "#0.000"),
                           total({150, 0, 20, 5}, net, cell)})};
    definition.groups = {worker, product};
    definition.detail = band(5, {field({100, 0, 20, 5}, "kolvo", cell),
                                 field({120, 0, 30, 5}, "summa", cell, "#0.000"),
                                 computed({150, 0, 20, 5}, net, cell)});
    definition.summary =
        band(8, {label({0, 0, 30, 8}, "Итого:"), total({100, 0, 20, 8}, "kolvo", cell),
                 total({120, 0, 30, 8}, "summa", cell, "#0.00")});
    return definition;
}

TEST(Grouping, NestedGroupsTotalEachGroupAndTheWholeReport)
{
    // Иванов's last product and Петров's first are the same: the product group still breaks.
    const MemoryDataSource source({"FIO", "NOM", "KOLVO", "SUMMA", "BRAK"},
                                  {{"Иванов", "B", 1, 10.0, QVariant()},
                                   {"Иванов", "A", 2, 1.5, 1},
                                   {"Иванов", "A", 3, 2.25, QVariant()},
                                   {"Петров", "A", 4, 0.125, 2}});

    const PreparedReport report = prepareReport(workerProductReport(), source);

    ASSERT_EQ(report.pages.size(), 1);
    EXPECT_EQ(texts(report.pages[0]).join(" | "),
              "Иванов | "             // worker header
              "B | 1 | 10,000 | 1 | " // product header, its row
              "1 | 10,000 | 1 | "     // product footer
              "A | 2 | 1,500 | 1 | 3 | 2,250 | 3 | "
              "5 | 3,750 | 4 | "             // net 4: the empty rejects count as 0
              "Итого по рабочему | 13,75 | " // worker footer
              "Петров | A | 4 | 0,125 | 2 | 4 | 0,125 | 2 | "
              "Итого по рабочему | 0,13 | " // reset after Иванов
              "Итого: | 10 | 13,88");       // summary over all rows

    // Bands follow each other down the page from the top margin.
    const QList<PlacedItem>& items = report.pages[0].items;
    EXPECT_DOUBLE_EQ(items.first().rectMm.top(), 10);
    for (int index = 1; index < items.size(); ++index)
        EXPECT_GE(items[index].rectMm.top(), items[index - 1].rectMm.top());
    // Fourteen bands: 6+5+5+5+5+5+5+5+6 for Иванов, 6+5+5+5+6 for Петров, 8 for the summary.
    EXPECT_DOUBLE_EQ(items.last().rectMm.bottom(), 10 + 82);
}

TEST(Grouping, EmptySourcePrintsOnePageWithTheFrameAndZeroTotals)
{
    ReportDefinition definition = workerProductReport();
    definition.title = band(10, {label({0, 0, 190, 10}, "Отчет по рабочим")});
    // The heading of the period reports: a keyless group whose footer is the grand total.
    Group heading{
        {},
        band(6, {label({0, 0, 190, 6}, "Фамилия")}),
        band(8, {label({0, 0, 30, 8}, "Всего:"), total({120, 0, 30, 8}, "summa", {}, "#0.00")})};
    definition.groups.prepend(heading);
    definition.pageFooter = band(5, {pageNumber({170, 0, 20, 5})});

    const PreparedReport report =
        prepareReport(definition, MemoryDataSource({"fio", "nom", "kolvo", "summa", "brak"}, {}));

    ASSERT_EQ(report.pages.size(), 1);
    EXPECT_EQ(texts(report.pages[0]).join(" | "),
              "Отчет по рабочим | Фамилия | Всего: | 0,00 | Итого: | 0 | 0,00 | 1");
}

// Totals add the values exactly: no binary noise however many lines, and a total of printed
// amounts equals their sum to the kopeck.
TEST(Grouping, TotalsAddTheLinesExactly)
{
    ReportDefinition definition;
    definition.summary =
        band(8, {total({0, 0, 40, 8}, "mass", {}), total({40, 0, 40, 8}, "summa", {}, "#0.00"),
                 total({80, 0, 40, 8}, "kolvo", {})});
    QList<QVariantList> rows;
    for (int line = 0; line < 10000; ++line)
        rows.append({9.01, line < 3 ? QVariant(3.33) : QVariant(), line < 2 ? 12.5 : 1});

    const PreparedReport report =
        prepareReport(definition, MemoryDataSource({"mass", "summa", "kolvo"}, rows));

    // In doubles: 90099,9999999906.
    const QList<QStringList> expected{{"90100", "9,99", "10023"}};
    EXPECT_EQ(texts(report), expected);
}

TEST(Grouping, UnknownFieldIsReported)
{
    ReportDefinition definition;
    definition.detail = band(5, {field({0, 0, 20, 5}, "no_such_field")});
    EXPECT_THROW(prepareReport(definition, MemoryDataSource({"fio"}, {{"Иванов"}})),
                 std::out_of_range);
}

} // namespace
} // namespace report
