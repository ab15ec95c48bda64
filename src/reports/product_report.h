#pragma once

#include "reports/period_report.h"

// The product report: net output of the period per product, in boxes and pieces.
class TForm17 : public PeriodReport
{
    Q_OBJECT

public:
    TForm17();

    db::Dataset& query() override { return t_Report; }

    PeriodQuery t_Report;

protected:
    report::ReportDefinition definition() const override;
};
