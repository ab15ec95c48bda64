#include "journal/journal_window.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "app/login_window.h"
#include "app/version_check.h"
#include "migration/legacy_import.h"
#include "platform/ui/guard.h"
#include "platform/ui/wait_cursor.h"
#include "refdata/kind_list.h"
#include "refdata/operation_list.h"
#include "refdata/worker_list.h"
#include "reports/report_window.h"
#include "timesheet/timesheet_window.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace
{

const QColor shiftGreen(0, 128, 0);
const QColor dayOffRed(255, 0, 0);

bool isWeekend(const QDate& date)
{
    return date.dayOfWeek() >= Qt::Saturday;
}

// Paints a control's background and sets its caption bold, or gives both back
// to the standard look (the button face).
void setHighlight(QWidget* widget, const QColor& color, bool on)
{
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
    return {
        {"fio", "Фамилия И.О.", 250, left}, {"marka", "Марка изделия", 260, left},
        {"vid", "Операция", 155, left},     {"nmn", "Вид", 157, left},
        {"color", "Цвет", 64, centre},      {"time", "Часы", 64, right},
        {"kol_vo", "Кол-во", 57, right},    {"brak", "Брак", 49, right},
        {"summa", "Итого (р.)", 78, right}, {"prize", "Премия (%)", 64, right, false, false},
        {"ok", "OK", 37, centre},           {"vvod", "Заведен", 72, centre},
    };
}

} // namespace

TForm1::TForm1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Табель"));
    buildControls();
    setFixedSize(1281, 585);

    // The version check runs every 30 s for the whole run, also behind other windows.
    VersionTimer.setInterval(30000);
    ui::connectGuarded(&VersionTimer, &QTimer::timeout, this, [this] { CheckVersion(); });
    VersionTimer.start();
}

void TForm1::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    buildMenu(layout);

    auto* top = new QHBoxLayout;
    RadioButton1 = new QRadioButton(QStringLiteral("Смена №1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Смена №2"));
    RadioButton3 = new QRadioButton(QStringLiteral("Смена №3"));
    RadioButton4 = new QRadioButton(QStringLiteral("Переработка"));
    DateTimePicker1 = new ui::DatePicker;
    DateTimePicker1->setDate(QDate::currentDate());
    CheckBox1 = new QCheckBox(QStringLiteral("Выходной"));
    Label1 = new QLabel;
    Label1->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3,
                                                      RadioButton4, DateTimePicker1, CheckBox1})
        top->addWidget(w);
    top->addWidget(Label1, 1);
    top->addStretch();
    layout->addLayout(top);

    DBGrid1 = new ui::DataGrid;
    DBGrid1->setBoldCenteredTitles();
    layout->addWidget(DBGrid1, 1);

    auto* bottom = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Добавить"));
    Button2 = new QPushButton(QStringLiteral("Изменить"));
    Button3 = new QPushButton(QStringLiteral("Удалить"));
    Button4 = new QPushButton(QStringLiteral("Обновить"));
    Button5 = new QPushButton(QStringLiteral("Выход"));
    for (QPushButton* b : {Button1, Button2, Button3, Button4})
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(Button5);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5})
        b->setAutoDefault(false);
    layout->addLayout(bottom);

    const auto buttons = shiftButtons();
    for (int shift = 1; shift <= 4; ++shift)
        ui::connectGuarded(buttons[shift - 1], &QRadioButton::toggled, this,
                           [this, shift] { ShiftButtonClick(shift); });
    ui::connectGuarded(DateTimePicker1, &ui::DatePicker::dateConfirmed, this,
                       [this] { DateTimePicker1Change(); });
    ui::connectGuarded(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ui::connectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    ui::connectGuarded(DBGrid1, &ui::DataGrid::rowDoubleClicked, this,
                       [this] { DBGrid1DblClick(); });
    connect(Button5, &QPushButton::clicked, this, &QDialog::reject);
    CheckBox1Click();
}

void TForm1::buildMenu(QVBoxLayout* layout)
{
    auto* bar = new QMenuBar(this);
    MenuReferences = bar->addMenu(QStringLiteral("Справочники"));
    MenuWorkers = MenuReferences->addAction(QStringLiteral("Рабочие"));
    MenuProducts = MenuReferences->addAction(QStringLiteral("Изделия"));
    MenuProducts->setEnabled(false);
    MenuPrices = MenuReferences->addAction(QStringLiteral("Цены"));
    MenuOperationKinds = MenuReferences->addAction(QStringLiteral("Операции"));
    MenuOvertime = MenuReferences->addAction(QStringLiteral("Внеурочное"));
    MenuTimesheet = bar->addAction(QStringLiteral("Табель по времени"));
    MenuReports = bar->addMenu(QStringLiteral("Отчеты"));
    MenuSummaryReports = MenuReports->addAction(QStringLiteral("Сводные отчеты"));
    MenuExit = bar->addAction(QStringLiteral("Выход"));
    MenuImport = bar->addAction(QStringLiteral("Импорт"));
    MenuImport->setVisible(false);
    connect(MenuExit, &QAction::triggered, this, &QDialog::reject);
    ui::connectGuarded(MenuWorkers, &QAction::triggered, this,
                       [] { forms().Form5->showManaging(); });
    ui::connectGuarded(MenuPrices, &QAction::triggered, this,
                       [] { forms().Form4->showManaging(); });
    ui::connectGuarded(MenuOperationKinds, &QAction::triggered, this,
                       [] { forms().Form8->showManaging(); });
    ui::connectGuarded(MenuSummaryReports, &QAction::triggered, this,
                       [] { forms().Form18->showForPeriod(previousMonth(QDate::currentDate())); });
    ui::connectGuarded(MenuTimesheet, &QAction::triggered, this,
                       [this] { forms().Form19->showForMonthOf(DateTimePicker1->date()); });
    auto* legacyImport = new migration::LegacyImport(this);
    ui::connectGuarded(MenuImport, &QAction::triggered, this,
                       [this, legacyImport] { legacyImport->run(*Label1); });
    layout->setMenuBar(bar);
}

std::array<QRadioButton*, 4> TForm1::shiftButtons() const
{
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
}

void TForm1::bindShiftQueries(TDataModule6& dataModule)
{
    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& query = dataModule.smenaQuery(shift);
        auto* model = new ui::DatasetModel(query, journalColumns(), this);
        model->setCellStyler(
            [this, &query](int row, int column) { return okCellStyle(query, row, column); });
        shiftModels_[shift - 1] = model;
    }
    updtOK = std::make_unique<db::Command>(dataModule.ADO_DB);
    updtOK->setSql({QStringLiteral("update accounts_dep.smena set ok=:ok where id=:id")});
    updtOK->declareParam(QStringLiteral("ok"), db::ParamType::Text);
    updtOK->declareParam(QStringLiteral("id"), db::ParamType::Integer);
    RadioButton1->setChecked(true);
}

ui::CellStyle TForm1::okCellStyle(db::Dataset& query, int row, int column) const
{
    const ui::DatasetModel* model = shiftModels_[0];
    if (model->columns().value(column).field != QLatin1String("ok"))
        return {};
    const int field = query.fieldIndex(QStringLiteral("ok"));
    const QString mark = db::displayText(query.value(row, field));
    const bool accepted = mark == QLatin1String("ok") || mark == QStringLiteral("да");
    return {true, accepted ? shiftGreen : dayOffRed, std::nullopt};
}

void TForm1::FormActivate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    if (isWeekend(DateTimePicker1->date()))
        CheckBox1->setChecked(true);
    reopenShiftQueries(true);
}

void TForm1::reopenShiftQueries(bool setDate)
{
    TDataModule6& dm = *forms().DataModule6;
    for (int shift = 1; shift <= 4; ++shift)
        dm.smenaQuery(shift).close();
    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& query = dm.smenaQuery(shift);
        if (setDate)
            query.setParam(QStringLiteral("data"), DateTimePicker1->date());
        query.open();
    }
}

void TForm1::DateTimePicker1Change()
{
    {
        ui::WaitCursor hourglass;
        reopenShiftQueries(true);
        CheckBox1->setChecked(isWeekend(DateTimePicker1->date()));
    }
    DBGrid1->setFocus();
}

void TForm1::Button4Click()
{
    ui::WaitCursor hourglass;
    reopenShiftQueries(false);
}

void TForm1::CheckBox1Click()
{
    setHighlight(CheckBox1, dayOffRed, CheckBox1->isChecked());
}

void TForm1::ShiftButtonClick(int shift)
{
    const auto buttons = shiftButtons();
    if (!buttons[shift - 1]->isChecked())
        return;
    DBGrid1->showModel(shiftModels_[shift - 1]);
    for (int i = 0; i < 4; ++i)
        setHighlight(buttons[i], shiftGreen, i == shift - 1);
    CurrentSmena = shift;
}

void TForm1::CheckVersion()
{
    VersionCheck check(*forms().DataModule6, BuildDate, BuildTime, forms().Form23->Timer1);
    check.setStampSource(buildStampSource);
    check.run();
}
