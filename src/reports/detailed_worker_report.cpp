#include "reports/detailed_worker_report.h"

#include "reports/report_frame.h"
#include "reports/worker_report.h"

using namespace reports::frame;

namespace
{

const Column markaColumn{0, 36};
const Column vidColumn{36, 34};
const Column colourColumn{70, 12};
const Column kindColumn{82, 30};
const Column kolvoColumn{112, 20};
const Column brkColumn{132, 14};
const Column nettoColumn{146, 20};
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
    return framedReport(
        {Title,
         {{markaColumn, QStringLiteral("Марка"), Qt::AlignLeft},
          {vidColumn, QStringLiteral("Операция"), Qt::AlignLeft},
          {colourColumn, QStringLiteral("Цвет"), Qt::AlignHCenter},
          {kindColumn, QStringLiteral("Вид продукции"), Qt::AlignLeft},
          {kolvoColumn, QStringLiteral("Кол-во")},
          {brkColumn, QStringLiteral("Брак")},
          {nettoColumn, QStringLiteral("Годные")},
          {summaColumn, QStringLiteral("Сумма")}}},
        {workerGroup(group(QStringLiteral("fio"), groupFill,
                           {footerTotal(kolvoColumn, QStringLiteral("kolvo")),
                            footerTotal(brkColumn, QStringLiteral("brk")),
                            footerTotal(nettoColumn, QStringLiteral("netto")),
                            footerTotal(summaColumn, QStringLiteral("summa"), moneyMask)}))},
        report::Band{cell.heightMm(),
                     {cell.text(markaColumn, QStringLiteral("marka")),
                      cell.text(vidColumn, QStringLiteral("vid")),
                      cell.centred(colourColumn, QStringLiteral("color")),
                      cell.text(kindColumn, kindText),
                      cell.number(kolvoColumn, QStringLiteral("kolvo")),
                      cell.number(brkColumn, QStringLiteral("brk")),
                      cell.number(nettoColumn, QStringLiteral("netto")),
                      cell.number(summaColumn, QStringLiteral("summa"), moneyMask)},
                     {}},
        {grandTotal(kolvoColumn, QStringLiteral("kolvo")),
         grandTotal(brkColumn, QStringLiteral("brk")),
         grandTotal(nettoColumn, QStringLiteral("netto")),
         grandTotal(summaColumn, QStringLiteral("summa"), moneyMask)});
}
