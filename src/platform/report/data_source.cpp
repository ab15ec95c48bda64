/*
 * Keeps report rows in memory as lists of values, indexed by field position.
 */
#include "platform/report/data_source.h"

#include <stdexcept>

namespace report
{

MemoryDataSource::MemoryDataSource(QStringList fields, QList<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows))
{
}

int MemoryDataSource::rowCount() const
{
    return int(rows_.size());
}

QVariant MemoryDataSource::value(int row, const QString& field) const
{
    if (row < 0 || row >= rows_.size())
        throw std::out_of_range("Row " + std::to_string(row) + " is outside the data source");
    // Searches by name without regard to case, and the first match wins. A row shorter than the
    // field list gives an invalid QVariant from QList::value rather than throwing.
    for (int column = 0; column < fields_.size(); ++column)
        if (fields_[column].compare(field, Qt::CaseInsensitive) == 0)
            return rows_[row].value(column);
    throw std::out_of_range("Unknown field: " + field.toStdString());
}

} // namespace report
