#pragma once

#include "reports/period_report.h"

// The product report: net output of the period per product, in boxes and pieces.
class TForm17 : public PeriodReport
{
    Q_OBJECT

public:
    TForm17();

    PeriodQuery& query() override { return t_Report; }

    PeriodQuery t_Report;

protected:
    report::ReportDefinition definition() const override;
};

// The boxes of a product's line, "mass": its weight per piece times the line's net pieces,
// rounded to 2 decimals, so that a total of boxes adds up the printed lines.
extern const QString netBoxes;
