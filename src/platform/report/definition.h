#pragma once

#include "platform/report/row.h"
#include "platform/report/style.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <optional>
#include <vector>

namespace report
{

// One thing printed in a band. Geometry is in millimetres from the band's top-left corner.
struct Item {
    enum class Kind {
        Label,      // fixed text
        Field,      // a field of the band's row
        Computed,   // a function of the band's row
        Total,      // the sum of a field or a function over the rows the band covers
        PageNumber, // the page number, see pageNumber()
    };

    Kind kind = Kind::Label;
    QRectF rectMm;
    QString text;         // label text, or the page number pattern
    QString field;        // the field shown or summed
    RowFunction function; // the function shown or summed
    QString mask;         // number format, see formatValue()
    Style style;
};

Item label(const QRectF& rectMm, const QString& text, const Style& style = {});
Item field(const QRectF& rectMm, const QString& name, const Style& style = {},
           const QString& mask = {});
Item computed(const QRectF& rectMm, RowFunction function, const Style& style = {},
              const QString& mask = {});
// A total in a group header or footer sums the rows of that group; anywhere else it sums every
// row of the report, in exact decimals (see db::Decimal). A null value counts as 0.
Item total(const QRectF& rectMm, const QString& field, const Style& style = {},
           const QString& mask = {});
Item total(const QRectF& rectMm, RowFunction function, const Style& style = {},
           const QString& mask = {});
// "%1" in the pattern becomes the page number, "%2" the number of pages ("Стр. %1 из %2").
Item pageNumber(const QRectF& rectMm, const Style& style = {},
                const QString& pattern = QStringLiteral("%1"));

// A horizontal strip of the page. A band is never split across pages; its child bands follow it
// directly and are laid out as bands of their own.
struct Band {
    double heightMm = 0;
    QList<Item> items;
    std::vector<Band> children;
};

// One level of grouping. Rows with equal keys in a row form a group: its header prints before
// them and its footer after them. Without a key the group spans all rows of the enclosing group
// (all rows of the report at the outermost level): its header prints once before the details
// and its footer once after them, even when there are no rows. Fields in a header show the
// group's first row, fields in a footer its last row.
struct Group {
    RowFunction key;
    std::optional<Band> header;
    std::optional<Band> footer;
    // The header is printed again at the top of every page that continues the group.
    bool repeatHeaderOnEveryPage = false;
};

struct PageSetup {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};

    QSizeF sizeMm() const;
};

// A banded report. The title prints once at the top of the first page, the page header and the
// page footer on every page (the footer at the bottom), the groups nest outermost first around
// the detail band printed once per row, and the summary prints after the last row. Fields in
// the title show the first row, in the summary the last row; page headers and footers have none.
struct ReportDefinition {
    PageSetup page;
    std::optional<Band> title;
    std::optional<Band> pageHeader;
    QList<Group> groups;
    std::optional<Band> detail;
    std::optional<Band> summary;
    std::optional<Band> pageFooter;
};

} // namespace report
