/*
 * Drives the time sheet window's Excel export end to end and reads each written workbook back.
 * exportMonth opens the window through the journal, presses the export button, keeps the caption
 * shown right after, and checks that a trip through the print preview puts the plain caption back.
 * The ExcelCapture member records every file handed to the spreadsheet, and each test reopens it
 * with ReadWorkbook. Row 1 holds the month, row 2 the headings, then one row per worker: the name
 * in column 1, days in columns 2 to 32 and the total in 33.
 */
#include "app/forms.h"
#include "excel_capture.h"
#include "plant_fixture.h"
#include "timesheet/timesheet_printout.h"
#include "timesheet_fixture.h"
#include "xlsx_reader.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>

namespace
{

class TimesheetExportTest : public TimesheetTest
{
protected:
    // Presses "Excel" on the month of the date; answers the button's caption after it.
    QString exportMonth(const QDate& month)
    {
        QString caption;
        // The caption is read right after the click, while it still carries the two counts, such
        // as "Excel (3 из 3)" for three lines.
        openTimesheet(month, [&](TForm19& w) {
            w.excelButton->click();
            caption = w.excelButton->text();
            // Coming back to the window after another one puts the caption back.
            host.onShow<QPrintPreviewDialog>([](QPrintPreviewDialog&) {});
            w.printButton->click();
            EXPECT_EQ(w.excelButton->text(), "Excel");
            // Closing the window inside the script lets openTimesheet return, so the check below
            // runs with the window gone.
            w.reject();
        });
        // The printout's dataset must be closed again once the window is gone, whether or not
        // printing ran.
        EXPECT_FALSE(forms().Form15->H_Tabel.active());
        return caption;
    }

    ExcelCapture excel;
};

// Two workers of the same name are two lines, each with its own hours.
TEST_F(TimesheetExportTest, HeadingsThenOneLinePerWorkerWithAll31Days)
{
    const int ivanov = plant::addWorker("Иванов И.И.");
    const int namesake = plant::addWorker("Иванов И.И.");
    const int petrov = plant::addWorker("Петров П.П.");
    addTimesheetRow(ivanov, 1, 4, 2021, {{1, 8}, {30, 8}});
    addTimesheetRow(ivanov, 4, 4, 2021, {{1, 2}});
    addTimesheetRow(namesake, 3, 4, 2021, {{2, 8}});
    addTimesheetRow(petrov, 2, 4, 2021, {{29, 11}});

    // Three lines from four rows: the first worker's shift 1 and shift 4 rows merge, while the
    // namesake keeps a line of its own.
    EXPECT_EQ(exportMonth({2021, 4, 30}), "Excel (3 из 3)");

    ASSERT_EQ(excel.opened.size(), 1u);
    EXPECT_TRUE(QFileInfo(excel.opened[0]).fileName().startsWith("Табель по времени Апрель 2021 "));
    const xlsx_test::ReadWorkbook book(excel.opened[0]);
    // Two heading rows plus one per worker: 2 + 3 = 5.
    EXPECT_EQ(book.rowCount(), 5);
    // Name, 31 days and the total: 1 + 31 + 1 = 33, even though April has only 30 days.
    EXPECT_EQ(book.columnCount(), 33);
    for (const auto& [column, row, text] : std::vector<std::tuple<int, int, QString>>{
             {1, 1, "Апрель 2021"}, {1, 2, "Фамилия И.О."}, {33, 2, "Итого"}}) {
        EXPECT_EQ(book.cellText(row, column), text);
        EXPECT_TRUE(book.isBold(row, column));
        EXPECT_TRUE(book.isTextFormat(row, column));
    }
    // Day headings are numbers rather than text and run to 31 whatever the month's length.
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(book.cellNumber(2, day + 1), day);
        EXPECT_TRUE(book.isBold(2, day + 1));
    }

    // Day 1 of the first line is 8 + 2 = 10, from the shift 1 and shift 4 rows, so its total is 10
    // + 8 = 18.
    const std::vector<std::pair<QString, std::map<int, int>>> workers = {
        {"Иванов И.И.", {{1, 10}, {30, 8}}},
        {"Иванов И.И.", {{2, 8}}},
        {"Петров П.П.", {{29, 11}}},
    };
    for (int line = 0; line < 3; ++line) {
        const int row = line + 3;
        const auto& [name, hours] = workers[line];
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(book.cellText(row, 1), name);
        EXPECT_TRUE(book.isTextFormat(row, 1));
        EXPECT_FALSE(book.isBold(row, 1));
        double total = 0;
        for (int day = 1; day <= 31; ++day) {
            const int value = hours.count(day) ? hours.at(day) : 0;
            // Empty days must still be numeric cells holding 0, not blanks.
            ASSERT_TRUE(book.isNumber(row, day + 1)) << day;
            EXPECT_EQ(book.cellNumber(row, day + 1), value) << day;
            total += value;
        }
        EXPECT_EQ(book.cellNumber(row, 33), total);
    }
    EXPECT_TRUE(book.columnWidth(1).has_value());
}

// Every time sheet row counts once, under its own worker, whatever the person directory holds.
TEST_F(TimesheetExportTest, EveryRowCountsOnceWhateverTheDirectoryHolds)
{
    const std::vector<WorkerLine> workers = addDirectoryFaults(5, 2021);

    // Four lines from five stored rows: the recoded worker's two rows on day 1 (8 + 2) make one
    // line.
    EXPECT_EQ(exportMonth({2021, 5, 1}), "Excel (4 из 4)");

    ASSERT_EQ(excel.opened.size(), 1u);
    const xlsx_test::ReadWorkbook book(excel.opened[0]);
    ASSERT_EQ(book.rowCount(), 2 + int(workers.size()));
    for (int line = 0; line < int(workers.size()); ++line) {
        const int row = line + 3;
        SCOPED_TRACE(row);
        EXPECT_EQ(book.cellText(row, 1), workers[line].name);
        int total = 0;
        for (int day = 1; day <= 31; ++day) {
            const auto hours = workers[line].hours.find(day);
            const int value = hours == workers[line].hours.end() ? 0 : hours->second;
            EXPECT_EQ(book.cellNumber(row, day + 1), value) << day;
            total += value;
        }
        EXPECT_EQ(book.cellNumber(row, 33), total);
    }
}

TEST_F(TimesheetExportTest, AMonthWithoutRowsGivesTheHeadingsAlone)
{
    // February 2021 has no rows, so both counts are zero and only the two heading rows are
    // written.
    EXPECT_EQ(exportMonth({2021, 2, 1}), "Excel (0 из 0)");

    ASSERT_EQ(excel.opened.size(), 1u);
    EXPECT_EQ(xlsx_test::ReadWorkbook(excel.opened[0]).rowCount(), 2);
}

TEST_F(TimesheetExportTest, NoSpreadsheetNoExport)
{
    // With documents blocked the spreadsheet cannot open one, so the export must give up before
    // any file is recorded.
    excel.blockDocuments();
    addTimesheetRow(plant::addWorker("Иванов И.И."), 1, 4, 2021, {{1, 8}});

    openTimesheet({2021, 4, 1}, [&](TForm19& w) {
        w.excelButton->click();
        // On failure the caption keeps its plain text, with no counts.
        EXPECT_EQ(w.excelButton->text(), "Excel");
        w.reject();
    });

    EXPECT_TRUE(excel.opened.empty());
    // The failure reaches the user as exactly one message.
    EXPECT_EQ(host.texts(), std::vector<QString>{"Ошибка открытия файла Microsoft Excel."});
    EXPECT_FALSE(forms().Form15->H_Tabel.active());
}

} // namespace
