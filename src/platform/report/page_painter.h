#pragma once

#include "platform/report/prepared_report.h"

class QPagedPaintDevice;
class QPainter;

namespace report
{

// Paints one page on a painter whose origin is the paper's top-left corner, with the given
// number of device units per millimetre.
void paintPage(QPainter& painter, const Page& page, QSizeF unitsPerMm);

// Paints every page of the report on a paged device (printer, PDF writer), one device page per
// report page, after setting the device's paper and orientation to the report's.
// Returns false when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const PreparedReport& report);

} // namespace report
