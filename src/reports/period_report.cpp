#include "reports/period_report.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/report/layout.h"
#include "platform/report/preview_dialog.h"
#include "reports/dataset_source.h"

void PeriodReport::Prepare()
{
    Prepared = report::prepareReport(definition(), reports::DatasetSource(query()));
}

void PeriodReport::Preview(QWidget* parent)
{
    Prepared = report::previewReport(definition(), reports::DatasetSource(query()), parent);
}

PeriodQuery::PeriodQuery(const QStringList& lines) : db::Dataset(forms().DataModule6->ADO_DB)
{
    setSql(lines);
    declareParam(QStringLiteral("data1"), db::ParamType::DateTime);
    declareParam(QStringLiteral("data2"), db::ParamType::DateTime);
}
