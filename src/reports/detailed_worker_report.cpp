#include "reports/detailed_worker_report.h"

#include "reports/report_frame.h"
#include "reports/worker_report.h"

using namespace reports::frame;

namespace
{

const Column markaColumn{0, 40};
const Column vidColumn{40, 38};
const Column colourColumn{78, 14};
const Column kindColumn{92, 33};
const Column brkColumn{125, 15};
const Column kolvoColumn{140, 25};
const Column summaColumn{165, 25};

} // namespace

// The bonus sum names the record's own price: a bare "cena" would be ambiguous beside the
// operation's legacy price column, and the server refuses the whole query.
TForm20::TForm20()
    : w_Report(
          {QStringLiteral("select smena.w_id, s_caption fio, izdel.marka, vid_oper.vid, "
                          "oper.naimen, "),
           QStringLiteral("sum(smena.kol_vo)::numeric as kolvo, sum(smena.brak) as brk, "
                          "sum((kol_vo-brak)*"),
           QStringLiteral("smena.cena) as summa, color, sum(prize*(kol_vo-brak)*smena.cena/100) as "
                          "s_prize "),
           QStringLiteral("from cmn_contractor.person person,accounts_dep.izdel,accounts_dep.oper,"
                          "accounts_dep.smena,accounts_dep.vid_oper where "),
           QStringLiteral(
               "smena.o_id=oper.id and smena.w_id=s_code::integer and smena.i_id=izdel.id "),
           QStringLiteral(
               "and smena.o_id=oper.id and w_id=s_code::integer and oper.vid=vid_oper.id "),
           QStringLiteral("and smena.data<:data2 and smena.data>=:data1 group by smena.w_id, "
                          "fio, marka, "),
           QStringLiteral("vid_oper.vid, oper.naimen, color order by fio, smena.w_id, marka, "
                          "vid_oper.vid, oper.naimen")})
{
}

report::ReportDefinition TForm20::definition() const
{
    const DetailCells cell(8);
    const QString money = QStringLiteral("#0.00");
    return framedReport(
        {Title,
         {{brkColumn, QStringLiteral("Брак")},
          {kolvoColumn, QStringLiteral("Количество")},
          {summaColumn, QStringLiteral("Сумма")}}},
        {workerGroup(group(QStringLiteral("fio"), groupFill,
                           {footerTotal(brkColumn, QStringLiteral("brk")),
                            footerTotal(kolvoColumn, QStringLiteral("kolvo")),
                            footerTotal(summaColumn, QStringLiteral("summa"), money)}))},
        report::Band{cell.heightMm(),
                     {cell.text(markaColumn, QStringLiteral("marka")),
                      cell.text(vidColumn, QStringLiteral("vid")),
                      cell.centred(colourColumn, QStringLiteral("color")),
                      cell.text(kindColumn, kindText),
                      cell.number(brkColumn, QStringLiteral("brk")),
                      cell.number(kolvoColumn, QStringLiteral("kolvo")),
                      cell.number(summaColumn, QStringLiteral("summa"), money)},
                     {}},
        {grandTotal(brkColumn, QStringLiteral("brk")),
         grandTotal(kolvoColumn, QStringLiteral("kolvo")),
         grandTotal(summaColumn, QStringLiteral("summa"), money)});
}
