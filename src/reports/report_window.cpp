#include "reports/report_window.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/report/preview_dialog.h"
#include "platform/ui/guard.h"
#include "platform/ui/host.h"
#include "reports/detailed_product_report.h"
#include "reports/detailed_worker_report.h"
#include "reports/period_report.h"
#include "reports/product_report.h"
#include "reports/worker_report.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QVBoxLayout>

namespace
{

// The kind filter of each item of "Вид продукции"; "Все" filters nothing.
const QString kindFilters[] = {QString(), QStringLiteral("naimen=0"), QStringLiteral("naimen=1")};

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

TForm18::TForm18(QWidget* parent)
    : QDialog(parent),
      XLS_Rep(
          {QStringLiteral("select sum(smena.kol_vo-smena.brak)::numeric as kolvo, vid_oper.vid,"),
           QStringLiteral(
               "izdel.nom, oper.naimen, color,izdel.massa*sum(smena.kol_vo-smena.brak) as mass "),
           QStringLiteral("from accounts_dep.smena,accounts_dep.izdel,accounts_dep.vid_oper, "
                          "accounts_dep.oper where izdel.id=smena.i_id and vid_oper.id=oper.vid"),
           QStringLiteral("and oper.id=smena.o_id and smena.data<:data2 and smena.data>=:data1 "),
           QStringLiteral("group by izdel.nom,color, oper.naimen, vid_oper.vid, izdel.massa order "
                          "by izdel.nom")})
{
    setWindowTitle(QStringLiteral("Отчеты"));
    buildControls();

    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ui::connectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    ui::connectGuarded(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm18::buildControls()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Период отбора"));
    DateTimePicker1 = new ui::DatePicker;
    DateTimePicker2 = new ui::DatePicker;
    auto* period = new QFormLayout(GroupBox1);
    period->addRow(QStringLiteral("с"), DateTimePicker1);
    period->addRow(QStringLiteral("по"), DateTimePicker2);

    RadioGroup1 = new RadioGroup(
        QStringLiteral("Вид продукции"),
        {QStringLiteral("Все"), QStringLiteral("Готовая продукция"), QStringLiteral("Заготовки")});
    RadioGroup1->setItemIndex(0);

    Button1 = new QPushButton(QStringLiteral("Отчет по рабочим"));
    Button2 = new QPushButton(QStringLiteral("Отчет по продукции"));
    Button3 = new QPushButton(QStringLiteral("Детальный отчет по рабочим"));
    Button4 = new QPushButton(QStringLiteral("Детальный отчет по продукции"));
    Button5 = new QPushButton(QStringLiteral("Excel (0 из 0)"));
    Button6 = new QPushButton(QStringLiteral("Выход"));

    auto* choices = new QVBoxLayout;
    choices->addWidget(GroupBox1);
    choices->addWidget(RadioGroup1);
    choices->addStretch();
    auto* commands = new QVBoxLayout;
    for (QPushButton* button : {Button1, Button2, Button3, Button4, Button5}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    commands->addStretch();
    Button6->setAutoDefault(false);
    commands->addWidget(Button6);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(commands);
}

void TForm18::showForPeriod(const ReportPeriod& period)
{
    DateTimePicker1->setDate(period.from);
    DateTimePicker2->setDate(period.to);
    ui::host().showModal(*this);
}

void TForm18::Button1Click()
{
    showReport(*forms().Form16, QStringLiteral("   Отчет по рабочим за период с "));
}

void TForm18::Button2Click()
{
    showReport(*forms().Form17, QStringLiteral("   Отчет по продукции за период с "));
}

void TForm18::Button3Click()
{
    showReport(*forms().Form20, QStringLiteral("   Детальный отчет по рабочим за период с "));
}

void TForm18::Button4Click()
{
    showReport(*forms().Form21, QStringLiteral("   Детальный отчет по продукции за период с "));
}

void TForm18::openForPeriod(db::Dataset& query)
{
    query.close();
    query.setParam(QStringLiteral("data1"), QDateTime(DateTimePicker1->date(), QTime(0, 0)));
    query.setParam(QStringLiteral("data2"), QDateTime(DateTimePicker2->date(), QTime(0, 0)));
    const QString& filter = kindFilters[RadioGroup1->itemIndex()];
    if (filter.isEmpty()) {
        query.setFiltered(false);
    } else {
        query.setFilter(filter);
        query.setFiltered(true);
    }
    query.open();
}

void TForm18::showReport(PeriodReport& report, const QString& titlePrefix)
{
    openForPeriod(report.query());
    report.Title = titlePrefix + shortDate(DateTimePicker1->date()) + QStringLiteral(" по ") +
                   shortDate(DateTimePicker2->date());
    report.Prepare();
    report::showPreview(report.Prepared, this);
    report.query().close();
}
