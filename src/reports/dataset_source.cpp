/*
 * Serves report values by row and field name from a dataset, caching each name's column index the
 * first time it is asked for.
 */
#include "reports/dataset_source.h"

#include "platform/db/error.h"

namespace reports
{

int DatasetSource::rowCount() const
{
    return dataset_.recordCount();
}

QVariant DatasetSource::value(int row, const QString& field) const
{
    return dataset_.value(row, column(field));
}

int DatasetSource::column(const QString& field) const
{
    for (const auto& [name, column] : columns_)
        if (name == field)
            return column;
    // An unknown field throws db::Error and is never cached.
    const int column = dataset_.fieldIndex(field);
    if (column < 0)
        throw db::Error(QStringLiteral("Поле «%1» не найдено").arg(field));
    columns_.append({field, column});
    return column;
}

} // namespace reports
