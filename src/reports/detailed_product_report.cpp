#include "reports/detailed_product_report.h"

#include "reports/report_frame.h"

using namespace reports::frame;

namespace
{

const Column markaColumn{0, 33};
const Column vidColumn{33, 34};
const Column colourColumn{67, 16};
const Column kindColumn{83, 37};
const Column brkColumn{120, 14};
const Column massColumn{134, 20};
const Column kolvoColumn{154, 16};
const Column summaColumn{170, 20};

} // namespace

TForm21::TForm21()
    : i_Report({QStringLiteral("select izdel.marka, vid_oper.vid vid, oper.naimen, izdel.nom,"),
                QStringLiteral("sum(smena.kol_vo)::numeric as kolvo, sum(smena.brak) as brk, "),
                QStringLiteral("sum((kol_vo-brak)*smena.cena) as summa, color, "
                               "round((izdel.massa*sum(smena.kol_vo))::numeric,2) as mass "),
                QStringLiteral(
                    "from accounts_dep.izdel,accounts_dep.oper,accounts_dep.smena,"
                    "accounts_dep.vid_oper where smena.o_id=oper.id and smena.i_id=izdel.id "),
                QStringLiteral(
                    "and smena.o_id=oper.id and oper.vid=vid_oper.id and smena.data<:data2 and "),
                QStringLiteral(
                    "smena.data>=:data1 group by izdel.nom, marka, vid_oper.vid, oper.naimen, "
                    "color,massa "),
                QStringLiteral("order by izdel.nom,marka, vid_oper.vid, oper.naimen")})
{
}

report::ReportDefinition TForm21::definition() const
{
    const DetailCells cell(9);
    const QString money = QStringLiteral("#0.00");
    return framedReport(
        {Title,
         {{brkColumn, QStringLiteral("Брак")},
          {massColumn, QStringLiteral("Коробки")},
          {kolvoColumn, QStringLiteral("Кол-во")},
          {summaColumn, QStringLiteral("Сумма")}}},
        {group(QStringLiteral("nom"), groupFill,
               {footerTotal(brkColumn, QStringLiteral("brk")),
                footerTotal(massColumn, QStringLiteral("mass"), money),
                footerTotal(kolvoColumn, QStringLiteral("kolvo")),
                footerTotal(summaColumn, QStringLiteral("summa"), money)})},
        report::Band{cell.heightMm(),
                     {cell.text(markaColumn, QStringLiteral("marka")),
                      cell.text(vidColumn, QStringLiteral("vid")),
                      cell.centred(colourColumn, QStringLiteral("color")),
                      cell.text(kindColumn, kindText),
                      cell.number(brkColumn, QStringLiteral("brk")),
                      cell.number(massColumn, QStringLiteral("mass")),
                      cell.number(kolvoColumn, QStringLiteral("kolvo")),
                      cell.number(summaColumn, QStringLiteral("summa"), QStringLiteral("#0.000"))},
                     {}},
        {grandTotal(brkColumn, QStringLiteral("brk")),
         grandTotal(massColumn, QStringLiteral("mass")),
         grandTotal(kolvoColumn, QStringLiteral("kolvo")),
         grandTotal(summaColumn, QStringLiteral("summa"), money)});
}
