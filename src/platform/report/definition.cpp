/*
 * Builds the report items. Each builder fills geometry, style and mask through makeItem, then sets
 * the member its kind reads: text, field or function. Also gives a page setup's paper size in
 * millimetres for its orientation.
 */
#include "platform/report/definition.h"

namespace report
{

namespace
{

Item makeItem(Item::Kind kind, const QRectF& rectMm, const Style& style, const QString& mask)
{
    Item item;
    item.kind = kind;
    item.rectMm = rectMm;
    item.style = style;
    item.mask = mask;
    return item;
}

} // namespace

Item label(const QRectF& rectMm, const QString& text, const Style& style)
{
    Item item = makeItem(Item::Kind::Label, rectMm, style, {});
    item.text = text;
    return item;
}

Item field(const QRectF& rectMm, const QString& name, const Style& style, const QString& mask)
{
    Item item = makeItem(Item::Kind::Field, rectMm, style, mask);
    item.field = name;
    return item;
}

Item computed(const QRectF& rectMm, RowFunction function, const Style& style, const QString& mask)
{
    Item item = makeItem(Item::Kind::Computed, rectMm, style, mask);
    item.function = std::move(function);
    return item;
}

// The two totals differ only in what they sum: a field name here, a function below. When a
// function is set, the sum reads it in place of the field.
Item total(const QRectF& rectMm, const QString& field, const Style& style, const QString& mask)
{
    Item item = makeItem(Item::Kind::Total, rectMm, style, mask);
    item.field = field;
    return item;
}

Item total(const QRectF& rectMm, RowFunction function, const Style& style, const QString& mask)
{
    Item item = makeItem(Item::Kind::Total, rectMm, style, mask);
    item.function = std::move(function);
    return item;
}

Item pageNumber(const QRectF& rectMm, const Style& style, const QString& pattern)
{
    // Only the pattern is kept here; the numbers are filled in during layout.
    Item item = makeItem(Item::Kind::PageNumber, rectMm, style, {});
    item.text = pattern;
    return item;
}

QSizeF PageSetup::sizeMm() const
{
    // QPageSize gives portrait dimensions, and landscape swaps them, so A4 landscape is 297 by
    // 210.
    const QSizeF portrait = QPageSize::size(paper, QPageSize::Millimeter);
    return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
}

} // namespace report
