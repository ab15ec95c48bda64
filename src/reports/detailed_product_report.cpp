/*
 * Defines the detailed product report: a query that sums the period's smena records per product
 * number, mark, kind of operation, operation, colour and mass, and a framed layout grouped by
 * product number. Each line shows the shared detailed columns plus boxes and summa; each group
 * footer and the grand total add up pieces, rejects, net pieces, boxes and summa.
 */
#include "reports/detailed_product_report.h"

#include "reports/line_columns.h"
#include "reports/product_report.h"

using namespace reports::frame;

namespace
{

// The columns abut: each start is the previous start plus its width, 0+26=26, 26+26=52, up to
// 122+16=138 where the mass column starts, then 138+24=162 for summa and 162+28=190 for the full
// width.
const DetailedColumns lineColumns{{0, 26},  {26, 26},  {52, 12}, {64, 30},
                                  {94, 16}, {110, 12}, {122, 16}};
const Column massColumn{138, 24};
const Column summaColumn{162, 28};

} // namespace

// The lines are joined in order; recordChoiceCondition starts with "and", so it follows the date
// bounds, and data2 is exclusive. Grouping by massa splits a product's lines by mass.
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
    const QString mass = QStringLiteral("mass");
    const QString summa = QStringLiteral("summa");
    // Every field named here ("mass", "summa" and those of cellsOf) must be in the query's select
    // list, or DatasetSource throws db::Error when the layout asks for it.
    return framedReport(
        {Title, titlesOf(lineColumns) + QList<ColumnTitle>{{massColumn, QStringLiteral("Коробки")},
                                                           {summaColumn, QStringLiteral("Сумма")}}},
        {group(QStringLiteral("nom"), groupFill,
               pieceTotals(lineColumns, footerTotal) +
                   QList<report::Item>{footerTotal(massColumn, mass, boxesMask),
                                       footerTotal(summaColumn, summa, moneyMask)})},
        report::Band{cell.heightMm(),
                     cellsOf(cell, lineColumns) +
                         QList<report::Item>{cell.number(massColumn, mass, boxesMask),
                                             cell.number(summaColumn, summa, moneyMask)},
                     {}},
        pieceTotals(lineColumns, grandTotal) +
            QList<report::Item>{grandTotal(massColumn, mass, boxesMask),
                                grandTotal(summaColumn, summa, moneyMask)});
}
