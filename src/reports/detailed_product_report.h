#pragma once

#include "reports/period_report.h"

// The detailed product report: gross output, rejects, boxes and earnings of the period per
// product, mark, kind of operation, product kind and colour.
class TForm21 : public PeriodReport
{
    Q_OBJECT

public:
    TForm21();

    PeriodQuery& query() override { return i_Report; }

    PeriodQuery i_Report;

protected:
    report::ReportDefinition definition() const override;
};
