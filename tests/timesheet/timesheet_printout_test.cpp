#include "app/forms.h"
#include "plant_fixture.h"
#include "platform/report/pdf_writer.h"
#include "timesheet/timesheet_printout.h"
#include "timesheet_fixture.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <algorithm>

namespace
{

// Every line that starts with the text, top to bottom: the texts of the items that share the
// top edge of an item with that text, from left to right; frames without text are left out.
QList<QStringList> linesOf(const report::Page& page, const QString& first)
{
    QList<double> tops;
    for (const report::PlacedItem& item : page.items)
        if (item.text == first && !tops.contains(item.rectMm.top()))
            tops << item.rectMm.top();
    std::sort(tops.begin(), tops.end());
    QList<QStringList> lines;
    for (double top : tops) {
        QList<report::PlacedItem> line;
        for (const report::PlacedItem& item : page.items)
            if (qFuzzyCompare(item.rectMm.top(), top) && !item.text.isEmpty())
                line.append(item);
        std::sort(line.begin(), line.end(),
                  [](const auto& a, const auto& b) { return a.rectMm.left() < b.rectMm.left(); });
        QStringList texts;
        for (const report::PlacedItem& item : line)
            texts << item.text;
        lines << texts;
    }
    return lines;
}

// The first line that starts with the text; frames without text are left out.
QStringList lineOf(const report::Page& page, const QString& first)
{
    return linesOf(page, first).value(0);
}

// The text lowest on the page: the page footer's page number.
QString footerOf(const report::Page& page)
{
    return std::max_element(
               page.items.begin(), page.items.end(),
               [](const auto& a, const auto& b) { return a.rectMm.top() < b.rectMm.top(); })
        ->text;
}

// A name, then 31 day values (0 where none is given), then the month's total.
QStringList workerLine(const QString& name, const std::map<int, int>& hours)
{
    QStringList line{name};
    int total = 0;
    for (int day = 1; day <= 31; ++day) {
        const int value = hours.count(day) ? hours.at(day) : 0;
        total += value;
        line << QString::number(value);
    }
    return line << QString::number(total);
}

QStringList headingLine(const QString& heading)
{
    QStringList line{heading};
    for (int day = 1; day <= 31; ++day)
        line << QString::number(day);
    return line << "Итого";
}

class TimesheetPrintoutTest : public TimesheetTest
{
protected:
    // Presses "Печать" on the month of the date; answers the pages the preview shows.
    report::PreparedReport print(const QDate& month)
    {
        report::PreparedReport pages;
        openTimesheet(month, [&](TForm19& w) {
            host.onShow<QPrintPreviewDialog>(
                [&](QPrintPreviewDialog&) { pages = forms().Form15->Prepare(); });
            w.printButton->click();
            w.reject();
        });
        EXPECT_FALSE(forms().Form15->H_Tabel.active());
        return pages;
    }
};

// Two workers of the same name are two lines, each with its own hours.
TEST_F(TimesheetPrintoutTest, OneLinePerWorkerWithAllShiftsAddedUp)
{
    const int ivanov = plant::addWorker("Иванов И.И.");
    const int namesake = plant::addWorker("Иванов И.И.");
    const int petrov = plant::addWorker("Петров П.П.");
    addTimesheetRow(ivanov, 1, 3, 2021, {{1, 8}, {2, 8}});
    addTimesheetRow(ivanov, 4, 3, 2021, {{1, 2}});
    addTimesheetRow(namesake, 2, 3, 2021, {{3, 8}});
    addTimesheetRow(petrov, 3, 3, 2021, {{31, 9}});
    addTimesheetRow(petrov, 3, 4, 2021, {{1, 8}});

    const report::PreparedReport pages = print({2021, 3, 10});

    EXPECT_EQ(pages.page.orientation, QPageLayout::Landscape);
    ASSERT_EQ(pages.pages.size(), 1);
    const report::Page& page = pages.pages[0];
    EXPECT_EQ(lineOf(page, "Март 2021 г."), headingLine("Март 2021 г."));
    EXPECT_EQ(linesOf(page, "Иванов И.И."),
              QList<QStringList>({workerLine("Иванов И.И.", {{1, 10}, {2, 8}}),
                                  workerLine("Иванов И.И.", {{3, 8}})}));
    EXPECT_EQ(lineOf(page, "Петров П.П."), workerLine("Петров П.П.", {{31, 9}}));
    EXPECT_EQ(footerOf(page), "1");

    QTemporaryDir folder;
    const QString pdf = folder.filePath("timesheet.pdf");
    ASSERT_TRUE(report::writePdf(pages, pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// Every time sheet row counts once, under its own worker, whatever the person directory holds.
TEST_F(TimesheetPrintoutTest, EveryRowCountsOnceWhateverTheDirectoryHolds)
{
    QList<QStringList> expected;
    for (const WorkerLine& worker : addDirectoryFaults(5, 2021))
        expected << workerLine(worker.name, worker.hours);

    const report::PreparedReport pages = print({2021, 5, 1});

    ASSERT_EQ(pages.pages.size(), 1);
    const report::Page& page = pages.pages[0];
    // Every line between the heading and the page number, top to bottom.
    QList<QStringList> printed;
    for (const char* first : {"Андреев А.А.", "Борисов Б.Б.", "№ 9999 (нет в справочнике)"})
        printed += linesOf(page, first);
    EXPECT_EQ(printed, expected);
    QStringList texts;
    for (const report::PlacedItem& item : page.items)
        if (!item.text.isEmpty())
            texts << item.text;
    EXPECT_EQ(texts.size(), headingLine("").size() + expected.size() * expected[0].size() + 1);
}

TEST_F(TimesheetPrintoutTest, TheHeadingStartsEveryPage)
{
    for (int n = 1; n <= 45; ++n)
        addTimesheetRow(plant::addWorker(QString("Работник %1").arg(n, 2, 10, QChar('0'))), 1, 12,
                        2022, {{n % 31 + 1, 8}});

    const report::PreparedReport pages = print({2022, 12, 1});

    ASSERT_EQ(pages.pages.size(), 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(lineOf(pages.pages[p], "Декабрь 2022 г."), headingLine("Декабрь 2022 г."));
        EXPECT_EQ(footerOf(pages.pages[p]), QString::number(p + 1));
    }
    EXPECT_EQ(lineOf(pages.pages[1], "Работник 45"), workerLine("Работник 45", {{15, 8}}));
}

TEST_F(TimesheetPrintoutTest, AMonthWithoutRowsPrintsTheHeadingAlone)
{
    const report::PreparedReport pages = print({2021, 2, 1});

    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(lineOf(pages.pages[0], "Февраль 2021 г."), headingLine("Февраль 2021 г."));
    QStringList texts;
    for (const report::PlacedItem& item : pages.pages[0].items)
        if (!item.text.isEmpty())
            texts << item.text;
    EXPECT_EQ(texts.size(), headingLine("").size() + 1); // the heading and the page number
}

} // namespace
