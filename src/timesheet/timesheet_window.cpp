#include "timesheet/timesheet_window.h"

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

#include <QHBoxLayout>
#include <QPrintPreviewDialog>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{

constexpr int firstYear = 2007;

const QString exportCaption = QStringLiteral("Excel");

} // namespace

TForm19::TForm19(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Табель по времени"));
    buildControls();
    resize(1300, 600);
}

void TForm19::buildControls()
{
    DBGrid1 = new ui::DataGrid;
    DBGrid2 = new ui::DataGrid;
    DBGrid3 = new ui::DataGrid;
    Button1 = new QPushButton(QStringLiteral("Перестроить"));
    PB = new QProgressBar;
    PB->setMinimum(1);
    PB->hide();
    Button2 = new QPushButton(exportCaption);
    Button3 = new QPushButton(QStringLiteral("Печать"));
    ComboBox1 = new QComboBox;
    ComboBox1->addItems(timesheet::monthNames());
    ComboBox2 = new QComboBox;
    for (int year = firstYear; year <= QDate::currentDate().year() + 1; ++year)
        ComboBox2->addItem(QString::number(year));
    ComboBox2->setCurrentIndex(-1);
    Button4 = new QPushButton(QStringLiteral("Обновить"));
    Button5 = new QPushButton(QStringLiteral("Выход"));

    TDataModule6& dm = *forms().DataModule6;
    const auto allGrids = grids();
    for (int shift = 1; shift <= 3; ++shift) {
        models_[shift - 1] = new timesheet::TimesheetGridModel(dm.hTabelQuery(shift), this);
        allGrids[shift - 1]->setBoldCenteredTitles();
        allGrids[shift - 1]->showModel(models_[shift - 1]);
    }

    auto* firstShiftCommands = new QWidget;
    auto* commands = new QHBoxLayout(firstShiftCommands);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->addWidget(Button1);
    commands->addWidget(PB, 1);
    commands->addStretch();
    commands->addWidget(Button2);
    PageControl1 = new QTabWidget;
    PageControl1->addTab(shiftTab(DBGrid1, firstShiftCommands), QStringLiteral("Смена №1"));
    PageControl1->addTab(shiftTab(DBGrid2, nullptr), QStringLiteral("Смена №2"));
    PageControl1->addTab(shiftTab(DBGrid3, nullptr), QStringLiteral("Смена №3"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button3);
    bottom->addStretch();
    bottom->addWidget(ComboBox1);
    bottom->addWidget(ComboBox2);
    bottom->addWidget(Button4);
    bottom->addWidget(Button5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);

    for (QPushButton* button : {Button1, Button2, Button3, Button4, Button5})
        button->setAutoDefault(false);
    for (QComboBox* list : {ComboBox1, ComboBox2})
        ui::connectGuarded(list, &QComboBox::currentIndexChanged, this,
                           [this] { ComboBox1Change(); });
    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ui::connectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, &QDialog::reject);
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
    return ComboBox1->currentIndex() + 1;
}

int TForm19::selectedYear() const
{
    return ComboBox2->currentText().toInt();
}

QString TForm19::monthAndYear() const
{
    return ComboBox1->currentText() + ' ' + ComboBox2->currentText();
}

// A year outside the list (a date typed far back or ahead) gets its place in the list.
void TForm19::selectYear(int year)
{
    const QString text = QString::number(year);
    int index = ComboBox2->findText(text);
    if (index < 0) {
        index = 0;
        while (index < ComboBox2->count() && ComboBox2->itemText(index).toInt() < year)
            ++index;
        ComboBox2->insertItem(index, text);
    }
    ComboBox2->setCurrentIndex(index);
}

void TForm19::showForMonthOf(const QDate& date)
{
    {
        const QSignalBlocker monthList(ComboBox1);
        const QSignalBlocker yearList(ComboBox2);
        ComboBox1->setCurrentIndex(date.month() - 1);
        selectYear(date.year());
    }
    ComboBox1Change();
    ui::host().showModal(*this);
    closeGrids();
}

void TForm19::FormActivate()
{
    Button2->setText(exportCaption);
}

void TForm19::ComboBox1Change()
{
    TDataModule6& dm = *forms().DataModule6;
    const timesheet::MonthColumns days = timesheet::monthColumns(selectedMonth(), selectedYear());
    for (int shift = 1; shift <= 3; ++shift) {
        db::Dataset& query = dm.hTabelQuery(shift);
        query.close();
        query.setParam(QStringLiteral("mnth"), selectedMonth());
        query.setParam(QStringLiteral("yea"), selectedYear());
        query.open();
        models_[shift - 1]->setMonthColumns(days);
    }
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

void TForm19::Button4Click()
{
    closeGrids();
    openGrids();
}

void TForm19::Button1Click()
{
    ui::WaitCursor hourglass;
    const int month = selectedMonth();
    const int year = selectedYear();
    closeGrids();
    PB->show();
    PB->setMaximum(QDate(year, month, 1).daysInMonth());
    PB->setValue(1);
    const auto hideProgress = qScopeGuard([this] { PB->hide(); });
    timesheet::rebuildMonth(*forms().DataModule6, month, year,
                            [this](int day) { PB->setValue(day); });
    openGrids();
}

void TForm19::Button3Click()
{
    TForm15& printout = *forms().Form15;
    printout.openMonth(selectedMonth(), selectedYear());
    printout.QRLabel1 = monthAndYear() + QStringLiteral(" г.");
    report::showPreview(printout.Prepare(), this);
    printout.H_Tabel.close();
}

void TForm19::Button2Click()
{
    ui::WaitCursor hourglass;
    TForm15& printout = *forms().Form15;
    printout.openMonth(selectedMonth(), selectedYear());
    // Only the button repaints between workers: no other command can start mid-export.
    timesheet::exportMonth(printout.H_Tabel, monthAndYear(), [this](int written, int total) {
        Button2->setText(QStringLiteral("Excel (%1 из %2)").arg(written).arg(total));
        Button2->repaint();
    });
    printout.H_Tabel.close();
}
