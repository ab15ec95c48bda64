#pragma once

#include "reports/report_frame.h"

// The columns the period reports share in their lines, with their headings and totals.
namespace reports::frame
{

// A line's operation in the worker and product reports: the product kind, the kind of
// operation and the colour suffix.
struct OperationColumns {
    Column kind;
    Column vid;
    Column colour;
};

QList<ColumnTitle> titlesOf(const OperationColumns& columns);
QList<report::Item> cellsOf(const DetailCells& cell, const OperationColumns& columns);

// A line of the detailed reports: the product mark, the kind of operation, the bare colour
// number and the product kind, then the pieces, the rejects and the net pieces.
struct DetailedColumns {
    Column marka;
    Column vid;
    Column colour;
    Column kind;
    Column kolvo;
    Column brk;
    Column netto;
};

QList<ColumnTitle> titlesOf(const DetailedColumns& columns);
QList<report::Item> cellsOf(const DetailCells& cell, const DetailedColumns& columns);

// The totals of the pieces, the rejects and the net pieces, as footerTotal or grandTotal
// makes them.
using TotalItem = report::Item (*)(const Column&, const QString&, const QString&);
QList<report::Item> pieceTotals(const DetailedColumns& columns, TotalItem total);

} // namespace reports::frame
