#pragma once

#include <QString>
#include <QVariantList>

namespace db
{
class Connection;
class Statement;
} // namespace db

namespace bench
{

// A statement of the program as its query sends it, with the values the query binds now, run
// alone on the bare connection: a forward-only query reading every value. The baseline the
// benchmarks hold the program's own queries against.
class DirectQuery
{
public:
    DirectQuery(const db::Connection& connection, const db::Statement& statement);

    // Runs the statement and reads every value; answers the rows.
    int run();

private:
    const db::Connection* connection_;
    QString text_;
    QVariantList values_;
    long long nonNull_ = 0;
};

} // namespace bench
