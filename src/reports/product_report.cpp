/*
 * Builds the product report: the query sums the net pieces of each product, kind of operation,
 * operation and colour within the chosen period, and computes that line's boxes with netBoxes.
 * definition lays these lines out in the shared frame. Lines are grouped by product number, and
 * each product's footer totals its boxes and pieces. A grand total of the same two columns closes
 * the report.
 */
#include "reports/product_report.h"

#include "reports/line_columns.h"

using namespace reports::frame;

namespace
{

// The columns fill the page width exactly: 40+35+40 gives 115 mm for the operation columns, boxes
// take 115 to 150 and pieces 150 to 190, which is widthMm.
const OperationColumns operationColumns{{0, 40}, {40, 35}, {75, 40}};
const Column massColumn{115, 35};
const Column kolvoColumn{150, 40};

} // namespace

const QString netBoxes =
    QStringLiteral("round(izdel.massa::numeric*sum(smena.kol_vo-smena.brak),2) as mass");

// izdel.massa is in the group by because netBoxes uses it outside the sum. The date range includes
// :data1 and excludes :data2.
TForm17::TForm17()
    : t_Report(
          {QStringLiteral("select sum(smena.kol_vo-smena.brak)::numeric as kolvo, vid_oper.vid,"),
           QStringLiteral("izdel.nom, oper.naimen, color,  ") + netBoxes,
           QStringLiteral("from accounts_dep.smena,accounts_dep.izdel,accounts_dep.vid_oper, "
                          "accounts_dep.oper where izdel.id=smena.i_id and vid_oper.id=oper.vid"),
           QStringLiteral("and oper.id=smena.o_id and smena.data<:data2 and smena.data>=:data1 "),
           recordChoiceCondition,
           QStringLiteral("group by izdel.nom,color, oper.naimen, vid_oper.vid, izdel.massa order "
                          "by izdel.nom")})
{
}

report::ReportDefinition TForm17::definition() const
{
    // Each detail row is as high as its 9 pt font needs: 9 × 0.55 = 4.95 mm.
    const DetailCells cell(9);
    // Boxes print with boxesMask in the lines, the product footers and the grand total alike, so
    // the totals match the printed lines.
    return framedReport(
        {Title, titlesOf(operationColumns) +
                    QList<ColumnTitle>{{massColumn, QStringLiteral("Коробки")},
                                       {kolvoColumn, QStringLiteral("Количество")}}},
        {group(QStringLiteral("nom"), groupFill,
               {footerTotal(massColumn, QStringLiteral("mass"), boxesMask),
                footerTotal(kolvoColumn, QStringLiteral("kolvo"))})},
        report::Band{
            cell.heightMm(),
            cellsOf(cell, operationColumns) +
                QList<report::Item>{cell.number(massColumn, QStringLiteral("mass"), boxesMask),
                                    cell.number(kolvoColumn, QStringLiteral("kolvo"))},
            {}},
        {grandTotal(massColumn, QStringLiteral("mass"), boxesMask),
         grandTotal(kolvoColumn, QStringLiteral("kolvo"))});
}
