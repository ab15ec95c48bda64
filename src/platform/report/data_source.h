#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace report
{

// The rows a report is laid out over. The engine reads through this interface only, so any
// row store (a database dataset, a list in memory) can feed a report.
class DataSource
{
public:
    virtual ~DataSource() = default;

    virtual int rowCount() const = 0;
    // The value of a field in a row (0-based). Field names are matched without regard to case.
    // An unknown field name is a fault of the report definition: implementations throw rather
    // than answer with an empty value, so a misspelt field never prints as a blank column.
    virtual QVariant value(int row, const QString& field) const = 0;
};

// Rows kept in memory, each a list of values in the order of the field names.
class MemoryDataSource : public DataSource
{
public:
    MemoryDataSource(QStringList fields, QList<QVariantList> rows);

    int rowCount() const override;
    // Throws std::out_of_range for an unknown field or a row outside the source.
    QVariant value(int row, const QString& field) const override;

private:
    QStringList fields_;
    QList<QVariantList> rows_;
};

} // namespace report
