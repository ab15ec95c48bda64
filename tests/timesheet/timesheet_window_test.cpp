/*
 * Checks the time sheet window itself: how the journal's date picks the month and year, how the
 * three shift grids load and reload, how day titles and day cells are coloured from the calendar
 * and the hours, and when the person-directory warning shows. Each test writes rows with the
 * fixture, opens the window through the journal and works inside the script, which closes the
 * window itself. colorOf reduces a model role to the colour of its brush, or to nullopt where the
 * model sets none, so unpainted cells can be compared too.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "plant_fixture.h"
#include "timesheet_fixture.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <QTest>
#include <optional>
#include <set>

namespace
{

const QColor red(0xFF, 0x00, 0x00);
const QColor silver(0xC0, 0xC0, 0xC0);
const QColor lightGreen(0xC0, 0xDC, 0xC0);

// An invalid variant means the model gives no colour for the role; nullopt keeps that apart from
// any real colour.
std::optional<QColor> colorOf(const QVariant& role)
{
    if (!role.isValid())
        return std::nullopt;
    return role.value<QBrush>().color();
}

using TimesheetWindowTest = TimesheetTest;

TEST_F(TimesheetWindowTest, JournalOpensTheMonthOfItsDateAndClosesTheGridsAfter)
{
    const int worker = plant::addWorker("Сидоров С.С.");
    addTimesheetRow(worker, 1, 5, 2021, {{3, 8}});
    addTimesheetRow(worker, 3, 5, 2021, {{4, 8}});
    addTimesheetRow(worker, 1, 6, 2021, {{1, 8}});
    // A shift 4 row has no grid of its own, so it must show in none of the three.
    addTimesheetRow(worker, 4, 5, 2021, {{5, 2}});

    openTimesheet({2021, 5, 15}, [&](TForm19& w) {
        EXPECT_EQ(w.windowTitle(), "Табель по времени");
        EXPECT_EQ(w.monthBox->currentText(), "Май");
        EXPECT_EQ(w.yearBox->currentText(), "2021");
        // The year list runs from 2007 to one year past the current one.
        EXPECT_EQ(w.yearBox->itemText(0), "2007");
        EXPECT_EQ(w.yearBox->itemText(w.yearBox->count() - 1),
                  QString::number(QDate::currentDate().year() + 1));
        EXPECT_EQ(w.shiftTabs->tabText(0), "Смена №1");
        // Shift 1 and 3 have a row in May; overtime shows in no grid.
        EXPECT_EQ(w.shift1Grid->model()->rowCount(), 1);
        EXPECT_EQ(w.shift2Grid->model()->rowCount(), 0);
        EXPECT_EQ(w.shift3Grid->model()->rowCount(), 1);
        // Column 0 holds the name and day n sits in column n, so column 3 is the 3rd with its 8
        // hours; column 32 is the total.
        const auto* model = w.shift1Grid->datasetModel();
        EXPECT_EQ(model->index(0, 0).data().toString(), "Сидоров С.С.");
        EXPECT_EQ(model->index(0, 3).data().toString(), "8");
        EXPECT_EQ(model->headerData(32, Qt::Horizontal, Qt::DisplayRole).toString(), "Итого");
        EXPECT_EQ(model->index(0, 32).data().toString(), "8");
        EXPECT_FALSE(w.rebuildProgress->isVisible());

        // Either list reloads all three grids.
        w.monthBox->setCurrentText("Июнь");
        // June holds only the shift 1 row, so the shift 3 grid empties.
        EXPECT_EQ(w.shift1Grid->model()->rowCount(), 1);
        EXPECT_EQ(w.shift3Grid->model()->rowCount(), 0);
        w.yearBox->setCurrentText("2020");
        EXPECT_EQ(w.shift1Grid->model()->rowCount(), 0);

        // "Обновить" re-reads with the same month.
        w.yearBox->setCurrentText("2021");
        // The month is June again here; the new row has no day cells yet still becomes a grid row
        // once re-read.
        addTimesheetRow(plant::addWorker("Алексеев А.А."), 1, 6, 2021, {});
        w.refreshButton->click();
        EXPECT_EQ(w.shift1Grid->model()->rowCount(), 2);
        // Escape must close the window just as reject does.
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    // No other window was shown after the time sheet, so closing it raised nothing.
    EXPECT_EQ(host.shown.back(), "TForm19");
    // All three shift queries are closed once the window is gone.
    for (int shift = 1; shift <= 3; ++shift)
        EXPECT_FALSE(forms().DataModule6->hTabelQuery(shift).active());
}

TEST_F(TimesheetWindowTest, AJournalYearOutsideTheListIsAddedInItsPlace)
{
    // 2006 comes before the list's first year, so it is inserted at index 0, ahead of 2007, and
    // selected.
    openTimesheet({2006, 1, 10}, [&](TForm19& w) {
        EXPECT_EQ(w.monthBox->currentText(), "Январь");
        EXPECT_EQ(w.yearBox->currentText(), "2006");
        EXPECT_EQ(w.yearBox->currentIndex(), 0);
        EXPECT_EQ(w.yearBox->itemText(1), "2007");
        w.reject();
    });
}

// Titles of day columns: red on Saturdays and Sundays, silver past the month's end.
TEST_F(TimesheetWindowTest, DayColumnsFollowTheMonthsCalendar)
{
    struct Case {
        QDate month;
        std::set<int> weekend;
        int length;
    };
    // Each weekend set follows its month's calendar; May 2021 starts on a Saturday, so the 1st and
    // 2nd are red.
    const std::vector<Case> cases = {
        {{2024, 2, 1}, {3, 4, 10, 11, 17, 18, 24, 25}, 29}, // leap February
        {{2023, 2, 1}, {4, 5, 11, 12, 18, 19, 25, 26}, 28},
        {{2021, 5, 1}, {1, 2, 8, 9, 15, 16, 22, 23, 29, 30}, 31}, // begins on a Saturday
    };
    // One login serves all three months; each opens from the same journal with its date changed.
    logIn("1189", [&](TForm1& journal) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.month.toString("MM.yyyy").toStdString());
            openFromJournal(journal, c.month, [&](TForm19& w) {
                // The rule holds for every grid, whichever shift it shows.
                for (ui::DataGrid* grid : w.grids()) {
                    for (int day = 1; day <= 31; ++day) {
                        SCOPED_TRACE(day);
                        const auto title = colorOf(
                            grid->model()->headerData(day, Qt::Horizontal, Qt::ForegroundRole));
                        // The month's end is checked before the weekend, so a missing day is
                        // silver whatever its weekday.
                        if (day > c.length)
                            EXPECT_EQ(title, silver);
                        else if (c.weekend.count(day))
                            EXPECT_EQ(title, red);
                        else
                            EXPECT_EQ(title, std::nullopt);
                    }
                }
                w.reject();
            });
        }
    });
}

TEST_F(TimesheetWindowTest, DayCellsArePaintedByTheirHoursAndColumn)
{
    // February 2024: the 1st is a Thursday, the 3rd a Saturday, the 30th and 31st do not exist.
    const QPalette palette;
    // A default-constructed QPalette gives the application's colours; a cell drawn in the base
    // colour blends into the background.
    const QColor text = palette.color(QPalette::Text);
    const QColor background = palette.color(QPalette::Base);
    struct Case {
        int day;
        int hours;
        bool bold;
        std::optional<QColor> foreground;
        std::optional<QColor> fill;
    };
    // These cases pin the rules: zero hours are silver on weekdays, red at weekends and in the
    // base colour past the month's end; 8 hours or more are bold; above 8 the cell gets the light
    // green fill and keeps red only at weekends; below 8 a weekday cell gets no colour.
    const std::vector<Case> cases = {
        {1, 0, false, silver, {}},      {3, 0, false, red, {}},
        {30, 0, false, background, {}}, {2, 8, true, text, {}},
        {4, 8, true, red, {}},          {31, 8, true, text, {}},
        {5, 9, true, {}, lightGreen},   {10, 12, true, red, lightGreen},
        {6, 5, false, {}, {}},          {11, 3, false, red, {}},
    };
    std::map<int, int> hours;
    for (const Case& c : cases)
        hours[c.day] = c.hours;
    addTimesheetRow(plant::addWorker("Иванов И.И."), 2, 2, 2024, hours);

    openTimesheet({2024, 2, 20}, [&](TForm19& w) {
        const auto* model = w.shift2Grid->datasetModel();
        ASSERT_EQ(model->rowCount(), 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.day);
            // Day n sits in column n, so each case's day indexes its cell directly.
            const QModelIndex cell = model->index(0, c.day);
            EXPECT_EQ(cell.data().toString(), QString::number(c.hours));
            EXPECT_EQ(cell.data(Qt::FontRole).value<QFont>().bold(), c.bold);
            EXPECT_EQ(colorOf(cell.data(Qt::ForegroundRole)), c.foreground);
            EXPECT_EQ(colorOf(cell.data(Qt::BackgroundRole)), c.fill);
        }
        // The name and the total are not day cells.
        for (int column : {0, 32})
            EXPECT_FALSE(model->index(0, column).data(Qt::ForegroundRole).isValid());
        w.reject();
    });
}

// The window says when the person directory keeps its grids from showing every worker once;
// a month and a directory without such rows show nothing.
TEST_F(TimesheetWindowTest, WarnsWhenTheDirectoryKeepsTheGridsFromShowingEveryWorkerOnce)
{
    addDirectoryFaults(5, 2021);
    // A June worker with a directory row, so June has no missing worker to report.
    addTimesheetRow(plant::addWorker("Васильев В.В."), 1, 6, 2021, {{1, 8}});

    openTimesheet({2021, 5, 1}, [&](TForm19& w) {
        EXPECT_TRUE(w.directoryWarningLabel->isVisibleTo(&w));
        const QString warning = w.directoryWarningLabel->text();
        // Two codes differ from their ids (the recoded worker's and the second directory row's),
        // one code is another row's, and 9999 has no row.
        for (const char* part :
             {"записей с кодом, не равным номеру: 2", "записей с кодом другой записи: 1",
              "работников табеля, которых нет в справочнике: 1"})
            EXPECT_TRUE(warning.contains(part)) << warning.toStdString();

        // June's only worker has a row; the directory still holds the other rows.
        w.monthBox->setCurrentText("Июнь");
        EXPECT_FALSE(w.directoryWarningLabel->text().contains("нет в справочнике"));
        // Deletes the recoded worker's row and the second directory row, the only ones whose code
        // is not their id, so after the refresh nothing is left to warn about.
        database.exec("delete from cmn_contractor.person where s_code::integer <> id");
        w.refreshButton->click();
        EXPECT_FALSE(w.directoryWarningLabel->isVisibleTo(&w));
        w.reject();
    });
    // The warning stays in the label; no message box is raised.
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
