#pragma once

#include "platform/ui/date_picker.h"
#include "reports/period_report.h"
#include "reports/radio_group.h"
#include "reports/report_period.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

// The report window: the four period reports and the product output export.
class TForm18 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm18(QWidget* parent = nullptr);

    // Shows the window modally with the period in its date fields.
    void showForPeriod(const ReportPeriod& period);

    QGroupBox* GroupBox1;            // "Период отбора"
    ui::DatePicker* DateTimePicker1; // "с"
    ui::DatePicker* DateTimePicker2; // "по"
    RadioGroup* RadioGroup1;         // "Вид продукции"
    QPushButton* Button1;            // "Отчет по рабочим"
    QPushButton* Button2;            // "Отчет по продукции"
    QPushButton* Button3;            // "Детальный отчет по рабочим"
    QPushButton* Button4;            // "Детальный отчет по продукции"
    QPushButton* Button5;            // the product output export, "Excel (k из N)"
    QPushButton* Button6;            // "Выход"

    // The product output of the period, one row per product, kind of operation, product kind
    // and colour.
    PeriodQuery XLS_Rep;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

private:
    void buildControls();
    // Opens a query for the period of the date fields, filtered to the chosen product kind.
    void openForPeriod(db::Dataset& query);
    void showReport(PeriodReport& report, const QString& titlePrefix);
};
