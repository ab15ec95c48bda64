#pragma once

#include "reports/period_report.h"

// The detailed worker report: gross output, rejects and earnings of the period per worker,
// product mark, kind of operation, product kind and colour.
class TForm20 : public PeriodReport
{
    Q_OBJECT

public:
    TForm20();

    PeriodQuery& query() override { return w_Report; }

    PeriodQuery w_Report;

protected:
    report::ReportDefinition definition() const override;
};
