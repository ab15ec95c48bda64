#include "platform/report/item_text.h"

#include "platform/report/value_format.h"

namespace report
{

namespace
{

// Summed exactly: a column of amounts adds up to the kopeck, whatever binary noise the
// driver's doubles carry. A null value, or one that is not a number, adds nothing.
db::Decimal sum(const Item& item, const DataSource& source, RowRange rows)
{
    db::Decimal total;
    for (int index = rows.begin; index < rows.end; ++index) {
        const Row row(source, index);
        const QVariant value = item.function ? item.function(row) : row.value(item.field);
        if (const auto number = db::Decimal::fromVariant(value))
            total += *number;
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
