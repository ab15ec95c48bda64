#include "reports/detailed_product_report.h"

#include "reports/product_report.h"
#include "reports/report_frame.h"

using namespace reports::frame;

namespace
{

const Column markaColumn{0, 26};
const Column vidColumn{26, 26};
const Column colourColumn{52, 12};
const Column kindColumn{64, 30};
const Column kolvoColumn{94, 16};
const Column brkColumn{110, 12};
const Column nettoColumn{122, 16};
const Column massColumn{138, 24};
const Column summaColumn{162, 28};

} // namespace

TForm21::TForm21()
    : i_Report(
          {QStringLiteral("select izdel.marka, vid_oper.vid vid, oper.naimen, izdel.nom,"),
           QStringLiteral("sum(smena.kol_vo)::numeric as kolvo, sum(smena.brak) as brk, "
                          "sum(smena.kol_vo-smena.brak)::numeric as netto, "),
           QStringLiteral("sum(") + recordAmount + QStringLiteral(") as summa, color, ") +
               netBoxes + QStringLiteral(" "),
           QStringLiteral(
               "from accounts_dep.izdel,accounts_dep.oper,accounts_dep.smena,"
               "accounts_dep.vid_oper where smena.o_id=oper.id and smena.i_id=izdel.id "),
           QStringLiteral(
               "and smena.o_id=oper.id and oper.vid=vid_oper.id and smena.data<:data2 and "),
           QStringLiteral("smena.data>=:data1 "), recordChoiceCondition,
           QStringLiteral("group by izdel.nom, marka, vid_oper.vid, oper.naimen, color,massa "),
           QStringLiteral("order by izdel.nom,marka, vid_oper.vid, oper.naimen")})
{
}

report::ReportDefinition TForm21::definition() const
{
    const DetailCells cell(9);
    return framedReport({Title,
                         {{markaColumn, QStringLiteral("Марка"), Qt::AlignLeft},
                          {vidColumn, QStringLiteral("Операция"), Qt::AlignLeft},
                          {colourColumn, QStringLiteral("Цвет"), Qt::AlignHCenter},
                          {kindColumn, QStringLiteral("Вид продукции"), Qt::AlignLeft},
                          {kolvoColumn, QStringLiteral("Кол-во")},
                          {brkColumn, QStringLiteral("Брак")},
                          {nettoColumn, QStringLiteral("Годные")},
                          {massColumn, QStringLiteral("Коробки")},
                          {summaColumn, QStringLiteral("Сумма")}}},
                        {group(QStringLiteral("nom"), groupFill,
                               {footerTotal(kolvoColumn, QStringLiteral("kolvo")),
                                footerTotal(brkColumn, QStringLiteral("brk")),
                                footerTotal(nettoColumn, QStringLiteral("netto")),
                                footerTotal(massColumn, QStringLiteral("mass"), boxesMask),
                                footerTotal(summaColumn, QStringLiteral("summa"), moneyMask)})},
                        report::Band{cell.heightMm(),
                                     {cell.text(markaColumn, QStringLiteral("marka")),
                                      cell.text(vidColumn, QStringLiteral("vid")),
                                      cell.centred(colourColumn, QStringLiteral("color")),
                                      cell.text(kindColumn, kindText),
                                      cell.number(kolvoColumn, QStringLiteral("kolvo")),
                                      cell.number(brkColumn, QStringLiteral("brk")),
                                      cell.number(nettoColumn, QStringLiteral("netto")),
                                      cell.number(massColumn, QStringLiteral("mass"), boxesMask),
                                      cell.number(summaColumn, QStringLiteral("summa"), moneyMask)},
                                     {}},
                        {grandTotal(kolvoColumn, QStringLiteral("kolvo")),
                         grandTotal(brkColumn, QStringLiteral("brk")),
                         grandTotal(nettoColumn, QStringLiteral("netto")),
                         grandTotal(massColumn, QStringLiteral("mass"), boxesMask),
                         grandTotal(summaColumn, QStringLiteral("summa"), moneyMask)});
}
