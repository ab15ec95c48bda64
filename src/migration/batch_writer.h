#pragma once

#include "migration/import_steps.h"
#include "migration/odbc_statement.h"

#include <QString>
#include <vector>

namespace migration
{

class RowBlock;

// Writes the rows of a block into a step's target with one statement: each
// column's values travel as one bound array parameter, which the server
// unpacks into rows. The server then handles a parameter a column instead of
// one a value.
class BatchWriter
{
public:
    BatchWriter(const db::Connection& connection, const ImportStep& step, RowBlock& block);

    void write(int rows);

    // The most rows one statement carries.
    static constexpr int rowsPerStatement = 1000;

private:
    RowBlock& block_;
    OdbcStatement statement_;
    std::vector<QString> arrays_;   // the bound values, one array literal a column
    std::vector<long> byteLengths_; // the driver's length of each bound array
};

} // namespace migration
