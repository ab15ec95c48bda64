#pragma once

#include "migration/import_steps.h"
#include "migration/odbc_statement.h"

#include <memory>

namespace migration
{

class RowBlock;

// Writes the rows of a block into a step's target with one multi-row INSERT,
// every value a bound parameter.
class BatchWriter
{
public:
    BatchWriter(const db::Connection& connection, const ImportStep& step, RowBlock& block);

    void write(int rows);

    // The most rows one statement carries for a row of `columns` values.
    static int rowsPerStatement(int columns);

private:
    // A statement for blocks of exactly `rows` rows, prepared and bound.
    std::unique_ptr<OdbcStatement> prepareFor(int rows);

    struct Prepared {
        int rows = 0;
        std::unique_ptr<OdbcStatement> statement;
    };

    const db::Connection& connection_;
    const ImportStep& step_;
    RowBlock& block_;
    Prepared full_; // for whole blocks
    Prepared last_; // for the shorter block at the end
};

} // namespace migration
