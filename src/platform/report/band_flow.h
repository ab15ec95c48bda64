#pragma once

#include "platform/report/definition.h"
#include "platform/report/item_text.h"

#include <deque>
#include <optional>

namespace report
{

// One band of the report's flow, with the row it shows and the rows its totals cover.
struct FlowBand {
    const Band* band = nullptr;
    Row row;
    RowRange totalled;
    // The groups that continue through this band, outermost first: a page that starts with it
    // repeats their headers.
    QList<RowRange> openGroups;
    // A group header stays on the page of its first line; a group footer on the page of the
    // group's last line.
    bool keepWithNext = false;
    bool keepWithPrevious = false;
};

// The bands between the title and the page footer in the order they print: group headers and
// footers around the detail band of each row, then the summary. Made a row at a time, so a
// report is laid out only as far as its pages are wanted.
class BandFlow
{
public:
    // The definition and the source must outlive the flow.
    BandFlow(const ReportDefinition& definition, const DataSource& source);

    // The next band, or nullptr at the end; it stays valid until the next call of take().
    const FlowBand* peek();
    // Moves past the band peek() answers and returns it; the flow must not be at its end.
    FlowBand take();

private:
    void fill();
    void openGroups(int row, int fromLevel);
    void closeGroups(int downToLevel);
    void emitBand(const std::optional<Band>& band, Row row, RowRange totalled,
                  bool keepWithNext = false, bool keepWithPrevious = false);

    const ReportDefinition& definition_;
    const DataSource& source_;
    const RowRange allRows_;
    QList<RowRange> open_; // the rows of each open group, outermost first
    std::deque<FlowBand> queue_;
    int nextRow_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

// The first and the last row of a range; an invalid row for an empty range.
Row firstRow(const DataSource& source, RowRange rows);
Row lastRow(const DataSource& source, RowRange rows);

} // namespace report
