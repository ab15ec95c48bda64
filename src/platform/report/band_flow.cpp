/*
 * Produces the report's bands lazily: peek and take call fill, which adds bands only while the
 * queue is empty. fill works in three phases guarded by started_ and ended_. The first call opens
 * the outermost groups. Each later call handles one row: it closes the groups that ended, opens
 * new ones and emits the detail band. The final call closes every group and emits the summary.
 */
#include "platform/report/band_flow.h"

namespace report
{

BandFlow::BandFlow(const ReportDefinition& definition, const DataSource& source)
    : definition_(definition), source_(source), allRows_{0, source.rowCount()}
{
}

const FlowBand* BandFlow::peek()
{
    fill();
    return queue_.empty() ? nullptr : &queue_.front();
}

FlowBand BandFlow::take()
{
    fill();
    FlowBand band = std::move(queue_.front());
    queue_.pop_front();
    return band;
}

void BandFlow::fill()
{
    while (queue_.empty() && !ended_) {
        if (!started_) {
            started_ = true;
            openGroups(0, 0);
        } else if (nextRow_ < allRows_.end) {
            // The groups that end before this row close, the ones it starts open.
            int level = 0;
            // Finds the first level whose group does not end at this row; that level and all
            // deeper ones close. With groups [0,3) and [0,1), row 1 stops at level 1 and closes
            // only the inner group.
            while (level < open_.size() && open_[level].end != nextRow_)
                ++level;
            closeGroups(level);
            openGroups(nextRow_, level);
            emitBand(definition_.detail, Row(source_, nextRow_), allRows_);
            ++nextRow_;
        } else {
            closeGroups(0);
            emitBand(definition_.summary, lastRow(source_, allRows_), allRows_);
            ended_ = true;
        }
    }
}

// Opens the groups of the levels from fromLevel on that start at the row. Without rows only
// the groups without a key open: they print even for an empty report.
void BandFlow::openGroups(int row, int fromLevel)
{
    for (int level = fromLevel; level < definition_.groups.size(); ++level) {
        const Group& group = definition_.groups[level];
        // A keyed group takes the rows of its enclosing range from `row` on that share the row's
        // key. With keys A, A, B the group at row 0 is [0,2).
        const RowRange enclosing = level == 0 ? allRows_ : open_[level - 1];
        RowRange rows = enclosing;
        if (group.key) {
            // An empty enclosing range stops here, so neither this keyed group nor any deeper one
            // opens.
            if (enclosing.begin == enclosing.end)
                return;
            const QVariant key = group.key(Row(source_, row));
            rows = {row, row + 1};
            while (rows.end < enclosing.end && group.key(Row(source_, rows.end)) == key)
                ++rows.end;
        }
        emitBand(group.header, firstRow(source_, rows), rows, true);
        open_.append(rows);
    }
}

void BandFlow::closeGroups(int downToLevel)
{
    while (open_.size() > downToLevel) {
        const RowRange rows = open_.last();
        // Footers close innermost first. Each shows the last row of the level being closed.
        emitBand(definition_.groups[open_.size() - 1].footer, lastRow(source_, rows), rows, false,
                 true);
        open_.removeLast();
    }
}

void BandFlow::emitBand(const std::optional<Band>& band, Row row, RowRange totalled,
                        bool keepWithNext, bool keepWithPrevious)
{
    // A level without this band still opens and closes; only the band is skipped. open_ is copied
    // now, so a header does not yet list its own group while a footer still lists the group it
    // closes.
    if (band)
        queue_.push_back({&*band, row, totalled, open_, keepWithNext, keepWithPrevious});
}

Row firstRow(const DataSource& source, RowRange rows)
{
    return rows.begin < rows.end ? Row(source, rows.begin) : Row();
}

Row lastRow(const DataSource& source, RowRange rows)
{
    return rows.begin < rows.end ? Row(source, rows.end - 1) : Row();
}

} // namespace report
