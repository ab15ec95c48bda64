#include "platform/report/item_text.h"

#include "platform/report/value_format.h"

namespace report
{

namespace
{

QVariant sum(const Item& item, const DataSource& source, RowRange rows)
{
    double total = 0;
    for (int index = rows.begin; index < rows.end; ++index) {
        const Row row(source, index);
        total += Row::toNumber(item.function ? item.function(row) : row.value(item.field));
    }
    return total;
}

} // namespace

QString itemText(const Item& item, const Row& row, const DataSource& source, RowRange totalled)
{
    switch (item.kind) {
    case Item::Kind::Label:
        return item.text;
    case Item::Kind::Field:
        return formatValue(row.value(item.field), item.mask);
    case Item::Kind::Computed:
        return formatValue(item.function(row), item.mask);
    case Item::Kind::Total:
        return formatValue(sum(item, source, totalled), item.mask);
    case Item::Kind::PageNumber:
        break;
    }
    return {};
}

QString pageNumberText(const QString& pattern, int number, int count)
{
    QString text = pattern;
    return text.replace(QLatin1String("%1"), QString::number(number))
        .replace(QLatin1String("%2"), QString::number(count));
}

} // namespace report
