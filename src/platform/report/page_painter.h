#pragma once

#include "platform/report/prepared_report.h"

class QPagedPaintDevice;
class QPainter;

namespace report
{

// Paints one page on a painter whose origin is the paper's top-left corner, with the given
// number of device units per millimetre.
void paintPage(QPainter& painter, const Page& page, QSizeF unitsPerMm);

// Paints the chosen pages of the report (indexes into its pages, in the order given) on a paged
// device (printer, PDF writer), one device page each, after setting the device's paper and
// orientation to the report's. Nothing is painted for an empty choice.
// Returns false when the device cannot be painted on.
bool paintPages(QPagedPaintDevice& device, const PreparedReport& report, const QList<int>& pages);
// Paints every page of the report.
bool paintReport(QPagedPaintDevice& device, const PreparedReport& report);

} // namespace report
