/*
 * Holds the SQL shared by the period reports and their query and layout plumbing: PeriodQuery
 * declares the four choice parameters and openFor binds them, while Prepare and Preview lay a
 * definition over the query through a DatasetSource. The query must be open first.
 */
#include "reports/period_report.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/report/layout.h"
#include "platform/report/preview_dialog.h"
#include "reports/dataset_source.h"

const QString recordAmount = QStringLiteral("round((kol_vo-brak)*smena.cena::numeric,2)");

const QString recordChoiceCondition =
    QStringLiteral("and (:kind=0 or (:kind=1 and coalesce(oper.naimen,0)=0) or (:kind=2 and "
                   "coalesce(oper.naimen,0)<>0)) and (:accepted=0 or smena.ok in ('ok','да')) ");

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
    declareParam(QStringLiteral("kind"), db::ParamType::Integer);
    declareParam(QStringLiteral("accepted"), db::ParamType::Integer);
}

void PeriodQuery::openFor(const RecordChoice& choice)
{
    // Closing first makes open run the query again with the new parameters.
    close();
    setParam(QStringLiteral("data1"), choice.period.from.startOfDay());
    // data2 is the start of the day after "по": a choice ending 31 March gives 1 April 00:00, so
    // smena.data<:data2 takes in all of 31 March.
    setParam(QStringLiteral("data2"), choice.period.to.addDays(1).startOfDay());
    setParam(QStringLiteral("kind"), int(choice.kind));
    setParam(QStringLiteral("accepted"), choice.acceptedOnly ? 1 : 0);
    open();
}
