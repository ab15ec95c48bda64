#pragma once

#include "platform/ui/date_picker.h"
#include "reports/period_report.h"
#include "reports/radio_group.h"
#include "reports/report_period.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <optional>

// The report window: the four period reports and the product output export.
class TForm18 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm18(QWidget* parent = nullptr);

    // Shows the window modally with the period in its date fields.
    void showForPeriod(const ReportPeriod& period);

    QGroupBox* periodBox;                    // "Период отбора"
    ui::DatePicker* fromDatePicker;          // "с"
    ui::DatePicker* toDatePicker;            // "по"
    RadioGroup* RadioGroup1;                 // "Вид продукции"
    QCheckBox* acceptedOnlyBox;              // "Только принятые"
    QPushButton* workerReportButton;         // "Отчет по рабочим"
    QPushButton* productReportButton;        // "Отчет по продукции"
    QPushButton* detailedWorkerReportButton; // "Детальный отчет по рабочим"
    QPushButton* detailedProductReportButton; // "Детальный отчет по продукции"
    QPushButton* productExportButton;         // the product output export, "Excel (k из N)"
    QPushButton* exitButton;                  // "Выход"

    // The product output of the period, one row per product, kind of operation, product kind
    // and colour.
    PeriodQuery XLS_Rep;

    void showWorkerReport();
    void showProductReport();
    void showDetailedWorkerReport();
    void showDetailedProductReport();
    void exportProductOutput();

private:
    void buildControls();
    // The records the controls choose; nothing, after telling the user, when "по" comes before
    // "с".
    std::optional<RecordChoice> chosenRecords() const;
    void showReport(PeriodReport& report, const QString& titlePrefix);
};
