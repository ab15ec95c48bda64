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
    const int column = dataset_.fieldIndex(field);
    if (column < 0)
        throw db::Error(QStringLiteral("Поле «%1» не найдено").arg(field));
    return dataset_.value(row, column);
}

} // namespace reports
