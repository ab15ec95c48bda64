/*
 * Builds the worker report. The query sums each worker's net pieces and recordAmount for every
 * product, kind of operation, operation and colour within the chosen period. Workers missing from
 * the directory are kept and named by their number. definition groups the lines by worker, then by
 * product, with money totals per worker, pieces and money per product, and a money grand total.
 */
#include "reports/worker_report.h"

#include "reports/line_columns.h"

using namespace reports::frame;

namespace
{

// The same layout as the product report: 40+35+40 mm of operation columns, then pieces at 115 to
// 150 and money at 150 to 190.
const OperationColumns operationColumns{{0, 40}, {40, 35}, {75, 40}};
const Column kolvoColumn{115, 35};
const Column summaColumn{150, 40};

} // namespace

// The left join keeps records whose w_id matches no person, so their pieces and money still count.
const QString recordsWithWorker = QStringLiteral(
    "accounts_dep.smena left join cmn_contractor.person person on person.id=smena.w_id");
const QString workerName =
    QStringLiteral("case when person.id is null then '№ ' || smena.w_id || ' (нет в справочнике)' "
                   "else person.s_caption end");

// Keeps the header and footer that group built on fio, and only swaps the key for w_id.
report::Group workerGroup(report::Group byName)
{
    byName.key = report::fieldValue(QStringLiteral("w_id"));
    return byName;
}

// Ordering by fio and then w_id keeps the lines of two workers with the same name apart, each in
// one run, so the w_id-keyed group breaks between them.
TForm16::TForm16()
    : t_Report(
          {QStringLiteral("select smena.w_id, ") + workerName +
               QStringLiteral(" fio, sum(smena.kol_vo-smena.brak)::numeric as kolvo, "),
           QStringLiteral("sum(") + recordAmount + QStringLiteral(") as summa,vid_oper.vid,"),
           QStringLiteral("izdel.nom, oper.naimen, color from ") + recordsWithWorker +
               QStringLiteral(",accounts_dep.izdel,accounts_dep.vid_oper,"),
           QStringLiteral("accounts_dep.oper where izdel.id=smena.i_id and vid_oper.id=oper.vid"),
           QStringLiteral("and oper.id=smena.o_id and smena.data<:data2 and smena.data>=:data1 "),
           recordChoiceCondition,
           QStringLiteral("group by smena.w_id, fio, izdel.nom, oper.naimen, vid_oper.vid, color "
                          "order by fio, smena.w_id, izdel.nom")})
{
}

report::ReportDefinition TForm16::definition() const
{
    const DetailCells cell(9);
    return framedReport(
        {Title, titlesOf(operationColumns) +
                    QList<ColumnTitle>{{kolvoColumn, QStringLiteral("Количество")},
                                       {summaColumn, QStringLiteral("Сумма")}}},
        {workerGroup(group(QStringLiteral("fio"), groupFill,
                           {footerTotal(summaColumn, QStringLiteral("summa"), moneyMask)})),
         group(QStringLiteral("nom"), Qt::white,
               {footerTotal(kolvoColumn, QStringLiteral("kolvo")),
                footerTotal(summaColumn, QStringLiteral("summa"), moneyMask)})},
        report::Band{
            cell.heightMm(),
            cellsOf(cell, operationColumns) +
                QList<report::Item>{cell.number(kolvoColumn, QStringLiteral("kolvo")),
                                    cell.number(summaColumn, QStringLiteral("summa"), moneyMask)},
            {}},
        {grandTotal(summaColumn, QStringLiteral("summa"), moneyMask)});
}
