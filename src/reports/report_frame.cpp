/*
 * Builds the bands of the shared report frame from Column positions given in millimetres from the
 * left margin: the heading, group headers and footers, detail cells, totals and the page footer.
 * framedReport assembles them into a ReportDefinition whose outermost group carries the heading
 * and grand total around the caller's groups. kindText and colourSuffix turn numeric fields of a
 * row into printable text for computed cells.
 */
#include "reports/report_frame.h"

namespace reports::frame
{

namespace
{

const QColor titleFill(0xF4, 0xF4, 0xF4);
const QColor footerFill(0xEF, 0xEF, 0xEF);
const QColor grandTotalFill(0xDC, 0xDC, 0xDC);

constexpr double titleHeightMm = 8;
constexpr double columnTitleHeightMm = 5;
constexpr double spacerHeightMm = 0.5;
constexpr double groupHeightMm = 6;
constexpr double footerHeightMm = 5.5;
constexpr double grandTotalHeightMm = 7;
constexpr double pageFooterHeightMm = 6;

// The top is relative to the band. For example, column {40, 35} with height 5 and top 8 gives the
// rectangle (40, 8, 35, 5).
QRectF rectOf(const Column& column, double heightMm, double topMm = 0)
{
    return {column.leftMm, topMm, column.widthMm, heightMm};
}

// Spans the page from 0 to 190 mm, for fills and full-width labels.
const Column wholeWidth{0, widthMm};

report::Style numberStyle(const report::Style& style)
{
    return style.aligned(Qt::AlignRight);
}

report::Band heading(const Heading& heading)
{
    const report::Style bold = report::Style().bolded();
    // The band starts at the 8 mm title height and carries a 0.5 mm empty band in its third
    // member.
    report::Band band{titleHeightMm,
                      {report::label(rectOf(wholeWidth, titleHeightMm), heading.title,
                                     bold.sized(12).filled(titleFill))},
                      {report::Band{spacerHeightMm, {}, {}}}};
    // With column titles the band grows to 13 mm and the titles sit at top 8, just under the
    // title. Without them it stays 8 mm.
    if (!heading.columnTitles.isEmpty()) {
        band.heightMm += columnTitleHeightMm;
        for (const ColumnTitle& title : heading.columnTitles)
            band.items.append(
                report::label(rectOf(title.column, columnTitleHeightMm, titleHeightMm), title.text,
                              bold.sized(9).aligned(title.alignment)));
    }
    return band;
}

report::Band grandTotalBand(QList<report::Item> totals)
{
    const report::Style style = report::Style().bolded().sized(11);
    // The empty full-width label gives the band its fill and frame, "Итого:" takes the first 40
    // mm, and the caller's totals are appended after both.
    QList<report::Item> items{
        report::label(rectOf(wholeWidth, grandTotalHeightMm), {},
                      style.filled(grandTotalFill).framed(report::AllSides)),
        report::label(rectOf({0, 40}, grandTotalHeightMm), QStringLiteral("Итого:"), style)};
    return report::Band{grandTotalHeightMm, items + totals, {}};
}

report::Band pageFooter()
{
    // The page number is right-aligned in the last 30 mm, from 160 to 190.
    return report::Band{pageFooterHeightMm,
                        {report::pageNumber(rectOf({widthMm - 30, 30}, pageFooterHeightMm),
                                            numberStyle(report::Style().sized(9)))},
                        {}};
}

} // namespace

QString productKindText(int naimen)
{
    // Every value other than 0, including a negative one, counts as blanks.
    return naimen == 0 ? QStringLiteral("Готовая продукция") : QStringLiteral("Заготовки");
}

QVariant kindText(const report::Row& row)
{
    // The converted number is truncated to an int before the comparison.
    return productKindText(int(row.number(QStringLiteral("naimen"))));
}

QVariant colourSuffix(const report::Row& row)
{
    const int colour = int(row.number(QStringLiteral("color")));
    // Zero and negative colours give a single space. For example, colour 5 gives " (RAL: 5)".
    if (colour <= 0)
        return QStringLiteral(" ");
    if (colour == 1)
        return QStringLiteral(" (грунт)");
    return QStringLiteral(" (RAL: %1)").arg(colour);
}

double DetailCells::heightMm() const
{
    // The height scales with the font: 9 pt gives 4.95 mm. Every cell of the band uses this
    // height.
    return style_.fontSize * 0.55;
}

report::Item DetailCells::text(const Column& column, const QString& field) const
{
    return report::field(rectOf(column, heightMm()), field, style_);
}

report::Item DetailCells::text(const Column& column, report::RowFunction function) const
{
    return report::computed(rectOf(column, heightMm()), std::move(function), style_);
}

report::Item DetailCells::number(const Column& column, const QString& field,
                                 const QString& mask) const
{
    // Numbers are right-aligned like their column titles' default alignment. An empty mask leaves
    // the formatting to report::field.
    return report::field(rectOf(column, heightMm()), field, numberStyle(style_), mask);
}

report::Item DetailCells::centred(const Column& column, const QString& field) const
{
    return report::field(rectOf(column, heightMm()), field, style_.aligned(Qt::AlignHCenter));
}

report::Group group(const QString& field, const QColor& fill, QList<report::Item> footerTotals)
{
    // The header prints the field's value in bold across the full width. The group is keyed on
    // that same field's value.
    const report::Band header{groupHeightMm,
                              {report::field(rectOf(wholeWidth, groupHeightMm), field,
                                             report::Style().bolded().filled(fill))},
                              {}};
    // The first footer item is a full-width label with no text, which gives the footer its fill
    // behind the totals.
    QList<report::Item> footerItems{
        report::label(rectOf(wholeWidth, footerHeightMm), {}, report::Style().filled(footerFill))};
    const report::Band footer{footerHeightMm, footerItems + footerTotals, {}};
    return report::Group{report::fieldValue(field), header, footer};
}

report::Item footerTotal(const Column& column, const QString& field, const QString& mask)
{
    // Group footer totals are 5.5 mm high, the height of the footer band.
    return report::total(rectOf(column, footerHeightMm), field,
                         numberStyle(report::Style().bolded().sized(9)), mask);
}

report::Item grandTotal(const Column& column, const QString& field, const QString& mask)
{
    return report::total(rectOf(column, grandTotalHeightMm), field,
                         numberStyle(report::Style().bolded().sized(11)), mask);
}

report::ReportDefinition framedReport(const Heading& headingTexts, QList<report::Group> groups,
                                      report::Band detail, QList<report::Item> grandTotals)
{
    report::ReportDefinition definition;
    // The heading is a group of all rows: printed once before them, its footer once after.
    definition.groups.append(
        report::Group{{}, heading(headingTexts), grandTotalBand(std::move(grandTotals))});
    // The caller's groups follow the heading group in order, so the first one given is the
    // outermost.
    definition.groups.append(groups);
    definition.detail = std::move(detail);
    definition.pageFooter = pageFooter();
    return definition;
}

} // namespace reports::frame
