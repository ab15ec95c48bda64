#include "reports/report_period.h"

ReportPeriod previousMonth(const QDate& today)
{
    const QDate monthStart(today.year(), today.month(), 1);
    return {monthStart.addMonths(-1), monthStart};
}
