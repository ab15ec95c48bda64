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
