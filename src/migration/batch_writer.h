#pragma once

#include "migration/import_steps.h"
#include "migration/odbc_statement.h"

#include <vector>

namespace migration
{

struct ColumnArrays;

// Writes the rows of a block into a step's target with one statement: each
// column's values travel as one bound array parameter, which the server
// unpacks into rows. The server then handles a parameter a column instead of
// one a value.
class BatchWriter
{
public:
    BatchWriter(const db::Connection& connection, const ImportStep& step);

    void write(const ColumnArrays& block);

private:
    OdbcStatement statement_;
    std::vector<long> byteLengths_; // the driver's length of each bound array
};

} // namespace migration
