/*
 * A dialog that collects the report period, the product kind and the accepted-only flag, and
 * launches the four period reports and the product export. Each report button validates the choice
 * through chosenRecords. It then opens that report's query for the choice, sets the title,
 * previews the report and closes the query again. XLS_Rep holds the same product query text as the
 * product report, for the export button's exportProductOutput.
 */
#include "reports/report_window.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/ui/guard.h"
#include "platform/ui/host.h"
#include "reports/detailed_product_report.h"
#include "reports/detailed_worker_report.h"
#include "reports/period_report.h"
#include "reports/product_report.h"
#include "reports/worker_report.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace
{

// Shown by chosenRecords when the "по" date lies before the "с" date.
const QString backwardPeriod = QStringLiteral("Период задан неверно: дата «по» раньше даты «с».");

} // namespace

// The query text matches TForm17's, so the export and the product report count the same lines.
TForm18::TForm18(QWidget* parent)
    : QDialog(parent),
      XLS_Rep(
          {QStringLiteral("select sum(smena.kol_vo-smena.brak)::numeric as kolvo, vid_oper.vid,"),
           QStringLiteral("izdel.nom, oper.naimen, color,") + netBoxes + QStringLiteral(" "),
           QStringLiteral("from accounts_dep.smena,accounts_dep.izdel,accounts_dep.vid_oper, "
                          "accounts_dep.oper where izdel.id=smena.i_id and vid_oper.id=oper.vid"),
           QStringLiteral("and oper.id=smena.o_id and smena.data<:data2 and smena.data>=:data1 "),
           recordChoiceCondition,
           QStringLiteral("group by izdel.nom,color, oper.naimen, vid_oper.vid, izdel.massa order "
                          "by izdel.nom")})
{
    setWindowTitle(QStringLiteral("Отчеты"));
    buildControls();

    // Each report and export button runs its handler through ui::connectGuarded. Exit simply
    // rejects the dialog.
    ui::connectGuarded(workerReportButton, &QPushButton::clicked, this,
                       [this] { showWorkerReport(); });
    ui::connectGuarded(productReportButton, &QPushButton::clicked, this,
                       [this] { showProductReport(); });
    ui::connectGuarded(detailedWorkerReportButton, &QPushButton::clicked, this,
                       [this] { showDetailedWorkerReport(); });
    ui::connectGuarded(detailedProductReportButton, &QPushButton::clicked, this,
                       [this] { showDetailedProductReport(); });
    ui::connectGuarded(productExportButton, &QPushButton::clicked, this,
                       [this] { exportProductOutput(); });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm18::buildControls()
{
    periodBox = new QGroupBox(QStringLiteral("Период отбора"));
    fromDatePicker = new ui::DatePicker;
    toDatePicker = new ui::DatePicker;
    auto* period = new QFormLayout(periodBox);
    period->addRow(QStringLiteral("с"), fromDatePicker);
    period->addRow(QStringLiteral("по"), toDatePicker);

    // The item order Все, Готовая продукция, Заготовки matches the ProductKind values 0, 1 and 2,
    // which chosenRecords relies on when it casts the index.
    RadioGroup1 = new RadioGroup(
        QStringLiteral("Вид продукции"),
        {QStringLiteral("Все"), QStringLiteral("Готовая продукция"), QStringLiteral("Заготовки")});
    // Checking item 0 here means itemIndex never returns -1, because the user cannot uncheck an
    // exclusive radio button.
    RadioGroup1->setItemIndex(0);
    acceptedOnlyBox = new QCheckBox(QStringLiteral("Только принятые"));

    workerReportButton = new QPushButton(QStringLiteral("Отчет по рабочим"));
    productReportButton = new QPushButton(QStringLiteral("Отчет по продукции"));
    detailedWorkerReportButton = new QPushButton(QStringLiteral("Детальный отчет по рабочим"));
    detailedProductReportButton = new QPushButton(QStringLiteral("Детальный отчет по продукции"));
    // The caption starts at "0 из 0", the k of N form the field's comment describes.
    productExportButton = new QPushButton(QStringLiteral("Excel (0 из 0)"));
    exitButton = new QPushButton(QStringLiteral("Выход"));

    auto* choices = new QVBoxLayout;
    choices->addWidget(periodBox);
    choices->addWidget(RadioGroup1);
    choices->addWidget(acceptedOnlyBox);
    choices->addStretch();
    auto* commands = new QVBoxLayout;
    for (QPushButton* button : {workerReportButton, productReportButton, detailedWorkerReportButton,
                                detailedProductReportButton, productExportButton}) {
        // With autoDefault off, none of these buttons becomes the dialog's default, so Enter in a
        // date field launches no report.
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    commands->addStretch();
    exitButton->setAutoDefault(false);
    commands->addWidget(exitButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(commands);
}

void TForm18::showForPeriod(const ReportPeriod& period)
{
    // Fills the date fields before the modal show, so the dialog opens with the given period
    // already chosen.
    fromDatePicker->setDate(period.from);
    toDatePicker->setDate(period.to);
    ui::host().showModal(*this);
}

void TForm18::showWorkerReport()
{
    showReport(*forms().Form16, QStringLiteral("   Отчет по рабочим за период "));
}

void TForm18::showProductReport()
{
    showReport(*forms().Form17, QStringLiteral("   Отчет по продукции за период "));
}

void TForm18::showDetailedWorkerReport()
{
    showReport(*forms().Form20, QStringLiteral("   Детальный отчет по рабочим за период "));
}

void TForm18::showDetailedProductReport()
{
    showReport(*forms().Form21, QStringLiteral("   Детальный отчет по продукции за период "));
}

std::optional<RecordChoice> TForm18::chosenRecords() const
{
    const ReportPeriod period{fromDatePicker->date(), toDatePicker->date()};
    // Equal dates pass the check and give a one-day period.
    if (period.to < period.from) {
        ui::showError(backwardPeriod);
        return std::nullopt;
    }
    // Casts the radio index straight to ProductKind, which works because the items were added in
    // enum order.
    return RecordChoice{period, ProductKind(RadioGroup1->itemIndex()),
                        acceptedOnlyBox->isChecked()};
}

void TForm18::showReport(PeriodReport& report, const QString& titlePrefix)
{
    const auto choice = chosenRecords();
    if (!choice)
        return;
    // The query stays open only while the preview runs, and it is closed right after. When the
    // choice is invalid, nothing is opened.
    report.query().openFor(*choice);
    // The title becomes the prefix followed by "с <from> по <to>", plus the accepted-only note
    // when that applies.
    report.Title = titlePrefix + choiceTitle(*choice);
    report.Preview(this);
    report.query().close();
}
