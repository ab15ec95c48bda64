#include "platform/report/layout.h"

#include "platform/report/item_text.h"

namespace report
{

namespace
{

// Floating-point slack when deciding whether a band still fits.
constexpr double fitToleranceMm = 1e-6;

double treeHeight(const Band& band)
{
    double height = band.heightMm;
    for (const Band& child : band.children)
        height += treeHeight(child);
    return height;
}

class Layout
{
public:
    Layout(const ReportDefinition& definition, const DataSource& source)
        : definition_(definition), source_(source), allRows_{0, source.rowCount()},
          openGroups_(definition.groups.size())
    {
        report_.page = definition.page;
    }

    PreparedReport run()
    {
        startPage();
        layGroups(0, allRows_);
        if (definition_.summary)
            place(*definition_.summary, lastRow(allRows_), allRows_);
        finishPage();
        fillPageNumbers();
        return report_;
    }

private:
    struct OpenGroup {
        RowRange rows;
        bool headerPrinted = false;
    };

    struct PendingPageNumber {
        int page;
        int item;
        QString pattern;
    };

    Row firstRow(RowRange rows) const
    {
        return rows.begin < rows.end ? Row(source_, rows.begin) : Row();
    }
    Row lastRow(RowRange rows) const
    {
        return rows.begin < rows.end ? Row(source_, rows.end - 1) : Row();
    }

    double pageBottomMm() const
    {
        return definition_.page.sizeMm().height() - definition_.page.marginsMm.bottom();
    }

    double contentBottomMm() const
    {
        const auto& footer = definition_.pageFooter;
        return pageBottomMm() - (footer ? treeHeight(*footer) : 0.0);
    }

    void layGroups(int level, RowRange rows)
    {
        if (level == definition_.groups.size()) {
            if (definition_.detail)
                for (int index = rows.begin; index < rows.end; ++index)
                    place(*definition_.detail, Row(source_, index), allRows_);
            return;
        }
        const Group& group = definition_.groups[level];
        if (!group.key) {
            layGroup(level, rows);
            return;
        }
        for (int begin = rows.begin; begin < rows.end;) {
            const QVariant key = group.key(Row(source_, begin));
            int end = begin + 1;
            while (end < rows.end && group.key(Row(source_, end)) == key)
                ++end;
            layGroup(level, {begin, end});
            begin = end;
        }
    }

    void layGroup(int level, RowRange rows)
    {
        const Group& group = definition_.groups[level];
        openGroups_[level] = {rows, false};
        if (group.header)
            place(*group.header, firstRow(rows), rows);
        openGroups_[level].headerPrinted = true;
        layGroups(level + 1, rows);
        if (group.footer)
            place(*group.footer, lastRow(rows), rows);
        openGroups_[level] = {};
    }

    // Places a band where the page continues, on a new page if it does not fit there. A band
    // taller than an empty page is placed anyway rather than starting pages forever.
    void place(const Band& band, const Row& row, RowRange totalled)
    {
        if (pageHasContent_ && cursorMm_ + band.heightMm > contentBottomMm() + fitToleranceMm) {
            finishPage();
            startPage();
        }
        put(band, row, totalled);
        pageHasContent_ = true;
        for (const Band& child : band.children)
            place(child, row, totalled);
    }

    // Places a band and its children at the cursor, whatever room is left.
    void putTree(const Band& band, const Row& row, RowRange totalled)
    {
        put(band, row, totalled);
        for (const Band& child : band.children)
            putTree(child, row, totalled);
    }

    void put(const Band& band, const Row& row, RowRange totalled)
    {
        Page& page = report_.pages.last();
        const QPointF origin(definition_.page.marginsMm.left(), cursorMm_);
        for (const Item& item : band.items) {
            if (item.kind == Item::Kind::PageNumber)
                pageNumbers_.append(
                    {int(report_.pages.size() - 1), int(page.items.size()), item.text});
            page.items.append({item.rectMm.translated(origin),
                               itemText(item, row, source_, totalled), item.style});
        }
        cursorMm_ += band.heightMm;
    }

    void startPage()
    {
        const bool first = report_.pages.isEmpty();
        report_.pages.append(Page{});
        cursorMm_ = definition_.page.marginsMm.top();
        pageHasContent_ = false;
        if (first && definition_.title) {
            putTree(*definition_.title, firstRow(allRows_), allRows_);
            pageHasContent_ = true;
        }
        if (definition_.pageHeader)
            putTree(*definition_.pageHeader, Row(), allRows_);
        for (int level = 0; level < definition_.groups.size(); ++level) {
            const Group& group = definition_.groups[level];
            const OpenGroup& open = openGroups_[level];
            if (group.header && group.repeatHeaderOnEveryPage && open.headerPrinted)
                putTree(*group.header, firstRow(open.rows), open.rows);
        }
    }

    void finishPage()
    {
        if (!definition_.pageFooter)
            return;
        cursorMm_ = contentBottomMm();
        putTree(*definition_.pageFooter, Row(), allRows_);
    }

    void fillPageNumbers()
    {
        const int count = int(report_.pages.size());
        for (const PendingPageNumber& pending : pageNumbers_)
            report_.pages[pending.page].items[pending.item].text =
                pageNumberText(pending.pattern, pending.page + 1, count);
    }

    const ReportDefinition& definition_;
    const DataSource& source_;
    const RowRange allRows_;
    std::vector<OpenGroup> openGroups_;
    PreparedReport report_;
    double cursorMm_ = 0;
    // Whether a band of the report's flow is on the page, beyond the page header and the
    // repeated group headers that every new page gets.
    bool pageHasContent_ = false;
    QList<PendingPageNumber> pageNumbers_;
};

} // namespace

PreparedReport prepareReport(const ReportDefinition& definition, const DataSource& source)
{
    return Layout(definition, source).run();
}

} // namespace report
