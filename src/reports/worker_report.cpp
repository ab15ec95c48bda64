#include "reports/worker_report.h"

#include "reports/report_frame.h"

using namespace reports::frame;

namespace
{

const Column kindColumn{0, 40};
const Column vidColumn{40, 35};
const Column colourColumn{75, 40};
const Column kolvoColumn{115, 35};
const Column summaColumn{150, 40};

} // namespace

report::Group workerGroup(report::Group byName)
{
    byName.key = report::fieldValue(QStringLiteral("w_id"));
    return byName;
}

TForm16::TForm16()
    : t_Report(
          {QStringLiteral(
               "select smena.w_id, person.s_caption fio, sum(smena.kol_vo-smena.brak)::numeric "
               "as kolvo, "),
           QStringLiteral("sum((kol_vo-brak)*smena.cena) as summa,vid_oper.vid,"),
           QStringLiteral("izdel.nom, oper.naimen, color from cmn_contractor.person "
                          "person,accounts_dep.smena,accounts_dep.izdel,accounts_dep.vid_oper,"),
           QStringLiteral("accounts_dep.oper where w_id=s_code::integer and izdel.id=smena.i_id "
                          "and vid_oper.id=oper.vid"),
           QStringLiteral("and oper.id=smena.o_id and smena.data<:data2 and smena.data>=:data1 "),
           QStringLiteral("group by smena.w_id, fio, izdel.nom, oper.naimen, vid_oper.vid, color "
                          "order by fio, smena.w_id, izdel.nom")})
{
}

report::ReportDefinition TForm16::definition() const
{
    const DetailCells cell(9);
    return framedReport(
        {Title, {}},
        {workerGroup(
             group(QStringLiteral("fio"), groupFill,
                   {footerTotal(summaColumn, QStringLiteral("summa"), QStringLiteral("#0.00"))})),
         group(QStringLiteral("nom"), Qt::white,
               {footerTotal(kolvoColumn, QStringLiteral("kolvo")),
                footerTotal(summaColumn, QStringLiteral("summa"), QStringLiteral("#0.000"))})},
        report::Band{cell.heightMm(),
                     {cell.text(kindColumn, kindText), cell.text(vidColumn, QStringLiteral("vid")),
                      cell.text(colourColumn, colourSuffix),
                      cell.number(kolvoColumn, QStringLiteral("kolvo")),
                      cell.number(summaColumn, QStringLiteral("summa"), QStringLiteral("#0.000"))},
                     {}},
        {grandTotal(summaColumn, QStringLiteral("summa"), QStringLiteral("#0.00"))});
}
