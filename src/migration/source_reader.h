#pragma once

#include "migration/block_queue.h"
#include "migration/import_steps.h"
#include "migration/odbc_statement.h"
#include "migration/row_block.h"

#include <memory>

namespace migration
{

// Reads a step's source table block by block, with the step's columns found
// by name without regard to case. A table whose keys are kept is read in id
// order, one key range after another, so that no driver ever holds more than
// a range of rows however large the table is; a range spans about
// `rangeRows` rows, its width following the density of the keys read so far.
class SourceReader
{
public:
    SourceReader(const db::Connection& connection, const ImportStep& step, int blockRows,
                 int rangeRows);

    // The number of rows the table held when the reading began.
    int rowCount() const { return rowCount_; }

    // Reads the next rows as column arrays; answers false at the end.
    bool read(ColumnArrays& block);

private:
    int fetch();
    bool startNextRange();

    const ImportStep& step_;
    OdbcStatement statement_;
    QString selectColumns_; // the select of the step's columns from the table
    const long long rangeRows_;
    int rowCount_ = 0;
    std::unique_ptr<RowBlock> block_;
    unsigned long fetched_ = 0;
    std::vector<unsigned short> rowStatus_;

    bool open_ = false;        // a statement is delivering rows
    long long nextKey_ = 0;    // the first key of the next range
    long long lastKey_ = -1;   // the largest key of the table
    long long rangeWidth_ = 1; // in keys
    long long rangeRead_ = 0;  // rows of the range in progress
    int rangesRead_ = 0;
};

} // namespace migration
