/*
 * TForm19 is a dialog with one tab per shift. Each tab holds a DataGrid over a TimesheetGridModel
 * bound to DataModule6's hTabelQuery for that shift. The month and year lists drive
 * showChosenMonth. It reopens the three queries with the chosen month, gives the models that
 * month's columns, and refreshes the closed-month state and the directory warning. The buttons
 * reach rebuild, printout, export, refresh and month closing or opening through connectGuarded.
 * Printout and export use Form15's H_Tabel, opened just before use and closed right after.
 * showForMonthOf sets both lists silently, loads once, runs the dialog modally and closes the
 * queries afterwards.
 */
#include "timesheet/timesheet_window.h"

#include "app/access_roles.h"
#include "app/closed_months.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "platform/report/preview_dialog.h"
#include "platform/ui/guard.h"
#include "platform/ui/wait_cursor.h"
#include "timesheet/month_columns.h"
#include "timesheet/month_rebuild.h"
#include "timesheet/timesheet_export.h"
#include "timesheet/timesheet_grid_model.h"
#include "timesheet/timesheet_printout.h"
#include "timesheet/worker_directory_check.h"

#include <QHBoxLayout>
#include <QPrintPreviewDialog>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{

// The year list starts here and runs through next year.
constexpr int firstYear = 2007;

const QString exportCaption = QStringLiteral("Excel");

bool askYesNo(const QString& text, const QString& caption)
{
    return ui::host().message(text, caption, ui::Icon::Question, ui::Yes | ui::No) == ui::Yes;
}

} // namespace

TForm19::TForm19(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Табель по времени"));
    buildControls();
    resize(1300, 600);
}

void TForm19::buildControls()
{
    shift1Grid = new ui::DataGrid;
    shift2Grid = new ui::DataGrid;
    shift3Grid = new ui::DataGrid;
    rebuildButton = new QPushButton(QStringLiteral("Перестроить"));
    rebuildProgress = new QProgressBar;
    // Progress counts days of the month, starting at day 1.
    rebuildProgress->setMinimum(1);
    rebuildProgress->hide();
    excelButton = new QPushButton(exportCaption);
    printButton = new QPushButton(QStringLiteral("Печать"));
    monthBox = new QComboBox;
    monthBox->addItems(timesheet::monthNames());
    yearBox = new QComboBox;
    for (int year = firstYear; year <= QDate::currentDate().year() + 1; ++year)
        yearBox->addItem(QString::number(year));
    // No year is selected at first; until one is, currentText is empty and selectedYear gives 0.
    yearBox->setCurrentIndex(-1);
    refreshButton = new QPushButton(QStringLiteral("Обновить"));
    closedMonthLabel = new QLabel(QStringLiteral("Месяц закрыт"));
    closedMonthLabel->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold"));
    closedMonthLabel->hide();
    directoryWarningLabel = new QLabel;
    directoryWarningLabel->setWordWrap(true);
    directoryWarningLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    directoryWarningLabel->hide();
    closeMonthButton = new QPushButton(QStringLiteral("Закрыть месяц"));
    openMonthButton = new QPushButton(QStringLiteral("Открыть месяц"));
    exitButton = new QPushButton(QStringLiteral("Выход"));

    TDataModule6& dm = *forms().DataModule6;
    const auto allGrids = grids();
    for (int shift = 1; shift <= 3; ++shift) {
        // The models are parented to the window, so they live as long as the window does.
        models_[shift - 1] = new timesheet::TimesheetGridModel(dm.hTabelQuery(shift), this);
        allGrids[shift - 1]->setBoldCenteredTitles();
        allGrids[shift - 1]->showModel(models_[shift - 1]);
    }

    // Rebuild and export sit only on the first shift's tab.
    auto* firstShiftCommands = new QWidget;
    auto* commands = new QHBoxLayout(firstShiftCommands);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->addWidget(rebuildButton);
    commands->addWidget(rebuildProgress, 1);
    commands->addStretch();
    commands->addWidget(excelButton);
    shiftTabs = new QTabWidget;
    shiftTabs->addTab(shiftTab(shift1Grid, firstShiftCommands), QStringLiteral("Смена №1"));
    shiftTabs->addTab(shiftTab(shift2Grid, nullptr), QStringLiteral("Смена №2"));
    shiftTabs->addTab(shiftTab(shift3Grid, nullptr), QStringLiteral("Смена №3"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(printButton);
    bottom->addStretch();
    bottom->addWidget(closedMonthLabel);
    bottom->addWidget(closeMonthButton);
    bottom->addWidget(openMonthButton);
    bottom->addWidget(monthBox);
    bottom->addWidget(yearBox);
    bottom->addWidget(refreshButton);
    bottom->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shiftTabs, 1);
    layout->addWidget(directoryWarningLabel);
    layout->addLayout(bottom);

    // QPushButtons in a QDialog are auto-default, so Enter would press one of them; turning that
    // off stops it.
    for (QPushButton* button : {rebuildButton, excelButton, printButton, refreshButton,
                                closeMonthButton, openMonthButton, exitButton})
        button->setAutoDefault(false);
    // A change in either list reloads all three grids.
    for (QComboBox* list : {monthBox, yearBox})
        ui::connectGuarded(list, &QComboBox::currentIndexChanged, this,
                           [this] { showChosenMonth(); });
    ui::connectGuarded(rebuildButton, &QPushButton::clicked, this, [this] { rebuildShownMonth(); });
    ui::connectGuarded(excelButton, &QPushButton::clicked, this, [this] { exportToExcel(); });
    ui::connectGuarded(printButton, &QPushButton::clicked, this, [this] { printTimesheet(); });
    ui::connectGuarded(refreshButton, &QPushButton::clicked, this, [this] { refreshTimesheet(); });
    ui::connectGuarded(closeMonthButton, &QPushButton::clicked, this,
                       [this] { closeShownMonth(); });
    ui::connectGuarded(openMonthButton, &QPushButton::clicked, this, [this] { openShownMonth(); });
    // Exit is wired with a plain connect and closes the dialog through reject.
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* TForm19::shiftTab(ui::DataGrid* grid, QWidget* extras)
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(grid, 1);
    if (extras)
        layout->addWidget(extras);
    return tab;
}

int TForm19::selectedMonth() const
{
    // Index 0 is January, so this gives 1 to 12, or 0 when nothing is selected.
    return monthBox->currentIndex() + 1;
}

int TForm19::selectedYear() const
{
    return yearBox->currentText().toInt();
}

QString TForm19::monthAndYear() const
{
    // Heading text such as "Март 2021" for the printout and the export.
    return monthBox->currentText() + ' ' + yearBox->currentText();
}

// A year outside the list (a date typed far back or ahead) gets its place in the list.
void TForm19::selectYear(int year)
{
    const QString text = QString::number(year);
    int index = yearBox->findText(text);
    // The new year goes before the first larger one, which keeps the list ascending. For example,
    // 2005 goes in at index 0, and a year past the last entry is appended at the end.
    if (index < 0) {
        index = 0;
        while (index < yearBox->count() && yearBox->itemText(index).toInt() < year)
            ++index;
        yearBox->insertItem(index, text);
    }
    yearBox->setCurrentIndex(index);
}

void TForm19::showForMonthOf(const QDate& date)
{
    {
        // Without blocking, each list change would reload the grids, the first time with the new
        // month and the old year; the single call below loads once.
        const QSignalBlocker monthList(monthBox);
        const QSignalBlocker yearList(yearBox);
        monthBox->setCurrentIndex(date.month() - 1);
        selectYear(date.year());
    }
    showChosenMonth();
    // Blocks until the dialog closes, after which the three queries are released.
    ui::host().showModal(*this);
    closeGrids();
}

void TForm19::FormActivate()
{
    // Puts back the caption that an export leaves as "Excel (k из N)".
    excelButton->setText(exportCaption);
}

void TForm19::showChosenMonth()
{
    TDataModule6& dm = *forms().DataModule6;
    // The day columns are computed once and shared by all three shift models.
    const timesheet::MonthColumns days = timesheet::monthColumns(selectedMonth(), selectedYear());
    for (int shift = 1; shift <= 3; ++shift) {
        db::Dataset& query = dm.hTabelQuery(shift);
        // The query is closed first so that the new parameters apply when it reopens.
        query.close();
        query.setParam(QStringLiteral("mnth"), selectedMonth());
        query.setParam(QStringLiteral("yea"), selectedYear());
        query.open();
        // This is set after open, so the repaint of day cells sees the new month's rows.
        models_[shift - 1]->setMonthColumns(days);
    }
    showMonthState();
    showDirectoryState();
}

db::Connection& TForm19::connection() const
{
    return forms().DataModule6->ADO_DB;
}

void TForm19::showMonthState()
{
    // Without the closed-months table, closed stays false, both buttons stay disabled and both
    // carry the tooltip below.
    const bool available = closed_months::available(connection());
    const bool closed = available && closed_months::closedMonthMessage(connection(), selectedYear(),
                                                                       selectedMonth())
                                         .has_value();
    closedMonthLabel->setVisible(closed);
    // Only the full-access role may change the state. A closed month enables only "Открыть месяц",
    // and an open month only "Закрыть месяц".
    const bool mayChange = available && loggedInRole() == Role::FullAccess;
    closeMonthButton->setEnabled(mayChange && !closed);
    openMonthButton->setEnabled(mayChange && closed);
    const QString missing =
        available ? QString() : QStringLiteral("В базе данных нет закрытых месяцев");
    closeMonthButton->setToolTip(missing);
    openMonthButton->setToolTip(missing);
}

void TForm19::showDirectoryState()
{
    // The counts are read again for the selected month on every call.
    const QString warning = timesheet::directoryWarning(
        timesheet::directoryFaults(connection(), selectedMonth(), selectedYear()));
    directoryWarningLabel->setText(warning);
    directoryWarningLabel->setVisible(!warning.isEmpty());
}

void TForm19::closeShownMonth()
{
    const QString month = closed_months::monthText(selectedYear(), selectedMonth());
    // "No" leaves the month and the buttons as they are.
    if (!askYesNo(QStringLiteral("Закрыть месяц %1? Записи и табель этого месяца больше нельзя "
                                 "будет изменить.")
                      .arg(month),
                  QStringLiteral("Закрыть месяц")))
        return;
    closed_months::closeMonth(connection(), selectedYear(), selectedMonth());
    // The label and the buttons are refreshed at once to show the new state.
    showMonthState();
}

void TForm19::openShownMonth()
{
    const QString month = closed_months::monthText(selectedYear(), selectedMonth());
    if (!askYesNo(QStringLiteral("Открыть месяц %1? Записи и табель этого месяца снова можно "
                                 "будет изменять.")
                      .arg(month),
                  QStringLiteral("Открыть месяц")))
        return;
    closed_months::openMonth(connection(), selectedYear(), selectedMonth());
    showMonthState();
}

void TForm19::closeGrids()
{
    for (int shift = 1; shift <= 3; ++shift)
        forms().DataModule6->hTabelQuery(shift).close();
}

void TForm19::openGrids()
{
    for (int shift = 1; shift <= 3; ++shift)
        forms().DataModule6->hTabelQuery(shift).open();
}

void TForm19::refreshTimesheet()
{
    // Reruns the three queries with their current parameters; the month columns stay as they were.
    closeGrids();
    openGrids();
    showDirectoryState();
}

void TForm19::rebuildShownMonth()
{
    const int month = selectedMonth();
    const int year = selectedYear();
    // In a closed month the rebuild stops here, before the grids are closed or the cursor changes.
    if (closed_months::refuseInClosedMonth(connection(), QDate(year, month, 1)))
        return;
    // The wait cursor lasts until this method returns.
    ui::WaitCursor hourglass;
    // The grids stay closed while the month is rebuilt and are reopened afterwards.
    closeGrids();
    rebuildProgress->show();
    // The bar runs over the days of the month, for example 1 to 28 for February 2021.
    rebuildProgress->setMaximum(QDate(year, month, 1).daysInMonth());
    rebuildProgress->setValue(1);
    // The bar is hidden on every way out of this method.
    const auto hideProgress = qScopeGuard([this] { rebuildProgress->hide(); });
    // rebuildMonth reports each day it reaches, and the bar follows it.
    timesheet::rebuildMonth(*forms().DataModule6, month, year,
                            [this](int day) { rebuildProgress->setValue(day); });
    openGrids();
    showDirectoryState();
}

void TForm19::printTimesheet()
{
    TForm15& printout = *forms().Form15;
    printout.openMonth(selectedMonth(), selectedYear());
    // Gives a heading such as "Март 2021 г.".
    printout.periodHeading = monthAndYear() + QStringLiteral(" г.");
    report::showPreview(printout.Prepare(), this);
    // The report is prepared from the rows before the query is closed here.
    printout.H_Tabel.close();
}

void TForm19::exportToExcel()
{
    ui::WaitCursor hourglass;
    TForm15& printout = *forms().Form15;
    // The export reads the same per-worker query as the printout: all shifts added, one line per
    // worker number.
    printout.openMonth(selectedMonth(), selectedYear());
    // Only the button repaints between workers: no other command can start mid-export.
    timesheet::exportMonth(printout.H_Tabel, monthAndYear(), [this](int written, int total) {
        excelButton->setText(QStringLiteral("Excel (%1 из %2)").arg(written).arg(total));
        // repaint draws the new caption at once instead of waiting for the event loop.
        excelButton->repaint();
    });
    // The query is closed whether or not the spreadsheet could be opened.
    printout.H_Tabel.close();
}
