#pragma once

#include "reports/period_report.h"

// The worker report: net output and earnings of the period per worker and product.
class TForm16 : public PeriodReport
{
    Q_OBJECT

public:
    TForm16();

    PeriodQuery& query() override { return t_Report; }

    PeriodQuery t_Report;

protected:
    report::ReportDefinition definition() const override;
};

// The records with their worker's directory row, if any. A record's w_id is the directory's key,
// so each record meets at most one row and counts once, whatever the personnel codes hold.
extern const QString recordsWithWorker;
// The worker's name: the directory's, or "№ <w_id> (нет в справочнике)" for a worker number the
// directory does not hold.
extern const QString workerName;

// A group printing the worker's name that starts anew with each worker number (w_id), so two
// workers of the same name stay two groups.
report::Group workerGroup(report::Group byName);
