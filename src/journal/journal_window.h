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

    QRadioButton* shift1Button;
    QRadioButton* shift2Button;
    QRadioButton* shift3Button;
    QRadioButton* shift4Button;
    ui::DatePicker* datePicker;
    QCheckBox* dayOffBox;
    QLabel* importProgressLabel;
    ui::DataGrid* recordsGrid;
    QPushButton* addButton;     // "Добавить"
    QPushButton* changeButton;  // "Изменить"
    QPushButton* deleteButton;  // "Удалить"
    QPushButton* refreshButton; // "Обновить"
    QPushButton* exitButton;    // "Выход"

    QMenu* referencesMenu;         // "Справочники"
    QAction* workersAction;        // "Рабочие"
    QAction* productsAction;       // "Изделия"
    QAction* pricesAction;         // "Цены"
    QAction* operationKindsAction; // "Операции"
    QAction* overtimeAction;       // "Внеурочное"
    QAction* timesheetAction;      // "Табель по времени"
    QMenu* reportsMenu;            // "Отчеты"
    QAction* summaryReportsAction; // "Сводные отчеты"
    QAction* recordHistoryAction;  // "История записи", Ctrl+H
    QAction* exitAction;           // "Выход"
    QAction* importAction;         // "Импорт", never shown

    QTimer versionTimer;

    // The radio buttons in shift order 1 to 4.
    std::array<QRadioButton*, 4> shiftButtons() const;

    // The record commands.
    void addRecord();        // "Добавить"
    void changeRecord();     // "Изменить"
    void deleteRecord();     // "Удалить"
    void toggleAcceptance(); // acceptance toggle

    // Whether a record's date is a day off: the journal's own box for the date it
    // shows, Saturday and Sunday for any other.
    bool dayOffOf(const QDate& date) const;

    void loadChosenDate();
    void refreshRecords();
    void applyDayOff();
    void chooseShift(int shift);
    void CheckVersion();
    // What the version timer runs: one check at a time, its errors shown.
    void checkVersionPeriodically();

private:
    void buildControls();
    void buildMenu(class QVBoxLayout* layout);
    void reopenShiftQueries(bool setDate);
    db::Dataset& currentShiftQuery();
    void showBasePrice(int operationId);
    ui::CellStyle okCellStyle(db::Dataset& query, int row, int column) const;

    std::array<ui::DatasetModel*, 4> shiftModels_{};
    bool versionCheckRunning_ = false;
};
