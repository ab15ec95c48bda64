/*
 * Turns the period reports' column sets into their headings, line cells and totals, so the reports
 * share one spelling of the field names and headings. Each cellsOf fills the same columns its
 * titlesOf heads.
 */
#include "reports/line_columns.h"

namespace reports::frame
{

QList<ColumnTitle> titlesOf(const OperationColumns& columns)
{
    // The operation columns have no mark; their kind and colour cells take kindText and
    // colourSuffix in place of a plain field name.
    return {{columns.kind, QStringLiteral("Вид продукции"), Qt::AlignLeft},
            {columns.vid, QStringLiteral("Операция"), Qt::AlignLeft},
            {columns.colour, QStringLiteral("Цвет"), Qt::AlignLeft}};
}

QList<report::Item> cellsOf(const DetailCells& cell, const OperationColumns& columns)
{
    return {cell.text(columns.kind, kindText), cell.text(columns.vid, QStringLiteral("vid")),
            cell.text(columns.colour, colourSuffix)};
}

QList<ColumnTitle> titlesOf(const DetailedColumns& columns)
{
    // Text headings align left and the colour is centred; the three counts give no alignment and
    // take ColumnTitle's default.
    return {{columns.marka, QStringLiteral("Марка"), Qt::AlignLeft},
            {columns.vid, QStringLiteral("Операция"), Qt::AlignLeft},
            {columns.colour, QStringLiteral("Цвет"), Qt::AlignHCenter},
            {columns.kind, QStringLiteral("Вид продукции"), Qt::AlignLeft},
            {columns.kolvo, QStringLiteral("Кол-во")},
            {columns.brk, QStringLiteral("Брак")},
            {columns.netto, QStringLiteral("Годные")}};
}

QList<report::Item> cellsOf(const DetailCells& cell, const DetailedColumns& columns)
{
    return {cell.text(columns.marka, QStringLiteral("marka")),
            cell.text(columns.vid, QStringLiteral("vid")),
            cell.centred(columns.colour, QStringLiteral("color")),
            cell.text(columns.kind, kindText),
            cell.number(columns.kolvo, QStringLiteral("kolvo")),
            cell.number(columns.brk, QStringLiteral("brk")),
            cell.number(columns.netto, QStringLiteral("netto"))};
}

QList<report::Item> pieceTotals(const DetailedColumns& columns, TotalItem total)
{
    // The totals pass an empty mask, so the piece counts get neither the boxes' nor the money
    // format.
    return {total(columns.kolvo, QStringLiteral("kolvo"), {}),
            total(columns.brk, QStringLiteral("brk"), {}),
            total(columns.netto, QStringLiteral("netto"), {})};
}

} // namespace reports::frame
