#pragma once

#include "platform/report/data_source.h"
#include "platform/report/definition.h"
#include "platform/report/prepared_report.h"

namespace report
{

// Lays the definition out over every row of the source. A band that does not fit on the rest of
// the page starts a new page; the page footer sits at the bottom of every page; a report without
// rows is still one page with its title, keyless group bands, summary and page footer.
// Throws what the data source throws for an unknown field.
PreparedReport prepareReport(const ReportDefinition& definition, const DataSource& source);

} // namespace report
