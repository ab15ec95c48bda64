#pragma once

#include "migration/import_steps.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace migration
{

class OdbcStatement;

// The values of a block of rows, one array per column, in the form the
// driver reads them into from the source; each column then leaves as one
// array literal for the target.
class RowBlock
{
public:
    struct Column {
        QString name;
        CopyAs as;
        int textLength = 0; // the longest text it holds, in UTF-16 units
    };

    RowBlock(std::vector<Column> columns, int capacity);

    int capacity() const { return capacity_; }
    const std::vector<Column>& columns() const { return layout_; }

    // Binds a column as result column `resultColumn` (1-based) of a fetch.
    void bindForFetch(OdbcStatement& statement, int column, int resultColumn);
    // The values of a column's first `rows` rows as one PostgreSQL array
    // literal, null texts as NULL.
    QString arrayLiteral(int column, int rows) const;

    // Readies fetched rows for sending: an empty number becomes 0, and a text
    // longer than its array refuses the row.
    void settle(int rows, const QString& table);

private:
    struct Values {
        std::vector<std::int32_t> numbers;
        std::vector<double> reals;
        std::vector<char16_t> texts;
        std::vector<long> lengths; // the driver's length or null indicator of each row
    };

    int textStride(int column) const { return layout_[column].textLength + 1; }

    std::vector<Column> layout_;
    int capacity_;
    std::vector<Values> values_;
};

} // namespace migration
