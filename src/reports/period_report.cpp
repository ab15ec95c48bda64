#include "reports/period_report.h"

#include "platform/report/layout.h"
#include "reports/dataset_source.h"

void PeriodReport::Prepare()
{
    Prepared = report::prepareReport(definition(), reports::DatasetSource(query()));
}

void setPeriodQuery(db::Dataset& query, const QStringList& lines)
{
    query.setSql(lines);
    query.declareParam(QStringLiteral("data1"), db::ParamType::DateTime);
    query.declareParam(QStringLiteral("data2"), db::ParamType::DateTime);
}
