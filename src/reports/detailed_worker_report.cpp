/*
 * Defines the detailed worker report: a query over the period's records joined with their worker,
 * summed per worker, mark, kind of operation, operation and colour, and a framed layout grouped by
 * worker name. Lines show the shared detailed columns plus summa; each group footer and the grand
 * total add up pieces, rejects, net pieces and summa.
 */
#include "reports/detailed_worker_report.h"

#include "reports/line_columns.h"
#include "reports/worker_report.h"

using namespace reports::frame;

namespace
{

// The columns abut: 0+36=36, 36+34=70, up to 146+20=166 where summa starts, and 166+24=190 gives
// the same full width as the product report.
const DetailedColumns lineColumns{{0, 36},   {36, 34},  {70, 12}, {82, 30},
                                  {112, 20}, {132, 14}, {146, 20}};
const Column summaColumn{166, 24};

} // namespace

// The bonus sum names the record's own price: a bare "cena" would be ambiguous beside the
// operation's legacy price column, and the server refuses the whole query. The bonus of a
// record is rounded to kopecks as its amount is.
TForm20::TForm20()
    : w_Report({QStringLiteral("select smena.w_id, ") + workerName +
                    QStringLiteral(" fio, izdel.marka, vid_oper.vid, oper.naimen, "),
                QStringLiteral("sum(smena.kol_vo)::numeric as kolvo, sum(smena.brak) as brk, "
                               "sum(smena.kol_vo-smena.brak)::numeric as netto, "),
                QStringLiteral("sum(") + recordAmount +
                    QStringLiteral(") as summa, color, "
                                   "sum(round(prize::numeric*(kol_vo-brak)*smena.cena::numeric/"
                                   "100,2)) as s_prize "),
                QStringLiteral("from ") + recordsWithWorker +
                    QStringLiteral(",accounts_dep.izdel,accounts_dep.oper,accounts_dep.vid_oper "
                                   "where "),
                QStringLiteral("smena.o_id=oper.id and smena.i_id=izdel.id "),
                QStringLiteral("and oper.vid=vid_oper.id "),
                QStringLiteral("and smena.data<:data2 and smena.data>=:data1 "),
                recordChoiceCondition, QStringLiteral("group by smena.w_id, fio, marka, "),
                QStringLiteral("vid_oper.vid, oper.naimen, color order by fio, smena.w_id, marka, "
                               "vid_oper.vid, oper.naimen")})
{
}

report::ReportDefinition TForm20::definition() const
{
    const DetailCells cell(8);
    const QString summa = QStringLiteral("summa");
    // The query orders by fio and then w_id, so the group on "fio" receives each name's rows one
    // after another; workerGroup wraps that group.
    return framedReport(
        {Title, titlesOf(lineColumns) + QList<ColumnTitle>{{summaColumn, QStringLiteral("Сумма")}}},
        {workerGroup(group(QStringLiteral("fio"), groupFill,
                           pieceTotals(lineColumns, footerTotal) +
                               QList<report::Item>{footerTotal(summaColumn, summa, moneyMask)}))},
        report::Band{cell.heightMm(),
                     cellsOf(cell, lineColumns) +
                         QList<report::Item>{cell.number(summaColumn, summa, moneyMask)},
                     {}},
        pieceTotals(lineColumns, grandTotal) +
            QList<report::Item>{grandTotal(summaColumn, summa, moneyMask)});
}
