/*
 * Builds the journal window: shift buttons, a date picker with a day-off box, the records grid,
 * the record buttons and a menu that opens the reference, time sheet, report, history and import
 * windows. bindShiftQueries gives each of the four shift queries its own grid model; chooseShift
 * swaps the model shown and sets CurrentSmena, which the record commands read. Activation and a
 * confirmed date reopen all four queries with the picked date, while Refresh reopens them with the
 * date they already have. A timer runs the version check every 30 s, one check at a time.
 */
#include "journal/journal_window.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "app/login_window.h"
#include "app/version_check.h"
#include "journal/record_history_window.h"
#include "migration/legacy_import.h"
#include "platform/ui/guard.h"
#include "platform/ui/wait_cursor.h"
#include "refdata/kind_list.h"
#include "refdata/operation_list.h"
#include "refdata/record_price.h"
#include "refdata/worker_list.h"
#include "reports/report_window.h"
#include "timesheet/timesheet_window.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace
{

// Green marks the chosen shift button and accepted records; red marks a ticked day-off box and
// records not accepted.
const QColor shiftGreen(0, 128, 0);
const QColor dayOffRed(255, 0, 0);

// Paints a control's background and sets its caption bold, or gives both back
// to the standard look (the button face).
void setHighlight(QWidget* widget, const QColor& color, bool on)
{
    // An empty style sheet gives the widget back its standard look.
    widget->setStyleSheet(on ? QStringLiteral("background-color: %1").arg(color.name())
                             : QString());
    QFont font = widget->font();
    font.setBold(on);
    widget->setFont(font);
}

QVector<ui::GridColumn> journalColumns()
{
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // Each entry gives field, caption, width and alignment; okCellStyle finds the acceptance
    // column by its field name "ok".
    return {
        {"fio", "Фамилия И.О.", 250, left},
        {"marka", "Марка изделия", 260, left},
        {"vid", "Операция", 155, left},
        {"nmn", "Вид", 157, left},
        {"color", "Цвет", 64, centre},
        {"time", "Часы", 64, right},
        {"kol_vo", "Кол-во", 57, right},
        {"brak", "Брак", 49, right},
        {"summa", "Итого (р.)", 78, right, false, true, "#0.00"},
        {"prize", "Премия (%)", 64, right, false, false},
        {"ok", "OK", 37, centre},
        {"vvod", "Заведен", 72, centre},
    };
}

} // namespace

TForm1::TForm1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Табель"));
    buildControls();
    // The size is fixed, so the column widths below fill the window as laid out.
    setFixedSize(1281, 585);

    // The version check runs every 30 s for the whole run, also behind other windows.
    versionTimer.setInterval(30000);
    // The timer belongs to the window, so the checks stop when the window is destroyed.
    connect(&versionTimer, &QTimer::timeout, this, [this] { checkVersionPeriodically(); });
    versionTimer.start();
}

void TForm1::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    buildMenu(layout);

    auto* top = new QHBoxLayout;
    shift1Button = new QRadioButton(QStringLiteral("Смена №1"));
    shift2Button = new QRadioButton(QStringLiteral("Смена №2"));
    shift3Button = new QRadioButton(QStringLiteral("Смена №3"));
    shift4Button = new QRadioButton(QStringLiteral("Переработка"));
    datePicker = new ui::DatePicker;
    datePicker->setDate(QDate::currentDate());
    dayOffBox = new QCheckBox(QStringLiteral("Выходной"));
    importProgressLabel = new QLabel;
    importProgressLabel->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{shift1Button, shift2Button, shift3Button,
                                                      shift4Button, datePicker, dayOffBox})
        top->addWidget(w);
    // The import progress label takes the spare width of the top row while it is shown.
    top->addWidget(importProgressLabel, 1);
    top->addStretch();
    layout->addLayout(top);

    recordsGrid = new ui::DataGrid;
    recordsGrid->setBoldCenteredTitles();
    layout->addWidget(recordsGrid, 1);

    auto* bottom = new QHBoxLayout;
    addButton = new QPushButton(QStringLiteral("Добавить"));
    changeButton = new QPushButton(QStringLiteral("Изменить"));
    deleteButton = new QPushButton(QStringLiteral("Удалить"));
    refreshButton = new QPushButton(QStringLiteral("Обновить"));
    exitButton = new QPushButton(QStringLiteral("Выход"));
    for (QPushButton* b : {addButton, changeButton, deleteButton, refreshButton})
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(exitButton);
    // Turning off auto-default keeps Enter from pressing whichever button has the focus.
    for (QPushButton* b : {addButton, changeButton, deleteButton, refreshButton, exitButton})
        b->setAutoDefault(false);
    layout->addLayout(bottom);

    const auto buttons = shiftButtons();
    // Button index shift-1 maps to shifts 1 to 4; toggled fires for the button being unchecked
    // too, and chooseShift ignores that call.
    for (int shift = 1; shift <= 4; ++shift)
        ui::connectGuarded(buttons[shift - 1], &QRadioButton::toggled, this,
                           [this, shift] { chooseShift(shift); });
    ui::connectGuarded(datePicker, &ui::DatePicker::dateConfirmed, this,
                       [this] { loadChosenDate(); });
    ui::connectGuarded(dayOffBox, &QCheckBox::toggled, this, [this] { applyDayOff(); });
    ui::connectGuarded(addButton, &QPushButton::clicked, this, [this] { addRecord(); });
    ui::connectGuarded(changeButton, &QPushButton::clicked, this, [this] { changeRecord(); });
    ui::connectGuarded(deleteButton, &QPushButton::clicked, this, [this] { deleteRecord(); });
    ui::connectGuarded(refreshButton, &QPushButton::clicked, this, [this] { refreshRecords(); });
    ui::connectGuarded(recordsGrid, &ui::DataGrid::rowDoubleClicked, this,
                       [this] { toggleAcceptance(); });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    // Called once so the day-off box looks right for its starting state.
    applyDayOff();
}

void TForm1::buildMenu(QVBoxLayout* layout)
{
    auto* bar = new QMenuBar(this);
    referencesMenu = bar->addMenu(QStringLiteral("Справочники"));
    workersAction = referencesMenu->addAction(QStringLiteral("Рабочие"));
    productsAction = referencesMenu->addAction(QStringLiteral("Изделия"));
    productsAction->setEnabled(false);
    pricesAction = referencesMenu->addAction(QStringLiteral("Цены"));
    operationKindsAction = referencesMenu->addAction(QStringLiteral("Операции"));
    overtimeAction = referencesMenu->addAction(QStringLiteral("Внеурочное"));
    timesheetAction = bar->addAction(QStringLiteral("Табель по времени"));
    reportsMenu = bar->addMenu(QStringLiteral("Отчеты"));
    summaryReportsAction = reportsMenu->addAction(QStringLiteral("Сводные отчеты"));
    recordHistoryAction = bar->addAction(QStringLiteral("История записи"));
    recordHistoryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    exitAction = bar->addAction(QStringLiteral("Выход"));
    importAction = bar->addAction(QStringLiteral("Импорт"));
    importAction->setVisible(false);
    connect(exitAction, &QAction::triggered, this, &QDialog::reject);
    ui::connectGuarded(workersAction, &QAction::triggered, this,
                       [] { forms().Form5->showManaging(); });
    ui::connectGuarded(pricesAction, &QAction::triggered, this,
                       [] { forms().Form4->showManaging(); });
    ui::connectGuarded(operationKindsAction, &QAction::triggered, this,
                       [] { forms().Form8->showManaging(); });
    ui::connectGuarded(summaryReportsAction, &QAction::triggered, this,
                       [] { forms().Form18->showForPeriod(previousMonth(QDate::currentDate())); });
    ui::connectGuarded(timesheetAction, &QAction::triggered, this,
                       [this] { forms().Form19->showForMonthOf(datePicker->date()); });
    // The import object is the window's child and is reused by every run of the action.
    auto* legacyImport = new migration::LegacyImport(this);
    ui::connectGuarded(importAction, &QAction::triggered, this,
                       [this, legacyImport] { legacyImport->run(*importProgressLabel); });
    // Made once with the journal, like every window; it reads nothing until shown.
    auto* recordHistory = new journal::RecordHistoryWindow(this);
    ui::connectGuarded(recordHistoryAction, &QAction::triggered, this, [this, recordHistory] {
        db::Dataset& query = currentShiftQuery();
        // With no current record the history still opens, for the journal's date and shift only.
        recordHistory->showFor(
            query.isEmpty()
                ? std::nullopt
                : std::optional<int>(query.fieldByName(QStringLiteral("id")).asInteger()),
            datePicker->date(), CurrentSmena);
    });
    layout->setMenuBar(bar);
}

std::array<QRadioButton*, 4> TForm1::shiftButtons() const
{
    return {shift1Button, shift2Button, shift3Button, shift4Button};
}

void TForm1::bindShiftQueries(TDataModule6& dataModule)
{
    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& query = dataModule.smenaQuery(shift);
        // One model per shift, each styled from its own query; the styler keeps a reference to
        // that query.
        auto* model = new ui::DatasetModel(query, journalColumns(), this);
        model->setCellStyler(
            [this, &query](int row, int column) { return okCellStyle(query, row, column); });
        shiftModels_[shift - 1] = model;
    }
    // Checking shift 1 emits toggled, so chooseShift(1) shows its model and sets CurrentSmena.
    shift1Button->setChecked(true);
}

ui::CellStyle TForm1::okCellStyle(db::Dataset& query, int row, int column) const
{
    // Model 0's columns serve every shift, since all four models are built from the same
    // journalColumns.
    const ui::DatasetModel* model = shiftModels_[0];
    if (model->columns().value(column).field != QLatin1String("ok"))
        return {};
    const int field = query.fieldIndex(QStringLiteral("ok"));
    // The mark is read straight from the dataset by row, not through the grid model.
    const QString mark = db::displayText(query.value(row, field));
    const bool accepted = mark == QLatin1String("ok") || mark == QStringLiteral("да");
    return {true, accepted ? shiftGreen : dayOffRed, std::nullopt};
}

void TForm1::FormActivate()
{
    datePicker->setDate(QDate::currentDate());
    // Activation only ticks the box on a weekend, while loadChosenDate also unticks it on a
    // weekday.
    if (isWeekend(datePicker->date()))
        dayOffBox->setChecked(true);
    reopenShiftQueries(true);
}

void TForm1::reopenShiftQueries(bool setDate)
{
    TDataModule6& dm = *forms().DataModule6;
    // All four queries are closed before any is reopened.
    for (int shift = 1; shift <= 4; ++shift)
        dm.smenaQuery(shift).close();
    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& query = dm.smenaQuery(shift);
        // Without setDate the queries keep the date parameter they were last given, so Refresh
        // re-reads the same day.
        if (setDate)
            query.setParam(QStringLiteral("data"), datePicker->date());
        query.open();
    }
}

void TForm1::loadChosenDate()
{
    {
        // The wait cursor ends with this block, before the focus moves to the grid.
        ui::WaitCursor hourglass;
        reopenShiftQueries(true);
        dayOffBox->setChecked(isWeekend(datePicker->date()));
    }
    recordsGrid->setFocus();
}

void TForm1::refreshRecords()
{
    ui::WaitCursor hourglass;
    reopenShiftQueries(false);
}

void TForm1::applyDayOff()
{
    setHighlight(dayOffBox, dayOffRed, dayOffBox->isChecked());
}

void TForm1::chooseShift(int shift)
{
    const auto buttons = shiftButtons();
    if (!buttons[shift - 1]->isChecked())
        return;
    // The grid switches to the chosen shift's model, and the button highlight follows.
    recordsGrid->showModel(shiftModels_[shift - 1]);
    for (int i = 0; i < 4; ++i)
        setHighlight(buttons[i], shiftGreen, i == shift - 1);
    CurrentSmena = shift;
}

void TForm1::checkVersionPeriodically()
{
    // The error box of a failed check stays open until the user closes it; the
    // checks due meanwhile are skipped rather than stacking more boxes.
    if (versionCheckRunning_)
        return;
    // The rollback puts the flag back to false when this call returns, even if the check fails.
    const QScopedValueRollback<bool> running(versionCheckRunning_, true);
    ui::runGuarded([this] { CheckVersion(); });
}

void TForm1::CheckVersion()
{
    // The check writes BuildDate and BuildTime through references and can start Form23's shutdown
    // timer.
    VersionCheck check(*forms().DataModule6, BuildDate, BuildTime, forms().Form23->shutdownTimer);
    check.setStampSource(buildStampSource);
    check.run();
}
