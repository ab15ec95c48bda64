#include "platform/report/layout.h"

#include "platform/report/band_flow.h"

#include <vector>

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

bool showsPageCount(const Band& band)
{
    for (const Item& item : band.items)
        if (item.kind == Item::Kind::PageNumber && item.text.contains(QLatin1String("%2")))
            return true;
    for (const Band& child : band.children)
        if (showsPageCount(child))
            return true;
    return false;
}

bool showsPageCount(const std::optional<Band>& band)
{
    return band && showsPageCount(*band);
}

bool showsPageCount(const ReportDefinition& definition)
{
    for (const Group& group : definition.groups)
        if (showsPageCount(group.header) || showsPageCount(group.footer))
            return true;
    return showsPageCount(definition.title) || showsPageCount(definition.pageHeader) ||
           showsPageCount(definition.detail) || showsPageCount(definition.summary) ||
           showsPageCount(definition.pageFooter);
}

} // namespace

// Places the flow's bands on pages. Pages go to the report as soon as they are complete; when
// the pages show their count they wait for the last one.
class ReportLayout::Engine
{
public:
    Engine(ReportDefinition definition, const DataSource& source, PreparedReport& report)
        : definition_(std::move(definition)), source_(source), allRows_{0, source.rowCount()},
          flow_(definition_, source_), report_(report), showsPageCount_(showsPageCount(definition_))
    {
        report_.page = definition_.page;
        startPage(nullptr);
    }

    // Places the next bands that belong together; false once the last page is complete.
    bool step()
    {
        if (!flow_.peek()) {
            finishPage();
            publishWaitingPages();
            return false;
        }
        placeRun(takeRun());
        return true;
    }

private:
    struct PendingPageNumber {
        int page;
        int item;
        QString pattern;
    };

    double contentBottomMm() const
    {
        const double pageBottom =
            definition_.page.sizeMm().height() - definition_.page.marginsMm.bottom();
        return pageBottom - (definition_.pageFooter ? treeHeight(*definition_.pageFooter) : 0.0);
    }

    bool fits(double heightMm) const
    {
        return cursorMm_ + heightMm <= contentBottomMm() + fitToleranceMm;
    }

    // A band with the bands that must share its page: a header with what follows it up to the
    // first line, the last line with the footers that follow it.
    std::vector<FlowBand> takeRun()
    {
        std::vector<FlowBand> run{flow_.take()};
        for (const FlowBand* next = flow_.peek();
             next && (run.back().keepWithNext || next->keepWithPrevious); next = flow_.peek())
            run.push_back(flow_.take());
        return run;
    }

    void placeRun(const std::vector<FlowBand>& run)
    {
        double height = 0;
        for (const FlowBand& band : run)
            height += treeHeight(*band.band);
        // A run that no page can hold goes band by band from where the page continues.
        if (pageHasContent_ && !fits(height) &&
            freshPageTopMm(run.front()) + height <= contentBottomMm() + fitToleranceMm)
            breakPage(run.front());
        const bool whole = fits(height);
        for (const FlowBand& band : run) {
            if (whole)
                putTree(*band.band, band.row, band.totalled);
            else
                placeBreaking(*band.band, band);
        }
        pageHasContent_ = true;
    }

    // Places a band where the page continues, on a new page if it does not fit there. A band
    // taller than an empty page is placed anyway rather than starting pages forever.
    void placeBreaking(const Band& band, const FlowBand& flowBand)
    {
        if (pageHasContent_ && !fits(band.heightMm))
            breakPage(flowBand);
        put(band, flowBand.row, flowBand.totalled);
        pageHasContent_ = true;
        for (const Band& child : band.children)
            placeBreaking(child, flowBand);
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
        const QPointF origin(definition_.page.marginsMm.left(), cursorMm_);
        for (const Item& item : band.items) {
            QString text;
            if (item.kind != Item::Kind::PageNumber)
                text = itemText(item, row, source_, totalled);
            else if (showsPageCount_)
                pageNumbers_.append({pageCount_, int(page_.items.size()), item.text});
            else
                text = pageNumberText(item.text, pageCount_ + 1, 0);
            page_.items.append({item.rectMm.translated(origin), text, item.style});
        }
        cursorMm_ += band.heightMm;
    }

    // Where the bands start on a page after the first one that begins with the band.
    double freshPageTopMm(const FlowBand& next) const
    {
        double top = definition_.page.marginsMm.top();
        if (definition_.pageHeader)
            top += treeHeight(*definition_.pageHeader);
        for (int level = 0; level < next.openGroups.size(); ++level) {
            const Group& group = definition_.groups[level];
            if (group.header && group.repeatHeaderOnEveryPage)
                top += treeHeight(*group.header);
        }
        return top;
    }

    void breakPage(const FlowBand& next)
    {
        finishPage();
        startPage(&next);
    }

    // A new page: the title on the first one, then the page header and the headers of the
    // groups that the next band continues.
    void startPage(const FlowBand* next)
    {
        page_ = Page{};
        cursorMm_ = definition_.page.marginsMm.top();
        pageHasContent_ = false;
        if (pageCount_ == 0 && definition_.title) {
            putTree(*definition_.title, firstRow(source_, allRows_), allRows_);
            pageHasContent_ = true;
        }
        if (definition_.pageHeader)
            putTree(*definition_.pageHeader, Row(), allRows_);
        if (!next)
            return;
        for (int level = 0; level < next->openGroups.size(); ++level) {
            const Group& group = definition_.groups[level];
            const RowRange rows = next->openGroups[level];
            if (group.header && group.repeatHeaderOnEveryPage)
                putTree(*group.header, firstRow(source_, rows), rows);
        }
    }

    void finishPage()
    {
        if (definition_.pageFooter) {
            cursorMm_ = contentBottomMm();
            putTree(*definition_.pageFooter, Row(), allRows_);
        }
        (showsPageCount_ ? waitingPages_ : report_.pages).append(std::move(page_));
        ++pageCount_;
    }

    void publishWaitingPages()
    {
        for (const PendingPageNumber& pending : pageNumbers_)
            waitingPages_[pending.page].items[pending.item].text =
                pageNumberText(pending.pattern, pending.page + 1, pageCount_);
        report_.pages.append(waitingPages_);
        waitingPages_.clear();
    }

    const ReportDefinition definition_;
    const DataSource& source_;
    const RowRange allRows_;
    BandFlow flow_;
    PreparedReport& report_;
    const bool showsPageCount_;

    Page page_;         // the page being filled
    int pageCount_ = 0; // pages complete
    double cursorMm_ = 0;
    // Whether a band of the report's flow is on the page, beyond the page header and the
    // repeated group headers that every new page gets.
    bool pageHasContent_ = false;
    QList<Page> waitingPages_;
    QList<PendingPageNumber> pageNumbers_;
};

ReportLayout::ReportLayout(ReportDefinition definition, const DataSource& source)
    : engine_(std::make_unique<Engine>(std::move(definition), source, report_))
{
}

ReportLayout::ReportLayout(PreparedReport finished) : report_(std::move(finished)) {}

ReportLayout::~ReportLayout() = default;

bool ReportLayout::layOutPage()
{
    if (finished())
        return false;
    const auto pages = report_.pages.size();
    while (engine_ && report_.pages.size() == pages)
        if (!engine_->step())
            engine_.reset();
    return true;
}

const PreparedReport& ReportLayout::finish()
{
    while (layOutPage()) {
    }
    return report_;
}

PreparedReport prepareReport(const ReportDefinition& definition, const DataSource& source)
{
    ReportLayout layout(definition, source);
    return layout.finish();
}

} // namespace report
