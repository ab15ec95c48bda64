#pragma once

#include "platform/report/prepared_report.h"

namespace report
{

// Writes the report's pages to a PDF file. Returns false when the file cannot be written.
bool writePdf(const PreparedReport& report, const QString& path);

} // namespace report
