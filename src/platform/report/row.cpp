/*
 * Reads a field of one data-source row, and wraps such field reads as row functions.
 */
#include "platform/report/row.h"

namespace report
{

QVariant Row::value(const QString& field) const
{
    // A row without a source gives a null value and asks no source.
    return isValid() ? source_->value(index_, field) : QVariant();
}

double Row::toNumber(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

RowFunction fieldValue(const QString& field)
{
    // The field name is captured by value, so the function does not depend on the caller's string.
    return [field](const Row& row) { return row.value(field); };
}

} // namespace report
