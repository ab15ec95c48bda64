#pragma once

#include "platform/db/dataset.h"
#include "platform/report/data_source.h"

#include <QList>
#include <QPair>

namespace reports
{

// Feeds a report from an open dataset: the rows it shows, after its filter and sort, in order.
// Meant for one layout: the dataset's fields must not change while the source is in use.
class DatasetSource : public report::DataSource
{
public:
    explicit DatasetSource(const db::Dataset& dataset) : dataset_(dataset) {}

    int rowCount() const override;
    // Throws db::Error for a field the dataset does not have.
    QVariant value(int row, const QString& field) const override;

private:
    int column(const QString& field) const;

    const db::Dataset& dataset_;
    // The columns of the field names asked for so far, as the definition spells them: a report
    // asks for the same few names for every row.
    mutable QList<QPair<QString, int>> columns_;
};

} // namespace reports
