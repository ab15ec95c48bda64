#pragma once

#include "platform/report/data_source.h"

#include <functional>

namespace report
{

// The row a band is printed for, as the definition's functions see it. A band printed with no
// row at all (the title or summary of an empty report, page headers and footers) gets an
// invalid row whose values are all null.
class Row
{
public:
    Row() = default;
    Row(const DataSource& source, int index) : source_(&source), index_(index) {}

    bool isValid() const { return source_ != nullptr; }
    int index() const { return index_; }

    QVariant value(const QString& field) const;
    QString text(const QString& field) const { return value(field).toString(); }
    // The field as a number; a null or empty value counts as 0.
    double number(const QString& field) const { return toNumber(value(field)); }

    static double toNumber(const QVariant& value);

private:
    const DataSource* source_ = nullptr;
    int index_ = -1;
};

// A value computed from a row: a computed field, a summed expression or a group key.
using RowFunction = std::function<QVariant(const Row&)>;

// The function returning one field of the row, e.g. to group by that field.
RowFunction fieldValue(const QString& field);

} // namespace report
