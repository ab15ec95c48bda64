#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/host.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <array>

namespace db
{
class Connection;
}

namespace timesheet
{
class TimesheetGridModel;
}

// The time sheet window: a month's hours per worker and day, one grid per shift, with the
// month rebuild from the production records, the printout and the spreadsheet export.
class TForm19 : public QDialog, public ui::Activatable
{
    Q_OBJECT

public:
    explicit TForm19(QWidget* parent = nullptr);

    // Opens the window modally on the month of the date; the grids are closed again after.
    void showForMonthOf(const QDate& date);

    // The export button's caption back to "Excel".
    void FormActivate() override;

    QTabWidget* shiftTabs; // "Смена №1", "Смена №2", "Смена №3"
    ui::DataGrid* shift1Grid;
    ui::DataGrid* shift2Grid;
    ui::DataGrid* shift3Grid;
    QPushButton* rebuildButton; // "Перестроить"
    QProgressBar* rebuildProgress;
    QPushButton* excelButton;   // "Excel", "Excel (k из N)" while exporting
    QPushButton* printButton;   // "Печать"
    QComboBox* monthBox;        // month
    QComboBox* yearBox;         // year
    QPushButton* refreshButton; // "Обновить"
    QLabel* closedMonthLabel;   // "Месяц закрыт", shown only for a closed month
    // Shown only when the person directory keeps the grids from showing every worker once.
    QLabel* directoryWarningLabel;
    QPushButton* closeMonthButton; // "Закрыть месяц", full access only
    QPushButton* openMonthButton;  // "Открыть месяц", full access only
    QPushButton* exitButton;       // "Выход"

    // The grids in shift order 1 to 3.
    std::array<ui::DataGrid*, 3> grids() const { return {shift1Grid, shift2Grid, shift3Grid}; }
    int selectedMonth() const;
    int selectedYear() const;

    void showChosenMonth();   // month or year chosen: the grids show that month
    void rebuildShownMonth(); // month rebuild
    void exportToExcel();     // spreadsheet export
    void printTimesheet();    // printout
    void refreshTimesheet();  // refresh
    void closeShownMonth();   // "Закрыть месяц"
    void openShownMonth();    // "Открыть месяц"

private:
    // The program's connection, which the window's own statements run on.
    db::Connection& connection() const;
    void buildControls();
    QWidget* shiftTab(ui::DataGrid* grid, QWidget* extras);
    void selectYear(int year);
    void closeGrids();
    void openGrids();
    // Shows whether the month is closed and offers closing or opening it.
    void showMonthState();
    // Warns when the grids may miss or repeat workers because of the person directory.
    void showDirectoryState();
    // "Март 2021", as the printout and the export head the month.
    QString monthAndYear() const;

    std::array<timesheet::TimesheetGridModel*, 3> models_{};
};
