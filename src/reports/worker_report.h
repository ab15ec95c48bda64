#pragma once

#include "reports/period_report.h"

// The worker report: net output and earnings of the period per worker and product.
class TForm16 : public PeriodReport
{
    Q_OBJECT

public:
    TForm16();

    db::Dataset& query() override { return t_Report; }

    PeriodQuery t_Report;

protected:
    report::ReportDefinition definition() const override;
};

// A group printing the worker's name that starts anew with each worker number (w_id), so two
// workers of the same name stay two groups.
report::Group workerGroup(report::Group byName);
