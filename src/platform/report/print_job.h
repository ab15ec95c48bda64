#pragma once

#include "platform/report/prepared_report.h"

class QPrinter;

namespace report
{

// The pages (indexes into the report's pages) a printer is to print, in order, as its print
// dialog set it: the page range (every page when none was chosen; a range is clipped to the
// report), the page order, and the copies that the printer cannot make itself, collated or
// not.
QList<int> printedPages(const QPrinter& printer, int pageCount);

// Prints the pages the printer's settings choose. Returns false when the printer cannot be
// painted on.
bool printReport(QPrinter& printer, const PreparedReport& report);

} // namespace report
