#pragma once

#include "platform/db/statement.h"

namespace db
{

class Connection;

// A statement that returns no rows, with named parameters.
class Command : public Statement
{
public:
    explicit Command(Connection& connection) : connection_(connection) {}

    // Runs the statement; answers the number of rows it touched.
    int execute();

    Connection& connection() const { return connection_; }

private:
    Connection& connection_;
};

} // namespace db
