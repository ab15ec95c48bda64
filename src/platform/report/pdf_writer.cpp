/*
 * Writes a prepared report to a PDF file at the given path by painting every page of it on a PDF
 * writer.
 */
#include "platform/report/pdf_writer.h"

#include "platform/report/page_painter.h"

#include <QPdfWriter>

namespace report
{

bool writePdf(const PreparedReport& report, const QString& path)
{
    QPdfWriter writer(path);
    return paintReport(writer, report);
}

} // namespace report
