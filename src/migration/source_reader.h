#pragma once

#include "migration/import_steps.h"
#include "migration/odbc_statement.h"
#include "migration/row_block.h"

#include <memory>

namespace migration
{

// Reads a step's source table block by block: the whole table, in id order
// when the step keeps the old keys, with the step's columns found by name
// without regard to case.
class SourceReader
{
public:
    SourceReader(const db::Connection& connection, const ImportStep& step, int blockRows);

    // The number of rows the table held when the reading began.
    int rowCount() const { return rowCount_; }
    RowBlock& block() { return *block_; }

    // Reads the next rows into the block; answers how many, 0 at the end.
    int fetch();

private:
    const ImportStep& step_;
    OdbcStatement statement_;
    int rowCount_ = 0;
    std::unique_ptr<RowBlock> block_;
    unsigned long fetched_ = 0;
    std::vector<unsigned short> rowStatus_;
};

} // namespace migration
