#pragma once

#include "platform/db/dataset.h"
#include "platform/report/data_source.h"

namespace reports
{

// Feeds a report from an open dataset: the rows it shows, after its filter and sort, in order.
class DatasetSource : public report::DataSource
{
public:
    explicit DatasetSource(const db::Dataset& dataset) : dataset_(dataset) {}

    int rowCount() const override;
    // Throws db::Error for a field the dataset does not have.
    QVariant value(int row, const QString& field) const override;

private:
    const db::Dataset& dataset_;
};

} // namespace reports
