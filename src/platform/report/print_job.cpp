/*
 * Works out which pages a printer is to print, and in what order, from its dialog settings, then
 * paints them on the printer. The pages are painted from the paper's corner, with the printer's
 * own margins ignored.
 */
#include "platform/report/print_job.h"

#include "platform/report/page_painter.h"

#include <QPrinter>
#include <algorithm>

namespace report
{

QList<int> printedPages(const QPrinter& printer, int pageCount)
{
    // The printer's page numbers are 1-based; each number is turned into an index by subtracting
    // one.
    int first = 1;
    int last = pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        // A toPage of 0 leaves the end open: from 3 over 5 pages gives 3..5. A toPage of 9 is
        // clipped to 5. A fromPage past the end gives no pages, so nothing is painted.
        last = std::min(printer.toPage() > 0 ? printer.toPage() : pageCount, pageCount);
    }
    QList<int> set;
    for (int number = first; number <= last; ++number)
        set.append(number - 1);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(set.begin(), set.end());

    // A printer that makes its copies itself gets one set and the count.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    QList<int> pages;
    // Two collated copies of pages 0,1 give 0,1,0,1; uncollated copies repeat each page, giving
    // 0,0,1,1.
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy)
            pages.append(set);
    } else {
        for (const int page : set)
            pages.append(QList<int>(copies, page));
    }
    return pages;
}

bool printReport(QPrinter& printer, const PreparedReport& report)
{
    // The pages carry their own margins.
    printer.setFullPage(true);
    return paintPages(printer, report, printedPages(printer, int(report.pages.size())));
}

} // namespace report
