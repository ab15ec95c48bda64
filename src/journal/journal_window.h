#pragma once

#include "app/build_stamp.h"
#include "platform/db/command.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/host.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

namespace db
{
class Dataset;
}

// The journal: one day's production records of one shift, with the commands
// and the menu that lead to every other window.
class TForm1 : public QDialog, public ui::Activatable
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Gives the grid its four shift views, once the data module exists.
    void bindShiftQueries(class TDataModule6& dataModule);

    // Loads the day: back to today, and the four shift queries re-read.
    void FormActivate() override;

    int CurrentSmena = 1;
    QString AccessCode;
    int BuildDate = 0;
    int BuildTime = 0;
    // The query of the shift the record commands work on.
    db::Dataset* ShiftQuery = nullptr;

    // Where the version check takes the build stamp from; tests replace it.
    std::function<BuildStamp()> buildStampSource = programBuildStamp;

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    ui::DatePicker* DateTimePicker1;
    QCheckBox* CheckBox1;
    QLabel* Label1;
    ui::DataGrid* DBGrid1;
    QPushButton* Button1; // "Добавить"
    QPushButton* Button2; // "Изменить"
    QPushButton* Button3; // "Удалить"
    QPushButton* Button4; // "Обновить"
    QPushButton* Button5; // "Выход"

    QMenu* MenuReferences;       // "Справочники"
    QAction* MenuWorkers;        // "Рабочие"
    QAction* MenuProducts;       // "Изделия"
    QAction* MenuPrices;         // "Цены"
    QAction* MenuOperationKinds; // "Операции"
    QAction* MenuOvertime;       // "Внеурочное"
    QAction* MenuTimesheet;      // "Табель по времени"
    QMenu* MenuReports;          // "Отчеты"
    QAction* MenuSummaryReports; // "Сводные отчеты"
    QAction* MenuExit;           // "Выход"
    QAction* MenuImport;         // "Импорт", never shown

    QTimer VersionTimer;

    // The radio buttons in shift order 1 to 4.
    std::array<QRadioButton*, 4> shiftButtons() const;

    // The record commands.
    void Button1Click();    // "Добавить"
    void Button2Click();    // "Изменить"
    void Button3Click();    // "Удалить"
    void DBGrid1DblClick(); // acceptance toggle

    // "update accounts_dep.smena set ok=:ok where id=:id"
    std::unique_ptr<db::Command> updtOK;

    void DateTimePicker1Change();
    void Button4Click();
    void CheckBox1Click();
    void ShiftButtonClick(int shift);
    void CheckVersion();

private:
    void buildControls();
    void buildMenu(class QVBoxLayout* layout);
    void reopenShiftQueries(bool setDate);
    db::Dataset& currentShiftQuery();
    void showBasePrice(int operationId);
    ui::CellStyle okCellStyle(db::Dataset& query, int row, int column) const;

    std::array<ui::DatasetModel*, 4> shiftModels_{};
};
