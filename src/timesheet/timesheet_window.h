#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/host.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <array>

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

    QTabWidget* PageControl1; // "Смена №1", "Смена №2", "Смена №3"
    ui::DataGrid* DBGrid1;
    ui::DataGrid* DBGrid2;
    ui::DataGrid* DBGrid3;
    QPushButton* Button1; // "Перестроить"
    QProgressBar* PB;
    QPushButton* Button2; // "Excel", "Excel (k из N)" while exporting
    QPushButton* Button3; // "Печать"
    QComboBox* ComboBox1; // month
    QComboBox* ComboBox2; // year
    QPushButton* Button4; // "Обновить"
    QPushButton* Button5; // "Выход"

    // The grids in shift order 1 to 3.
    std::array<ui::DataGrid*, 3> grids() const { return {DBGrid1, DBGrid2, DBGrid3}; }
    int selectedMonth() const;
    int selectedYear() const;

    void ComboBox1Change(); // month or year chosen: the grids show that month
    void Button1Click();    // month rebuild
    void Button2Click();    // spreadsheet export
    void Button3Click();    // printout
    void Button4Click();    // refresh

private:
    void buildControls();
    QWidget* shiftTab(ui::DataGrid* grid, QWidget* extras);
    void selectYear(int year);
    void closeGrids();
    void openGrids();
    // "Март 2021", as the printout and the export head the month.
    QString monthAndYear() const;

    std::array<timesheet::TimesheetGridModel*, 3> models_{};
};
