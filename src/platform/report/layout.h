#pragma once

#include "platform/report/data_source.h"
#include "platform/report/definition.h"
#include "platform/report/prepared_report.h"

#include <memory>

namespace report
{

// Lays a definition out over the rows of a source, page by page, so that the first pages of a
// long report can be shown while the rest is still to come. The pages are the same however the
// work is split.
//
// A band that does not fit on the rest of the page starts a new page. A group header stays with
// the first line of its group and a group footer with the last one, moving to the next page
// together; a run of bands that cannot fit on an empty page is placed band by band. The page
// footer sits at the bottom of every page; a report without rows is still one page with its
// title, keyless group bands, summary and page footer.
//
// Throws what the data source throws for an unknown field.
class ReportLayout
{
public:
    // The source must outlive the layout until finished().
    ReportLayout(ReportDefinition definition, const DataSource& source);
    // A layout whose pages are all there already.
    explicit ReportLayout(PreparedReport finished);
    ~ReportLayout();
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    // Lays out until at least one more page is final; false when nothing was left to do. A
    // report that prints the number of pages has no final page before its last one is laid out.
    bool layOutPage();
    // Lays out whatever is left.
    const PreparedReport& finish();
    bool finished() const { return engine_ == nullptr; }

    // The final pages so far: every page once finished().
    const PreparedReport& report() const { return report_; }

private:
    class Engine;

    PreparedReport report_;
    std::unique_ptr<Engine> engine_;
};

// Lays the definition out over every row of the source.
PreparedReport prepareReport(const ReportDefinition& definition, const DataSource& source);

} // namespace report
